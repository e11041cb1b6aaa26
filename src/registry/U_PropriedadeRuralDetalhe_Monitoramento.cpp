// The socio-environmental monitoring of a property, on the tab "Histórico Monitoramento" of the
// detail window: the requests made for the property (directly or through one of its purchase
// orders), newest first, and one button that consults the newest request while it is open or under
// analysis and otherwise files a new one. Each row is written the moment it is posted; the list is
// read again after every click, however the click ends.
//
// A new request is written before it goes to the service, in no state and with no key, and
// completed with the service's answer. So a request the service took is never unknown here: when
// its answer is lost (the clerk gave the wait up, the connection dropped, the completing write
// failed), the row stays without a key, and the next click, which consults it, asks the service for
// the property's requests and takes the newest one the registry does not hold yet.

#include "ImmediateWrites.h"
#include "ServiceLinkSchemes.h"
#include "U_PropriedadeRural.h"
#include "U_PropriedadeRuralDetalhe.h"
#include "base/ModuleObjects.h"
#include "base/ServiceCalls.h"
#include "base/SharedHelpers.h"
#include "base/U_Datamodule_Library.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "monitoring/U_NicePlanetAPI.h"
#include "monitoring/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "net/Json.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/GridLinks.h"
#include "ui/GridMemos.h"
#include "ui/LanguageDispatcher.h"
#include "ui/SpeedButton.h"

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRuralDetalhe";

// The states of a request and of its verdict as the list's statement describes them (in Portuguese,
// as stored), read in the window's language.
QString situacaoNaLingua(const QVariant& valor) {
    static const char* const kSituacoes[] = {"Em Aberto", "Em Análise", "Respondida", "Dados Insuficientes",
                                             "Liberado",  "Alerta",     "Bloqueado"};
    const QString texto = valor.toString();
    for (const char* situacao : kSituacoes)
        if (texto == QString::fromUtf8(situacao))
            return ui::tr(kContexto, situacao);
    return texto;
}

// The service's texts as Oracle stores them: an empty text is null.
QVariant texto(const QString& valor) {
    return valor.isEmpty() ? QVariant() : QVariant(valor);
}

// A coded state the service sends as text, stored as a number; anything else is null.
QVariant numero(const QString& valor) {
    bool ok = false;
    const double n = valor.trimmed().toDouble(&ok);
    return ok ? QVariant(n) : QVariant();
}

// A date the service did not give (the zero date) is stored as null, not as 30/12/1899.
QVariant dataOuNula(const QDateTime& valor) {
    return net::json::isZeroDateTime(valor) ? QVariant() : QVariant(valor);
}

void grava(db::Query& m, const char* campo, const QVariant& valor) {
    m.fieldByName(QString::fromLatin1(campo)).setValue(valor);
}

// The row's own remarks are stored as the service's messages are, in Portuguese, whatever the
// language of the window that wrote them.
const QString kAguardandoResposta = QStringLiteral("Solicitação enviada ao serviço; aguardando a resposta.");
const QString kRespostaPerdida =
    QStringLiteral("A resposta do serviço não chegou; a próxima consulta procura a solicitação no serviço.");
const QString kNaoRecebida =
    QStringLiteral("A solicitação não chegou ao serviço de monitoramento; solicite novamente.");

// Whether the registry already holds a request under this key of the service.
bool solicitacaoRegistrada(const QString& idSolicitacao) {
    db::Query q;
    q.setSql({QStringLiteral("select /*PRG#3398*/ count(*) quantidade"),
              QStringLiteral("  from quaro_pec.ordem_compra_monitoramento"),
              QStringLiteral(" where id_solicitacao = :id_solicitacao")});
    q.setParam(QStringLiteral("id_solicitacao"), idSolicitacao);
    const db::ClosesAtEnd fecha(q);
    q.open();
    return q.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 0;
}

