// The IKVRCep binding, its settings and the authentication arguments of every call.

#include "WS_CEP.h"

#include "WS_CEP_Soap.h"
#include "base/InstallationSettings.h"
#include "base/ServiceCalls.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/LanguageDispatcher.h"

#include <QCryptographicHash>
#include <QUrl>

namespace quaro {
namespace {

// The service answers one postal code or one short list: a smaller cap and a shorter limit than
// the monitoring service's.
constexpr ServiceLimits kLimitesCep{10'000, 30'000, 4 << 20};

// Scheme and host come from the settings; the path is the service's. A setting that already ends
// with the service's path is taken as the whole address.
QString enderecoServico() {
    // An absent setting and a blank one both end as an empty string here and raise the same error.
    const QString servidor =
        installationSetting(QStringLiteral("PostalCode/Server")).value_or(QString()).trimmed();
    if (servidor.isEmpty())
        throw db::Error(QStringLiteral("Serviço de CEP: endereço do servidor não configurado"));
    const QUrl url(servidor, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    const QString caminho = url.path();
    const QString caminhoServico = QString::fromLatin1(kCepServicoCaminho);
    // No path, "/" and the service's full path all lead to the same address; a partial one such as
    // "/WS" is refused instead of being silently replaced by setPath below.
    const bool caminhoValido =
        caminho.isEmpty() || caminho == QStringLiteral("/") || caminho == caminhoServico;
    // Only the path is replaced further down, so a query, a fragment or user information in the
    // setting would otherwise survive into the address of every call.
    if (!url.isValid() || url.host().isEmpty() ||
        (esquema != QStringLiteral("http") && esquema != QStringLiteral("https")) || !caminhoValido ||
        url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        throw db::Error(QStringLiteral("Serviço de CEP: endereço do servidor inválido"));
    QUrl completo = url;
    completo.setPath(caminhoServico);
    return completo.toString(QUrl::FullyEncoded);
}

// One text column of a one-row statement on the shared connection; empty when no row.
QString primeiraLinha(const QStringList& linhas, int colunas) {
    db::Query q;
    q.setSql(linhas);
    q.open();
    QString texto;
    // Reads the first row only and joins its columns in select order with no separator: "ORCL" and
    // "123" give "ORCL123".
    if (!q.isEmpty())
        for (int i = 0; i < colunas; ++i) texto += q.field(i).asString();
    return texto;
}

// Reads one digest part and insists on its exact length. An absent setting becomes an empty
// string, which fails as well because the lengths asked for are 2, 1 and 7. Nothing is trimmed, so
// a stray trailing space counts as a character.
QString parteHash(const char* chave, int tamanho) {
    const QString valor = installationSetting(QString::fromLatin1(chave)).value_or(QString());
    // The message names the setting, never its value.
    if (valor.size() != tamanho)
        throw db::Error(
            QStringLiteral("Serviço de CEP: a configuração %1 está ausente ou tem tamanho inválido")
                .arg(QString::fromLatin1(chave)));
    return valor;
}

}  // namespace

// One call argument: element name, XML Schema type and value already in text form. chama sends the
// arguments in the order of the vector.
struct IKVRCep::Argumento {
    QString nome;
    QString tipo;
    QString valor;
};

IKVRCep::IKVRCep(QString url, net::HttpOptions opcoes) : url_(std::move(url)), opcoes_(std::move(opcoes)) {}

CepStructArray IKVRCep::ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) {
    const QString s = QStringLiteral("xsd:string");
    return chama(QStringLiteral("ConsultaCep"), {{QStringLiteral("pHashAut"), s, pHashAut},
                                                 {QStringLiteral("cep"), s, cep},
                                                 {QStringLiteral("pInfo"), s, pInfo}});
}

CepStructArray IKVRCep::ConsultaEndereco(const QString& pHashAut, const QString& endereco,
                                         const QString& bairro, const QString& nome_munic, const QString& uf,
                                         int limit, const QString& pInfo) {
    const QString s = QStringLiteral("xsd:string");
    return chama(QStringLiteral("ConsultaEndereco"),
                 {{QStringLiteral("pHashAut"), s, pHashAut},
                  {QStringLiteral("endereco"), s, endereco},
                  {QStringLiteral("bairro"), s, bairro},
                  {QStringLiteral("nome_munic"), s, nome_munic},
                  {QStringLiteral("uf"), s, uf},
                  {QStringLiteral("limit"), QStringLiteral("xsd:int"), QString::number(limit)},
                  {QStringLiteral("pInfo"), s, pInfo}});
}

// Common path of both operations: wraps the arguments in an envelope, posts it, and hands the body
// to leRespostaCep, which also needs the operation's name to recognise the response element.
CepStructArray IKVRCep::chama(const QString& operacao, const std::vector<Argumento>& argumentos) {
    std::vector<soapcep::ArgumentoSoap> soap;
    soap.reserve(argumentos.size());
    for (const Argumento& a : argumentos) soap.push_back({a.nome, a.tipo, a.valor});

    net::HttpRequest pedido;
    pedido.method = net::HttpMethod::Post;
    pedido.url = url_;
    // The quotation marks belong to the SOAPAction value, as SOAP 1.1 writes it:
    // "urn:U_KVR-IKVRCep#ConsultaCep" goes out with them.
    pedido.headers = {{"Content-Type", "text/xml; charset=utf-8"},
                      {"SOAPAction", '"' + QByteArray(kCepServicoNamespace) + '#' + operacao.toUtf8() + '"'}};
    pedido.body = soapcep::envelopeChamada(operacao, soap);
    const net::HttpResponse resposta = net::perform(pedido, opcoes_);
    // Cancellation is tested before ok, so that a call given up by the user surfaces as
    // ServiceCallCancelled and not as a transport error.
    if (resposta.cancelled)
        throw ServiceCallCancelled();
    if (!resposta.ok)
        throw db::Error(QStringLiteral("Serviço de CEP: ") + resposta.error);
    return soapcep::leRespostaCep(resposta.body, operacao);
}

std::unique_ptr<IKVRCep> ObtemServicoCep() {
    return ObtemServicoCep(ui::tr("IKVRCep", "Aguardando o serviço de CEP."));
}

std::unique_ptr<IKVRCep> ObtemServicoCep(const QString& aguardando) {
    return std::make_unique<IKVRCep>(
        enderecoServico(), serviceHttpOptions(QStringLiteral("PostalCode"), kLimitesCep, aguardando));
}

// Each column is cut to 100 characters, so the identification has at most 200. The result enters
// the authentication digest, where any change to its format changes the digest.
QString IdentificacaoBanco() {
    return primeiraLinha(
        {QStringLiteral("SELECT UPPER(SUBSTR(SYS_CONTEXT('USERENV', 'DB_NAME'),1,100)) DB_NAME, "
                        "SUBSTR(QUARO.SO_NUMERO(CGC),1,100) CNPJ"),
         QStringLiteral("FROM QUARO_FIS.EMPRESA WHERE CODIGO_EMPRESA = QUARO.PKG_QUARO.Get_Empresa")},
        2);
}

// Yields labelled fields separated by blanks, for example "SR:srv CL:pc DB:orcl U:ana UC:APP".
// Oracle joins a null as empty text, so an unknown value leaves its label with nothing after it.
QString InformacaoSessao() {
    return primeiraLinha(
        {QStringLiteral("SELECT 'SR:'||SYS_CONTEXT('USERENV', 'SERVER_HOST')||' "
                        "CL:'||SYS_CONTEXT('USERENV', 'HOST')||' DB:'||SYS_CONTEXT('USERENV', "
                        "'DB_NAME')||' U:'||SYS_CONTEXT('USERENV', 'OS_USER')||' "
                        "UC:'||SYS_CONTEXT('USERENV', 'SESSION_USER') INFO FROM DUAL")},
        1);
}

// The braces evaluate left to right: with several bad settings, the error names the prefix first,
// then the code, then the suffix.
PartesHashCep LePartesHashCep() {
    return {parteHash("PostalCode/DigestPrefix", 2), parteHash("PostalCode/DigestCode", 1),
            parteHash("PostalCode/DigestSuffix", 7)};
}

// The parts are joined without separators, so their order and lengths matter: an identification of
// n characters gives a text of n + 10. The 16 digest bytes become 32 hexadecimal digits.
QString HashAutenticacaoCep(const PartesHashCep& partes, const QString& identificacao) {
    const QByteArray texto = (partes.prefixo + identificacao + partes.codigo + partes.sufixo).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(texto, QCryptographicHash::Md5).toHex().toUpper());
}

// The settings are read before the database is queried, so a missing part fails without running
// the statement.
QString HashAutenticacaoCep() {
    const PartesHashCep partes = LePartesHashCep();
    return HashAutenticacaoCep(partes, IdentificacaoBanco());
}

}  // namespace quaro
