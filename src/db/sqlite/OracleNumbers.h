#pragma once
// Internal to the Oracle built-ins: Oracle's NUMBER is decimal, SQLite stores a binary double. A
// double in the file stands for the shortest decimal that reads back as it (8.948 for the double
// nearest 8.948), so what a clerk typed is what the file holds. Arithmetic, sums, averages and
// rounding take those decimals exactly and round the result once to the nearest double, which
// again stands for its decimal: 0.1 + 0.2 gives the double of 0.3, and a comparison with the
// literal 0.3 holds. A result past the exact range (38 digits) is computed in binary.

#include <optional>
#include <string>
#include <string_view>

struct sqlite3_value;
struct sqlite3_context;

namespace db::sqlite::oracle {

__extension__ typedef __int128 Int128;

// mantissa * 10^-scale.
struct Decimal {
    Int128 mantissa = 0;
    int scale = 0;
};

// The shortest decimal that reads back as a finite double (nothing for NaN and the infinities).
std::optional<Decimal> decimalOf(double d);
// A number written as text ("12", "-1.5", ".5", "1e3", blanks around): Oracle converts texts so.
std::optional<Decimal> parseDecimal(std::string_view text);
// The nearest double of a decimal, correctly rounded.
double toDouble(const Decimal& d);
// Its text as Oracle writes it ("12", "-1.25", ".5").
std::string decimalText(const Decimal& d);

// Exact where the result fits; nothing on overflow (the caller computes in binary instead).
std::optional<Decimal> add(const Decimal& a, const Decimal& b);
std::optional<Decimal> multiply(const Decimal& a, const Decimal& b);
// About 30 significant digits; `b` must not be zero.
std::optional<Decimal> divide(const Decimal& a, const Decimal& b);
Decimal negate(const Decimal& d);
// ROUND (half away from zero) and TRUNC to `places` digits after the point (negative: before it).
Decimal roundDecimal(const Decimal& d, int places);
Decimal truncDecimal(const Decimal& d, int places);

// A SQL value as a number the way Oracle reads it: integers and doubles as they are, a text that
// is a number converted. Nothing for NULL; `invalid` set for a text that is not a number.
enum class NumberRead { Null, Exact, Binary, Invalid };
struct NumberArg {
    NumberRead kind = NumberRead::Null;
    Decimal decimal;    // Exact
    double binary = 0;  // Binary: an infinity (every finite double has its decimal)
};
NumberArg readNumber(sqlite3_value* v);

// The result: an integer when it is whole and fits, else the nearest double.
void resultDecimal(sqlite3_context* ctx, const Decimal& d);
void resultNumber(sqlite3_context* ctx, double d);

}  // namespace db::sqlite::oracle
