// A list far longer than what is shown, on both engines: a list opened for nobody reads no row of its
// table; a jump to its end or anywhere in it reads the rows there and not those before; memory holds
// a bounded number of rows however far the list is walked, besides the rows changed and not yet
// applied; the changes made far down (an edit, a deletion, a new row) are written to the right rows,
// or undone; a list read again stays on a record far down without reading the rows before it.

#include "Engines.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/SqliteSession.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <QThread>

using db::Query;
using namespace testing_support;

namespace {

constexpr int kRows = 10000;  // more than Query::kWholeListRows: read by blocks once counted
constexpr int kGroups = 7;

const QString kList = QStringLiteral(
    "select I.ID, I.GRUPO, I.NOME from quaro_pec.item I where I.GRUPO = DECODE(:G, 0, I.GRUPO, :G) order by "
    "I.ID");

class WindowedListTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        QUARO_REQUIRE_ENGINE(GetParam());
        session = openEngine(GetParam());
        executeNative(
            *session,
            QStringLiteral("CREATE TABLE \"QUARO_PEC.ITEM\" (ID NUMERIC PRIMARY KEY, GRUPO NUMERIC NOT "
                           "NULL, NOME VARCHAR2(40));"
                           "CREATE INDEX \"QUARO_PEC.IX_ITEM_GRUPO\" ON \"QUARO_PEC.ITEM\" (GRUPO);"));
        if (auto* pg = dynamic_cast<db::postgres::PostgresSession*>(session.get()))
            pg->executeNative(QStringLiteral("INSERT INTO quaro_pec.item SELECT g, g % %1 + 1, 'N' || g "
                                             "FROM generate_series(1, %2) g; ANALYZE quaro_pec.item")
                                  .arg(kGroups)
                                  .arg(kRows));
        else
            sqlite().executeNative(
                QStringLiteral("WITH RECURSIVE n(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM n "
                               "WHERE g < %2) INSERT INTO \"QUARO_PEC.ITEM\" SELECT g, g % %1 "
                               "+ 1, 'N' || g FROM n")
                    .arg(kGroups)
                    .arg(kRows));
        connection.attach(session.get());
    }

    db::sqlite::SqliteSession& sqlite() { return dynamic_cast<db::sqlite::SqliteSession&>(*session); }

    void openList(Query& q, const QVariant& group, bool cached = false) {
        q.setSql(kList);
        q.setWindowed(true);
        q.setCachedUpdates(cached);
        q.setUpdateSql(db::UpdateSql{
            {QStringLiteral("insert into quaro_pec.item (ID, GRUPO, NOME) values (:ID, :GRUPO, :NOME)")},
            {QStringLiteral("update quaro_pec.item set NOME = :NOME where ID = :OLD_ID")},
            {QStringLiteral("delete quaro_pec.item where ID = :OLD_ID")}});
        q.setParam(QStringLiteral("G"), group);
        q.open();
    }

    static int id(Query& q, int row) { return q.value(row, 0).toInt(); }

    QVariant scalar(const QString& sql) {
        auto cursor = session->execute(sql, {});
        QVector<QVariant> row;
        return cursor->fetch(row) ? row.value(0) : QVariant();
    }

    // A number the server's own catalogue gives, read on the session's connection.
    qint64 serverNumber(const char* sql) {
        auto& pg = dynamic_cast<db::postgres::PostgresSession&>(*session);
        PGresult* r = PQexec(pg.handle(), sql);
        const qint64 n = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1
                             ? QByteArray(PQgetvalue(r, 0, 0)).toLongLong()
                             : -1;
        PQclear(r);
        return n;
    }
    // Rows the server's statistics say were read from the table: a backend reports them when a
    // transaction ends at least a second after its last report.
    qint64 serverRowsRead() {
        serverNumber("SELECT 1 FROM (SELECT pg_stat_clear_snapshot()) x");
        return serverNumber(
            "SELECT seq_tup_read + coalesce(idx_tup_fetch, 0) FROM pg_stat_user_tables WHERE schemaname = "
            "'quaro_pec' AND relname = 'item'");
    }

    std::unique_ptr<db::NativeSession> session;
    db::Connection connection{QStringLiteral("Data_Base")};
};

