#include "PostgresSession.h"

#include "ClerkBuiltIns.h"
#include "ConnectionText.h"
#include "OracleFunctions.h"
#include "PostgresCursor.h"
#include "PostgresValues.h"
#include "ServerConnection.h"
#include "ServerKeyCatalogue.h"
#include "db/Errors.h"
#include "db/SqlLexer.h"
#include "db/oracle/OracleDialect.h"
#include "db/oracle/SchemaNames.h"
#include "db/oracle/SchemaRewrites.h"
#include "db/sqlite/OracleValues.h"

#include <libpq-fe.h>
#include <QDateTime>

namespace db::postgres {
namespace {

// Owns one PGresult.
struct Result {
    PGresult* r;
    explicit Result(PGresult* result) : r(result) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    PGresult* release() { return std::exchange(r, nullptr); }
};

class SessionCatalogue final : public oracle::Catalogue {
public:
    explicit SessionCatalogue(PostgresSession& s) : session_(s) {}
    bool isTable(const QString& name) const override { return session_.hasTable(name); }
    bool isFunction(const QString& name) const override { return session_.hasFunction(name); }

private:
    PostgresSession& session_;
};

QString field(const PGresult* r, int code) {
    const char* text = r ? PQresultErrorField(r, code) : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

// Oracle's error for a text the server could not read as a date or time ("date/time field value
// out of range: \"2024-13-45\""): the field Oracle's reading names, in the session's forms.
QString dateError(const QString& primary) {
    const qsizetype open = primary.indexOf(u'"');
    const qsizetype close = primary.lastIndexOf(u'"');
    QString error;
    if (open >= 0 && close > open)
        sqlite::oracle::oracleToDate(primary.mid(open + 1, close - open - 1), QString(), QDate::currentDate(),
                                     error);
    return error.isEmpty() ? QStringLiteral("ORA-01861: literal does not match format string") : error;
}

// Oracle's error for a refusal the server reports by SQLSTATE, so the product's error message
// routine, which reads Oracle's codes, names the same cause on both engines.
QString oracleError(const QString& sqlState, const PGresult* r, const QString& statement) {
    const QString constraint = field(r, PG_DIAG_CONSTRAINT_NAME);
    if (sqlState == QLatin1String("23505"))
        return QStringLiteral("ORA-00001: unique constraint (%1) violated").arg(constraint);
    if (sqlState == QLatin1String("23502")) {
        const QString column = QStringLiteral("(\"%1\".\"%2\".\"%3\")")
                                   .arg(oracle::oracleCaseName(field(r, PG_DIAG_SCHEMA_NAME)),
                                        oracle::oracleCaseName(field(r, PG_DIAG_TABLE_NAME)),
                                        oracle::oracleCaseName(field(r, PG_DIAG_COLUMN_NAME)));
        if (statement.trimmed().startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive))
            return QStringLiteral("ORA-01407: cannot update %1 to NULL").arg(column);
        return QStringLiteral("ORA-01400: cannot insert NULL into %1").arg(column);
    }
    if (sqlState == QLatin1String("42804"))
        return QStringLiteral("ORA-00932: inconsistent datatypes");
    if (sqlState == QLatin1String("22012"))
        return QStringLiteral("ORA-01476: divisor is equal to zero");
    if (sqlState == QLatin1String("22008") || sqlState == QLatin1String("22007"))
        return dateError(field(r, PG_DIAG_MESSAGE_PRIMARY));
    if (sqlState == QLatin1String("23503")) {
        if (field(r, PG_DIAG_MESSAGE_DETAIL).contains(QLatin1String("is still referenced")))
            return QStringLiteral("ORA-02292: integrity constraint (%1) violated - child record found")
                .arg(constraint);
        return QStringLiteral("ORA-02291: integrity constraint (%1) violated - parent key not found")
            .arg(constraint);
    }
    if (sqlState == QLatin1String("23514"))
        return QStringLiteral("ORA-02290: check constraint (%1) violated").arg(constraint);
    if (sqlState == QLatin1String("22P02"))
        return QStringLiteral("ORA-01722: invalid number");
    if (sqlState == QLatin1String("22001"))
        return QStringLiteral("ORA-12899: value too large for column");
    return {};
}

// The parameter numbers ($N) a translated statement names, outside literals and quoted names.
std::vector<bool> usedParameters(const QByteArray& sql, size_t count) {
    std::vector<bool> used(count, false);
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const qsizetype end = sql.indexOf(c, i + 1);
            i = end < 0 ? sql.size() : end;
        } else if (c == '$') {
            qsizetype j = i + 1;
            size_t n = 0;
            while (j < sql.size() && sql[j] >= '0' && sql[j] <= '9') n = n * 10 + size_t(sql[j++] - '0');
            if (n >= 1 && n <= count)
                used[n - 1] = true;
            i = j - 1;
        }
    }
    return used;
}

