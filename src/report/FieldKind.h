#pragma once
// The kinds of field the listings and the spreadsheet export tell apart. The database layer knows
// floating-point, integer, text, memo, binary and date-time columns; a fixed-decimal column (an
// Oracle NUMBER with a scale that the product reads as an exact decimal) is a floating-point
// column its query marks as such with markFixedDecimal.

#include <QString>

namespace db {
class Query;
class Field;
}  // namespace db

namespace report {

enum class FieldKind { Integer, Float, FixedDecimal, Text, Memo, DateTime, Blob, Other };

void markFixedDecimal(db::Query& query, const QString& fieldName);
FieldKind fieldKind(const db::Query& query, const db::Field& field);

// Numeric kinds (the listings right-align them).
inline bool isNumericKind(FieldKind k) {
    return k == FieldKind::Integer || k == FieldKind::Float || k == FieldKind::FixedDecimal;
}

}  // namespace report
