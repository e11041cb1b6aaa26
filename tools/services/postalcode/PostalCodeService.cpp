/*
 * Runs an HTTP server on the loopback address and answers SOAP posts through State::handle, on
 * httplib's threads. A request is parsed, recorded together with its authentication result, passed
 * to the configured behaviour, then checked and looked up in the entries. The State mutex guards
 * what callers may change while requests run: entries, digests, behaviour, recorded calls and the
 * two stall signals. The server, thread and port are not guarded, so start, stop and the port
 * getters belong on one thread. After stop, start may be called again.
 */
#include "PostalCodeService.h"

#include "SoapMessages.h"

#include <httplib.h>
#include <QCryptographicHash>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace services {

QString postalCodeDigest(const DigestParts& parts, const QString& identification) {
    // The parts are joined without separators and hashed as UTF-8. The result is 32 upper-case
    // characters, and handle compares it case-sensitively, so a lower-case digest does not match.
    const QByteArray text = (parts.prefix + identification + parts.code + parts.suffix).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toUpper());
}

struct PostalCodeService::State {
    DigestParts parts;
    mutable std::mutex mutex;
    std::vector<CepEntry> data;
    std::set<QString> digests;  // what the known clients send
    PostalCodeBehaviour behaviour = PostalCodeBehaviour::Normal;
    std::vector<RecordedCall> calls;
    std::condition_variable released;
    bool stopRequested = false;
    // A counter instead of a flag, so that one release frees the calls waiting now and nobody has
    // to reset it for later ones.
    unsigned releaseCount = 0;

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = -1;

    static void answer(httplib::Response& response, int status, const QByteArray& body,
                       const char* contentType = "text/xml; charset=utf-8") {
        response.status = status;
        response.set_content(body.toStdString(), contentType);
    }

    static void fault(httplib::Response& response, const char* code, const char* text) {
        // Client and server faults alike go out with HTTP 500; only the code inside the envelope
        // tells them apart. The text is read as UTF-8 because the messages contain accents.
        answer(response, 500, soapFault(QString::fromLatin1(code), QString::fromUtf8(text)));
    }

    // Waits until released or stopped; bounded so a forgotten stall cannot hang a test run.
    void stall() {
        std::unique_lock lock(mutex);
        // Each waiting call compares against its own snapshot. If it enters at count 2, release()
        // makes it 3 and the call goes on; a call arriving afterwards remembers 3 and waits for
        // the next release.
        const unsigned seen = releaseCount;
        released.wait_for(lock, std::chrono::minutes(5),
                          [&] { return stopRequested || releaseCount != seen; });
    }

    // Answers instead of the normal answer; false when the behaviour is Normal (or a stall ended).
    bool misbehave(PostalCodeBehaviour b, httplib::Response& response) {
        switch (b) {
            case PostalCodeBehaviour::Normal:
                return false;
            case PostalCodeBehaviour::Stall:
                stall();
                return false;
            case PostalCodeBehaviour::Fail:
                fault(response, "SOAP-ENV:Server", "Erro interno do servidor de CEP");
                return true;
            case PostalCodeBehaviour::Unavailable:
                answer(response, 503, "Servico indisponivel", "text/plain");
                return true;
            case PostalCodeBehaviour::EntityExpansion:
                answer(response, 200, entityExpansionResponse());
                return true;
            case PostalCodeBehaviour::ExternalEntity:
                answer(response, 200, externalEntityResponse());
                return true;
            case PostalCodeBehaviour::Oversized: {
                // The street text alone comes to 40,000 × 80 = 3.2 million characters, before any
                // markup.
                std::vector<CepEntry> many(
                    40'000, CepEntry{QStringLiteral("5002704"), QStringLiteral("79002000"),
                                     QString(80, QLatin1Char('X')), QStringLiteral("MS"),
                                     QStringLiteral("CAMPO GRANDE"), QStringLiteral("CENTRO")});
                answer(response, 200, soapArrayResponse(QStringLiteral("ConsultaCep"), many));
                return true;
            }
            case PostalCodeBehaviour::NotXml:
                // The html element is left open, so the body is not well-formed, yet it goes out
                // as status 200 with the XML content type.
                answer(response, 200, "<html><body>Bad gateway</body>");
                return true;
        }
        return false;
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        // Clients may send the header value in quotes. The size check keeps a lone quote character
        // from counting as both the opening and the closing one.
        QString action = QString::fromStdString(request.get_header_value("SOAPAction")).trimmed();
        if (action.size() >= 2 && action.startsWith(QLatin1Char('"')) && action.endsWith(QLatin1Char('"')))
            action = action.mid(1, action.size() - 2);
        const std::optional<SoapCall> call = parseSoapCall(QByteArray::fromStdString(request.body));

