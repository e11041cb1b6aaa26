/*
 * Turns SQLite values, doubles and text into a decimal, a 128-bit mantissa with a power-of-ten
 * scale, calculates with it and turns it back. readNumber brings a SQL value in through decimalOf
 * or parseDecimal, the arithmetic and rounding calls take the decimals from there, and
 * resultDecimal hands one back as an integer or a double. Parsed, calculated and shortened values
 * pass through normalized, so equal numbers tend to share one form. An empty optional from add or
 * multiply means the exact result did not fit, and the caller must choose another way. The only
 * shared state is constant tables.
 */
#include "OracleNumbers.h"

#include <sqlite3.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace db::sqlite::oracle {
namespace {

// 10^38 is the largest power of ten a signed 128-bit integer holds (its limit is about 1.7 *
// 10^38), so a larger exponent must be caught before kPow10 is indexed.
constexpr int kMaxPow10 = 38;

constexpr std::array<Int128, kMaxPow10 + 1> makePowers() {
    std::array<Int128, kMaxPow10 + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= kMaxPow10; ++i) p[size_t(i)] = p[size_t(i - 1)] * 10;
    return p;
}
constexpr std::array<Int128, kMaxPow10 + 1> kPow10 = makePowers();

// Powers of ten a double holds exactly.
constexpr std::array<double, 23> kDoublePow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Integers below this travel through a double without loss.
constexpr Int128 kExactInDouble = Int128(1) << 53;

Int128 magnitude(Int128 v) {
    return v < 0 ? -v : v;
}

// Multiplies v in place by 10^digits and returns false when the product does not fit. After false
// v is no longer usable, so callers pass a copy. Zero can be scaled by any amount.
bool scaleUp(Int128& v, int digits) {
    if (digits <= 0)
        return true;
    if (digits > kMaxPow10)
        return v == 0;
    return !__builtin_mul_overflow(v, kPow10[size_t(digits)], &v);
}

// Strips trailing zeros after the point and multiplies a negative scale out: {1500, 2} becomes
// {15, 0} and {5, -2} becomes {500, 0}. The scale stays negative when the whole number would
// overflow, so callers still have to handle that case.
Decimal normalized(Decimal d) {
    if (d.mantissa == 0)
        return {};
    while (d.scale > 0 && d.mantissa % 10 == 0) {
        d.mantissa /= 10;
        --d.scale;
    }
    if (d.scale < 0) {
        Int128 whole = d.mantissa;
        if (scaleUp(whole, -d.scale))
            d = {whole, 0};
    }
    return d;
}

std::string digitsOf(Int128 v) {
    std::string s;
    Int128 m = magnitude(v);
    do {
        s.insert(s.begin(), char('0' + int(m % 10)));
        m /= 10;
    } while (m != 0);
    return s;
}

// Drops `digits` digits of the mantissa, rounding half away from zero or truncating.
Decimal shorten(const Decimal& d, int places, bool round) {
    if (places >= d.scale)
        return d;
    const int drop = d.scale - places;
    // The mantissa is below 1.7 * 10^38, less than half of 10^39, so dropping 39 digits or more
    // gives zero even when rounding.
    if (drop > kMaxPow10)
        return {};
    const Int128 p = kPow10[size_t(drop)];
    Int128 q = d.mantissa / p;
    const Int128 r = d.mantissa % p;
    // The remainder carries the sign of the mantissa, hence the magnitude. 1.25 to one place: 125
    // / 10 gives 12 remainder 5, 2 * 5 reaches 10, and q becomes 13, which is 1.3; -1.25 gives
    // -1.3.
    if (round && 2 * magnitude(r) >= p)
        q += d.mantissa < 0 ? -1 : 1;
    return normalized({q, places});
}

}  // namespace

