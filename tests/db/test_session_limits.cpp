// What keeps a session sound over a clerk's day, on the real engines: LIKE with Oracle's meaning,
// caches that stay bounded however many distinct searches run, a save that never waits for an
// open list nor reads it aside, an open list that is no transaction left open, every wait bounded
// and cancellable with the cause named, and a failure reported as the failure it was.
#include "Engines.h"
#include "SessionStatements.h"
#include "ThrowawayCluster.h"
#include "db/DatabaseWait.h"
#include "db/Errors.h"
#include "db/postgres/OracleFunctions.h"
#include "db/postgres/PostgresSession.h"
#include "db/postgres/ServerConnection.h"
#include "db/sqlite/SqliteSession.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

using namespace db;
using namespace testing_support;
using testsupport::ThrowawayCluster;

namespace {

const QString kTables = QStringLiteral(R"(
    CREATE TABLE "QUARO_PEC.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL numeric PRIMARY KEY,
        DESCRICAO varchar(60));
    CREATE TABLE "QUARO.GRANDE" (N numeric PRIMARY KEY, T varchar(200));
)");

// Lets the event loop run for `ms` (the background reading of an idle list runs on it).
void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

class SessionLimits : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        QString reason;
        if (!engineAvailable(GetParam(), &reason))
            GTEST_SKIP() << reason.toStdString();
        s = openEngine(GetParam());
        executeNative(*s, kTables);
        if (auto* pg = dynamic_cast<postgres::PostgresSession*>(s.get()))
            pg->executeNative(QStringLiteral(
                "CREATE VIEW quaro.preparados (nome) AS SELECT name FROM pg_prepared_statements"));
    }
    std::unique_ptr<NativeSession> s;
};

// Oracle's LIKE has no escape character: a backslash in a pattern is a backslash. A statement's
// own ESCAPE still escapes.
TEST_P(SessionLimits, LikeHasOraclesMeaning) {
    s->execute(QStringLiteral("insert into quaro_pec.propriedade_rural values (1, 'C:\\%DADOS'), "
                              "(2, 'C:\\'), (3, 'CX'), (4, '50%')"),
               {});
    const auto ids = [&](const QString& where) {
        QStringList out;
        for (const auto& row :
             run(*s, QStringLiteral("select id_propriedade_rural from quaro_pec.propriedade_rural where ") +
                         where + QStringLiteral(" order by 1"))
                 .rows)
            out << row[0].toString();
        return out.join(u',');
    };
    EXPECT_EQ(ids(QStringLiteral("descricao like 'C:\\%'")), QStringLiteral("1,2"));
    EXPECT_EQ(ids(QStringLiteral("descricao like '%C:\\'")), QStringLiteral("2"));
    EXPECT_EQ(ids(QStringLiteral("descricao not like 'C:\\%' and descricao like '%' || 'X'")),
              QStringLiteral("3"));
    EXPECT_EQ(
        run(*s,
            QStringLiteral("select id_propriedade_rural from quaro_pec.propriedade_rural where descricao "
                           "like :p order by 1"),
            {{QStringLiteral("p"), QStringLiteral("C:\\%D%")}})
            .rows.size(),
        1u);
    EXPECT_EQ(ids(QStringLiteral("descricao like '50!%' escape '!'")), QStringLiteral("4"));
    EXPECT_EQ(ids(QStringLiteral("case when descricao like 'C%\\' then 1 else 0 end = 1")),
              QStringLiteral("2"));
}

// Each distinct search text is a new statement; ten thousand of them leave the translations (and,
// on the server, the prepared statements) bounded.
TEST_P(SessionLimits, TenThousandDistinctSearchesKeepTheCachesBounded) {
    for (int i = 0; i < 10000; ++i)
        run(*s,
            QStringLiteral("select descricao from quaro_pec.propriedade_rural where upper(descricao) like "
                           "'FAZENDA %1%'")
                .arg(i));
    if (auto* pg = dynamic_cast<postgres::PostgresSession*>(s.get())) {
        EXPECT_LE(pg->cachedTranslations(), postgres::PostgresSession::kTranslations);
        // The lists ran on the list connection; a query inside a transaction runs on the session's.
        const int onLists = scalar(*s, QStringLiteral("select count(*) from quaro.preparados")).toInt();
        s->beginTransaction();
        const int onSession = scalar(*s, QStringLiteral("select count(*) from quaro.preparados")).toInt();
        s->rollback();
        for (int prepared : {onLists, onSession})
            EXPECT_LE(prepared, int(postgres::ServerConnection::kPreparedStatements))
                << "the prepared statements on the server";
        EXPECT_GT(onLists, 100) << "statements are still kept for the next run";
    } else {
        auto& lite = dynamic_cast<sqlite::SqliteSession&>(*s);
        EXPECT_LE(std::size_t(lite.cachedTranslations()), sqlite::SqliteSession::kTranslations);
    }
    // What is kept still runs.
    EXPECT_EQ(
        run(*s, QStringLiteral("select descricao from quaro_pec.propriedade_rural where upper(descricao) "
                               "like 'FAZENDA 9999%'"))
            .rows.size(),
        0u);
}

