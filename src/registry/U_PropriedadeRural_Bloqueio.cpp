// Blocking and unblocking a property. Nothing on the property itself changes: each block or
// unblock is a new row of the block history, written at once. The list and this button read the
// property's situation by two definitions of "latest" on purpose: the list by the highest
// sequence number, the button (after an action) by the latest date.

#include "U_PropriedadeRural.h"
#include "base/SharedHelpers.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRural";
bool temPropriedade(db::Query& q) {
    return q.isActive() && !q.isEmpty() && q.recNo() >= 0;
}

bool bloqueada(const QVariant& tipo) {
    return !tipo.isNull() && tipo.toString() == QLatin1String("B");
}

}  // namespace

void TF_PropriedadeRural::MainTableAfterScroll() {
    const bool linha = temPropriedade(*MainTable);
    const QString situacao =
        linha ? MainTable->fieldByName(QStringLiteral("Situacao_Bloqueio")).asString() : QString();
    MostraSituacaoNoBotao(bloqueada(situacao));
    Q_HistoricoBloqueioPropriedade->close();
    Q_HistoricoBloqueioPropriedade->setParam(
        QStringLiteral("id_propriedade_rural"),
        linha ? MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat() : 0.0);
    Q_HistoricoBloqueioPropriedade->open();
}

void TF_PropriedadeRural::Q_HistoricoBloqueioPropriedadeAfterInsert() {
    db::Query& h = *Q_HistoricoBloqueioPropriedade;
    h.fieldByName(QStringLiteral("SEQUENCIAL_HISTORICO_BLOQUEIO"))
        .setValue(ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_HIST_BLOQUEIO_PROPRIEDADE")));
    h.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
        .setValue(MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat());
    // The workstation's clock, not the server's.
    h.fieldByName(QStringLiteral("DATA")).setValue(QDateTime::currentDateTime());
}

void TF_PropriedadeRural::Q_HistoricoBloqueioPropriedadeAfterPost() {
    db::Query& h = *Q_HistoricoBloqueioPropriedade;
    db::JoinedTransaction transacao(h.connection());
    h.applyUpdates();
    transacao.commit();
    h.commitUpdates();
}

void TF_PropriedadeRural::MostraSituacaoNoBotao(bool propriedadeBloqueada) {
    B_Bloquear->setText(ui::tr(kContexto, propriedadeBloqueada ? "&Desbloquear" : "&Bloquear"));
}

bool TF_PropriedadeRural::PodeBloquear() {
    Q_Permissao->close();
    Q_Permissao->open();
    const db::Field* permite =
        Q_Permissao->isEmpty() ? nullptr
                               : &Q_Permissao->fieldByName(QStringLiteral("PERMITE_BLOQUEAR_PROPRIEDADE"));
    return permite != nullptr && !permite->isNull() && permite->asFloat() != 0;
}

void TF_PropriedadeRural::GravaHistoricoBloqueio(bool bloqueando, const QString& motivo) {
    db::Query& h = *Q_HistoricoBloqueioPropriedade;
    if (!h.isActive())
        h.open();
    h.append();
    try {
        h.fieldByName(QStringLiteral("TIPO"))
            .setValue(bloqueando ? QStringLiteral("B") : QStringLiteral("D"));
        h.fieldByName(QStringLiteral("MOTIVO")).setValue(motivo);
        h.post();
    } catch (...) {
        // A refused history row leaves nothing behind in the list of the tab.
        h.cancelUpdates();
        throw;
    }
}

QVariant TF_PropriedadeRural::UltimoTipoBloqueio() {
    Q_VerificaBloqueio->close();
    Q_VerificaBloqueio->setParam(QStringLiteral("id_propriedade_rural"),
                                 MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat());
    Q_VerificaBloqueio->open();
    return Q_VerificaBloqueio->isEmpty() ? QVariant()
                                         : Q_VerificaBloqueio->fieldByName(QStringLiteral("TIPO")).value();
}

void TF_PropriedadeRural::MostraSituacaoNaLista(const QVariant& tipo) {
    // The situation is shown on the list row only; it is not part of the property's update
    // statement, so the display-only post must not leave a pending change behind either.
    db::Field& situacao = MainTable->fieldByName(QStringLiteral("Situacao_Bloqueio"));
    if (MainTable->state() == db::DataSetState::Edit || MainTable->state() == db::DataSetState::Insert) {
        situacao.setValue(tipo);
    } else {
        const bool pendentes = MainTable->updatesPending();
        MainTable->edit();
        situacao.setValue(tipo);
        MainTable->post();
        if (!pendentes)
            MainTable->commitUpdates();
    }
    DBGrid1->viewport()->update();
}

void TF_PropriedadeRural::B_BloquearClick() {
    if (!temPropriedade(*MainTable))
        return;
    if (!PodeBloquear()) {
        ui::desktop().message(
            ui::tr(kContexto, "Atenção! Você não tem permissão para Bloquear/Desbloquear Propriedade Rural."),
            ui::MessageKind::Warning, ui::Buttons::Ok, ui::tr(kContexto, "Atenção"));
        return;
    }
    const std::optional<QString> motivo =
        ui::desktop().inputBox(ui::tr(kContexto, "Motivo"), ui::tr(kContexto, "Motivo: "), QString());
    if (!motivo)
        return;

    GravaHistoricoBloqueio(B_Bloquear->text() == ui::tr(kContexto, "&Bloquear"), *motivo);
    const QVariant tipo = UltimoTipoBloqueio();
    MostraSituacaoNoBotao(bloqueada(tipo));
    MostraSituacaoNaLista(tipo);
    // Shows the new row with its kind description at once.
    Q_HistoricoBloqueioPropriedade->close();
    Q_HistoricoBloqueioPropriedade->open();
}

}  // namespace quaro
