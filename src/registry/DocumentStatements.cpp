/*
 * Builds the SQL text for choosing a document's type, storing and reading its file, and checking
 * its property, without running any of it. The file statements find the document by its key, so
 * its row must be inserted before a file can be stored.
 */
#include "DocumentStatements.h"

namespace quaro::registry {

QStringList tiposDocumento() {
    return {QStringLiteral(
        "SELECT codigo , codigo || '-' || descricao descricao FROM QUARO_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO "
        "order by codigo")};
}

QStringList subTiposDocumento() {
    return {QStringLiteral(
        "SELECT codigo , codigo || '-' || descricao descricao FROM QUARO_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO "
        "where codigo_tipo = :codigo_tipo order by codigo")};
}

// Sets bytes and name in one UPDATE, so that they can't get out of step. With an unknown key it
// changes no row and raises no SQL error.
QStringList arquivoDocumento() {
    return {QStringLiteral(
                "UPDATE QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS SET ARQUIVO = :ARQUIVO , NOME_ARQUIVO = "
                ":NOME_ARQUIVO  ") +
            QStringLiteral("  WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :ID_PROPRIEDADE_RURAL_DOCTOS ")};
}

QStringList leituraArquivoDocumento() {
    return {QStringLiteral("SELECT /*PRG# 3398*/ ARQUIVO, NOME_ARQUIVO"),
            QStringLiteral("  FROM QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS"),
            QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :ID_PROPRIEDADE_RURAL_DOCTOS")};
}

// COUNT(*) gives one row even when nothing matches, so the answer is in the value, not in whether
// a row came.
QStringList propriedadeGravada() {
    return {QStringLiteral("SELECT /*PRG# 3398*/ COUNT(*) QUANTIDADE"),
            QStringLiteral("  FROM QUARO_PEC.PROPRIEDADE_RURAL"),
            QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL")};
}

}  // namespace quaro::registry
