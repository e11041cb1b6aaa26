/*
 * Joins the client's connection to the test session and fills in the names and companies from
 * which the digest and pInfo are built; company 2 has another CGC, so switching to it changes the
 * digest.
 */
#include "PostalCodeFixture.h"

PostalCodeFixture::PostalCodeFixture() {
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
}

PostalCodeFixture::~PostalCodeFixture() {
    // Runs before the members are destroyed, while the session is still alive.
    connection.detach();
}

double PostalCodeFixture::nextCityKey() {
    return scalar(q("SELECT LAST_VALUE + INCREMENT_BY FROM ORA_SEQUENCES WHERE NAME = 'QUARO_FIN.SQ_CIDADE'"))
        .toDouble();
}
