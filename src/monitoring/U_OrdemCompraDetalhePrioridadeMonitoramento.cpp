/*
 * Prepares a request window at each showing and hands the answers back through a flag and two text
 * getters. The constructor builds the property query and wires the button once; each showing then
 * clears the flag and the remark, rereads the query and preselects its first row. The button
 * raises the flag before closing, so leaving any other way keeps it false.
 */
#include "U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "PriorityRequestStatements.h"
#include "db/Query.h"
#include "ui/ControlHelpers.h"
#include "ui/ErrorRouting.h"
#include "ui/ToolButton.h"

#include <QPlainTextEdit>

namespace quaro {

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* owner)
    : TCF_OrdemCompraDetalhePrioridadeMonitoramento(owner) {
    Q_Propriedade = new db::Query(this);
    Q_Propriedade->setObjectName(QStringLiteral("Q_Propriedade"));
    Q_Propriedade->setSql(monitoring::propriedadesDaSolicitacao());
    Q_Propriedade->setCachedUpdates(true);
    cmbPropriedade->setListSource(Q_Propriedade);
    ui::onClick(btnSolicitar, this, &TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick);
    vNovaSolicitacao = false;
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::shown() {
    FormShow();
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow() {
    vConfirmaSolicitacao = false;
    ui::ReordenaBotoes(toolBar());
    edtObservacao->clear();
    Q_Propriedade->close();
    Q_Propriedade->open();
    // With no rows the key is 0, so no field is read from an empty result.
    const QVariant primeira =
        Q_Propriedade->isEmpty() ? QVariant(0)
                                 : Q_Propriedade->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).value();
    cmbPropriedade->setKeyValue(primeira);
    // One property or none leaves nothing to choose.
    pnlPropriedade->setVisible(Q_Propriedade->recordCount() > 1);
    // The priority is the caller's to set before each showing.
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick() {
    vConfirmaSolicitacao = true;
    close();
}

QString TF_OrdemCompraDetalhePrioridadeMonitoramento::Prioridade() const {
    const int item = rdgPrioridade->itemIndex();
    // A negative index means no item is chosen, which the caller gets as "0", the normal priority.
    return item < 0 ? QStringLiteral("0") : rdgPrioridade->values().value(item);
}

QString TF_OrdemCompraDetalhePrioridadeMonitoramento::Observacao() const {
    return edtObservacao->toPlainText();
}

}  // namespace quaro
