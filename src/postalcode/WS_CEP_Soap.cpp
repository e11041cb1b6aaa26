/*
 * Writes the request envelope and turns the answer into a CepStructArray. An answer is first read
 * whole into a tree of No elements, with every token checked on the way; only then are the
 * envelope, the fault and the response element examined. Values may sit in place or behind an
 * href, so an index of ids over the Body is built before the return value, its items and their
 * members are resolved. The index points into the tree, which must stay alive and unchanged until
 * the result has been copied out.
 */
#include "WS_CEP_Soap.h"

#include "db/Errors.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>

namespace quaro::soapcep {
namespace {

const QString kEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Envelope, Body, response, return, item, member, and room for a wrapper or two.
constexpr int kProfundidadeMaxima = 12;
// multiRef chains are short; a longer one is a loop.
constexpr int kSaltosMaximos = 8;

db::Error falha(const QString& detalhe) {
    return db::Error(QStringLiteral("Serviço de CEP: ") + detalhe);
}

// An element of the answer: what reading a CepStructArray needs and nothing more.
struct No {
    QString ns;
    QString nome;
    QString id;    // SOAP encoding: target of a reference
    QString href;  // SOAP encoding: "#id" of the element holding the value
    bool nulo = false;
    QString texto;
    // Children are held by value, so the root owns the whole tree; copying or changing it would
    // leave pointers from filho and indexaIds aimed at the wrong elements.
    std::vector<No> filhos;
};

void recusaToken(QXmlStreamReader::TokenType token) {
    // A DTD is where entities are declared (and expanded without bound, or fetched from files and
    // URLs); a SOAP message never has one, so the answer is refused before anything in it is used.
    if (token == QXmlStreamReader::DTD)
        throw falha(QStringLiteral("resposta recusada (declaração de tipo de documento)"));
    // Predefined references such as &amp; do not arrive here: the reader delivers them already
    // resolved as characters. This token stands for an entity the reader could not resolve.
    if (token == QXmlStreamReader::EntityReference)
        throw falha(QStringLiteral("resposta recusada (referência a entidade)"));
}

// Expects the reader on a start tag and leaves it on the matching end tag. Each nested call
// consumes its child's end tag, so the first EndElement this loop sees is its own.
No leElemento(QXmlStreamReader& r, int profundidade) {
    // The root has depth 0, so a plain member sits at 5 (Envelope, Body, response, return, item,
    // member) and depth 13 is refused. The limit also bounds the recursion.
    if (profundidade > kProfundidadeMaxima)
        throw falha(QStringLiteral("resposta recusada (aninhamento excessivo)"));
    No no;
    no.ns = r.namespaceUri().toString();
    no.nome = r.name().toString();
    const QXmlStreamAttributes atributos = r.attributes();
    no.id = atributos.value(QStringLiteral("id")).toString();
    no.href = atributos.value(QStringLiteral("href")).toString();
    const QString nil = atributos.value(kXsiNs, QStringLiteral("nil")).toString();
    no.nulo = nil == QStringLiteral("true") || nil == QStringLiteral("1");
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        recusaToken(token);
        switch (token) {
            case QXmlStreamReader::StartElement:
                no.filhos.push_back(leElemento(r, profundidade + 1));
                break;
            case QXmlStreamReader::Characters:
                // Text may come in several pieces, hence the appending. Whitespace between child
                // elements lands here too, which matters only to code that reads the text of an
                // element with children.
                no.texto += r.text();
                break;
            case QXmlStreamReader::EndElement:
                return no;
            default:
                break;
        }
    }
    // Reached when the input ends or turns invalid before this element is closed, as with a
    // truncated answer.
    throw falha(QStringLiteral("resposta malformada (%1)").arg(r.errorString()));
}

No leDocumento(const QByteArray& corpo) {
    if (corpo.trimmed().isEmpty())
        throw falha(QStringLiteral("resposta vazia"));
    QXmlStreamReader r(corpo);
    std::optional<No> raiz;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        recusaToken(token);
        if (token == QXmlStreamReader::StartElement)
            raiz = leElemento(r, 0);
    }
    // Catches errors outside the root element, such as content after its end; errors within it
    // have already thrown in leElemento.
    if (r.hasError())
        throw falha(QStringLiteral("resposta malformada (%1)").arg(r.errorString()));
    if (!raiz)
        throw falha(QStringLiteral("resposta vazia"));
    return std::move(*raiz);
}

// Finds the first direct child with that name. A null ns accepts any namespace, whereas an empty
// but non-null string would match only elements without one.
const No* filho(const No& pai, const QString& ns, const QString& nome) {
    for (const No& f : pai.filhos)
        if (f.nome == nome && (ns.isNull() || f.ns == ns))
            return &f;
    return nullptr;
}

// Indexes the element and all its descendants. If an id occurs twice, the later one in document
// order replaces the earlier.
void indexaIds(const No& no, QHash<QString, const No*>& ids) {
    if (!no.id.isEmpty())
        ids.insert(no.id, &no);
    for (const No& f : no.filhos) indexaIds(f, ids);
}

