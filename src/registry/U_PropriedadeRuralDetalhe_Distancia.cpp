// The distances of a property to the plants, on the tab "D&istância" of the detail window. Unlike
// the property row, each distance row is written the moment it is posted or deleted, and posting
// one while the property row is being edited saves the property first, so a distance always
// refers to a stored property.

#include "DetailStatements.h"
#include "U_PropriedadeRural.h"
#include "U_PropriedadeRuralDetalhe.h"
#include "base/ModuleObjects.h"
#include "base/SharedHelpers.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "search/C_PesquisaGlobal5.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/LanguageDispatcher.h"

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRuralDetalhe";

bool editando(const db::Query& q) {
    return q.state() == db::DataSetState::Edit || q.state() == db::DataSetState::Insert;
}

bool mesmoCampo(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

void TF_PropriedadeRuralDetalhe::SpeedButton5Click() {
    DBGrid2->setReadOnly(false);
    db::Query& d = *Q_Propriedade_Rural_Distancia;
    // A row typed into is posted (and so written) before the next one starts: ignoring the key
    // instead would let the next typing overwrite it. A refused post keeps it in edit and starts
    // nothing. A row nothing was typed into stays the one to type into, as before.
    if (editando(d) && d.isModified())
        d.post();
    if (editando(d))
        return;
    d.append();
    DBGrid2->setFocus();
    DBGrid2->setSelectedIndex(0);
}

void TF_PropriedadeRuralDetalhe::DBGrid2Enter() {
    db::Query& d = *Q_Propriedade_Rural_Distancia;
    if (!d.isActive() || DBGrid2->isReadOnly())
        return;
    // On an empty list this starts a new row. A stored row is not put in edit just by entering:
    // it goes into edit when a key changes one of its cells, so Insert can still add a row.
    if (d.isEmpty())
        d.edit();
    DBGrid2->setSelectedIndex(0);
    colunaDistancia_ = DBGrid2->selectedField();
}

void TF_PropriedadeRuralDetalhe::Q_Propriedade_Rural_DistanciaBeforeOpen() {
    // A new property already has its key; an empty list reads no distances.
    Q_Propriedade_Rural_Distancia->setParam(QStringLiteral("ID_PROPRIEDADE_RURAL"), idPropriedade());
}

void TF_PropriedadeRuralDetalhe::Q_Propriedade_Rural_DistanciaAfterInsert() {
    db::Query& d = *Q_Propriedade_Rural_Distancia;
    d.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(idPropriedade());
    d.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DISTANCIA"))
        .setValue(ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA")));
}

void TF_PropriedadeRuralDetalhe::DBGrid2ColExit(const QString& campo) {
    db::Query& d = *Q_Propriedade_Rural_Distancia;
    if (!d.isActive() || !editando(d))
        return;
    if (mesmoCampo(campo, "CODIGO_EMPRESA")) {
        const db::Field& empresa = d.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
        const QVariant razao =
            empresa.isNull() ? QVariant()
                             : BuscaCampo(QStringLiteral("quaro_fis.empresa"), QStringLiteral("razao_social"),
                                          QStringLiteral("codigo_empresa"), QString(), empresa.asFloat());
        d.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(razao);
    } else if (mesmoCampo(campo, "DISTANCIA_ASFALTO") || mesmoCampo(campo, "DISTANCIA_TERRA")) {
        d.fieldByName(QStringLiteral("DISTANCIA_TOTAL"))
            .setValue(d.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).asFloat() +
                      d.fieldByName(QStringLiteral("DISTANCIA_TERRA")).asFloat());
    }
}

void TF_PropriedadeRuralDetalhe::DBGrid2F3() {
    if (!mesmoCampo(DBGrid2->selectedField(), "CODIGO_EMPRESA"))
        return;
    if (!F_PesquisaGlobal5)
        throw db::Error(QStringLiteral("A pesquisa global não foi criada."));
    const QVariant codigo =
        F_PesquisaGlobal5->Open(registry::pesquisaEmpresas(), 1, 2, 3, search::pgWordSearch, QString());
    if (codigo.isNull())
        return;
    db::Query& d = *Q_Propriedade_Rural_Distancia;
    d.edit();
    d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigo);
}

void TF_PropriedadeRuralDetalhe::Q_Propriedade_Rural_DistanciaBeforePost() {
    db::Query& d = *Q_Propriedade_Rural_Distancia;
    // 1. The property first: the distance must refer to a stored property.
    if (editando(*browse_.MainTable))
        Grava();
    // 2 and 3. Both distances or none.
    const bool semAsfalto = d.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).isNull();
    const bool semTerra = d.fieldByName(QStringLiteral("DISTANCIA_TERRA")).isNull();
    if (semAsfalto && semTerra) {
        d.cancel();  // the post ends here; whoever posted goes on (a save then finds no distance)
        return;
    }
    if (semAsfalto != semTerra) {
        ui::desktop().message(ui::tr(kContexto, "Informe a distância corretamente! "), ui::MessageKind::Error,
                              ui::Buttons::Ok);
        throw db::Abort();
    }
}

void TF_PropriedadeRuralDetalhe::Q_Propriedade_Rural_DistanciaAfterPost() {
    db::Query& d = *Q_Propriedade_Rural_Distancia;
    try {
        db::JoinedTransaction transacao(d.connection());
        d.applyUpdates();
        transacao.commit();
    } catch (...) {
        // A row the database refused goes back to edit with what the user typed.
        d.edit();
        throw;
    }
    d.commitUpdates();
}

void TF_PropriedadeRuralDetalhe::Q_Propriedade_Rural_DistanciaAfterScroll() {
    db::Query& d = *Q_Propriedade_Rural_Distancia;
    if (!editando(d))
        return;
    const bool empresa = !d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull();
    const bool distancia = !d.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).isNull() ||
                           !d.fieldByName(QStringLiteral("DISTANCIA_TERRA")).isNull();
    if (empresa && distancia)
        d.post();
}

void TF_PropriedadeRuralDetalhe::SpeedButton7Click() {
    if (ui::desktop().message(ui::tr(kContexto, "Deseja excluir registro?"), ui::MessageKind::Confirmation,
                              ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    db::Query& d = *Q_Propriedade_Rural_Distancia;
    if (!d.isActive())
        return;
    if (d.state() == db::DataSetState::Insert) {
        d.cancel();
        return;
    }
    if (d.isEmpty())
        return;
    db::Connection& conexao = d.connection();
    try {
        db::JoinedTransaction transacao(conexao);
        d.deleteRecord();
        transacao.commit();
    } catch (...) {
        // A transaction the delete joined is undone too.
        if (conexao.inTransaction())
            conexao.rollback();
        // The row comes back: nothing was deleted.
        d.cancelUpdates();
        throw;
    }
}

void TF_PropriedadeRuralDetalhe::Q_Propriedade_Rural_DistanciaAfterDelete() {
    Q_Propriedade_Rural_Distancia->applyUpdates();
    Q_Propriedade_Rural_Distancia->commitUpdates();
}

}  // namespace quaro
