/*
 * Lets one test body run against SQLite or PostgreSQL and look at the data from outside the
 * session too. A test first learns through missingEngine whether its engine can run, then opens a
 * bare session or one with the product schema and a fixture, and hands that session to the other
 * helpers. These find out which engine they hold by a dynamic cast to PostgresSession and
 * otherwise cast to SqliteSession by reference, so a session of a third kind ends in
 * std::bad_cast. The PostgreSQL databases come from one shared throw-away cluster, and the product
 * templates are kept for the whole run of the program.
 */
#include "Engines.h"

#include "ThrowawayCluster.h"
#include "db/Errors.h"
#include "db/postgres/OracleFunctions.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "productdb/server/ServerDatabase.h"
#include "productdb/server/ServerScripts.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <QHash>
#include <QRegularExpression>
#include <memory>

namespace testing_support {

bool engineAvailable(Engine engine, QString* reason) {
    // SQLite short-circuits the test, so the cluster is not asked and `reason` stays as the caller
    // left it.
    return engine == Engine::SQLite || testsupport::ThrowawayCluster::available(reason);
}

bool skipAsked(const QString& what) {
    // A run of separators counts as one: "PostgreSQL, other" gives "PostgreSQL" and "other". An
    // unset variable gives an empty list, so nothing is skipped.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList asked = qEnvironmentVariable("QUARO_TEST_SKIP").split(separators, Qt::SkipEmptyParts);
    // Compares whole entries, not parts of them: "postgres" in the list does not skip
    // "postgresql".
    return asked.contains(what, Qt::CaseInsensitive);
}

std::optional<MissingEngine> missingEngine(Engine engine) {
    QString reason;
    if (engineAvailable(engine, &reason))
        return std::nullopt;
    // The lower-case name serves both as the key looked up in the skip list and as the value the
    // message tells the developer to set.
    const QString name = QString::fromLatin1(engineName(engine)).toLower();
    const bool skip = skipAsked(name);
    // The three values go into one arg() call, which replaces them in a single pass; a "%1" inside
    // `reason` would otherwise be taken for a placeholder.
    const QString message =
        skip ? QStringLiteral("%1 is missing (%2); skipped as QUARO_TEST_SKIP=%3 asks")
                   .arg(QString::fromLatin1(engineName(engine)), reason, name)
             : QStringLiteral(
                   "%1 is missing: %2. The tests that need it fail without it; to skip them "
                   "instead, set QUARO_TEST_SKIP=%3")
                   .arg(QString::fromLatin1(engineName(engine)), reason, name);
    return MissingEngine{message.toStdString(), skip};
}

std::unique_ptr<db::NativeSession> openEngine(Engine engine) {
    if (engine == Engine::SQLite)
        return db::sqlite::SqliteSession::open(QStringLiteral(":memory:"));
    // PostgreSQL gets a new database for each call, which keeps tests apart just as separate
    // in-memory databases do on SQLite.
    auto session =
        db::postgres::PostgresSession::open(testsupport::ThrowawayCluster::shared().createDatabase());
    db::postgres::installOracleFunctions(*session);
    return session;
}

std::unique_ptr<db::NativeSession> openProductEngine(Engine engine, const QString& fixture) {
    if (engine == Engine::SQLite) {
        // On SQLite the schema is built and the fixture run again for every call; there is no
        // template to copy.
        auto session = productdb::openProductDatabase(QStringLiteral(":memory:"));
        session->executeNative(fixture);
        return session;
    }
    testsupport::ThrowawayCluster& cluster = testsupport::ThrowawayCluster::shared();
    static QHash<QString, QString> templates;  // fixture -> template database
    // A reference into the hash: a fixture seen for the first time gets an empty name here, which
    // the next line reads as "template not made yet".
    QString& name = templates[fixture];
    if (name.isEmpty()) {
        QString created;
        // `maker` lives only inside this block, so it is gone before the copy below; PostgreSQL
        // refuses to copy a template database while another session is connected to it.
        auto maker = db::postgres::PostgresSession::open(cluster.createDatabase({}, &created));
        productdb::server::installServerSchema(*maker);
        maker->executeNative(productdb::server::postgresScript(fixture));
        // Stored last, after schema and fixture have gone in. If either throws, the name stays
        // empty and the next call starts over with a new database instead of copying a half-filled
        // one.
        name = created;
    }
    return db::postgres::PostgresSession::open(cluster.createDatabase(name));
}

void setSessionContext(db::NativeSession& session, const QString& name, const QVariant& value) {
    // PostgreSQL takes the name as it is; the list of names below belongs to the SQLite branch,
    // where each one maps to a field of the context and an unknown one throws.
    if (auto* pg = dynamic_cast<db::postgres::PostgresSession*>(&session)) {
        pg->setContext(name, value);
        return;
    }
    db::sqlite::SessionContext& c = dynamic_cast<db::sqlite::SqliteSession&>(session).context();
    if (name == QLatin1String("user"))
        c.user = value.toString();
    else if (name == QLatin1String("company"))
        c.company = value;
    else if (name == QLatin1String("db_name"))
        c.dbName = value.toString();
    else if (name == QLatin1String("server_host"))
        c.serverHost = value.toString();
    else if (name == QLatin1String("host"))
        c.clientHost = value.toString();
    else if (name == QLatin1String("os_user"))
        c.osUser = value.toString();
    else if (name == QLatin1String("terminal"))
        c.terminal = value.toString();
    else if (name == QLatin1String("clock_offset"))
        c.clockOffsetSeconds = value.toLongLong();
    else
        throw db::Error(QStringLiteral("Contexto de sessão desconhecido: ") + name);
}

std::unique_ptr<db::NativeSession> openAnotherSession(db::NativeSession& session, const QString& sqliteFile) {
    if (auto* pg = dynamic_cast<db::postgres::PostgresSession*>(&session)) {
        // The address is read back from the live connection, so the second session reaches the
        // same server and database, as the same user, without the caller knowing any of them.
        pg_conn* conn = pg->handle();
        return db::postgres::PostgresSession::open(
            QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                .arg(QString::fromUtf8(PQhost(conn)), QString::fromUtf8(PQport(conn)),
                     QString::fromUtf8(PQdb(conn)), QString::fromUtf8(PQuser(conn))));
    }
    return db::sqlite::SqliteSession::open(sqliteFile);
}

QStringList plainClientRows(db::NativeSession& session, const QString& oracleSql) {
    QStringList rows;
    if (auto* pg = dynamic_cast<db::postgres::PostgresSession*>(&session)) {
        // Only the first translated statement is run, so `oracleSql` should be a single query. The
        // same holds for SQLite below.
        const QByteArray sql = pg->translation(oracleSql).statements.front().sql;
        PGresult* r = PQexec(pg->handle(), sql.constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            // The message is copied before PQclear, which frees the text it points to.
            const QString message = QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
            throw db::Error(message, oracleSql);
        }
        for (int row = 0; row < PQntuples(r); ++row) {
            QStringList values;
            // PQgetvalue gives an empty string for NULL, so a row (1, NULL, 'x') reads "1 |  | x"
            // and NULL cannot be told from empty text.
            for (int c = 0; c < PQnfields(r); ++c) values << QString::fromUtf8(PQgetvalue(r, row, c));
            rows << values.join(QStringLiteral(" | "));
        }
        PQclear(r);
        return rows;
    }
    auto& lite = dynamic_cast<db::sqlite::SqliteSession&>(session);
    const QByteArray sql = lite.translation(oracleSql).statements.front().sql;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(lite.handle(), sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(lite.handle())), oracleSql);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList values;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
        rows << values.join(QStringLiteral(" | "));
    }
    sqlite3_finalize(stmt);
    return rows;
}