// The members of the service's monitoring a request row keeps, from the biome to the result file.
void copiaMonitoramento(db::Query& m, const TMonitoramento& r) {
    grava(m, "BIOMA", texto(r.bioma));
    grava(m, "LATITUDE", texto(r.latitude));
    grava(m, "LONGITUDE", texto(r.longitude));
    grava(m, "COORDENADAS_ALTERADAS", texto(r.coordenadas_alteradas));
    grava(m, "PARECER", texto(r.parecer));
    grava(m, "TIPO_MONITORAMENTO", texto(r.tipo_monitoramento));
    grava(m, "DATA_MONITORAMENTO", dataOuNula(r.data_monitoramento));
    grava(m, "ANOTACOES", texto(r.anotacoes));
    grava(m, "STATUS", texto(r.status));
    grava(m, "LATITUDE_DECIMAL", texto(r.latitudeDecimal));
    grava(m, "LONGITUDE_DECIMAL", texto(r.longitudeDecimal));
    grava(m, "ID_SMBA", texto(r.id_smba));
    grava(m, "COMERCIALIZACAO", texto(r.nao_teve_comercializacao));
    grava(m, "DATA_CADASTRO_PARTIDA", dataOuNula(r.data_cadastro_partida));
    grava(m, "USUARIO_ALTERACAO_PERTIDA", texto(r.user_alteracao_partida));
    grava(m, "BLOCKCHAINHASH", texto(r.blockChainHash));
    grava(m, "ANALISE_CARTOGRAFICA_COMPL", texto(r.analise_cartografica_complemento));
    grava(m, "ANALISE_CARTOGRAFICA_PARECER", texto(r.analise_cartografica_parecer));
    grava(m, "LINK_PDF_RESULTADO", texto(r.pdf));
}

}  // namespace

void TF_PropriedadeRuralDetalhe::configuraMonitoramento() {
    // Created with this window, without owner, and released with it.
    F_OrdemCompraDetalhePrioridadeMonitoramento =
        std::make_unique<TF_OrdemCompraDetalhePrioridadeMonitoramento>();
    Q_Monitoramento->afterInsert = [this](db::Query&) { Q_MonitoramentoAfterInsert(); };
    Q_Monitoramento->afterPost = [this](db::Query&) { Q_MonitoramentoAfterPost(); };
    grdMonitoramento->setReadOnly(true);
    for (const char* situacao : {"DESCRICAO_SOLICITACAO", "DESCRICAO_MONITORAMENTO"})
        if (ui::GridColumn* coluna = grdMonitoramento->column(QString::fromLatin1(situacao)))
            coluna->shownAs = &situacaoNaLingua;
    grdMonitoramento->setBands(
        {{ui::tr(kContexto, "Solicitação"), 4}, {ui::tr(kContexto, "Monitoramento"), 22}, {QString(), 1}});
    for (const char* longo : {"PARECER", "ANOTACOES", "ANALISE_CARTOGRAFICA_COMPL", "MENSAGEM"})
        ui::setMemoColumn(*grdMonitoramento, QString::fromLatin1(longo));
    ui::setLinkColumn(*grdMonitoramento, QStringLiteral("LINK_PDF_RESULTADO"), &registry::serviceLinkSchemes);
    ui::onClick(btnIntegracaoNicePlanet, this, &TF_PropriedadeRuralDetalhe::btnIntegracaoNicePlanetClick);
}

void TF_PropriedadeRuralDetalhe::Q_MonitoramentoAfterInsert() {
    db::Query& m = *Q_Monitoramento;
    grava(m, "ID_ORDEM_COMPRA_MONITORAMENTO",
          ProximoSequencial(QStringLiteral("quaro_pec.sq_ordem_compra_monitoramento")));
    grava(m, "ID_PROPRIEDADE_RURAL", idPropriedade());
    grava(m, "USUARIO_SOLICITACAO", UsuarioBanco());
}

void TF_PropriedadeRuralDetalhe::Q_MonitoramentoAfterPost() {
    registry::writeImmediately(*Q_Monitoramento);
}

void TF_PropriedadeRuralDetalhe::AtualizaDicaMonitoramento() {
    db::Query& m = *Q_Monitoramento;
    const bool solicitar =
        !m.isActive() || m.isEmpty() || !m.fieldByName(QStringLiteral("ID_MONITORAMENTO")).isNull();
    btnIntegracaoNicePlanet->setToolTip(
        ui::tr(kContexto, solicitar ? "Solicitar Monitoramento" : "Consultar Monitoramento"));
}

