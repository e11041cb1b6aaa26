/*
 * Builds the priority request window on the single-window template: it adds the request button,
 * turns the template's exit button into a cancel button and places the designed panel in the
 * content area. The priority captions are set in code, so they are filled once here and again
 * whenever the language changes.
 */
#include "C_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "ui/FormText.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

namespace quaro {

namespace {
constexpr const char* kContexto = "TF_OrdemCompraDetalhePrioridadeMonitoramento";
}

TCF_OrdemCompraDetalhePrioridadeMonitoramento::TCF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* owner)
    : TF_Single_Form5(owner, kContexto) {
    setObjectName(QStringLiteral("F_OrdemCompraDetalhePrioridadeMonitoramento"));
    ui::bindText(this, "windowTitle", kContexto, "Prioridade Solicitação Monitoramento");
    btnSolicitar = addButton(QStringLiteral("btnSolicitar"), "&Solicitar", "Solicitar");
    btnSolicitar->setTag(1);
    B_Sair->setTag(2);
    ui::bindText(B_Sair, "text", kContexto, "&Cancelar");
    setupUi(content());
    ui::followLanguage(*this, content());
    // Values follow item order: "0" belongs to Normal and "1" to Urgente, so traduzPrioridades
    // must keep that order.
    rdgPrioridade->setValues({QStringLiteral("0"), QStringLiteral("1")});
    traduzPrioridades();
    // Selected after the captions exist; Normal is the initial choice.
    rdgPrioridade->setItemIndex(0);
    connect(&ui::languageDispatcher(), &ui::LanguageDispatcher::languageChanged, this,
            &TCF_OrdemCompraDetalhePrioridadeMonitoramento::traduzPrioridades);
    resize(420, 300);
}

void TCF_OrdemCompraDetalhePrioridadeMonitoramento::traduzPrioridades() {
    // New captions rebuild the items; the chosen priority stays chosen.
    const int escolhida = rdgPrioridade->itemIndex();
    rdgPrioridade->setItems({text("Normal"), text("Urgente")});
    rdgPrioridade->setItemIndex(escolhida);
}

}  // namespace quaro
