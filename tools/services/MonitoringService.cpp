#include "MonitoringService.h"

#include <algorithm>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <ctime>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace services {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

namespace {

// Each byte becomes two digits, high half first, so 24 bytes give a 48-character token.
std::string randomHex(int bytes) {
    std::vector<unsigned char> data(static_cast<size_t>(bytes));
    RAND_bytes(data.data(), bytes);
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (unsigned char b : data) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Local time, 19 characters long. The first ten are the date alone, which normal() cuts out for
// "data_monitoramento".
std::string serviceDate(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &parts);
    return buffer;
}

// Empty pieces are dropped, so "/api//solicitacao_consulta/1001" gives "solicitacao_consulta" and
// "1001". Only a leading "api" is removed; whatever comes first after it is taken as the resource.
std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream stream(path);
    std::string part;
    while (std::getline(stream, part, '/'))
        if (!part.empty())
            parts.push_back(part);
    if (!parts.empty() && parts.front() == "api")
        parts.erase(parts.begin());
    return parts;
}

struct Answer {
    int status = 200;
    std::string body;
};

// The ordered Json type keeps members in the order they were written, so the body text comes out
// in that order too.
Answer json(const Json& value, int status = 200) {
    return {status, value.dump()};
}

}  // namespace

// Everything the server threads and the public methods share. The answering helpers (statusOf,
// login, normal, withFault) do not lock by themselves: handle() calls them with the mutex already
// held, and locking it again inside them would deadlock.
struct MonitoringService::State {
    struct Request {
        // 0 marks an entry that operator[] has just created; setRequestState() and adoptRequest()
        // rely on it to tell new from known.
        int id = 0;
        std::string pecuarista, propriedade, unidade, prioridade, observacoes;
        // The steady clock drives the advance through the states, so changing the system time
        // cannot move a request; createdWall serves only for the dates shown.
        Clock::time_point created;
        std::time_t createdWall = 0;
        // Once set, it overrides the state computed from the age.
        std::optional<std::string> fixedStatus;
        // Empty means that parecerOf() supplies the usual text for the state.
        std::string parecer;
        // Without a value, verdictOf() derives a verdict from the property.
        std::optional<Verdict> verdict;
    };

    Certificate certificate;
    Credentials credentials;
    // Not null means started: start() refuses to run then, and stop() does nothing when it is
    // null.
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    // Waited on by stalled handlers together with stopRequested, and signalled by stop().
    std::condition_variable stopping;
    bool stopRequested = false;
    std::map<std::string, Fault> faults;
    std::map<std::string, Answer> scripted;
    std::chrono::seconds step{0};
    // Tokens issued by login(). None is ever removed, so they stay valid across stop() and a new
    // start().
    std::set<std::string> tokens;
    std::map<std::string, std::pair<std::string, std::string>> producers;   // cpf -> id, status
    std::map<std::string, std::pair<std::string, std::string>> properties;  // car -> id, status
    std::vector<std::pair<std::string, std::string>> links;                 // property, producer
    std::map<int, Request> requestsById;
    int nextRequestId = 1001;
    // One counter for files, new records and documents, so their ids do not collide with each
    // other; filed requests count separately in nextRequestId.
    int nextInsertId = 500;
    // Grows with each handled request until clearRequests().
    std::vector<RecordedRequest> recorded;

    // --- normal answers ------------------------------------------------------------------
    std::string statusOf(const Request& r) const {
        if (r.fixedStatus)
            return *r.fixedStatus;
        // A step of 0 means no advance by time, and it also must not reach the division below.
        if (step.count() <= 0)
            return "0";
        // Whole steps since creation, rounded down. With a step of 10 seconds, an age of 9 s gives
        // 0, 10 to 19 s gives 1, and from 20 s on the request is in its final state, "2" or "3".
        const auto stage = (Clock::now() - r.created) / step;
        if (stage <= 0)
            return "0";
        if (stage == 1)
            return "1";
        // Properties whose identifier ends in 7 lack data at the service; the rest get a verdict.
        return !r.propriedade.empty() && r.propriedade.back() == '7' ? "3" : "2";
    }