const QVariant& nullValue() {
    static const QVariant null;
    return null;
}

// Tables and views, and the product's functions, of every schema but the server's own: schema,
// name, and whether the schema is one of the session's own (its search path).
constexpr char kCatalogueTables[] =
    "SELECT n.nspname, c.relname, n.nspname = ANY (current_schemas(false)) "
    "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
    "WHERE c.relkind IN ('r', 'v', 'm', 'p', 'f') AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
    "  AND n.nspname NOT LIKE 'pg\\_toast%' AND n.nspname NOT LIKE 'pg\\_temp\\_%'";
constexpr char kCatalogueFunctions[] =
    "SELECT DISTINCT n.nspname, p.proname, n.nspname = ANY (current_schemas(false)) "
    "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
    "WHERE p.proname NOT LIKE 'ora\\_%' AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
    "  AND n.nspname NOT LIKE 'pg\\_toast%' AND n.nspname NOT LIKE 'pg\\_temp\\_%'";

// The names of the session context, as the Oracle built-ins and routines read them
// (ora_setting): the list connection gets the session's values before each list.
constexpr const char* kContextNames[] = {"user", "company", "db_name",  "server_host",
                                         "host", "os_user", "terminal", "clock_offset"};

// Oracle's errors for the ends of a wait, with what waited.
QString waitMessage(const QString& sqlState, ServerConnection::WaitEnd end, const WaitLimits& limits,
                    const QString& statement) {
    const QString what = waitSubject(statement);
    if (sqlState == QLatin1String("55P03"))
        return QStringLiteral(
                   "ORA-30006: recurso ocupado: o registro está em uso por outro usuário e a espera "
                   "passou de %1 s (%2)")
            .arg(limits.lockSeconds)
            .arg(what);
    if (sqlState == QLatin1String("57014") && end == ServerConnection::WaitEnd::Cancelled)
        return QStringLiteral(
                   "ORA-01013: operação cancelada pelo usuário enquanto aguardava o banco de dados (%1)")
            .arg(what);
    if (sqlState == QLatin1String("57014"))
        return QStringLiteral("ORA-01013: o comando passou do tempo limite de %1 s no servidor (%2)")
            .arg(limits.statementSeconds)
            .arg(what);
    return {};
}

}  // namespace

PostgresSession::PostgresSession(std::shared_ptr<ServerAddress> address,
                                 std::unique_ptr<ServerConnection> writer)
    : address_(std::move(address)), writer_(std::move(writer)) {}

PostgresSession::~PostgresSession() {
    if (streaming_)
        streaming_->drain();
}

std::unique_ptr<PostgresSession> PostgresSession::open(const QString& conninfo, const QString& password,
                                                       const WaitLimits& limits) {
    auto address = std::make_shared<ServerAddress>(ServerAddress{conninfo, password, limits});
    auto writer = std::make_unique<ServerConnection>(address);
    std::unique_ptr<PostgresSession> session(new PostgresSession(address, std::move(writer)));
    session->setUp(*session->writer_);
    return session;
}

pg_conn* PostgresSession::handle() const {
    return writer_->handle();
}

int PostgresSession::backendPid() const {
    return PQbackendPID(writer_->handle());
}

int PostgresSession::listBackendPid() const {
    return reader_ && reader_->handle() ? PQbackendPID(reader_->handle()) : 0;
}

std::size_t PostgresSession::preparedStatements() const {
    return writer_->preparedCount();
}

