// Two sessions on one SQLite file, as two workstations on one registry: a cached edit is written
// only over the row it was made from, a writer waits for the other instead of failing, and
// sequences hand out distinct keys.

#include "db/ConcurrentChange.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDateTime>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using db::Query;

namespace {

class ConcurrentChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("registro.db"));
        mine = db::sqlite::SqliteSession::open(file);
        other = db::sqlite::SqliteSession::open(file);
        mine->executeNative(QStringLiteral(
            "CREATE TABLE \"QUARO_PEC.ITEM\" (ID NUMERIC PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMERIC, "
            "DATA DATE, OBS VARCHAR2(40), EXTRA VARCHAR2(40), ALTERADO DATE);"
            "INSERT INTO \"QUARO_PEC.ITEM\" VALUES (1, 'UM', 10.5, '2026-03-01 08:30:00', NULL, 'X', NULL),"
            " (2, 'DOIS', 20, NULL, 'OBS', 'Y', NULL);"
            "CREATE TABLE IF NOT EXISTS ORA_SEQUENCES (NAME TEXT PRIMARY KEY, LAST_VALUE INTEGER NOT NULL,"
            " INCREMENT_BY INTEGER NOT NULL DEFAULT 1);"
            "INSERT INTO ORA_SEQUENCES VALUES ('QUARO_PEC.SQ_ITEM', 0, 1);"));
        connection.attach(mine.get());
    }

    // The list as a record window keeps it: cached, with its three statements. The modify
    // statement writes the clerk's columns from fields and one column from an expression.
    void open(Query& q) {
        q.setSql(QStringLiteral("select ID, NOME, VALOR, DATA, OBS, EXTRA from quaro_pec.item order by id"));
        q.setCachedUpdates(true);
        q.setUpdateSql(db::UpdateSql{
            {QStringLiteral("insert into quaro_pec.item (ID, NOME, VALOR) values (:ID, :NOME, :VALOR)")},
            {QStringLiteral("update /*PRG# 1*/ quaro_pec.item set"),
             QStringLiteral("  NOME = :NOME, VALOR = :VALOR, DATA = :DATA, OBS = :OBS, ALTERADO = SYSDATE"),
             QStringLiteral("where ID = :OLD_ID")},
            {QStringLiteral("delete /*PRG# 1*/ quaro_pec.item where ID = :OLD_ID")}});
        q.open();
    }

    // Writes the cache in one transaction, as the record template saves.
    static void save(Query& q) {
        db::Transaction t(q.connection());
        q.applyUpdates();
        t.commit();
        q.commitUpdates();
    }

    QVariant stored(const QString& column, int id = 1) {
        auto cursor = other->execute(
            QStringLiteral("select ") + column + QStringLiteral(" from quaro_pec.item where id = :1"),
            {{QStringLiteral("1"), id}});
        QVector<QVariant> row;
        return cursor->fetch(row) ? row.first() : QVariant(QStringLiteral("<no row>"));
    }

    QTemporaryDir dir;
    std::unique_ptr<db::sqlite::SqliteSession> mine, other;
    db::Connection connection{QStringLiteral("Data_Base")};
};

