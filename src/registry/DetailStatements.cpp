/*
 * Builds the SQL text of the detail window without running it: each function takes no input and
 * returns a fresh value, so nothing is shared and the calls need no order. Lookups and lists come
 * back as pieces of a statement, the two searches as one string, and the editable lists as a
 * db::UpdateSql holding an update, an insert and a delete. A list and its write-back are a pair
 * tied by column names, because the parameters are named after the columns; a renamed column has
 * to change on both sides. The prefix OLD_ on a parameter marks the key that finds the row to
 * change or delete.
 */
#include "DetailStatements.h"

namespace quaro::registry {

// The join goes through C.ID_CIDADE, while validadeCep joins the same two tables through C.CODIGO.
// Where the two columns of a city differ, the two statements give different answers for one postal
// code, so one can't stand in for the other.
QStringList cidadeDoCep() {
    return {QStringLiteral(
                "SELECT /*PRG# 3398*/ C.DESCRICAO, C.UF, C.ID_CIDADE FROM QUARO_FIN.CEP, QUARO_FIN.CIDADE C"),
            QStringLiteral("WHERE (CEP.CODIGO_CIDADE = C.ID_CIDADE) AND (CEP.CEP = :CEP)")};
}

// Returns a list of a single element: the three literals are joined with + before the list is
// made, so the blanks at their ends are what keeps the words of neighbouring literals apart.
QStringList validadeCep() {
    return {QStringLiteral("SELECT /*PRG#3398*/ C.DESCRICAO  FROM QUARO_FIN.CIDADE C, QUARO_FIN.CEP CEP ") +
            QStringLiteral(" WHERE C.CODIGO = CEP.CODIGO_CIDADE ") +
            QStringLiteral("   AND CEP.CEP = :CEP ")};
}

// Takes no parameter and sets no order, so by itself it covers the postal codes that have a city
// in CIDADE. The inner join leaves out those whose CODIGO_CIDADE matches no city. The quoted
// aliases keep their capitals and small letters, unlike the unquoted ones of consultaCepLocal.
QString pesquisaCeps() {
    return QStringLiteral(
        "SELECT /*PRG#3398*/ CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\",  C.DESCRICAO \"Cidade\", "
        "C.UF \"Estado\"  FROM QUARO_FIN.CEP, QUARO_FIN.CIDADE C  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE");
}

// The pieces are padded with blanks, so the words stay apart even if they are joined with nothing
// between them. The aliases are the names a reader of the result has to ask for: the city's name
// comes as Municipio and the street as Endereco, not under their column names.
QStringList consultaCepLocal() {
    return {QStringLiteral(" SELECT C.ID_CIDADE IDCidade,                 "),
            QStringLiteral("C.CODIGO_MUNICIPIO_IBGE CodigoMunicipio,      "),
            QStringLiteral("CEP.CEP CEP,                                  "),
            QStringLiteral("CEP.LOGRADOURO Endereco,                      "),
            QStringLiteral("C.UF UF,                                      "),
            QStringLiteral("C.DESCRICAO Municipio,                        "),
            QStringLiteral("CEP.BAIRRO Bairro                             "),
            QStringLiteral("FROM QUARO_FIN.CEP CEP,                       "),
            QStringLiteral("QUARO_FIN.CIDADE C                            "),
            QStringLiteral("WHERE C.ID_CIDADE = CEP.CODIGO_CIDADE         "),
            QStringLiteral("AND CEP.CEP = :CEP                            ")};
}

// The (+) keeps a distance whose company is not found in EMPRESA, with RAZAO_SOCIAL null.
// DISTANCIA_TOTAL is worked out in the query, for example 12 of earth road and 30 of asphalt give
// 42; if either part is null the sum is null too, not the other part. The outer SELECT V.* lets
// the computed columns be used by name like stored ones.
QStringList distancias() {
    return {QStringLiteral(
        "SELECT V.* FROM( SELECT P.*, P.DISTANCIA_TERRA + P.DISTANCIA_ASFALTO DISTANCIA_TOTAL, "
        "E.RAZAO_SOCIAL FROM QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA P, QUARO_FIS.EMPRESA E WHERE "
        "P.CODIGO_EMPRESA = E.CODIGO_EMPRESA(+) AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL ) V")};
}

// Writes the table's own columns only. DISTANCIA_TOTAL and RAZAO_SOCIAL, which distancias() also
// returns, are computed or belong to EMPRESA, so they must stay out of these statements.
db::UpdateSql gravacaoDistancias() {
    db::UpdateSql u;
    // The key is itself among the columns set, so the row has to be found by its value before the
    // edit: changing key 5 to 7 sets 7 where the key is still 5. With the new value in the WHERE,
    // no row or another one would be hit.
    u.modifySql << QStringLiteral("update quaro_pec.propriedade_rural_distancia set")
                << QStringLiteral("  ID_PROPRIEDADE_RURAL_DISTANCIA = :ID_PROPRIEDADE_RURAL_DISTANCIA,")
                << QStringLiteral("  ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,")
                << QStringLiteral("  CODIGO_EMPRESA = :CODIGO_EMPRESA,")
                << QStringLiteral("  DISTANCIA_ASFALTO = :DISTANCIA_ASFALTO,")
                << QStringLiteral("  DISTANCIA_TERRA = :DISTANCIA_TERRA")
                << QStringLiteral(
                       "where ID_PROPRIEDADE_RURAL_DISTANCIA = :OLD_ID_PROPRIEDADE_RURAL_DISTANCIA");
    // The values are matched to the columns by position, so both lists must keep the same order
    // and length.
    u.insertSql
        << QStringLiteral("insert into quaro_pec.propriedade_rural_distancia")
        << QStringLiteral(
               "  (ID_PROPRIEDADE_RURAL_DISTANCIA, ID_PROPRIEDADE_RURAL, CODIGO_EMPRESA, DISTANCIA_ASFALTO, "
               "DISTANCIA_TERRA)")
        << QStringLiteral(
               "values (:ID_PROPRIEDADE_RURAL_DISTANCIA, :ID_PROPRIEDADE_RURAL, :CODIGO_EMPRESA, "
               ":DISTANCIA_ASFALTO, :DISTANCIA_TERRA)");
    // The key alone identifies the row; the property is not checked again here.
    u.deleteSql << QStringLiteral("delete from quaro_pec.propriedade_rural_distancia")
                << QStringLiteral(
                       "where ID_PROPRIEDADE_RURAL_DISTANCIA = :OLD_ID_PROPRIEDADE_RURAL_DISTANCIA");
    return u;
}

// Has no WHERE and no parameter, so companies are offered whatever property is open.
// CODIGO_EMPRESA, shown as "Código", is the value a distance stores.
QString pesquisaEmpresas() {
    return QStringLiteral("SELECT codigo_empresa \"Código\",") +
           QStringLiteral("       razao_social \"Razão Social\"") +
           QStringLiteral("  FROM quaro_fis.empresa ");
}

// Every column but the file: the list is read again after each change of a document, and a
// file is read only to be opened (leituraArquivoDocumento). Outer joins list a document whose
// type or subtype is not (or no longer) in the catalogue - saved without a subtype, or with the
// subtype 0 of a type that has none - with an empty description instead of losing it from
// sight.
QStringList documentos() {
    // The CASE tests the catalogue's code because joining null with text in Oracle gives the text:
    // a document without a matching type would otherwise show a bare " - ". A type 3 described as
    // X reads "3 - X". Only rows with EXCLUIDO equal to 0 pass, so a null there hides the document
    // as well as a 1 does.
    return {
        QStringLiteral("SELECT /*PRG# 3398*/ D.ID_PROPRIEDADE_RURAL_DOCTOS, D.ID_PROPRIEDADE_RURAL, "
                       "D.DESCRICAO, D.TIPO, D.SUB_TIPO, D.NUMERO, D.DATA_VALIDADE, "
                       "D.URL_RETORNO_NICEPLANET, D.ID_INTEGRACAO, D.EXCLUIDO, D.NOME_ARQUIVO,"),
        QStringLiteral("       CASE WHEN V.CODIGO IS NULL THEN NULL ELSE V.CODIGO || ' - ' || V.DESCRICAO "
                       "END DESCRICAO_TIPO,"),
        QStringLiteral("       CASE WHEN VS.CODIGO IS NULL THEN NULL ELSE VS.CODIGO || ' - ' || "
                       "VS.DESCRICAO END DESCRICAO_SUBTIPO"),
        QStringLiteral(
            "FROM  QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS D , QUARO_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO V , "
            "QUARO_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO VS"),
        QStringLiteral("WHERE D.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL AND VS.codigo(+) = D.SUB_TIPO "
                       "AND V.CODIGO(+) = D.TIPO "
                       "AND D.EXCLUIDO = 0")};
}

// None of the three statements touches ARQUIVO or NOME_ARQUIVO; the file is stored apart, by
// arquivoDocumento(), once the row exists. Saving the other fields of a document therefore leaves
// its file as it was.
db::UpdateSql gravacaoDocumentos() {
    db::UpdateSql u;
    u.insertSql
        << QStringLiteral("INSERT INTO /*PRG# 3398*/ QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS")
        << QStringLiteral(
               "  (ID_PROPRIEDADE_RURAL_DOCTOS, ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO, NUMERO, "
               "DATA_VALIDADE, URL_RETORNO_NICEPLANET, ID_INTEGRACAO, EXCLUIDO)")
        << QStringLiteral(
               "VALUES (:ID_PROPRIEDADE_RURAL_DOCTOS, :ID_PROPRIEDADE_RURAL, :DESCRICAO, :TIPO, :SUB_TIPO, "
               ":NUMERO, :DATA_VALIDADE, :URL_RETORNO_NICEPLANET, :ID_INTEGRACAO, :EXCLUIDO)");
    // The property, URL_RETORNO_NICEPLANET and ID_INTEGRACAO are not set here, so an edit keeps
    // what the insert stored in them. EXCLUIDO is set, which means that an update can take a
    // document out of documentos() while its row and file remain.
    u.modifySql << QStringLiteral("UPDATE /*PRG# 3398*/ QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS")
                << QStringLiteral(
                       "SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, SUB_TIPO = :SUB_TIPO, DATA_VALIDADE = "
                       ":DATA_VALIDADE, NUMERO = :NUMERO, EXCLUIDO = :EXCLUIDO")
                << QStringLiteral("WHERE ID_PROPRIEDADE_RURAL_DOCTOS= :OLD_ID_PROPRIEDADE_RURAL_DOCTOS");
    // Removes the row itself, and the file stored in it, unlike an update that only changes
    // EXCLUIDO.
    u.deleteSql << QStringLiteral("DELETE /*PRG# 3398*/ QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS")
                << QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :OLD_ID_PROPRIEDADE_RURAL_DOCTOS");
    return u;
}

namespace {

// The columns both halves of the monitoring list read, in order.
QStringList colunasMonitoramento() {
    // The columns carry the alias o, which both halves must therefore give to the monitoring
    // table. The status codes are read both raw and as text: a situacao_solicitacao of 2 gives
    // 'Respondida', while a situacao_monitoramento of 2 gives 'Alerta'. The CASEs have no ELSE, so
    // a code outside 0 to 3 gives a null description. The last column has no comma, as "from"
    // follows it directly.
    return {
        QStringLiteral("         o.id_ordem_compra_monitoramento, o.id_ordem_compra_gado, o.id_solicitacao,"),
        QStringLiteral("         o.data_solicitacao, o.data_conclusao, o.situacao_solicitacao,"),
        QStringLiteral("         case when o.situacao_solicitacao = 0 then 'Em Aberto'"),
        QStringLiteral("              when o.situacao_solicitacao = 1 then 'Em Análise'"),
        QStringLiteral("              when o.situacao_solicitacao = 2 then 'Respondida'"),
        QStringLiteral("              when o.situacao_solicitacao = 3 then 'Dados Insuficientes'"),
        QStringLiteral("         end descricao_solicitacao,"),
        QStringLiteral("         case when o.situacao_monitoramento = 0 then 'Em Aberto'"),
        QStringLiteral("              when o.situacao_monitoramento = 1 then 'Liberado'"),
        QStringLiteral("              when o.situacao_monitoramento = 2 then 'Alerta'"),
        QStringLiteral("              when o.situacao_monitoramento = 3 then 'Bloqueado'"),
        QStringLiteral("         end descricao_monitoramento,"),
        QStringLiteral(
            "         o.id_monitoramento, o.usuario_solicitacao, o.situacao_monitoramento, o.mensagem,"),
        QStringLiteral("         o.bioma, o.latitude, o.longitude, o.coordenadas_alteradas, o.parecer,"),
        QStringLiteral("         o.tipo_monitoramento, o.data_monitoramento, o.anotacoes, o.status,"),
        QStringLiteral("         o.latitude_decimal, o.longitude_decimal, o.id_smba, o.comercializacao,"),
        QStringLiteral("         o.data_cadastro_partida, o.usuario_alteracao_pertida, o.blockchainhash,"),
        QStringLiteral(
            "         o.analise_cartografica_compl, o.analise_cartografica_parecer, o.link_pdf_resultado,"),
        QStringLiteral("         o.id_propriedade_rural")};
}

// The columns that gravacaoMonitoramentos() writes, each name serving as column and as parameter.
// The two description columns are missing because they are computed by the query.
// ID_PROPRIEDADE_RURAL is missing because only the insert writes it; added here, it would appear
// twice in the insert and would also be overwritten by each update.
QStringList colunasGravadasMonitoramento() {
    return {QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"),
            QStringLiteral("ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("ID_SOLICITACAO"),
            QStringLiteral("DATA_SOLICITACAO"),
            QStringLiteral("DATA_CONCLUSAO"),
            QStringLiteral("SITUACAO_SOLICITACAO"),
            QStringLiteral("ID_MONITORAMENTO"),
            QStringLiteral("USUARIO_SOLICITACAO"),
            QStringLiteral("SITUACAO_MONITORAMENTO"),
            QStringLiteral("MENSAGEM"),
            QStringLiteral("BIOMA"),
            QStringLiteral("LATITUDE"),
            QStringLiteral("LONGITUDE"),
            QStringLiteral("COORDENADAS_ALTERADAS"),
            QStringLiteral("PARECER"),
            QStringLiteral("TIPO_MONITORAMENTO"),
            QStringLiteral("DATA_MONITORAMENTO"),
            QStringLiteral("ANOTACOES"),
            QStringLiteral("STATUS"),
            QStringLiteral("LATITUDE_DECIMAL"),
            QStringLiteral("LONGITUDE_DECIMAL"),
            QStringLiteral("ID_SMBA"),
            QStringLiteral("COMERCIALIZACAO"),
            QStringLiteral("DATA_CADASTRO_PARTIDA"),
            QStringLiteral("USUARIO_ALTERACAO_PERTIDA"),
            QStringLiteral("BLOCKCHAINHASH"),
            QStringLiteral("ANALISE_CARTOGRAFICA_COMPL"),
            QStringLiteral("ANALISE_CARTOGRAFICA_PARECER"),
            QStringLiteral("LINK_PDF_RESULTADO")};
}

}  // namespace

// Gathers the requests of a property by two routes: those made for a cattle purchase order,
// through the order's property, and those without an order, through their own
// id_propriedade_rural. A request that has an order is listed by the order's property even when
// its own property column is empty or differs.
QStringList monitoramentos() {
    QStringList sql{QStringLiteral("select /*PRG# 3398*/ tmp.*"), QStringLiteral("  from ("),
                    QStringLiteral("  select")};
    // The same list is used in both halves because UNION ALL matches columns by position; a column
    // added to one half only would make the statement fail or mix up values.
    sql << colunasMonitoramento();
    sql << QStringLiteral("from quaro_pec.ordem_compra_monitoramento o ,")
        << QStringLiteral("quaro_pec.ordem_compra_gado oc")
        << QStringLiteral("where o.id_ordem_compra_gado =  oc.id_ordem_compra_gado")
        << QStringLiteral("and oc.id_propriedade_rural =  :id_propriedade_rural");
    // No request can come from both halves: the first joins on id_ordem_compra_gado, which a null
    // never matches, and the second demands that null. So UNION ALL needs no removal of
    // duplicates.
    sql << QStringLiteral("         union all") << QStringLiteral("  select");
    sql << colunasMonitoramento();
    sql << QStringLiteral("from quaro_pec.ordem_compra_monitoramento o")
        << QStringLiteral("where o.id_ordem_compra_gado is null")
        << QStringLiteral("and o.id_propriedade_rural =  :id_propriedade_rural");
    // The order is set outside the parentheses so that it covers the merged rows: the highest keys
    // come first, whichever half they came from.
    sql << QStringLiteral(") tmp") << QStringLiteral(" order by tmp.id_ordem_compra_monitoramento desc");
    return sql;
}

// Derives the update and the insert from one list of columns, so that a column added to
// colunasGravadasMonitoramento() reaches both. The parameter with its name must then be supplied
// as well.
db::UpdateSql gravacaoMonitoramentos() {
    const QStringList colunas = colunasGravadasMonitoramento();
    QStringList atribuicoes, valores;
    for (const QString& c : colunas) {
        // For STATUS this adds "  STATUS = :STATUS" to the assignments and ":STATUS" to the
        // values. The commas come later from join, which puts none after the last item.
        atribuicoes << QStringLiteral("  ") + c + QStringLiteral(" = :") + c;
        valores << QLatin1Char(':') + c;
    }
    db::UpdateSql u;
    // The assignments go in as one element with line breaks inside. They include the key, so the
    // WHERE needs the OLD_ value to find the row.
    u.modifySql << QStringLiteral("update /*PRG# 3398*/ quaro_pec.ordem_compra_monitoramento")
                << QStringLiteral("set") << atribuicoes.join(QStringLiteral(",\n")) << QStringLiteral("where")
                << QStringLiteral("  ID_ORDEM_COMPRA_MONITORAMENTO = ")
                << QStringLiteral(":OLD_ID_ORDEM_COMPRA_MONITORAMENTO");
    // The property is appended at the end of both the column list and the value list, which keeps
    // their positions matched. As + binds tighter than <<, each parenthesised list becomes a
    // single element.
    u.insertSql << QStringLiteral("insert into /*PRG# 3398*/ quaro_pec.ordem_compra_monitoramento")
                << QStringLiteral("  (") + colunas.join(QStringLiteral(", ")) +
                       QStringLiteral(", ID_PROPRIEDADE_RURAL)")
                << QStringLiteral("values")
                << QStringLiteral("  (") + valores.join(QStringLiteral(", ")) +
                       QStringLiteral(", :ID_PROPRIEDADE_RURAL)");
    u.deleteSql << QStringLiteral("delete from /*PRG# 3398*/ quaro_pec.ordem_compra_monitoramento")
                << QStringLiteral("where")
                << QStringLiteral("  ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO");
    return u;
}

// DECODE turns the stored unit 'A' into '@' and passes other values through unchanged, null
// included. The alias repeats the column's name, so a reader of UNIDADE_COMPRA gets the converted
// value and must compare with '@', not 'A'.
QStringList parametroCompra() {
    return {
        QStringLiteral(" SELECT /*PRG# 3356*/ CODIGO_EMPRESA, CATEGORIA_ENTRADA_CT,"),
        QStringLiteral("        DECODE(UNIDADE_COMPRA, 'A', '@', UNIDADE_COMPRA) UNIDADE_COMPRA,"),
        QStringLiteral("        VISUALIZA_COMPRA_TRANSFERENCIA, UTILIZA_LIBERACAO_PRECO, PROGRAMA_BONUS,"),
        QStringLiteral("        VALIDA_CADAST_AMBIENTAL_RURAL, INFORMAR_COMPRADOR_OC, CONTROLE_DESCONTO,"),
        QStringLiteral(
            "        CONTA_BANCARIA_FAVORECIDO, UTILIZA_FECHAMENTO_PREVISAO, UTILIZA_INTEGRACAO_NICEPLANET,"),
        QStringLiteral("        NICEPLANET_CODIGO_UNIDADE, VISUALIZA_NEGOCIACAO_PESO_VIVO, VALIDAR_COTA_OC,"),
        QStringLiteral("        VALIDAR_COTA_METODO, COTA_ABATE_DATA_DIGITACAO"),
        QStringLiteral("FROM QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO p"),
        QStringLiteral("WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
}

}  // namespace quaro::registry
