// The exchanges of the client: JSON over HTTP(S), the multipart upload, the authentication and
// the integration log row.

#include "U_NicePlanetAPI.h"

#include "base/ServiceCalls.h"
#include "net/Json.h"

#include <QFile>
#include <QFileInfo>

namespace quaro {

namespace json = net::json;

namespace {

// What the clerk is told of a transport failure that the clerk can act on (source texts of the
// client's translation context); nullptr for the others, which keep the failure's own text.
const char* fraseDaFalha(net::TransferFailure falha) {
    switch (falha) {
        case net::TransferFailure::NoConnection:
            return "Não foi possível conectar ao serviço de monitoramento. Verifique a conexão de rede "
                   "e tente novamente.";
        case net::TransferFailure::TimedOut:
            return "O serviço de monitoramento não respondeu a tempo. Tente novamente em alguns minutos.";
        case net::TransferFailure::CertificateRefused:
            return "O certificado do serviço de monitoramento foi recusado e a comunicação foi "
                   "interrompida. Avise o suporte.";
        case net::TransferFailure::NameNotFound:
            return "O endereço do serviço de monitoramento não foi encontrado. Verifique a conexão de "
                   "rede e o endereço configurado.";
        case net::TransferFailure::None:
        case net::TransferFailure::Other:
            break;
    }
    return nullptr;
}

}  // namespace

QString tNicePlanetAPI::executarRequisicao(const QString& url, const QString& body, const QString& token,
                                           tMetodo metodo) {
    net::HttpRequest request;
    request.url = url;
    request.headers.emplace_back("Content-Type", "application/json");
    if (!token.isEmpty())
        request.headers.emplace_back("X-Token", token.toUtf8());
    switch (metodo) {
        case tMetodo::POST:
            request.method = net::HttpMethod::Post;
            request.body = body.toUtf8();
            break;
        case tMetodo::GET:
            request.method = net::HttpMethod::Get;
            break;
        case tMetodo::PUT:
            request.method = net::HttpMethod::Put;
            request.body = body.toUtf8();
            break;
    }
    const net::HttpResponse response = net::perform(request, FOpcoesHttp);
    return respostaDe(response);
}

QString tNicePlanetAPI::executarRequisicaoArquivo(const QString& url, const QString& body,
                                                  const QString& token) {
    FFalhaUltimaTroca.clear();
    FFraseUltimaTroca = nullptr;
    json::Value object;
    try {
        object = json::readObject(body);
    } catch (const json::Error&) {
        FFalhaUltimaTroca = QStringLiteral("JSON de Envio está vazio.");
        return {};
    }
    std::vector<net::FormPart> parts;
    for (std::size_t i = 0; i < json::memberCount(object); ++i) {
        const QString name = json::memberName(object, i);
        if (name.toUpper() == QStringLiteral("FILE"))
            continue;
        const json::Value& value = json::memberValue(object, i);
        // A string unchanged, a number or a boolean in its JSON form, anything else empty.
        QByteArray text;
        if (value.is_string())
            text = QByteArray::fromStdString(value.get<std::string>());
        else if (value.is_number() || value.is_boolean())
            text = QByteArray::fromStdString(value.dump());
        parts.push_back({name.toUtf8(), text, std::nullopt, {}});
    }
    // A file that cannot be read is left out; the text fields still go.
    const QString path = json::stringMember(object, QStringLiteral("file"));
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QString fileName = QFileInfo(path).fileName();
        parts.push_back({"file", file.readAll(), fileName, net::contentTypeForFile(fileName)});
    }
    net::HttpHeaders headers;
    if (!token.isEmpty())
        headers.emplace_back("X-Token", token.toUtf8());
    const net::HttpResponse response = net::postMultipart(url, headers, parts, FOpcoesHttp);
    return respostaDe(response);
}

