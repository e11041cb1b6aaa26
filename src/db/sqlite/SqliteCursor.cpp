/*
 * Delivers the rows of a prepared statement while staying one step ahead, so hasRow_ means the
 * statement stands on a row not yet handed out. Rows may also be read early into drained_, either
 * by an idle timer for list cursors or by drain(), and are then delivered before anything else. An
 * error met while stepping ahead is kept in failure_ until the good rows before it have gone out.
 * Once stepping ends, finish() gives the statement back to the session, and the buffered rows
 * remain available.
 */
#include "SqliteCursor.h"

#include "SqliteErrors.h"
#include "SqliteSession.h"
#include "SqliteValues.h"
#include "db/Errors.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace db::sqlite {

SqliteCursor::SqliteCursor(SqliteSession& session, const SqliteSession::KeptStatement& statement,
                           QByteArray text, QString statementText)
    : session_(session),
      stmt_(statement.stmt),
      schemaVersion_(statement.schemaVersion),
      text_(std::move(text)),
      statementText_(std::move(statementText)),
      onList_(statement.onList) {
    const int n = sqlite3_column_count(stmt_);
    columns_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        columns_[size_t(i)].name = QString::fromUtf8(sqlite3_column_name(stmt_, i));
        columns_[size_t(i)].type = typeFromDeclaration(sqlite3_column_decltype(stmt_, i));
    }
    // This must be counted before the first step, which uses it to decide whether column types
    // still have to be taken from values.
    untyped_ = int(std::count_if(columns_.begin(), columns_.end(),
                                 [](const ColumnInfo& c) { return c.type == FieldType::Unknown; }));
    // Registration precedes the first step because a failing step calls finish(), which removes
    // the cursor again. The destructor would not do so, as it does not run when a constructor
    // throws.
    openCursors().insert(this);
    hasRow_ = step();
    if (onList_ && hasRow_) {
        idle_.setSingleShot(true);
        QObject::connect(&idle_, &QTimer::timeout, [this] {
            // A fetch since the last timeout means the reader is still active, so the flag is
            // cleared and the wait starts over. Reading ahead begins after a full interval without
            // a fetch.
            if (std::exchange(readSinceIdle_, false))
                idle_.start(kIdleMs);
            else
                readAhead();
        });
        idle_.start(kIdleMs);
    }
}

// Insertion and removal both choose the set here, so onList_ must not change while the cursor is
// registered.
QSet<SqliteCursor*>& SqliteCursor::openCursors() const {
    return onList_ ? session_.listCursors_ : session_.openCursors_;
}

void SqliteCursor::readAhead() {
    // Each batch is limited to 4096 rows; the zero timer further down then continues from the
    // event loop, so other events are handled in between.
    for (int rows = 0; rows < 4096 && hasRow_; ++rows) {
        QVector<QVariant> row;
        readRow(row);
        drained_.push_back(std::move(row));
        try {
            hasRow_ = step();
        } catch (...) {
            // Delivered by fetch() after the rows read before it, where it happened.
            hasRow_ = false;
            failure_ = std::current_exception();
        }
    }
    if (hasRow_)
        idle_.start(0);
    else if (!failure_)
        finish();
}

// A column with no declared type (an expression) takes the type of its first value that is not
// null, so that a column whose first rows are empty is still a number when its values are.
void SqliteCursor::typeFromRow() {
    for (int i = 0; i < int(columns_.size()); ++i) {
        ColumnInfo& c = columns_[size_t(i)];
        if (c.type != FieldType::Unknown)
            continue;
        switch (sqlite3_column_type(stmt_, i)) {
            // Integers also make the column Float, so an expression giving 1 in one row and 1.5 in
            // the next still fits its type.
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                c.type = FieldType::Float;
                break;
            case SQLITE_BLOB:
                c.type = FieldType::Blob;
                break;
            case SQLITE_TEXT: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
                c.type = looksLikeDateTime(text, sqlite3_column_bytes(stmt_, i)) ? FieldType::DateTime
                                                                                 : FieldType::Text;
                break;
            }
            default:
                // A NULL tells nothing about the type, so the column stays counted and is tried
                // again on the next row.
                continue;
        }
        --untyped_;
    }
}

SqliteCursor::~SqliteCursor() {
    finish();
}

void SqliteCursor::finish() {
    // The null test makes repeated calls harmless, which the destructor and the several
    // end-of-result paths rely on.
    if (stmt_ == nullptr)
        return;
    idle_.stop();
    session_.keepStatement(text_, {stmt_, schemaVersion_, onList_});
    // The statement now belongs to the session again, so clearing the pointer keeps this cursor
    // from using it. Buffered rows and a pending failure are left in place.
    stmt_ = nullptr;
    hasRow_ = false;
    openCursors().remove(this);
}