void PostgresSession::setUp(ServerConnection& connection) {
    // Statements are planned for the values bound at every run (never a generic plan of a prepared
    // statement): an optional key's DECODE, written as CASE, then folds to the column's own test,
    // to no test at all for 0, and to a condition the planner knows false for NULL - a list opened
    // for nobody reads no row.
    // The server's notices (a long name cut to 63 bytes, ...) are not the user's business.
    PQsetNoticeProcessor(
        connection.handle(), [](void*, const char*) {}, nullptr);
    const WaitLimits& limits = address_->limits;
    run(connection,
        "SET client_encoding TO 'UTF8'; SET datestyle TO ISO, DMY; "
        "SET standard_conforming_strings TO on; SET plan_cache_mode = force_custom_plan; SET lock_timeout "
        "= " +
            QByteArray::number(qint64(limits.lockSeconds) * 1000) +
            "; SET statement_timeout = " + QByteArray::number(qint64(limits.statementSeconds) * 1000));
    run(connection, kCatalogueLast);
}

void PostgresSession::setWaitLimits(const WaitLimits& limits) {
    address_->limits = limits;
    ensureConnected();
    setUp(*writer_);
    // (A list streaming there keeps the old bounds until its connection is made again.)
    if (reader_ && !streaming_) {
        if (reader_->usable())
            setUp(*reader_);
        else
            reader_.reset();  // set up with the new limits when the next list connects
    }
}

void PostgresSession::run(const QByteArray& command) {
    run(*writer_, command);
}

void PostgresSession::run(ServerConnection& on, const QByteArray& command) {
    Result r(on.exec(command, QString::fromUtf8(command)));
    const ExecStatusType status = r.r ? PQresultStatus(r.r) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(on, r.release(), QString::fromUtf8(command));
}

QString PostgresSession::lostConnectionMessage(const QString& reason) {
    return QStringLiteral("A conexão com o servidor de banco de dados foi perdida: %1").arg(reason);
}

void PostgresSession::fail(pg_result* result, const QString& statement) {
    fail(*writer_, result, statement);
}

void PostgresSession::fail(ServerConnection& on, pg_result* result, const QString& statement) {
    Result owned(result);
    const QString sqlState = field(result, PG_DIAG_SQLSTATE);
    if (on.lastWaitEnd() == ServerConnection::WaitEnd::NoAnswer) {
        on.markLost();
        throw Error(lostConnectionMessage(
                        QStringLiteral("o servidor não respondeu (%1)").arg(waitSubject(statement))),
                    statement);
    }
    // An error the server did not send (libpq's own, without SQLSTATE), a connection failure
    // (class 08) or the server shutting down (57P0x) leaves the session without its server.
    const bool lost = !on.usable() || result == nullptr ||
                      (sqlState.isEmpty() && PQresultStatus(result) == PGRES_FATAL_ERROR &&
                       QString::fromUtf8(PQresultErrorMessage(result))
                           .contains(QLatin1String("connection"), Qt::CaseInsensitive)) ||
                      sqlState.startsWith(QLatin1String("08")) || sqlState.startsWith(QLatin1String("57P0"));
    if (lost) {
        on.markLost();
        QString reason = on.errorText();
        if (reason.isEmpty() && result != nullptr)
            reason = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        throw Error(lostConnectionMessage(withoutSecrets(reason, address_->conninfo, address_->password)),
                    statement);
    }
    const QString waited = waitMessage(sqlState, on.lastWaitEnd(), address_->limits, statement);
    if (!waited.isEmpty())
        throw Error(waited, statement);
    QString primary = field(result, PG_DIAG_MESSAGE_PRIMARY);
    if (primary.isEmpty())
        primary = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    if (primary.isEmpty())
        primary = on.errorText();
    if (primary.isEmpty())
        primary = QStringLiteral("Resposta inesperada do servidor: %1")
                      .arg(QString::fromUtf8(PQresStatus(PQresultStatus(result))));
    // A server function raising the product's own message (SQLSTATE P0001) says it as it is.
    if (sqlState == QLatin1String("P0001"))
        throw Error(primary, statement);
    const QString oracle = oracleError(sqlState, result, statement);
    const QString server = primary + QStringLiteral(" (SQLSTATE %1)").arg(sqlState);
    throw Error(oracle.isEmpty() ? server : oracle + u'\n' + server, statement);
}