    // A text set for the request wins whatever its state; otherwise only the final states "2" and
    // "3" have one.
    std::string parecerOf(const Request& r, const std::string& status) const {
        if (!r.parecer.empty())
            return r.parecer;
        if (status == "3")
            return "CAR pendente de análise no SICAR; reenviar após a regularização.";
        if (status == "2")
            return "Propriedade analisada sem sobreposição a áreas embargadas.";
        return "";
    }

    Verdict verdictOf(const Request& r) const {
        if (r.verdict)
            return *r.verdict;
        Verdict v;
        // Hashing the identifier gives a property the same verdict each time it is asked for
        // during a run. Of the last decimal digit, 0 gives "3", 1 and 2 give "2", and 3 to 9 give
        // "1".
        const unsigned hash = unsigned(std::hash<std::string>{}(r.propriedade));
        v.situacao = hash % 10 == 0 ? "3" : hash % 10 < 3 ? "2" : "1";
        return v;
    }

    // A refused login is also HTTP 200; the client can tell it only by the empty "X-Token".
    Answer login(const std::string& body) {
        // With exceptions off, a malformed body becomes a discarded value that is no object, so
        // the fields read as empty and the login is refused.
        const Json request = Json::parse(body, nullptr, false);
        const auto text = [&](const char* name) {
            // The contains() test must come first, since operator[] on a const object may not be
            // used with a missing key.
            return request.is_object() && request.contains(name) && request[name].is_string()
                       ? request[name].get<std::string>()
                       : std::string();
        };
        // An empty configured password refuses every login, even one that sends an empty password.
        if (text("email") == credentials.email && text("senha") == credentials.senha &&
            text("dominio") == credentials.dominio && !credentials.senha.empty()) {
            const std::string token = randomHex(24);
            tokens.insert(token);
            return json(Json{{"X-Token", token}, {"message", "Autenticado com sucesso"}});
        }
        return json(Json{{"X-Token", ""}, {"message", "Usuário ou senha inválidos"}});
    }

