// The HTTP layer against the monitoring stand-in on 127.0.0.1: certificate verification with the
// extra CA file, exactly the headers asked for, and the ways an exchange fails as a transport
// failure (untrusted certificate, error status, redirection, stall, oversized body).

#include "LocalMonitoringService.h"
#include "net/Http.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

class HttpTest : public ::testing::Test {
protected:
    // Each test gets its own server, because GoogleTest builds the fixture anew. The dot reaches
    // the server itself (address, CA file), the arrow the service behind it (answers, recorded
    // requests).
    services::LocalMonitoringService server{{"user@test", "pw-not-used-here", "dom"}};
    // The CA file is what makes the server's certificate acceptable. The limits keep a hanging
    // exchange from blocking the run; tests that need another value change their copy.
    net::HttpOptions options() const {
        net::HttpOptions o;
        o.extraCaFile = q(server.caFile());
        o.connectTimeoutMs = 5000;
        o.totalTimeoutMs = 5000;
        return o;
    }
    // The path is appended as it stands, which the test of unchanged URLs relies on.
    net::HttpRequest request(net::HttpMethod method, const std::string& path) const {
        net::HttpRequest r;
        r.method = method;
        r.url = q(server.baseUrl() + path);
        return r;
    }
};

TEST_F(HttpTest, SendsTheBodyAndOnlyTheHeadersAsked) {
    server->setAnswer("eco", 200, "{\"ok\":true}");
    net::HttpRequest r = request(net::HttpMethod::Put, "/api/eco");
    r.headers = {{"Content-Type", "application/json"}, {"X-Token", "abc"}};
    // Accented letters show that the body travels as UTF-8 bytes, unaltered.
    r.body = QString::fromUtf8("{\"nome\":\"São João\"}").toUtf8();
    const net::HttpResponse response = net::perform(r, options());
    ASSERT_TRUE(response.ok) << response.error.toStdString();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, QByteArray("{\"ok\":true}"));

    const auto seen = server->requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "PUT");
    EXPECT_EQ(seen[0].body, "{\"nome\":\"São João\"}");
    EXPECT_EQ(seen[0].headers.find("content-type")->second, "application/json");
    EXPECT_EQ(seen[0].headers.find("x-token")->second, "abc");
    // Headers that HTTP client libraries often add by themselves; none may appear unless the
    // caller asked for it.
    for (const char* absent : {"accept", "user-agent", "expect", "authorization", "accept-encoding"})
        EXPECT_EQ(seen[0].headers.count(absent), 0u) << absent;
}

TEST_F(HttpTest, UrlIsSentUnchangedDoubledSlashIncluded) {
    server->setAnswer("eco", 200, "{}");
    // A client that tidied the URL would remove the "./" segment, and the recorded path would
    // differ.
    ASSERT_TRUE(net::perform(request(net::HttpMethod::Get, "//api/eco/./x"), options()).ok);
    EXPECT_EQ(server->requests().at(0).path, "//api/eco/./x");
}

TEST_F(HttpTest, CertificateOutsideTheTrustedOnesFails) {
    // Another stand-in with its own freshly generated certificate, which the client does not trust.
    services::LocalMonitoringService stranger{{"u", "p", "d"}};
    // An answer is prepared so that the failure can only come from the certificate and not from an
    // unknown resource.
    stranger->setAnswer("eco", 200, "{}");
    net::HttpRequest r;
    r.url = q(stranger.baseUrl() + "/api/eco");
    const net::HttpResponse response = net::perform(r, options());
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_TRUE(response.error.contains(QStringLiteral("certificate"), Qt::CaseInsensitive))
        << response.error.toStdString();
    // The exchange ends during the TLS handshake, before any HTTP request is sent.
    EXPECT_TRUE(stranger->requests().empty());

    // Without the extra CA file, only the system's trust store counts: the stand-in is not in it.
    net::HttpOptions systemOnly = options();
    systemOnly.extraCaFile.clear();
    server->setAnswer("eco", 200, "{}");
    EXPECT_FALSE(net::perform(request(net::HttpMethod::Get, "/api/eco"), systemOnly).ok);
}

