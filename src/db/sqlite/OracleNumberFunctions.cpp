// Oracle's number built-ins on SQLite: MOD, ABS, SIGN, CEIL, FLOOR, POWER, and the reading and
// writing of number arguments the other built-ins share. Numbers are handled as decimal digits
// (DecimalDigits), so that rounding and remainders are Oracle's decimal ones; a text argument
// converts as Oracle converts it (ORA-01722 when it is no number), '' is NULL.

#include "FunctionSupport.h"
#include "SqliteSession.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace db::sqlite::oracle {

bool numberArg(sqlite3_context* ctx, sqlite3_value* v, DecimalDigits& out) {
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT || type == SQLITE_TEXT) {
        const ValueText text(v);
        if (readDecimal(text.view(), out))
            return true;
    }
    resultError(ctx, QStringLiteral("ORA-01722: invalid number"));
    return false;
}

void resultNumber(sqlite3_context* ctx, const DecimalDigits& d) {
    const std::string text = d.text();
    if (d.fraction.empty() && d.integer.size() <= 18)
        return sqlite3_result_int64(ctx, std::strtoll(text.c_str(), nullptr, 10));
    sqlite3_result_double(ctx, std::strtod(text.c_str(), nullptr));
}

bool dateArg(sqlite3_value* v, OracleDate& out) {
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return false;
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return readStoredDate(std::string_view(p ? p : "", size_t(sqlite3_value_bytes(v))), out);
}

void resultDate(sqlite3_context* ctx, const OracleDate& d) {
    if (!inRange(d))
        return resultError(ctx, yearRangeError());
    resultText(ctx, storedDateText(d));
}

namespace {

void resultDouble(sqlite3_context* ctx, double d) {
    if (!std::isfinite(d) || std::fabs(d) >= 1e126)
        return resultError(ctx, QStringLiteral("ORA-01426: numeric overflow"));
    if (d == std::trunc(d) && std::fabs(d) < 9e18)
        return sqlite3_result_int64(ctx, qint64(d));
    sqlite3_result_double(ctx, d);
}

double toDouble(const DecimalDigits& d) {
    return std::strtod(d.text().c_str(), nullptr);
}

// Digits of a whole number plus one ("999" -> "1000").
std::string incremented(std::string digits) {
    qsizetype i = qsizetype(digits.size()) - 1;
    while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[size_t(i)];
    return digits;
}

// One argument read as a number; false when the result is already set (NULL or the error).
bool oneNumber(sqlite3_context* ctx, sqlite3_value* v, DecimalDigits& out) {
    if (isNullish(v)) {
        sqlite3_result_null(ctx);
        return false;
    }
    return numberArg(ctx, v, out);
}

void absFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DecimalDigits d;
    if (!oneNumber(ctx, argv[0], d))
        return;
    d.negative = false;
    resultNumber(ctx, d);
}

void sign(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DecimalDigits d;
    if (!oneNumber(ctx, argv[0], d))
        return;
    sqlite3_result_int(ctx, d.isZero() ? 0 : (d.negative ? -1 : 1));
}

// CEIL and FLOOR: the whole number above or below, the number itself when whole.
void wholeNumber(sqlite3_context* ctx, sqlite3_value* v, bool up) {
    DecimalDigits d;
    if (!oneNumber(ctx, v, d))
        return;
    DecimalDigits t = d.rounded(0, true);
    if (!d.fraction.empty() && d.negative != up) {
        t.negative = d.negative;
        t.integer = incremented(t.integer);
    }
    resultNumber(ctx, t);
}

void ceil(sqlite3_context* ctx, int, sqlite3_value** argv) {
    wholeNumber(ctx, argv[0], true);
}

void floor(sqlite3_context* ctx, int, sqlite3_value** argv) {
    wholeNumber(ctx, argv[0], false);
}

// MOD(m, n): m - n * TRUNC(m / n), the sign of m; m itself when n is 0. Exact while both fit in
// 18 digits at their common scale (every amount the product keeps), in doubles beyond.
void mod(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]) || isNullish(argv[1]))
        return sqlite3_result_null(ctx);
    DecimalDigits m, n;
    if (!numberArg(ctx, argv[0], m) || !numberArg(ctx, argv[1], n))
        return;
    if (n.isZero())
        return resultNumber(ctx, m);
    const size_t scale = std::max(m.fraction.size(), n.fraction.size());
    auto scaled = [scale](const DecimalDigits& d) {
        std::string fraction = d.fraction;
        fraction.resize(scale, '0');
        return d.integer + fraction;
    };
    const std::string a = scaled(m), b = scaled(n);
    if (a.size() > 18 || b.size() > 18)
        return resultDouble(ctx, std::fmod(toDouble(m), toDouble(n)));
    const qint64 rest =
        std::strtoll(a.empty() ? "0" : a.c_str(), nullptr, 10) % std::strtoll(b.c_str(), nullptr, 10);
    std::string digits = std::to_string(rest);
    if (digits.size() <= scale)
        digits.insert(0, scale - digits.size() + 1, '0');
    DecimalDigits out;
    readDecimal(digits.substr(0, digits.size() - scale) + '.' + digits.substr(digits.size() - scale), out);
    out.negative = m.negative && !out.isZero();
    resultNumber(ctx, out);
}

// POWER(m, n): a negative m takes only a whole n, 0 only a positive one (ORA-01428); results past
// NUMBER's range overflow (ORA-01426).
void power(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]) || isNullish(argv[1]))
        return sqlite3_result_null(ctx);
    DecimalDigits m, n;
    if (!numberArg(ctx, argv[0], m) || !numberArg(ctx, argv[1], n))
        return;
    const double base = toDouble(m), exponent = toDouble(n);
    if ((m.negative && !n.fraction.empty()) || (m.isZero() && n.negative))
        return resultError(
            ctx,
            QStringLiteral("ORA-01428: argument '%1' is out of range").arg(QString::fromStdString(m.text())));
    resultDouble(ctx, std::pow(base, exponent));
}

}  // namespace

void registerNumberFunctions(SqliteSession& session) {
    const int pure = SQLITE_DETERMINISTIC;
    session.createRawFunction(QStringLiteral("ORA_ABS"), 1, guarded<absFunction>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_SIGN"), 1, guarded<sign>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_CEIL"), 1, guarded<ceil>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_FLOOR"), 1, guarded<floor>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_MOD"), 2, guarded<mod>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_POWER"), 2, guarded<power>, nullptr, pure);
}

}  // namespace db::sqlite::oracle
