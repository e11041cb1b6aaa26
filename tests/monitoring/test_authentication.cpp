// Configuration, resource lookup, authentication and its log row; TLS and time-outs as the
// client meets them.

#include "MonitoringFixture.h"

using quaro::FalhaNicePlanet;
using services::Fault;

namespace {

class Authentication : public MonitoringFixture {};

TEST_F(Authentication, TokenObtainedAndLoggedWithoutSecrets) {
    // The two arguments become the log key: "5" and "OC" give the chave "OC 5" and the
    // identificador "OC - 5".
    const quaro::TAutenticacao a = client()->autenticacao(q("5"), q("OC"));
    EXPECT_EQ(a.status, q("Autenticado"));
    EXPECT_FALSE(a.token.isEmpty());
    // The text kept for the log leaves out "senha", while the body that reaches the service,
    // compared below, does contain it.
    EXPECT_EQ(a.jsonEnviado,
              QString::fromUtf8("{\"email\":\"%1\",\"dominio\":\"%2\"}").arg(q(kUser), q(kDomain)));
    EXPECT_FALSE(a.jsonRetorno.contains(q("X-Token")));
    EXPECT_TRUE(a.jsonRetorno.contains(q("message")));

    const auto sent = service().requests();
    // ASSERT rather than EXPECT, because indexing sent[0] on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/api/autenticacao");
    EXPECT_EQ(sent[0].body, std::string("{\"email\":\"") + kUser + "\",\"senha\":\"" + kPassword +
                                "\",\"dominio\":\"" + kDomain + "\"}");

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].recurso.toInt(), 1);
    EXPECT_EQ(rows[0].chave, q("OC 5"));
    EXPECT_EQ(rows[0].identificador, q("OC - 5"));
    EXPECT_EQ(rows[0].situacao, q("Executada"));
    EXPECT_FALSE(rows[0].all().contains(a.token));
    EXPECT_FALSE(rows[0].all().contains(q(kPassword)));
}

// A refusal by the service is an ordinary result, not an exception: status and token stay empty,
// the service's text arrives in smessage, and a row marked "Falha na Execução" is logged. Failures
// of transport or reading raise instead, as the next test shows.
TEST_F(Authentication, RefusedLoginCarriesTheServiceMessage) {
    service().setFault("autenticacao", Fault::RefuseLogin);
    const quaro::TAutenticacao a = client()->autenticacao(q("5"), q("PEC"));
    EXPECT_TRUE(a.status.isEmpty());
    EXPECT_TRUE(a.token.isEmpty());
    EXPECT_EQ(a.smessage, q("Acesso negado para este domínio"));
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, q("Falha na Execução"));
    EXPECT_EQ(rows[0].mensagemRetorno, a.smessage);

    // An empty token without a message is a refusal with empty text.
    service().setAnswer("autenticacao", 200, "{\"X-Token\":\"\"}");
    EXPECT_TRUE(client()->autenticacao(q("5"), q("PEC")).smessage.isEmpty());
}

TEST_F(Authentication, TransportAndReadingFailuresRaiseWithoutLogRow) {
    // Each case pairs an answer with a fragment the exception text must hold. The answer "[]", for
    // example, is valid JSON but not an object, so the message has to mention "objeto".
    const struct {
        const char* name;
        std::function<void(services::MonitoringService&)> arrange;
        const char* contains;
    } cases[] = {
        {"401", [](auto& s) { s.setFault("autenticacao", Fault::Http401); }, "401"},
        {"empty", [](auto& s) { s.setAnswer("autenticacao", 200, ""); }, "vazia"},
        {"token not text", [](auto& s) { s.setAnswer("autenticacao", 200, "{\"X-Token\":null}"); },
         "X-Token"},
        {"list", [](auto& s) { s.setAnswer("autenticacao", 200, "[]"); }, "objeto"},
    };
    for (const auto& c : cases) {
        // Drops the switch set by the previous case, so that each answer is tested alone.
        service().clearSwitches();
        c.arrange(service());
        try {
            client()->autenticacao(q("5"), q("OC"));
            // Reached only when the call returned normally. An exception of another type passes
            // the catch below and makes googletest fail the test.
            ADD_FAILURE() << c.name;
        } catch (const FalhaNicePlanet& failure) {
            EXPECT_TRUE(failure.message().startsWith(q("Autenticação SMGEO - "))) << c.name;
            EXPECT_TRUE(failure.message().contains(q(c.contains))) << failure.message().toStdString();
            EXPECT_FALSE(failure.message().contains(q("Não autorizado"))) << c.name;
        }
    }
    // Checked once after the loop, so a row written by any of the four cases fails the test.
    EXPECT_TRUE(logRows().empty());
}

TEST_F(Authentication, ResourceFoundInAnyCaseThroughSubApiWithItsOwnAddressAndCredentials) {
    // The principal row points nowhere useful; only the sub-API's own URL and login work.
    exec(
        q("UPDATE QUARO_MAT.INTEGRACAO_API SET URL = 'https://127.0.0.1:1', USUARIO = 'principal@x', "
          "SENHA = 'errada-principal' WHERE ID_INTEGRACAO_API = 1"));
    // Moves the resource to API 2 and changes its letter case in one step, so the login below
    // succeeds only if the name is matched without regard to case and the address comes from the
    // sub-API.
    exec(
        q("UPDATE QUARO_MAT.INTEGRACAO_RECURSO SET ID_INTEGRACAO_API = 2, NOME_RECURSO = 'AutenticaCAO' "
          "WHERE NOME_RECURSO = 'autenticacao'"));
    const quaro::TAutenticacao a = client()->autenticacao(q("1"), q("OC"));
    EXPECT_EQ(a.status, q("Autenticado"));
    // The principal row now holds another login, so finding kUser here shows that the sub-API's
    // credentials were sent.
    EXPECT_TRUE(a.jsonEnviado.contains(q(kUser)));
}

