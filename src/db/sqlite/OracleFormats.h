#pragma once
// Internal to the Oracle built-ins on SQLite: Oracle's format models of TO_CHAR and TO_NUMBER, and
// numbers as decimal digits, so that rounding and formatting are decimal as Oracle's NUMBER is.
//
// The session's national-language settings are Oracle's defaults for the AMERICAN language and
// territory, the ones the engines' number texts already follow: '.' decimal and ',' group
// separator (G, D), English month and day names (MON = JAN, MONTH = JANUARY padded to 9), weeks
// starting on Sunday (D: Sunday = 1); a date without a format reads as it is stored
// ('YYYY-MM-DD HH24:MI:SS'). The server's functions use the same settings.

#include "OracleDates.h"

#include <QString>
#include <string>
#include <string_view>

namespace db::sqlite::oracle {

inline constexpr char kDecimalSeparator = '.';
inline constexpr char kGroupSeparator = ',';

// A number as decimal digits: integer digits without leading zeros ("" for zero), fraction digits
// without trailing zeros.
struct DecimalDigits {
    bool negative = false;
    std::string integer;
    std::string fraction;

    bool isZero() const { return integer.empty() && fraction.empty(); }
    // Rounded (half away from zero) or truncated to `places` fraction digits; negative places act
    // left of the point.
    DecimalDigits rounded(qint64 places, bool truncate) const;
    // Oracle's own text of the number (".5", "-12.25", "0").
    std::string text() const;
};

// Reads a number as Oracle converts text to NUMBER: blanks around it, a sign, digits with one '.',
// an exponent. False when the text is not one.
bool readDecimal(std::string_view text, DecimalDigits& out);

// TO_CHAR(number, model): 9 0 , . G D and a leading FM. Sets `error` to ORA-01481 for another model.
QString formatNumber(const DecimalDigits& value, const QString& model, QString& error);
// TO_NUMBER(text, model): the text as the model lays it out (digits, group and decimal separators,
// a sign). Sets `error` to ORA-01722 (text) or ORA-01481 (model).
bool parseNumber(const QString& text, const QString& model, DecimalDigits& out, QString& error);

// TO_CHAR(date, model): DD MM YYYY YYY YY Y RRRR RR HH24 HH12 HH MI SS AM PM MONTH MON DAY DY D DDD
// Q, FM (toggles fill mode), punctuation and "quoted text". Sets `error` to ORA-01821 for another
// element.
QString formatDate(const OracleDate& date, const QString& model, QString& error);

}  // namespace db::sqlite::oracle
