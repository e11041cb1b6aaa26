// Insert and alter operations with their answer rules, and the producer/property lookups.

#include "MonitoringFixture.h"

#include <QTemporaryDir>
#include <algorithm>

using services::Fault;

namespace {

// Adds nothing to the fixture; the subclass only gives these tests a suite name of their own.
// GoogleTest builds a new fixture object for each test.
class Registration : public MonitoringFixture {};

// One table drives ten operations through the same checks on result, log row and resource asked
// for. An accepted operation returns a non-empty id; a refused one returns an empty id and puts
// the reason in the status, so the two kinds of row can be told apart by the id alone.
TEST_F(Registration, AnswerRulesOfInsertAndAlterOperations) {
    struct Case {
        const char* name;
        const char* resource;
        std::function<void(services::MonitoringService&)> arrange;
        // The operations return different types, so each lambda reduces its result to the same
        // pair. The QString& is the out parameter that receives the answer's text, compared later
        // with the logged one.
        std::function<std::pair<QString, QString>(quaro::tNicePlanetAPI&, QString&)> call;  // id, status
        const char* id;
        const char* status;
        // Expected identificador of the operation's log row: a label for the kind of record, then
        // the key passed to the call.
        const char* label;
    };
    const char* body = "{\"cpf\":\"123.456.789-09\",\"nome\":\"JOAO\"}";
    const std::vector<Case> cases = {
        {"producer known: dados", "pecuarista_novo",
         [](auto& s) { s.setFault("pecuarista_novo", Fault::DadosPresent); },
         [&](auto& c, QString& r) {
             // The id comes from the answer's "dados" and not from the key: "10" goes in and
             // "EXIST-1" comes back, with the status found beside it.
             auto x = c.inserirPecuarista(q("10"), q(body), r);
             return std::pair{x.idPecuarista, x.status};
         },
         "EXIST-1", "Ativo", "Pecuarista - 10"},
        {"property insert_id", "propriedade_nova",
         [](auto& s) { s.setAnswer("propriedade_nova", 200, "{\"insert_id\":42}"); },
         [&](auto& c, QString& r) {
             // The number 42 in "insert_id" is returned as the text "42", and the status stays
             // empty because nothing was refused.
             auto x = c.inserirPropriedade(q("100"), q(body), r);
             return std::pair{x.idPropriedade, x.status};
         },
         "42", "", "Propriedade - 100"},
        {"link error", "vinculo_novo", [](auto& s) { s.setFault("vinculo_novo", Fault::ErrorTrue); },
         [&](auto& c, QString& r) {
             auto x = c.inserirVinculo(q("3"), q(body), r);
             return std::pair{x.idVinculo, x.status};
         },
         "", "Falha simulada no serviço", "Vinculo - 3"},
        {"invoice trailing text", "nfe_nova", [](auto& s) { s.setFault("nfe_nova", Fault::TrailingText); },
         [&](auto& c, QString& r) {
             // Id "500" is still read although text follows the JSON, so that text has to be
             // dropped before the answer is parsed.
             auto x = c.inserirNFe(q("55"), q(body), r);
             return std::pair{x.idNFe, x.status};
         },
         "500", "", "NFe - 55"},
        {"permit insert_id as text", "gta_nova",
         [](auto& s) { s.setFault("gta_nova", Fault::InsertIdString); },
         [&](auto& c, QString& r) {
             // Kinds are strict: an "insert_id" that is text is not converted. The id stays empty
             // and the status names the member, the kind expected and the kind found.
             auto x = c.inserirGTA(q("8"), q(body), r);
             return std::pair{x.idGTA, x.status};
         },
         "", "Membro \"insert_id\" deveria ser número, mas é texto.", "GTA - 8"},
        {"alter keeps key", "pecuarista_editar", [](auto&) {},
         [&](auto& c, QString& r) {
             // With no switch arranged the alteration succeeds, and the id returned is the key
             // that was passed in, "10".
             auto x = c.alterarPecuarista(q("10"), q(body), r);
             return std::pair{x.idPecuarista, x.status};
         },
         "10", "", "Pecuarista - 10"},
        {"alter error", "nfe_editar", [](auto& s) { s.setFault("nfe_editar", Fault::ErrorTrue); },
         [&](auto& c, QString& r) {
             // Shares the label "NFe - 55" with the insertion above; only situacao tells their two
             // log rows apart.
             auto x = c.alterarNFe(q("55"), q(body), r);
             return std::pair{x.idNFe, x.status};
         },
         "", "Falha simulada no serviço", "NFe - 55"},
        {"error as text", "propriedade_editar",
         [](auto& s) { s.setAnswer("propriedade_editar", 200, "{\"error\":\"false\"}"); },
         [&](auto& c, QString& r) {
             // The text "false" does not count as the boolean false, so an answer that looks like
             // a success is still refused.
             auto x = c.alterarPropriedade(q("100"), q(body), r);
             return std::pair{x.idPropriedade, x.status};
         },
         "", "Membro \"error\" deveria ser lógico, mas é texto.", "Propriedade - 100"},
        {"file alter label", "propriedade_files_editar", [](auto&) {},
         [&](auto& c, QString& r) {
             auto x = c.alterarArquivoPropriedade(q("4"), q(body), r);
             return std::pair{x.idArquivo, x.status};
         },
         "4", "", "Arquivo Proprietario - 4"},
        {"server error status", "vinculo_editar",
         [](auto& s) { s.setAnswer("vinculo_editar", 500, "{\"error\":false}"); },
         [&](auto& c, QString& r) {
             // The body alone would mean success, since "error" is false. The HTTP status is
             // judged first, and 500 makes it a communication failure.
             auto x = c.alterarVinculo(q("3"), q(body), r);
             return std::pair{x.idVinculo, x.status};
         },
         "", "Falha na comunicação: o servidor respondeu com o status HTTP 500", "Vinculo - 3"},
    };
    for (const Case& c : cases) {
        // Clearing comes before arrange; the other way round it would drop the switch the row has
        // just set.
        service().clearSwitches();
        c.arrange(service());
        // The log grows through the whole loop, so the check below compares with the count taken
        // here instead of a fixed number.
        const size_t before = logRows().size();
        QString jsonRetorno;
        const auto api = client();
        const auto [id, status] = c.call(*api, jsonRetorno);
        EXPECT_EQ(id, q(c.id)) << c.name;
        EXPECT_EQ(status, q(c.status)) << c.name;
        const auto rows = logRows();
        // Fatal on a mismatch, because rows.back() below would otherwise be some other exchange's
        // row, or no row at all.
        ASSERT_EQ(rows.size(), before + 2) << c.name;  // authentication, then the operation
        const LogRow& row = rows.back();
        EXPECT_EQ(row.identificador, q(c.label)) << c.name;
        EXPECT_EQ(row.jsonEnvio, q(body)) << c.name;
        // The expected state follows from the expected id: "link error" has an empty id and must
        // be logged as "Falha", while "alter keeps key" has "10" and must be "Executada".
        EXPECT_EQ(row.situacao, q(c.id).isEmpty() ? q("Falha") : q("Executada")) << c.name;
        // The log keeps the same text the caller receives, and the next check requires it to be
        // non-empty for refused operations too.
        EXPECT_EQ(row.jsonRetorno, jsonRetorno) << c.name;
        EXPECT_FALSE(jsonRetorno.isEmpty()) << c.name;
        // Authentication goes out first, so the last request recorded is the operation's own.
        EXPECT_EQ(service().requests().back().resource, c.resource) << c.name;
    }
    // The invoice answer is kept without what followed its closing brace.
    for (const LogRow& row : logRows())
        if (row.identificador == q("NFe - 55") && row.situacao == q("Executada")) {
            EXPECT_TRUE(row.jsonRetorno.endsWith(q("}")));
        }
    // Called after the loop, when the log holds the rows of accepted and refused operations alike.
    expectNoSecretsInLog();
}

TEST_F(Registration, MethodsOfTheExchanges) {
    QString r;
    client()->inserirPecuarista(q("1"), q("{\"cpf\":\"1\"}"), r);
    client()->alterarPecuarista(q("1"), q("{\"cpf\":\"1\"}"), r);
    const auto sent = service().requests();
    // Two calls, each from a new client, make four requests: authentications at 0 and 2, the
    // insertion at 1 and the alteration at 3. The check is fatal because the indexes below depend
    // on it.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].method, "POST");
    EXPECT_EQ(sent[3].method, "PUT");
    EXPECT_EQ(sent[3].headers.find("content-type")->second, "application/json");
    EXPECT_EQ(sent[3].headers.count("x-token"), 1u);
}

TEST_F(Registration, EmptyKeyAuthenticatesAndSendsNothing) {
    // Filled beforehand, so that an empty value afterwards proves the call cleared it and did not
    // just leave it alone.
    QString r = q("anterior");
    const quaro::TPecuarista p = client()->inserirPecuarista(QString(), q("{\"cpf\":\"1\"}"), r);
    EXPECT_TRUE(p.idPecuarista.isEmpty());
    EXPECT_TRUE(r.isEmpty());
    // The single request is the authentication. The operation still gets its own log row, marked
    // "Executada" with no answer text, so that state alone does not prove that a record was sent.
    EXPECT_EQ(service().requests().size(), 1u);
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].situacao, q("Executada"));
    EXPECT_TRUE(rows[1].jsonRetorno.isEmpty());
    // The prefix and its separating space stay even when the key is empty.
    EXPECT_EQ(rows[1].chave, q("PEC "));
}

