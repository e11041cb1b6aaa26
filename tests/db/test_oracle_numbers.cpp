// Oracle's decimal NUMBER over SQLite's doubles: the decimal a double stands for, and the exact
// operations on those decimals that the embedded engine's arithmetic runs on.
#include "db/sqlite/OracleNumbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

using namespace db::sqlite::oracle;

namespace {

std::string shortestText(double d) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, r.ptr);
}

// Two decimals are the same number (the helpers keep them without trailing zeros).
bool same(const Decimal& a, const Decimal& b) {
    return a.mantissa == b.mantissa && a.scale == b.scale;
}

std::string text(const std::optional<Decimal>& d) {
    return d ? decimalText(*d) : std::string("<fora da faixa exata>");
}

Decimal number(const char* written) {
    return *parseDecimal(written);
}

}  // namespace

// The decimal of a double is the shortest text that reads back as it: what a clerk typed, for every
// value of the registry's size, and for the leftovers of binary arithmetic too.
TEST(OracleNumbers, ADoubleStandsForItsShortestDecimal) {
    std::mt19937_64 rng(2026);
    std::uniform_int_distribution<long long> digits(-999999999999LL, 999999999999LL);
    std::uniform_int_distribution<int> places(0, 9);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 200000; ++i) {
        const double typed = double(digits(rng)) / std::pow(10.0, places(rng));
        const double computed = any(rng) * any(rng) / 7.0;
        for (const double d : {typed, computed}) {
            const std::optional<Decimal> decimal = decimalOf(d);
            ASSERT_TRUE(decimal) << shortestText(d);
            ASSERT_TRUE(same(*decimal, number(shortestText(d).c_str()))) << shortestText(d);
            ASSERT_EQ(toDouble(*decimal), d) << shortestText(d);
        }
    }
    EXPECT_EQ(text(decimalOf(0.1 + 0.2)), ".30000000000000004");
    EXPECT_EQ(text(decimalOf(8.948)), "8.948");
    EXPECT_EQ(text(decimalOf(-0.5)), "-.5");
    EXPECT_EQ(text(decimalOf(1e17)), "100000000000000000");
    EXPECT_EQ(text(decimalOf(1e30)), "1000000000000000000000000000000");
    EXPECT_FALSE(decimalOf(std::nan("")));
}

TEST(OracleNumbers, TextsReadAsOracleConvertsThem) {
    const struct {
        const char* written;
        const char* read;  // nullptr: not a number
    } cases[] = {
        {"10", "10"},     {"010", "10"},      {" 12.50 ", "12.5"}, {".5", ".5"},   {"-.5", "-.5"},
        {"+3", "3"},      {"1e3", "1000"},    {"1.5E-2", ".015"},  {"0", "0"},     {"abc", nullptr},
        {"1,5", nullptr}, {"1.2.3", nullptr}, {"", nullptr},       {"-", nullptr}, {"12e", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> d = parseDecimal(c.written);
        if (c.read == nullptr)
            EXPECT_FALSE(d) << c.written;
        else
            EXPECT_EQ(text(d), c.read) << c.written;
    }
}

TEST(OracleNumbers, OperationsAreExactAndRoundAsOracle) {
    EXPECT_EQ(text(add(number("0.1"), number("0.2"))), ".3");
    EXPECT_EQ(text(add(number("1"), negate(number("0.9")))), ".1");
    EXPECT_EQ(text(multiply(number("1.1"), number("1.1"))), "1.21");
    EXPECT_EQ(text(divide(number("0.3"), number("0.1"))), "3");
    EXPECT_EQ(text(divide(number("7"), number("2"))), "3.5");
    EXPECT_EQ(text(divide(number("2"), number("3"))), ".666666666666666666666666666666666667");
    EXPECT_EQ(text(divide(number("-1"), number("8"))), "-.125");
    EXPECT_FALSE(divide(number("1"), number("0")));
    EXPECT_FALSE(multiply(number("99999999999999999999"), number("99999999999999999999")))
        << "past 38 digits: the caller computes in binary";

    const struct {
        const char* value;
        int places;
        const char* rounded;
        const char* truncated;
    } cases[] = {
        {"1234.5678", -2, "1200", "1200"},
        {"1234.5678", 2, "1234.57", "1234.56"},
        {"1234.5678", 0, "1235", "1234"},
        {"-1234.5678", 0, "-1235", "-1234"},
        {"2.5", 0, "3", "2"},
        {"-2.5", 0, "-3", "-2"},
        {"1.005", 2, "1.01", "1"},
        {"0.0049", 2, "0", "0"},
        {"1250", -3, "1000", "1000"},
        {"1550", -2, "1600", "1500"},
        {"5", -1, "10", "0"},
        {"12.3", 5, "12.3", "12.3"},
        {"123", -40, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decimalText(roundDecimal(number(c.value), c.places)), c.rounded)
            << c.value << ", " << c.places;
        EXPECT_EQ(decimalText(truncDecimal(number(c.value), c.places)), c.truncated)
            << c.value << ", " << c.places;
    }
}

// A decimal back to the double the file keeps is the nearest one, also past the 15 digits a
// double's quick conversion holds.
TEST(OracleNumbers, ADecimalBecomesItsNearestDouble) {
    for (const char* written : {"0.3", "27827.25", "1.3913625", "123456789012345678",
                                ".1234567890123456789012", "-98765.4321", "1e-30"}) {
        double expected = 0;
        const std::string s = written;
        std::from_chars(s.data(), s.data() + s.size(), expected);
        EXPECT_EQ(toDouble(number(written)), expected) << written;
    }
}
