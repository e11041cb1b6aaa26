#pragma once
// Internal to the Oracle built-ins: values read the way Oracle reads them ('' is NULL, numbers
// written as Oracle writes them), UTF-8 character counting, and date masks.

#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>

struct sqlite3_value;

namespace db::sqlite::oracle {

// NULL, or a text/blob of no bytes (Oracle has no empty string).
bool isNullish(sqlite3_value* v);

// The text of a value as Oracle converts it: numbers without a trailing ".0", fractions without
// the leading zero (0.5 -> ".5"), as TO_CHAR does without a format.
class ValueText {
public:
    explicit ValueText(sqlite3_value* v);
    std::string_view view() const { return view_; }

private:
    std::string buffer_;
    std::string_view view_;
};
std::string oracleNumberText(double d);

// Characters (code points) of UTF-8 text; byte offset of character `index` (0-based, clamped).
qsizetype utf8Length(std::string_view s);
size_t utf8Offset(std::string_view s, qsizetype index);

// TO_DATE: reads `text` by an Oracle format mask ("DD/MM/YYYY HH24:MI:SS"); an empty mask reads
// the session's default form (DD/MM/YYYY [HH24:MI:SS]) or the stored form (YYYY-MM-DD HH24:MI:SS).
// Missing year and month default to `now`'s, a missing day to 1, a missing time to midnight.
// Returns the stored form, or sets `error` to Oracle's message.
QString oracleToDate(const QString& text, const QString& mask, const QDate& now, QString& error);

}  // namespace db::sqlite::oracle
