/*
 * Prepares SQL, binds Qt values to it, steps it and reads the columns back, turning SQLite error
 * codes from preparing and stepping into db::Error. A Statement owns its prepared statement from
 * constructor to destructor. The usual cycle is bind, then run(), or step() with column reads
 * followed by reset(), after which it can be bound again. The free functions at the end use the
 * raw connection or a short-lived Statement.
 */
#include "productdb/detail/Sql.h"

#include "db/Errors.h"

#include <sqlite3.h>
#include <QDateTime>
#include <cmath>

namespace productdb::detail {

// Reads the connection's most recent error, so call it before another SQLite call on that
// connection replaces the message.
void throwSqliteError(sqlite3* db, const QString& context) {
    QString message = QString::fromUtf8(sqlite3_errmsg(db));
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    throw db::Error(message);
}

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the handle is released here;
        // finalizing a null one does nothing.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throwSqliteError(db, QString::fromUtf8(sql).simplified());
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::bindNull(int index) {
    sqlite3_bind_null(stmt_, index);
}

void Statement::bind(int index, qint64 value) {
    sqlite3_bind_int64(stmt_, index, value);
}

void Statement::bind(int index, double value) {
    double integral = 0;
    // 3.0 is bound as integer 3, 2.5 as a double. The limit lies below 2^53, where whole doubles
    // are still exact, and keeps infinity and huge values out of the integer cast.
    if (std::modf(value, &integral) == 0.0 && std::fabs(value) < 9.0e15)
        sqlite3_bind_int64(stmt_, index, static_cast<sqlite3_int64>(integral));
    else
        sqlite3_bind_double(stmt_, index, value);
}

void Statement::bind(int index, const QString& value) {
    if (value.isEmpty())
        bindNull(index);
    else
        bindUtf8(index, value.toUtf8());
}

void Statement::bindUtf8(int index, const QByteArray& utf8) {
    if (utf8.isEmpty())
        sqlite3_bind_null(stmt_, index);
    else
        sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bindBlob(int index, const QByteArray& bytes) {
    // Tests isNull, not isEmpty: unlike text, an empty but non-null array stays a zero-length
    // blob.
    if (bytes.isNull())
        sqlite3_bind_null(stmt_, index);
    else
        sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void Statement::bind(int index, const QVariant& value) {
    if (value.isNull()) {
        bindNull(index);
        return;
    }
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            bind(index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            bind(index, value.toDouble());
            break;
        case QMetaType::QByteArray:
            bindBlob(index, value.toByteArray());
            break;
        case QMetaType::QDateTime:
            // An invalid date-time formats to an empty string, which the QString overload binds as
            // NULL.
            bind(index, dateTimeText(value.toDateTime()));
            break;
        default:
            bind(index, value.toString());
            break;
    }
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error of a failed step is reported by the connection; reset keeps the statement usable.
    QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
    throw db::Error(message, QString::fromUtf8(sqlite3_sql(stmt_)));
}

void Statement::run() {
    // If a step throws, the reset() below is skipped: step() has already reset the statement, but
    // its bindings remain.
    while (step()) {
    }
    reset();
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bindings; clearing them makes a parameter left unbound next time
    // NULL instead of the previous row's value.
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

qint64 Statement::int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

QString Statement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The length is asked for after sqlite3_column_text, so it counts the bytes of the UTF-8 form
    // that call produced. NULL gives a null QString.
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column)) : QString();
}

QVariant Statement::value(int column) const {
    // Follows the type of the stored value, not the column's declared type, so one column can
    // yield different QVariant types from row to row.
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(int64(column)));
        case SQLITE_FLOAT:
            return QVariant(real(column));
        case SQLITE_TEXT:
            return QVariant(text(column));
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
            return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, column)));
        }
        default:
            return QVariant();
    }
}

void execScript(sqlite3* db, const QByteArray& script) {
    char* error = nullptr;
    // Execution stops at the first failing statement. No transaction is opened here, so undoing
    // the earlier ones is up to the caller.
    if (sqlite3_exec(db, script.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        // SQLite allocated this text; it is freed only after the copy into message.
        sqlite3_free(error);
        throw db::Error(message);
    }
}

qint64 nextSequenceValue(sqlite3* db, const char* sequenceName) {
    // Increment and read are one statement: LAST_VALUE 100 with INCREMENT_BY 5 stores and returns
    // 105. An unknown name updates no row, so step() returns false and the error is thrown.
    Statement next(db,
                   "UPDATE ORA_SEQUENCES SET LAST_VALUE = LAST_VALUE + INCREMENT_BY WHERE NAME = ?1 "
                   "RETURNING LAST_VALUE");
    next.bindUtf8(1, QByteArray(sequenceName));
    if (!next.step())
        throw db::Error(QStringLiteral("Sequence %1 não existe!").arg(QString::fromUtf8(sequenceName)));
    const qint64 value = next.int64(0);
    next.reset();
    return value;
}

QString dateTimeText(const QDateTime& value) {
    // Fixed-width fields from year down to second make text order match time order; milliseconds
    // are dropped.
    return value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace productdb::detail
