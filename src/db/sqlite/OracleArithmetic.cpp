// Oracle's decimal arithmetic on SQLite: + - * / (ORA_ADD, ORA_SUBTRACT, ORA_MULTIPLY, ORA_DIVIDE),
// ROUND and TRUNC of numbers with any number of places, and the aggregates SUM and AVG. Each reads
// its operands as the decimals they stand for (OracleNumbers.h), converts a text that is a number
// as Oracle does ('10' + 1 is 11) and refuses one that is not (ORA-01722), and divides by zero with
// ORA-01476 instead of SQLite's NULL.

#include "OracleArithmetic.h"
#include "FunctionGuard.h"
#include "OracleDialect.h"
#include "OracleNumbers.h"
#include "SqliteSession.h"
#include "db/Errors.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace db::sqlite {
namespace {

using oracle::Decimal;
using oracle::guarded;
using oracle::NumberArg;
using oracle::NumberRead;
using oracle::readNumber;

void invalidNumber(sqlite3_context* ctx) {
    sqlite3_result_error(ctx, "ORA-01722: invalid number", -1);
}

double binaryOf(const NumberArg& n) {
    return n.kind == NumberRead::Exact ? oracle::toDouble(n.decimal) : n.binary;
}

bool isZero(const NumberArg& n) {
    return n.kind == NumberRead::Exact ? n.decimal.mantissa == 0 : n.binary == 0;
}

enum class Operation { Add, Subtract, Multiply, Divide };

template <Operation op>
void arithmetic(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Two integers (keys, codes, counts): SQLite's own integers while they do not overflow.
    if (op != Operation::Divide && sqlite3_value_type(argv[0]) == SQLITE_INTEGER &&
        sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const sqlite3_int64 x = sqlite3_value_int64(argv[0]);
        const sqlite3_int64 y = sqlite3_value_int64(argv[1]);
        sqlite3_int64 r = 0;
        const bool overflow = op == Operation::Add        ? __builtin_add_overflow(x, y, &r)
                              : op == Operation::Subtract ? __builtin_sub_overflow(x, y, &r)
                                                          : __builtin_mul_overflow(x, y, &r);
        if (!overflow)
            return sqlite3_result_int64(ctx, r);
    }
    const NumberArg a = readNumber(argv[0]);
    const NumberArg b = readNumber(argv[1]);
    if (a.kind == NumberRead::Invalid || b.kind == NumberRead::Invalid)
        return invalidNumber(ctx);
    if (a.kind == NumberRead::Null || b.kind == NumberRead::Null)
        return sqlite3_result_null(ctx);
    if (op == Operation::Divide && isZero(b))
        return sqlite3_result_error(ctx, "ORA-01476: divisor is equal to zero", -1);
    if (a.kind == NumberRead::Exact && b.kind == NumberRead::Exact) {
        std::optional<Decimal> r;
        switch (op) {
            case Operation::Add:
                r = oracle::add(a.decimal, b.decimal);
                break;
            case Operation::Subtract:
                r = oracle::add(a.decimal, oracle::negate(b.decimal));
                break;
            case Operation::Multiply:
                r = oracle::multiply(a.decimal, b.decimal);
                break;
            case Operation::Divide:
                r = oracle::divide(a.decimal, b.decimal);
                break;
        }
        if (r)
            return oracle::resultDecimal(ctx, *r);
    }
    const double x = binaryOf(a);
    const double y = binaryOf(b);
    switch (op) {
        case Operation::Add:
            return oracle::resultNumber(ctx, x + y);
        case Operation::Subtract:
            return oracle::resultNumber(ctx, x - y);
        case Operation::Multiply:
            return oracle::resultNumber(ctx, x * y);
        case Operation::Divide:
            return oracle::resultNumber(ctx, x / y);
    }
}

// The places of ROUND and TRUNC: whole numbers (fractions truncated), far beyond any digit saturated.
bool placesArg(sqlite3_value* v, int& places) {
    const NumberArg n = readNumber(v);
    if (n.kind == NumberRead::Null || n.kind == NumberRead::Invalid)
        return false;
    const double d = std::trunc(binaryOf(n));
    places = int(std::clamp(d, -100.0, 100.0));
    return true;
}

template <bool round>
void roundOrTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const NumberArg n = readNumber(argv[0]);
    if (n.kind == NumberRead::Invalid)
        return invalidNumber(ctx);
    int places = 0;
    if (argc > 1) {
        if (readNumber(argv[1]).kind == NumberRead::Invalid)
            return invalidNumber(ctx);
        if (!placesArg(argv[1], places))
            return sqlite3_result_null(ctx);
    }
    if (n.kind == NumberRead::Null)
        return sqlite3_result_null(ctx);
    if (n.kind == NumberRead::Exact)
        return oracle::resultDecimal(
            ctx, round ? oracle::roundDecimal(n.decimal, places) : oracle::truncDecimal(n.decimal, places));
    // Outside the exact range only places of the order of the number's own digits can matter.
    const double scale = std::pow(10.0, places);
    const double shifted = n.binary * scale;
    if (!std::isfinite(shifted))
        return oracle::resultNumber(ctx, n.binary);
    oracle::resultNumber(ctx, (round ? std::round(shifted) : std::trunc(shifted)) / scale);
}

