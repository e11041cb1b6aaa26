#include "SqliteSession.h"

#include "FileLockGuard.h"
#include "OracleDialect.h"
#include "SchemaCatalogue.h"
#include "SqliteCursor.h"
#include "SqliteErrors.h"
#include "SqliteValues.h"
#include "db/Errors.h"
#include "db/SqlLexer.h"
#include "db/oracle/OracleSyntax.h"
#include "db/oracle/SchemaRewrites.h"

#include <sqlite3.h>

#include <QScopeGuard>
#include <cstring>
#include <new>

namespace db::sqlite {
namespace {

SqliteSession::OpenHook& openHook() {
    static SqliteSession::OpenHook hook;
    return hook;
}

struct FunctionSlot {
    SqliteSession* session;
    SqliteSession::Function fn;
};

void callFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto* slot = static_cast<FunctionSlot*>(sqlite3_user_data(context));
    // No exception may unwind through SQLite's C code that called us.
    try {
        QVariantList args;
        args.reserve(argc);
        for (int i = 0; i < argc; ++i) args.append(argumentValue(argv[i]));
        setResult(context, slot->fn(*slot->session, args));
    } catch (const Error& e) {
        const QByteArray message = e.message().toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    } catch (...) {
        sqlite3_result_error(context, "Erro interno numa função do banco de dados", -1);
    }
}

void deleteSlot(void* p) {
    delete static_cast<FunctionSlot*>(p);
}

using oracle::BoundNumberForms;

class SessionCatalogue final : public Catalogue {
public:
    explicit SessionCatalogue(const SqliteSession& s) : session_(s) {}
    bool isTable(const QString& name) const override { return session_.hasTable(name); }
    bool isFunction(const QString& name) const override { return session_.hasFunction(name); }
    ::db::oracle::ColumnType columnType(const QString& table, const QString& column) const override {
        return session_.columnType(table, column);
    }

private:
    const SqliteSession& session_;
};

// The text of a statement for the value its form parameter gets.
const QByteArray& formFor(const QByteArray& sql, const BoundNumberForms& forms, const QVariant& value) {
    switch (numberKind(value)) {
        case NumberKind::Zero:
            return forms.forZero;
        case NumberKind::Other:
            return forms.forNumber;
        case NumberKind::Null:
            return forms.forNull;
        case NumberKind::None:
            break;
    }
    return sql;
}

// The part of a database file read through a memory map (SQLite reads the rest with read calls).
constexpr qint64 kMappedBytes = qint64(256) << 20;

[[noreturn]] void fail(sqlite3* db, const QString& statement) {
    throw Error(QString::fromUtf8(sqlite3_errmsg(db)), statement);
}

// Undoes what a failed statement began, inside the handler of its failure: the statement's own
// error is the one to report, so a failure of the undoing (the engine already rolled the whole
// transaction back, taking the savepoint with it) is dropped.
template <typename Undo>
void undoAfterFailure(Undo undo) noexcept {
    try {
        undo();
    } catch (...) {
        // See above: the first error stands.
    }
}

}  // namespace

void SqliteSession::setOpenHook(OpenHook hook) {
    openHook() = std::move(hook);
}

SqliteSession::SqliteSession(sqlite3* db, QString path)
    : db_(db), path_(std::move(path)), schema_(std::make_unique<SchemaCatalogue>(db)) {}

SqliteSession::~SqliteSession() {
    // Cursors still open belong to queries that outlive the session only by mistake; release
    // their statements so the close below succeeds.
    for (SqliteCursor* c : QSet<SqliteCursor*>(openCursors_)) c->drain();
    for (SqliteCursor* c : QSet<SqliteCursor*>(listCursors_)) c->drain();
    for (const KeptStatement& kept : std::as_const(idleStatements_)) sqlite3_finalize(kept.stmt);
    for (const KeptStatement& kept : std::as_const(idleListStatements_)) sqlite3_finalize(kept.stmt);
    sqlite3_close_v2(lists_);
    schema_.reset();  // its prepared statement first
    // The guard's own locks go before the connection closes (the last one of the process
    // checkpoints and removes the log), its descriptors only after.
    if (lockGuard_)
        lockGuard_->leave();
    sqlite3_close_v2(db_);
    lockGuard_.reset();
}

