#include "PostgresSession.h"

#include "ClerkBuiltIns.h"

#include "OracleFunctions.h"
#include "PostgresCursor.h"
#include "PostgresValues.h"
#include "ServerKeyCatalogue.h"
#include "db/Errors.h"
#include "db/SqlLexer.h"
#include "db/oracle/OracleDialect.h"
#include "db/oracle/SchemaRewrites.h"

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

// Oracle's error for a refusal the server reports by SQLSTATE, so the product's error message
// routine, which reads Oracle's codes, names the same cause on both engines.
QString oracleError(const QString& sqlState, const PGresult* r) {
    const QString constraint = field(r, PG_DIAG_CONSTRAINT_NAME);
    if (sqlState == QLatin1String("23505"))
        return QStringLiteral("ORA-00001: unique constraint (%1) violated").arg(constraint);
    if (sqlState == QLatin1String("23502")) {
        return QStringLiteral("ORA-01400: cannot insert NULL into (\"%1\".\"%2\")")
            .arg(field(r, PG_DIAG_TABLE_NAME), field(r, PG_DIAG_COLUMN_NAME).toUpper());
    }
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

}  // namespace

PostgresSession::PostgresSession(pg_conn* conn, QString conninfo)
    : conn_(conn), conninfo_(std::move(conninfo)) {}

PostgresSession::~PostgresSession() {
    if (streaming_)
        streaming_->drain();
    PQfinish(conn_);
}

std::unique_ptr<PostgresSession> PostgresSession::open(const QString& conninfo, const QString& password) {
    // The connection string expands in place of "dbname"; a password given apart comes after it
    // and wins. Every other option (sslmode, sslrootcert, ...) is libpq's, as given.
    const QByteArray info = conninfo.toUtf8();
    const QByteArray secret = password.toUtf8();
    const char* keywords[] = {"dbname", password.isEmpty() ? nullptr : "password", nullptr};
    const char* values[] = {info.constData(), secret.constData(), nullptr};
    PGconn* conn = PQconnectdbParams(keywords, values, 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        // libpq's message names the server and the reason, never the password.
        const QString reason = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw Error(
            QStringLiteral("Não foi possível conectar ao servidor de banco de dados: %1").arg(reason));
    }
    // The server's notices (a long name cut to 63 bytes, ...) are not the user's business.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    std::unique_ptr<PostgresSession> session(new PostgresSession(conn, conninfo));
    session->run(kSessionSettings);
    return session;
}

int PostgresSession::backendPid() const {
    return PQbackendPID(conn_);
}