        RecordedCall recorded;
        // Recording comes before every check, so refused and stalled calls show up too. A body
        // that does not parse leaves the operation empty and authenticated false.
        recorded.soapAction = action;
        PostalCodeBehaviour b;
        {
            std::lock_guard lock(mutex);
            if (call) {
                recorded.operation = call->operation;
                recorded.arguments = call->arguments;
                recorded.authenticated = digests.count(call->argument("pHashAut")) > 0;
            }
            calls.push_back(recorded);
            // The behaviour is copied so that the lock is free before misbehave runs: stall()
            // locks the same mutex and would deadlock otherwise.
            b = behaviour;
        }
        // This precedes the validity checks, so a configured failure answers even malformed or
        // unauthenticated requests. A released stall falls through to those checks.
        if (misbehave(b, response))
            return;
        if (!call)
            return fault(response, "SOAP-ENV:Client", "Requisição SOAP inválida");
        if (action != QLatin1String(kCepNamespace) + QLatin1Char('#') + call->operation)
            return fault(response, "SOAP-ENV:Client", "SOAPAction não corresponde à operação");
        if (!recorded.authenticated)
            return fault(response, "SOAP-ENV:Client", "Falha na autenticação do cliente");

        std::vector<CepEntry> found;
        if (call->operation == QStringLiteral("ConsultaCep")) {
            std::lock_guard lock(mutex);
            found = findByCode(data, call->argument("cep"));
            // At most one entry is returned. No match is not a fault: the response then carries an
            // empty array.
            if (found.size() > 1)
                found.resize(1);
        } else if (call->operation == QStringLiteral("ConsultaEndereco")) {
            bool ok = false;
            // A missing argument reads as an empty string, which toInt rejects, so leaving out
            // limit gives this fault as well.
            const int limit = call->argument("limit").trimmed().toInt(&ok);
            if (!ok)
                return fault(response, "SOAP-ENV:Client", "Parâmetro limit inválido");
            std::lock_guard lock(mutex);
            found = findByAddress(data, call->argument("endereco"), call->argument("bairro"),
                                  call->argument("nome_munic"), call->argument("uf"), limit);
        } else {
            return fault(response, "SOAP-ENV:Client", "Operação desconhecida");
        }
        answer(response, 200, soapArrayResponse(call->operation, found));
    }
};

PostalCodeService::PostalCodeService(std::vector<CepEntry> data, DigestParts parts)
    : state_(std::make_unique<State>()) {
    state_->data = std::move(data);
    state_->parts = std::move(parts);
}

PostalCodeService::~PostalCodeService() {
    stop();
}

int PostalCodeService::start(int port) {
    State& s = *state_;
    if (s.server)
        throw std::logic_error("postal code stand-in: already started");
    s.server = std::make_unique<httplib::Server>();
    // The handler keeps a reference to State, which must therefore outlive the server thread;
    // stop() joins that thread before State is destroyed.
    s.server->Post(kCepServicePath, [&s](const httplib::Request& request, httplib::Response& response) {
        s.handle(request, response);
    });
    // 1 << 20 is 1,048,576 bytes. httplib refuses larger request bodies itself, so they never
    // reach handle.
    s.server->set_payload_max_length(1 << 20);
    {
        std::lock_guard lock(s.mutex);
        // An earlier stop() leaves the flag set; without clearing it, stalls after a restart would
        // end at once.
        s.stopRequested = false;
    }
    if (port == 0)
        s.port = s.server->bind_to_any_port("127.0.0.1");
    else
        s.port = s.server->bind_to_port("127.0.0.1", port) ? port : -1;
    if (s.port <= 0) {
        // A non-null server means "started", so it is dropped here to let the caller try again
        // with another port.
        s.server.reset();
        throw std::runtime_error("postal code stand-in: cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    // The port was bound on the caller's thread, so a port in use is reported by an exception from
    // start and not lost in the background.
    s.thread = std::thread([&s] { s.server->listen_after_bind(); });
    // stop() only reaches a server that is already running, so wait (boundedly) until it is.
    for (int i = 0; i < 500 && !s.server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return s.port;
}

void PostalCodeService::stop() {
    State& s = *state_;
    if (!s.server)
        return;
    {
        std::lock_guard lock(s.mutex);
        // Set under the mutex so that a stalled call cannot miss it between testing its condition
        // and going to sleep. Stalled handlers must be let go before the join, because the server
        // waits for its workers when it shuts down.
        s.stopRequested = true;
    }
    s.released.notify_all();
    s.server->stop();
    if (s.thread.joinable())
        s.thread.join();
    s.server.reset();
}

int PostalCodeService::port() const {
    return state_->port;
}

QString PostalCodeService::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(state_->port);
}

void PostalCodeService::addClient(const QString& identification) {
    std::lock_guard lock(state_->mutex);
    state_->digests.insert(postalCodeDigest(state_->parts, identification));
}

// Applies to requests that have not yet copied the behaviour. A call already stalled stays so,
// even after a switch to Normal, until release() or stop().
void PostalCodeService::setBehaviour(PostalCodeBehaviour behaviour) {
    std::lock_guard lock(state_->mutex);
    state_->behaviour = behaviour;
}

void PostalCodeService::release() {
    {
        std::lock_guard lock(state_->mutex);
        // With no call waiting this has no lasting effect, since later calls take the new count as
        // their starting point.
        ++state_->releaseCount;
    }
    state_->released.notify_all();
}

void PostalCodeService::addEntry(const CepEntry& entry) {
    std::lock_guard lock(state_->mutex);
    state_->data.insert(state_->data.begin(), entry);
}

std::vector<RecordedCall> PostalCodeService::calls() const {
    std::lock_guard lock(state_->mutex);
    return state_->calls;
}

void PostalCodeService::clearCalls() {
    std::lock_guard lock(state_->mutex);
    state_->calls.clear();
}

}  // namespace services
