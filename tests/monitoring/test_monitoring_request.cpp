// obterMonitoramento: a new request and the consult of a filed one, their log rows and the
// message the user is shown.

#include "MonitoringFixture.h"

using services::Fault;
using services::Verdict;

namespace {

class MonitoringRequest : public MonitoringFixture {
protected:
    // Files a new request: the empty QString in the place of the request id is what selects this
    // path, where consulta passes an id. The "0" before it is the purchase order number, which
    // shows up in the log as "OC 0" and "Ordem Compra Gado - 0".
    quaro::TMonitoramento novo(const char* propriedade = "100", bool mensagem = true) {
        return client()->obterMonitoramento(q("MS-5003207-AAAA"), q("UN001"), q("0"), QString(), mensagem,
                                            q("1"), q("Urgente: embarque amanhã"), q(propriedade));
    }
    // Consults the request with the given id. The CAR, unit and order are the same as in novo, so
    // only the id decides between the two paths.
    quaro::TMonitoramento consulta(int id, bool mensagem = true) {
        return client()->obterMonitoramento(q("MS-5003207-AAAA"), q("UN001"), q("0"), QString::number(id),
                                            mensagem, q("0"), q(" "), q("100"));
    }
};

TEST_F(MonitoringRequest, NewRequestFiledWithTheIdentifiersAtTheService) {
    // Fixes the id the service will hand out, so that 4321 can be followed into the result and
    // into the log key.
    service().setNextRequestId(4321);
    const quaro::TMonitoramento m = novo();
    EXPECT_EQ(m.idSolicitacao, q("4321"));
    EXPECT_EQ(m.status_solicitacao, q("0"));
    EXPECT_EQ(m.status_solicitacao_descricao, q("Em Aberto"));
    EXPECT_EQ(m.status_servico, q("Ativo"));
    EXPECT_FALSE(net::json::isZeroDateTime(m.data_solicitacao));
    // A request just filed has no conclusion yet, which the result expresses as the zero
    // date-time.
    EXPECT_TRUE(net::json::isZeroDateTime(m.data_conclusao));

    const auto sent = service().requests();
    // One call makes two requests, the login first and the filing second, so the body of interest
    // is sent[1].
    ASSERT_EQ(sent.size(), 2u);
    // PEC-77 and FAZ-10 are the integration identifiers seeded for entity 10 and property 100. The
    // database's own keys 10 and 100 don't appear in the body.
    EXPECT_EQ(sent[1].body,
              "{\"pecuarista\":\"PEC-77\",\"propriedade\":\"FAZ-10\",\"unidade_origem\":\"UN001\","
              "\"prioridade\":\"1\","
              "\"observacoes\":\"Urgente: embarque amanhã\"}");

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    // The login is logged before an id exists, so its key is the purchase order. The second row is
    // keyed by the id the service returned.
    EXPECT_EQ(rows[0].chave, q("OC 0"));
    EXPECT_EQ(rows[1].chave, q("idSolicitacao: 4321"));
    EXPECT_EQ(rows[1].identificador, q("Ordem Compra Gado - 0"));
    EXPECT_EQ(rows[1].situacao, q("Executada"));
    EXPECT_EQ(rows[1].mensagemRetorno, q("Operação realizada com sucesso!"));
    // The log keeps the body exactly as it was sent, byte for byte once decoded.
    EXPECT_EQ(rows[1].jsonEnvio, QString::fromStdString(sent[1].body));

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, q("Operação realizada com sucesso!"));
    EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Information);
    expectNoSecretsInLog();
}

