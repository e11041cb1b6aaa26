// Oracle's date built-ins and conversions on SQLite, where a DATE is its stored text
// ('yyyy-MM-dd hh:mm:ss'): date arithmetic (ORA_ADD, ORA_SUBTRACT: date + days, date - date in days),
// ADD_MONTHS, MONTHS_BETWEEN, LAST_DAY, EXTRACT, TRUNC and ROUND of dates and numbers, TO_CHAR of
// dates and numbers with a format model, TO_NUMBER. A value is a date when it is such a text;
// every other value is read as a number, as Oracle converts it.

#include "FunctionSupport.h"
#include "OracleArithmetic.h"
#include "SqliteSession.h"

#include <cmath>
#include <limits>

namespace db::sqlite::oracle {
namespace {

// A date argument the function needs: ORA-01861 for a text that is no date, ORA-00932 for a number.
bool requireDate(sqlite3_context* ctx, sqlite3_value* v, OracleDate& out) {
    if (dateArg(v, out))
        return true;
    if (sqlite3_value_type(v) == SQLITE_TEXT)
        resultError(ctx, QStringLiteral("ORA-01861: literal does not match format string"));
    else
        resultError(ctx, QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
    return false;
}

double toDouble(const DecimalDigits& d) {
    return std::strtod(d.text().c_str(), nullptr);
}

// A whole-number argument (months, places), truncated as Oracle truncates it and saturated far past
// any date or digit count.
bool wholeArg(sqlite3_context* ctx, sqlite3_value* v, qint64& out) {
    DecimalDigits d;
    if (!numberArg(ctx, v, d))
        return false;
    const DecimalDigits t = d.rounded(0, true);
    out = t.integer.size() > 12 ? qint64(1e12) : (t.integer.empty() ? 0 : std::stoll(t.integer));
    if (t.negative)
        out = -out;
    return true;
}

// The sum or difference of two numbers, neither of them a date. The operands' own types decide
// the result's as the engine's + and - do: whole numbers stay whole unless they overflow.
void dateSum(sqlite3_context* ctx, const OracleDate& d, sqlite3_value* days, bool subtract) {
    DecimalDigits n;
    if (!numberArg(ctx, days, n))
        return;
    OracleDate out;
    if (!addDays(d, subtract ? -toDouble(n) : toDouble(n), out))
        return resultError(ctx, yearRangeError());
    resultDate(ctx, out);
}

void add(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]) || isNullish(argv[1]))
        return sqlite3_result_null(ctx);
    OracleDate a, b;
    const bool aDate = dateArg(argv[0], a), bDate = dateArg(argv[1], b);
    if (aDate && bDate)
        return resultError(ctx, QStringLiteral("ORA-00975: date + date not allowed"));
    if (aDate)
        return dateSum(ctx, a, argv[1], false);
    if (bDate)
        return dateSum(ctx, b, argv[0], false);
    decimalAdd(ctx, 2, argv);
}

void subtract(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]) || isNullish(argv[1]))
        return sqlite3_result_null(ctx);
    OracleDate a, b;
    const bool aDate = dateArg(argv[0], a), bDate = dateArg(argv[1], b);
    if (aDate && bDate) {
        const double days = daysBetween(a, b);
        if (days == std::trunc(days))
            return sqlite3_result_int64(ctx, qint64(days));
        return sqlite3_result_double(ctx, days);
    }
    if (aDate)
        return dateSum(ctx, a, argv[1], true);
    if (bDate)
        return resultError(ctx,
                           QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
    decimalSubtract(ctx, 2, argv);
}

void addMonthsFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]) || isNullish(argv[1]))
        return sqlite3_result_null(ctx);
    OracleDate d, out;
    qint64 months = 0;
    if (!requireDate(ctx, argv[0], d) || !wholeArg(ctx, argv[1], months))
        return;
    if (!addMonths(d, months, out))
        return resultError(ctx, yearRangeError());
    resultDate(ctx, out);
}

void monthsBetweenFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]) || isNullish(argv[1]))
        return sqlite3_result_null(ctx);
    OracleDate a, b;
    if (!requireDate(ctx, argv[0], a) || !requireDate(ctx, argv[1], b))
        return;
    const double months = monthsBetween(a, b);
    if (months == std::trunc(months))
        return sqlite3_result_int64(ctx, qint64(months));
    sqlite3_result_double(ctx, months);
}

void lastDayFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]))
        return sqlite3_result_null(ctx);
    OracleDate d;
    if (requireDate(ctx, argv[0], d))
        resultDate(ctx, lastDay(d));
}

void extract(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[1]))
        return sqlite3_result_null(ctx);
    OracleDate d;
    if (!requireDate(ctx, argv[1], d))
        return;
    const QString field = textArg(argv[0]);
    sqlite3_result_int(ctx, field == QStringLiteral("YEAR")    ? d.year
                            : field == QStringLiteral("MONTH") ? d.month
                                                               : d.day);
}

// TRUNC and ROUND: of a date by a format ('DD' by default), of a number to a count of places.
void truncOrRound(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool round) {
    if (isNullish(argv[0]) || (argc > 1 && isNullish(argv[1])))
        return sqlite3_result_null(ctx);
    OracleDate d;
    if (dateArg(argv[0], d)) {
        QString error;
        const OracleDate t = truncDate(d, argc > 1 ? textArg(argv[1]) : QString(), round, error);
        if (!error.isEmpty())
            return resultError(ctx, error);
        return resultDate(ctx, t);
    }
    if (round)
        decimalRound(ctx, argc, argv);
    else
        decimalTrunc(ctx, argc, argv);
}

void trunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    truncOrRound(ctx, argc, argv, false);
}

void round(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    truncOrRound(ctx, argc, argv, true);
}

// TO_CHAR(date | number | text [, model]). Without a model a date reads as it is stored, a number
// as Oracle writes it and a text stays as it is; with one, a text must read as a number.
void toChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNullish(argv[0]) || (argc > 1 && isNullish(argv[1])))
        return sqlite3_result_null(ctx);
    QString error;
    QString out;
    OracleDate d;
    if (dateArg(argv[0], d)) {
        if (argc == 1)
            return resultText(ctx, storedDateText(d));
        out = formatDate(d, textArg(argv[1]), error);
    } else if (argc == 1) {
        return resultText(ctx, ValueText(argv[0]).view());
    } else {
        DecimalDigits n;
        if (!numberArg(ctx, argv[0], n))
            return;
        out = formatNumber(n, textArg(argv[1]), error);
    }
    if (!error.isEmpty())
        return resultError(ctx, error);
    resultText(ctx, out);
}

void toNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNullish(argv[0]) || (argc > 1 && isNullish(argv[1])))
        return sqlite3_result_null(ctx);
    DecimalDigits n;
    if (argc == 1) {
        if (numberArg(ctx, argv[0], n))
            resultNumber(ctx, n);
        return;
    }
    QString error;
    if (!parseNumber(textArg(argv[0]), textArg(argv[1]), n, error))
        return resultError(ctx, error);
    resultNumber(ctx, n);
}

}  // namespace

void registerDateFunctions(SqliteSession& session) {
    const int pure = SQLITE_DETERMINISTIC;
    struct Entry {
        const char* name;
        int nArgs;
        SqliteSession::RawFunction fn;
    };
    const Entry entries[] = {
        {"ORA_ADD", 2, guarded<add>},
        {"ORA_SUBTRACT", 2, guarded<subtract>},
        {"ORA_ADD_MONTHS", 2, guarded<addMonthsFunction>},
        {"ORA_MONTHS_BETWEEN", 2, guarded<monthsBetweenFunction>},
        {"ORA_LAST_DAY", 1, guarded<lastDayFunction>},
        {"ORA_EXTRACT", 2, guarded<extract>},
        {"ORA_TRUNC", 1, guarded<trunc>},
        {"ORA_TRUNC", 2, guarded<trunc>},
        {"ORA_ROUND", 1, guarded<round>},
        {"ORA_ROUND", 2, guarded<round>},
        {"ORA_TO_CHAR", 1, guarded<toChar>},
        {"ORA_TO_CHAR", 2, guarded<toChar>},
        {"ORA_TO_NUMBER", 1, guarded<toNumber>},
        {"ORA_TO_NUMBER", 2, guarded<toNumber>},
    };
    for (const Entry& e : entries)
        session.createRawFunction(QString::fromLatin1(e.name), e.nArgs, e.fn, nullptr, pure);
}

}  // namespace db::sqlite::oracle