TEST_F(Registration, EmptyRequestAndRefusedLoginFailInTheResult) {
    QString r;
    const auto api = client();
    // An empty request text is refused before authentication, unlike an empty key, which is
    // noticed only after it. The reason is given twice: in the status and as an "Erro" object in
    // the out parameter.
    const quaro::TVinculo empty = api->inserirVinculo(q("3"), QString(), r);
    EXPECT_EQ(empty.status, q("JSON de Envio está vazio."));
    EXPECT_EQ(r, q("{\"Erro\":\"JSON de Envio está vazio.\"}"));
    // Has to stand before the refused login below, which does reach the service.
    EXPECT_TRUE(service().requests().empty());

    service().setFault("autenticacao", Fault::RefuseLogin);
    // "{}" is not empty, so it passes the first check and the call gets as far as the login. The
    // service's refusal text becomes the status.
    const quaro::TVinculo refused = api->alterarVinculo(q("3"), q("{}"), r);
    EXPECT_TRUE(refused.idVinculo.isEmpty());
    EXPECT_EQ(refused.status, q("Acesso negado para este domínio"));
    EXPECT_FALSE(r.contains(q("X-Token")));
}

TEST_F(Registration, FileUploadSendsFieldsAndFileOrFieldsAlone) {
    QTemporaryDir folder;
    const QString path = folder.filePath(q("matricula.pdf"));
    {
        // The enclosing block ends the QFile's life here, which flushes and closes it before the
        // upload reads the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 teste");
    }
    // Mixes text, a number, a boolean and a null to show how each becomes a form field. "file"
    // holds a path; the file's content is sent in its place.
    const QString body =
        q("{\"id_propriedade\":\"FAZ-10\",\"tipo\":3,\"ativo\":true,\"obs\":null,\"file\":\"") + path +
        q("\"}");
    QString r;
    const quaro::TArquivo sent = client()->inserirArquivoPropriedade(q("4"), body, r);
    EXPECT_EQ(sent.idArquivo, q("500"));
    EXPECT_EQ(sent.url, QString::fromStdString(server.baseUrl() + "/files/500.pdf"));
    // A copy, so sorting its fields below leaves the service's own record untouched.
    auto request = service().requests().back();
    EXPECT_EQ(request.resource, "propriedade_files_novo");
    // The stand-in's multipart parser keeps the fields by name, not in their wire order.
    std::sort(request.formFields.begin(), request.formFields.end());
    // Values arrive as text: 3 as "3", true as "true". The null "obs" is sent as an empty field
    // and not left out, and "file" is absent from the text fields.
    EXPECT_EQ(request.formFields,
              (std::vector<std::pair<std::string, std::string>>{
                  {"ativo", "true"}, {"id_propriedade", "FAZ-10"}, {"obs", ""}, {"tipo", "3"}}));
    ASSERT_TRUE(request.fileName.has_value());
    EXPECT_EQ(*request.fileName, "matricula.pdf");
    EXPECT_EQ(request.fileContentType, "application/pdf");

    // A missing file: the text fields still go.
    const quaro::TArquivo missing = client()->inserirArquivoPecuarista(
        q("5"), q("{\"id_pecuarista\":\"PEC-77\",\"file\":\"/nonexistent/rg.pdf\"}"), r);
    // The service numbered the first upload 500 and this one 501, so the upload without its file
    // was accepted as an ordinary insertion.
    EXPECT_EQ(missing.idArquivo, q("501"));
    request = service().requests().back();
    EXPECT_EQ(request.resource, "pecuarista_files_novo");
    // Only id_pecuarista is left: the unreadable path is not sent as a text field either.
    EXPECT_EQ(request.formFields.size(), 1u);
    EXPECT_FALSE(request.fileName.has_value());

    // "dados" as an object carries the identifier and the URL.
    service().setFault("pecuarista_files_novo", Fault::DadosPresent);
    const quaro::TArquivo known = client()->inserirArquivoPecuarista(q("6"), q("{\"a\":\"b\"}"), r);
    EXPECT_EQ(known.idArquivo, q("77"));
    EXPECT_EQ(known.url, q("https://127.0.0.1/f/77.pdf"));
}