TEST_F(ConcurrentChangeTest, ASaveOverAnotherSessionsChangeIsRefusedAndTheEditStaysCached) {
    const struct {
        const char* what;
        const char* otherSession;  // runs after this session read the row, before it saves
        bool refused;
    } cases[] = {
        {"the name this session edits", "update quaro_pec.item set nome = 'OUTRO' where id = 1", true},
        {"a number the statement writes back", "update quaro_pec.item set valor = 10.25 where id = 1", true},
        {"a number set to null", "update quaro_pec.item set valor = null where id = 1", true},
        {"a null filled", "update quaro_pec.item set obs = 'NOVA' where id = 1", true},
        {"a date", "update quaro_pec.item set data = '2026-03-01 08:30:01' where id = 1", true},
        {"the row deleted", "delete quaro_pec.item where id = 1", true},
        {"a column the statement does not write", "update quaro_pec.item set extra = 'Z' where id = 1",
         false},
        {"a column written from an expression", "update quaro_pec.item set alterado = sysdate where id = 1",
         false},
        {"the same values written again", "update quaro_pec.item set nome = nome, valor = valor where id = 1",
         false},
        {"another row", "update quaro_pec.item set nome = 'OUTRO' where id = 2", false},
    };
    for (const bool deleting : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(deleting ? "delete, " : "modify, ") + c.what);
            mine->executeNative(
                QStringLiteral("DELETE FROM \"QUARO_PEC.ITEM\";"
                               "INSERT INTO \"QUARO_PEC.ITEM\" VALUES (1, 'UM', 10.5, '2026-03-01 08:30:00', "
                               "NULL, 'X', NULL),"
                               " (2, 'DOIS', 20, NULL, 'OBS', 'Y', NULL);"));
            Query q;
            open(q);
            if (deleting) {
                q.deleteRecord();
            } else {
                q.edit();
                q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("MEU"));
                q.post();
            }
            other->execute(QString::fromUtf8(c.otherSession), {});
            const QVariant before = stored(QStringLiteral("nome"));
            if (c.refused) {
                try {
                    save(q);
                    ADD_FAILURE() << "the save went through";
                } catch (const db::Error& e) {
                    EXPECT_EQ(e.message(), db::changedByAnotherUserMessage());
                }
                EXPECT_TRUE(q.updatesPending()) << "the edit stays cached for a retry";
                EXPECT_EQ(q.recordCount(), deleting ? 1 : 2);
                if (!deleting) {
                    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("MEU"));
                }
                EXPECT_EQ(stored(QStringLiteral("nome")), before) << "the other session's row is intact";
                EXPECT_FALSE(mine->inTransaction());
            } else {
                EXPECT_NO_THROW(save(q));
                EXPECT_FALSE(q.updatesPending());
                EXPECT_EQ(stored(QStringLiteral("nome")),
                          deleting ? QVariant(QStringLiteral("<no row>")) : QVariant(QStringLiteral("MEU")));
            }
        }
    }
}

// After a save the cache's start values are what was written, read back as the engine stores them:
// a date with milliseconds, a number typed as text, a text cleared to null.
TEST_F(ConcurrentChangeTest, SavingAgainFromTheSameListDoesNotRefuseItsOwnChange) {
    Query q;
    open(q);
    const struct {
        const char* field;
        QVariant value;
    } edits[] = {
        {"DATA", QDateTime(QDate(2026, 4, 1), QTime(10, 0, 0, 250))},
        {"VALOR", QStringLiteral("12")},
        {"NOME", QString(QLatin1String(""))},
        {"OBS", QStringLiteral("SEGUNDA")},
        {"NOME", QStringLiteral("TERCEIRO")},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.field);
        q.edit();
        q.fieldByName(QString::fromLatin1(e.field)).setValue(e.value);
        q.post();
        EXPECT_NO_THROW(save(q));
    }
    EXPECT_EQ(stored(QStringLiteral("nome")), QVariant(QStringLiteral("TERCEIRO")));
    EXPECT_EQ(stored(QStringLiteral("valor")).toInt(), 12);
    EXPECT_EQ(stored(QStringLiteral("data")).toDateTime(), QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
}

// A list whose cursor is still open has read the file as it was; a transaction started after
// another session wrote takes the write lock all the same.
TEST_F(ConcurrentChangeTest, AnOpenListDoesNotKeepTheSessionFromWritingAfterAnotherSessionWrote) {
    mine->executeNative(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                       " INSERT INTO \"QUARO_PEC.ITEM\" (ID, NOME) SELECT i, 'ITEM ' || i FROM n;"));
    Query q;
    open(q);
    ASSERT_FALSE(q.allFetched()) << "the list is read in pages";
    other->execute(QStringLiteral("update quaro_pec.item set extra = 'Z' where id = 2"), {});
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("MEU"));
    q.post();
    EXPECT_NO_THROW(save(q));
    EXPECT_EQ(stored(QStringLiteral("nome")), QVariant(QStringLiteral("MEU")));
    EXPECT_EQ(q.recordCount(), 2000) << "the list still has all its rows";
}