TEST_F(MonitoringRequest, NewRequestFailures) {
    // The field requests tells how far a call gets before failing: 0 stops before the login, 1
    // stops at or right after it, and 2 means the filing itself was answered.
    struct Case {
        const char* name;
        std::function<void(services::MonitoringService&)> arrange;
        const char* propriedade;
        const char* car;
        const char* message;
        size_t requests;
    };
    // A missing CAR is caught before any traffic. Property 101 is refused only after a successful
    // login, because it has no integration code, so it counts one request just as a refused login
    // does. The last case shows that an answer with a null status is treated as a failure although
    // the service did reply.
    const std::vector<Case> cases = {
        {"no CAR", [](auto&) {}, "100", "", "Monitoramento Propriedade Rural - CAR não Informado", 0},
        {"property unknown", [](auto&) {}, "101", "X", "Propriedade Rural não encontrado para este domínio!",
         1},
        {"refused", [](auto& s) { s.setFault("solicitacao", Fault::ErrorTrue); }, "100", "X",
         "Falha simulada no serviço", 2},
        {"login refused", [](auto& s) { s.setFault("autenticacao", Fault::RefuseLogin); }, "100", "X",
         "Acesso negado para este domínio", 1},
        {"401", [](auto& s) { s.setFault("autenticacao", Fault::Http401); }, "100", "X",
         "Autenticação SMGEO - Falha na comunicação: o servidor respondeu com o status HTTP 401", 1},
        {"null status", [](auto& s) { s.setFault("solicitacao", Fault::NullStatus); }, "100", "X",
         "Membro \"status_solicitacao\" deveria ser texto, mas é nulo.", 2},
    };
    for (const Case& c : cases) {
        // Switches, received requests and shown messages all outlive a call, so each is cleared to
        // make the counts below belong to this case alone.
        service().clearSwitches();
        service().clearRequests();
        c.arrange(service());
        desktop.messages.clear();
        const quaro::TMonitoramento m = client()->obterMonitoramento(
            q(c.car), q("UN001"), q("0"), QString(), true, q("0"), q("obs"), q(c.propriedade));
        // Every failure takes the same shape, whatever its cause: the text in both status_servico
        // and smessage, status_solicitacao "3", status_monitoramento "0", no id, and one warning.
        // Exceptions raised during authentication are turned into this result too, so nothing is
        // thrown at the caller.
        EXPECT_EQ(m.status_servico, q(c.message)) << c.name;
        EXPECT_EQ(m.smessage, q(c.message)) << c.name;
        EXPECT_EQ(m.status_solicitacao, q("3")) << c.name;
        EXPECT_EQ(m.status_monitoramento, q("0")) << c.name;
        EXPECT_TRUE(m.idSolicitacao.isEmpty()) << c.name;
        EXPECT_EQ(service().requests().size(), c.requests) << c.name;
        ASSERT_EQ(desktop.messages.size(), 1u) << c.name;
        EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Warning) << c.name;
        EXPECT_EQ(desktop.messages[0].text, q(c.message)) << c.name;
    }
    // Failure rows carry the key of the purchase order and never a secret.
    for (const LogRow& row : logRows())
        if (row.situacao == q("Falha")) {
            // The filter compares the whole text, so a refused login, logged as "Falha na
            // Execução", is not among the rows checked here.
            EXPECT_EQ(row.chave, q("OC 0"));
        }
    expectNoSecretsInLog();
}

TEST_F(MonitoringRequest, DatesOfANewRequest) {
    // The answer mixes forms the client must cope with. The number 15.0 has to become the id "15"
    // without a fraction, and the date with a space is read to the second. The conclusion date,
    // written with a "T", comes back as the zero date-time.
    service().setAnswer(
        "solicitacao", 200,
        "{\"error\":false,\"insert_id\":15.0,\"status_solicitacao\":\"1\",\"status\":\"Ativo\","
        "\"data_solicitacao\":\"2023-04-05 13:45:10\",\"data_conclusao\":\"2023-04-06T08:00:00\"}");
    const quaro::TMonitoramento m = novo();
    EXPECT_EQ(m.idSolicitacao, q("15"));
    EXPECT_EQ(m.status_solicitacao_descricao, q("Em Análise"));
    EXPECT_EQ(m.data_solicitacao, QDateTime(QDate(2023, 4, 5), QTime(13, 45, 10)));
    EXPECT_TRUE(net::json::isZeroDateTime(m.data_conclusao));
}