    // The answer of a working service, chosen by resource. Except for "solicitacao", the HTTP
    // method makes no difference. It also changes state, filing requests and using up ids, so
    // faults that call it keep those effects.
    Answer normal(const RecordedRequest& req, const std::vector<std::string>& parts) {
        // The conditional yields a temporary string, whose life the reference extends to the end
        // of the function.
        const std::string& resource = parts.empty() ? std::string() : parts[0];
        const std::string id = parts.size() > 1 ? parts[1] : std::string();
        const Json body = Json::parse(req.body, nullptr, false);
        // Missing members and members that are not strings both read as empty, so a numeric "cpf":
        // 123 counts as not given.
        const auto member = [&](const char* name) {
            return body.is_object() && body.contains(name) && body[name].is_string()
                       ? body[name].get<std::string>()
                       : std::string();
        };
        if (resource == "pecuarista") {
            const auto it = producers.find(member("cpf"));
            // Not found is the bare JSON value false, while a hit is a list with one record.
            if (it == producers.end())
                return {200, "false"};
            return json(Json::array(
                {Json{{"id", it->second.first}, {"status", it->second.second}, {"cpf", it->first}}}));
        }
        if (resource == "propriedade") {
            const auto it = properties.find(member("car"));
            if (it == properties.end())
                return {200, "false"};
            return json(Json::array(
                {Json{{"id", it->second.first}, {"status", it->second.second}, {"car", it->first}}}));
        }
        if (resource == "vinculos") {
            Json list = Json::array();
            // The link ids are just positions in this answer: if the first and third stored links
            // belong to the property, they get "1" and "2".
            int n = 1;
            for (const auto& [property, producer] : links)
                if (property == id)
                    list.push_back(Json{
                        {"id", std::to_string(n++)}, {"propriedade", property}, {"pecuarista", producer}});
            return json(list);
        }
        if (resource == "solicitacao" && req.method == "GET") {
            const auto asked = req.query.find("propriedade");
            Json list = Json::array();
            // The map is sorted by id, so the list runs from the lowest id up. Without a
            // "propriedade" parameter nothing matches and the list is empty.
            for (const auto& [key, r] : requestsById)
                if (asked != req.query.end() && r.propriedade == asked->second)
                    list.push_back(Json{{"id", r.id},
                                        {"propriedade", r.propriedade},
                                        {"status_solicitacao", statusOf(r)},
                                        {"data_solicitacao", serviceDate(r.createdWall)}});
            return json(list);
        }
        // Reached for methods other than GET: this files a new request.
        if (resource == "solicitacao") {
            if (member("pecuarista").empty() || member("propriedade").empty())
                return json(Json{{"error", true}, {"message", "Pecuarista e propriedade são obrigatórios"}});
            Request r;
            r.id = nextRequestId++;
            r.pecuarista = member("pecuarista");
            r.propriedade = member("propriedade");
            r.unidade = member("unidade_origem");
            r.prioridade = member("prioridade");
            r.observacoes = member("observacoes");
            r.created = Clock::now();
            r.createdWall = std::time(nullptr);
            // Stored before answering, so a request exists even if its answer is later altered or
            // held back by a fault.
            requestsById[r.id] = r;
            return json(Json{{"error", false},
                             {"message", "Solicitação registrada"},
                             {"insert_id", r.id},
                             {"status_solicitacao", "0"},
                             {"status", "Ativo"},
                             {"data_solicitacao", serviceDate(r.createdWall)},
                             {"data_conclusao", ""}});
        }
        if (resource == "solicitacao_consulta") {
            // A missing or non-numeric id becomes 0, which is looked up like any other key and
            // with the default numbering finds nothing.
            const auto it = requestsById.find(std::atoi(id.c_str()));
            if (it == requestsById.end())
                return json(Json::array());
            const Request& r = it->second;
            const std::string status = statusOf(r);
            // Only finished requests carry a completion date, and it is the time of this query, so
            // it moves on from one query to the next.
            const bool done = status == "2" || status == "3";
            return json(Json::array({Json{{"id", std::to_string(r.id)},
                                          {"status", "Ativo"},
                                          {"status_solicitacao", status},
                                          {"parecer", parecerOf(r, status)},
                                          {"data_solicitacao", serviceDate(r.createdWall)},
                                          {"data_conclusao", done ? serviceDate(std::time(nullptr)) : ""}}}));
        }
        if (resource == "monitoramento") {
            const auto it = requestsById.find(std::atoi(id.c_str()));
            // Only state "2" has a monitoring result; unknown requests, those still under way and
            // those in "3" all give an empty list.
            if (it == requestsById.end() || statusOf(it->second) != "2")
                return json(Json::array());
            const Request& r = it->second;
            const Verdict v = verdictOf(r);
            // "latitude" starts as null to hold its place in the order of members; its value is
            // filled in further down.
            Json m{{"id", "M" + std::to_string(r.id)},
                   {"situacao", v.situacao},
                   {"biomas", "Cerrado"},
                   {"latitude", Json()},
                   {"longitude", -54.6295},
                   {"coordenadas_alteradas", false},
                   {"tipo_monitoramento", "Automático"},
                   {"data_monitoramento", serviceDate(std::time(nullptr)).substr(0, 10)},
                   {"analista", "Analista SMGEO"},
                   {"status", "Concluído"},
                   {"latitudeDecimal", "-20,4697"},
                   {"longitudeDecimal", "-54,6201"},
                   {"id_smba", 88123},
                   {"nao_teve_comercializacao", "N"},
                   {"data_cadastro_partida", 45000.5},
                   {"user_alteracao_partida", "smgeo"},
                   {"blockChainHash", "0x" + randomHex(16)},
                   {"analise_cartografica_complemento", "Sem observações"},
                   {"analise_cartografica_parecer", "Conforme"},
                   {"PDF", "https:\\/\\/127.0.0.1:" + std::to_string(port) + "\\/files\\/M" +
                               std::to_string(r.id) + ".pdf"},
                   {"parecer", parecerOf(r, "2")}};
            // "data_monitoramento" in the user's format, as the service writes it for Brazil.
            const std::string iso = m["data_monitoramento"].get<std::string>();
            // Turns "2024-03-05" into "05/03/2024" by cutting out day, month and year at their
            // fixed positions.
            m["data_monitoramento"] = iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
            // The same coordinate as a number or as a string, so that a client can be tried with
            // both types.
            if (v.latitudeAsNumber)
                m["latitude"] = -20.4697;
            else
                m["latitude"] = "-20.4697";
            // When switched off, the member is absent rather than null or empty.
            if (v.withAnotacoes)
                m["anotacoes"] = "Monitoramento sem pendências.";
            return json(Json::array({m}));
        }
        // Edits are confirmed without changing any stored data.
        if (resource.ends_with("_editar"))
            return json(Json{{"error", false}, {"message", "Registro alterado"}});
        if (resource.find("_files_") != std::string::npos) {
            // The body below is put together by hand because dump() writes slashes unescaped; a
            // JSON parser reads "\/" as a plain "/".
            const int n = nextInsertId++;
            // The service escapes the slashes of its URLs.
            return {200, "{\"error\":false,\"message\":\"Arquivo recebido\",\"insert_id\":" +
                             std::to_string(n) + ",\"url\":\"https:\\/\\/127.0.0.1:" + std::to_string(port) +
                             "\\/files\\/" + std::to_string(n) + ".pdf\"}"};
        }
        // Confirmed with a fresh id but not stored: a producer sent here is still unknown to
        // "pecuarista" until addProducer() is called.
        if (resource == "pecuarista_novo" || resource == "propriedade_nova" || resource == "vinculo_novo") {
            if (resource == "pecuarista_novo") {
                const auto it = producers.find(member("cpf"));
                // Only producers are checked for duplicates; the answer then hands back the id and
                // status already on record.
                if (it != producers.end())
                    return json(Json{{"error", true},
                                     {"message", "Pecuarista já cadastrado"},
                                     {"dados", Json::array({Json{{"id", it->second.first},
                                                                 {"status", it->second.second}}})}});
            }
            return json(
                Json{{"error", false}, {"message", "Registro incluído"}, {"insert_id", nextInsertId++}});
        }
        if (resource == "nfe_nova" || resource == "gta_nova")
            return json(
                Json{{"error", false}, {"message", "Documento incluído"}, {"insert_id", nextInsertId++}});
        return json(Json{{"error", true}, {"message", "Recurso desconhecido: " + resource}}, 404);
    }

