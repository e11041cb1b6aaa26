#pragma once
// What the query layer needs of a database engine. A NativeSession is what a host hands over as
// its "native handle": an open session with its own user, company and transaction state. The
// query layer never owns a session it was handed; it only runs statements on it.

#include "PackedRow.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace db {

enum class FieldType { Unknown, Float, Integer, Text, Memo, Blob, DateTime };

struct ColumnInfo {
    QString name;  // as the database reports it (upper case for unquoted names)
    FieldType type = FieldType::Unknown;
};

// A named value bound to a statement. Names compare like the database compares them (foldName).
struct ParamValue {
    QString name;
    QVariant value;
};
using ParamValues = std::vector<ParamValue>;

// Rows of one executed statement, read forward only.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual int columnCount() const = 0;
    // A column the statement gives no type (an expression) is typed by its first value that is not
    // null, so its type may still change from Unknown while rows are read.
    virtual const ColumnInfo& column(int index) const = 0;
    // Reads the next row into `row` (resized to columnCount()); false once the rows are exhausted.
    virtual bool fetch(QVector<QVariant>& row) = 0;
    // The same in the compact form a list keeps its rows in. The default packs what fetch() gives.
    virtual bool fetchPacked(PackedRow& row);
    // Rows changed by an insert, update or delete (the last statement of a block).
    virtual qint64 rowsAffected() const = 0;

protected:
    // Rows a driver read ahead to free its session for another statement, handed out first, in
    // the form the reader asked for.
    using ReadAhead = std::deque<QVector<QVariant>>;
    static void takeReadAhead(ReadAhead& rows, QVector<QVariant>& row);
    static void takeReadAhead(ReadAhead& rows, PackedRow& row);
};

class NativeSession {
public:
    virtual ~NativeSession() = default;

    // Runs one statement in the product's (Oracle) dialect. A statement without rows has done its
    // work on return; a query's rows are read through the cursor. Throws db::Error.
    virtual std::unique_ptr<Cursor> execute(const QString& sql, const ParamValues& params) = 0;

    // A list's rows from row `offset` (0-based) on, at most `count` of them, in the list's order,
    // and the number of rows of a list: a statement that returns rows, run as execute() runs it
    // (on the connection lists read on) inside a query that takes only those rows or counts them.
    // The range is read and its statement ended before the cursor comes back: no statement stays
    // open and, on a server, no transaction either. Throws db::Error for a statement without rows.
    // With `fromEnd`, `offset` counts from the last row and the rows come last first, read in the
    // statement's order reversed (an index read backwards); nullptr when that order cannot be
    // reversed (the statement orders its rows in a way the engine's text does not say plainly).
    virtual std::unique_ptr<Cursor> executeRange(const QString& sql, const ParamValues& params, qint64 offset,
                                                 qint64 count, bool fromEnd = false) = 0;
    virtual qint64 countRows(const QString& sql, const ParamValues& params) = 0;

    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // Name of the engine, for messages and support ("SQLite").
    virtual QString engineName() const = 0;

    // The largest text or binary value (in bytes) the engine stores in one column, so a caller
    // can refuse a file that is too large before reading it.
    virtual qint64 maxValueBytes() const = 0;
};

// A translated query inside another (a range of its rows, its count): `before` + query + `after`.
struct QueryWrap {
    QByteArray before, after;
    // What the query becomes before it is wrapped (its order dropped or reversed); none keeps it.
    QByteArray (*reform)(const QByteArray&) = nullptr;
    // Empty when the reform gives nothing (the query cannot take that form).
    QByteArray around(const QByteArray& query) const {
        const QByteArray inner = reform ? reform(query) : query;
        return inner.isEmpty() ? QByteArray() : before + inner + after;
    }
};

// Value lookup shared by the drivers: the value bound to `name`, or an invalid QVariant.
const QVariant* findParam(const ParamValues& params, const QString& name);

}  // namespace db
