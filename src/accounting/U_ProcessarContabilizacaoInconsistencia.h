#pragma once
// TF_ProcessarContabilizacaoInconsistencia: the accounting inconsistencies a rejected on-line
// accounting left behind, as a read-only grid with a row count under it, and their printed report
// ("Relação Inconsistências Contabilização") with the full description of each. The error dialog
// opens it when a database error carries the "CTB_ONLINE" tag; the window itself changes no data.

#include "forms/C_Global_Form5.h"
#include "ui_C_ProcessarContabilizacaoInconsistencia.h"

#include <QPointer>
#include <memory>

namespace db {
class Query;
}
namespace report {
class Report;
}
namespace ui {
class ToolButton;
}

namespace quaro {

// The list and the row count under it come from C_ProcessarContabilizacaoInconsistencia.ui.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5,
                                                 public Ui::TF_ProcessarContabilizacaoInconsistencia {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    void B_ImprimeClick();
    // The report's "before print": the header's company and period labels.
    void ppReport1BeforePrint();

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    db::Query* Q_Inconsistencia = nullptr;
    ui::ToolButton* B_Imprime = nullptr;
    report::Report* ppReport1 = nullptr;

    // The footer's text: "Total:" and the number of rows with thousands separators.
    QString textoTotal() const;

private:
    void atualizaTotal();
};

extern QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

}  // namespace quaro