std::optional<Decimal> decimalOf(double d) {
    if (!std::isfinite(d))
        return std::nullopt;
    // Negative zero compares equal too, so its sign is dropped here.
    if (d == 0)
        return Decimal{};
    // Up to 15 significant digits (what a clerk types, what a report sums) the fewest places that
    // read back as the double are its shortest decimal, and the products below are exact enough to
    // find them: no text on the way.
    for (size_t k = 0; k < kDoublePow10.size(); ++k) {
        const double r = std::nearbyint(d * kDoublePow10[k]);
        if (std::fabs(r) >= 1e15)
            break;
        // Both operands are exact doubles, so the division rounds only once and equality proves
        // that the decimal reads back as d. For 8.948 the tries 9, 8.9 and 8.95 fail, and 8948 /
        // 1000 matches at k = 3.
        if (r / kDoublePow10[k] == d)
            return Decimal{Int128(static_cast<long long>(r)), int(k)};
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, d);
    return parseDecimal(std::string_view(buffer, size_t(written.ptr - buffer)));
}

std::optional<Decimal> parseDecimal(std::string_view text) {
    size_t i = 0;
    size_t end = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (i < end && blank(text[i])) ++i;
    while (end > i && blank(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    Decimal d;
    int digits = 0;
    int significant = 0;
    bool point = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        ++digits;
        // Leading zeros are not counted, so 36 real digits are kept and the mantissa stays below
        // 10^36. Later digits are cut off, not rounded.
        if (significant >= 36) {
            // Past the exact range a digit only moves the point.
            if (!point)
                --d.scale;
            continue;
        }
        d.mantissa = d.mantissa * 10 + (c - '0');
        if (d.mantissa != 0)
            ++significant;
        if (point)
            ++d.scale;
    }
    // A lone sign, a lone point or blank text ends here.
    if (digits == 0)
        return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        int exponent = 0;
        const char* first = text.data() + i;
        // std::from_chars accepts a minus sign but no plus sign, so the plus is stepped over.
        if (i < end && text[i] == '+')
            ++first;
        const auto r = std::from_chars(first, text.data() + end, exponent);
        if (r.ec != std::errc() || r.ptr != text.data() + end || exponent > 300 || exponent < -300)
            return std::nullopt;
        // "1e3" gives mantissa 1 and scale -3, which normalized turns into 1000.
        d.scale -= exponent;
        i = end;
    }
    if (i != end)
        return std::nullopt;
    if (negative)
        d.mantissa = -d.mantissa;
    return normalized(d);
}

double toDouble(const Decimal& d) {
    if (d.mantissa == 0)
        return 0;
    // Mantissa and power of ten are both exact doubles here, so the one division or multiplication
    // rounds correctly. Larger values go through text, where std::from_chars does the rounding.
    if (magnitude(d.mantissa) < kExactInDouble) {
        const double m = double(static_cast<long long>(d.mantissa));
        if (d.scale >= 0 && d.scale < int(kDoublePow10.size()))
            return m / kDoublePow10[size_t(d.scale)];
        if (d.scale < 0 && -d.scale < int(kDoublePow10.size()))
            return m * kDoublePow10[size_t(-d.scale)];
    }
    const std::string text =
        (d.mantissa < 0 ? "-" : "") + digitsOf(d.mantissa) + 'e' + std::to_string(-d.scale);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

std::string decimalText(const Decimal& value) {
    const Decimal d = normalized(value);
    std::string digits = digitsOf(d.mantissa);
    const std::string sign = d.mantissa < 0 ? "-" : "";
    if (d.scale <= 0)
        return sign + digits + std::string(size_t(-d.scale), '0');
    // No zero is written before the point: {5, 3} becomes ".005".
    if (int(digits.size()) <= d.scale)
        return sign + '.' + std::string(size_t(d.scale) - digits.size(), '0') + digits;
    digits.insert(digits.size() - size_t(d.scale), 1, '.');
    return sign + digits;
}

std::optional<Decimal> add(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale, b.scale);
    Int128 x = a.mantissa;
    Int128 y = b.mantissa;
    Int128 sum = 0;
    // Both mantissas are brought to the larger scale first: 0.5 + 0.25 becomes 50 + 25 at scale 2.
    if (!scaleUp(x, scale - a.scale) || !scaleUp(y, scale - b.scale) || __builtin_add_overflow(x, y, &sum))
        return std::nullopt;
    return normalized({sum, scale});
}