std::unique_ptr<SqliteSession> SqliteSession::open(const QString& path) {
    sqlite3* db = nullptr;
    const QByteArray file = path.toUtf8();
    // A session is used by one thread at a time (the module's windows run on the GUI thread), so
    // the connection goes without SQLite's own lock: every sqlite3_column_* call of a fetched row
    // would take and release it otherwise.
    const int rc = sqlite3_open_v2(
        file.constData(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw Error(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(path, message));
    }
    std::unique_ptr<SqliteSession> session(new SqliteSession(db, path));
    sqlite3_extended_result_codes(db, 1);
    // A double-quoted name is always a name, never a string literal, as on the product's server.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db, WaitLimits{}.lockSeconds * 1000);
    const bool inMemory = path == QStringLiteral(":memory:") || path.isEmpty();
    session->executeNative(
        QStringLiteral("PRAGMA foreign_keys = ON;"
                       "PRAGMA case_sensitive_like = ON;"
                       "PRAGMA synchronous = FULL;"));
    if (!inMemory)
        session->executeNative(QStringLiteral("PRAGMA journal_mode = WAL;"));
    // Pages of the file are read in place through a memory map instead of being copied in by a
    // read call each: a list in an order other than the table's (producer name, then property)
    // reaches most of its rows on a page not read just before, and the copies were a third of the
    // time it took to read such a list to its end. The mapped pages are the system's file cache,
    // which the read calls filled all the same.
    if (!inMemory) {
        session->executeNative(QStringLiteral("PRAGMA mmap_size = %1;").arg(kMappedBytes));
        // A first read opens the log and its index, which the guard locks beside SQLite.
        session->executeNative(QStringLiteral("SELECT count(*) FROM sqlite_schema;"));
        session->lockGuard_ = FileLockGuard::join(QString::fromUtf8(sqlite3_db_filename(db, "main")));
    }
    registerOracleFunctions(*session);
    if (openHook())
        openHook()(*session);
    return session;
}

QDateTime SqliteSession::serverNow() const {
    return QDateTime::currentDateTime().addSecs(context_.clockOffsetSeconds);
}

void SqliteSession::createFunction(const QString& oracleName, int nArgs, Function fn, bool deterministic) {
    const QString name = foldName(oracleName);
    const QByteArray utf8 = name.toUtf8();
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    // Each connection owns a slot of its own (SQLite frees it with deleteSlot).
    auto registration = [this, utf8, nArgs, flags, fn = std::move(fn)](sqlite3* db) {
        return sqlite3_create_function_v2(db, utf8.constData(), nArgs, flags, new FunctionSlot{this, fn},
                                          callFunction, nullptr, nullptr, deleteSlot);
    };
    if (registration(db_) != SQLITE_OK)
        fail(db_, name);
    if (lists_)
        registration(lists_);
    registrations_.emplace_back(std::move(registration));
    functions_.insert(name);
}

void SqliteSession::createRawAggregate(const QString& oracleName, int nArgs, RawFunction step, RawFinal final,
                                       int flags) {
    const QString name = foldName(oracleName);
    const QByteArray utf8 = name.toUtf8();
    auto registration = [utf8, nArgs, flags, step, final](sqlite3* db) {
        return sqlite3_create_function_v2(db, utf8.constData(), nArgs, SQLITE_UTF8 | flags, nullptr, nullptr,
                                          step, final, nullptr);
    };
    if (registration(db_) != SQLITE_OK)
        fail(db_, name);
    if (lists_)
        registration(lists_);
    registrations_.emplace_back(std::move(registration));
    functions_.insert(name);
}

void SqliteSession::createRawFunction(const QString& oracleName, int nArgs, RawFunction fn, void* userData,
                                      int flags, void (*destroy)(void*)) {
    const QString name = foldName(oracleName);
    const QByteArray utf8 = name.toUtf8();
    // SQLite calls `destroy` also when the registration fails.
    if (sqlite3_create_function_v2(db_, utf8.constData(), nArgs, SQLITE_UTF8 | flags, userData, fn, nullptr,
                                   nullptr, destroy) != SQLITE_OK)
        fail(db_, name);
    // The list connection shares `userData`, which the session's connection owns and outlives it.
    auto registration = [utf8, nArgs, flags, fn, userData](sqlite3* db) {
        return sqlite3_create_function_v2(db, utf8.constData(), nArgs, SQLITE_UTF8 | flags, userData, fn,
                                          nullptr, nullptr, nullptr);
    };
    if (lists_)
        registration(lists_);
    registrations_.emplace_back(std::move(registration));
    functions_.insert(name);
}

bool SqliteSession::hasFunction(const QString& oracleName) const {
    return functions_.contains(foldName(oracleName));
}

void SqliteSession::refreshCatalogue() const {
    schema_->refresh();
    const int version = schema_->version();
    if (version == catalogueVersion_)
        return;
    tables_.clear();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type IN ('table','view')", -1, &stmt,
                           nullptr) != SQLITE_OK)
        fail(db_, {});
    while (sqlite3_step(stmt) == SQLITE_ROW)
        tables_.insert(
            foldName(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))));
    sqlite3_finalize(stmt);
    catalogueVersion_ = version;
}

