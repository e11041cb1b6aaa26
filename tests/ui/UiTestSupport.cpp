/*
 * Seeds an in-memory database with three farms and hands out queries already open on it. The
 * session is owned here and only lent to the connection, and the queries read through that
 * connection, so a FarmDatabase has to outlive the queries it returns.
 */
#include "UiTestSupport.h"

#include <QTest>

namespace uitest {

FarmDatabase::FarmDatabase() : session_(db::sqlite::SqliteSession::open(QStringLiteral(":memory:"))) {
    session_->executeNative(QStringLiteral(
        "CREATE TABLE FAZENDA (ID NUMBER PRIMARY KEY, NOME VARCHAR2(60), CEP VARCHAR2(9), VALOR NUMBER,"
        " FLAG NUMBER, SITUACAO VARCHAR2(1), OBS VARCHAR2(200), VALIDADE DATE);"
        "INSERT INTO FAZENDA VALUES (1, 'SANTA RITA', '12345-678', 1234.5, 1, 'D', NULL, '2025-06-30 "
        "00:00:00');"
        "INSERT INTO FAZENDA VALUES (2, 'BOA VISTA', NULL, 0, 0, 'B', NULL, NULL);"
        "INSERT INTO FAZENDA VALUES (3, 'AGUA LIMPA', '70000-000', -2.005, NULL, NULL, NULL, NULL);"));
    connection_ = std::make_unique<db::Connection>(QStringLiteral("Data_Base"));
    connection_->attach(session_.get());
}

FarmDatabase::~FarmDatabase() {
    // The body runs before the members are destroyed, so the connection lets go of the session
    // while both still exist.
    connection_->detach();
}

std::unique_ptr<db::Query> FarmDatabase::farms() {
    auto q = std::make_unique<db::Query>();
    q->setSql(QStringLiteral("SELECT ID, NOME, CEP, VALOR, FLAG, SITUACAO, OBS FROM FAZENDA ORDER BY ID"));
    q->setCachedUpdates(true);
    q->open();
    return q;
}

std::unique_ptr<db::Query> FarmDatabase::farmDates() {
    auto q = std::make_unique<db::Query>();
    q->setSql(QStringLiteral("SELECT ID, NOME, VALIDADE FROM FAZENDA ORDER BY ID"));
    q->setCachedUpdates(true);
    q->open();
    return q;
}

std::unique_ptr<db::Query> FarmDatabase::numbersFailingAt(int total, int failingRow) {
    // S counts up from 1: a total of 3 inserts 1, 2 and 3. The table is created here, so a second
    // call on the same FarmDatabase fails.
    session_->executeNative(
        QStringLiteral("CREATE TABLE NUMERO (N INTEGER PRIMARY KEY);"
                       "WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < %1) "
                       "INSERT INTO NUMERO SELECT I FROM S;")
            .arg(total));
    auto q = std::make_unique<db::Query>();
    // With failingRow 3, rows 1 and 2 convert '01/01/2020' and row 3 is the first to pass 'x' to
    // TO_DATE.
    q->setSql(QStringLiteral("SELECT N, TO_DATE(CASE WHEN N >= %1 THEN 'x' ELSE '01/01/2020' END, "
                             "'DD/MM/YYYY') AS DIA FROM NUMERO ORDER BY N")
                  .arg(failingRow));
    q->open();
    return q;
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace uitest