void TF_PropriedadeRuralDetalhe::releMonitoramentos() {
    db::Query& m = *Q_Monitoramento;
    // A row that failed to be written is not kept in memory: the list shows what is stored.
    if (m.isActive() && (m.state() == db::DataSetState::Edit || m.state() == db::DataSetState::Insert))
        m.cancel();
    if (m.isActive() && m.updatesPending())
        m.cancelUpdates();
    reabre(m, QStringLiteral("id_propriedade_rural"), idPropriedade());
    AtualizaDicaMonitoramento();
}

void TF_PropriedadeRuralDetalhe::btnIntegracaoNicePlanetClick() {
    // A CAR that fails its checks would cost a request the service cannot answer.
    if (!carPermiteMonitoramento())
        return;
    // Whatever happens below (a cancelled request, a failing statement), the list is read again
    // and the hint follows its newest row once the client is gone.
    struct AoFim {
        TF_PropriedadeRuralDetalhe& janela;
        ~AoFim() {
            ui::guarded([this] { janela.releMonitoramentos(); });
        }
    } aoFim{*this};
    if (!DataModule_Library || DataModule_Library->Database1 == nullptr)
        throw db::Error(QStringLiteral("O módulo não está conectado ao banco de dados."));
    const auto cliente = std::make_unique<tNicePlanetAPI>(*DataModule_Library->Database1);

    db::Query& m = *Q_Monitoramento;
    reabre(m, QStringLiteral("id_propriedade_rural"), idPropriedade());
    reabre(*Q_Parametro_Compra, QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual());

    const QString car = browse_.MainTable->fieldByName(QStringLiteral("NUMERO_CAR")).asString();
    const QString unidade =
        Q_Parametro_Compra->isEmpty()
            ? QString()
            : Q_Parametro_Compra->fieldByName(QStringLiteral("NICEPLANET_CODIGO_UNIDADE")).asString();
    const QString propriedade = QString::number(idPropriedade(), 'f', 0);

    const int situacao = m.isEmpty() ? -1 : m.fieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).asInteger();
    // The newest request open or under analysis is consulted; otherwise (none yet, answered or
    // refused) a new one is filed.
    if (situacao == 0 || situacao == 1)
        consultaMonitoramento(*cliente, car, unidade, propriedade);
    else
        solicitaMonitoramento(*cliente, car, unidade, propriedade);
}

void TF_PropriedadeRuralDetalhe::consultaMonitoramento(tNicePlanetAPI& cliente, const QString& car,
                                                       const QString& unidade, const QString& propriedade) {
    db::Query& m = *Q_Monitoramento;
    if (m.fieldByName(QStringLiteral("ID_SOLICITACAO")).isNull() &&
        !localizaSolicitacaoSemResposta(cliente, car, propriedade))
        return;
    // The newest request is open or under analysis: ask the service how it stands.
    TMonitoramento r;
    {
        const ui::WaitCursor espera;
        r = cliente.obterMonitoramento(car, unidade, QStringLiteral("0"),
                                       m.fieldByName(QStringLiteral("ID_SOLICITACAO")).asString(), true,
                                       QStringLiteral("0"), QStringLiteral(" "), propriedade);
    }
    if (r.idSolicitacao.isEmpty() || r.cancelado)
        return;  // the request was not reached, or the clerk gave up: nothing to store
    m.edit();
    grava(m, "SITUACAO_SOLICITACAO", numero(r.status_solicitacao));
    grava(m, "DESCRICAO_SOLICITACAO", texto(r.status_solicitacao_descricao));
    grava(m, "ID_SOLICITACAO", r.idSolicitacao);
    grava(m, "MENSAGEM", texto(r.smessage));
    if (r.status_solicitacao == QLatin1String("2")) {
        // Only an answered request carries a verdict to keep.
        grava(m, "DATA_CONCLUSAO", dataOuNula(r.data_conclusao));
        grava(m, "ID_MONITORAMENTO", texto(r.monitoramento));
        grava(m, "SITUACAO_MONITORAMENTO", numero(r.status_monitoramento));
        grava(m, "DESCRICAO_MONITORAMENTO", texto(r.status_monitoramento_descricao));
        copiaMonitoramento(m, r);
    }
    m.post();  // written at once
}