// A CA file that cannot be read refuses the exchange and says so: it never goes on with the
// system's authorities alone (which would fail, if at all, with a certificate error instead).
TEST_F(HttpTest, UnreadableCaFileFailsTheExchange) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString noCertificate = dir.filePath(QStringLiteral("sem-certificado.pem"));
    QFile file(noCertificate);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Has the PEM markers but no decodable certificate between them: the file can be read, yet
    // yields no authority.
    file.write("-----BEGIN CERTIFICATE-----\nnot base64\n-----END CERTIFICATE-----\n");
    file.close();
    const QString empty = dir.filePath(QStringLiteral("vazio.pem"));
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    server->setAnswer("eco", 200, "{}");
    // Four ways to have no usable authority: a missing file, a directory, a file without a valid
    // certificate and an empty file. They share one message, which names the path.
    for (const QString& path : {QStringLiteral("/nonexistent/ca.pem"), dir.path(), noCertificate, empty}) {
        net::HttpOptions o = options();
        o.extraCaFile = path;
        const net::HttpResponse response = net::perform(request(net::HttpMethod::Get, "/api/eco"), o);
        EXPECT_FALSE(response.ok) << path.toStdString();
        EXPECT_EQ(
            response.error,
            QStringLiteral("Falha na comunicação: arquivo de certificados não pôde ser lido (%1)").arg(path));
    }
    // The refusal comes before the server is contacted.
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(HttpTest, NonSuccessStatusesAreFailuresWithoutTheirBody) {
    // Redirections count as failures and are not followed: the status reported is the 301 or 302
    // itself.
    for (int status : {301, 302, 401, 404, 500}) {
        server->setAnswer("eco", status, "{\"message\":\"segredo do servidor\"}");
        const net::HttpResponse response = net::perform(request(net::HttpMethod::Get, "/api/eco"), options());
        EXPECT_FALSE(response.ok) << status;
        EXPECT_EQ(response.status, status);
        // The server's text is withheld from the caller; the error identifies the failure by its
        // status number.
        EXPECT_TRUE(response.body.isEmpty());
        EXPECT_TRUE(response.error.contains(QString::number(status))) << response.error.toStdString();
    }
}

TEST_F(HttpTest, StallEndsAsATransportFailureAtTheTimeOut) {
    server->setFault("eco", services::Fault::Stall);
    net::HttpOptions o = options();
    // The server accepts the connection and then stays silent, so the total limit has to end the
    // exchange, not the connection limit.
    o.totalTimeoutMs = 700;
    const net::HttpResponse response = net::perform(request(net::HttpMethod::Get, "/api/eco"), o);
    EXPECT_FALSE(response.ok);
    // Either wording is accepted, so the test does not depend on one exact phrase.
    EXPECT_TRUE(response.error.contains(QStringLiteral("timed out"), Qt::CaseInsensitive) ||
                response.error.contains(QStringLiteral("timeout"), Qt::CaseInsensitive))
        << response.error.toStdString();
}

TEST_F(HttpTest, BodyLargerThanTheCapFails) {
    server->setFault("eco", services::Fault::Oversized);
    net::HttpOptions o = options();
    // 64 * 1024 is 65536, the number the error has to state. Nothing of the body is handed over,
    // not even the part below the cap.
    o.maxResponseBytes = 64 * 1024;
    const net::HttpResponse response = net::perform(request(net::HttpMethod::Get, "/api/eco"), o);
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_TRUE(response.error.contains(QStringLiteral("65536"))) << response.error.toStdString();
}

TEST_F(HttpTest, MultipartCarriesTextFieldsAndTheFile) {
    server->setAnswer("up", 200, "{}");
    // A part without a file name is a text field; one with a name is sent as a file, with a
    // content type derived from that name.
    std::vector<net::FormPart> parts{
        {"descricao", "Matrícula", std::nullopt, {}},
        {"file", "%PDF-1.4", QStringLiteral("doc.pdf"), net::contentTypeForFile(QStringLiteral("doc.pdf"))}};
    const net::HttpResponse response =
        net::postMultipart(q(server.baseUrl() + "/api/up"), {{"X-Token", "t"}}, parts, options());
    ASSERT_TRUE(response.ok) << response.error.toStdString();
    const auto seen = server->requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    // The caller passes only X-Token; the multipart header and its boundary are added by
    // postMultipart.
    EXPECT_TRUE(seen.headers.find("content-type")->second.starts_with("multipart/form-data; boundary="));
    // One field, since the file part is recorded separately.
    ASSERT_EQ(seen.formFields.size(), 1u);
    EXPECT_EQ(seen.formFields[0], (std::pair<std::string, std::string>{"descricao", "Matrícula"}));
    ASSERT_TRUE(seen.fileName.has_value());
    EXPECT_EQ(*seen.fileName, "doc.pdf");
    EXPECT_EQ(seen.fileContent, "%PDF-1.4");
    EXPECT_EQ(seen.fileContentType, "application/pdf");
}

}  // namespace
