#pragma once
// An open session on an embedded SQLite product database that speaks the product's Oracle dialect.
// This object is the "native handle" a host hands to the module: it carries the session's own
// state (database user, current company, host names, a server clock offset for tests), the
// functions registered under their Oracle names, and the translations of the statements it ran.

#include "db/DatabaseWait.h"
#include "db/Driver.h"
#include "db/LruCache.h"
#include "db/oracle/KeyCatalogue.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace db::oracle {
struct Translation;
}

namespace db::sqlite {

using ::db::oracle::Translation;
class SqliteCursor;
class SchemaCatalogue;
class FileLockGuard;

// What SYS_CONTEXT('USERENV', ...), USER, SYSDATE and the company package read.
struct SessionContext {
    QString user = QStringLiteral("QUARO");  // database user, upper case
    QVariant company;                        // current company code; null until set
    QString dbName = QStringLiteral("QUARO");
    QString serverHost = QStringLiteral("localhost");
    QString clientHost;  // HOST: the workstation
    QString osUser;
    QString terminal;
    qint64 clockOffsetSeconds = 0;  // server clock = local clock + offset (tests move it)
};

class SqliteSession final : public NativeSession {
public:
    // A function callable from statements under its Oracle name. Arguments and result are
    // database values (null, integer, double, text, blob; dates as "yyyy-MM-dd hh:mm:ss" text).
    // Throwing db::Error makes the calling statement fail with that message.
    using Function = std::function<QVariant(SqliteSession&, const QVariantList& args)>;

    // Opens (creating when missing) a database file, or ":memory:". Sets WAL with full sync,
    // a busy time-out, foreign keys, case-sensitive LIKE, reading through a memory map (the first
    // 256 MiB of a file), and registers the Oracle built-ins. Lists of a file read on a second
    // connection of the session's (listConnection()). A file is guarded while open
    // (FileLockGuard.h): the session refuses to write once the process lost its locks on it.
    // The session, its cursors and its handle are used by one thread at a time: the connection is
    // opened without SQLite's per-call lock.
    static std::unique_ptr<SqliteSession> open(const QString& path);

    // Runs on every session opened from here on, after the built-ins are registered. The product
    // database installs its stored routines through it; the module itself never sets it.
    using OpenHook = std::function<void(SqliteSession&)>;
    static void setOpenHook(OpenHook hook);
    ~SqliteSession() override;
    SqliteSession(const SqliteSession&) = delete;
    SqliteSession& operator=(const SqliteSession&) = delete;

    sqlite3* handle() const { return db_; }
    QString path() const { return path_; }
    SessionContext& context() { return context_; }
    const SessionContext& context() const { return context_; }
    QDateTime serverNow() const;

    // Registers `fn` under an Oracle name ("QUARO.PKG_QUARO.GET_EMPRESA", "NVL"); nArgs -1 takes
    // any number. Statements may then call it with or without the schema's case.
    void createFunction(const QString& oracleName, int nArgs, Function fn, bool deterministic = false);
    // The same for a function written on SQLite's C API, for per-row hot paths. `flags` adds to
    // SQLITE_UTF8 (for example SQLITE_DETERMINISTIC). `destroy`, when given, releases `userData`
    // when the function is replaced or the session closes.
    using RawFunction = void (*)(sqlite3_context*, int, sqlite3_value**);
    void createRawFunction(const QString& oracleName, int nArgs, RawFunction fn, void* userData = nullptr,
                           int flags = 0, void (*destroy)(void*) = nullptr);
    // An aggregate written on SQLite's C API (`step` per row, `final` once), on every connection of
    // the session, the list connection included.
    using RawFinal = void (*)(sqlite3_context*);
    void createRawAggregate(const QString& oracleName, int nArgs, RawFunction step, RawFinal final,
                            int flags = 0);
    bool hasFunction(const QString& oracleName) const;
    bool hasTable(const QString& oracleName) const;  // tables and views, "QUARO_PEC.X" or "DUAL"
    // The declared type of a table's column (names folded), Unknown for a view or an unknown name.
    ::db::oracle::ColumnType columnType(const QString& table, const QString& column) const;

    // Runs SQLite's own dialect, untranslated, for schema scripts. Throws db::Error.
    void executeNative(const QString& script);

    // The cached translation of an Oracle-dialect statement (translated on first use).
    const Translation& translation(const QString& oracleSql);
    int cachedTranslations() const { return int(translations_.size()); }
    static constexpr std::size_t kTranslations = 512;
    // Lists open on the session's list connection.
    int openLists() const { return int(listCursors_.size()); }