TEST_F(MonitoringRequest, ConsultInEachStateOfTheRequest) {
    // One state of a request at the service and the outcome expected from consulting it. A verdict
    // is present only for status "2", the answered one.
    struct Case {
        const char* status;
        const char* parecer;
        std::optional<Verdict> verdict;
        const char* message;  // empty: success
        const char* situacao;
    };
    // A verdict whose latitude is sent as text and which has no annotations. Text is passed
    // through with its point, "-20.4697", while a number is written with a comma, "-20,4697".
    Verdict textLatitude;
    textLatitude.situacao = "3";
    textLatitude.latitudeAsNumber = false;
    textLatitude.withAnotacoes = false;
    // Only status "2" succeeds. For "0" and "1" the user reads that nothing was located, even when
    // the service sent an opinion, as in the second case. For "3" the opinion itself becomes the
    // message.
    const std::vector<Case> cases = {
        {"0", "", std::nullopt, "Monitoramento não localizado!", "0"},
        {"1", "Em análise pela equipe", std::nullopt, "Monitoramento não localizado!", "0"},
        {"2", "", Verdict{}, "", "1"},
        {"2", "", textLatitude, "", "3"},
        {"3", "CAR cancelado no SICAR", std::nullopt, "CAR cancelado no SICAR", "0"},
    };
    // Each case gets its own id, 2001 to 2005, so no state set for an earlier case can answer a
    // later one.
    int id = 2000;
    for (const Case& c : cases) {
        ++id;
        service().setRequestState(id, c.status, c.parecer, c.verdict);
        desktop.messages.clear();
        // The log grows over the whole loop, so this case's rows are found by their offset from
        // the count taken here.
        const size_t before = logRows().size();
        const quaro::TMonitoramento m = consulta(id);
        const std::string name = std::string(c.status) + "/" + c.parecer + "/" + c.situacao;
        EXPECT_EQ(m.idSolicitacao, QString::number(id)) << name;
        EXPECT_EQ(m.status_solicitacao, q(c.status)) << name;
        EXPECT_EQ(m.status_monitoramento, q(c.situacao)) << name;
        const bool ok = QString::fromUtf8(c.message).isEmpty();
        EXPECT_EQ(m.smessage, q(c.message)) << name;
        ASSERT_EQ(desktop.messages.size(), 1u);
        // Success and failure both show exactly one message and differ in its kind.
        EXPECT_EQ(desktop.messages[0].kind, ok ? ui::MessageKind::Information : ui::MessageKind::Warning)
            << name;

        // Authentication, the consult (intermediate) and the final row.
        const auto rows = logRows();
        ASSERT_EQ(rows.size(), before + 3) << name;
        EXPECT_EQ(rows[before + 1].chave, QStringLiteral("idSolicitacao: %1").arg(id)) << name;
        EXPECT_EQ(rows[before + 1].situacao, q("Executada")) << name;
        EXPECT_EQ(rows[before + 1].recurso.toInt(), 6) << name;  // solicitacao_consulta
        EXPECT_EQ(rows[before + 2].chave, QStringLiteral("idSolicitacao: %1").arg(id)) << name;
        EXPECT_EQ(rows[before + 2].recurso.toInt(), 7) << name;  // monitoramento
        // The consult row before this one reads "Executada" in every case. Only this last row
        // tells whether the monitoring was obtained.
        EXPECT_EQ(rows[before + 2].situacao, ok ? q("Executada") : q("Falha")) << name;
        EXPECT_EQ(rows[before + 2].jsonEnvio, QStringLiteral("idSolicitacao: %1").arg(id)) << name;

        if (ok) {
            EXPECT_EQ(m.status_solicitacao_descricao, q("Respondida"));
            EXPECT_EQ(m.monitoramento, QStringLiteral("M%1").arg(id));
            EXPECT_EQ(m.bioma, q("Cerrado"));
            EXPECT_EQ(m.longitude, q("-54,6295"));
            EXPECT_EQ(m.coordenadas_alteradas, q("False"));
            EXPECT_EQ(m.id_smba, q("88123"));
            // latitudeDecimal has the comma form in both successful cases, even when latitude
            // itself arrived as text with a point.
            EXPECT_EQ(m.latitudeDecimal, q("-20,4697"));
            EXPECT_FALSE(net::json::isZeroDateTime(m.data_monitoramento));
            EXPECT_EQ(m.data_cadastro_partida, QDateTime(QDate(2023, 3, 15), QTime(12, 0)));
            EXPECT_EQ(m.pdf, QStringLiteral("https://127.0.0.1:%1/files/M%2.pdf").arg(server.port()).arg(id));
            // JSON may write a slash as "\/", so a backslash left here would mean the address was
            // not decoded.
            EXPECT_FALSE(m.pdf.contains(QLatin1Char('\\')));
            EXPECT_EQ(m.parecer, q("Propriedade analisada sem sobreposição a áreas embargadas."));
        }
        if (c.verdict && !c.verdict->latitudeAsNumber) {
            EXPECT_EQ(m.latitude, q("-20.4697"));
            EXPECT_TRUE(m.anotacoes.isEmpty());
            EXPECT_EQ(m.status_monitoramento_descricao, q("Bloqueado"));
        } else if (ok) {
            EXPECT_EQ(m.latitude, q("-20,4697"));
            EXPECT_EQ(m.anotacoes, q("Monitoramento sem pendências."));
            EXPECT_EQ(m.status_monitoramento_descricao, q("Liberado"));
        }
    }
    expectNoSecretsInLog();
}

