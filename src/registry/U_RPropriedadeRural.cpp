/*
 * Runs the window that prints the rural property listing for a range of producer codes. Each code
 * field has an exit step that looks up the entity's name and records a refusal when there is none;
 * the search button and F3 end in that same step. Preview and print share one handler, which
 * repeats the exit step for both fields, checks the range, reopens the query and hands it to the
 * chosen report. The three reports share that single query, so the rows are the same whichever
 * layout is picked.
 */
#include "U_RPropriedadeRural.h"

#include "NamedQuery.h"
#include "PropertyReportLayouts.h"
#include "PropertyReportStatements.h"
#include "base/ModuleObjects.h"
#include "base/SharedHelpers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "report/Report.h"
#include "search/C_PesquisaGlobal5.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QKeyEvent>
#include <QTimer>

namespace quaro {

// Becomes null by itself when the window is destroyed, as a QPointer follows the life of its
// QObject.
QPointer<TF_RPropriedadeRural> F_RPropriedadeRural;

namespace {

constexpr const char* kContexto = "TF_RPropriedadeRural";

}  // namespace

TF_RPropriedadeRural::TF_RPropriedadeRural(QWidget* owner) : TCF_RPropriedadeRural(owner) {
    q_PropriedadeRural = registry::namedQuery(this, "q_PropriedadeRural", registry::relatorioPropriedades());
    q_PropriedadeRural->setCachedUpdates(true);
    // The codes are read from the fields at the moment of opening, so whoever opens the query need
    // not set its parameters.
    q_PropriedadeRural->beforeOpen = [this](db::Query& q) {
        q.setParam(QStringLiteral("PECUARISTA_INICIAL"), edtPecuaristaInicial->Value());
        q.setParam(QStringLiteral("PECUARISTA_FINAL"), edtPecuaristaFinal->Value());
    };

    int layout = 0;
    // The loop goes over the addresses of the members, because it assigns them. It must run before
    // montaLayouts, which uses all three reports.
    for (report::Report** relatorio : {&ppReport1, &ppReport2, &ppReport3}) {
        ++layout;
        *relatorio = new report::Report(this);
        (*relatorio)->setObjectName(QStringLiteral("ppReport%1").arg(layout));
        (*relatorio)->setQuery(q_PropriedadeRural);
    }
    // The layouts' captions are in the clerk's language: built again when it changes.
    montaLayouts();
    connect(&ui::languageDispatcher(), &ui::LanguageDispatcher::languageChanged, this,
            [this] { montaLayouts(); });

    // Both template events lead to one handler; the sender button decides there between screen and
    // printer.
    EventoVisualizaFilho = [this](QObject* sender) { B_VisualizaClick(sender); };
    EventoImprimeFilho = [this](QObject* sender) { B_VisualizaClick(sender); };
    ui::onClick(b_PecuaristaInicial, this, &TF_RPropriedadeRural::b_PecuaristaInicialClick);
    ui::onClick(b_PecuaristaFinal, this, &TF_RPropriedadeRural::b_PecuaristaFinalClick);
    connect(edtPecuaristaInicial, &TNumEdit::exited, this,
            ui::guardedSlot([this] { edtPecuaristaInicialExit(); }));
    connect(edtPecuaristaFinal, &TNumEdit::exited, this,
            ui::guardedSlot([this] { edtPecuaristaFinalExit(); }));
    edtPecuaristaInicial->installEventFilter(this);
    edtPecuaristaFinal->installEventFilter(this);
    F_RPropriedadeRural = this;
}

// Refills the definitions of the existing reports instead of creating new ones, so pointers to the
// reports stay valid after a language change. The hook is set again after each build and captures
// its own layout number, 1 to 3, by value.
void TF_RPropriedadeRural::montaLayouts() {
    int layout = 0;
    for (report::Report* relatorio : {ppReport1, ppReport2, ppReport3}) {
        ++layout;
        montaRelatorioPropriedades(relatorio->definition(), layout);
        relatorio->definition().beforePrint = [this, layout](report::ReportDefinition&) {
            ppReportBeforePrint(layout);
        };
    }
}

TF_RPropriedadeRural::~TF_RPropriedadeRural() = default;

// --- producer codes ---------------------------------------------------------------------------

void TF_RPropriedadeRural::b_PecuaristaInicialClick() {
    pesquisaPecuarista(edtPecuaristaInicial);
}

void TF_RPropriedadeRural::b_PecuaristaFinalClick() {
    pesquisaPecuarista(edtPecuaristaFinal);
}

void TF_RPropriedadeRural::pesquisaPecuarista(TNumEdit* codigo) {
    codigo->setFocus();
    if (!F_PesquisaGlobal5)
        throw db::Error(QStringLiteral("A pesquisa global não foi criada."));
    const QVariant escolhido = F_PesquisaGlobal5->Open(registry::pesquisaPecuaristasRelatorio(), 1, 2, 3,
                                                       search::pgWordSearch, QString());
    // A null choice leaves the code and its name as they were.
    if (escolhido.isNull())
        return;
    codigo->setValue(escolhido.toDouble());
    // The exit step is called directly, so the name beside the field and the refusal state follow
    // the chosen code at once.
    if (codigo == edtPecuaristaInicial)
        edtPecuaristaInicialExit();
    else
        edtPecuaristaFinalExit();
}

void TF_RPropriedadeRural::edtPecuaristaInicialExit() {
    saidaDoCodigo(edtPecuaristaInicial, lbpecuaristaInicial);
}

void TF_RPropriedadeRural::edtPecuaristaFinalExit() {
    saidaDoCodigo(edtPecuaristaFinal, lbpecuaristafinal);
}

bool TF_RPropriedadeRural::saidaDoCodigo(TNumEdit* codigo, QLabel* nome) {
    const double valor = codigo->Value();
    if (valor == 0) {
        nome->setText(ui::tr(kContexto, "< Todos >"));
    } else {
        // Any entity with the code names it, producer or not; the report lists producers only.
        const QVariant achado = BuscaCampo(QStringLiteral("QUARO_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                           QStringLiteral("CODIGO_ENTIDADE"), QString(), valor);
        // A null result turns into empty text, so the name of an earlier code does not stay beside
        // a refused one.
        nome->setText(achado.toString());
        if (achado.isNull()) {
            recusaCodigo(codigo);
            return false;
        }
    }
    // Only this field's own refusal is lifted. If the initial code was refused and the final one
    // is then accepted, recusado_ still points to the initial field.
    if (recusado_ == codigo)
        recusado_ = nullptr;
    return true;
}

void TF_RPropriedadeRural::recusaCodigo(TNumEdit* codigo) {
    // Recorded before the message, so the refusal is already in place while the message is shown.
    // The field is the timer's context below, so the focus step is dropped if the field is
    // destroyed first.
    recusado_ = codigo;
    ui::desktop().message(ui::tr(kContexto, "Pecuarista não encontrado."), ui::MessageKind::Warning,
                          ui::Buttons::Ok, ui::tr(kContexto, "Registro não encontrado."));
    // The focus goes back once the focus change that ran this step is over; setting it from
    // inside that change would be undone by it.
    QTimer::singleShot(0, codigo, [codigo] { codigo->setFocus(Qt::OtherFocusReason); });
}

bool TF_RPropriedadeRural::filterEvent(QObject* watched, QEvent* event) {
    if ((watched == edtPecuaristaInicial || watched == edtPecuaristaFinal) &&
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        auto* codigo = static_cast<TNumEdit*>(watched);
        // The search can throw, and an exception must not escape from an event filter into Qt's
        // event loop. Returning true keeps F3 from reaching the field.
        ui::guarded([this, codigo] { pesquisaPecuarista(codigo); });
        return true;
    }
    return TCF_RPropriedadeRural::filterEvent(watched, event);
}

// --- preview and print ------------------------------------------------------------------------

report::Report* TF_RPropriedadeRural::relatorioEscolhido() const {
    switch (rgImprimir->itemIndex()) {
        case 1:
            return ppReport2;
        case 2:
            return ppReport3;
        // Index 0 and any unexpected index, such as no selection, fall back to the first layout.
        default:
            return ppReport1;
    }
}

void TF_RPropriedadeRural::B_VisualizaClick(QObject* Sender) {
    // Leaving a code field (the template took the focus away) refuses a code no entity has; the
    // report does not run on it. A code that was not left (changed by no one since) is checked here.
    for (auto [codigo, nome] : {std::pair{edtPecuaristaInicial, lbpecuaristaInicial},
                                std::pair{edtPecuaristaFinal, lbpecuaristafinal}}) {
        // A field refused earlier stops the run without a second message; otherwise the exit step
        // runs again and warns by itself.
        if (recusado_ == codigo)
            return;
        if (!saidaDoCodigo(codigo, nome))
            return;
    }
    // Equal codes pass and list a single producer: 20 to 10 is refused, 10 to 10 is not.
    if (edtPecuaristaFinal->Value() < edtPecuaristaInicial->Value()) {
        ui::desktop().message(
            ui::tr(kContexto, "O código do pecuarista inicial não pode ser maior que o final."),
            ui::MessageKind::Warning, ui::Buttons::Ok, ui::tr(kContexto, "Intervalo inválido."));
        return;
    }
    // Closing first makes the open run again, and with it beforeOpen, which passes the codes now
    // in the fields.
    q_PropriedadeRural->close();
    q_PropriedadeRural->open();

    report::Report* relatorio = relatorioEscolhido();
    if (Sender == B_Visualiza) {
        relatorio->setDeviceType(QStringLiteral("Screen"));
        Preview(Sender, relatorio);
    } else if (Sender == B_Imprime) {
        relatorio->setDeviceType(QStringLiteral("Printer"));
        relatorio->setShowPrintDialog(true);
        relatorio->print();
    }
}

void TF_RPropriedadeRural::ppReportBeforePrint(int layout) {
    report::Report* relatorio = layout == 1 ? ppReport1 : layout == 2 ? ppReport2 : ppReport3;
    report::ReportDefinition& d = relatorio->definition();
    report::Element* logo = d.pageHeader->find(nomes_relatorio_propriedade::logo);
    // Layouts count from 1 and the array from 0: layout 3 uses tag 2.
    int& tag = tagLogo_[size_t(layout - 1)];
    if (logo != nullptr && logo->visible && tag == 0) {
        // Set before the load, so a missing logo is not looked for again at the next print.
        tag = 1;
        // A company without a logo (or with one that cannot be read) prints without it.
        if (const std::optional<QImage> imagem = LogotipoEmpresa())
            logo->image = *imagem;
    }
    d.pageFooter->find(nomes_relatorio_propriedade::usuario)->text = UsuarioBanco();
}

}  // namespace quaro