void PostgresSession::run(const char* command) {
    Result r(PQexec(conn_, command));
    const ExecStatusType status = PQresultStatus(r.r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(r.release(), QString::fromUtf8(command));
}

QString PostgresSession::lostConnectionMessage() const {
    return QStringLiteral("A conexão com o servidor de banco de dados foi perdida: %1")
        .arg(QString::fromUtf8(PQerrorMessage(conn_)).trimmed());
}

void PostgresSession::fail(pg_result* result, const QString& statement) {
    Result owned(result);
    const QString sqlState = field(result, PG_DIAG_SQLSTATE);
    // An error the server did not send (libpq's own, without SQLSTATE), a connection failure
    // (class 08) or the server shutting down (57P0x) leaves the session without its server.
    const bool lost =
        PQstatus(conn_) != CONNECTION_OK ||
        (sqlState.isEmpty() && result != nullptr && PQresultStatus(result) == PGRES_FATAL_ERROR &&
         QString::fromUtf8(PQresultErrorMessage(result))
             .contains(QLatin1String("connection"), Qt::CaseInsensitive)) ||
        sqlState.startsWith(QLatin1String("08")) || sqlState.startsWith(QLatin1String("57P0"));
    if (lost) {
        lost_ = true;
        statements_.clear();
        throw Error(lostConnectionMessage(), statement);
    }
    QString primary = field(result, PG_DIAG_MESSAGE_PRIMARY);
    if (primary.isEmpty() && result != nullptr)
        primary = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    if (primary.isEmpty())
        primary = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    if (primary.isEmpty() && result != nullptr)
        primary = QStringLiteral("Resposta inesperada do servidor: %1")
                      .arg(QString::fromUtf8(PQresStatus(PQresultStatus(result))));
    // A server function raising the product's own message (SQLSTATE P0001) says it as it is.
    if (sqlState == QLatin1String("P0001"))
        throw Error(primary, statement);
    const QString oracle = oracleError(sqlState, result);
    const QString server = primary + QStringLiteral(" (SQLSTATE %1)").arg(sqlState);
    throw Error(oracle.isEmpty() ? server : oracle + u'\n' + server, statement);
}

void PostgresSession::ensureConnected() {
    // A server that ended while the session was idle has said so (or closed the socket): reading
    // what is pending, without waiting, finds out before a statement is sent into the void.
    // (A server's last notice and its end may arrive in one read: the end shows on the second.)
    for (int read = 0; read < 2 && !lost_ && PQstatus(conn_) == CONNECTION_OK; ++read)
        if (PQconsumeInput(conn_) == 0 || PQstatus(conn_) != CONNECTION_OK)
            lost_ = true;
    if (PQstatus(conn_) == CONNECTION_OK && !lost_)
        return;
    // A list's cursor ended with the connection: its reader gets the rows it has, then the loss.
    if (streaming_)
        streaming_->connectionLost(Error(lostConnectionMessage()));
    if (transaction_)
        throw Error(
            QStringLiteral("A conexão com o servidor de banco de dados foi perdida durante uma "
                           "transação; ela foi desfeita no servidor."));
    PQreset(conn_);
    statements_.clear();
    if (PQstatus(conn_) != CONNECTION_OK)
        throw Error(QStringLiteral("Sem conexão com o servidor de banco de dados: %1")
                        .arg(QString::fromUtf8(PQerrorMessage(conn_)).trimmed()));
    lost_ = false;
    run(kSessionSettings);
    const QHash<QString, QVariant> context = context_;
    for (auto it = context.constBegin(); it != context.constEnd(); ++it) setContext(it.key(), it.value());
}

void PostgresSession::freeConnection() {
    if (streaming_)
        streaming_->drain();
}

void PostgresSession::setContext(const QString& name, const QVariant& value) {
    freeConnection();
    context_.insert(name, value);
    const QByteArray key = QByteArray("quaro.") + name.toLower().toUtf8();
    const QByteArray text = value.isNull() ? QByteArray() : value.toString().toUtf8();
    const char* values[2] = {key.constData(), text.constData()};
    Result r(
        PQexecParams(conn_, "SELECT set_config($1, $2, false)", 2, nullptr, values, nullptr, nullptr, 0));
    if (PQresultStatus(r.r) != PGRES_TUPLES_OK)
        fail(r.release(), QStringLiteral("set_config"));
}

QVariant PostgresSession::context(const QString& name) {
    return context_.value(name);
}

void PostgresSession::executeNative(const QString& script) {
    ensureConnected();
    freeConnection();
    const QByteArray utf8 = script.toUtf8();
    if (!PQsendQuery(conn_, utf8.constData()))
        fail(nullptr, script);
    PGresult* failed = nullptr;
    while (PGresult* r = PQgetResult(conn_)) {
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY &&
            failed == nullptr)
            failed = r;
        else
            PQclear(r);
    }
    if (failed)
        fail(failed, script);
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
        case QMetaType::Double: {
            const double d = v.toDouble();
            line += QByteArray::number(d, 'g', 17);
            return;
        }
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
    freeConnection();
    QStringList quoted;
    for (const QString& c : columns) quoted << u'"' + QString(c).replace(u'"', QStringLiteral("\"\"")) + u'"';
    const QString sql = QStringLiteral("COPY \"%1\" (%2) FROM STDIN")
                            .arg(QString(table).replace(u'"', QStringLiteral("\"\"")), quoted.join(u','));
    {
        Result r(PQexec(conn_, sql.toUtf8().constData()));
        if (PQresultStatus(r.r) != PGRES_COPY_IN)
            fail(r.release(), sql);
    }
    QByteArray buffer;
    QVector<QVariant> row;
    auto flush = [&] {
        if (PQputCopyData(conn_, buffer.constData(), int(buffer.size())) != 1)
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
        PQputCopyEnd(conn_, "interrompido");
        while (PGresult* r = PQgetResult(conn_)) PQclear(r);
        throw;
    }
    if (PQputCopyEnd(conn_, nullptr) != 1)
        fail(nullptr, sql);
    PGresult* failed = nullptr;
    while (PGresult* r = PQgetResult(conn_)) {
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
    freeConnection();
    tables_.clear();
    functions_.clear();
    Result t(PQexec(conn_,
                    "SELECT c.relname FROM pg_class c WHERE c.relnamespace = current_schema()::regnamespace "
                    "AND c.relkind IN ('r', 'v', 'm', 'p', 'f')"));
    if (PQresultStatus(t.r) != PGRES_TUPLES_OK)
        fail(t.release(), QStringLiteral("catálogo"));
    // Tables, views and the product's functions, folded like Oracle's names; the engine's own
    // ora_ functions of the built-ins are no names a statement may use.
    Result f(PQexec(conn_,
                    "SELECT p.proname FROM pg_proc p WHERE p.pronamespace = current_schema()::regnamespace "
                    "AND p.proname NOT LIKE 'ora\\_%'"));
    if (PQresultStatus(f.r) != PGRES_TUPLES_OK)
        fail(f.release(), QStringLiteral("catálogo"));
    for (int i = 0; i < PQntuples(f.r); ++i)
        functions_.insert(foldName(QString::fromUtf8(PQgetvalue(f.r, i, 0))));
    for (int i = 0; i < PQntuples(t.r); ++i) {
        tables_.insert(foldName(QString::fromUtf8(PQgetvalue(t.r, i, 0))));
    }
    keys_ = std::make_unique<ServerKeyCatalogue>(conn_);
    catalogueLoaded_ = true;
}

QString serverName(const QString& oracleName) {
    QString name = foldName(oracleName);
    while (name.toUtf8().size() > 63) name.chop(1);
    return name;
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
    auto it = translations_.constFind(oracleSql);
    if (it != translations_.constEnd())
        return **it;
    oracle::Translation translated = oracle::translateOracle(oracleSql, SessionCatalogue(*this), dialect());
    if (!catalogueLoaded_)
        loadCatalogue();
    for (oracle::TranslatedStatement& part : translated.statements)
        if (part.returnsRows)
            part.sql = oracle::rewriteForSchema(part.sql, *keys_);
    return **translations_.insert(oracleSql,
                                  std::make_shared<const oracle::Translation>(std::move(translated)));
}

QByteArray PostgresSession::prepared(const QByteArray& text, const std::vector<unsigned int>& types,
                                     const QString& statement) {
    QByteArray key = text;
    key.append('\0');
    for (unsigned int type : types) key += QByteArray::number(type) + ',';
    QByteArray name = statements_.value(key);
    if (name.isEmpty()) {
        name = "ora_" + QByteArray::number(statements_.size() + 1);
        Result r(PQprepare(conn_, name.constData(), text.constData(), int(types.size()), types.data()));
        if (PQresultStatus(r.r) != PGRES_COMMAND_OK)
            fail(r.release(), statement);
        statements_.insert(key, name);
    }
    return name;
}

// The query as a server cursor, in a transaction of the cursor's own. Declared for a cursor, the
// server plans for the first rows: with an order an index gives, it sends them before it has
// computed the rest, and it computes a costly select-list expression only for the rows fetched.
std::unique_ptr<Cursor> PostgresSession::openServerCursor(const QByteArray& query, const BoundParams& bound,
                                                          const QString& statement) {
    const QByteArray declare =
        prepared(QByteArray("DECLARE ") + PostgresCursor::kName + " NO SCROLL CURSOR FOR " + query,
                 bound.types, statement);
    // Compiling the plan's expressions to machine code (JIT) would cost the first page more than
    // it saves on a page; the cursor's transaction runs without it.
    run("BEGIN; SET LOCAL jit = off");
    Result r(PQexecPrepared(conn_, declare.constData(), int(bound.values.size()), bound.values.data(),
                            bound.lengths.data(), bound.formats.data(), 0));
    if (PQresultStatus(r.r) != PGRES_COMMAND_OK) {
        if (PQstatus(conn_) == CONNECTION_OK)
            PQclear(PQexec(conn_, "ROLLBACK"));
        fail(r.release(), statement);
    }
    return std::make_unique<PostgresCursor>(*this, statement);
}

std::unique_ptr<Cursor> PostgresSession::execute(const QString& sql, const ParamValues& params) {
    ensureConnected();
    const std::shared_ptr<const oracle::Translation> held = [&] {
        translation(sql);
        return translations_.value(sql);
    }();
    const oracle::Translation& t = *held;
    // A query while a list's cursor is open (a window reading the current row's details while its
    // grid shows the first page) runs beside it, in the cursor's transaction; anything that may
    // write, or a transaction of the module's, waits until the cursor has read its rows aside.
    const bool query = t.statements.size() == 1 && t.statements.front().returnsRows;
    if (!query)
        freeConnection();
    const bool besideCursor = streaming_ != nullptr;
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
    const bool savepoint = transaction_ || besideCursor;
    const bool guarded = savepoint || block;
    if (guarded)
        run(savepoint ? "SAVEPOINT ora_statement" : "BEGIN");
    try {
        qint64 affected = 0;
        for (size_t s = 0; s < t.statements.size(); ++s) {
            const oracle::TranslatedStatement& part = t.statements[s];
            const std::vector<bool> used = usedParameters(part.sql, values.size());
            std::vector<const QVariant*> partValues(values.size(), &nullValue());
            for (size_t k = 0; k < values.size(); ++k)
                if (used[k])
                    partValues[k] = values[k];
            BoundParams bound = bindParams(partValues);
            for (size_t k = 0; k < used.size(); ++k)
                if (!used[k])
                    bound.types[k] = 25;  // text: a type for a number the statement never names
            const int n = int(bound.values.size());
            if (part.returnsRows && !guarded)
                return openServerCursor(part.sql, bound, sql);
            const QByteArray name = prepared(part.sql, bound.types, sql);
            Result r(PQexecPrepared(conn_, name.constData(), n, bound.values.data(), bound.lengths.data(),
                                    bound.formats.data(), 0));
            const ExecStatusType status = PQresultStatus(r.r);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
                fail(r.release(), sql);
            if (part.returnsRows && s + 1 == t.statements.size() && !block) {
                run("RELEASE SAVEPOINT ora_statement");
                return std::make_unique<PostgresCursor>(r.release());
            }
            affected = QByteArray(PQcmdTuples(r.r)).toLongLong();
        }
        if (guarded)
            run(savepoint ? "RELEASE SAVEPOINT ora_statement" : "COMMIT");
        return std::make_unique<DoneCursor>(affected);
    } catch (...) {
        if (guarded && !lost_ && PQstatus(conn_) == CONNECTION_OK) {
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
    freeConnection();
    run("BEGIN");
    transaction_ = true;
}

void PostgresSession::commit() {
    if (!transaction_)
        return;
    freeConnection();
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
    if (lost_ || PQstatus(conn_) != CONNECTION_OK)
        return;  // the server undid it when the connection ended
    freeConnection();
    run("ROLLBACK");
}

bool PostgresSession::inTransaction() const {
    return transaction_;
}

}  // namespace db::postgres