TEST_F(Registration, ProducerSearch) {
    service().addProducer("123.456.789-09", "PEC-77", "Ativo");
    // The second argument is the order number; it shows up below in the log's key "OC 900" and in
    // its label.
    const quaro::TPecuarista found = client()->listarPecuarista(q("123.456.789-09"), q("900"));
    EXPECT_EQ(found.idPecuarista, q("PEC-77"));
    EXPECT_EQ(found.status, q("Ativo"));

    // "false" in any letter case: not found, logged, no failure.
    service().setFault("pecuarista", Fault::AnswerFalse);
    const quaro::TPecuarista missing = client()->listarPecuarista(q("111"), q("900"));
    EXPECT_TRUE(missing.idPecuarista.isEmpty());
    const LogRow last = logRows().back();
    // The search logs "Falha na Execução", where insertions and alterations log "Falha". The
    // caller gets an empty id and no exception.
    EXPECT_EQ(last.situacao, q("Falha na Execução"));
    EXPECT_EQ(last.mensagemRetorno, q("Pecuarista não localizado!"));
    EXPECT_EQ(last.chave, q("OC 900"));
    EXPECT_EQ(last.identificador, q("Ordem Compra Gado - 900"));

    // An object where a list was expected is the service's refusal.
    service().setFault("pecuarista", Fault::ErrorTrue);
    // The service's message is wrapped with the operation's name in front and the CPF searched for
    // behind.
    EXPECT_EQ(client()->listarPecuarista(q("111"), q("900")).status,
              q("Listar Pecuarista - Falha simulada no serviço - CPF: 111"));
    EXPECT_EQ(logRows().back().situacao, q("Falha na Execução"));

    // An empty list reaches the caller, without a log row of its own.
    service().setFault("pecuarista", Fault::EmptyList);
    const size_t rows = logRows().size();
    EXPECT_THROW(client()->listarPecuarista(q("111"), q("900")), std::exception);
    EXPECT_EQ(logRows().size(), rows + 1);  // the authentication only

    // The empty-list switch is still set, yet no exception comes: a missing CPF is answered before
    // any list is read.
    EXPECT_EQ(client()->listarPecuarista(QString(), q("900")).status, q("CPF não Informado"));
}

