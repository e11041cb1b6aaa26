#pragma once
// Conversions between QVariant and PostgreSQL's text forms at the libpq boundary, with the product
// database's rules: Oracle reads '' as NULL, integral numbers travel as integers, dates as
// timestamps without time zone.

#include "db/Driver.h"
#include "db/PackedRow.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

struct pg_result;

namespace db::postgres {

// Parameters of one statement in libpq's form; the arrays point into `storage`.
struct BoundParams {
    std::vector<QByteArray> storage;
    std::vector<unsigned int> types;  // 0: the server infers the type from the statement
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;  // 1 for binary (bytea), 0 for text
};
BoundParams bindParams(const std::vector<const QVariant*>& values);
// An OLD_ parameter holds a value as the module read it. A fraction read from a NUMERIC became the
// nearest double; compared as that double (the server converts the column to double the same way),
// a value another program wrote with more digits than a double holds still equals what was read,
// where its shortest text would not. `names` are the statement's parameters in order.
void compareOldValuesAsRead(BoundParams& bound, const QStringList& names);

// Field type of a result column from its type OID; a text column of a table is a memo (CLOB),
// a text computed by the statement a plain text.
FieldType fieldType(const pg_result* result, int column);
// The name of a result column (the translation names every column as Oracle does).
QString columnName(const pg_result* result, int column);
QVariant readValue(const pg_result* result, int row, int column);
// The same value written straight into a packed row: texts and numbers without a QVariant between.
void packValue(const pg_result* result, int row, int column, PackedRow::Builder& into);

// The shortest text that reads back as the same double: the decimal the clerk typed (12.3, not
// 12.300000000000001), which the server's NUMERIC keeps exactly.
QByteArray shortestText(double d);

}  // namespace db::postgres
