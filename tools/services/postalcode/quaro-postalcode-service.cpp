// The postal code stand-in as a program, for the demo and for trying the client by hand:
//
//   quaro-postalcode-service [--port N] [--data FILE] [--client IDENTIFICATION]...
//                            [--behaviour normal|fail|unavailable|stall|entity-expansion|
//                                         external-entity|oversized|not-xml]
//
// The digest's three fixed parts are read as the module reads them (installation settings, never
// the command line, which other users of the machine can see): the environment variables
// QUARO_POSTALCODE_DIGESTPREFIX, QUARO_POSTALCODE_DIGESTCODE and QUARO_POSTALCODE_DIGESTSUFFIX, or
// the keys PostalCode/DigestPrefix, DigestCode, DigestSuffix of the INI file named by
// QUARO_SETTINGS. Each --client is a caller's identification: its database name in upper case
// followed by the digits of its company's CNPJ. Runs until interrupted.

#include "PostalCodeService.h"
#include "SoapMessages.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <map>
#include <optional>

namespace {

std::optional<QString> setting(const char* key) {
    QString variable = QStringLiteral("QUARO_") + QString::fromLatin1(key).toUpper();
    variable.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QByteArray env = qgetenv(variable.toLatin1().constData());
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    const QString file = qEnvironmentVariable("QUARO_SETTINGS");
    if (file.isEmpty())
        return std::nullopt;
    const QVariant value = QSettings(file, QSettings::IniFormat).value(QString::fromLatin1(key));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

int usage(const char* message) {
    FILE* stream = message ? stderr : stdout;
    if (message)
        std::fprintf(stderr, "quaro-postalcode-service: %s\n", message);
    std::fprintf(stream,
                 "usage: quaro-postalcode-service [--port N] [--data FILE] [--client ID]... "
                 "[--behaviour normal|fail|unavailable|stall|entity-expansion|external-entity|oversized|"
                 "not-xml]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using services::PostalCodeBehaviour;
    const std::map<QString, PostalCodeBehaviour> behaviours{
        {QStringLiteral("normal"), PostalCodeBehaviour::Normal},
        {QStringLiteral("fail"), PostalCodeBehaviour::Fail},
        {QStringLiteral("unavailable"), PostalCodeBehaviour::Unavailable},
        {QStringLiteral("stall"), PostalCodeBehaviour::Stall},
        {QStringLiteral("entity-expansion"), PostalCodeBehaviour::EntityExpansion},
        {QStringLiteral("external-entity"), PostalCodeBehaviour::ExternalEntity},
        {QStringLiteral("oversized"), PostalCodeBehaviour::Oversized},
        {QStringLiteral("not-xml"), PostalCodeBehaviour::NotXml}};

    int port = services::kDefaultPostalCodePort;
    QString dataFile = services::defaultPostalCodeDataFile();
    QStringList clients;
    PostalCodeBehaviour behaviour = PostalCodeBehaviour::Normal;
    for (int i = 1; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QStringLiteral("--help") || option == QStringLiteral("-h")) {
            usage(nullptr);
            return 0;
        }
        if (i + 1 >= argc)
            return usage("every option takes a value");
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (option == QStringLiteral("--port")) {
            bool ok = false;
            port = value.toInt(&ok);
            if (!ok || port <= 0 || port > 65535)
                return usage("--port takes a port number");
        } else if (option == QStringLiteral("--data")) {
            dataFile = value;
        } else if (option == QStringLiteral("--client")) {
            clients << value;
        } else if (option == QStringLiteral("--behaviour")) {
            const auto it = behaviours.find(value);
            if (it == behaviours.end())
                return usage("unknown behaviour");
            behaviour = it->second;
        } else {
            return usage("unknown option");
        }
    }

    const auto prefix = setting("PostalCode/DigestPrefix");
    const auto code = setting("PostalCode/DigestCode");
    const auto suffix = setting("PostalCode/DigestSuffix");
    if (!prefix || !code || !suffix)
        return usage(
            "the digest parts are not set (QUARO_POSTALCODE_DIGESTPREFIX, ...DIGESTCODE, ...DIGESTSUFFIX)");

    // The signals are waited for below; block them before the service starts its threads.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        services::PostalCodeService service(services::loadPostalCodeData(dataFile),
                                            {*prefix, *code, *suffix});
        for (const QString& client : clients) service.addClient(client);
        service.setBehaviour(behaviour);
        service.start(port);
        std::printf("postal code stand-in listening on %s%s\n", qPrintable(service.baseUrl()),
                    services::kCepServicePath);
        std::fflush(stdout);
        int received = 0;
        sigwait(&signals, &received);
        service.stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quaro-postalcode-service: %s\n", e.what());
        return 1;
    }
    return 0;
}