    // The fault comes by value because a stall releases the mutex, and clearSwitches() may empty
    // the map meanwhile. The lock is passed in for that wait.
    Answer withFault(Fault fault, const RecordedRequest& req, const std::vector<std::string>& parts,
                     std::unique_lock<std::mutex>& lock) {
        const std::string resource = parts.empty() ? std::string() : parts[0];
        switch (fault) {
            case Fault::None:
                break;
            case Fault::RefuseLogin:
                return json(Json{{"X-Token", ""}, {"message", "Acesso negado para este domínio"}});
            case Fault::Http401:
                return json(Json{{"error", true}, {"message", "Não autorizado"}}, 401);
            case Fault::ErrorTrue:
                return json(Json{{"error", true}, {"message", "Falha simulada no serviço"}});
            case Fault::DadosPresent:
                // Uploads get a success whose id and URL sit inside "dados"; the other resources
                // get an error with the existing record in a list.
                if (resource.find("_files_") != std::string::npos)
                    return {200,
                            "{\"error\":false,\"dados\":{\"insert_id\":77,\"url\":\"https:\\/\\/127.0.0.1\\/"
                            "f\\/77.pdf\"}}"};
                return json(Json{{"error", true},
                                 {"message", "Registro já cadastrado"},
                                 {"dados", Json::array({Json{{"id", "EXIST-1"}, {"status", "Ativo"}}})}});
            case Fault::InsertIdString:
                // A fixed answer: nothing is filed and no counter moves.
                return json(Json{{"error", false}, {"insert_id", "15"}});
            case Fault::TrailingText: {
                Answer a = normal(req, parts);
                a.body += "\n<!-- 0.0132s -->";
                return a;
            }
            case Fault::NullStatus: {
                Answer a = normal(req, parts);
                // The normal answer is parsed again to be changed. A bare false is neither list
                // nor object and passes through unaltered.
                Json value = Json::parse(a.body, nullptr, false);
                const auto nullify = [](Json& o) {
                    if (!o.is_object())
                        return;
                    // Adds "status" even where the normal answer has none, while
                    // "status_solicitacao" is only blanked where present.
                    o["status"] = nullptr;
                    if (o.contains("status_solicitacao"))
                        o["status_solicitacao"] = nullptr;
                };
                if (value.is_array())
                    for (Json& e : value) nullify(e);
                else
                    nullify(value);
                return json(value, a.status);
            }
            case Fault::ByteOrderMark: {
                Answer a = normal(req, parts);
                // The three bytes go before the text, so the body no longer begins with a JSON
                // character.
                a.body = "\xEF\xBB\xBF" + a.body;
                return a;
            }
            case Fault::EmptyList:
                return {200, "[]"};
            case Fault::AnswerFalse:
                // With a capital F this is not valid JSON, unlike the false that normal() returns.
                return {200, "False"};
            case Fault::TakeThenStall:
                // Called only for its effects, such as filing the request; the answer is dropped
                // and the stall follows.
                normal(req, parts);
                [[fallthrough]];
            case Fault::Stall:
                // Waiting releases the mutex, so other requests and the setters carry on. It ends
                // when stop() sets the flag, or after five minutes at the latest, and then gives
                // an empty 503.
                stopping.wait_for(lock, std::chrono::minutes(5), [this] { return stopRequested; });
                return {503, ""};
            case Fault::Oversized:
                // 8 x 1,048,576 = 8,388,608 spaces between the brackets: still a valid empty list,
                // only very long.
                return {200, "[" + std::string(8u << 20, ' ') + "]"};
        }
        return normal(req, parts);
    }