INSTANTIATE_TEST_SUITE_P(Engines, SessionLimits, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return std::string(engineName(info.param)); });

// ---- the embedded file ------------------------------------------------------------------------

class EmbeddedFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        s = sqlite::SqliteSession::open(folder.filePath(QStringLiteral("quaro.db")));
        s->executeNative(kTables);
        s->executeNative(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                           "50000) INSERT INTO \"QUARO.GRANDE\" SELECT i, 'linha ' || i FROM n"));
    }
    QTemporaryDir folder;
    std::unique_ptr<sqlite::SqliteSession> s;
};

// A block is one statement: when a part fails, the parts before it are undone. When the engine has
// already undone the whole transaction, undoing the block fails too; the part's own error is the
// one reported.
TEST_F(EmbeddedFile, ABlockReportsItsPartsOwnErrorWhenTheUndoingFailsToo) {
    s->executeNative(QStringLiteral(
        "CREATE TRIGGER \"QUARO.RECUSA\" BEFORE INSERT ON \"QUARO_PEC.PROPRIEDADE_RURAL\" "
        "WHEN NEW.ID_PROPRIEDADE_RURAL = 99 BEGIN SELECT RAISE(ROLLBACK, 'propriedade 99 recusada'); END"));
    s->beginTransaction();
    const QString error =
        errorOf(*s, QStringLiteral("begin insert into quaro_pec.propriedade_rural values (1, "
                                   "'A'); insert into quaro_pec.propriedade_rural values (99, "
                                   "'B'); end;"));
    EXPECT_EQ(error, QStringLiteral("propriedade 99 recusada"));
    s->rollback();
    EXPECT_EQ(scalar(*s, QStringLiteral("select count(*) from quaro_pec.propriedade_rural")).toInt(), 0);
}

// The every-producer list open on its first page and a save at once: the save neither waits for
// the list nor reads it aside (the list keeps reading on a connection of its own), and a list
// read after the save shows the saved row.
TEST_F(EmbeddedFile, ASaveWithAListOpenNeitherWaitsForItNorReadsItAside) {
    auto list = s->execute(QStringLiteral("select n, t from quaro.grande order by n"), {});
    QVector<QVariant> row;
    ASSERT_TRUE(list->fetch(row));
    ASSERT_EQ(s->openLists(), 1);

    // Another clerk's save first, so that the list's view of the file is no longer the newest.
    auto other = sqlite::SqliteSession::open(folder.filePath(QStringLiteral("quaro.db")));
    other->execute(QStringLiteral("insert into quaro_pec.propriedade_rural values (1, 'DO OUTRO')"), {});

    s->beginTransaction();
    s->execute(QStringLiteral("insert into quaro_pec.propriedade_rural values (2, 'MINHA')"), {});
    s->commit();
    EXPECT_EQ(s->openLists(), 1) << "the save read the open list aside";

    EXPECT_EQ(
        run(*s, QStringLiteral("select descricao from quaro_pec.propriedade_rural order by 1")).rows.size(),
        2u)
        << "a list read after the save shows the saved rows";
    int rows = 1;
    while (list->fetch(row)) ++rows;
    EXPECT_EQ(rows, 50000);
    EXPECT_EQ(s->openLists(), 0);
    EXPECT_EQ(
        run(*s, QStringLiteral("select descricao from quaro_pec.propriedade_rural order by 1")).rows.size(),
        2u);
}

