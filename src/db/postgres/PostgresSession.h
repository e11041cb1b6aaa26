#pragma once
// An open session on a PostgreSQL server that speaks the product's Oracle dialect through the
// shared front end (db/oracle) and this engine's dialect table. Parameters travel apart from the
// statement text (the extended protocol), each translated statement is prepared once per
// connection (a bounded number of them), and a query outside a transaction runs as a server cursor
// read a batch at a time, so a grid shows its first page before the server has computed the rest.
//
// Lists read on a connection of their own: the session's connection (the one a host hands over)
// writes, and a second one, opened on the first list, holds the list cursors in read-only
// transactions. A save never waits for an open list nor reads it aside, and a list left open
// while the clerk is away is read to its end in the background, so no transaction stays open.
//
// The session context the Oracle built-ins read (USER, SYS_CONTEXT, the company, the clock offset
// of tests) lives in the server session's settings "quaro.*", set through setContext().

#include "db/DatabaseWait.h"
#include "db/Driver.h"
#include "db/LruCache.h"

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
class ServerConnection;
class ServerKeyCatalogue;
struct BoundParams;
struct ServerAddress;

// An object Oracle names "OWNER.NAME", "OWNER.PACKAGE.ROUTINE" or "NAME" as the server's catalogue
// keeps it ("quaro_pec.propriedade_rural", "pkg_quaro.get_empresa"; db/oracle/SchemaNames.h), each
// part at most 63 bytes (longer ones are cut where they are created and where they are used alike),
// whole characters only.
QString serverName(const QString& oracleName);

class PostgresSession final : public NativeSession {
public:
    // Connects with a libpq connection string or URL ("host=/tmp/x dbname=quaro",
    // "postgresql://user@server/quaro?sslmode=verify-full"); every option passes to libpq as given.
    // `password`, when given, is handed to libpq apart from the connection string (otherwise libpq
    // reads its password file). Throws db::Error with the server's reason; the message never
    // repeats the password. Every wait is bounded by `limits` (setWaitLimits()).
    static std::unique_ptr<PostgresSession> open(const QString& conninfo, const QString& password = {},
                                                 const WaitLimits& limits = {});
    ~PostgresSession() override;
    PostgresSession(const PostgresSession&) = delete;
    PostgresSession& operator=(const PostgresSession&) = delete;

    pg_conn* handle() const;
    // The server process of the session, for support and for the server's own views.
    int backendPid() const;
    // The server process the lists read on; 0 before the first list.
    int listBackendPid() const;
    // Statements kept prepared on the session's connection, and translations kept.
    std::size_t preparedStatements() const;
    std::size_t cachedTranslations() const { return translations_.size(); }
    static constexpr std::size_t kTranslations = 512;

    // Bounds of a lock wait, of a statement and of connecting, for this session's connections.
    void setWaitLimits(const WaitLimits& limits);

    // Sets a value of the session context: "user", "company", "db_name", "server_host", "host",
    // "os_user", "terminal", "clock_offset" (seconds). A null value clears it.
    void setContext(const QString& name, const QVariant& value);
    QVariant context(const QString& name);

    // Runs the server's own SQL, untranslated (schema scripts; several statements allowed).
    void executeNative(const QString& script);

    // Loads rows into a table at the server's bulk speed (COPY): `next` fills one row of values
    // for `columns` and returns false after the last; the table and its columns named as Oracle
    // names them ("QUARO_PEC.CEP", "CEP"). Values convert as parameters do; the rows go in one
    // statement.
    using RowSource = std::function<bool(QVector<QVariant>& row)>;
    void copyRows(const QString& table, const QStringList& columns, const RowSource& next);

    const oracle::Translation& translation(const QString& oracleSql);
    // Forgets the tables and functions read from the server's catalogue (after a schema change).
    void refreshCatalogue();
    bool hasTable(const QString& oracleName);
    bool hasFunction(const QString& oracleName);

    std::unique_ptr<Cursor> execute(const QString& sql, const ParamValues& params) override;
    std::unique_ptr<Cursor> executeRange(const QString& sql, const ParamValues& params, qint64 offset,
                                         qint64 count, bool fromEnd = false) override;
    qint64 countRows(const QString& sql, const ParamValues& params) override;
    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    QString engineName() const override { return QStringLiteral("PostgreSQL"); }
    // A bytea or text value holds at most 1 GB.
    qint64 maxValueBytes() const override { return qint64(1) << 30; }

private:
    friend class PostgresCursor;
    PostgresSession(std::shared_ptr<ServerAddress> address, std::unique_ptr<ServerConnection> writer);

    // Makes sure the session's connection is up; after a lost connection, tries once to connect
    // again (within the connect time).
    void ensureConnected();
    // The session's settings on a new connection.
    void setUp(ServerConnection& connection);
    // Runs a command on `on` (the session's connection unless said), throwing its failure.
    void run(const QByteArray& command);
    void run(ServerConnection& on, const QByteArray& command);
    // Throws the error `result` (or the connection, without a result) reports for `statement`.
    [[noreturn]] void fail(pg_result* result, const QString& statement);
    [[noreturn]] void fail(ServerConnection& on, pg_result* result, const QString& statement);
    // "A conexão com o servidor de banco de dados foi perdida: <reason>".
    static QString lostConnectionMessage(const QString& reason);
    void loadCatalogue();
    std::shared_ptr<const oracle::Translation> translationOf(const QString& oracleSql);
    // execute(), with the query of a statement that returns rows inside `wrap` when one is given.
    std::unique_ptr<Cursor> executeWrapped(const QString& sql, const ParamValues& params,
                                           const QueryWrap* wrap);
    // The connection the lists read on, connected; nullptr when it cannot connect (the list then
    // reads on the session's connection).
    ServerConnection* listConnection();
    // Runs a query through a server cursor (PostgresCursor) on the list connection and fetches its
    // first rows; nullptr when the list connection is taken or cannot connect.
    std::unique_ptr<Cursor> openServerCursor(const QByteArray& query, const BoundParams& bound,
                                             const QString& statement, const QStringList& keptLabels);

    std::shared_ptr<ServerAddress> address_;
    std::unique_ptr<ServerConnection> writer_;
    std::unique_ptr<ServerConnection> reader_;  // the lists', from the first list on
    QByteArray readerContext_;                  // the context last set on the list connection
    bool transaction_ = false;
    PostgresCursor* streaming_ = nullptr;  // on the list connection
    LruCache<QString, std::shared_ptr<const oracle::Translation>> translations_{kTranslations};
    QSet<QString> tables_;
    QSet<QString> functions_;
    bool catalogueLoaded_ = false;
    std::unique_ptr<ServerKeyCatalogue> keys_;  // with the catalogue
    QHash<QString, QVariant> context_;          // kept to set again after a reconnection
};

}  // namespace db::postgres