QStringList psqlRows(db::NativeSession& serverSession, const QString& sql) {
    // Works on a PostgreSQL session only; an SQLite one throws std::bad_cast here.
    pg_conn* mine = dynamic_cast<db::postgres::PostgresSession&>(serverSession).handle();
    const QByteArray conninfo = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                                    .arg(QString::fromUtf8(PQhost(mine)), QString::fromUtf8(PQport(mine)),
                                         QString::fromUtf8(PQdb(mine)), QString::fromUtf8(PQuser(mine)))
                                    .toUtf8();
    // PQconnectdb hands back an object even when the connection fails, and it must go through
    // PQfinish; the smart pointer sees to that on the throwing paths too.
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(conninfo.constData()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw db::Error(QString::fromUtf8(PQerrorMessage(conn.get())), sql);
    // Declared after `conn`, so the result is cleared before its connection is closed.
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conn.get(), sql.toUtf8().constData()), &PQclear);
    // Commands that return no rows are accepted as well: an UPDATE passes this check and gives an
    // empty list.
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK && PQresultStatus(r.get()) != PGRES_COMMAND_OK)
        throw db::Error(QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed(), sql);
    QStringList rows;
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        QStringList values;
        for (int c = 0; c < PQnfields(r.get()); ++c) values << QString::fromUtf8(PQgetvalue(r.get(), row, c));
        rows << values.join(QStringLiteral(" | "));
    }
    return rows;
}

void executeNative(db::NativeSession& session, const QString& script) {
    // The script is written once in SQLite's dialect; postgresScript converts it for the server,
    // while SQLite runs it unchanged.
    if (auto* pg = dynamic_cast<db::postgres::PostgresSession*>(&session))
        pg->executeNative(productdb::server::postgresScript(script));
    else
        dynamic_cast<db::sqlite::SqliteSession&>(session).executeNative(script);
}

}  // namespace testing_support