void PostgresSession::ensureConnected() {
    // A server that ended while the session was idle has said so (or closed the socket): reading
    // what is pending, without waiting, finds out before a statement is sent into the void.
    if (writer_->stillThere())
        return;
    if (transaction_)
        throw Error(
            QStringLiteral("A conexão com o servidor de banco de dados foi perdida durante uma "
                           "transação; ela foi desfeita no servidor."));
    writer_->reconnect();
    setUp(*writer_);
    const QHash<QString, QVariant> context = context_;
    for (auto it = context.constBegin(); it != context.constEnd(); ++it) setContext(it.key(), it.value());
}

ServerConnection* PostgresSession::listConnection() {
    try {
        if (reader_ && !reader_->stillThere()) {
            reader_->reconnect();
            readerContext_.clear();
            setUp(*reader_);
        }
        if (!reader_) {
            auto reader = std::make_unique<ServerConnection>(address_);
            readerContext_.clear();
            setUp(*reader);
            reader_ = std::move(reader);
        }
    } catch (const Error&) {
        // No second connection (the server's connection limit, a server gone): the list reads
        // on the session's connection, which reports its own state.
        reader_.reset();
        return nullptr;
    }
    return reader_.get();
}

void PostgresSession::setContext(const QString& name, const QVariant& value) {
    ensureConnected();
    context_.insert(name, value);
    const QByteArray key = QByteArray("quaro.") + name.toLower().toUtf8();
    const QByteArray text = value.isNull() ? QByteArray() : value.toString().toUtf8();
    const char* values[2] = {key.constData(), text.constData()};
    Result r(PQexecParams(writer_->handle(), "SELECT set_config($1, $2, false)", 2, nullptr, values, nullptr,
                          nullptr, 0));
    if (PQresultStatus(r.r) != PGRES_TUPLES_OK)
        fail(r.release(), QStringLiteral("set_config"));
}

QVariant PostgresSession::context(const QString& name) {
    return context_.value(name);
}

void PostgresSession::executeNative(const QString& script) {
    ensureConnected();
    Result r(writer_->exec(script.toUtf8(), script));
    const ExecStatusType status = r.r ? PQresultStatus(r.r) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY)
        fail(r.release(), script);
    refreshCatalogue();
}

namespace {

// A value in COPY's text form.
void appendCopyValue(QByteArray& line, const QVariant& v) {
    if (v.isNull() || !v.isValid()) {
        line += "\\N";
        return;
    }
    switch (v.typeId()) {
        case QMetaType::QByteArray:
            line += "\\\\x" + v.toByteArray().toHex();
            return;
        case QMetaType::QDateTime:
            line += v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
            return;
        case QMetaType::Double:
            line += shortestText(v.toDouble());
            return;
        default:
            break;
    }
    const QByteArray text = v.toString().toUtf8();
    if (text.isEmpty()) {
        line += "\\N";  // '' is NULL
        return;
    }
    for (const char c : text) {
        switch (c) {
            case '\\':
                line += "\\\\";
                break;
            case '\t':
                line += "\\t";
                break;
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            default:
                line += c;
        }
    }
}

}  // namespace