    // Runs on the server's worker threads. The request is first copied into a record without the
    // lock; from the lock on, one handler at a time works on the state, except during a stall.
    void handle(const httplib::Request& request, httplib::Response& response) {
        RecordedRequest rec;
        rec.method = request.method;
        rec.path = request.path;
        for (const auto& [name, value] : request.params) rec.query.emplace(name, value);
        for (const auto& [name, value] : request.headers) {
            std::string lower = name;
            // The record's map compares names exactly, so lower case is needed for the "x-token"
            // lookup below. The cast matters because tolower() is undefined for negative values.
            for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
            rec.headers.emplace(lower, value);
        }
        rec.body = request.body;
        for (const auto& [name, file] : request.files) {
            // A part with a file name is the upload, any other a text field. If several files
            // come, the last one read is kept.
            if (!file.filename.empty()) {
                rec.fileName = file.filename;
                rec.fileContent = file.content;
                rec.fileContentType = file.content_type;
            } else {
                rec.formFields.emplace_back(name, file.content);
            }
        }
        const std::vector<std::string> parts = segments(request.path);
        rec.resource = parts.empty() ? std::string() : parts[0];

        std::unique_lock lock(mutex);
        // Recorded before an answer is chosen, so refused and stalled requests show up in
        // requests() as well.
        recorded.push_back(rec);
        Answer answer;
        // A scripted answer comes first: no fault, token check or change of state applies to it.
        if (const auto it = scripted.find(rec.resource); it != scripted.end()) {
            answer = it->second;
        } else {
            const auto fault = faults.find(rec.resource);
            const bool authorised =
                rec.resource == "autenticacao" ||
                (rec.headers.count("x-token") == 1 && tokens.count(rec.headers.find("x-token")->second));
            // Tested before the token, so a faulty resource misbehaves even for a client that
            // never logged in. An entry of Fault::None counts as no fault.
            if (fault != faults.end() && fault->second != Fault::None)
                answer = withFault(fault->second, rec, parts, lock);
            else if (rec.resource == "autenticacao")
                answer = login(rec.body);
            else if (!authorised)
                answer = json(Json{{"error", true}, {"message", "Token inválido ou expirado"}}, 401);
            else
                answer = normal(rec, parts);
        }
        response.status = answer.status;
        response.set_content(answer.body, "application/json; charset=utf-8");
    }
};