// The element that holds the value of `no`: itself, or the one its href points at.
const No& resolve(const No& no, const QHash<QString, const No*>& ids) {
    const No* atual = &no;
    // Up to eight references are followed and a ninth throws, so two elements pointing at each
    // other end in an error instead of an endless loop. An href without "#" or with an unknown id
    // throws too; nothing outside the message is fetched.
    for (int salto = 0; !atual->href.isEmpty(); ++salto) {
        const No* alvo = atual->href.startsWith(QLatin1Char('#')) ? ids.value(atual->href.mid(1)) : nullptr;
        if (alvo == nullptr || salto >= kSaltosMaximos)
            throw falha(QStringLiteral("resposta inesperada (referência inválida)"));
        atual = alvo;
    }
    return *atual;
}

// Matches members by local name, ignoring namespaces and their order. Unknown members are skipped,
// absent ones stay empty, and a repeated one keeps its last value. Each member may itself be a
// reference.
CepStruct leCepStruct(const No& item, const QHash<QString, const No*>& ids) {
    CepStruct cep;
    const std::pair<const char*, QString CepStruct::*> membros[] = {
        {"cod_munic", &CepStruct::cod_munic},   {"cep", &CepStruct::cep},
        {"endereco", &CepStruct::endereco},     {"uf", &CepStruct::uf},
        {"nome_munic", &CepStruct::nome_munic}, {"bairro", &CepStruct::bairro}};
    for (const No& f : item.filhos) {
        for (const auto& [nome, membro] : membros) {
            if (f.nome == QLatin1String(nome)) {
                const No& valor = resolve(f, ids);
                cep.*membro = valor.nulo ? QString() : valor.texto;
            }
        }
    }
    return cep;
}

}  // namespace

QByteArray envelopeChamada(const QString& operacao, const std::vector<ArgumentoSoap>& argumentos) {
    QByteArray saida;
    QXmlStreamWriter w(&saida);
    w.writeStartDocument();
    // Declarations made before any element is open are attached to the next one, so these four
    // prefixes land on Envelope.
    w.writeNamespace(kEnvelopeNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kXsdNs, QStringLiteral("xsd"));
    w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
    w.writeNamespace(kEncodingNs, QStringLiteral("SOAP-ENC"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Body"));
    w.writeAttribute(kEnvelopeNs, QStringLiteral("encodingStyle"), kEncodingNs);
    // Body's start tag is still open at this point, so NS1 is declared on Body and the operation
    // element below uses it.
    w.writeNamespace(QLatin1String(kCepServicoNamespace), QStringLiteral("NS1"));
    w.writeStartElement(QLatin1String(kCepServicoNamespace), operacao);
    for (const ArgumentoSoap& a : argumentos) {
        // Argument elements carry no namespace, as RPC style has it for parameters.
        // writeCharacters escapes markup, so a value with "<" or "&" remains plain text.
        w.writeStartElement(a.nome);
        w.writeAttribute(kXsiNs, QStringLiteral("type"), a.tipo);
        w.writeCharacters(a.valor);
        w.writeEndElement();
    }
    // Closes the elements still open: the operation, Body and Envelope.
    w.writeEndDocument();
    return saida;
}

CepStructArray leRespostaCep(const QByteArray& corpo, const QString& operacao) {
    const No envelope = leDocumento(corpo);
    if (envelope.ns != kEnvelopeNs || envelope.nome != QStringLiteral("Envelope"))
        throw falha(QStringLiteral("resposta inesperada (não é um envelope SOAP)"));
    const No* body = filho(envelope, kEnvelopeNs, QStringLiteral("Body"));
    if (body == nullptr || body->filhos.empty())
        throw falha(QStringLiteral("resposta inesperada (envelope sem conteúdo)"));

    const No& primeiro = body->filhos.front();
    // The fault is tested before the response name; otherwise it would be reported as an
    // unexpected element and the service's own text would be lost.
    if (primeiro.ns == kEnvelopeNs && primeiro.nome == QStringLiteral("Fault")) {
        const No* texto = filho(primeiro, QString(), QStringLiteral("faultstring"));
        throw falha(texto != nullptr && !texto->texto.trimmed().isEmpty()
                        ? texto->texto.trimmed()
                        : QStringLiteral("falha sem descrição"));
    }
    if (primeiro.nome != operacao + QStringLiteral("Response"))
        throw falha(QStringLiteral("resposta inesperada (%1)").arg(primeiro.nome));
    if (primeiro.filhos.empty())
        throw falha(QStringLiteral("resposta inesperada (sem retorno)"));

    QHash<QString, const No*> ids;
    // The whole Body is indexed, not just the response, because SOAP encoding may place referenced
    // values beside the response element.
    indexaIds(*body, ids);
    // The return value is taken by position, as the first child, whatever its name.
    const No& retorno = resolve(primeiro.filhos.front(), ids);
    CepStructArray resultado;
    // A nil return is a valid answer without codes and gives an empty array, not an error.
    if (retorno.nulo)
        return resultado;
    resultado.reserve(retorno.filhos.size());
    for (const No& item : retorno.filhos) resultado.push_back(leCepStruct(resolve(item, ids), ids));
    return resultado;
}

}  // namespace quaro::soapcep