::db::oracle::ColumnType SqliteSession::columnType(const QString& table, const QString& column) const {
    const ::db::oracle::KeyCatalogue::Table* t = schema_->table(table);
    return t ? t->types.value(column, ::db::oracle::ColumnType::Unknown) : ::db::oracle::ColumnType::Unknown;
}

bool SqliteSession::hasTable(const QString& oracleName) const {
    refreshCatalogue();
    return tables_.contains(foldName(oracleName));
}

void SqliteSession::executeNative(const QString& script) {
    const QByteArray utf8 = script.toUtf8();
    char* error = nullptr;
    if (sqlite3_exec(db_, utf8.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db_));
        sqlite3_free(error);
        throw Error(message, script);
    }
}

struct SqliteSession::Prepared {
    Translation translation;
    std::vector<BoundNumberForms> forms;  // one per statement
};

const Translation& SqliteSession::translation(const QString& oracleSql) {
    return preparedFor(oracleSql)->translation;
}

std::shared_ptr<const SqliteSession::Prepared> SqliteSession::preparedFor(const QString& oracleSql) {
    // Each translation is rewritten against the schema it runs on.
    schema_->refresh();
    if (schema_->version() != translationsVersion_) {
        translations_.clear();
        translationsVersion_ = schema_->version();
    }
    if (const auto* kept = translations_.find(oracleSql))
        return *kept;
    Prepared p{translateOracle(oracleSql, SessionCatalogue(*this)), {}};
    for (TranslatedStatement& part : p.translation.statements) {
        if (part.returnsRows)
            part.sql = oracle::rewriteForSchema(part.sql, *schema_);
        p.forms.push_back(part.returnsRows ? oracle::formsForBoundNumber(part.sql) : BoundNumberForms{});
    }
    return translations_.insert(oracleSql, std::make_shared<const Prepared>(std::move(p)));
}