std::optional<Decimal> multiply(const Decimal& a, const Decimal& b) {
    Int128 product = 0;
    if (__builtin_mul_overflow(a.mantissa, b.mantissa, &product))
        return std::nullopt;
    return normalized({product, a.scale + b.scale});
}

std::optional<Decimal> divide(const Decimal& a, const Decimal& b) {
    if (b.mantissa == 0)
        return std::nullopt;
    if (a.mantissa == 0)
        return Decimal{};
    // Widen the dividend to about 37 digits, so the quotient keeps at least 18 of them.
    Int128 n = a.mantissa;
    int extra = 0;
    // n is below 10^36 before each step, so multiplying by ten cannot overflow. For 1 / 8, extra
    // reaches 36 and the quotient 125 * 10^33 at scale 36 normalizes to 0.125.
    while (magnitude(n) < kPow10[36]) {
        n *= 10;
        ++extra;
    }
    Int128 q = n / b.mantissa;
    const Int128 r = n % b.mantissa;
    if (2 * magnitude(r) >= magnitude(b.mantissa))
        q += (n < 0) != (b.mantissa < 0) ? -1 : 1;
    return normalized({q, a.scale - b.scale + extra});
}

Decimal negate(const Decimal& d) {
    return {-d.mantissa, d.scale};
}

Decimal roundDecimal(const Decimal& d, int places) {
    return shorten(d, places, true);
}

Decimal truncDecimal(const Decimal& d, int places) {
    return shorten(d, places, false);
}

NumberArg readNumber(sqlite3_value* v) {
    NumberArg out;
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            out.kind = NumberRead::Exact;
            out.decimal = {Int128(sqlite3_value_int64(v)), 0};
            return out;
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(v);
            if (const auto exact = decimalOf(d)) {
                out.kind = NumberRead::Exact;
                out.decimal = *exact;
            } else {
                out.kind = std::isnan(d) ? NumberRead::Null : NumberRead::Binary;
                out.binary = d;
            }
            return out;
        }
        case SQLITE_TEXT: {
            const int bytes = sqlite3_value_bytes(v);
            // Only zero-length text is NULL; text made of blanks has no digit and comes back
            // Invalid.
            if (bytes == 0)
                return out;  // '' is NULL
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            if (const auto exact = parseDecimal(std::string_view(text, size_t(bytes)))) {
                out.kind = NumberRead::Exact;
                out.decimal = *exact;
            } else {
                out.kind = NumberRead::Invalid;
            }
            return out;
        }
        case SQLITE_BLOB:
            out.kind = sqlite3_value_bytes(v) == 0 ? NumberRead::Null : NumberRead::Invalid;
            return out;
        default:
            return out;
    }
}

void resultDecimal(sqlite3_context* ctx, const Decimal& value) {
    const Decimal d = normalized(value);
    // Normalizing first lets {1500, 2} return as the integer 15. Whole numbers outside 64 bits go
    // out as doubles.
    if (d.scale == 0 && d.mantissa >= INT64_MIN && d.mantissa <= INT64_MAX)
        return sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d.mantissa));
    sqlite3_result_double(ctx, toDouble(d));
}

void resultNumber(sqlite3_context* ctx, double d) {
    if (!std::isfinite(d))
        return sqlite3_result_error(ctx, "ORA-01426: numeric overflow", -1);
    // Going through the decimal makes a whole double such as 3.0 come back as the integer 3.
    if (const auto exact = decimalOf(d))
        return resultDecimal(ctx, *exact);
    sqlite3_result_double(ctx, d);
}

}  // namespace db::sqlite::oracle
