#pragma once
// The database engines a test runs its cases on with the same expectations: an in-memory SQLite
// session, or a fresh database in the program's throw-away PostgreSQL cluster with the Oracle
// built-ins installed. Where PostgreSQL is not installed a PostgreSQL case fails, naming what is
// missing, unless the developer asked for that skip by name (QUARO_REQUIRE_ENGINE below).

#include "db/Driver.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace testing_support {

enum class Engine { SQLite, PostgreSQL };

inline const char* engineName(Engine e) {
    return e == Engine::SQLite ? "SQLite" : "PostgreSQL";
}
inline void PrintTo(Engine e, std::ostream* os) {
    *os << engineName(e);
}

// Whether the engine can run here; otherwise `reason` says why.
bool engineAvailable(Engine engine, QString* reason);

// Whether the developer asked to skip the tests that need `what` ("postgresql") where it is
// missing: QUARO_TEST_SKIP holds it in a list separated by commas or blanks, any letter case.
bool skipAsked(const QString& what);

// Why a test cannot run on the engine here, and whether that is to be a skip (asked for by name)
// or a failure; nothing when it can run.
struct MissingEngine {
    std::string message;
    bool skip = false;
};
std::optional<MissingEngine> missingEngine(Engine engine);

// At the start of a test (or of its SetUp, or a helper SetUp calls): goes on when the engine runs
// here. Otherwise the test fails naming what is missing, since a quiet skip would report coverage
// that never ran; or it is skipped, which CTest lists as not run, when QUARO_TEST_SKIP names it.
#define QUARO_REQUIRE_ENGINE(engine)                                                \
    if (const auto quaroMissingEngine = ::testing_support::missingEngine(engine)) { \
        if (quaroMissingEngine->skip)                                               \
            GTEST_SKIP() << quaroMissingEngine->message;                            \
        else                                                                        \
            GTEST_FAIL() << quaroMissingEngine->message;                            \
    } else                                                                          \
        static_cast<void>(0)

// A new empty session on the engine.
std::unique_ptr<db::NativeSession> openEngine(Engine engine);

// A product database (schema, routines, built-ins) holding the rows of `fixture` (SQLite's
// dialect; carried over to the server's): in memory on SQLite, on PostgreSQL a copy of a template
// database made once per program and fixture.
std::unique_ptr<db::NativeSession> openProductEngine(Engine engine, const QString& fixture);

// Sets a value of the session context the Oracle built-ins read, by its PostgreSQL name: "user",
// "company", "db_name", "server_host", "host", "os_user", "terminal", "clock_offset" (seconds).
void setSessionContext(db::NativeSession& session, const QString& name, const QVariant& value);

// What psql prints for plain SQL of the server's own (no translation, no module in between), run on
// a connection of its own to the session's database: a row's values joined by " | ". Throws
// db::Error with the server's message when the server refuses it.
QStringList psqlRows(db::NativeSession& serverSession, const QString& sql);

// Runs a script in SQLite's dialect on the engine (fixtures), carried over to the server's.
void executeNative(db::NativeSession& session, const QString& script);

// Another workstation on the same database: a second session on `sqliteFile` (the database of an
// SQLite session lives in a file the test names), a second connection to the same server database.
std::unique_ptr<db::NativeSession> openAnotherSession(db::NativeSession& session, const QString& sqliteFile);

// What a plain SQL client of the engine (sqlite3, psql) reads for a query of the product's dialect
// without parameters: the engine's own text of the statement (the module's translation) run through
// the engine's client library, every value as the engine writes it as text, a row's values joined
// by " | ".
QStringList plainClientRows(db::NativeSession& session, const QString& oracleSql);

}  // namespace testing_support
