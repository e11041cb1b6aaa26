#pragma once
// The database engines a test runs its cases on with the same expectations: an in-memory SQLite
// session, or a fresh database in the program's throw-away PostgreSQL cluster with the Oracle
// built-ins installed. A PostgreSQL case is skipped, with the reason, where PostgreSQL is not
// installed.

#include "db/Driver.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <ostream>

namespace testing_support {

enum class Engine { SQLite, PostgreSQL };

inline const char* engineName(Engine e) {
    return e == Engine::SQLite ? "SQLite" : "PostgreSQL";
}
inline void PrintTo(Engine e, std::ostream* os) {
    *os << engineName(e);
}

// Whether the engine can run here; otherwise `reason` says why (for GTEST_SKIP).
bool engineAvailable(Engine engine, QString* reason);

// A new empty session on the engine.
std::unique_ptr<db::NativeSession> openEngine(Engine engine);

// A product database (schema, routines, built-ins) holding the rows of `fixture` (SQLite's
// dialect; carried over to the server's): in memory on SQLite, on PostgreSQL a copy of a template
// database made once per program and fixture.
std::unique_ptr<db::NativeSession> openProductEngine(Engine engine, const QString& fixture);

// Sets a value of the session context the Oracle built-ins read, by its PostgreSQL name: "user",
// "company", "db_name", "server_host", "host", "os_user", "terminal", "clock_offset" (seconds).
void setSessionContext(db::NativeSession& session, const QString& name, const QVariant& value);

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