void PostgresSession::copyRows(const QString& table, const QStringList& columns, const RowSource& next) {
    ensureConnected();
    pg_conn* conn = writer_->handle();
    const auto quoted = [](const QString& name) {
        QString out = name;
        out.replace(u'"', QStringLiteral("\"\""));
        out.prepend(u'"');
        out.append(u'"');
        return out;
    };
    QStringList names;
    for (const QString& c : columns) names << quoted(oracle::lowerCaseName(c));
    QStringList target;
    for (const QString& part : oracle::schemaObjectParts(table)) target << quoted(part);
    const QString sql = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(target.join(u'.'), names.join(u','));
    {
        Result r(writer_->exec(sql.toUtf8(), sql));
        if (PQresultStatus(r.r) != PGRES_COPY_IN)
            fail(r.release(), sql);
    }
    QByteArray buffer;
    QVector<QVariant> row;
    auto flush = [&] {
        if (PQputCopyData(conn, buffer.constData(), int(buffer.size())) != 1)
            fail(nullptr, sql);
        buffer.clear();
    };
    try {
        while (next(row)) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                if (i)
                    buffer += '\t';
                appendCopyValue(buffer, row[i]);
            }
            buffer += '\n';
            if (buffer.size() > (1 << 20))
                flush();
        }
        flush();
    } catch (...) {
        PQputCopyEnd(conn, "interrompido");
        while (PGresult* r = PQgetResult(conn)) PQclear(r);
        throw;
    }
    if (PQputCopyEnd(conn, nullptr) != 1)
        fail(nullptr, sql);
    PGresult* failed = nullptr;
    while (PGresult* r = PQgetResult(conn)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK && failed == nullptr)
            failed = r;
        else
            PQclear(r);
    }
    if (failed)
        fail(failed, sql);
}

void PostgresSession::refreshCatalogue() {
    catalogueLoaded_ = false;
    translations_.clear();
}

void PostgresSession::loadCatalogue() {
    ensureConnected();
    tables_.clear();
    functions_.clear();
    // The catalogue's plans are not compiled to machine code (JIT): over every schema's indexes the
    // planner's estimates pass the threshold, and compiling would cost seconds for a few rows. A
    // command of its own is one transaction; inside one of the module's the setting lasts to its
    // end, as the lists' cursors run without JIT too.
    const auto rows = [this](const char* sql) {
        PGresult* r = writer_->exec(QByteArray("SET LOCAL jit = off; ") + sql, QStringLiteral("catálogo"));
        if (r == nullptr || PQresultStatus(r) != PGRES_TUPLES_OK)
            fail(r, QStringLiteral("catálogo"));
        return r;
    };
    // Tables, views and the product's functions of every schema (an owner's, a package's), by the
    // names the server keeps ("quaro_pec.propriedade_rural"), and those of the session's own
    // schemas also by their names alone; the engine's own ora_ functions of the built-ins are no
    // names a statement may use.
    Result t(rows(kCatalogueTables));
    Result f(rows(kCatalogueFunctions));
    const auto names = [](const PGresult* r, QSet<QString>& into) {
        for (int i = 0; i < PQntuples(r); ++i) {
            const QString name = QString::fromUtf8(PQgetvalue(r, i, 1));
            into.insert(QString::fromUtf8(PQgetvalue(r, i, 0)) + u'.' + name);
            if (PQgetvalue(r, i, 2)[0] == 't')
                into.insert(name);
        }
    };
    names(t.r, tables_);
    names(f.r, functions_);
    // Read through the session, so that a lost server reads as the session says it.
    keys_ = std::make_unique<ServerKeyCatalogue>(rows);
    catalogueLoaded_ = true;
}

QString serverName(const QString& oracleName) {
    QStringList parts = oracle::schemaObjectParts(oracleName);
    for (QString& part : parts)
        while (part.toUtf8().size() > 63) part.chop(1);
    return parts.join(u'.');
}

bool PostgresSession::hasTable(const QString& oracleName) {
    if (!catalogueLoaded_)
        loadCatalogue();
    return tables_.contains(serverName(oracleName));
}

bool PostgresSession::hasFunction(const QString& oracleName) {
    if (!catalogueLoaded_)
        loadCatalogue();
    return functions_.contains(serverName(oracleName));
}

const oracle::Translation& PostgresSession::translation(const QString& oracleSql) {
    return *translationOf(oracleSql);
}

std::shared_ptr<const oracle::Translation> PostgresSession::translationOf(const QString& oracleSql) {
    if (const auto* kept = translations_.find(oracleSql))
        return *kept;
    oracle::Translation translated = oracle::translateOracle(oracleSql, SessionCatalogue(*this), dialect());
    if (!catalogueLoaded_)
        loadCatalogue();
    for (oracle::TranslatedStatement& part : translated.statements)
        if (part.returnsRows)
            part.sql = oracle::rewriteForSchema(part.sql, *keys_);
    return translations_.insert(oracleSql,
                                std::make_shared<const oracle::Translation>(std::move(translated)));
}

