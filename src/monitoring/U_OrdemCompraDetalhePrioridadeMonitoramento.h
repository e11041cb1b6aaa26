#pragma once
// The small modal window in which the user confirms a new monitoring request and gives its
// priority and a remark. It keeps no data of its own: the caller reads vConfirmaSolicitacao, the
// chosen priority ("0" normal, "1" urgent) and the remark once it closes. The rural property
// detail window creates one with itself and releases it with itself.

#include "C_OrdemCompraDetalhePrioridadeMonitoramento.h"

namespace db {
class Query;
}

namespace quaro {

class TF_OrdemCompraDetalhePrioridadeMonitoramento : public TCF_OrdemCompraDetalhePrioridadeMonitoramento {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* owner = nullptr);

    void FormShow();
    void btnSolicitarClick();

    // The value of the chosen priority item as text ("0" or "1").
    QString Prioridade() const;
    QString Observacao() const;

    bool vConfirmaSolicitacao = false;   // true only when the user left with "&Solicitar"
    bool vNovaSolicitacao = false;       // set at creation; nothing else uses it
    db::Query* Q_Propriedade = nullptr;  // the properties of key list 26

protected:
    void shown() override;
};

}  // namespace quaro