// Lists read on a connection of their own; what a list statement computes with the session's own
// functions and state gives there what it gives on the session's connection.
TEST_F(EmbeddedFile, ListsComputeWithTheSessionsFunctionsAndSequenceState) {
    s->executeNative(QStringLiteral(
        "INSERT INTO ORA_SEQUENCES(NAME, LAST_VALUE) VALUES ('QUARO_PEC.SQ_PROPRIEDADE_RURAL', 41)"));
    EXPECT_EQ(scalar(*s, QStringLiteral("select quaro_pec.sq_propriedade_rural.nextval from dual")).toInt(),
              42);
    const struct {
        const char* sql;
        QVariant expected;
    } cases[] = {
        {"select quaro_pec.sq_propriedade_rural.currval from dual", 42},
        {"select sum(n / 10) from quaro.grande where n <= 3", 0.6},
        {"select avg(n / 10) from quaro.grande where n <= 3", 0.2},
        {"select round(1234.5678, -2) from dual", 1200},
        {"select nvl2(t, 'sim', 'nao') from quaro.grande where n = 1", QStringLiteral("sim")},
    };
    for (const auto& c : cases) {
        const QString sql = QString::fromLatin1(c.sql);
        try {
            EXPECT_EQ(scalar(*s, sql).toString(), c.expected.toString()) << c.sql;
        } catch (const Error& e) {
            ADD_FAILURE() << c.sql << ": " << e.message().toStdString();
        }
    }
}

// A list left open on its first page reads the rest in the background and ends its read.
TEST_F(EmbeddedFile, AListLeftOpenEndsItsReadInTheBackground) {
    auto list = s->execute(QStringLiteral("select n from quaro.grande order by n"), {});
    QVector<QVariant> row;
    ASSERT_TRUE(list->fetch(row));
    ASSERT_EQ(s->openLists(), 1);
    runEventsFor(3000);
    EXPECT_EQ(s->openLists(), 0);
    int rows = 1;
    while (list->fetch(row)) ++rows;
    EXPECT_EQ(rows, 50000);
    EXPECT_EQ(row[0].toInt(), 50000);
}

// ---- the server ---------------------------------------------------------------------------------

// A wait observer as the user interface installs one: records what waited and asks to cancel once
// the wait is shown, when told to.
class Observer final : public WaitObserver {
public:
    explicit Observer(bool cancel) : cancel_(cancel) { setWaitObserver(this); }
    ~Observer() override { setWaitObserver(nullptr); }
    void waitStarted(const QString& what) override { started << what; }
    bool cancelRequested() override { return cancel_; }
    void waitEnded() override { ++ended; }
    QStringList started;
    int ended = 0;

private:
    bool cancel_;
};

class OnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        QString reason;
        if (!ThrowawayCluster::available(&reason))
            GTEST_SKIP() << reason.toStdString();
        conninfo = ThrowawayCluster::shared().createDatabase();
        s = postgres::PostgresSession::open(conninfo);
        postgres::installOracleFunctions(*s);
        executeNative(*s, kTables);
        s->executeNative(QStringLiteral(
            "INSERT INTO quaro.grande SELECT g, repeat('x', 100) FROM generate_series(1, 100000) g;"
            "INSERT INTO quaro_pec.propriedade_rural VALUES (1, 'SANTA ROSA');"
            "CREATE VIEW quaro.sessoes (pid, state) AS SELECT pid, state FROM pg_stat_activity;"
            "ANALYZE"));
        other = postgres::PostgresSession::open(conninfo);
        postgres::installOracleFunctions(*other);
    }

    QString state(int pid) {
        return scalar(*other, QStringLiteral("select state from quaro.sessoes where pid = :p"),
                      {{QStringLiteral("p"), pid}})
            .toString();
    }
    // Another clerk holds the row in a transaction of its own.
    void lockRow() {
        other->beginTransaction();
        other->execute(QStringLiteral("update quaro_pec.propriedade_rural set descricao = 'DO OUTRO' where "
                                      "id_propriedade_rural = 1"),
                       {});
    }

    QString conninfo;
    std::unique_ptr<postgres::PostgresSession> s;
    std::unique_ptr<postgres::PostgresSession> other;
};

const QString kUpdate = QStringLiteral(
    "update quaro_pec.propriedade_rural set descricao = 'MINHA' where id_propriedade_rural = 1");

