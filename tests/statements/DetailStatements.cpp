// The rural property detail window: postal code lookups, purchase parameters, distances,
// documents and the monitoring tab.

#include "StatementBuilders.h"
#include "StatementCase.h"

#include "registry/DetailStatements.h"
#include "registry/DocumentStatements.h"

#include <QDateTime>

namespace statements {

namespace {

// The monitoring tab's list: requests through a purchase order of the property and requests made
// for the property directly, newest first, with the descriptions of both states.
QStringList monitoramento() {
    // Both halves of the union use this one list, because UNION ALL pairs columns by position: a
    // column added to one half alone would fail or shift the values. Every column carries the
    // alias o, since the first half also joins oc, which shares names such as
    // id_ordem_compra_gado. The last entry has no comma, as from follows it. Neither CASE has an
    // ELSE, so a state outside 0 to 3, or a null one, gives a null description.
    const QStringList colunas1{"select o.id_ordem_compra_monitoramento,",
                               "       o.id_ordem_compra_gado,",
                               "       o.id_solicitacao,",
                               "       o.data_solicitacao,",
                               "       o.data_conclusao,",
                               "       o.situacao_solicitacao,",
                               "       case when o.situacao_solicitacao = 0 then 'Em Aberto'",
                               "when o.situacao_solicitacao = 1 then 'Em Análise'",
                               "when o.situacao_solicitacao = 2 then 'Respondida'",
                               "when o.situacao_solicitacao = 3 then 'Dados Insuficientes'",
                               "end descricao_solicitacao,",
                               "       case when o.situacao_monitoramento = 0 then 'Em Aberto'",
                               "when o.situacao_monitoramento = 1 then 'Liberado'",
                               "when o.situacao_monitoramento = 2 then 'Alerta'",
                               "when o.situacao_monitoramento = 3 then 'Bloqueado'",
                               "end descricao_monitoramento,",
                               "       o.id_monitoramento,",
                               "       o.usuario_solicitacao,",
                               "       o.situacao_monitoramento,",
                               "       o.mensagem,",
                               "       o.bioma,",
                               "       o.latitude,",
                               "       o.longitude,",
                               "       o.coordenadas_alteradas,",
                               "       o.parecer,",
                               "       o.tipo_monitoramento,",
                               "       o.data_monitoramento,",
                               "       o.anotacoes,",
                               "       o.status,",
                               "       o.latitude_decimal,",
                               "       o.longitude_decimal,",
                               "       o.id_smba,",
                               "       o.comercializacao,",
                               "       o.data_cadastro_partida,",
                               "       o.usuario_alteracao_pertida,",
                               "       o.blockchainhash,",
                               "       o.analise_cartografica_compl,",
                               "       o.analise_cartografica_parecer,",
                               "       o.link_pdf_resultado,",
                               "       o.id_propriedade_rural"};
    // The union sits in a derived table so that the final ordering covers the rows of both halves
    // together. For property 100 that yields 802, 801 and 800, although 800 comes from the first
    // half and the others from the second.
    QStringList sql{"select tmp.*", "  from ("};
    // The first half finds requests through their purchase order, the second takes only those with
    // no order. The is null test keeps the halves apart: UNION ALL does not remove duplicates, so
    // without it a request having both an order and the property would be listed twice. The
    // property shown is the request's own and not the order's, which is why 800, found through
    // order 700, is expected with a null ID_PROPRIEDADE_RURAL. The parameter occurs in both
    // halves, while the cases give its value once.
    sql << colunas1
        << QStringList{"from quaro_pec.ordem_compra_monitoramento o ,", "quaro_pec.ordem_compra_gado oc",
                       "where o.id_ordem_compra_gado =  oc.id_ordem_compra_gado",
                       "and oc.id_propriedade_rural =  :id_propriedade_rural", "         union all"}
        << colunas1
        << QStringList{"from quaro_pec.ordem_compra_monitoramento o", "where o.id_ordem_compra_gado is null",
                       "and o.id_propriedade_rural =  :id_propriedade_rural", ") tmp",
                       " order by tmp.id_ordem_compra_monitoramento desc"};
    // One entry stands for one line of the statement. Several entries have no blank at either end,
    // for instance the one ending in oc before the one starting with where, so whitespace has to
    // go between them when they are joined.
    return sql;
}

// The 29 columns the monitoring rows' modify statement sets, in its order.
const QStringList& colunasMonitoramento() {
    // Built on the first call and shared after that. The names serve both as column names and,
    // with a colon in front, as parameter names, so a change here alters the update and the insert
    // together. These are the columns of the monitoring list without the two computed descriptions
    // and without ID_PROPRIEDADE_RURAL, which the insert adds by itself. The spelling has to match
    // the table, as with USUARIO_ALTERACAO_PERTIDA, which the list's select writes the same way.
    static const QStringList columns{"ID_ORDEM_COMPRA_MONITORAMENTO",
                                     "ID_ORDEM_COMPRA_GADO",
                                     "ID_SOLICITACAO",
                                     "DATA_SOLICITACAO",
                                     "DATA_CONCLUSAO",
                                     "SITUACAO_SOLICITACAO",
                                     "ID_MONITORAMENTO",
                                     "USUARIO_SOLICITACAO",
                                     "SITUACAO_MONITORAMENTO",
                                     "MENSAGEM",
                                     "BIOMA",
                                     "LATITUDE",
                                     "LONGITUDE",
                                     "COORDENADAS_ALTERADAS",
                                     "PARECER",
                                     "TIPO_MONITORAMENTO",
                                     "DATA_MONITORAMENTO",
                                     "ANOTACOES",
                                     "STATUS",
                                     "LATITUDE_DECIMAL",
                                     "LONGITUDE_DECIMAL",
                                     "ID_SMBA",
                                     "COMERCIALIZACAO",
                                     "DATA_CADASTRO_PARTIDA",
                                     "USUARIO_ALTERACAO_PERTIDA",
                                     "BLOCKCHAINHASH",
                                     "ANALISE_CARTOGRAFICA_COMPL",
                                     "ANALISE_CARTOGRAFICA_PARECER",
                                     "LINK_PDF_RESULTADO"};
    // The reference stays valid after the return because the list is static; a plain local list
    // would be gone by then.
    return columns;
}

// Builds the modify statement from the shared column list. The key is both set and searched for,
// so it needs two parameters: the new value under its own name and the stored one with the prefix
// OLD_. Monitoramento_ConsultaRespondida passes 801 for both, which leaves the key as it was.
// ID_PROPRIEDADE_RURAL is not among the columns set, so that case still reads 100 there after the
// update. It gives values for 12 of the 30 parameters.
QStringList alteraMonitoramento() {
    QStringList sql{"update quaro_pec.ordem_compra_monitoramento", "set"};
    // Only a reference is taken, as the update needs the shared list unchanged.
    const QStringList& columns = colunasMonitoramento();
    // One line per column, with a comma after all but the last, because a comma before where is a
    // syntax error. For i = 0 the line is "  ID_ORDEM_COMPRA_MONITORAMENTO =
    // :ID_ORDEM_COMPRA_MONITORAMENTO,"; for i = 28, i + 1 equals the size of 29 and
    // LINK_PDF_RESULTADO gets none. Adding a column at the end of the list therefore moves the
    // comma by itself.
    for (int i = 0; i < columns.size(); ++i)
        sql << "  " + columns[i] + " = :" + columns[i] + (i + 1 < columns.size() ? "," : "");
    // The search goes by the old key, so the row is found even when the key itself is being
    // changed. The condition is split over two entries, with the parameter alone on the last.
    sql << "where"
        << "  ID_ORDEM_COMPRA_MONITORAMENTO = "
        << ":OLD_ID_ORDEM_COMPRA_MONITORAMENTO";
    // The result has 34 entries: two for the head, 29 assignments and three for the condition.
    return sql;
}

// Builds the insert for the same rows as the modify statement, from the same column list, so that
// the two cannot drift apart. The property is added here because a new request made for the
// property directly has no purchase order to lead back to it; without it the second half of
// monitoramento() would not find the row.
QStringList insereMonitoramento() {
    // The sum makes a new list of 30 names, so the shared static list keeps its 29 and the update
    // does not start to set the property.
    const QStringList columns = colunasMonitoramento() + QStringList{"ID_PROPRIEDADE_RURAL"};
    // Filled from the same list in the same order, since an insert pairs its values with its
    // columns by position.
    QStringList values;
    // Each name becomes a parameter, for instance :BIOMA for BIOMA. Monitoramento_NovaSolicitacao
    // gives values for 7 of the 30 and expects null for those it leaves out and reads back, such
    // as DATA_CONCLUSAO and BIOMA.
    for (const QString& c : columns) values << ":" + c;
    // Four entries: the table, the bracketed columns, the word values and the bracketed
    // parameters. join puts commas between the names only, so the end needs no special case as it
    // does in the update.
    return {"insert into quaro_pec.ordem_compra_monitoramento", "  (" + columns.join(", ") + ")", "values",
            "  (" + values.join(", ") + ")"};
}

// The purchase parameters of the current plant (the detail window's Q_Parametro_Compra).
QStringList parametroCompra() {
    // DECODE turns the unit 'A' into '@' and passes any other value on, a null one included. The
    // result keeps the column's own name, so readers of UNIDADE_COMPRA get the translated unit and
    // not the stored letter. The cases show both ways: plant 1 reads @ and plant 2 reads K. The
    // condition compares with a single plant, given as the number 1.0 or 2.0.
    return {" SELECT /*PRG# 3356*/",
            "        CODIGO_EMPRESA,",
            "        CATEGORIA_ENTRADA_CT,",
            "        DECODE(UNIDADE_COMPRA, 'A', '@', UNIDADE_COMPRA) UNIDADE_COMPRA,",
            "        VISUALIZA_COMPRA_TRANSFERENCIA,",
            "        UTILIZA_LIBERACAO_PRECO,",
            "        PROGRAMA_BONUS,",
            "        VALIDA_CADAST_AMBIENTAL_RURAL,",
            "        INFORMAR_COMPRADOR_OC,",
            "        CONTROLE_DESCONTO,",
            "        CONTA_BANCARIA_FAVORECIDO,",
            "        UTILIZA_FECHAMENTO_PREVISAO,",
            "        UTILIZA_INTEGRACAO_NICEPLANET,",
            "        NICEPLANET_CODIGO_UNIDADE,",
            "        VISUALIZA_NEGOCIACAO_PESO_VIVO,",
            "        VALIDAR_COTA_OC,",
            "        VALIDAR_COTA_METODO,",
            "        COTA_ABATE_DATA_DIGITACAO",
            "FROM QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO p",
            "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"};
}

}  // namespace

// The statements used by more than one case, or long enough to hide a case, are set up first and
// the cases follow by area. A case that reads lists its expected rows. A case that writes sets
// .exec and the number of rows it must affect, and mostly adds a query in .after with the rows
// that query must then give, so that the stored values are checked and not just the count. Where
// .module is set, it is the registry's statement for the same task; further cases on that
// statement leave it out and vary the parameters.
std::vector<StatementCase> detailCases() {
    // The city is reached through its ID_CIDADE, and the join is an inner one: 66010-000 gives
    // BELÉM, PA, 2, while 78000-000 is on file but has a city code that no city carries, so it
    // gives no row instead of a row of nulls.
    const QString cidade = QStringLiteral(
        "SELECT /*PRG# 3398*/ C.DESCRICAO, C.UF, C.ID_CIDADE FROM QUARO_FIN.CEP, QUARO_FIN.CIDADE C WHERE "
        "(CEP.CODIGO_CIDADE = C.ID_CIDADE) AND (CEP.CEP = :CEP)");
    // This lookup goes through C.CODIGO, where the one above uses C.ID_CIDADE, and the two can
    // disagree. For 79002-120 both find CAMPO GRANDE, but 66010-000 has its city by id and none by
    // code, so here the expected result is empty. The three pieces form one entry, and the blanks
    // at their ends keep the words apart.
    const QString validadeCep =
        QStringLiteral("SELECT /*PRG#3398*/ C.DESCRICAO  FROM QUARO_FIN.CIDADE C, QUARO_FIN.CEP CEP ") +
        QStringLiteral(" WHERE C.CODIGO = CEP.CODIGO_CIDADE ") + QStringLiteral("   AND CEP.CEP = :CEP ");
    // The aliases are written in mixed case without quotes, so the result's columns come out in
    // capitals: IDCidade is expected as IDCIDADE and Endereco as ENDERECO. The city is joined by
    // ID_CIDADE, as in the first lookup. The join is an inner one, so an unknown postal code such
    // as 99999-999 gives no row at all.
    const QStringList cepLocal{
        " SELECT C.ID_CIDADE IDCidade,         ", "C.CODIGO_MUNICIPIO_IBGE CodigoMunicipio, ",
        "CEP.CEP CEP,                          ", "CEP.LOGRADOURO Endereco,              ",
        "C.UF UF,                              ", "C.DESCRICAO Municipio,                ",
        "CEP.BAIRRO Bairro                     ", "FROM QUARO_FIN.CEP CEP,               ",
        "QUARO_FIN.CIDADE C                    ", "WHERE C.ID_CIDADE = CEP.CODIGO_CIDADE  ",
        "AND CEP.CEP = :CEP                    "};
    // The (+) on the company's side keeps a distance whose company does not exist: for property
    // 102, company 9 is listed with a total of 3 and a null RAZAO_SOCIAL. The total is worked out
    // in the query, 5.5 of earth plus 10 of asphalt making 15.5 for row 301, and would be null if
    // either part were null. There is no ORDER BY, so the cases on this query set .unordered.
    const QString distancias = QStringLiteral(
        "SELECT V.* FROM( SELECT P.*, P.DISTANCIA_TERRA + P.DISTANCIA_ASFALTO DISTANCIA_TOTAL, "
        "E.RAZAO_SOCIAL FROM "
        "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA P, QUARO_FIS.EMPRESA E WHERE P.CODIGO_EMPRESA = "
        "E.CODIGO_EMPRESA(+) AND "
        "ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL ) V");
    // Ends in "= " so that a case can add the key as text: distancia + "302" reads back the row
    // that Distancia_Altera has just changed. The order of the columns here sets the order of the
    // values in .afterRows, as in 302 | 100 | 3 | 4.25 | 6.
    const QString distancia = QStringLiteral(
        "select ID_PROPRIEDADE_RURAL_DISTANCIA, ID_PROPRIEDADE_RURAL, CODIGO_EMPRESA, DISTANCIA_ASFALTO, "
        "DISTANCIA_TERRA from quaro_pec.propriedade_rural_distancia where ID_PROPRIEDADE_RURAL_DISTANCIA = ");
    // Every column but the file; outer joins keep a document whose type or subtype the catalogue
    // lacks in the list.
    const QStringList documentos{
        "SELECT D.ID_PROPRIEDADE_RURAL_DOCTOS, D.ID_PROPRIEDADE_RURAL, D.DESCRICAO, D.TIPO, D.SUB_TIPO, "
        "D.NUMERO, D.DATA_VALIDADE, D.URL_RETORNO_NICEPLANET, D.ID_INTEGRACAO, D.EXCLUIDO, D.NOME_ARQUIVO,",
        "CASE WHEN V.CODIGO IS NULL THEN NULL ELSE V.CODIGO || ' - ' || V.DESCRICAO END DESCRICAO_TIPO,",
        "CASE WHEN VS.CODIGO IS NULL THEN NULL ELSE VS.CODIGO || ' - ' || VS.DESCRICAO END DESCRICAO_SUBTIPO",
        "FROM QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS D , QUARO_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO V , "
        "QUARO_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO VS",
        "WHERE D.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL AND VS.codigo(+) = D.SUB_TIPO AND V.CODIGO(+) "
        "= "
        "D.TIPO AND D.EXCLUIDO = 0"};
    // Reads one document back after a write, the key being added at the end. Unlike the list it
    // includes ARQUIVO, and it takes deleted documents too, which Documentos_MarcaExcluido needs:
    // once EXCLUIDO is 1 the list no longer shows document 500. That case also shows that the
    // update leaves alone what it does not name, as ID_INTEGRACAO stays 77 and NOME_ARQUIVO stays
    // recibo.pdf.
    const QString documento = QStringLiteral(
        "select ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO, NUMERO, DATA_VALIDADE, "
        "URL_RETORNO_NICEPLANET, "
        "ID_INTEGRACAO, EXCLUIDO, NOME_ARQUIVO, ARQUIVO from quaro_pec.propriedade_rural_documentos where "
        "ID_PROPRIEDADE_RURAL_DOCTOS = ");
    // Code and description are joined with a bare hyphen, 10-RECIBO, whereas the document list
    // puts blanks around it, 10 - RECIBO; the expected rows depend on that difference. The ORDER
    // BY fixes the sequence of the rows, so no .unordered is needed. A type without subtypes, such
    // as 3, gives an empty result.
    const QString subTipo = QStringLiteral(
        "SELECT codigo , codigo || '-' || descricao descricao FROM QUARO_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO "
        "where "
        "codigo_tipo = :codigo_tipo order by codigo");
    // Reads back 12 columns of one request, with the key added at the end as for the distances. It
    // takes in ID_PROPRIEDADE_RURAL, so the same query shows that the insert stores the property
    // (103 for request 805) and that the update leaves it in place (100 for request 801).
    const QString monitoramentoGravado = QStringLiteral(
        "select ID_ORDEM_COMPRA_GADO, ID_SOLICITACAO, DATA_SOLICITACAO, DATA_CONCLUSAO, "
        "SITUACAO_SOLICITACAO, "
        "ID_MONITORAMENTO, USUARIO_SOLICITACAO, SITUACAO_MONITORAMENTO, MENSAGEM, BIOMA, LINK_PDF_RESULTADO, "
        "ID_PROPRIEDADE_RURAL from quaro_pec.ordem_compra_monitoramento where ID_ORDEM_COMPRA_MONITORAMENTO "
        "= ");
    // 5000 characters exceed the 4000 bytes that an Oracle VARCHAR2 column holds by default.
    // Monitoramento_ConsultaRespondida writes this message and builds its expected row from the
    // same variable, so a text cut short on the way in or out makes the case fail.
    const QString mensagemLonga = QString(5000, QLatin1Char('m'));
    // The length must be given because the data holds a zero byte: without it the array would stop
    // there, after 9 bytes. With á taking two bytes in UTF-8 the text written here has 27 bytes,
    // and the literal's closing zero makes the 28. Documentos_GravaArquivo expects that number
    // twice, in blob:28 and in LENGTH, so a change to the text means changing the length and both
    // expected values.
    const QByteArray arquivo = QByteArray("%PDF-1.4\n\0\x01\x02 binário\n%%EOF", 28);

    // The type of a parameter's value is part of a case. Keys are mostly doubles, such as 100.0,
    // the two states of a monitoring request are given as text, such as "2", and an empty
    // QVariant() stands for NULL, as for CODIGO_EMPRESA in Distancia_Insere, which reads back
    // null. A plain QDate reads back with midnight as its time: 31 January 2027 becomes 2027-01-31
    // 00:00:00. The buscaCampo cases name their one parameter "1". The sequence cases expect the
    // next free key, for instance 306 for distances, which is also the key Distancia_Insere uses.
    return {
        // ---- postal code of the property (local mode) ------------------------------------------------
        {.name = "Cep_CidadeDoCep",
         .sql = {cidade},
         .module = quaro::registry::cidadeDoCep(),
         .params = {{"CEP", "66010-000"}},
         .columns = {"DESCRICAO", "UF", "ID_CIDADE"},
         .rows = {"BELÉM | PA | 2"}},
        {.name = "Cep_CidadeDeCepSemCidade", .sql = {cidade}, .params = {{"CEP", "78000-000"}}, .rows = {}},
        {.name = "Cep_ValidadePeloCodigoDaCidade",
         .sql = {validadeCep},
         .module = quaro::registry::validadeCep(),
         .params = {{"CEP", "79002-120"}},
         .rows = {"CAMPO GRANDE"}},
        {.name = "Cep_CidadeAchadaPeloIdMasNaoPeloCodigoEInvalido",
         .sql = {validadeCep},
         .params = {{"CEP", "66010-000"}},
         .rows = {}},
        {.name = "Cep_LogradouroPeloBuscaCampo",
         .sql = buscaCampo("QUARO_FIN.CEP", "Logradouro", "CEP"),
         .params = {{"1", "79002-120"}},
         .rows = {"RUA DOM AQUINO"}},
        {.name = "Cep_CepSemLogradouro",
         .sql = buscaCampo("QUARO_FIN.CEP", "Logradouro", "CEP"),
         .params = {{"1", "79000-000"}},
         .rows = {"null"}},
        {.name = "Cep_ConsultaCepLocal",
         .sql = cepLocal,
         .module = quaro::registry::consultaCepLocal(),
         .params = {{"CEP", "79002-120"}},
         .columns = {"IDCIDADE", "CODIGOMUNICIPIO", "CEP", "ENDERECO", "UF", "MUNICIPIO", "BAIRRO"},
         .rows = {"1 | 5002704 | 79002-120 | RUA DOM AQUINO | MS | CAMPO GRANDE | CENTRO"}},
        {.name = "Cep_ConsultaCepLocalNaoAcha",
         .sql = cepLocal,
         .params = {{"CEP", "99999-999"}},
         .rows = {}},
        {.name = "Show_ParametroCompraUnidadeArroba",
         .sql = parametroCompra(),
         .module = quaro::registry::parametroCompra(),
         .params = {{"CODIGO_EMPRESA", 1.0}},
         .pick = {"CATEGORIA_ENTRADA_CT", "UNIDADE_COMPRA", "UTILIZA_INTEGRACAO_NICEPLANET",
                  "NICEPLANET_CODIGO_UNIDADE"},
         .rows = {"4 | @ | 1 | UN-01"}},
        {.name = "Show_ParametroCompraOutraUnidade",
         .sql = parametroCompra(),
         .params = {{"CODIGO_EMPRESA", 2.0}},
         .pick = {"UNIDADE_COMPRA", "NICEPLANET_CODIGO_UNIDADE"},
         .rows = {"K | null"}},

        // ---- distances -------------------------------------------------------------------------------
        {.name = "Distancia_ListaComRazaoSocial",
         .sql = {distancias},
         .module = quaro::registry::distancias(),
         .params = {{"ID_PROPRIEDADE_RURAL", 100}},
         .columns = {"ID_PROPRIEDADE_RURAL_DISTANCIA", "ID_PROPRIEDADE_RURAL", "CODIGO_EMPRESA",
                     "DISTANCIA_ASFALTO", "DISTANCIA_TERRA", "DISTANCIA_TOTAL", "RAZAO_SOCIAL"},
         .unordered = true,
         .rows = {"301 | 100 | 1 | 10 | 5.5 | 15.5 | Frigorífico Alfa Ltda",
                  "302 | 100 | 2 | 3 | 0 | 3 | FRIGORIFICO BETA S/A"}},
        {.name = "Distancia_EmpresaInexistenteListaSemRazaoSocial",
         .sql = {distancias},
         .params = {{"ID_PROPRIEDADE_RURAL", 102}},
         .pick = {"CODIGO_EMPRESA", "DISTANCIA_TOTAL", "RAZAO_SOCIAL"},
         .unordered = true,
         .rows = {"1 | 0 | Frigorífico Alfa Ltda", "9 | 3 | null"}},
        {.name = "Distancia_Altera",
         .sql = {"update quaro_pec.propriedade_rural_distancia set ID_PROPRIEDADE_RURAL_DISTANCIA = "
                 ":ID_PROPRIEDADE_RURAL_DISTANCIA, ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, "
                 "CODIGO_EMPRESA = "
                 ":CODIGO_EMPRESA, DISTANCIA_ASFALTO = :DISTANCIA_ASFALTO, DISTANCIA_TERRA = "
                 ":DISTANCIA_TERRA where "
                 "ID_PROPRIEDADE_RURAL_DISTANCIA = :OLD_ID_PROPRIEDADE_RURAL_DISTANCIA"},
         .module = quaro::registry::gravacaoDistancias().modifySql,
         .params = {{"ID_PROPRIEDADE_RURAL_DISTANCIA", 302.0},
                    {"ID_PROPRIEDADE_RURAL", 100.0},
                    {"CODIGO_EMPRESA", 3.0},
                    {"DISTANCIA_ASFALTO", 4.25},
                    {"DISTANCIA_TERRA", 6.0},
                    {"OLD_ID_PROPRIEDADE_RURAL_DISTANCIA", 302.0}},
         .exec = true,
         .affected = 1,
         .after = distancia + "302",
         .afterRows = {"302 | 100 | 3 | 4.25 | 6"}},
        {.name = "Distancia_Insere",
         .sql =
             {"insert into quaro_pec.propriedade_rural_distancia (ID_PROPRIEDADE_RURAL_DISTANCIA, "
              "ID_PROPRIEDADE_RURAL, CODIGO_EMPRESA, DISTANCIA_ASFALTO, DISTANCIA_TERRA) values "
              "(:ID_PROPRIEDADE_RURAL_DISTANCIA, :ID_PROPRIEDADE_RURAL, :CODIGO_EMPRESA, :DISTANCIA_ASFALTO, "
              ":DISTANCIA_TERRA)"},
         .module = quaro::registry::gravacaoDistancias().insertSql,
         .params = {{"ID_PROPRIEDADE_RURAL_DISTANCIA", 306.0},
                    {"ID_PROPRIEDADE_RURAL", 103.0},
                    {"CODIGO_EMPRESA", QVariant()},
                    {"DISTANCIA_ASFALTO", 0.0},
                    {"DISTANCIA_TERRA", 0.0}},
         .exec = true,
         .affected = 1,
         .after = distancia + "306",
         .afterRows = {"306 | 103 | null | 0 | 0"}},
        {.name = "Distancia_Exclui",
         .sql = {"delete from quaro_pec.propriedade_rural_distancia where ID_PROPRIEDADE_RURAL_DISTANCIA = "
                 ":OLD_ID_PROPRIEDADE_RURAL_DISTANCIA"},
         .module = quaro::registry::gravacaoDistancias().deleteSql,
         .params = {{"OLD_ID_PROPRIEDADE_RURAL_DISTANCIA", 305.0}},
         .exec = true,
         .affected = 1,
         .after =
             "select count(*) from quaro_pec.propriedade_rural_distancia where id_propriedade_rural = 102",
         .afterRows = {"1"}},
        {.name = "Distancia_ChaveDaSequencia",
         .sql = {proximoSequencial("QUARO_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA")},
         .rows = {"306"}},
        {.name = "Distancia_RazaoSocialPeloBuscaCampo",
         .sql = buscaCampo("quaro_fis.empresa", "razao_social", "codigo_empresa"),
         .params = {{"1", "2"}},
         .rows = {"FRIGORIFICO BETA S/A"}},
        {.name = "Distancia_EmpresaDesconhecidaPeloBuscaCampo",
         .sql = buscaCampo("quaro_fis.empresa", "razao_social", "codigo_empresa"),
         .params = {{"1", "9"}},
         .rows = {}},

        // ---- documents -------------------------------------------------------------------------------
        {.name = "Documentos_NaoExcluidosMesmoSemTipoOuSubtipoNoCatalogo",
         .sql = documentos,
         .module = quaro::registry::documentos(),
         .params = {{"ID_PROPRIEDADE_RURAL", 100.0}},
         .pick = {"ID_PROPRIEDADE_RURAL_DOCTOS", "DESCRICAO", "NUMERO", "DATA_VALIDADE", "DESCRICAO_TIPO",
                  "DESCRICAO_SUBTIPO"},
         .unordered = true,
         .rows = {"500 | RECIBO DO CAR | R-1 | 2026-12-31 00:00:00 | 1 - CAR | 10 - RECIBO",
                  "501 | SEM SUBTIPO | null | null | 1 - CAR | null",
                  "503 | TIPO INEXISTENTE | null | null | null | 10 - RECIBO"}},
        {.name = "Documentos_Insere",
         .sql = {"INSERT INTO QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS",
                 "  (ID_PROPRIEDADE_RURAL_DOCTOS, ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO, NUMERO, "
                 "DATA_VALIDADE, URL_RETORNO_NICEPLANET, ID_INTEGRACAO, EXCLUIDO)",
                 "VALUES",
                 "  (:ID_PROPRIEDADE_RURAL_DOCTOS, :ID_PROPRIEDADE_RURAL, :DESCRICAO, :TIPO, :SUB_TIPO, "
                 ":NUMERO, "
                 ":DATA_VALIDADE, :URL_RETORNO_NICEPLANET, :ID_INTEGRACAO, :EXCLUIDO)"},
         .module = quaro::registry::gravacaoDocumentos().insertSql,
         .params = {{"ID_PROPRIEDADE_RURAL_DOCTOS", 505.0},
                    {"ID_PROPRIEDADE_RURAL", 106.0},
                    {"DESCRICAO", "ESCRITURA"},
                    {"TIPO", 2.0},
                    {"SUB_TIPO", 20.0},
                    {"NUMERO", "E-1"},
                    {"DATA_VALIDADE", QDate(2027, 1, 31)},
                    {"URL_RETORNO_NICEPLANET", QVariant()},
                    {"ID_INTEGRACAO", QVariant()},
                    {"EXCLUIDO", 0.0}},
         .exec = true,
         .affected = 1,
         .after = documento + "505",
         .afterRows =
             {"106 | ESCRITURA | 2 | 20 | E-1 | 2027-01-31 00:00:00 | null | null | 0 | null | null"}},
        {.name = "Documentos_MarcaExcluido",
         .sql = {"UPDATE QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS",
                 "   SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, SUB_TIPO = :SUB_TIPO, DATA_VALIDADE = "
                 ":DATA_VALIDADE, "
                 "NUMERO = :NUMERO, EXCLUIDO = :EXCLUIDO",
                 "WHERE ID_PROPRIEDADE_RURAL_DOCTOS= :OLD_ID_PROPRIEDADE_RURAL_DOCTOS"},
         .module = quaro::registry::gravacaoDocumentos().modifySql,
         .params = {{"DESCRICAO", "RECIBO DO CAR"},
                    {"TIPO", 1.0},
                    {"SUB_TIPO", 10.0},
                    {"DATA_VALIDADE", QDateTime(QDate(2026, 12, 31), QTime(0, 0))},
                    {"NUMERO", "R-1"},
                    {"EXCLUIDO", 1.0},
                    {"OLD_ID_PROPRIEDADE_RURAL_DOCTOS", 500.0}},
         .exec = true,
         .affected = 1,
         .after = documento + "500",
         .afterRows = {"100 | RECIBO DO CAR | 1 | 10 | R-1 | 2026-12-31 00:00:00 | null | 77 | 1 | "
                       "recibo.pdf | null"}},
        {.name = "Documentos_Exclui",
         .sql = {"DELETE QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS",
                 " WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :OLD_ID_PROPRIEDADE_RURAL_DOCTOS"},
         .module = quaro::registry::gravacaoDocumentos().deleteSql,
         .params = {{"OLD_ID_PROPRIEDADE_RURAL_DOCTOS", 501.0}},
         .exec = true,
         .affected = 1,
         .after = "select count(*) from quaro_pec.propriedade_rural_documentos",
         .afterRows = {"4"}},
        {.name = "Documentos_GravaArquivo",
         .sql = {"UPDATE QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS SET ARQUIVO = :ARQUIVO , NOME_ARQUIVO = "
                 ":NOME_ARQUIVO  ",
                 "  WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :ID_PROPRIEDADE_RURAL_DOCTOS "},
         .module = quaro::registry::arquivoDocumento(),
         .params = {{"ARQUIVO", arquivo},
                    {"NOME_ARQUIVO", "contrato.pdf"},
                    {"ID_PROPRIEDADE_RURAL_DOCTOS", 504.0}},
         .exec = true,
         .affected = 1,
         // LENGTH of a binary value counts its bytes, as Oracle's does.
         .after = "select NOME_ARQUIVO, ARQUIVO, LENGTH(ARQUIVO) from quaro_pec.propriedade_rural_documentos "
                  "where ID_PROPRIEDADE_RURAL_DOCTOS = 504",
         .afterRows = {"contrato.pdf | blob:28 | 28"}},
        {.name = "Documentos_LeArquivoGravado",
         .sql = {"SELECT ARQUIVO, NOME_ARQUIVO", "  FROM QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS",
                 " WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :ID_PROPRIEDADE_RURAL_DOCTOS"},
         .module = quaro::registry::leituraArquivoDocumento(),
         .params = {{"ID_PROPRIEDADE_RURAL_DOCTOS", 500.0}},
         .columns = {"ARQUIVO", "NOME_ARQUIVO"},
         .rows = {"null | recibo.pdf"}},
        {.name = "Documentos_PropriedadeGravada",
         .sql = {"SELECT COUNT(*) QUANTIDADE", "  FROM QUARO_PEC.PROPRIEDADE_RURAL",
                 " WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"},
         .module = quaro::registry::propriedadeGravada(),
         .params = {{"ID_PROPRIEDADE_RURAL", 100.0}},
         .columns = {"QUANTIDADE"},
         .rows = {"1"}},
        {.name = "Documentos_PropriedadeAindaNaoGravada",
         .sql = {"SELECT COUNT(*) QUANTIDADE", "  FROM QUARO_PEC.PROPRIEDADE_RURAL",
                 " WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"},
         .params = {{"ID_PROPRIEDADE_RURAL", 999.0}},
         .rows = {"0"}},
        {.name = "Documentos_Tipos",
         .sql = {"SELECT codigo , codigo || '-' || descricao descricao FROM "
                 "QUARO_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO order "
                 "by codigo"},
         .module = quaro::registry::tiposDocumento(),
         .columns = {"CODIGO", "DESCRICAO"},
         .rows = {"1 | 1-CAR", "2 | 2-MATRICULA", "3 | 3-SEM SUBTIPO"}},
        {.name = "Documentos_SubtiposDoTipo",
         .sql = {subTipo},
         .module = quaro::registry::subTiposDocumento(),
         .params = {{"codigo_tipo", 1.0}},
         .rows = {"10 | 10-RECIBO", "11 | 11-DEMONSTRATIVO"}},
        {.name = "Documentos_TipoSemSubtipos",
         .sql = {subTipo},
         .params = {{"codigo_tipo", 3.0}},
         .rows = {}},
        {.name = "Documentos_ChaveDaSequencia",
         .sql = {proximoSequencial("QUARO_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS")},
         .rows = {"505"}},

        // ---- monitoring tab --------------------------------------------------------------------------
        {.name = "Monitoramento_PelaOrdemDeCompraEDireto",
         .sql = monitoramento(),
         .module = quaro::registry::monitoramentos(),
         .params = {{"id_propriedade_rural", 100.0}},
         .pick = {"ID_ORDEM_COMPRA_MONITORAMENTO", "ID_ORDEM_COMPRA_GADO", "DESCRICAO_SOLICITACAO",
                  "DESCRICAO_MONITORAMENTO", "USUARIO_SOLICITACAO", "MENSAGEM", "ID_PROPRIEDADE_RURAL"},
         // 802's states lie outside 0-3: both descriptions are empty.
         .rows = {"802 | null | null | null | QUARO | Dados Insuficientes | 100",
                  "801 | null | Em Aberto | null | MSANTOS | null | 100",
                  "800 | 700 | Respondida | Liberado | QUARO | Monitoramento liberado | null"}},
        {.name = "Monitoramento_DadosInsuficientesBloqueado",
         .sql = monitoramento(),
         .params = {{"id_propriedade_rural", 101.0}},
         .pick = {"ID_ORDEM_COMPRA_MONITORAMENTO", "DESCRICAO_SOLICITACAO", "DESCRICAO_MONITORAMENTO"},
         .rows = {"803 | Dados Insuficientes | Bloqueado"}},
        {.name = "Monitoramento_ConsultaRespondida",
         .sql = alteraMonitoramento(),
         .module = quaro::registry::gravacaoMonitoramentos().modifySql,
         .params = {{"ID_ORDEM_COMPRA_MONITORAMENTO", 801.0},
                    {"ID_SOLICITACAO", "S-801"},
                    {"DATA_SOLICITACAO", QDateTime(QDate(2024, 6, 1), QTime(10, 0))},
                    {"DATA_CONCLUSAO", QDateTime(QDate(2024, 6, 5), QTime(16, 45, 30))},
                    {"SITUACAO_SOLICITACAO", "2"},
                    {"ID_MONITORAMENTO", "M-801"},
                    {"USUARIO_SOLICITACAO", "MSANTOS"},
                    {"SITUACAO_MONITORAMENTO", "2"},
                    {"MENSAGEM", mensagemLonga},
                    {"BIOMA", "Cerrado"},
                    {"LINK_PDF_RESULTADO", "https://127.0.0.1:8443/resultado/M-801.pdf"},
                    {"OLD_ID_ORDEM_COMPRA_MONITORAMENTO", 801.0}},
         .exec = true,
         .affected = 1,
         .after = monitoramentoGravado + "801",
         .afterRows =
             {"null | S-801 | 2024-06-01 10:00:00 | 2024-06-05 16:45:30 | 2 | M-801 | MSANTOS | 2 | " +
              mensagemLonga + " | Cerrado | https://127.0.0.1:8443/resultado/M-801.pdf | 100"}},
        {.name = "Monitoramento_NovaSolicitacao",
         .sql = insereMonitoramento(),
         .module = quaro::registry::gravacaoMonitoramentos().insertSql,
         .params = {{"ID_ORDEM_COMPRA_MONITORAMENTO", 805.0},
                    {"ID_SOLICITACAO", "S-805"},
                    {"DATA_SOLICITACAO", QDateTime(QDate(2024, 7, 2), QTime(8, 0))},
                    {"SITUACAO_SOLICITACAO", "0"},
                    {"USUARIO_SOLICITACAO", "QUARO"},
                    {"MENSAGEM", "Solicitação registrada"},
                    {"ID_PROPRIEDADE_RURAL", 103.0}},
         .exec = true,
         .affected = 1,
         .after = monitoramentoGravado + "805",
         .afterRows = {"null | S-805 | 2024-07-02 08:00:00 | null | 0 | null | QUARO | null | Solicitação "
                       "registrada | "
                       "null | null | 103"}},
        {.name = "Monitoramento_Exclui",
         .sql = {"delete from quaro_pec.ordem_compra_monitoramento", "where",
                 "  ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO"},
         .module = quaro::registry::gravacaoMonitoramentos().deleteSql,
         .params = {{"OLD_ID_ORDEM_COMPRA_MONITORAMENTO", 803.0}},
         .exec = true,
         .affected = 1},
        {.name = "Monitoramento_ChaveDaSequencia",
         .sql = {proximoSequencial("quaro_pec.sq_ordem_compra_monitoramento")},
         .rows = {"805"}},
    };
}

}  // namespace statements
