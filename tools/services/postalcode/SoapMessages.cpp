/*
 * Reads SOAP requests and writes the responses, with Qt's stream reader and writer. Parsing is a
 * small state machine that yields an operation name and its arguments, or nothing if the envelope
 * is unacceptable. Regular answers and faults share startEnvelope, which leaves Body open for the
 * caller to fill and writeEndDocument to close. The hostile answers are assembled as plain text,
 * since they need a document type and unescaped entity references.
 */
#include "SoapMessages.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace services {
namespace {

// Requests are matched against this URI and not against a prefix, so a client may choose its own
// prefix. An envelope in another namespace, such as that of SOAP 1.2, is treated as having no
// Body.
const QString kEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

void startEnvelope(QXmlStreamWriter& w) {
    w.writeStartDocument();
    // Namespaces written before the first element are declared on that element, here Envelope, and
    // so hold for the whole document.
    w.writeNamespace(kEnvelopeNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kXsdNs, QStringLiteral("xsd"));
    w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
    w.writeNamespace(kEncodingNs, QStringLiteral("SOAP-ENC"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Body"));
}

void textMember(QXmlStreamWriter& w, const char* name, const QString& value) {
    w.writeStartElement(QString::fromLatin1(name));
    // The xsd prefix sits inside an attribute value, where the writer does not manage it. It
    // resolves only because startEnvelope declares exactly that prefix.
    w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("xsd:string"));
    w.writeCharacters(value);
    w.writeEndElement();
}

// The head of a ConsultaCep response up to the open first item, for the hostile variants.
QByteArray hostileResponse(const QByteArray& doctype, const QByteArray& reference) {
    // The document type has to stand between the XML declaration and the root element. The
    // reference is inserted raw: writeCharacters, as used in textMember, would turn its & into
    // &amp; and leave nothing to expand.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + doctype +
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<SOAP-ENV:Body><NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_KVR-IKVRCep\" "
           "xmlns:NS2=\"urn:ActionWebService\">"
           "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct[1]\">"
           "<item xsi:type=\"NS2:CepStruct\"><cod_munic>5002704</cod_munic><cep>79002000</cep>"
           "<endereco>" +
           reference +
           "</endereco><uf>MS</uf><nome_munic>CAMPO GRANDE</nome_munic><bairro>CENTRO</bairro></item>"
           "</return></NS1:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace

std::optional<SoapCall> parseSoapCall(const QByteArray& body) {
    QXmlStreamReader reader(body);
    // Tracks the nesting depth that matters: Outside → Body → Operation → Argument, and back one
    // step per end tag. Elements met while Outside, such as Envelope or a Header, are passed over.
    enum class Where { Outside, Body, Operation, Argument } where = Where::Outside;
    SoapCall call;
    QString argument;
    bool bodySeen = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                // Any document type ends the parse, so entities declared by a request are never
                // used. Predefined ones such as &amp; arrive as ordinary characters and are
                // unaffected.
                return std::nullopt;
            case QXmlStreamReader::StartElement:
                if (where == Where::Outside && reader.namespaceUri() == kEnvelopeNs &&
                    reader.name() == QStringLiteral("Body")) {
                    where = Where::Body;
                    bodySeen = true;
                } else if (where == Where::Body && call.operation.isEmpty()) {
                    // The first element inside Body is the operation, and it must be in the
                    // service's namespace. Argument elements are taken by local name alone.
                    if (reader.namespaceUri() != QLatin1String(kCepNamespace))
                        return std::nullopt;
                    call.operation = reader.name().toString();
                    where = Where::Operation;
                } else if (where == Where::Operation) {
                    argument = reader.name().toString();
                    // Creating the entry at once keeps an empty argument in the map. If a name is
                    // repeated, this resets the value, so the last one counts.
                    call.arguments[argument] = QString();
                    where = Where::Argument;
                } else if (where == Where::Argument) {
                    return std::nullopt;  // arguments are simple values
                }
                break;
            case QXmlStreamReader::Characters:
                // The reader may deliver one value in several pieces, hence the appending.
                // Whitespace between elements is dropped because no argument is open there.
                if (where == Where::Argument)
                    call.arguments[argument] += reader.text().toString();
                break;
            case QXmlStreamReader::EndElement:
                if (where == Where::Argument)
                    where = Where::Operation;
                else if (where == Where::Operation)
                    where = Where::Body;
                else if (where == Where::Body)
                    where = Where::Outside;
                break;
            default:
                break;
        }
    }
    // A truncated or malformed body ends the loop with a reader error, so a call collected up to
    // that point is discarded.
    if (reader.hasError() || !bodySeen || call.operation.isEmpty())
        return std::nullopt;
    return call;
}

QByteArray soapArrayResponse(const QString& operation, const std::vector<CepEntry>& entries) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    startEnvelope(w);
    // This must directly follow startEnvelope: Body's start tag is still open, so the attribute
    // and the two namespaces land on Body.
    w.writeAttribute(kEnvelopeNs, QStringLiteral("encodingStyle"), kEncodingNs);
    w.writeNamespace(QLatin1String(kCepNamespace), QStringLiteral("NS1"));
    w.writeNamespace(QLatin1String(kCepTypesNamespace), QStringLiteral("NS2"));
    w.writeStartElement(QLatin1String(kCepNamespace), operation + QStringLiteral("Response"));
    w.writeStartElement(QStringLiteral("return"));
    w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
    // The count must equal the number of items written below; two entries give "NS2:CepStruct[2]"
    // and none give "[0]". The prefix is plain text here and depends on the NS2 declaration above.
    w.writeAttribute(kEncodingNs, QStringLiteral("arrayType"),
                     QStringLiteral("NS2:CepStruct[%1]").arg(entries.size()));
    for (const CepEntry& e : entries) {
        w.writeStartElement(QStringLiteral("item"));
        w.writeAttribute(kXsiNs, QStringLiteral("type"), QStringLiteral("NS2:CepStruct"));
        textMember(w, "cod_munic", e.cod_munic);
        textMember(w, "cep", e.cep);
        textMember(w, "endereco", e.endereco);
        textMember(w, "uf", e.uf);
        textMember(w, "nome_munic", e.nome_munic);
        textMember(w, "bairro", e.bairro);
        w.writeEndElement();
    }
    // Closes every element still open: return, the response element, Body and Envelope.
    w.writeEndDocument();
    return out;
}