TEST_F(Registration, PropertySearchWithTokenUsesLinksWhenProducerUnknown) {
    service().addProperty("MS-5003207-BBBB", "FAZ-B");
    // Two links are stored, and the one wanted is second, so PEC-B below shows that the link was
    // chosen by property and not by position.
    service().addLink("FAZ-X", "PEC-X");
    service().addLink("FAZ-B", "PEC-B");
    const std::string token = [&] { return client()->autenticacao(q("900"), q("OC")).token.toStdString(); }();
    // Drops the login that fetched the token, so the list of resources below starts with the
    // property search.
    service().clearRequests();
    const quaro::TPropriedade p =
        client()->listarPropriedade(q("MS-5003207-BBBB"), q("900"), QString::fromStdString(token));
    EXPECT_EQ(p.idPropriedade, q("FAZ-B"));
    EXPECT_EQ(p.pecuarista.idPecuarista, q("PEC-B"));
    std::vector<std::string> resources;
    for (const auto& r : service().requests()) resources.push_back(r.resource);
    // The producer search authenticates on its own; the property search used the token given.
    EXPECT_EQ(resources, (std::vector<std::string>{"propriedade", "autenticacao", "pecuarista", "vinculos"}));
    const auto sent = service().requests();
    EXPECT_EQ(sent[2].body, "{\"cpf\":\"987.654.321-00\"}");
    // The links are asked for by property id at the end of the path, and the log keeps that part,
    // "/FAZ-B", as what was sent.
    EXPECT_EQ(sent[3].path, "/api/vinculos/FAZ-B");
    EXPECT_EQ(logRows().back().jsonEnvio, q("/FAZ-B"));

    service().setFault("propriedade", Fault::AnswerFalse);
    try {
        // Unlike the producer search, an unknown property is reported by an exception, whose
        // message names the code searched for.
        client()->listarPropriedade(q("XX"), q("900"), QString::fromStdString(token));
        ADD_FAILURE();
    } catch (const quaro::FalhaNicePlanet& failure) {
        EXPECT_EQ(failure.message(), q("Propriedade não encontrada para o car XX! Por forvor verifique"));
    }
}

