// The documents of a property, on the tab "Documentos" of the detail window: listed read-only,
// each created, altered and viewed in the document window and written the moment it is posted or
// deleted. A document sent to the monitoring service is never deleted, only marked deleted, so the
// row and its identifier at the service survive.

#include "DocumentStatements.h"
#include "ImmediateWrites.h"
#include "ServiceLinkSchemes.h"
#include "U_PropriedadeRural.h"
#include "U_PropriedadeRuralDetalhe.h"
#include "U_PropriedadeRuralDetalheDocumentos.h"
#include "base/SharedHelpers.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/GridLinks.h"
#include "ui/LanguageDispatcher.h"

#include <QToolButton>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRuralDetalhe";

bool editando(const db::Query& q) {
    return q.state() == db::DataSetState::Edit || q.state() == db::DataSetState::Insert;
}

}  // namespace

void TF_PropriedadeRuralDetalhe::configuraDocumentos() {
    F_PropriedadeRuralDetalheDocumentos =
        std::make_unique<TF_PropriedadeRuralDetalheDocumentos>(*Q_Documentos);
    Q_Documentos->afterInsert = [this](db::Query&) { Q_DocumentosAfterInsert(); };
    Q_Documentos->afterPost = [this](db::Query&) { Q_DocumentosAfterPost(); };

    grdDocumentos->setAlternatingRowColors(true);
    ui::setLinkColumn(*grdDocumentos, QStringLiteral("URL_RETORNO_NICEPLANET"),
                      &registry::serviceLinkSchemes);
    connect(grdDocumentos, &QAbstractItemView::doubleClicked, this,
            ui::guardedSlot([this] { btnAlterarDocumentosClick(); }));
    ui::onClick(btnInserirDocumento, this, &TF_PropriedadeRuralDetalhe::btnInserirDocumentoClick);
    ui::onClick(btnAlterarDocumentos, this, &TF_PropriedadeRuralDetalhe::btnAlterarDocumentosClick);
    ui::onClick(btnExcluirDocumento, this, &TF_PropriedadeRuralDetalhe::btnExcluirDocumentoClick);
    ui::onClick(btnAbrirDocumento, this, [this] {
        if (Q_Documentos->isActive() && !Q_Documentos->isEmpty())
            F_PropriedadeRuralDetalheDocumentos->abreArquivo(
                Q_Documentos->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat());
    });
}

void TF_PropriedadeRuralDetalhe::Q_DocumentosAfterInsert() {
    db::Query& d = *Q_Documentos;
    d.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"))
        .setValue(ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS")));
    d.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(idPropriedade());
    d.fieldByName(QStringLiteral("EXCLUIDO")).setValue(0);
    d.fieldByName(QStringLiteral("TIPO")).setValue(1);
}

void TF_PropriedadeRuralDetalhe::Q_DocumentosAfterPost() {
    registry::writeImmediately(*Q_Documentos);
}

void TF_PropriedadeRuralDetalhe::preparaPropriedadeParaDependente() {
    db::Query& linha = *browse_.MainTable;
    if (!editando(linha))
        return;
    db::Query gravada;
    gravada.setSql(registry::propriedadeGravada());
    gravada.setParam(QStringLiteral("ID_PROPRIEDADE_RURAL"), idPropriedade());
    gravada.open();
    const bool naBase = gravada.field(0).asInteger() > 0;
    gravada.close();
    if (naBase) {
        linha.post();  // the save checks; nothing is written for the property
    } else {
        // As a distance does: the property is saved (checks, write, commit) before its first
        // document or request, which would otherwise refer to a property the database does not
        // hold.
        Grava();
    }
    linha.edit();
}

void TF_PropriedadeRuralDetalhe::abreDocumento(bool novo) {
    preparaPropriedadeParaDependente();
    // The list is read again however the window ends.
    struct ReabreNoFim {
        TF_PropriedadeRuralDetalhe& janela;
        ~ReabreNoFim() {
            ui::guarded([this] {
                janela.reabre(*janela.Q_Documentos, QStringLiteral("ID_PROPRIEDADE_RURAL"),
                              janela.idPropriedade());
            });
        }
    } reabre{*this};
    if (novo)
        F_PropriedadeRuralDetalheDocumentos->NovoRegistro(Q_Documentos);
    else
        F_PropriedadeRuralDetalheDocumentos->AlteraRegistro(Q_Documentos);
}

void TF_PropriedadeRuralDetalhe::btnInserirDocumentoClick() {
    abreDocumento(true);
}

void TF_PropriedadeRuralDetalhe::btnAlterarDocumentosClick() {
    if (!Q_Documentos->isActive() || Q_Documentos->isEmpty())
        return;  // no current document to alter
    abreDocumento(false);
}

void TF_PropriedadeRuralDetalhe::btnExcluirDocumentoClick() {
    if (ui::desktop().message(ui::tr(kContexto, "Deseja excluir registro?"), ui::MessageKind::Confirmation,
                              ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    db::Query& d = *Q_Documentos;
    if (!d.isActive() || d.isEmpty())
        return;
    try {
        db::JoinedTransaction transacao(d.connection());
        const db::Field& integracao = d.fieldByName(QStringLiteral("ID_INTEGRACAO"));
        if (integracao.isNull() || integracao.asFloat() <= 0) {
            d.deleteRecord();
        } else {
            // Sent to the monitoring service: kept, with its identifier there, and marked deleted.
            d.edit();
            d.fieldByName(QStringLiteral("EXCLUIDO")).setValue(1);
            d.post();  // written at once by the post
        }
        d.applyUpdates();
        transacao.commit();
        d.commitUpdates();
    } catch (...) {
        // The transaction is undone by now; the list's cache must not keep the failed change.
        d.cancelUpdates();  // the document comes back as it is stored
        throw;
    }
    reabre(d, QStringLiteral("ID_PROPRIEDADE_RURAL"), idPropriedade());
}

}  // namespace quaro