QByteArray soapFault(const QString& faultCode, const QString& faultString) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    startEnvelope(w);
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Fault"));
    // The children of Fault are written without a namespace. The code's own SOAP-ENV prefix is
    // text that relies on the declaration on Envelope.
    w.writeTextElement(QStringLiteral("faultcode"), faultCode);
    w.writeTextElement(QStringLiteral("faultstring"), faultString);
    w.writeEndDocument();
    return out;
}

QByteArray entityExpansionResponse() {
    QByteArray doctype = "<!DOCTYPE SOAP-ENV:Envelope [\n<!ENTITY l0 \"lol\">\n";
    // Each level refers ten times to the one below: l1 stands for 10 copies of "lol", l2 for 100,
    // and l9 for 10^9, about 3 billion characters, while the document itself stays tiny.
    for (int level = 1; level <= 9; ++level) {
        doctype += "<!ENTITY l" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i) doctype += "&l" + QByteArray::number(level - 1) + ";";
        doctype += "\">\n";
    }
    doctype += "]>\n";
    return hostileResponse(doctype, "&l9;");
}

QByteArray externalEntityResponse() {
    // A reader that resolves external entities would put the file's content into endereco; one
    // that refuses the document type never gets that far.
    return hostileResponse(
        "<!DOCTYPE SOAP-ENV:Envelope [\n<!ENTITY segredo SYSTEM \"file:///etc/passwd\">\n]>\n", "&segredo;");
}

}  // namespace services
