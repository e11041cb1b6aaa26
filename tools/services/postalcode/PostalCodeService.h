#pragma once
// Local stand-in of the product's postal code web service (interface IKVRCep) for tests and the
// demo: SOAP 1.1 over plain HTTP on the loopback address only, answering ConsultaCep and
// ConsultaEndereco from a data file of postal codes.
//
// Authentication: every call carries pHashAut, the upper-case hexadecimal MD5 of
// prefix + identification + code + suffix, where the identification is the caller's database name
// and company CNPJ digits. The service knows the three fixed parts and the identifications of its
// clients; a digest that matches none of them gets a SOAP fault.
//
// Switches make it answer the awkward ways a real service can: a fault, an HTTP error, an answer
// that never comes, hostile XML, an oversized or broken body.

#include "PostalCodeData.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace services {

inline constexpr int kDefaultPostalCodePort = 8095;

struct DigestParts {
    QString prefix;  // two characters
    QString code;    // one character
    QString suffix;  // seven characters
};

// The upper-case hexadecimal MD5 the service expects from a client with this identification.
QString postalCodeDigest(const DigestParts& parts, const QString& identification);

enum class PostalCodeBehaviour {
    Normal,
    Fail,             // HTTP 500 with a SOAP fault "SOAP-ENV:Server"
    Unavailable,      // HTTP 503 with a plain text body
    Stall,            // holds the answer back until release() or stop()
    EntityExpansion,  // a response whose DTD declares nested entities (the "billion laughs")
    ExternalEntity,   // a response whose DTD declares an external entity on a local file
    Oversized,        // a well-formed response of several megabytes
    NotXml,           // a body that is not XML
};

// What a call carried, as the service read it.
struct RecordedCall {
    QString soapAction;  // header value without quotes
    QString operation;
    std::map<QString, QString> arguments;
    bool authenticated = false;
};

class PostalCodeService {
public:
    PostalCodeService(std::vector<CepEntry> data, DigestParts parts);
    ~PostalCodeService();  // stops
    PostalCodeService(const PostalCodeService&) = delete;
    PostalCodeService& operator=(const PostalCodeService&) = delete;

    // Listens on 127.0.0.1 (port 0: a free one) in threads of its own; returns the port.
    int start(int port = 0);
    // Stops listening, releases stalled answers and joins the thread. Safe to call twice.
    void stop();
    int port() const;
    // "http://127.0.0.1:<port>", without the service's path.
    QString baseUrl() const;

    // --- configuration (thread-safe) ---------------------------------------------------------
    void addClient(const QString& identification);
    void setBehaviour(PostalCodeBehaviour behaviour);
    // Lets stalled answers go (they then answer normally).
    void release();
    // Adds a code in front of the data file's (it wins over a code of the same number).
    void addEntry(const CepEntry& entry);

    std::vector<RecordedCall> calls() const;
    void clearCalls();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace services
