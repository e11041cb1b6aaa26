/*
 * Builds the SQL texts that the rural property windows run; nothing here touches the database. One
 * shared list of column names feeds both the listing and the statements that write a row back, so
 * a column added to it is read, updated and inserted alike. The write statements take their
 * parameters from the aliases the listing gives its fields, which ties the two together. The other
 * functions return lookups and the block history; values they need are bound as named parameters,
 * except in the producer-role check, which writes its keys as plain numbers.
 */
#include "PropertyListStatements.h"

#include <QRegularExpression>

namespace quaro::registry {

// The order counts: flagsZeradas cuts a run out of this list by its first and last name, so a
// column placed between CURRAL_APARTACAO and PECUARIA_LEITE becomes one of the flags. The list is
// built on the first call and the reference stays valid afterwards.
const QStringList& colunasPropriedadeRestantes() {
    static const QStringList columns{QStringLiteral("HABILITADO_UE"),
                                     QStringLiteral("NIRF"),
                                     QStringLiteral("INCRA"),
                                     QStringLiteral("AREA_PROPRIEDADE"),
                                     QStringLiteral("TIPO_ESTABELECIMENTO"),
                                     QStringLiteral("LATITUDE"),
                                     QStringLiteral("LONGITUDE"),
                                     QStringLiteral("MUNICIPIO_PROXIMO"),
                                     QStringLiteral("ACESSO_PROPRIEDADE"),
                                     QStringLiteral("CLASSIFICACAO_PRODUTOR"),
                                     QStringLiteral("CURRAL_APARTACAO"),
                                     QStringLiteral("EMBARCADOURO"),
                                     QStringLiteral("CONCHOS"),
                                     QStringLiteral("INSUMOS"),
                                     QStringLiteral("SILOS"),
                                     QStringLiteral("MAQUINAS_EQUIPAMENTO"),
                                     QStringLiteral("DEJETOS"),
                                     QStringLiteral("SUINOCULTURA"),
                                     QStringLiteral("BRETE_CONTENTACAO"),
                                     QStringLiteral("INSTALACAO_CONFINAMENTO"),
                                     QStringLiteral("BALANCA"),
                                     QStringLiteral("FARMACIA_VETERINARIA"),
                                     QStringLiteral("FABRICA_RACAO"),
                                     QStringLiteral("ESCRITORIO"),
                                     QStringLiteral("COLETORES_LIXO"),
                                     QStringLiteral("AVICULTURA"),
                                     QStringLiteral("PECUARIA_CRIA"),
                                     QStringLiteral("PECUARIA_RECRIA"),
                                     QStringLiteral("PECUARIA_ENGORDA"),
                                     QStringLiteral("PECUARIA_LEITE"),
                                     QStringLiteral("CRIACAO_ALIMENTACAO"),
                                     QStringLiteral("PASTAGEM"),
                                     QStringLiteral("TIPOS_AGUADA"),
                                     QStringLiteral("TIPOS_ROCADA"),
                                     QStringLiteral("DESTINO_ANIMAL_MORTO"),
                                     QStringLiteral("DESTINO_MORTO_OUTROS"),
                                     QStringLiteral("NUMERO_CAR"),
                                     QStringLiteral("NUMERO_TITULO"),
                                     QStringLiteral("CNPJ_PROPRIEDADE"),
                                     QStringLiteral("CAEPF"),
                                     QStringLiteral("NUMERO_ADEPARA"),
                                     QStringLiteral("NUMERO_INSCRICAO_FUNDEPEC"),
                                     QStringLiteral("CCIR"),
                                     QStringLiteral("NUMERO_MATRICULA")};
    return columns;
}

// Takes the stretch from CURRAL_APARTACAO to PECUARIA_LEITE, both included: positions 10 and 29
// give 29 - 10 + 1 = 20 names. Both end names have to stay in the list, in this order, because
// indexOf answers -1 for a missing one and mid would then cut a different stretch.
QStringList flagsZeradas() {
    const QStringList& columns = colunasPropriedadeRestantes();
    const qsizetype first = columns.indexOf(QStringLiteral("CURRAL_APARTACAO"));
    const qsizetype last = columns.indexOf(QStringLiteral("PECUARIA_LEITE"));
    return columns.mid(first, last - first + 1);
}

// The inner SELECT is DISTINCT, so its ORDER BY may name only selected columns, as E.NOME and
// P.DESCRICAO are. Lines appended after the closing parenthesis see the aliases ("Nome"), not the
// tables (P.DESCRICAO). The two distances are added in SQL, so a null in either makes the total
// null. Situacao_Bloqueio is the TIPO with the highest sequence number, and null for a property
// without history.
QStringList listagemPropriedades() {
    QStringList sql{
        QStringLiteral("SELECT /*PRG# 3397*/ * FROM("),
        QStringLiteral("SELECT /*PRG# 3397*/ DISTINCT E.NOME PECUARISTA, P.ID_PROPRIEDADE_RURAL, "
                       "P.ID_ENTIDADE \"Entidade\","),
        QStringLiteral(
            "       P.INSCRICAO_PRODUTOR \"Inscrição Produtor\", P.DESCRICAO \"Nome\", P.CEP \"CEP\","),
        QStringLiteral("       P.ENDERECO \"Endereço\", P.NUMERO \"Número\", P.BAIRRO \"Bairro\", P.TELEFONE "
                       "\"Telefone\","),
        QStringLiteral("       P.ROTEIRO \"Roteiro\", P.OBSERVACAO \"Observação\", C.DESCRICAO \"Cidade\", "
                       "C.UF \"UF\","),
        QStringLiteral(
            "       "
            "(quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
            "quaro.pkg_quaro.Get_Empresa,'A') +"),
        QStringLiteral(
            "        "
            "quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
            "quaro.pkg_quaro.Get_Empresa,'T')) \"Distancia KM\","),
        QStringLiteral("       P.ALIQUOTA_FUNRURAL, E.TIPO_ENTIDADE, PEC.POSSUI_CNPJ,"),
        QStringLiteral(
            "       (SELECT TIPO FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE WHERE ID_PROPRIEDADE_RURAL = "
            "p.id_propriedade_rural AND SEQUENCIAL_HISTORICO_BLOQUEIO = (SELECT "
            "MAX(SEQUENCIAL_HISTORICO_BLOQUEIO) "
            "FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE WHERE ID_PROPRIEDADE_RURAL "
            "=p.id_propriedade_rural))"
            "Situacao_Bloqueio,")};
    // The line before ends in the comma that introduces these columns, and the join puts none
    // after the last one, because FROM follows directly.
    QStringList rest;
    for (const QString& c : colunasPropriedadeRestantes()) rest << QStringLiteral("P.") + c;
    sql << QStringLiteral("       ") + rest.join(QStringLiteral(", "));
    // The (+) marks are outer joins: a property whose CEP or city is not found is still listed,
    // with city and UF null, and so is one whose producer has no PECUARISTA row; the ENTIDADE row
    // itself is required. With :ENTIDADE 0, DECODE compares P.ID_ENTIDADE with itself and lets
    // every producer through; 15 keeps producer 15; null makes a comparison with null, which is
    // not true for any row.
    sql << QStringLiteral(
               "FROM QUARO_PEC.PROPRIEDADE_RURAL P, QUARO_FIN.CEP CEP, QUARO_FIN.CIDADE C, "
               "QUARO_VEN.ENTIDADE E, "
               "QUARO_PEC.PECUARISTA PEC")
        << QStringLiteral(
               "WHERE P.CEP = CEP.CEP(+) AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+) AND P.ID_ENTIDADE = "
               "DECODE(:ENTIDADE, 0, P.ID_ENTIDADE, :ENTIDADE) AND E.ID_ENTIDADE = P.ID_ENTIDADE AND "
               "E.ID_ENTIDADE = PEC.ID_ENTIDADE (+)")
        << QStringLiteral("ORDER BY E.NOME,P.DESCRICAO") << QStringLiteral(")");
    return sql;
}

// Update and insert are built from the same pairs of column and parameter. Only the insert adds
// the key and ID_ENTIDADE, so an update does not move a property to another producer. Update and
// delete look the row up by the OLD_ form of the key alone.
db::UpdateSql atualizacaoPropriedades() {
    // The row's aliases for the columns the list renames, then the rest under their own names.
    static const QList<QPair<QString, QString>> renamed{
        {QStringLiteral("INSCRICAO_PRODUTOR"), QStringLiteral(":\"Inscrição Produtor\"")},
        {QStringLiteral("DESCRICAO"), QStringLiteral(":Nome")},
        {QStringLiteral("CEP"), QStringLiteral(":CEP")},
        {QStringLiteral("ENDERECO"), QStringLiteral(":Endereço")},
        {QStringLiteral("NUMERO"), QStringLiteral(":Número")},
        {QStringLiteral("BAIRRO"), QStringLiteral(":Bairro")},
        {QStringLiteral("TELEFONE"), QStringLiteral(":Telefone")},
        {QStringLiteral("ROTEIRO"), QStringLiteral(":Roteiro")},
        {QStringLiteral("OBSERVACAO"), QStringLiteral(":Observação")},
        {QStringLiteral("ALIQUOTA_FUNRURAL"), QStringLiteral(":ALIQUOTA_FUNRURAL")}};
    // columns and values have to grow together, since the insert matches them by position.
    // DESCRICAO, for example, adds "DESCRICAO", ":Nome" and "DESCRICAO = :Nome". The parameter for
    // "Inscrição Produtor" carries quotes because the field name contains a blank.
    QStringList columns, values, assignments;
    for (const auto& [column, param] : renamed) {
        columns << column;
        values << param;
        assignments << column + QStringLiteral(" = ") + param;
    }
    // These fields are not renamed by the listing, so column and parameter agree: NIRF gives "NIRF
    // = :NIRF".
    for (const QString& c : colunasPropriedadeRestantes()) {
        columns << c;
        values << QLatin1Char(':') + c;
        assignments << c + QStringLiteral(" = :") + c;
    }
    // The update sets all the columns at once, changed or not, so the row behind it must carry a
    // value for each of them and not just for the edited ones.
    db::UpdateSql u;
    u.modifySql << QStringLiteral("update /*PRG# 3397*/ QUARO_PEC.PROPRIEDADE_RURAL set")
                << QStringLiteral("  ") + assignments.join(QStringLiteral(",\n  "))
                << QStringLiteral("where ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL");
    // The two leading columns and their two parameters stand in the same order ahead of the joined
    // rest. The key is taken from the row, not generated by the statement.
    u.insertSql << QStringLiteral("insert into /*PRG# 3397*/ QUARO_PEC.PROPRIEDADE_RURAL")
                << QStringLiteral("  (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, ") +
                       columns.join(QStringLiteral(", ")) + QLatin1Char(')')
                << QStringLiteral("values (:ID_PROPRIEDADE_RURAL, :Entidade, ") +
                       values.join(QStringLiteral(", ")) + QLatin1Char(')');
    u.deleteSql << QStringLiteral(
        "delete from /*PRG# 3397*/ QUARO_PEC.PROPRIEDADE_RURAL where ID_PROPRIEDADE_RURAL = "
        ":OLD_ID_PROPRIEDADE_RURAL");
    return u;
}

}  // namespace quaro::registry