bool SqliteCursor::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        if (untyped_ > 0)
            typeFromRow();
        return true;
    }
    if (rc == SQLITE_DONE)
        return false;
    // The message is built before finish(), while the statement and the connection's last error
    // are still at hand.
    const QString message = statementErrorMessage(sqlite3_db_handle(stmt_), QByteArray(sqlite3_sql(stmt_)));
    finish();
    throw Error(message, statementText_);
}

void SqliteCursor::readRow(QVector<QVariant>& row) const {
    const int n = int(columns_.size());
    row.resize(n);
    for (int i = 0; i < n; ++i) {
        QVariant& v = row[i];
        // SQLite types each value and not the column, so the choice is made per cell. The column's
        // own type matters only for text that is to be parsed as a date.
        switch (sqlite3_column_type(stmt_, i)) {
            case SQLITE_INTEGER:
                v = QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
                break;
            case SQLITE_FLOAT:
                v = QVariant(sqlite3_column_double(stmt_, i));
                break;
            case SQLITE_TEXT: {
                const QString text =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                      sqlite3_column_bytes(stmt_, i));
                if (columns_[size_t(i)].type == FieldType::DateTime)
                    v = QVariant(parseDateTime(text));
                else
                    v = QVariant(text);
                break;
            }
            case SQLITE_BLOB:
                v = QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, i)),
                                        sqlite3_column_bytes(stmt_, i)));
                break;
            default:
                v = QVariant();
        }
    }
}

// Each value is taken once as the statement's own sqlite3_value and read from there: every
// sqlite3_column_* call looks the column up again and checks the statement's state. The values
// are read before the next step, on the one thread that uses the session.
void SqliteCursor::readRow(PackedRow& row) {
    const int n = int(columns_.size());
    for (int i = 0; i < n; ++i) {
        sqlite3_value* value = sqlite3_column_value(stmt_, i);
        switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER:
                packer_.addInteger(sqlite3_value_int64(value));
                break;
            case SQLITE_FLOAT:
                packer_.addDouble(sqlite3_value_double(value));
                break;
            case SQLITE_TEXT: {
                const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
                const int bytes = sqlite3_value_bytes(value);
                if (text == nullptr)  // out of memory while converting
                    throw Error(QString::fromUtf8(sqlite3_errstr(SQLITE_NOMEM)), statementText_);
                if (columns_[size_t(i)].type == FieldType::DateTime)
                    packer_.addDateTime(parseDateTime(QString::fromUtf8(text, bytes)));
                else
                    packer_.addText({text, size_t(bytes)});
                break;
            }
            case SQLITE_BLOB: {
                // An empty blob can come as a null pointer with zero bytes; it is still added as a
                // blob and not as NULL.
                const void* blob = sqlite3_value_blob(value);
                const int bytes = sqlite3_value_bytes(value);
                packer_.addBlob({static_cast<const char*>(blob), size_t(bytes)});
                break;
            }
            default:
                packer_.addNull();
        }
    }
    row = packer_.finish();
}

// Both fetch methods share this order: buffered rows, then a kept failure, then the end, then the
// live row. Changing it would reorder rows or report an error too early.
template <typename Row>
bool SqliteCursor::next(Row& row) {
    readSinceIdle_ = true;
    if (!drained_.empty()) {
        takeReadAhead(drained_, row);
        return true;
    }
    if (failure_) {
        // The row after the last one delivered failed to read: say so once, then the result ends.
        finish();
        // The exchange clears the failure as it is thrown, so a further call finds no row and
        // returns false.
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
    if (!hasRow_) {
        finish();
        return false;
    }
    // The row must be copied out before stepping, because the step invalidates the text and blob
    // pointers of the current one.
    readRow(row);
    try {
        hasRow_ = step();
    } catch (...) {
        // Stepping a failed statement again would start it over; the row in hand is good.
        hasRow_ = false;
        failure_ = std::current_exception();
        return true;
    }
    // The statement is released together with the last row, without waiting for the call that
    // returns false.
    if (!hasRow_)
        finish();
    return true;
}

bool SqliteCursor::fetch(QVector<QVariant>& row) {
    return next(row);
}

bool SqliteCursor::fetchPacked(PackedRow& row) {
    return next(row);
}

// Takes all remaining rows into memory so that the statement can be given back while the caller
// continues to fetch. They are appended behind any rows read ahead, which keeps the order, and
// unlike the idle reading there is no limit per call.
void SqliteCursor::drain() {
    while (hasRow_) {
        QVector<QVariant> row;
        readRow(row);
        drained_.push_back(std::move(row));
        try {
            hasRow_ = step();
        } catch (...) {
            // Delivered by fetch() after the rows read before it, where it happened.
            hasRow_ = false;
            failure_ = std::current_exception();
        }
    }
    finish();
}

}  // namespace db::sqlite