// A request the product database already lists, taken in by the stand-in as the demo does,
// answers a consult and advances; one the service never took is not found.
TEST_F(MonitoringRequest, AnAdoptedRequestAnswersAConsult) {
    service().adoptRequest(9000001);
    const quaro::TMonitoramento adopted = consulta(9000001);
    EXPECT_EQ(adopted.idSolicitacao, QStringLiteral("9000001"));
    EXPECT_EQ(adopted.status_solicitacao, q("0"));
    // This id was never taken in by the service, so the result comes back without an id, unlike
    // the adopted one above.
    const quaro::TMonitoramento unknown = consulta(9000002);
    EXPECT_TRUE(unknown.idSolicitacao.isEmpty());
}

TEST_F(MonitoringRequest, ConsultFailuresOfTheService) {
    const struct {
        Fault fault;
        // Names the call that misbehaves. The first three faults hit the consult. The last two let
        // it succeed and break the fetching of the monitoring that follows.
        const char* resource;
    } cases[] = {{Fault::NullStatus, "solicitacao_consulta"},
                 {Fault::EmptyList, "solicitacao_consulta"},
                 {Fault::ByteOrderMark, "solicitacao_consulta"},
                 {Fault::Http401, "monitoramento"},
                 {Fault::Stall, "monitoramento"}};
    // Shortens the wait so that the stalled case ends soon.
    qputenv("QUARO_MONITORING_TIMEOUTMS", "800");
    // Set once for all cases: clearSwitches in the loop removes faults but leaves this request and
    // its verdict in place, which the byte order mark case needs to succeed.
    service().setRequestState(3001, "2", "", Verdict{});
    for (const auto& c : cases) {
        service().clearSwitches();
        service().setFault(c.resource, c.fault);
        const quaro::TMonitoramento m = consulta(3001, false);
        // A byte order mark before the JSON is tolerated, so this is the one case that must give a
        // normal result with the verdict's situation "1".
        if (c.fault == Fault::ByteOrderMark) {
            EXPECT_TRUE(m.smessage.isEmpty()) << m.smessage.toStdString();
            EXPECT_EQ(m.status_monitoramento, q("1"));
        } else {
            EXPECT_FALSE(m.smessage.isEmpty()) << c.resource;
            EXPECT_EQ(m.status_monitoramento, q("0"));
            // Here a transport failure does leave a row, because the request logs its own outcome,
            // unlike a bare call to autenticacao.
            EXPECT_EQ(logRows().back().situacao, q("Falha"));
        }
    }
    // With exibirMensagem false nothing is shown, whatever the outcome.
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MonitoringRequest, StatesAdvanceOverTimeAtTheService) {
    // With an hour between states, the consult made right after filing still finds the request
    // open, status "0", and so without a monitoring.
    service().setStateStep(std::chrono::seconds(3600));
    const quaro::TMonitoramento m = novo("100", false);
    // Stops here if filing failed, since toInt on an empty id would give 0 and the consult would
    // ask for a different request.
    ASSERT_FALSE(m.idSolicitacao.isEmpty());
    const quaro::TMonitoramento c = consulta(m.idSolicitacao.toInt(), false);
    EXPECT_EQ(c.status_solicitacao, q("0"));
    EXPECT_EQ(c.smessage, q("Monitoramento não localizado!"));
}

}  // namespace