    std::unique_ptr<Cursor> execute(const QString& sql, const ParamValues& params) override;
    std::unique_ptr<Cursor> executeRange(const QString& sql, const ParamValues& params, qint64 offset,
                                         qint64 count, bool fromEnd = false) override;
    qint64 countRows(const QString& sql, const ParamValues& params) override;
    // The session's second connection, lists read on (nullptr before the first list or where lists
    // read on the session's own).
    sqlite3* listHandle() const { return lists_; }
    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    QString engineName() const override { return QStringLiteral("SQLite"); }
    // SQLite's length limit of the connection (SQLITE_LIMIT_LENGTH), which a row also must fit.
    qint64 maxValueBytes() const override;
    // A lock another session holds is waited for at most `limits.lockSeconds` (10 s at first).
    void setWaitLimits(const WaitLimits& limits);

private:
    friend class SqliteCursor;
    explicit SqliteSession(sqlite3* db, QString path);
    void refreshCatalogue() const;
    // Throws db::Error when the process no longer holds its locks on the file: what the session
    // wrote then could be lost for the other workstations, or overwrite what they wrote.
    void requireFileLocks();
    // A statement's translation, with its parts' forms for a bound number (SchemaRewrites.h).
    struct Prepared;
    std::shared_ptr<const Prepared> preparedFor(const QString& oracleSql);
    std::unique_ptr<Cursor> executeParts(const Prepared& p, const std::vector<const QVariant*>& values,
                                         const QString& sql, const QueryWrap* wrap = nullptr);
    // A query of one statement inside `wrap`, on the connection lists read on.
    std::unique_ptr<Cursor> executeWrapped(const QString& sql, const ParamValues& params,
                                           const QueryWrap& wrap);
    // A prepared statement with the schema version it was prepared on: SQLite prepares a
    // statement again for a changed schema only when it next steps, and a cursor reads its columns
    // before that.
    struct KeptStatement {
        sqlite3_stmt* stmt;
        int schemaVersion;
        bool onList = false;  // prepared on the list connection
    };
    // The prepared statement of a translated text: one kept from an earlier run of the same text
    // on the same schema, or a new one. Preparing a grid's statement again at every opening was a
    // good part of a quick search. Throws db::Error (naming `sql`) when the text does not prepare.
    KeptStatement statementFor(const QByteArray& text, const QString& sql, bool onList = false);
    // The connection a list (a query outside a transaction, not run by a routine) reads on, opened
    // on the first list; nullptr where the list reads on the session's own connection: a
    // database in memory, or the list connection reads a state older than the session has
    // written since (another list open there from before a save).
    sqlite3* listConnection();
    // Resets a statement that has run and keeps it for the next run of its text (or finalizes it).
    void keepStatement(const QByteArray& text, const KeptStatement& statement);

    sqlite3* db_ = nullptr;
    QString path_;
    SessionContext context_;
    QSet<QString> functions_;  // folded Oracle names
    mutable QSet<QString> tables_;
    mutable int catalogueVersion_ = -1;  // schema version tables_ was read at
    int translationsVersion_ = -1;       // schema version translations_ were made for
    LruCache<QString, std::shared_ptr<const Prepared>> translations_{kTranslations};
    // Keys of the file's tables for the rewrites of translated queries; the translations above
    // are dropped when the schema changes, so each is rewritten against the schema it runs on.
    std::unique_ptr<SchemaCatalogue> schema_;
    // Open cursors register themselves so a rollback can first read them to the end: SQLite
    // aborts pending reads on rollback, and a grid must keep the rows it is showing.
    QSet<SqliteCursor*> openCursors_;
    int running_ = 0;  // statements of this session running now (a routine's inside another's)
    QHash<QByteArray, KeptStatement> idleStatements_;  // reset and not in use, by translated text

    // Lists read on a second connection to the file (WAL lets it read beside the writer), so that
    // a save never waits for an open list nor reads it aside. The session's own connection, the
    // one a host hands over, stays the writer.
    sqlite3* lists_ = nullptr;
    bool listsUnavailable_ = false;
    QSet<SqliteCursor*> listCursors_;
    QHash<QByteArray, KeptStatement> idleListStatements_;
    qint64 listSnapshotChanges_ = 0;  // the session's writes when the list connection's read began
    // Each function registration, to repeat on the list connection.
    std::vector<std::function<void(sqlite3*)>> registrations_;
    std::shared_ptr<FileLockGuard> lockGuard_;  // null in memory and where files cannot be guarded
};

}  // namespace db::sqlite