namespace quaro::registry {

// ENTIDADE is compared with CODIGO_ENTIDADE here, but with ID_ENTIDADE in listagemPropriedades,
// although the parameter has the same name. The typed code has to be turned into the ID_ENTIDADE
// of this result before it can select a producer's properties.
QStringList entidadePorCodigo() {
    return {QStringLiteral("SELECT /*PRG# 3397*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME FROM QUARO_VEN.ENTIDADE"),
            QStringLiteral("WHERE CODIGO_ENTIDADE = :ENTIDADE")};
}

// Turns a kind's code into its ID_TIPO_ENTIDADE, the column relacionamentoPecuarista filters on.
QStringList tipoEntidade() {
    return {QStringLiteral("SELECT /*PRG# 3397*/ ID_TIPO_ENTIDADE, DESCRICAO FROM QUARO_VEN.TIPO_ENTIDADE"),
            QStringLiteral("WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ENTIDADE")};
}

QStringList configuracao() {
    return {
        QStringLiteral(
            "SELECT /*PRG# 3397*/ CODIGO_PAIS_EMPRESA, UTILIZA_WEBSERVICE_CEP, NOMENCLATURA_INSC_PRODUTOR"),
        QStringLiteral("FROM QUARO.CONFIG_QUARO C")};
}

QStringList mascarasDocumento() {
    return {QStringLiteral("select /*PRG#3398*/ mascara_cnpj, mascara_cpf from quaro.config_quaro")};
}

// The join leaves only entities that have a PECUARISTA row. The text already contains its WHERE
// and ends in a blank, so a further condition has to start with AND.
QString pesquisaPecuaristas() {
    return QStringLiteral(
        "Select /*PRG# 3397*/ e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ \"CPF/CNPJ\"  "
        "from quaro_ven.v_entidade e, quaro_pec.pecuarista p  where e.id_entidade = p.id_entidade ");
}

// Whole numbers go through qint64, because a plain QString::number(double) would write 1234567 as
// 1.23457e+06; valor must fit that type. Others are written with six decimals and lose their
// trailing zeros, so 12.5 becomes 12.500000 and then 12.5. The whole-number branch comes first so
// that 100 does not lose its own zeros. QString::number ignores the locale and writes a point, as
// SQL expects.
QString numeroTexto(double valor) {
    if (valor == double(qint64(valor)))
        return QString::number(qint64(valor));
    return QString::number(valor, 'f', 6).remove(QRegularExpression(QStringLiteral("0+$")));
}

// The keys become part of the text instead of parameters: 15 and 3 end it with "ID_ENTIDADE = 15
// AND ID_TIPO_ENTIDADE = 3".
QString relacionamentoPecuarista(double idEntidade, double idTipoEntidade) {
    return QStringLiteral(
               "SELECT /*PRG# 3397*/ * FROM QUARO_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = ") +
           numeroTexto(idEntidade) + QStringLiteral(" AND ID_TIPO_ENTIDADE = ") + numeroTexto(idTipoEntidade);
}

// The quotes keep the alias in lower case; without them Oracle would name the column VALIDO.
QStringList validaCnpj() {
    return {QStringLiteral("select /*PRG#3397*/ quaro_mat.cnpj(:cnpj) \"valido\" from dual")};
}

// COUNT gives one row even when nothing matches, with 0 in QTD_IE. TRIM is applied to the stored
// value only, so the parameter has to arrive without surrounding blanks. A property already saved
// with that number is counted too, including the one being edited.
QStringList contaInscricaoPecuarista() {
    return {QStringLiteral(
        " SELECT /*PRG# 3397*/ COUNT(1) QTD_IE    FROM QUARO_PEC.PROPRIEDADE_RURAL                      "
        "WHERE ID_ENTIDADE              = :ID_ENTIDADE            AND TRIM(INSCRICAO_PRODUTOR) = "
        ":INSCRICAO_PRODUTOR ")};
}

// The decode knows only 'D' as unblocked; another TIPO, or a null one, reads "Bloqueada".
QStringList historicoBloqueio() {
    return {QStringLiteral(
                "SELECT /*PRG# 3397*/ hb.* ,decode(hb.tipo,'D','Desbloqueada','Bloqueada') Descricao_Tipo"),
            QStringLiteral("FROM quaro_pec.historico_bloqueio_propriedade hb"),
            QStringLiteral("WHERE hb.Id_Propriedade_Rural = :id_propriedade_rural"),
            QStringLiteral("ORDER BY hb.data desc")};
}

// Only insertSql is filled. USUARIO comes from the database session's USER and not from a
// parameter, so whatever the row holds in that field is not what gets stored.
db::UpdateSql gravacaoHistoricoBloqueio() {
    db::UpdateSql u;
    u.insertSql
        << QStringLiteral("insert into /*PRG# 3397*/ quaro_pec.historico_bloqueio_propriedade")
        << QStringLiteral(
               "  (SEQUENCIAL_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, ID_PROPRIEDADE_RURAL, USUARIO)")
        << QStringLiteral(
               "values (:SEQUENCIAL_HISTORICO_BLOQUEIO, :DATA, :MOTIVO, :TIPO, :ID_PROPRIEDADE_RURAL, "
               "TRIM(USER))");
    return u;
}

// Finds the employee by the database login, so a login without an employee row gives an empty
// result rather than a refusal value; the reader has to handle both.
QStringList permissaoBloqueio() {
    return {QStringLiteral(
        "SELECT /*PRG# 3397*/ PERMITE_BLOQUEAR_PROPRIEDADE FROM quaro_rh.funcionario WHERE username = USER")};
}

// A property without history gives no row, and two entries sharing the latest DATA give two. The
// listing's Situacao_Bloqueio goes by the highest sequence number instead of the date.
QStringList verificaBloqueio() {
    return {
        QStringLiteral("SELECT /*PRG# 3397*/ TIPO FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE"),
        QStringLiteral(
            "WHERE ID_PROPRIEDADE_RURAL = :id_propriedade_rural AND DATA = (SELECT MAX(DATA) FROM "
            "QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE WHERE ID_PROPRIEDADE_RURAL =:id_propriedade_rural)")};
}

}  // namespace quaro::registry