// Item: the list opened for nobody (the optional key bound to NULL) reads no row, as the engine
// counts; for every group (0) it reads them all.
TEST_P(WindowedListTest, TheListOfNobodyReadsNoRowOfItsTable) {
    if (GetParam() == Engine::SQLite) {
        Query q;
        openList(q, QVariant());
        EXPECT_TRUE(q.isEmpty());
        q.close();
        // The list of every group, read to its end as a list that is not a grid's.
        Query all;
        all.setSql(kList);
        all.setParam(QStringLiteral("G"), 0.0);
        all.open();
        all.last();
        EXPECT_EQ(all.recNo(), kRows - 1);
        all.close();
        int nobody = -1, everyone = -1;
        for (sqlite3* db : {sqlite().handle(), sqlite().listHandle()}) {
            for (sqlite3_stmt* s = db ? sqlite3_next_stmt(db, nullptr) : nullptr; s;
                 s = sqlite3_next_stmt(db, s)) {
                const QByteArray text = sqlite3_sql(s);
                if (!text.contains("QUARO_PEC.ITEM") || text.startsWith("SELECT COUNT") ||
                    text.startsWith("SELECT * FROM ("))
                    continue;
                const int steps = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 0);
                (text.contains("NOT IN") ? everyone : nobody) = steps;
            }
        }
        ASSERT_GE(nobody, 0) << "the list for nobody ran in its own form";
        EXPECT_LT(nobody, 50) << "it stops before reading the table";
        EXPECT_GT(everyone, kRows) << "the list of every group walks the table";
        return;
    }
    // The server: several openings, past the point a prepared statement could take a generic plan.
    QThread::msleep(1100);
    const qint64 before = serverRowsRead();
    for (int i = 0; i < 7; ++i) {
        Query q;
        openList(q, QVariant());
        EXPECT_TRUE(q.isEmpty());
    }
    QThread::msleep(1100);
    {
        Query q;
        openList(q, QVariant());  // its transaction's end reports the openings before
    }
    QThread::msleep(200);
    EXPECT_EQ(serverRowsRead(), before) << "no row of the table was read";
    {
        Query q;
        openList(q, 0.0);
        q.last();
    }
    QThread::msleep(1100);
    {
        Query q;
        openList(q, QVariant());
    }
    qint64 after = before;
    for (int i = 0; i < 50 && after == before; ++i) {
        QThread::msleep(100);
        after = serverRowsRead();
    }
    EXPECT_GT(after, before) << "the statistics do count the rows the list of every group reads";
}

TEST_P(WindowedListTest, AJumpReadsTheRowsThereAndMemoryStaysBounded) {
    Query q;
    openList(q, 0.0);
    ASSERT_FALSE(q.sizeKnown());
    q.last();
    EXPECT_EQ(q.knownCount(), kRows) << "the list's size, counted";
    EXPECT_EQ(q.recNo(), kRows - 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), kRows);
    for (int row = kRows - 10; row < kRows; ++row) EXPECT_EQ(id(q, row), row + 1) << "in order";
    EXPECT_LE(q.rowsRead(), 1 + Query::kBlockRows) << "the rows before the last block were not read";
    q.prior();
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), kRows - 1);
    q.next();
    q.next();
    EXPECT_TRUE(q.eof());

    q.moveTo(kRows / 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), kRows / 2 + 1);
    EXPECT_LE(q.rowsRead(), 1 + 3 * Query::kBlockRows);

    // Walked from end to end, by jumps and row by row, the list holds a bounded number of rows.
    const int bound = 1 + (Query::kHeldBlocks + 1) * Query::kBlockRows;
    for (int row = 0; row < kRows; row += 97) {
        ASSERT_EQ(id(q, row), row + 1);
        ASSERT_LE(q.rowsHeld(), bound);
    }
    q.first();
    for (int i = 0; i < 2 * Query::kBlockRows; ++i) q.next();
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 2 * Query::kBlockRows + 1);
    EXPECT_LE(q.rowsHeld(), bound);

    if (GetParam() == Engine::PostgreSQL) {
        EXPECT_EQ(serverNumber("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                               "state LIKE 'idle in transaction%'"),
                  0)
            << "no connection holds a transaction for the list";
    }
}

TEST_P(WindowedListTest, AShortListCountedGoesOnReadingInOrder) {
    Query q;
    openList(q, 3.0);
    q.learnSize();
    EXPECT_FALSE(q.sizeKnown()) << "read in order, as any list";
    q.last();
    EXPECT_NEAR(q.knownCount(), kRows / kGroups, 1);
    EXPECT_EQ(q.recNo(), q.knownCount() - 1);
    EXPECT_EQ(q.rowsHeld(), q.knownCount()) << "a list this short is held whole";
    EXPECT_EQ(q.rowsRead(), q.knownCount());
}