TEST_F(OnTheServer, ARowAnotherClerkHoldsIsWaitedForNoLongerThanTheSettingAndNamed) {
    s->setWaitLimits({.lockSeconds = 2, .statementSeconds = 30, .connectSeconds = 5});
    lockRow();
    Observer observer(false);
    QElapsedTimer clock;
    clock.start();
    const QString error = errorOf(*s, kUpdate);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-30006"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("UPDATE QUARO_PEC.PROPRIEDADE_RURAL"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("2 s"))) << error.toStdString();
    EXPECT_EQ(observer.started, QStringList{QStringLiteral("UPDATE QUARO_PEC.PROPRIEDADE_RURAL")})
        << "a wait past a second is shown";
    EXPECT_EQ(observer.ended, 1);
    other->rollback();
    EXPECT_EQ(s->execute(kUpdate, {})->rowsAffected(), 1) << "the session goes on";
}

TEST_F(OnTheServer, AWaitTheClerkCancelsAsksTheServerToStop) {
    s->setWaitLimits({.lockSeconds = 0, .statementSeconds = 0, .connectSeconds = 5});
    lockRow();
    Observer observer(true);
    QElapsedTimer clock;
    clock.start();
    const QString error = errorOf(*s, kUpdate);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_TRUE(error.startsWith(QStringLiteral("ORA-01013"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("cancelada pelo usuário"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("UPDATE QUARO_PEC.PROPRIEDADE_RURAL"))) << error.toStdString();
    other->rollback();
    EXPECT_EQ(scalar(*s, QStringLiteral("select descricao from quaro_pec.propriedade_rural")).toString(),
              QStringLiteral("SANTA ROSA"));
}

// The every-producer list open on its first page: the save neither waits for it nor reads it
// aside, no session of the module stays "idle in transaction" while the window stays open, and
// the rows all arrive.
TEST_F(OnTheServer, AnOpenListHoldsNeitherASaveNorATransaction) {
    auto list = s->execute(QStringLiteral("select n, t from quaro.grande order by n"), {});
    QVector<QVariant> row;
    ASSERT_TRUE(list->fetch(row));
    ASSERT_NE(s->listBackendPid(), 0);
    ASSERT_NE(s->listBackendPid(), s->backendPid());
    EXPECT_EQ(state(s->listBackendPid()), QStringLiteral("idle in transaction")) << "the list's cursor";
    EXPECT_EQ(state(s->backendPid()), QStringLiteral("idle"));

    s->beginTransaction();
    s->execute(QStringLiteral("insert into quaro_pec.propriedade_rural values (2, 'NOVA')"), {});
    s->commit();
    EXPECT_EQ(state(s->listBackendPid()), QStringLiteral("idle in transaction"))
        << "the save read the open list aside";
    EXPECT_EQ(scalar(*s, QStringLiteral("select count(*) from quaro_pec.propriedade_rural")).toInt(), 2);

    runEventsFor(3000);
    EXPECT_EQ(state(s->listBackendPid()), QStringLiteral("idle")) << "a list left open ends its transaction";
    EXPECT_EQ(state(s->backendPid()), QStringLiteral("idle"));
    int rows = 1;
    while (list->fetch(row)) ++rows;
    EXPECT_EQ(rows, 100000);

    // A list read after the save sees it, and the session's context reaches the list connection.
    s->setContext(QStringLiteral("user"), QStringLiteral("JOAO"));
    EXPECT_EQ(
        run(*s, QStringLiteral("select user, descricao from quaro_pec.propriedade_rural order by 2")).rows,
        (std::vector<QVector<QVariant>>{{QStringLiteral("JOAO"), QStringLiteral("NOVA")},
                                        {QStringLiteral("JOAO"), QStringLiteral("SANTA ROSA")}}));
}

}  // namespace

// A program may keep its session in a static object made before any database is opened: it closes
// at exit, after the static objects of the database layer, without a crash (the program's exit
// status is the test's).
namespace {
QTemporaryDir keptFolder;
std::unique_ptr<sqlite::SqliteSession> keptSession;
}  // namespace

TEST(SessionAtExit, ASessionKeptInAStaticObjectClosesItsFile) {
    keptSession = sqlite::SqliteSession::open(keptFolder.filePath(QStringLiteral("kept.db")));
    EXPECT_EQ(scalar(*keptSession, QStringLiteral("select 1 from dual")).toInt(), 1);
}