TEST_F(Authentication, UrlJoinedExactlyDoubledSlashSentUnchanged) {
    // The base address now ends in a slash and the resource path begins with one. Plain joining
    // gives "//api/autenticacao", and the service must receive just that, with no slash removed.
    configure(url() + q("/"));
    EXPECT_EQ(client()->autenticacao(q("1"), q("OC")).status, q("Autenticado"));
    EXPECT_EQ(service().requests().at(0).path, "//api/autenticacao");
}

TEST_F(Authentication, ResourceMissingWhileServiceConfiguredFailsWithItsMessage) {
    exec(q("DELETE FROM QUARO_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'autenticacao'"));
    try {
        client()->autenticacao(q("1"), q("OC"));
        ADD_FAILURE();
    } catch (const FalhaNicePlanet& failure) {
        EXPECT_EQ(failure.message(),
                  q("Autenticação SMGEO - Recurso autenticacao não parametrizado na BravennaAPI! "
                    "Por farvor verifique"));
    }
    // The resource lookup comes before any network traffic, so the service has seen nothing.
    EXPECT_TRUE(service().requests().empty());
}

// Zero is a valid resource key here and must not be taken for "no resource", which would suppress
// the log row.
TEST_F(Authentication, LogRowWrittenWhenResourceKeyIsZero) {
    exec(
        q("UPDATE QUARO_MAT.INTEGRACAO_RECURSO SET ID_INTEGRACAO_RECURSO = 0 WHERE NOME_RECURSO = "
          "'autenticacao'"));
    client()->autenticacao(q("7"), q("OC"));
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].recurso.toInt(), 0);
    EXPECT_EQ(rows[0].chave, q("OC 7"));
}

TEST_F(Authentication, CredentialsFromInstallationSettingsWinOverTheRow) {
    // The row holds other credentials, which the service refuses: only the settings' log in.
    exec(
        q("UPDATE QUARO_MAT.INTEGRACAO_API SET USUARIO = 'antigo@frigorifico', SENHA = 'senha-da-linha', "
          "DOMINIO = 'dominio-da-linha'"));
    // Holds an environment variable for the length of a scope. The destructor removes it even when
    // an ASSERT leaves the test early, so later tests in the process don't inherit the
    // credentials. Only the pointer to the name is stored, so the name must outlive the object, as
    // a string literal does.
    struct Setting {
        const char* name;
        Setting(const char* n, const char* value) : name(n) { qputenv(name, value); }
        ~Setting() { qunsetenv(name); }
    };
    const Setting user("QUARO_INTEGRACAO_1_USUARIO", kUser), password("QUARO_INTEGRACAO_1_SENHA", kPassword),
        domain("QUARO_INTEGRACAO_1_DOMINIO", kDomain);
    const quaro::TAutenticacao a = client()->autenticacao(q("1"), q("OC"));
    EXPECT_EQ(a.status, q("Autenticado")) << a.smessage.toStdString();
    const auto sent = service().requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, std::string("{\"email\":\"") + kUser + "\",\"senha\":\"" + kPassword +
                                "\",\"dominio\":\"" + kDomain + "\"}");
}

TEST_F(Authentication, UntrustedCertificateIsATransportFailure) {
    // This second service accepts the same credentials, so a failure can't come from the login.
    // Its certificate is not the one the fixture's CA file setting vouches for.
    services::LocalMonitoringService stranger{{kUser, kPassword, kDomain}};
    configure(QString::fromStdString(stranger.baseUrl()));
    try {
        client()->autenticacao(q("1"), q("OC"));
        ADD_FAILURE();
    } catch (const FalhaNicePlanet& failure) {
        EXPECT_TRUE(failure.message().startsWith(q("Autenticação SMGEO - Falha na comunicação")));
        EXPECT_TRUE(failure.message().contains(q("certificate"), Qt::CaseInsensitive))
            << failure.message().toStdString();
    }
    // The TLS handshake fails before any HTTP request is sent, so the credentials never reach this
    // service.
    EXPECT_TRUE(stranger->requests().empty());
}

TEST_F(Authentication, StallAndOversizedAnswersEndAsTransportFailures) {
    // Set before the clients are created. The first value bounds the wait for the stalled answer
    // and the second limits the size of the oversized one, so both cases end quickly as
    // exceptions.
    qputenv("QUARO_MONITORING_TIMEOUTMS", "800");
    qputenv("QUARO_MONITORING_MAXRESPONSEBYTES", "100000");
    for (Fault fault : {Fault::Stall, Fault::Oversized}) {
        service().setFault("autenticacao", fault);
        EXPECT_THROW(client()->autenticacao(q("1"), q("OC")), FalhaNicePlanet);
    }
    qunsetenv("QUARO_MONITORING_MAXRESPONSEBYTES");
    // Like the other transport failures, these two leave no row in the log.
    EXPECT_TRUE(logRows().empty());
}

}  // namespace