// A value written into a NUMBER column or compared with a number: a number as it is, a text
// converted, ORA-01722 for a text that is no number.
void asNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_result_value(ctx, argv[0]);
    const NumberArg n = readNumber(argv[0]);
    switch (n.kind) {
        case NumberRead::Null:
            return sqlite3_result_null(ctx);
        case NumberRead::Invalid:
            return invalidNumber(ctx);
        case NumberRead::Exact:
            return oracle::resultDecimal(ctx, n.decimal);
        case NumberRead::Binary:
            return oracle::resultNumber(ctx, n.binary);
    }
}

// SUM and AVG: an exact running sum while it fits (about 38 digits), binary past it. SQLite's
// aggregate memory is aligned for 8 bytes, not for a 128-bit mantissa: the sum is kept as bytes and
// copied in and out.
struct Sum {
    unsigned char exactBytes[sizeof(Decimal)];
    double binary;
    sqlite3_int64 count;
    bool inBinary;

    Decimal exact() const {
        Decimal d;
        std::memcpy(static_cast<void*>(&d), exactBytes, sizeof d);
        return d;
    }
    void setExact(const Decimal& d) { std::memcpy(exactBytes, static_cast<const void*>(&d), sizeof d); }
};

void addToSum(Sum& s, const NumberArg& n) {
    ++s.count;
    if (!s.inBinary && n.kind == NumberRead::Exact) {
        if (const auto r = oracle::add(s.exact(), n.decimal)) {
            s.setExact(*r);
            return;
        }
    }
    if (!s.inBinary) {
        s.binary = oracle::toDouble(s.exact());
        s.inBinary = true;
    }
    s.binary += binaryOf(n);
}

void sumStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Zeroed by SQLite on first use: an exact sum of 0, no rows.
    auto* s = static_cast<Sum*>(sqlite3_aggregate_context(ctx, sizeof(Sum)));
    if (!s)
        return sqlite3_result_error_nomem(ctx);
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL)
        return;
    const NumberArg n = readNumber(argv[0]);
    if (n.kind == NumberRead::Invalid)
        return invalidNumber(ctx);
    if (n.kind == NumberRead::Null)
        return;
    addToSum(*s, n);
}

void sumFinal(sqlite3_context* ctx) {
    auto* s = static_cast<Sum*>(sqlite3_aggregate_context(ctx, 0));
    if (!s || s->count == 0)
        return sqlite3_result_null(ctx);
    if (s->inBinary)
        return oracle::resultNumber(ctx, s->binary);
    oracle::resultDecimal(ctx, s->exact());
}

void avgFinal(sqlite3_context* ctx) {
    auto* s = static_cast<Sum*>(sqlite3_aggregate_context(ctx, 0));
    if (!s || s->count == 0)
        return sqlite3_result_null(ctx);
    if (!s->inBinary) {
        if (const auto r = oracle::divide(s->exact(), Decimal{s->count, 0}))
            return oracle::resultDecimal(ctx, *r);
    }
    oracle::resultNumber(ctx, (s->inBinary ? s->binary : oracle::toDouble(s->exact())) / double(s->count));
}

template <void (*F)(sqlite3_context*)>
void guardedFinal(sqlite3_context* ctx) noexcept {
    try {
        F(ctx);
    } catch (...) {
        sqlite3_result_error_nomem(ctx);
    }
}

}  // namespace

namespace oracle {

void decimalAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    arithmetic<Operation::Add>(ctx, argc, argv);
}

void decimalSubtract(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    arithmetic<Operation::Subtract>(ctx, argc, argv);
}

void decimalRound(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    roundOrTrunc<true>(ctx, argc, argv);
}

void decimalTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    roundOrTrunc<false>(ctx, argc, argv);
}

}  // namespace oracle

void registerOracleArithmetic(SqliteSession& session) {
    const int pure = SQLITE_DETERMINISTIC;
    struct Entry {
        const char* name;
        int nArgs;
        SqliteSession::RawFunction fn;
    };
    const Entry entries[] = {
        // ORA_ADD, ORA_SUBTRACT, ORA_ROUND and ORA_TRUNC take dates too: the date functions
        // register them and hand numbers to the decimal ones below.
        {"ORA_MULTIPLY", 2, guarded<arithmetic<Operation::Multiply>>},
        {"ORA_DIVIDE", 2, guarded<arithmetic<Operation::Divide>>},
        {"ORA_AS_NUMBER", 1, guarded<asNumber>},
    };
    for (const Entry& e : entries)
        session.createRawFunction(QString::fromLatin1(e.name), e.nArgs, e.fn, nullptr, pure);

    struct Aggregate {
        const char* name;
        void (*final)(sqlite3_context*);
    };
    for (const Aggregate& a :
         {Aggregate{"ORA_SUM", guardedFinal<sumFinal>}, Aggregate{"ORA_AVG", guardedFinal<avgFinal>}}) {
        session.createRawAggregate(QString::fromLatin1(a.name), 1, guarded<sumStep>, a.final, pure);
    }
}

}  // namespace db::sqlite