std::unique_ptr<Cursor> SqliteSession::execute(const QString& sql, const ParamValues& params) {
    // Held while it runs: a routine the statement calls may drop the cached translations.
    const std::shared_ptr<const Prepared> held = preparedFor(sql);
    const Translation& t = held->translation;
    // A sequence's next value is a write made while the statement reads. Outside a transaction the
    // statement would hold a read lock when it asks for the write lock, and SQLite refuses that at
    // once, without waiting, while another session writes: take the write lock first, in a
    // transaction of the statement's own that ends with it.
    const auto callsSequence = [&] {
        for (const TranslatedStatement& part : t.statements)
            if (part.sql.contains("ORA_NEXTVAL("))
                return true;
        return false;
    };
    // (Not for a statement a routine runs while another statement of the session is running:
    // that one's transaction is the one to be in.)
    if (!inTransaction() && running_ == 0 && callsSequence()) {
        beginTransaction();
        try {
            std::unique_ptr<Cursor> rows = execute(sql, params);
            if (auto* cursor = dynamic_cast<SqliteCursor*>(rows.get()))
                cursor->drain();
            commit();
            return rows;
        } catch (...) {
            undoAfterFailure([this] { rollback(); });
            throw;
        }
    }
    std::vector<const QVariant*> values(size_t(t.parameters.size()), nullptr);
    for (qsizetype i = 0; i < t.parameters.size(); ++i) {
        values[size_t(i)] = findParam(params, t.parameters[i]);
        if (values[size_t(i)] == nullptr)
            throw Error(QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(t.parameters[i]), sql);
    }
    // A block is one statement to the server: when a part fails, the parts before it are undone.
    const bool block = t.statements.size() > 1;
    if (block)
        executeNative(QStringLiteral("SAVEPOINT ORA_BLOCK"));
    struct Running {
        int& depth;
        explicit Running(int& d) : depth(d) { ++depth; }
        ~Running() { --depth; }
    } running(running_);
    try {
        return executeParts(*held, values, sql);
    } catch (...) {
        if (block)
            undoAfterFailure(
                [this] { executeNative(QStringLiteral("ROLLBACK TO ORA_BLOCK; RELEASE ORA_BLOCK")); });
        throw;
    }
}

std::unique_ptr<Cursor> SqliteSession::executeRange(const QString& sql, const ParamValues& params,
                                                    qint64 offset, qint64 count, bool fromEnd) {
    const QueryWrap wrap{"SELECT * FROM (",
                         ") LIMIT " + QByteArray::number(std::max<qint64>(count, 0)) + " OFFSET " +
                             QByteArray::number(std::max<qint64>(offset, 0)),
                         fromEnd ? &oracle::withResultOrderReversed : nullptr};
    std::unique_ptr<Cursor> rows = executeWrapped(sql, params, wrap);
    if (auto* cursor = dynamic_cast<SqliteCursor*>(rows.get()))
        cursor->drain();
    return rows;
}

qint64 SqliteSession::countRows(const QString& sql, const ParamValues& params) {
    std::unique_ptr<Cursor> rows =
        executeWrapped(sql, params, QueryWrap{"SELECT COUNT(*) FROM (", ")", &oracle::withoutResultOrder});
    QVector<QVariant> row;
    return rows && rows->fetch(row) && !row.isEmpty() ? row.front().toLongLong() : 0;
}

std::unique_ptr<Cursor> SqliteSession::executeWrapped(const QString& sql, const ParamValues& params,
                                                      const QueryWrap& wrap) {
    const std::shared_ptr<const Prepared> held = preparedFor(sql);
    const Translation& t = held->translation;
    if (t.statements.size() != 1 || !t.statements.front().returnsRows)
        throw Error(QStringLiteral("O comando não retorna registros."), sql);
    std::vector<const QVariant*> values(size_t(t.parameters.size()), nullptr);
    for (qsizetype i = 0; i < t.parameters.size(); ++i) {
        values[size_t(i)] = findParam(params, t.parameters[i]);
        if (values[size_t(i)] == nullptr)
            throw Error(QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(t.parameters[i]), sql);
    }
    ++running_;
    const auto done = qScopeGuard([this] { --running_; });
    return executeParts(*held, values, sql, &wrap);
}

