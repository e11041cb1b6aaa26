#pragma once
// The three layouts of the rural property report as band definitions (positions in millimetres):
// 1 "Dados Gerais", one line per property, each producer's group kept on one page when it fits;
// 2 "Dados Gerais e Complementares", a block of captions and values per property, each producer
// on a new page; 3 "Todas as Informações", the block of layout 2 and the facility rows. All three
// share the page header (logo, title, producer range) and footer (user, issue date, page) and the
// producer's framed group header.
//
// Value elements are named "ppDBText" and the field they show, their captions "ppLabel" and the
// same field name, so the page model can be read by field.

#include "report/ReportDefinition.h"

namespace quaro {

namespace nomes_relatorio_propriedade {
inline const QString logo = QStringLiteral("ppImageLogo");
inline const QString titulo = QStringLiteral("ppLabelTitulo");
inline const QString intervalo = QStringLiteral("ppDBTextINTERVALO_PECUARISTA");
inline const QString usuario = QStringLiteral("ppLabelUsuario");
inline const QString emissao = QStringLiteral("ppSystemVariableEmissao");
inline const QString pagina = QStringLiteral("ppSystemVariablePagina");
inline const QString caixaPecuarista = QStringLiteral("ppShapePecuarista");
inline const QString pecuarista = QStringLiteral("ppDBTextPECUARISTA");
inline const QString fimDoGrupo = QStringLiteral("ppLineFimPecuarista");
inline const QString fimDoRegistro = QStringLiteral("ppLineFimRegistro");
// The element showing `field`, and its caption.
inline QString valor(const QString& field) {
    return QStringLiteral("ppDBText") + field;
}
inline QString legenda(const QString& field) {
    return QStringLiteral("ppLabel") + field;
}
}  // namespace nomes_relatorio_propriedade

// Fills `d` with layout 1, 2 or 3.
void montaRelatorioPropriedades(report::ReportDefinition& d, int layout);

}  // namespace quaro
