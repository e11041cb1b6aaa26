#pragma once
// The layout of the priority request window: the single-window template's tool bar with
// "&Solicitar" and "&Cancelar" and, below it, the panel of
// C_OrdemCompraDetalhePrioridadeMonitoramento.ui (property, priority and remark). Behaviour lives in
// TF_OrdemCompraDetalhePrioridadeMonitoramento.

#include "forms/C_Global_Form5.h"
#include "ui_C_OrdemCompraDetalhePrioridadeMonitoramento.h"

namespace quaro {

class TCF_OrdemCompraDetalhePrioridadeMonitoramento
    : public TF_Single_Form5,
      public Ui::TCF_OrdemCompraDetalhePrioridadeMonitoramento {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* owner = nullptr);

    ui::ToolButton* btnSolicitar = nullptr;

private:
    // The priority items' captions in the module's language.
    void traduzPrioridades();
};

}  // namespace quaro
