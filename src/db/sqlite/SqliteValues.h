#pragma once
// Conversions between database values and QVariant at the SQLite boundary, with the product
// database's rules: Oracle reads '' as NULL, integral numbers travel as integers, dates are
// "yyyy-MM-dd hh:mm:ss" text.

#include "db/Driver.h"

#include <QVariant>

struct sqlite3_stmt;
struct sqlite3_value;
struct sqlite3_context;

namespace db::sqlite {

inline constexpr const char* kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";

// How a binary value reaches SQLite: copied, or lent when the statement is stepped to its end and
// finalised while the value is still alive (a statement without rows run inside execute), so a
// large file is not held twice while it is written.
enum class BlobBinding { Copy, Lend };

// Binds `value` to parameter `index` (1-based) of `stmt`; returns SQLite's result code.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, BlobBinding blobs = BlobBinding::Copy);

// What bindValue() makes of a value as a number: 0, another number, NULL (a null value, NaN, an
// empty text), or not a number (text, a date, a blob).
enum class NumberKind { Zero, Other, Null, None };
NumberKind numberKind(const QVariant& value);

// The value of a function argument.
QVariant argumentValue(sqlite3_value* value);

// Sets a function's result.
void setResult(sqlite3_context* context, const QVariant& value);

// Field type from a column's declared type ("NUMERIC", "VARCHAR2(60)", "DATE", ...).
FieldType typeFromDeclaration(const char* declaredType);

// Whether a text reads as a stored date ("yyyy-MM-dd hh:mm:ss", or "yyyy-MM-dd").
bool looksLikeDateTime(const char* text, int length);
QDateTime parseDateTime(const QString& text);

}  // namespace db::sqlite