// The query as a server cursor on the list connection, in a read-only transaction of the cursor's
// own. Declared for a cursor, the server plans for the first rows: with an order an index gives,
// it sends them before it has computed the rest, and it computes a costly select-list expression
// only for the rows fetched.
std::unique_ptr<Cursor> PostgresSession::openServerCursor(const QByteArray& query, const BoundParams& bound,
                                                          const QString& statement,
                                                          const QStringList& keptLabels) {
    if (streaming_)
        return nullptr;  // the list connection holds another list's cursor
    ServerConnection* reader = listConnection();
    if (reader == nullptr)
        return nullptr;
    // The list sees the session's context (user, company, ...) as the session's own statements
    // do: a routine may have changed it on the session's connection.
    QByteArray context;
    {
        QByteArray read = "SELECT concat_ws('; '";
        for (const char* name : kContextNames)
            read += QByteArray(", format('SELECT set_config(%L, %L, false)', 'quaro.") + name +
                    "', current_setting('quaro." + name + "', true))";
        read += ")";
        Result r(writer_->exec(read, QStringLiteral("contexto")));
        if (r.r == nullptr || PQresultStatus(r.r) != PGRES_TUPLES_OK)
            fail(r.release(), QStringLiteral("contexto"));
        context = PQgetvalue(r.r, 0, 0);
    }
    // Compiling the plan's expressions to machine code (JIT) would cost the first page more than
    // it saves on a page; the cursor's transaction runs without it.
    QByteArray begin = "BEGIN READ ONLY; SET LOCAL jit = off";
    if (context != readerContext_)
        begin += "; " + context;
    run(*reader, begin);
    readerContext_ = context;
    Result r(reader->execPrepared(
        QByteArray("DECLARE ") + PostgresCursor::kName + " NO SCROLL CURSOR FOR " + query, bound, statement));
    if (r.r == nullptr || PQresultStatus(r.r) != PGRES_COMMAND_OK) {
        if (reader->usable()) {
            PQclear(reader->exec("ROLLBACK", QStringLiteral("ROLLBACK")));
            readerContext_.clear();  // undone with the transaction
        }
        fail(*reader, r.release(), statement);
    }
    return std::make_unique<PostgresCursor>(*this, *reader, statement, keptLabels);
}

std::unique_ptr<Cursor> PostgresSession::execute(const QString& sql, const ParamValues& params) {
    return executeWrapped(sql, params, nullptr);
}

std::unique_ptr<Cursor> PostgresSession::executeRange(const QString& sql, const ParamValues& params,
                                                      qint64 offset, qint64 count, bool fromEnd) {
    const QueryWrap wrap{"SELECT * FROM (",
                         ") AS ora_range LIMIT " + QByteArray::number(std::max<qint64>(count, 0)) +
                             " OFFSET " + QByteArray::number(std::max<qint64>(offset, 0)),
                         fromEnd ? &oracle::withResultOrderReversed : nullptr};
    std::unique_ptr<Cursor> rows = executeWrapped(sql, params, &wrap);
    // Read whole: the server cursor closes and its transaction ends now.
    if (auto* cursor = dynamic_cast<PostgresCursor*>(rows.get()))
        cursor->drain();
    return rows;
}

qint64 PostgresSession::countRows(const QString& sql, const ParamValues& params) {
    const QueryWrap wrap{"SELECT count(*) FROM (", ") AS ora_count", &oracle::withoutResultOrder};
    std::unique_ptr<Cursor> rows = executeWrapped(sql, params, &wrap);
    QVector<QVariant> row;
    return rows && rows->fetch(row) && !row.isEmpty() ? row.front().toLongLong() : 0;
}

