#include "MonitoringStandIn.h"

#include "productdb/MonitoringResources.h"

#include <QByteArray>

namespace testing_support {
namespace {

// Settings a machine or an earlier test may have left, read by the client before the rows.
const char* kSecretSettings[] = {"QUARO_MONITORING_MAXRESPONSEBYTES", "QUARO_INTEGRACAO_1_SENHA",
                                 "QUARO_INTEGRACAO_1_USUARIO",        "QUARO_INTEGRACAO_1_DOMINIO",
                                 "QUARO_INTEGRACAO_2_SENHA",          "QUARO_INTEGRACAO_2_USUARIO",
                                 "QUARO_INTEGRACAO_2_DOMINIO"};

QString q(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

MonitoringStandIn::MonitoringStandIn(TestDatabase& database)
    : database_(database), server_({kUser, kPassword, kDomain}) {
    // The service is already built in the initializer list, so its certificate file can be named
    // here.
    qputenv("QUARO_MONITORING_CAFILE", QByteArray::fromStdString(server_.caFile()));
    setTimeoutMs(5000);
    // Cleared because a user or password left in the environment would be read before the rows
    // configure() writes, and the test would run with the wrong credentials.
    for (const char* name : kSecretSettings) qunsetenv(name);
    // A path with no file behind it keeps the client from picking up the machine's own settings.
    qputenv("QUARO_SETTINGS", "/nonexistent/quaro-test.ini");
}

MonitoringStandIn::~MonitoringStandIn() {
    for (const char* name : {"QUARO_MONITORING_CAFILE", "QUARO_MONITORING_TIMEOUTMS", "QUARO_SETTINGS"})
        qunsetenv(name);
}

void MonitoringStandIn::setTimeoutMs(int milliseconds) {
    qputenv("QUARO_MONITORING_TIMEOUTMS", QByteArray::number(milliseconds));
}

void MonitoringStandIn::configure(const QString& base) {
    // Rows that carry an API's key go before the API rows themselves. Emptying all three tables
    // first lets a test call configure() again without colliding with the fixed keys below.
    database_.exec(q("DELETE FROM QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO"));
    database_.exec(q("DELETE FROM QUARO_MAT.INTEGRACAO_RECURSO"));
    database_.exec(q("DELETE FROM QUARO_MAT.INTEGRACAO_API"));
    // API 1 goes in first because API 2 names it as its principal; API 1 itself gets NULL there.
    for (int api : {1, 2})
        database_.exec(
            q("INSERT INTO QUARO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, DOMINIO, "
              "ID_INTEGRACAO_API_PRINCIPAL) VALUES (:id, :nome, :url, :usuario, :senha, :dominio, "
              ":principal)"),
            {{q("id"), api},
             {q("nome"), api == 1 ? q("SMGEO") : q("SMGEO ARQUIVOS")},
             {q("url"), base},
             {q("usuario"), q(kUser)},
             {q("senha"), q(kPassword)},
             {q("dominio"), q(kDomain)},
             {q("principal"), api == 1 ? QVariant() : QVariant(1)}});
    // Resource keys count up from 1 in the order of kMonitoringResources, so they shift when that
    // list is reordered.
    int id = 1;
    for (const char* name : productdb::kMonitoringResources)
        database_.exec(
            q("INSERT INTO QUARO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
              "NOME_RECURSO, STORED_PROCEDURE) VALUES (:id, :api, :nome, :caminho)"),
            {{q("id"), id++},
             {q("api"), productdb::monitoringResourceApi(name)},
             {q("nome"), q(name)},
             {q("caminho"), productdb::monitoringResourcePath(name)}});
    // Two companies: the lowest configured API key wins.
    database_.exec(
        q("INSERT INTO QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, NICEPLANET_ID_API, "
          "NICEPLANET_CODIGO_UNIDADE) VALUES (1, 1, 'UN001')"));
    database_.exec(
        q("INSERT INTO QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, NICEPLANET_ID_API, "
          "NICEPLANET_CODIGO_UNIDADE) VALUES (2, 2, 'UN002')"));
}

}  // namespace testing_support
