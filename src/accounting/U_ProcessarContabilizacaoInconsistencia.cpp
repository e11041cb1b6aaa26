/*
 * Runs one query and shows its rows twice: in a grid with a row count under it, and in a printed
 * report fed by the same query object. The constructor does all the wiring and opens the query
 * near its end, so the opened signal already finds the label, grid and report in place. The
 * company and period texts are read once, at construction, and copied into the report header by
 * its beforePrint hook.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "InconsistenciaRelatorio.h"
#include "base/SharedHelpers.h"
#include "db/Formats.h"
#include "db/Query.h"
#include "report/Report.h"
#include "ui/ColumnTitles.h"
#include "ui/DBGrid.h"
#include "ui/ErrorRouting.h"
#include "ui/FormatFloat.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QLabel>

namespace quaro {

// The QPointer turns null by itself when the window is destroyed, so the destructor has nothing to
// reset.
QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

namespace {
const char* const kContext = "TF_ProcessarContabilizacaoInconsistencia";
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : TF_Single_Form5(owner, kContext) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    ui::bindText(this, "windowTitle", kContext,
                 QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Inconsistências Contábeis"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(885, 560 + 41);
    addSeparator(QStringLiteral("ToolButton1"), 8);
    B_Imprime =
        addButton(QStringLiteral("B_Imprime"),
                  QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "&Imprime"),
                  QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Imprimir o relatório"));

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // The grid shows only the first 250 characters of the error text, under the alias descricao;
    // i.* still brings the full descricao_erro along in the same row.
    Q_Inconsistencia->setSql(QStringList{QStringLiteral("select i.*,"),
                                         QStringLiteral("substr(i.descricao_erro, 1, 250) descricao"),
                                         QStringLiteral("from quaro_fis.inconsistencia_contabilizacao i"),
                                         QStringLiteral("order by i.data,"), QStringLiteral("i.especie")});

    // Creates DBGrid1 and L_Total, so it has to run before anything below touches them.
    setupUi(content());
    // The titles given to bindColumnTitles further down follow this column order, so a column
    // added or moved here needs the same change there.
    DBGrid1->setColumns({{QStringLiteral("CODIGO_EMPRESA"), QString(), 70},
                         {QStringLiteral("DATA"), QString(), 80},
                         {QStringLiteral("CHAVE"), QString(), 80},
                         {QStringLiteral("ESPECIE"), QString(), 120},
                         {QStringLiteral("DOCUMENTO"), QString(), 110},
                         {QStringLiteral("DESCRICAO"), QString(), 380}});
    DBGrid1->setDataSource(Q_Inconsistencia);
    ui::bindColumnTitles(DBGrid1, kContext,
                         {QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"),
                          QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"),
                          QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"),
                          QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"),
                          QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"),
                          QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição")});
    // The total mixes a translated word with a number, so the whole text is rebuilt when the
    // language changes. Passing this as the context ends the connection together with the window.
    connect(&ui::languageDispatcher(), &ui::LanguageDispatcher::languageChanged, this,
            [this] { atualizaTotal(); });
    connect(Q_Inconsistencia, &db::Query::opened, this, [this] { atualizaTotal(); });
    connect(Q_Inconsistencia, &db::Query::closed, this, [this] { atualizaTotal(); });

    ppReport1 = new report::Report(this);
    ppReport1->setObjectName(QStringLiteral("ppReport1"));
    montaRelatorioInconsistencias(ppReport1->definition());
    // The hook ignores its argument because ppReport1BeforePrint takes the definition from
    // ppReport1 itself.
    ppReport1->definition().beforePrint = [this](report::ReportDefinition&) { ppReport1BeforePrint(); };
    ppReport1->setQuery(Q_Inconsistencia);

    ui::onClick(B_Imprime, this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    // A session without a company gives code 0, which NomeEmpresa turns into "<Todas>".
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // Both ends of the period come from the database server's clock, not the workstation's.
    sPeriodoContabil = db::formatDate(DataHoraServidor().date()) + QStringLiteral(" a ") +
                       db::formatDate(DataHoraServidor().date());

    Q_Inconsistencia->open();
    F_ProcessarContabilizacaoInconsistencia = this;
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

// A closed query counts as 0 rows, which is why the closed signal can share atualizaTotal with
// opened. No space is added between the label and the number.
QString TF_ProcessarContabilizacaoInconsistencia::textoTotal() const {
    const int linhas = Q_Inconsistencia->isActive() ? Q_Inconsistencia->recordCount() : 0;
    return ui::tr(kContext, "Total:") + ui::formatFloat(QStringLiteral("#,##0"), linhas);
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaTotal() {
    L_Total->setText(textoTotal());
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // Set on every click, so printing does not depend on what an earlier run left in the report
    // object.
    ppReport1->setDeviceType(QStringLiteral("Printer"));
    ppReport1->setShowPrintDialog(true);
    ppReport1->print();
}

void TF_ProcessarContabilizacaoInconsistencia::ppReport1BeforePrint() {
    report::ReportDefinition& d = ppReport1->definition();
    // The result of find is used directly, so the page header must contain labels with exactly
    // these names.
    d.pageHeader->find(nomes_relatorio_inconsistencia::empresa)->text = sEmpresaContabil;
    d.pageHeader->find(nomes_relatorio_inconsistencia::periodo)->text = sPeriodoContabil;
}

}  // namespace quaro
