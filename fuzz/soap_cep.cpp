// The postal code service's answer as the client reads it: any body is either a list of postal
// codes or a db::Error (a SOAP fault or a refused answer). The request envelope is built from the
// same bytes and must read back as well-formed XML.

#include "FuzzInput.h"
#include "db/Errors.h"
#include "postalcode/WS_CEP_Soap.h"

#include <QXmlStreamReader>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    for (const QString& operacao : {QStringLiteral("ConsultaCep"), QStringLiteral("PesquisaCep")}) {
        try {
            (void)quaro::soapcep::leRespostaCep(body, operacao);
        } catch (const db::Error&) {
        }
    }
    const std::vector<QByteArray> parts = fuzz::split(data, size, 3);
    const QString value = QString::fromUtf8(parts[2]);
    const QByteArray envelope = quaro::soapcep::envelopeChamada(
        QStringLiteral("ConsultaCep"), {{QStringLiteral("cep"), QStringLiteral("xsd:string"), value}});
    QXmlStreamReader reader(envelope);
    while (!reader.atEnd()) reader.readNext();
    // Text that XML 1.0 cannot carry (control characters) may be refused; nothing else may.
    bool representable = true;
    for (const QChar c : value)
        representable = representable && (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') &&
                        c.unicode() != 0xFFFE && c.unicode() != 0xFFFF;
    if (representable && !value.contains(QChar::ReplacementCharacter) && reader.hasError())
        std::abort();  // the request envelope is not well-formed XML
    return 0;
}
