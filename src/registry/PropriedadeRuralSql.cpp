/*
 * Builds the SELECT that lists rural properties and the UPDATE, INSERT and DELETE that write one
 * back. Both sides draw on one shared list of column names, so a column added there is listed,
 * updated and inserted without further edits. Columns the listing renames are handled apart: the
 * SELECT gives the alias and the write statements use a parameter of that same name. The two
 * places have to be changed together, or a parameter no longer matches a listed field.
 */
#include "PropriedadeRuralSql.h"

namespace quaro::registry {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each name must be a real column of PROPRIEDADE_RURAL, since it is used unchanged as
// a select item, an insert column and a parameter name.
const QStringList& colunasPropriedadeRestantes() {
    static const QStringList columns{
        QStringLiteral("HABILITADO_UE"), QStringLiteral("NIRF"), QStringLiteral("INCRA"),
        QStringLiteral("AREA_PROPRIEDADE"), QStringLiteral("TIPO_ESTABELECIMENTO"), QStringLiteral("LATITUDE"),
        QStringLiteral("LONGITUDE"), QStringLiteral("MUNICIPIO_PROXIMO"), QStringLiteral("ACESSO_PROPRIEDADE"),
        QStringLiteral("CLASSIFICACAO_PRODUTOR"), QStringLiteral("CURRAL_APARTACAO"), QStringLiteral("EMBARCADOURO"),
        QStringLiteral("CONCHOS"), QStringLiteral("INSUMOS"), QStringLiteral("SILOS"),
        QStringLiteral("MAQUINAS_EQUIPAMENTO"), QStringLiteral("DEJETOS"), QStringLiteral("SUINOCULTURA"),
        QStringLiteral("BRETE_CONTENTACAO"), QStringLiteral("INSTALACAO_CONFINAMENTO"), QStringLiteral("BALANCA"),
        QStringLiteral("FARMACIA_VETERINARIA"), QStringLiteral("FABRICA_RACAO"), QStringLiteral("ESCRITORIO"),
        QStringLiteral("COLETORES_LIXO"), QStringLiteral("AVICULTURA"), QStringLiteral("PECUARIA_CRIA"),
        QStringLiteral("PECUARIA_RECRIA"), QStringLiteral("PECUARIA_ENGORDA"), QStringLiteral("PECUARIA_LEITE"),
        QStringLiteral("CRIACAO_ALIMENTACAO"), QStringLiteral("PASTAGEM"), QStringLiteral("TIPOS_AGUADA"),
        QStringLiteral("TIPOS_ROCADA"), QStringLiteral("DESTINO_ANIMAL_MORTO"), QStringLiteral("DESTINO_MORTO_OUTROS"),
        QStringLiteral("NUMERO_CAR"), QStringLiteral("NUMERO_TITULO"), QStringLiteral("CNPJ_PROPRIEDADE"),
        QStringLiteral("CAEPF"), QStringLiteral("NUMERO_ADEPARA"), QStringLiteral("NUMERO_INSCRICAO_FUNDEPEC"),
        QStringLiteral("CCIR"), QStringLiteral("NUMERO_MATRICULA")};
    return columns;
}

// The filter compares ID_ENTIDADE, the internal id, not the producer code that the report's range
// uses. Situacao_Bloqueio is the type of the history row with the highest sequence, and null for a
// property without history. The lines before the shared columns must end in a comma, because those
// columns are appended right after them.
QStringList listagemPropriedades() {
    QStringList sql{
        QStringLiteral("SELECT /*PRG# 3397*/ * FROM("),
        QStringLiteral("SELECT /*PRG# 3397*/ DISTINCT E.NOME PECUARISTA, P.ID_PROPRIEDADE_RURAL, P.ID_ENTIDADE \"Entidade\","),
        QStringLiteral("       P.INSCRICAO_PRODUTOR \"Inscrição Produtor\", P.DESCRICAO \"Nome\", P.CEP \"CEP\","),
        QStringLiteral("       P.ENDERECO \"Endereço\", P.NUMERO \"Número\", P.BAIRRO \"Bairro\", P.TELEFONE \"Telefone\","),
        QStringLiteral("       P.ROTEIRO \"Roteiro\", P.OBSERVACAO \"Observação\", C.DESCRICAO \"Cidade\", C.UF \"UF\","),
        QStringLiteral("       (quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
                       "quaro.pkg_quaro.Get_Empresa,'A') +"),
        QStringLiteral("        quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
                       "quaro.pkg_quaro.Get_Empresa,'T')) \"Distancia KM\","),
        QStringLiteral("       P.ALIQUOTA_FUNRURAL, E.TIPO_ENTIDADE, PEC.POSSUI_CNPJ,"),
        QStringLiteral("       (SELECT TIPO FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE WHERE ID_PROPRIEDADE_RURAL = "
                       "p.id_propriedade_rural AND SEQUENCIAL_HISTORICO_BLOQUEIO = (SELECT MAX(SEQUENCIAL_HISTORICO_BLOQUEIO) "
                       "FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE WHERE ID_PROPRIEDADE_RURAL =p.id_propriedade_rural))"
                       "Situacao_Bloqueio,")};
    // Joining puts commas between the names and none after the last, so FROM can follow directly:
    // "P.HABILITADO_UE, P.NIRF, ... P.NUMERO_MATRICULA". The prefix ties each name to the property
    // table even if a joined table has a column of the same name.
    QStringList rest;
    for (const QString& c : colunasPropriedadeRestantes()) rest << QStringLiteral("P.") + c;
    sql << QStringLiteral("       ") + rest.join(QStringLiteral(", "));
    // Here PECUARISTA is joined with (+), so a property whose owner has no row there is still
    // listed, with a null POSSUI_CNPJ. The closing parenthesis is a line of its own at the very
    // end: text appended after it acts on the outer select and must use the listed names, such as
    // "Nome", not P.DESCRICAO.
    sql << QStringLiteral("FROM QUARO_PEC.PROPRIEDADE_RURAL P, QUARO_FIN.CEP CEP, QUARO_FIN.CIDADE C, QUARO_VEN.ENTIDADE E, "
                          "QUARO_PEC.PECUARISTA PEC")
        << QStringLiteral("WHERE P.CEP = CEP.CEP(+) AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+) AND P.ID_ENTIDADE = "
                          "DECODE(:ENTIDADE, 0, P.ID_ENTIDADE, :ENTIDADE) AND E.ID_ENTIDADE = P.ID_ENTIDADE AND "
                          "E.ID_ENTIDADE = PEC.ID_ENTIDADE (+)")
        << QStringLiteral("ORDER BY E.NOME,P.DESCRICAO") << QStringLiteral(")");
    return sql;
}

// City, state, distance, block status and the producer's own data come from joins or calculations
// in the listing, so they have no place in these statements.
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
    // The three lists grow in step. DESCRICAO, for example, adds "DESCRICAO" to the columns,
    // ":Nome" to the values and "DESCRICAO = :Nome" to the assignments. The insert pairs columns
    // and values by position, so an entry added to one but not the other would shift all that
    // follow.
    QStringList columns, values, assignments;
    for (const auto& [column, param] : renamed) {
        columns << column;
        values << param;
        assignments << column + QStringLiteral(" = ") + param;
    }
    // Here field and column share a name, so NIRF gives ":NIRF" and "NIRF = :NIRF".
    for (const QString& c : colunasPropriedadeRestantes()) {
        columns << c;
        values << QLatin1Char(':') + c;
        assignments << c + QStringLiteral(" = :") + c;
    }
    db::UpdateSql u;
    // Neither ID_PROPRIEDADE_RURAL nor ID_ENTIDADE is among the assignments, so an update cannot
    // renumber a property or move it to another producer.
    u.modifySql << QStringLiteral("update /*PRG# 3397*/ QUARO_PEC.PROPRIEDADE_RURAL set")
                << QStringLiteral("  ") + assignments.join(QStringLiteral(",\n  "))
                << QStringLiteral("where ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL");
    // The id and the producer are written by the insert alone. They lead both the column list and
    // the value list, and must stay in the same order in each.
    u.insertSql << QStringLiteral("insert into /*PRG# 3397*/ QUARO_PEC.PROPRIEDADE_RURAL")
                << QStringLiteral("  (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, ") + columns.join(QStringLiteral(", ")) +
                       QLatin1Char(')')
                << QStringLiteral("values (:ID_PROPRIEDADE_RURAL, :Entidade, ") + values.join(QStringLiteral(", ")) +
                       QLatin1Char(')');
    u.deleteSql << QStringLiteral("delete from /*PRG# 3397*/ QUARO_PEC.PROPRIEDADE_RURAL where ID_PROPRIEDADE_RURAL = "
                                  ":OLD_ID_PROPRIEDADE_RURAL");
    return u;
}

}  // namespace quaro::registry
