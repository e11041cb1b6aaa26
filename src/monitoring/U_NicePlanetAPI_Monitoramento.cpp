// The monitoring request: files a new one for a property or consults a filed one and reads the
// service's verdict. Every failure ends in the returned record; the user is told the outcome when
// asked.

#include "U_NicePlanetAPI.h"

#include "base/ServiceCalls.h"
#include "base/SharedHelpers.h"
#include "db/Formats.h"
#include "net/Json.h"
#include "net/TextHelpers.h"
#include "ui/Desktop.h"
#include "ui/LanguageDispatcher.h"

#include <QUrl>
#include <algorithm>

namespace quaro {

namespace json = net::json;

namespace {

const QString kSucesso = QStringLiteral("Operação realizada com sucesso!");

QString descricaoSolicitacao(const QString& status) {
    if (status == QStringLiteral("0"))
        return QStringLiteral("Em Aberto");
    if (status == QStringLiteral("1"))
        return QStringLiteral("Em Análise");
    if (status == QStringLiteral("2"))
        return QStringLiteral("Respondida");
    if (status == QStringLiteral("3"))
        return QStringLiteral("Dados Insuficientes");
    return {};
}

QString descricaoMonitoramento(const QString& status) {
    if (status == QStringLiteral("0"))
        return QStringLiteral("Em Aberto");
    if (status == QStringLiteral("1"))
        return QStringLiteral("Liberado");
    if (status == QStringLiteral("2"))
        return QStringLiteral("Alerta");
    if (status == QStringLiteral("3"))
        return QStringLiteral("Bloqueado");
    return {};
}

// A "YYYY-MM-DD hh:mm:ss" string member as a date and time; any failure leaves the date as it was.
void lerDataServico(const json::Value& origem, const char* membro, QDateTime& destino) {
    try {
        const QString convertida =
            net::ConverteDataJSON(json::stringMember(origem, QString::fromLatin1(membro)));
        if (convertida.trimmed().isEmpty())
            return;
        if (const auto data = db::parseDateTime(convertida))
            destino = *data;
    } catch (const json::Error&) {
        // The service's dates are informative; an unreadable one leaves the zero date.
    }
}

QString textoDe(const json::Value& origem, const char* membro) {
    return json::valueAsText(json::member(origem, QString::fromLatin1(membro)));
}

QDateTime dataDe(const json::Value& origem, const char* membro) {
    return json::valueAsDateTime(json::member(origem, QString::fromLatin1(membro)))
        .value_or(json::zeroDateTime());
}

}  // namespace

TMonitoramento tNicePlanetAPI::obterMonitoramento(const QString& car, const QString& unidade_origem,
                                                  const QString& id_ordem_compra_gado,
                                                  const QString& idSolicitacao, bool exibirMensagem,
                                                  const QString& prioridade, const QString& observacao,
                                                  const QString& id_propriedade_rural) {
    TMonitoramento monitoramento;
    TResultado entrada;
    aguardando(idSolicitacao.isEmpty() ? "Enviando a solicitação de monitoramento ao serviço NicePlanet."
                                       : "Consultando a solicitação de monitoramento no serviço NicePlanet.");
    try {
        if (car.isEmpty()) {
            monitoramento.status_servico =
                QStringLiteral("Monitoramento Propriedade Rural - CAR não Informado");
            throw FalhaNicePlanet(monitoramento.status_servico);
        }
        const TAutenticacao autenticado = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (autenticado.token.isEmpty()) {
            monitoramento.status_servico = autenticado.smessage;
            entrada.jsonEnvio = autenticado.jsonEnviado;
            entrada.jsonRetorno = autenticado.jsonRetorno;
            throw FalhaNicePlanet(autenticado.smessage);
        }
        if (idSolicitacao.isEmpty()) {
            novaSolicitacao(monitoramento, entrada, autenticado.token, unidade_origem, id_ordem_compra_gado,
                            prioridade, observacao, id_propriedade_rural, car);
        } else {
            consultarSolicitacao(monitoramento, entrada, autenticado.token, idSolicitacao,
                                 id_ordem_compra_gado);
            lerMonitoramento(monitoramento, entrada, autenticado.token);
        }

        if (monitoramento.status_solicitacao.isEmpty())
            monitoramento.status_solicitacao = QStringLiteral("0");
        monitoramento.status_solicitacao_descricao = descricaoSolicitacao(monitoramento.status_solicitacao);
        if (!idSolicitacao.isEmpty())
            entrada.jsonEnvio = QStringLiteral("idSolicitacao: ") + idSolicitacao;
        entrada.mensagemRetorno = kSucesso;
        entrada.situacaoIntegracao = QStringLiteral("Executada");
        if (exibirMensagem)
            ui::desktop().message(kSucesso, ui::MessageKind::Information, ui::Buttons::Ok);
    } catch (const std::exception& failure) {
        // The log keeps the failure's own text; the clerk reads, and the request row keeps, the
        // sentence of a transport failure when it has one.
        const QString mensagem = mensagemDe(failure);
        const char* frase = fraseDe(failure);
        const QString registro = frase != nullptr ? QString::fromUtf8(frase) : mensagem;
        monitoramento.cancelado = dynamic_cast<const ServiceCallCancelled*>(&failure) != nullptr;
        monitoramento.status_servico = registro;
        monitoramento.smessage = registro;
        monitoramento.status_monitoramento = QStringLiteral("0");
        // A request that may have reached the service is not a refused one: its state is unknown.
        if (idSolicitacao.isEmpty() && !monitoramento.semResposta)
            monitoramento.status_solicitacao = QStringLiteral("3");
        entrada.situacaoIntegracao = QStringLiteral("Falha");
        entrada.mensagemRetorno = mensagem;
        // The user who gave the wait up needs no message about it.
        if (exibirMensagem && !monitoramento.cancelado)
            ui::desktop().message(frase != nullptr ? ui::tr(kContexto, frase) : mensagem,
                                  ui::MessageKind::Warning, ui::Buttons::Ok);
    }

    const QString chave = monitoramento.idSolicitacao.isEmpty()
                              ? QStringLiteral("OC ") + id_ordem_compra_gado
                              : QStringLiteral("idSolicitacao: ") + monitoramento.idSolicitacao;
    if (FServicoIdRecurso != 0)
        gravarLog(chave, QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, entrada,
                  FServicoIdRecurso);
    return monitoramento;
}

void tNicePlanetAPI::novaSolicitacao(TMonitoramento& monitoramento, TResultado& entrada, const QString& token,
                                     const QString& unidade_origem, const QString& id_ordem_compra_gado,
                                     const QString& prioridade, const QString& observacao,
                                     const QString& id_propriedade_rural, const QString& car) {
    const TPropriedade propriedade = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
    if (propriedade.idPropriedade.isEmpty()) {
        monitoramento.status_servico = propriedade.status;
        throw FalhaNicePlanet(propriedade.status);
    }
    if (propriedade.pecuarista.idPecuarista.isEmpty()) {
        monitoramento.status_servico = QStringLiteral("Vínculo não localizado para a propriedade CAR ") + car;
        throw FalhaNicePlanet(monitoramento.status_servico);
    }
    buscarRecurso(QStringLiteral("solicitacao"));
    const QString pedido = json::ObjectWriter()
                               .addString(QStringLiteral("pecuarista"), propriedade.pecuarista.idPecuarista)
                               .addString(QStringLiteral("propriedade"), propriedade.idPropriedade)
                               .addString(QStringLiteral("unidade_origem"), unidade_origem)
                               .addString(QStringLiteral("prioridade"), prioridade)
                               .addString(QStringLiteral("observacoes"), observacao)
                               .text();
    // The log keeps what was exchanged even when reading the answer fails below.
    entrada.jsonEnvio = pedido;
    QString resposta;
    try {
        resposta = executarRequisicao(FServicoHost, pedido, token, tMetodo::POST);
    } catch (const ServiceCallCancelled&) {
        monitoramento.semResposta = FRespostaPerdida;
        throw;
    }
    monitoramento.semResposta = FRespostaPerdida;
    entrada.jsonRetorno = resposta;
    const json::Value objeto = lerObjeto(resposta);
    if (json::booleanMember(objeto, QStringLiteral("error"))) {
        monitoramento.smessage = semSegredos(json::stringMember(objeto, QStringLiteral("message")));
        throw FalhaNicePlanet(monitoramento.smessage);
    }
    monitoramento.status_solicitacao = json::stringMember(objeto, QStringLiteral("status_solicitacao"));
    monitoramento.idSolicitacao = QString::number(json::integerMember(objeto, QStringLiteral("insert_id")));
    lerDataServico(objeto, "data_solicitacao", monitoramento.data_solicitacao);
    lerDataServico(objeto, "data_conclusao", monitoramento.data_conclusao);
    monitoramento.status_servico = json::stringMember(objeto, QStringLiteral("status"));
}

QStringList tNicePlanetAPI::solicitacoesDaPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                                      const QString& id_propriedade_rural) {
    aguardando("Procurando no serviço NicePlanet a solicitação de monitoramento sem resposta.");
    if (car.isEmpty())
        throw FalhaNicePlanet(QStringLiteral("Monitoramento Propriedade Rural - CAR não Informado"));
    const TAutenticacao autenticado = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (autenticado.token.isEmpty())
        throw FalhaNicePlanet(autenticado.smessage);
    const TPropriedade propriedade = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
    if (propriedade.idPropriedade.isEmpty())
        throw FalhaNicePlanet(propriedade.status);

    // The requests resource read with GET lists the property's requests.
    buscarRecurso(QStringLiteral("solicitacao"));
    const QString url = FServicoHost + QStringLiteral("?propriedade=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(propriedade.idPropriedade));
    TResultado entrada;
    entrada.jsonEnvio = QStringLiteral("propriedade: ") + propriedade.idPropriedade;
    const auto registra = [&] {
        if (FServicoIdRecurso != 0)
            gravarLog(QStringLiteral("OC ") + id_ordem_compra_gado,
                      QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, entrada,
                      FServicoIdRecurso);
    };
    QStringList chaves;
    try {
        const QString resposta = executarRequisicao(url, QString(), autenticado.token, tMetodo::GET);
        entrada.jsonRetorno = resposta;
        const json::Value lista = lerLista(resposta);
        std::vector<std::pair<qint64, QString>> numeradas;
        for (std::size_t i = 0; const json::Value* item = json::element(lista, i); ++i) {
            const QString chave = textoDe(*item, "id").trimmed();
            if (chave.isEmpty())
                continue;
            bool numero = false;
            const qint64 n = chave.toLongLong(&numero);
            numeradas.emplace_back(numero ? n : -1, chave);
        }
        // The service numbers its requests in the order it takes them.
        std::stable_sort(numeradas.begin(), numeradas.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [n, chave] : numeradas) chaves << chave;
        entrada.mensagemRetorno = kSucesso;
        entrada.situacaoIntegracao = QStringLiteral("Executada");
    } catch (const ServiceCallCancelled&) {
        throw;
    } catch (const std::exception& failure) {
        entrada.mensagemRetorno = mensagemDe(failure);
        entrada.situacaoIntegracao = QStringLiteral("Falha");
        registra();
        throw FalhaNicePlanet(entrada.mensagemRetorno, fraseDe(failure));
    }
    registra();
    return chaves;
}

void tNicePlanetAPI::consultarSolicitacao(TMonitoramento& monitoramento, TResultado& entrada,
                                          const QString& token, const QString& idSolicitacao,
                                          const QString& id_ordem_compra_gado) {
    buscarRecurso(QStringLiteral("solicitacao_consulta"));
    const QString resposta =
        executarRequisicao(FServicoHost + QLatin1Char('/') + idSolicitacao, QString(), token, tMetodo::GET);
    entrada.jsonEnvio = QStringLiteral("idSolicitacao: ") + idSolicitacao;
    entrada.jsonRetorno = resposta;
    const json::Value lista = lerLista(resposta);
    const json::Value* solicitacao = json::element(lista, 0);
    if (!solicitacao)
        throw FalhaNicePlanet(QStringLiteral("Solicitação não localizada!"));
    monitoramento.status_servico = json::stringMember(*solicitacao, QStringLiteral("status"));
    monitoramento.status_solicitacao = json::stringMember(*solicitacao, QStringLiteral("status_solicitacao"));
    try {
        monitoramento.parecer = json::stringMember(*solicitacao, QStringLiteral("parecer"));
    } catch (const json::Error&) {
        // An opinion of another kind is left out; the request's state still counts.
    }
    lerDataServico(*solicitacao, "data_conclusao", monitoramento.data_conclusao);
    monitoramento.idSolicitacao = idSolicitacao;

    entrada.mensagemRetorno = kSucesso;
    entrada.situacaoIntegracao = QStringLiteral("Executada");
    if (FServicoIdRecurso != 0)
        gravarLog(QStringLiteral("idSolicitacao: ") + idSolicitacao,
                  QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, entrada, FServicoIdRecurso);
    entrada = TResultado();
}

void tNicePlanetAPI::lerMonitoramento(TMonitoramento& monitoramento, TResultado& entrada,
                                      const QString& token) {
    buscarRecurso(QStringLiteral("monitoramento"));
    const QString resposta = executarRequisicao(FServicoHost + QLatin1Char('/') + monitoramento.idSolicitacao,
                                                QString(), token, tMetodo::GET);
    entrada.jsonEnvio = QStringLiteral("idSolicitacao: ") + monitoramento.idSolicitacao;
    entrada.jsonRetorno = resposta;
    const json::Value lista = lerLista(resposta);
    const json::Value* m = json::element(lista, 0);
    if (!m) {
        // Not monitored yet; a request with insufficient data carries the service's reason.
        monitoramento.status_monitoramento = QStringLiteral("0");
        if (monitoramento.status_solicitacao == QStringLiteral("3") && !monitoramento.parecer.isEmpty())
            throw FalhaNicePlanet(monitoramento.parecer);
        throw FalhaNicePlanet(QStringLiteral("Monitoramento não localizado!"));
    }
    // Each member on its own: one member of an odd kind never spoils the others.
    monitoramento.status_monitoramento = textoDe(*m, "situacao");
    monitoramento.monitoramento = textoDe(*m, "id");
    monitoramento.bioma = textoDe(*m, "biomas");
    monitoramento.latitude = textoDe(*m, "latitude");
    monitoramento.longitude = textoDe(*m, "longitude");
    monitoramento.coordenadas_alteradas = textoDe(*m, "coordenadas_alteradas");
    monitoramento.tipo_monitoramento = textoDe(*m, "tipo_monitoramento");
    monitoramento.data_monitoramento = dataDe(*m, "data_monitoramento");
    monitoramento.analista = textoDe(*m, "analista");
    monitoramento.anotacoes = textoDe(*m, "anotacoes");
    monitoramento.status = textoDe(*m, "status");
    monitoramento.latitudeDecimal = textoDe(*m, "latitudeDecimal");
    monitoramento.longitudeDecimal = textoDe(*m, "longitudeDecimal");
    monitoramento.id_smba = textoDe(*m, "id_smba");
    monitoramento.nao_teve_comercializacao = textoDe(*m, "nao_teve_comercializacao");
    monitoramento.data_cadastro_partida = dataDe(*m, "data_cadastro_partida");
    monitoramento.user_alteracao_partida = textoDe(*m, "user_alteracao_partida");
    monitoramento.blockChainHash = textoDe(*m, "blockChainHash");
    monitoramento.analise_cartografica_complemento = textoDe(*m, "analise_cartografica_complemento");
    monitoramento.analise_cartografica_parecer = textoDe(*m, "analise_cartografica_parecer");
    monitoramento.pdf = SubstituiTexto(textoDe(*m, "PDF"), QStringLiteral("\\"), QString());
    monitoramento.parecer = textoDe(*m, "parecer");
    monitoramento.status_monitoramento_descricao = descricaoMonitoramento(monitoramento.status_monitoramento);
}

}  // namespace quaro