// Stands in for the session's busy time-out while a test watches the wait: SQLite calls it each
// time the lock is found taken, which SQLite does only for a wait it can end well (never for a
// read lock that asks to become a write lock: that fails at once). It tells the watcher the writer
// is waiting, then waits as the time-out would, 1 ms at a time up to ten seconds.
struct BusyWatch {
    std::mutex mutex;
    std::condition_variable changed;
    bool waiting = false;

    static int onBusy(void* self, int tries) {
        auto* watch = static_cast<BusyWatch*>(self);
        {
            std::lock_guard lock(watch->mutex);
            watch->waiting = true;
        }
        watch->changed.notify_all();
        if (tries >= 10000)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 1;
    }
    // Until the writer waits for the lock, or ten seconds have passed; whether it waited.
    bool awaitWaiting() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return waiting; });
    }
};

int busyTimeoutOf(db::sqlite::SqliteSession& s) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(s.handle(), "PRAGMA busy_timeout", -1, &stmt, nullptr);
    const int ms = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return ms;
}

// A session waits for the other's write transaction (the busy time-out) instead of failing with
// "database is locked", both to start its own and to take a sequence's next value.
TEST_F(ConcurrentChangeTest, AWriterWaitsForTheOtherSessionsTransaction) {
    EXPECT_EQ(busyTimeoutOf(*mine), 10000) << "a session waits up to ten seconds for another's lock";
    const struct {
        const char* what;
        std::function<QVariant()> write;
    } cases[] = {
        {"a sequence's next value",
         [&] {
             auto cursor = mine->execute(QStringLiteral("select quaro_pec.sq_item.nextval from dual"), {});
             QVector<QVariant> row;
             return cursor->fetch(row) ? row.first() : QVariant();
         }},
        {"a transaction of its own",
         [&] {
             db::Transaction t(connection);
             mine->execute(QStringLiteral("update quaro_pec.item set extra = 'MEU' where id = 1"), {});
             t.commit();
             return QVariant(true);
         }},
    };
    QSet<qint64> keys;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        other->beginTransaction();
        other->execute(QStringLiteral("update quaro_pec.item set extra = 'DELE' where id = 2"), {});
        BusyWatch watch;
        sqlite3_busy_handler(mine->handle(), &BusyWatch::onBusy, &watch);
        std::atomic<bool> committed = false;
        bool waited = false;
        // The other session ends its transaction once this one waits for it (or gives up on that).
        std::thread later([&] {
            waited = watch.awaitWaiting();
            committed = true;
            other->commit();
        });
        QVariant result;
        EXPECT_NO_THROW(result = c.write());
        const bool writtenAfterTheCommit = committed;
        later.join();
        sqlite3_busy_timeout(mine->handle(), 10000);
        EXPECT_TRUE(waited) << "the writer never waited for the other's lock";
        EXPECT_TRUE(writtenAfterTheCommit);
        EXPECT_TRUE(result.isValid());
    }
    // Keys handed to both sessions, in turns, are all distinct.
    for (int i = 0; i < 20; ++i) {
        for (db::sqlite::SqliteSession* s : {mine.get(), other.get()}) {
            auto cursor = s->execute(QStringLiteral("select quaro_pec.sq_item.nextval from dual"), {});
            QVector<QVariant> row;
            ASSERT_TRUE(cursor->fetch(row));
            EXPECT_FALSE(keys.contains(row.first().toLongLong()));
            keys.insert(row.first().toLongLong());
        }
    }
}

}  // namespace