std::unique_ptr<Cursor> SqliteSession::executeParts(const Prepared& p,
                                                    const std::vector<const QVariant*>& values,
                                                    const QString& sql, const QueryWrap* wrap) {
    const Translation& t = p.translation;
    const bool block = t.statements.size() > 1;
    qint64 affected = 0;
    for (size_t s = 0; s < t.statements.size(); ++s) {
        const TranslatedStatement& part = t.statements[s];
        const BoundNumberForms& forms = p.forms[s];
        const QByteArray& form = forms.parameter == 0 || size_t(forms.parameter) > values.size()
                                     ? part.sql
                                     : formFor(part.sql, forms, *values[size_t(forms.parameter - 1)]);
        const QByteArray wrapped = wrap ? wrap->around(form) : QByteArray();
        if (wrap && wrapped.isEmpty())
            return nullptr;  // the query does not take the wrap's form
        const QByteArray& text = wrap ? wrapped : form;
        const bool last = s + 1 == t.statements.size();
        const bool keepsRunning = last && part.returnsRows && !block;
        // A sequence's current value is state of this session's own connection.
        const bool onList = keepsRunning && !text.contains("ORA_CURRVAL(") && listConnection() != nullptr;
        const KeptStatement prepared = statementFor(text, sql, onList);
        sqlite3_stmt* stmt = prepared.stmt;
        const BlobBinding blobs = keepsRunning ? BlobBinding::Copy : BlobBinding::Lend;
        const int count = sqlite3_bind_parameter_count(stmt);
        for (int i = 1; i <= count; ++i) {
            const char* name = sqlite3_bind_parameter_name(stmt, i);
            // A number below the highest that the text no longer names (a rewrite dropped the
            // parameter's only use) leaves a slot without a name: nothing reads it.
            if (name == nullptr)
                continue;
            const int index = QByteArray(name + 1).toInt();
            if (index < 1 || index > int(values.size())) {
                keepStatement(text, prepared);
                throw Error(QStringLiteral("Parâmetro inválido na tradução do comando"), sql);
            }
            if (bindValue(stmt, i, *values[size_t(index - 1)], blobs) != SQLITE_OK) {
                const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt)));
                keepStatement(text, prepared);
                throw Error(message, sql);
            }
        }
        if (keepsRunning)
            return std::make_unique<SqliteCursor>(*this, prepared, text, sql);
        // A write of its own, outside a transaction (a transaction checked when it began).
        if (lockGuard_ && !sqlite3_stmt_readonly(stmt) && sqlite3_get_autocommit(db_)) {
            try {
                requireFileLocks();
            } catch (...) {
                keepStatement(text, prepared);
                throw;
            }
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            const QString message = statementErrorMessage(db_, text);
            keepStatement(text, prepared);
            throw Error(message, sql);
        }
        keepStatement(text, prepared);
        affected = sqlite3_changes64(db_);
    }
    if (block)
        executeNative(QStringLiteral("RELEASE ORA_BLOCK"));
    return std::make_unique<DoneCursor>(affected);
}

SqliteSession::KeptStatement SqliteSession::statementFor(const QByteArray& text, const QString& sql,
                                                         bool onList) {
    // The version read for this statement's translation, just before.
    const int version = schema_->version();
    QHash<QByteArray, KeptStatement>& idle = onList ? idleListStatements_ : idleStatements_;
    sqlite3* db = onList ? lists_ : db_;
    if (const auto kept = idle.constFind(text); kept != idle.constEnd()) {
        const KeptStatement k = *kept;
        idle.erase(kept);
        if (k.schemaVersion == version)
            return k;
        sqlite3_finalize(k.stmt);
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        if (std::strcmp(sqlite3_errmsg(db), "parser stack overflow") == 0)
            throw Error(oracle::tooDeepMessage(), sql);
        fail(db, sql);
    }
    return {stmt, version, onList};
}

