#pragma once
// An open session on a PostgreSQL server that speaks the product's Oracle dialect through the
// shared front end (db/oracle) and this engine's dialect table. Parameters travel apart from the
// statement text (the extended protocol), each translated statement is prepared once per
// session, and a query outside a transaction runs as a server cursor read a batch at a time, so a
// grid shows its first page before the server has computed the rest.
//
// The session context the Oracle built-ins read (USER, SYS_CONTEXT, the company, the clock offset
// of tests) lives in the server session's settings "quaro.*", set through setContext().

#include "db/Driver.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace db::oracle {
struct Translation;
}

namespace db::postgres {

class PostgresCursor;
class ServerKeyCatalogue;
struct BoundParams;

// A name as the server keeps it: folded, at most 63 bytes (longer ones are cut where they are
// created and where they are used alike), whole characters only.
QString serverName(const QString& oracleName);

class PostgresSession final : public NativeSession {
public:
    // Connects with a libpq connection string or URL ("host=/tmp/x dbname=quaro",
    // "postgresql://user@server/quaro?sslmode=verify-full"); every option passes to libpq as given.
    // `password`, when given, is handed to libpq apart from the connection string (otherwise libpq
    // reads its password file). Throws db::Error with the server's reason; the message never
    // repeats the password.
    static std::unique_ptr<PostgresSession> open(const QString& conninfo, const QString& password = {});
    ~PostgresSession() override;
    PostgresSession(const PostgresSession&) = delete;
    PostgresSession& operator=(const PostgresSession&) = delete;

    pg_conn* handle() const { return conn_; }
    // The server process of the session, for support and for the server's own views.
    int backendPid() const;

    // Sets a value of the session context: "user", "company", "db_name", "server_host", "host",
    // "os_user", "terminal", "clock_offset" (seconds). A null value clears it.
    void setContext(const QString& name, const QVariant& value);
    QVariant context(const QString& name);

    // Runs the server's own SQL, untranslated (schema scripts; several statements allowed).
    void executeNative(const QString& script);

    // Loads rows into a table at the server's bulk speed (COPY): `next` fills one row of values
    // for `columns` (names as the server stores them) and returns false after the last. Values
    // convert as parameters do; the rows go in one statement.
    using RowSource = std::function<bool(QVector<QVariant>& row)>;
    void copyRows(const QString& table, const QStringList& columns, const RowSource& next);

    const oracle::Translation& translation(const QString& oracleSql);
    // Forgets the tables and functions read from the server's catalogue (after a schema change).
    void refreshCatalogue();
    bool hasTable(const QString& oracleName);
    bool hasFunction(const QString& oracleName);

    std::unique_ptr<Cursor> execute(const QString& sql, const ParamValues& params) override;
    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    QString engineName() const override { return QStringLiteral("PostgreSQL"); }
    // A bytea or text value holds at most 1 GB.
    qint64 maxValueBytes() const override { return qint64(1) << 30; }

private:
    friend class PostgresCursor;
    PostgresSession(pg_conn* conn, QString conninfo);

    // Reads the rows a streaming cursor has not handed out yet, so the connection is free.
    void freeConnection();
    // Makes sure the connection is up; after a lost connection, tries once to connect again.
    void ensureConnected();
    void run(const char* command);
    [[noreturn]] void fail(pg_result* result, const QString& statement);
    // "A conexão com o servidor de banco de dados foi perdida: <libpq's reason>".
    QString lostConnectionMessage() const;
    void loadCatalogue();
    // The name of `text` prepared for these parameter types, prepared on first use.
    QByteArray prepared(const QByteArray& text, const std::vector<unsigned int>& types,
                        const QString& statement);
    // Runs a query through a server cursor (PostgresCursor) and fetches its first rows.
    std::unique_ptr<Cursor> openServerCursor(const QByteArray& query, const BoundParams& bound,
                                             const QString& statement);

    pg_conn* conn_ = nullptr;
    QString conninfo_;
    bool lost_ = false;
    bool transaction_ = false;
    PostgresCursor* streaming_ = nullptr;
    QHash<QString, std::shared_ptr<const oracle::Translation>> translations_;
    QHash<QByteArray, QByteArray> statements_;  // translated text -> prepared statement name
    QSet<QString> tables_;
    QSet<QString> functions_;
    bool catalogueLoaded_ = false;
    std::unique_ptr<ServerKeyCatalogue> keys_;  // with the catalogue
    QHash<QString, QVariant> context_;          // kept to set again after a reconnection
};

}  // namespace db::postgres