TEST_P(WindowedListTest, CachedChangesFarDownAreKeptAndWrittenToTheirRows) {
    Query q;
    openList(q, 0.0, true);
    q.last();
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("ULTIMO"));
    q.post();
    // Far from it, many blocks read: the changed row stays.
    for (int row = 0; row < kRows; row += Query::kBlockRows) id(q, row);
    q.moveTo(kRows - 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ULTIMO"));

    q.moveTo(7000);
    ASSERT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 7001);
    q.deleteRecord();
    EXPECT_EQ(q.knownCount(), kRows - 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 7002) << "the next row takes its place";

    q.moveTo(8000);
    ASSERT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 8002);
    q.insert();
    q.fieldByName(QStringLiteral("ID")).setValue(20000);
    q.fieldByName(QStringLiteral("GRUPO")).setValue(1);
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("NOVO"));
    q.post();
    EXPECT_EQ(q.knownCount(), kRows);
    EXPECT_EQ(id(q, 8000), 20000);
    EXPECT_EQ(id(q, 8001), 8002);
    EXPECT_EQ(id(q, 7999), 8001);
    EXPECT_EQ(q.value(kRows - 1, 2).toString(), QStringLiteral("ULTIMO"));
    ASSERT_TRUE(q.updatesPending());

    q.applyUpdates();
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(scalar(QStringLiteral("select NOME from quaro_pec.item where ID = %1").arg(kRows)).toString(),
              QStringLiteral("ULTIMO"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) n from quaro_pec.item where NOME <> 'N' || ID")).toInt(),
              2)
        << "the edited row and the new one, no other";
    EXPECT_EQ(scalar(QStringLiteral("select count(*) n from quaro_pec.item where ID = 7001")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select NOME from quaro_pec.item where ID = 20000")).toString(),
              QStringLiteral("NOVO"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 20000) << "still on the new row";
    EXPECT_EQ(q.value(kRows - 1, 2).toString(), QStringLiteral("ULTIMO"));
}

TEST_P(WindowedListTest, CancellingTheCacheUndoesTheChangesFarDown) {
    Query q;
    openList(q, 0.0, true);
    q.moveTo(9000);
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("MUDADO"));
    q.post();
    q.moveTo(6000);
    q.deleteRecord();
    q.moveTo(5000);
    q.insert();
    q.fieldByName(QStringLiteral("ID")).setValue(20000);
    q.fieldByName(QStringLiteral("GRUPO")).setValue(1);
    q.post();
    q.cancelUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.knownCount(), kRows);
    for (int row : {4999, 5000, 5001, 5999, 6000, 6001, 9000}) EXPECT_EQ(id(q, row), row + 1) << row;
    EXPECT_EQ(q.value(9000, 2).toString(), QStringLiteral("N9001"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) n from quaro_pec.item")).toInt(), kRows);
}

TEST_P(WindowedListTest, AnEditWrittenAtOnceFarDownReachesItsRow) {
    Query q;
    openList(q, 0.0);
    q.moveTo(9500);
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("DIRETO"));
    q.post();
    EXPECT_EQ(scalar(QStringLiteral("select NOME from quaro_pec.item where ID = 9501")).toString(),
              QStringLiteral("DIRETO"));
    q.moveTo(9400);
    q.deleteRecord();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) n from quaro_pec.item where ID = 9401")).toInt(), 0);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 9402);
    EXPECT_EQ(id(q, 9499), 9501) << "the rows after it moved up by one";
    EXPECT_EQ(q.value(9499, 2).toString(), QStringLiteral("DIRETO"));
}

TEST_P(WindowedListTest, AListReadAgainStaysOnARecordFarDown) {
    Query q;
    openList(q, 0.0);
    q.setKeyFields({QStringLiteral("ID")});
    q.moveTo(9000);
    q.keepRecordOnReread();
    q.close();
    q.open();
    EXPECT_EQ(q.recNo(), 9000);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 9001);
    EXPECT_LE(q.rowsRead(), 1 + 2 * Query::kBlockRows) << "found where it stood";
}

INSTANTIATE_TEST_SUITE_P(Engines, WindowedListTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return std::string(engineName(info.param)); });

}  // namespace