// Only stores its arguments; an unreadable certificate is reported by start().
MonitoringService::MonitoringService(Certificate certificate, Credentials credentials)
    : state_(std::make_unique<State>()) {
    state_->certificate = std::move(certificate);
    state_->credentials = std::move(credentials);
}

// Needed because destroying a thread that is still joinable ends the whole process.
MonitoringService::~MonitoringService() {
    stop();
}

// Throws if already started, if the certificate cannot be used or if the port cannot be bound.
// Binding happens in the caller's thread, so that such errors reach the caller and the port is
// known on return.
int MonitoringService::start(int port) {
    State& s = *state_;
    if (s.server)
        throw std::runtime_error("monitoring stand-in already started");
    // The memory BIOs read the PEM strings in place without copying them; State keeps these alive
    // throughout.
    std::unique_ptr<BIO, decltype(&BIO_free)> certBio(
        BIO_new_mem_buf(s.certificate.certificatePem.data(), int(s.certificate.certificatePem.size())),
        &BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(
        BIO_new_mem_buf(s.certificate.privateKeyPem.data(), int(s.certificate.privateKeyPem.size())),
        &BIO_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(
        PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr), &X509_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    // The PEM readers return null for text they cannot parse, so one test covers both parts.
    if (!cert || !key)
        throw std::runtime_error("monitoring stand-in: unreadable certificate");
    s.server = std::make_unique<httplib::SSLServer>(cert.get(), key.get());
    if (!s.server->is_valid())
        throw std::runtime_error("monitoring stand-in: TLS set-up failed");
    // One request per connection: no worker is left waiting on an idle client for a second one.
    s.server->set_keep_alive_max_count(1);
    // 32 MiB. The library itself turns down larger bodies, so they are not recorded.
    s.server->set_payload_max_length(32u << 20);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        state_->handle(request, response);
    };
    // All paths lead to the same handler; telling resources apart is left to handle().
    s.server->Get(R"(/.*)", handler);
    s.server->Post(R"(/.*)", handler);
    s.server->Put(R"(/.*)", handler);
    {
        std::lock_guard lock(s.mutex);
        // Still true after an earlier stop(); left so, stalls would end at once after a restart.
        s.stopRequested = false;
    }
    if (port == 0) {
        s.port = s.server->bind_to_any_port("127.0.0.1");
    } else {
        // Brings both ways of binding to one rule: a positive port is success.
        s.port = s.server->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (s.port <= 0) {
        // Clearing the server allows another start(), for example with a different port.
        s.server.reset();
        throw std::runtime_error("monitoring stand-in: cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    s.thread = std::thread([&s] { s.server->listen_after_bind(); });
    // stop() only reaches a server that is already running, so wait (boundedly) until it is.
    for (int i = 0; i < 500 && !s.server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return s.port;
}

// Ends the server but keeps data, switches, tokens and recorded requests for a later start().
void MonitoringService::stop() {
    State& s = *state_;
    if (!s.server)
        return;
    {
        // The flag is set under the mutex so that a handler about to wait cannot miss it. The lock
        // must be gone again before the join, because woken handlers need it to finish.
        std::lock_guard lock(s.mutex);
        s.stopRequested = true;
    }
    // Before the join: a stalled handler would otherwise hold it up for as long as five minutes.
    s.stopping.notify_all();
    s.server->stop();
    if (s.thread.joinable())
        s.thread.join();
    s.server.reset();
}

// 0 before the first start(); stop() leaves the last port in place.
int MonitoringService::port() const {
    return state_->port;
}

std::string MonitoringService::baseUrl() const {
    return "https://127.0.0.1:" + std::to_string(state_->port);
}

// The resource is the first path segment after "api", such as "solicitacao". A second call
// replaces the fault, and Fault::None turns it off.
void MonitoringService::setFault(const std::string& resource, Fault fault) {
    std::lock_guard lock(state_->mutex);
    state_->faults[resource] = fault;
}

// Stays in force until clearSwitches() and hides any fault set for the same resource.
void MonitoringService::setAnswer(const std::string& resource, int status, std::string body) {
    std::lock_guard lock(state_->mutex);
    state_->scripted[resource] = Answer{status, std::move(body)};
}

// Leaves the state step and fixed request states alone, and does not release requests that are
// already stalled.
void MonitoringService::clearSwitches() {
    std::lock_guard lock(state_->mutex);
    state_->faults.clear();
    state_->scripted.clear();
}

// Also affects requests already filed, as their state is computed from their age: one filed 25 s
// ago goes from "0" to its final state when the step drops from 60 to 10 seconds.
void MonitoringService::setStateStep(std::chrono::seconds step) {
    std::lock_guard lock(state_->mutex);
    state_->step = step;
}

// Looked up by exact text, so the cpf must be written as the client sends it. Adding the same one
// again replaces its id and status.
void MonitoringService::addProducer(const std::string& cpf, const std::string& id,
                                    const std::string& status) {
    std::lock_guard lock(state_->mutex);
    state_->producers[cpf] = {id, status};
}

void MonitoringService::addProperty(const std::string& car, const std::string& id,
                                    const std::string& status) {
    std::lock_guard lock(state_->mutex);
    state_->properties[car] = {id, status};
}

// Neither id is checked against the known records, and a link added twice is listed twice.
void MonitoringService::addLink(const std::string& propertyId, const std::string& producerId) {
    std::lock_guard lock(state_->mutex);
    state_->links.emplace_back(propertyId, producerId);
}

void MonitoringService::setRequestState(int requestId, const std::string& statusSolicitacao,
                                        const std::string& parecer, std::optional<Verdict> verdict) {
    std::lock_guard lock(state_->mutex);
    // Creates the request if the id is unknown; such an entry has no property, so listing by a
    // property's id does not show it.
    State::Request& r = state_->requestsById[requestId];
    if (r.id == 0) {
        r.id = requestId;
        r.created = Clock::now();
        r.createdWall = std::time(nullptr);
    }
    // All three are overwritten: leaving out the text or the verdict drops an earlier one and
    // brings back the default.
    r.fixedStatus = statusSolicitacao;
    r.parecer = parecer;
    r.verdict = verdict;
}

void MonitoringService::adoptRequest(int requestId) {
    std::lock_guard lock(state_->mutex);
    State::Request& r = state_->requestsById[requestId];
    // A known request keeps its age and state, so repeated calls are harmless.
    if (r.id != 0)
        return;
    r.id = requestId;
    r.created = Clock::now();
    r.createdWall = std::time(nullptr);
    // Keeps new ids clear of the adopted one: adopting 1500 makes the next 1501, while adopting
    // 900 leaves 1001.
    state_->nextRequestId = std::max(state_->nextRequestId, requestId + 1);
}

// The id should be unused, since filing a request under an existing id replaces that one.
void MonitoringService::setNextRequestId(int id) {
    std::lock_guard lock(state_->mutex);
    state_->nextRequestId = id;
}

// Returns a copy, so the caller can go through it while the server keeps recording.
std::vector<RecordedRequest> MonitoringService::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->recorded;
}

// Clears only the record of calls; requests filed with the service remain.
void MonitoringService::clearRequests() {
    std::lock_guard lock(state_->mutex);
    state_->recorded.clear();
}

}  // namespace services
