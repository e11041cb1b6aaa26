#include "PostalCodeStandIn.h"

#include <QByteArray>

namespace registry_test {

namespace {
const services::DigestParts kPartes{QStringLiteral("R4"), QStringLiteral("%"), QStringLiteral("m8Tq2Zk")};
constexpr const char* kConfiguracoes[] = {"QUARO_SETTINGS",
                                          "QUARO_POSTALCODE_SERVER",
                                          "QUARO_POSTALCODE_DIGESTPREFIX",
                                          "QUARO_POSTALCODE_DIGESTCODE",
                                          "QUARO_POSTALCODE_DIGESTSUFFIX",
                                          "QUARO_POSTALCODE_TIMEOUTMS"};
}  // namespace

PostalCodeStandIn::PostalCodeStandIn(testing_support::TestDatabase& database)
    : service_(services::loadPostalCodeData(services::defaultPostalCodeDataFile()), kPartes) {
    // The identification is the database name and the current company's CNPJ digits.
    database.session().context().dbName = QStringLiteral("cadastro");
    database.exec(
        QStringLiteral("update quaro_fis.empresa set cgc = '12.345.678/0001-95' where codigo_empresa = 1"));
    database.exec(QStringLiteral("update quaro.config_quaro set utiliza_webservice_cep = 1"));
    // Cities the service brings take keys of the city sequence, past the ones the test inserted.
    database.session().executeNative(
        QStringLiteral("UPDATE ORA_SEQUENCES SET LAST_VALUE = 700 WHERE NAME = 'QUARO_FIN.SQ_CIDADE'"));
    service_.addClient(QStringLiteral("CADASTRO12345678000195"));
    service_.start(0);
    // No settings file of the machine may interfere; everything comes from the environment.
    qputenv("QUARO_SETTINGS", "/nonexistent/quaro-test.ini");
    qputenv("QUARO_POSTALCODE_SERVER", service_.baseUrl().toUtf8());
    qputenv("QUARO_POSTALCODE_DIGESTPREFIX", kPartes.prefix.toUtf8());
    qputenv("QUARO_POSTALCODE_DIGESTCODE", kPartes.code.toUtf8());
    qputenv("QUARO_POSTALCODE_DIGESTSUFFIX", kPartes.suffix.toUtf8());
    qputenv("QUARO_POSTALCODE_TIMEOUTMS", "3000");
}

PostalCodeStandIn::~PostalCodeStandIn() {
    service_.stop();
    for (const char* nome : kConfiguracoes) qunsetenv(nome);
}

}  // namespace registry_test
