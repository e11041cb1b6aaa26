#pragma once
// The printed layout of the accounting inconsistency report.

#include "report/ReportDefinition.h"

namespace quaro {

namespace nomes_relatorio_inconsistencia {
inline const QString titulo = QStringLiteral("ppLabelTitulo");
inline const QString empresa = QStringLiteral("ppLabelEmpresa");
inline const QString periodo = QStringLiteral("ppLabelPeriodo");
inline const QString descricao = QStringLiteral("ppDBMemoDescricao");
}  // namespace nomes_relatorio_inconsistencia

// A4 portrait; header with title, company and period; one detail line per inconsistency with its
// full description growing downwards; footer with issue date and page number.
void montaRelatorioInconsistencias(report::ReportDefinition& d);

}  // namespace quaro
