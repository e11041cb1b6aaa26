#pragma once
// One HTTP exchange over libcurl. Every exchange gets its own handle and connection and keeps
// nothing afterwards. The server's certificate is always verified (the system's trust store plus,
// for private deployments, one extra CA file); there is deliberately no switch to turn that off.
// Time-outs are finite, redirections are never followed and the answer's size is capped, so a
// stalled or runaway server costs the caller at most the total time-out, and a caller that gives
// a presenter (TransferWait.h) keeps its windows painting and can give the wait up at once.

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>
#include "TransferWait.h"

namespace net {

struct HttpOptions {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 60'000;  // the whole exchange, connecting included
    qint64 maxResponseBytes = 16 << 20;
    QString extraCaFile;  // PEM file with CA certificates trusted besides the system's
    // What the user waits for, in the user's words ("Consultando o CEP no serviço de CEP").
    QString waitingFor;
    // Shows the wait and offers to give it up; empty: the calling thread simply blocks.
    WaitPresenterFactory presenter;
};

// The kinds of transport failure a user can meet and act on, told apart so that the caller can say
// them in the user's words; the library's own text stays for the log.
enum class TransferFailure {
    None,
    NoConnection,        // nothing listens at the address, or the network is down
    TimedOut,            // connecting or the whole exchange took longer than allowed
    CertificateRefused,  // the server's certificate was not trusted
    NameNotFound,        // the server's (or the proxy's) name does not resolve
    Other,
};

enum class HttpMethod { Post, Get, Put };

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    QString url;          // sent as given: no normalisation of slashes or dot segments
    HttpHeaders headers;  // added to what HTTP itself requires; nothing else is sent
    QByteArray body;      // POST and PUT only
};

// A text field or a file of a multipart/form-data body.
struct FormPart {
    QByteArray name;
    QByteArray data;
    std::optional<QString> fileName;  // set for a file part
    QByteArray contentType;           // file parts only
};

struct HttpResponse {
    bool ok = false;  // a 2xx answer arrived whole
    long status = 0;  // HTTP status, 0 when none arrived
    QByteArray body;  // set only when ok
    QString error;    // why the exchange failed; never contains request headers or bodies
    // The kind of a transport failure (None for an answer that arrived, even a refusing one).
    TransferFailure failure = TransferFailure::None;
    bool cancelled = false;  // the user gave the wait up
    // The request went out, in part or whole: without an answer the server may still have acted on
    // it. False when no connection was made, so the server cannot have seen the request.
    bool requestSent = false;
};

HttpResponse perform(const HttpRequest& request, const HttpOptions& options);
// POST of a multipart/form-data body; the Content-Type with its boundary is set here.
HttpResponse postMultipart(const QString& url, const HttpHeaders& headers, const std::vector<FormPart>& parts,
                           const HttpOptions& options);

// Content type of a file by its name, as the usual MIME mapping gives it.
QByteArray contentTypeForFile(const QString& fileName);

}  // namespace net