void SqliteSession::keepStatement(const QByteArray& text, const KeptStatement& statement) {
    // A few dozen texts cover what the open windows run again; any other is prepared anew.
    constexpr qsizetype kKept = 64;
    sqlite3_reset(statement.stmt);
    sqlite3_clear_bindings(statement.stmt);
    QHash<QByteArray, KeptStatement>& idle = statement.onList ? idleListStatements_ : idleStatements_;
    if (idle.size() >= kKept || idle.contains(text)) {
        sqlite3_finalize(statement.stmt);
        return;
    }
    idle.insert(text, statement);
}

sqlite3* SqliteSession::listConnection() {
    if (listsUnavailable_ || inTransaction() || running_ > 1)
        return nullptr;
    // While a list is open there, the list connection reads the file as it was when that list
    // began; after the session has written since, a new list must see what it wrote.
    if (!listCursors_.isEmpty())
        return sqlite3_total_changes64(db_) == listSnapshotChanges_ ? lists_ : nullptr;
    listSnapshotChanges_ = sqlite3_total_changes64(db_);
    if (lists_)
        return lists_;
    const QString file = QString::fromUtf8(sqlite3_db_filename(db_, "main"));
    const bool wal = [&] {
        sqlite3_stmt* mode = nullptr;
        bool isWal = false;
        if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK &&
            sqlite3_step(mode) == SQLITE_ROW)
            isWal = qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal") == 0;
        sqlite3_finalize(mode);
        return isWal;
    }();
    // A database in memory (or not in WAL mode) has no second reader beside its writer.
    sqlite3* db = nullptr;
    if (file.isEmpty() || !wal ||
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        listsUnavailable_ = true;
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db, WaitLimits{}.lockSeconds * 1000);
    const QByteArray pragmas = QStringLiteral(
                                   "PRAGMA query_only = ON; PRAGMA case_sensitive_like = ON; "
                                   "PRAGMA mmap_size = %1;")
                                   .arg(kMappedBytes)
                                   .toUtf8();
    if (sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        listsUnavailable_ = true;
        return nullptr;
    }
    for (const auto& registration : registrations_) registration(db);
    lists_ = db;
    return lists_;
}

void SqliteSession::requireFileLocks() {
    if (lockGuard_ && !lockGuard_->intact())
        throw Error(
            QStringLiteral("Esta sessão perdeu o bloqueio do arquivo do banco de dados %1 e não grava "
                           "mais nada, para não perder o que ela ou outras estações gravarem. Feche o "
                           "programa e abra-o novamente.")
                .arg(path_));
}

void SqliteSession::beginTransaction() {
    if (inTransaction())
        throw Error(QStringLiteral("Já existe uma transação ativa nesta sessão."));
    requireFileLocks();
    // The write lock from the start, so that what the transaction reads stays true until it ends
    // (the busy time-out makes it wait for another session's transaction).
    try {
        executeNative(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const Error&) {
        // An open cursor keeps the session reading the file as it was when its statement began;
        // SQLite then refuses the write lock without waiting (and for good once another session
        // has written since). Its rows are read to the end, which ends the read, and the lock is
        // asked for again.
        if ((sqlite3_extended_errcode(db_) & 0xff) != SQLITE_BUSY || openCursors_.isEmpty())
            throw;
        for (SqliteCursor* c : QSet<SqliteCursor*>(openCursors_)) c->drain();
        executeNative(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

void SqliteSession::commit() {
    if (!inTransaction())
        return;
    requireFileLocks();  // a loss while the transaction ran: the caller rolls it back
    executeNative(QStringLiteral("COMMIT"));
}

void SqliteSession::rollback() {
    if (!inTransaction())
        return;
    for (SqliteCursor* c : QSet<SqliteCursor*>(openCursors_)) c->drain();
    executeNative(QStringLiteral("ROLLBACK"));
}

bool SqliteSession::inTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

void SqliteSession::setWaitLimits(const WaitLimits& limits) {
    sqlite3_busy_timeout(db_, limits.lockSeconds * 1000);
}

qint64 SqliteSession::maxValueBytes() const {
    return sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, -1);
}

}  // namespace db::sqlite
