/*
 * Runs a local postal code service for the life of the object and directs the client to it through
 * the process environment. The digest parts are handed to the service and set in the environment
 * from the same constants, so both sides compute with equal values.
 */
#include "PostalCodeStandIn.h"

#include <QByteArray>

namespace testing_support {

namespace {

// Every setting the postal code client reads; none may leak from the machine or from one test
// into the next.
constexpr const char* kSettings[] = {"QUARO_SETTINGS",
                                     "QUARO_POSTALCODE_SERVER",
                                     "QUARO_POSTALCODE_DIGESTPREFIX",
                                     "QUARO_POSTALCODE_DIGESTCODE",
                                     "QUARO_POSTALCODE_DIGESTSUFFIX",
                                     "QUARO_POSTALCODE_TIMEOUTMS",
                                     "QUARO_POSTALCODE_CONNECTTIMEOUTMS",
                                     "QUARO_POSTALCODE_MAXRESPONSEBYTES",
                                     "QUARO_POSTALCODE_CAFILE"};

void clearSettings() {
    for (const char* name : kSettings) qunsetenv(name);
}

}  // namespace

PostalCodeStandIn::PostalCodeStandIn(TestDatabase& database, const QString& clientIdentification)
    : service_(services::loadPostalCodeData(services::defaultPostalCodeDataFile()),
               services::DigestParts{QString::fromUtf8(kDigestPrefix), QString::fromUtf8(kDigestCode),
                                     QString::fromUtf8(kDigestSuffix)}) {
    // Moves the city sequence to 700, so the next key drawn is 701.
    database.session().executeNative(
        QStringLiteral("UPDATE ORA_SEQUENCES SET LAST_VALUE = 700 WHERE NAME = 'QUARO_FIN.SQ_CIDADE'"));
    service_.addClient(clientIdentification);
    // Port 0 lets the system choose a free port, so baseUrl() is read only after this call.
    service_.start(0);

    // Must come before the qputenv calls: the list it clears holds the very names set below.
    clearSettings();
    qputenv("QUARO_SETTINGS", "/nonexistent/quaro-test.ini");
    qputenv("QUARO_POSTALCODE_SERVER", service_.baseUrl().toUtf8());
    qputenv("QUARO_POSTALCODE_DIGESTPREFIX", kDigestPrefix);
    qputenv("QUARO_POSTALCODE_DIGESTCODE", kDigestCode);
    qputenv("QUARO_POSTALCODE_DIGESTSUFFIX", kDigestSuffix);
    qputenv("QUARO_POSTALCODE_TIMEOUTMS", "3000");
}

PostalCodeStandIn::~PostalCodeStandIn() {
    // The service stops first, then its address and the other settings leave the environment.
    service_.stop();
    clearSettings();
}

}  // namespace testing_support
