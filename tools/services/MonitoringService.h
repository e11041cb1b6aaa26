#pragma once
// Local stand-in of the socio-environmental monitoring service (NicePlanet / SMGEO) for tests and
// the demo: HTTPS on the loopback address only, the resources the module's client uses, requests
// whose state advances over time, and switches that make a resource answer one of the awkward
// ways a real service answers (refused login, HTTP 401, "error" true, trailing text, a BOM, a
// stall, an oversized body...).
//
// Resources are found by the path's segments: "/api/<resource>[/<id>]" (extra slashes ignored),
// so any configured prefix works. GET on "solicitacao" with "?propriedade=<id>" lists that
// property's requests (how a client finds a request whose answer it lost). Every resource but
// "autenticacao" requires a token the service issued, in the X-Token header.

#include "Certificate.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

// Default port of the demo's configuration rows (https://127.0.0.1:8443).
inline constexpr int kDefaultMonitoringPort = 8443;

struct Credentials {
    std::string email;
    std::string senha;
    std::string dominio;
};

// A way for a resource to answer instead of its normal answer.
enum class Fault {
    None,
    RefuseLogin,     // autenticacao: an empty "X-Token" and a message
    Http401,         // status 401 with a JSON body
    ErrorTrue,       // {"error":true,"message":...}
    DadosPresent,    // "error" true plus "dados" holding the record the service already has
    InsertIdString,  // "insert_id" as a string
    TrailingText,    // the normal answer followed by text after the closing brace
    NullStatus,      // "status" (and "status_solicitacao") null
    ByteOrderMark,   // the normal answer after a UTF-8 byte-order mark
    EmptyList,       // []
    AnswerFalse,     // False (the service's "not found")
    Stall,           // answers nothing until the service stops
    TakeThenStall,   // takes the request in as usual, then never answers (a lost answer)
    Oversized,       // a body of several megabytes
};

struct RecordedRequest {
    std::string method;
    std::string path;                               // as received, slashes unchanged, without the query
    std::multimap<std::string, std::string> query;  // the URL's query parameters
    std::string resource;
    std::multimap<std::string, std::string> headers;  // names lower-case
    std::string body;
    std::vector<std::pair<std::string, std::string>> formFields;  // multipart text fields
    std::optional<std::string> fileName;                          // multipart file part
    std::string fileContent;
    std::string fileContentType;
};

// A monitoring verdict the service answers for a request in state "2".
struct Verdict {
    std::string situacao = "1";  // 0 open, 1 cleared, 2 alert, 3 blocked
    bool latitudeAsNumber = true;
    bool withAnotacoes = true;
};

class MonitoringService {
public:
    MonitoringService(Certificate certificate, Credentials credentials);
    ~MonitoringService();  // stops
    MonitoringService(const MonitoringService&) = delete;
    MonitoringService& operator=(const MonitoringService&) = delete;

    // Listens on 127.0.0.1 (port 0: a free one) in a thread of its own; returns the port.
    int start(int port = 0);
    // Stops listening, releases stalled answers and joins the thread. Safe to call twice.
    void stop();
    int port() const;
    std::string baseUrl() const;  // https://127.0.0.1:<port>

    // --- switches (thread-safe) ------------------------------------------------------------
    void setFault(const std::string& resource, Fault fault);
    // Answers a resource with exactly this status and body.
    void setAnswer(const std::string& resource, int status, std::string body);
    void clearSwitches();
    // How long a request stays in each state before it advances (0: never advances by itself).
    void setStateStep(std::chrono::seconds step);

    // --- data ------------------------------------------------------------------------------
    void addProducer(const std::string& cpf, const std::string& id, const std::string& status = "Ativo");
    void addProperty(const std::string& car, const std::string& id, const std::string& status = "Ativo");
    void addLink(const std::string& propertyId, const std::string& producerId);
    // Sets a request's state (it no longer advances by itself) and, for state "2", its verdict.
    void setRequestState(int requestId, const std::string& statusSolicitacao, const std::string& parecer = {},
                         std::optional<Verdict> verdict = std::nullopt);
    // Takes in a request the product database already lists as filed (the demo's open requests):
    // from now on it is known under its key and advances like a new one.
    void adoptRequest(int requestId);
    // Key the next new request gets.
    void setNextRequestId(int id);

    std::vector<RecordedRequest> requests() const;
    void clearRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace services
