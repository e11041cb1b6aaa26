/*
 * Seeds the database that the monitoring tests start from and reads back what a test left behind.
 * The constructor first attaches the connection to the session of the database member, then
 * inserts companies, entities, breeders, properties and one cattle order, and last points the
 * integration settings at the running service. Tests then drive the client and compare the log
 * table with the tokens found in the received requests. The destructor detaches the connection
 * again.
 */
#include "MonitoringFixture.h"

#include "db/Query.h"

MonitoringFixture::MonitoringFixture() {
    connection.attach(&database.session());
    exec(q("INSERT INTO QUARO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO TESTE')"));
    exec(q("INSERT INTO QUARO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'FILIAL')"));
    exec(
        q("INSERT INTO QUARO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ) "
          "VALUES (10, 10, 'JOAO PECUARISTA', '123.456.789-09')"));
    exec(
        q("INSERT INTO QUARO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (11, 11, 'SEM "
          "INTEGRACAO')"));
    // Entity 10 has its document only in ENTIDADE and carries PEC-77, the value a new request
    // sends as "pecuarista". Entity 11 is the reverse: a document only in PECUARISTA and no
    // integration identifier.
    exec(
        q("INSERT INTO QUARO_PEC.PECUARISTA (ID_ENTIDADE, CPF_CNPJ, ID_INTEGRACAO) VALUES (10, NULL, "
          "'PEC-77')"));
    exec(q("INSERT INTO QUARO_PEC.PECUARISTA (ID_ENTIDADE, CPF_CNPJ) VALUES (11, '98765432100')"));
    // FAZ-10 is what a new request for property 100 sends as "propriedade". Property 101 has no
    // such code, so tests use it for the refusal of an unknown property.
    exec(
        q("INSERT INTO QUARO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, BAIRRO, "
          "ALIQUOTA_FUNRURAL, "
          "NUMERO_CAR, CODIGO_FAZENDA_INTEGRACAO, ID_INTEGRACAO_VINCULO) "
          "VALUES (100, 10, 'ZONA RURAL', 1.5, 'MS-5003207-AAAA', 'FAZ-10', 'VIN-5')"));
    exec(
        q("INSERT INTO QUARO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, BAIRRO, "
          "ALIQUOTA_FUNRURAL, "
          "NUMERO_CAR) VALUES (101, 11, 'ZONA RURAL', 1.5, 'MS-5003207-BBBB')"));
    exec(
        q("INSERT INTO QUARO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, "
          "ID_ENTIDADE_PROPRIETARIO, "
          "ID_PROPRIEDADE_RURAL) VALUES (900, 1, 11, 101)"));
    configure(url());
}

MonitoringFixture::~MonitoringFixture() {
    // This body runs before the members are destroyed, so the database session still exists while
    // the connection lets go of it.
    connection.detach();
}

std::vector<LogRow> MonitoringFixture::logRows() {
    db::Query query(nullptr, connection.alias());
    // Tests address rows by position, so the ordering by log key matters: the authentication row
    // comes before the row of the request it served.
    query.setSql(
        q("SELECT ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, "
          "MENSAGEM_RETORNO FROM QUARO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"));
    query.open();
    std::vector<LogRow> rows;
    // The columns fill LogRow by position, so the SELECT list and the struct's members must keep
    // the same order.
    for (; !query.eof(); query.next())
        rows.push_back({query.field(0).value(), query.field(1).asString(), query.field(2).asString(),
                        query.field(3).asString(), query.field(4).asString(), query.field(5).asString(),
                        query.field(6).asString()});
    return rows;
}

std::vector<QString> MonitoringFixture::tokensSeen() {
    std::vector<QString> tokens;
    // A request without the header adds nothing, and a token sent with several requests is listed
    // once for each.
    for (const auto& request : service().requests())
        for (auto [it, end] = request.headers.equal_range("x-token"); it != end; ++it)
            tokens.push_back(QString::fromStdString(it->second));
    return tokens;
}

void MonitoringFixture::expectNoSecretsInLog() {
    const auto tokens = tokensSeen();
    for (const LogRow& row : logRows()) {
        EXPECT_FALSE(row.all().contains(q(kPassword))) << row.all().toStdString();
        for (const QString& token : tokens)
            EXPECT_FALSE(row.all().contains(token)) << row.all().toStdString();
    }
}
