#include "PostalCodeFixture.h"

PostalCodeFixture::PostalCodeFixture()
    : service_(services::loadPostalCodeData(services::defaultPostalCodeDataFile()),
               services::DigestParts{q(kPrefixo), q(kCodigo), q(kSufixo)}) {
    connection.attach(&database.session());
    auto& sessao = database.session().context();
    sessao.dbName = q("quaroteste");  // the identification upper-cases it
    sessao.serverHost = q("srv-oracle");
    sessao.clientHost = q("balcao-01");
    sessao.osUser = q("maria");
    sessao.user = q("QUARO");
    sessao.company = 1;
    exec(
        q("INSERT INTO QUARO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) "
          "VALUES (1, 'FRIGORIFICO TESTE', '12.345.678/0001-95')"));
    exec(
        q("INSERT INTO QUARO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) "
          "VALUES (2, 'FILIAL', '98.765.432/0001-10')"));
    // City keys of this test start far from any fixed key a test inserts.
    database.session().executeNative(
        q("UPDATE ORA_SEQUENCES SET LAST_VALUE = 700 WHERE NAME = 'QUARO_FIN.SQ_CIDADE'"));

    service_.addClient(q(kIdentificacao));
    service_.start(0);

    // No settings file of the machine may interfere; everything comes from the environment.
    qputenv("QUARO_SETTINGS", "/nonexistent/quaro-test.ini");
    qputenv("QUARO_POSTALCODE_SERVER", service_.baseUrl().toUtf8());
    qputenv("QUARO_POSTALCODE_DIGESTPREFIX", kPrefixo);
    qputenv("QUARO_POSTALCODE_DIGESTCODE", kCodigo);
    qputenv("QUARO_POSTALCODE_DIGESTSUFFIX", kSufixo);
    qputenv("QUARO_POSTALCODE_TIMEOUTMS", "3000");
    for (const char* name : {"QUARO_POSTALCODE_CONNECTTIMEOUTMS", "QUARO_POSTALCODE_MAXRESPONSEBYTES",
                             "QUARO_POSTALCODE_CAFILE"})
        qunsetenv(name);
}

PostalCodeFixture::~PostalCodeFixture() {
    service_.stop();
    connection.detach();
    for (const char* name :
         {"QUARO_SETTINGS", "QUARO_POSTALCODE_SERVER", "QUARO_POSTALCODE_DIGESTPREFIX",
          "QUARO_POSTALCODE_DIGESTCODE", "QUARO_POSTALCODE_DIGESTSUFFIX", "QUARO_POSTALCODE_TIMEOUTMS"})
        qunsetenv(name);
}

double PostalCodeFixture::nextCityKey() {
    return scalar(q("SELECT LAST_VALUE + INCREMENT_BY FROM ORA_SEQUENCES WHERE NAME = 'QUARO_FIN.SQ_CIDADE'"))
        .toDouble();
}