void TF_PropriedadeRuralDetalhe::solicitaMonitoramento(tNicePlanetAPI& cliente, const QString& car,
                                                       const QString& unidade, const QString& propriedade) {
    db::Query& m = *Q_Monitoramento;
    // No request yet, or the newest one was answered or refused: a new request.
    TF_OrdemCompraDetalhePrioridadeMonitoramento& prioridade = *F_OrdemCompraDetalhePrioridadeMonitoramento;
    prioridade.rdgPrioridade->setItemIndex(0);
    prioridade.showModal();
    if (!prioridade.vConfirmaSolicitacao)
        return;
    // Even a refused request is kept: its row must not refer to a property never stored.
    preparaPropriedadeParaDependente();
    // Written before the service hears of it (no state, no key): from here on the registry knows the
    // request, whatever happens to its answer.
    m.insert();  // key, property and user by Q_MonitoramentoAfterInsert
    grava(m, "DATA_SOLICITACAO", DataHoraServidor());
    grava(m, "MENSAGEM", kAguardandoResposta);
    m.post();  // written at once
    TMonitoramento r;
    {
        const ui::WaitCursor espera;
        r = cliente.obterMonitoramento(car, unidade, QStringLiteral("0"), QString(), true,
                                       prioridade.Prioridade(), prioridade.Observacao(), propriedade);
    }
    if (r.semResposta) {
        // The service may hold it: the next click asks for it.
        m.edit();
        grava(m, "MENSAGEM", kRespostaPerdida);
        m.post();
        return;
    }
    // Given up before it went out, or taken with key 0: there is no request to keep.
    if (r.cancelado || r.status_solicitacao.isEmpty() || r.idSolicitacao == QLatin1String("0")) {
        m.deleteRecord();
        registry::writeImmediately(m);
        return;
    }
    // Taken, or refused (state 3, no key) and kept with its reason.
    completaSolicitacao(r);
}

void TF_PropriedadeRuralDetalhe::completaSolicitacao(const TMonitoramento& r) {
    db::Query& m = *Q_Monitoramento;
    m.edit();
    grava(m, "ID_SOLICITACAO", texto(r.idSolicitacao));
    grava(m, "DESCRICAO_SOLICITACAO", texto(r.status_solicitacao_descricao));
    grava(m, "SITUACAO_SOLICITACAO", numero(r.status_solicitacao));
    grava(m, "MENSAGEM", texto(r.smessage));
    copiaMonitoramento(m, r);
    m.post();  // written at once
}

bool TF_PropriedadeRuralDetalhe::localizaSolicitacaoSemResposta(tNicePlanetAPI& cliente, const QString& car,
                                                                const QString& propriedade) {
    db::Query& m = *Q_Monitoramento;
    QStringList chaves;
    try {
        const ui::WaitCursor espera;
        chaves = cliente.solicitacoesDaPropriedade(car, QStringLiteral("0"), propriedade);
    } catch (const ServiceCallCancelled&) {
        return false;  // given up: the row waits for the next click
    } catch (const FalhaNicePlanet& falha) {
        ui::desktop().message(falha.paraUsuario(), ui::MessageKind::Warning, ui::Buttons::Ok);
        return false;
    }
    // The newest request the registry does not hold yet is the one whose answer was lost; requests
    // are filed one at a time from here, since a row without a key is consulted before any other.
    for (const QString& chave : chaves) {
        if (solicitacaoRegistrada(chave))
            continue;
        m.edit();
        grava(m, "ID_SOLICITACAO", chave);
        grava(m, "SITUACAO_SOLICITACAO", 0.0);
        grava(m, "MENSAGEM", QVariant());
        m.post();  // the key is kept before anything else can go wrong
        return true;
    }
    // The service never took it: the row says so and the next click files a new request.
    m.edit();
    grava(m, "SITUACAO_SOLICITACAO", 3.0);
    grava(m, "MENSAGEM", kNaoRecebida);
    m.post();
    ui::desktop().message(
        ui::tr(kContexto, "A solicitação sem resposta não chegou ao serviço de monitoramento."),
        ui::MessageKind::Information, ui::Buttons::Ok);
    return false;
}

}  // namespace quaro
