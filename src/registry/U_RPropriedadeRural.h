#pragma once
// TF_RPropriedadeRural: the rural property report window ("Relação de Propriedades Rurais"). The
// user sets the first and last producer code (0: no bound; a search button or F3 in the field opens
// the producer search, whose "< Todos >" row gives 0), picks one of three layouts and previews or
// prints. A code that no entity has cannot be left; an inverted range opens nothing. The report
// query is reopened with the two codes for every preview or print. The layouts are
// RPropriedadeRuralLayouts; each loads the company logo once per report object and shows the
// database user in its footer.
//
// The browse window of rural properties creates this window with itself and shows it, not
// modally, from its print button.

#include "C_RPropriedadeRural.h"

#include <QPointer>
#include <array>

class QLabel;

namespace db {
class Query;
}
namespace report {
class Report;
}

namespace quaro {

class TF_RPropriedadeRural : public TCF_RPropriedadeRural {
    Q_OBJECT
public:
    explicit TF_RPropriedadeRural(QWidget* owner = nullptr);
    ~TF_RPropriedadeRural() override;

    void b_PecuaristaInicialClick();
    void b_PecuaristaFinalClick();
    void edtPecuaristaInicialExit();
    void edtPecuaristaFinalExit();
    // Preview and print, told apart by the button (the template's guarded click runs it). Hides
    // the template's own B_VisualizaClick, which is that guarded click.
    void B_VisualizaClick(QObject* Sender);
    void ppReportBeforePrint(int layout);

    // The layout chosen in rgImprimir.
    report::Report* relatorioEscolhido() const;

    db::Query* q_PropriedadeRural = nullptr;
    report::Report* ppReport1 = nullptr;
    report::Report* ppReport2 = nullptr;
    report::Report* ppReport3 = nullptr;

protected:
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    void pesquisaPecuarista(TNumEdit* codigo);
    // The exit step of a code field; false when no entity has the code (warned, focus kept).
    bool saidaDoCodigo(TNumEdit* codigo, QLabel* nome);
    void recusaCodigo(TNumEdit* codigo);
    // Builds the three layouts in the active language.
    void montaLayouts();

    // The logos' tags: 1 once the layout's logo was loaded (or tried).
    std::array<int, 3> tagLogo_{};
    // The code field whose exit step refused its code last, until it accepts one.
    TNumEdit* recusado_ = nullptr;
};

extern QPointer<TF_RPropriedadeRural> F_RPropriedadeRural;

}  // namespace quaro