std::unique_ptr<Cursor> PostgresSession::executeWrapped(const QString& sql, const ParamValues& params,
                                                        const QueryWrap* wrap) {
    ensureConnected();
    const std::shared_ptr<const oracle::Translation> held = translationOf(sql);
    const oracle::Translation& t = *held;
    if (wrap && (t.statements.size() != 1 || !t.statements.front().returnsRows))
        throw Error(QStringLiteral("O comando não retorna registros."), sql);
    if (wrap && wrap->around(t.statements.front().sql).isEmpty())
        return nullptr;  // the query does not take the wrap's form
    std::vector<const QVariant*> values(size_t(t.parameters.size()), nullptr);
    for (qsizetype i = 0; i < t.parameters.size(); ++i) {
        values[size_t(i)] = findParam(params, t.parameters[i]);
        if (values[size_t(i)] == nullptr)
            throw Error(QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(t.parameters[i]), sql);
    }
    if (t.statements.empty())
        return std::make_unique<DoneCursor>(0);
    const bool block = t.statements.size() > 1;
    // Oracle undoes only the failed statement (a block is one statement); the server would abort
    // the whole transaction, so inside one each statement runs under a savepoint.
    const bool savepoint = transaction_;
    const bool guarded = savepoint || block;
    if (guarded)
        run(savepoint ? "SAVEPOINT ora_statement" : "BEGIN");
    try {
        qint64 affected = 0;
        for (size_t s = 0; s < t.statements.size(); ++s) {
            const oracle::TranslatedStatement& part = t.statements[s];
            const QByteArray text = wrap ? wrap->around(part.sql) : part.sql;
            const std::vector<bool> used = usedParameters(part.sql, values.size());
            std::vector<const QVariant*> partValues(values.size(), &nullValue());
            for (size_t k = 0; k < values.size(); ++k)
                if (used[k])
                    partValues[k] = values[k];
            BoundParams bound = bindParams(partValues);
            compareOldValuesAsRead(bound, t.parameters);
            for (size_t k = 0; k < used.size(); ++k)
                if (!used[k])
                    bound.types[k] = 25;  // text: a type for a number the statement never names
            // A list outside a transaction of the module's streams on the list connection; one
            // while another list streams there, or inside a transaction (it must see what the
            // transaction wrote), is read whole on the session's connection.
            // (A query drawing a sequence's next value writes, and one reading its current value
            // reads what the session drew: both run on the session's own.)
            if (part.returnsRows && !guarded && !part.sql.contains("ora_nextval(") &&
                !part.sql.contains("ora_currval("))
                if (auto cursor = openServerCursor(text, bound, sql, t.keptLabels))
                    return cursor;
            Result r(writer_->execPrepared(text, bound, sql));
            const ExecStatusType status = r.r ? PQresultStatus(r.r) : PGRES_FATAL_ERROR;
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
                fail(r.release(), sql);
            if (part.returnsRows && s + 1 == t.statements.size() && !block) {
                if (savepoint)
                    run("RELEASE SAVEPOINT ora_statement");
                return std::make_unique<PostgresCursor>(r.release(), t.keptLabels);
            }
            affected = QByteArray(PQcmdTuples(r.r)).toLongLong();
        }
        if (guarded)
            run(savepoint ? "RELEASE SAVEPOINT ora_statement" : "COMMIT");
        return std::make_unique<DoneCursor>(affected);
    } catch (...) {
        if (guarded && writer_->usable()) {
            try {
                run(savepoint ? "ROLLBACK TO SAVEPOINT ora_statement; RELEASE SAVEPOINT ora_statement"
                              : "ROLLBACK");
            } catch (...) {
                // The statement's own failure is the one to report.
            }
        }
        throw;
    }
}

void PostgresSession::beginTransaction() {
    if (transaction_)
        throw Error(QStringLiteral("Já existe uma transação ativa nesta sessão."));
    ensureConnected();
    run("BEGIN");
    transaction_ = true;
}

void PostgresSession::commit() {
    if (!transaction_)
        return;
    try {
        run("COMMIT");
    } catch (...) {
        transaction_ = false;
        throw;
    }
    transaction_ = false;
}

void PostgresSession::rollback() {
    if (!transaction_)
        return;
    transaction_ = false;
    if (!writer_->usable())
        return;  // the server undid it when the connection ended
    run("ROLLBACK");
}

bool PostgresSession::inTransaction() const {
    return transaction_;
}

}  // namespace db::postgres