QString tNicePlanetAPI::respostaDe(const net::HttpResponse& response) {
    // Without a status, or with a success whose body was cut, the service may have acted on what
    // went out.
    const bool sucessoOuNada = response.status == 0 || (response.status >= 200 && response.status <= 299);
    FRespostaPerdida = !response.ok && response.requestSent && sucessoOuNada;
    if (response.cancelled)
        throw ServiceCallCancelled();
    FFalhaUltimaTroca = response.ok ? QString() : semSegredos(response.error);
    FFraseUltimaTroca = response.ok ? nullptr : fraseDaFalha(response.failure);
    return response.ok ? QString::fromUtf8(response.body) : QString();
}

json::Value tNicePlanetAPI::lerObjeto(const QString& resposta) const {
    if (resposta.isEmpty() && !FFalhaUltimaTroca.isEmpty())
        throw FalhaNicePlanet(FFalhaUltimaTroca, FFraseUltimaTroca);
    return json::readObject(resposta);
}

json::Value tNicePlanetAPI::lerLista(const QString& resposta) const {
    if (resposta.isEmpty() && !FFalhaUltimaTroca.isEmpty())
        throw FalhaNicePlanet(FFalhaUltimaTroca, FFraseUltimaTroca);
    return json::readList(resposta);
}

TAutenticacao tNicePlanetAPI::autenticacao(const QString& chave, const QString& prefixo) {
    TAutenticacao autenticacao;
    try {
        buscarRecurso(QStringLiteral("autenticacao"));
        json::ObjectWriter pedido;
        pedido.addString(QStringLiteral("email"), FUsuario)
            .addString(QStringLiteral("senha"), FSenha)
            .addString(QStringLiteral("dominio"), FDominio);
        const QString resposta = executarRequisicao(FServicoHost, pedido.text(), QString(), tMetodo::POST);
        const json::Value objeto = lerObjeto(resposta);
        const QString token = json::stringMember(objeto, QStringLiteral("X-Token"));
        guardarSegredo(token);

        // The kept copies leave the secrets out.
        json::Value copiaPedido = pedido.value();
        copiaPedido.erase("senha");
        json::Value copiaResposta = objeto;
        copiaResposta.erase("X-Token");
        TResultado entrada;
        autenticacao.jsonEnviado = semSegredos(json::writeText(copiaPedido));
        autenticacao.jsonRetorno = semSegredos(json::writeText(copiaResposta));
        entrada.jsonEnvio = autenticacao.jsonEnviado;
        entrada.jsonRetorno = autenticacao.jsonRetorno;
        if (!token.isEmpty()) {
            autenticacao.status = QStringLiteral("Autenticado");
            autenticacao.token = token;
            entrada.situacaoIntegracao = QStringLiteral("Executada");
        } else {
            autenticacao.smessage = semSegredos(json::stringMember(objeto, QStringLiteral("message")));
            entrada.situacaoIntegracao = QStringLiteral("Falha na Execução");
            entrada.mensagemRetorno = autenticacao.smessage;
        }
        gravarLog(prefixo + QLatin1Char(' ') + chave, prefixo + QStringLiteral(" - ") + chave, entrada,
                  FServicoIdRecurso);
    } catch (const ServiceCallCancelled&) {
        throw;  // given up, not failed
    } catch (const std::exception& failure) {
        throw FalhaNicePlanet(QStringLiteral("Autenticação SMGEO - ") + mensagemDe(failure),
                              fraseDe(failure));
    }
    return autenticacao;
}

void tNicePlanetAPI::gravarLog(const QString& chave, const QString& identificador,
                               const TResultado& resultado, double idIntegracaoRecurso) {
    TResultado limpo = resultado;
    limpo.jsonEnvio = semSegredos(limpo.jsonEnvio);
    limpo.jsonRetorno = semSegredos(limpo.jsonRetorno);
    limpo.mensagemRetorno = semSegredos(limpo.mensagemRetorno);
    DMBravennaAPI->inserirLog(idIntegracaoRecurso, identificador, chave, limpo);
}

}  // namespace quaro
