#include "MonitoringFixture.h"

#include "db/Query.h"

namespace {

const char* kResources[] = {"autenticacao",
                            "pecuarista",
                            "propriedade",
                            "vinculos",
                            "solicitacao",
                            "solicitacao_consulta",
                            "monitoramento",
                            "pecuarista_novo",
                            "pecuarista_editar",
                            "propriedade_nova",
                            "propriedade_editar",
                            "vinculo_novo",
                            "vinculo_editar",
                            "nfe_nova",
                            "nfe_editar",
                            "gta_nova",
                            "pecuarista_files_novo",
                            "pecuarista_files_editar",
                            "propriedade_files_novo",
                            "propriedade_files_editar"};

}  // namespace

MonitoringFixture::MonitoringFixture() {
    connection.attach(&database.session());
    qputenv("QUARO_MONITORING_CAFILE", QByteArray::fromStdString(server.caFile()));
    qputenv("QUARO_MONITORING_TIMEOUTMS", "5000");
    for (const char* name :
         {"QUARO_MONITORING_MAXRESPONSEBYTES", "QUARO_INTEGRACAO_1_SENHA", "QUARO_INTEGRACAO_1_USUARIO",
          "QUARO_INTEGRACAO_1_DOMINIO", "QUARO_INTEGRACAO_2_SENHA", "QUARO_INTEGRACAO_2_USUARIO",
          "QUARO_INTEGRACAO_2_DOMINIO"})
        qunsetenv(name);
    // No settings file of the machine may interfere.
    qputenv("QUARO_SETTINGS", "/nonexistent/quaro-test.ini");

    exec(q("INSERT INTO QUARO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO TESTE')"));
    exec(q("INSERT INTO QUARO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'FILIAL')"));
    exec(
        q("INSERT INTO QUARO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ) "
          "VALUES (10, 10, 'JOAO PECUARISTA', '123.456.789-09')"));
    exec(
        q("INSERT INTO QUARO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (11, 11, 'SEM "
          "INTEGRACAO')"));
    exec(
        q("INSERT INTO QUARO_PEC.PECUARISTA (ID_ENTIDADE, CPF_CNPJ, ID_INTEGRACAO) VALUES (10, NULL, "
          "'PEC-77')"));
    exec(q("INSERT INTO QUARO_PEC.PECUARISTA (ID_ENTIDADE, CPF_CNPJ) VALUES (11, '98765432100')"));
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
    connection.detach();
    for (const char* name : {"QUARO_MONITORING_CAFILE", "QUARO_MONITORING_TIMEOUTMS", "QUARO_SETTINGS"})
        qunsetenv(name);
}

void MonitoringFixture::configure(const QString& base) {
    exec(q("DELETE FROM QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO"));
    exec(q("DELETE FROM QUARO_MAT.INTEGRACAO_RECURSO"));
    exec(q("DELETE FROM QUARO_MAT.INTEGRACAO_API"));
    for (int api : {1, 2})
        database.exec(
            q("INSERT INTO QUARO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, DOMINIO, "
              "ID_INTEGRACAO_API_PRINCIPAL) VALUES (:id, :nome, :url, :usuario, :senha, :dominio, "
              ":principal)"),
            {{q("id"), api},
             {q("nome"), api == 1 ? q("SMGEO") : q("SMGEO ARQUIVOS")},
             {q("url"), base},
             {q("usuario"), q(kUser)},
             {q("senha"), q(kPassword)},
             {q("dominio"), q(kDomain)},
             {q("principal"), api == 1 ? QVariant() : QVariant(1)}});
    int id = 1;
    for (const char* name : kResources)
        database.exec(q("INSERT INTO QUARO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                        "NOME_RECURSO, STORED_PROCEDURE) VALUES (:id, :api, :nome, :caminho)"),
                      {{q("id"), id++},
                       {q("api"), q(name).contains(q("files")) ? 2 : 1},
                       {q("nome"), q(name)},
                       {q("caminho"), q("/api/") + q(name)}});
    // Two companies: the lowest configured API key wins.
    exec(
        q("INSERT INTO QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, NICEPLANET_ID_API, "
          "NICEPLANET_CODIGO_UNIDADE) VALUES (1, 1, 'UN001')"));
    exec(
        q("INSERT INTO QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, NICEPLANET_ID_API, "
          "NICEPLANET_CODIGO_UNIDADE) VALUES (2, 2, 'UN002')"));
}

std::vector<LogRow> MonitoringFixture::logRows() {
    db::Query query(nullptr, connection.alias());
    query.setSql(
        q("SELECT ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, "
          "MENSAGEM_RETORNO FROM QUARO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"));
    query.open();
    std::vector<LogRow> rows;
    for (; !query.eof(); query.next())
        rows.push_back({query.field(0).value(), query.field(1).asString(), query.field(2).asString(),
                        query.field(3).asString(), query.field(4).asString(), query.field(5).asString(),
                        query.field(6).asString()});
    return rows;
}

std::vector<QString> MonitoringFixture::tokensSeen() {
    std::vector<QString> tokens;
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