TEST_F(Registration, OfflineLookups) {
    const auto api = client();
    // Order 0 gives no producer, so PEC-77 is found through property 100.
    const quaro::TPropriedade known = api->listarPropriedadeOffline(q("0"), q("100"));
    EXPECT_EQ(known.idPropriedade, q("FAZ-10"));
    EXPECT_EQ(known.idVinculo, q("VIN-5"));
    EXPECT_EQ(known.pecuarista.idPecuarista, q("PEC-77"));

    // Order 900 belongs to producer 11, who has no identifier at the service; property 101 neither.
    const quaro::TPropriedade unknown = api->listarPropriedadeOffline(q("900"), q("101"));
    // Each level reports its own miss: the property's status and the nested producer's status are
    // set separately, and nothing is thrown.
    EXPECT_TRUE(unknown.idPropriedade.isEmpty());
    EXPECT_TRUE(unknown.idVinculo.isEmpty());
    EXPECT_EQ(unknown.status, q("Propriedade Rural não encontrado para este domínio!"));
    EXPECT_EQ(unknown.pecuarista.status, q("Pecuarista não encontrado para este domínio!"));

    // The producer still comes from the property's entity when the order has none.
    EXPECT_EQ(api->listarPropriedadeOffline(q("900"), q("100")).pecuarista.idPecuarista, q("PEC-77"));
    // The order key must be a number; empty text and "abc" throw instead of counting as order 0.
    for (const char* key : {"", "abc"})
        EXPECT_THROW(api->listarPecuaristaOffline(q(key), q("100")), std::exception);
    // Checked last so that it covers the successful, the unknown and the failing lookups: none
    // contacts the service, not even to authenticate.
    EXPECT_TRUE(service().requests().empty());
}

}  // namespace
