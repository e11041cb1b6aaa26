#include "SpecialStates.h"

#include <array>
#include <string>

#include "CheckDigits.h"
#include "NumberForms.h"

namespace inscricao {
namespace {

constexpr std::array<int, 8> weights9to2 = {9, 8, 7, 6, 5, 4, 3, 2};

// The first `count` digits read as a number.
long leadingNumber(std::string_view digits, std::size_t count) {
    long value = 0;
    for (const char c : digits.substr(0, count)) {
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

// 9 digits starting "03". The 8-digit base B picks p (added to the sum) and d (the digit used when
// 11 - r is 11): 03000001-03017000 -> p 5, d 0; 03017001-03019022 -> p 9, d 1; any other base -> p 0,
// d 0. When 11 - r is 10 the digit is 0.
bool isValidAmapa(std::string_view digits) {
    constexpr std::array<std::string_view, 1> prefix = {"03"};
    if (digits.size() != 9 || !hasCode(digits, 0, prefix)) {
        return false;
    }
    const long base = leadingNumber(digits, 8);
    int p = 0;
    int d = 0;
    if (base >= 3000001 && base <= 3017000) {
        p = 5;
    } else if (base >= 3017001 && base <= 3019022) {
        p = 9;
        d = 1;
    }
    const int v = 11 - (p + weightedSum(digits, weights9to2)) % 11;
    const int expected = v == 10 ? 0 : v == 11 ? d : v;
    return expected == digitAt(digits, 8);
}

// 8 digits (old) or 9 digits (current); the last two are check digits. The deciding digit is the first
// (8 digits) or the second (9 digits): 6, 7 or 9 mean mod 11, anything else mod 10. The last digit
// weighs the base alone; the one before it weighs the base followed by the last digit (weight 2).
bool isValidBahia(std::string_view digits) {
    static constexpr std::array<int, 6> lastOf8 = {7, 6, 5, 4, 3, 2};
    static constexpr std::array<int, 8> firstOf8 = {8, 7, 6, 5, 4, 3, 0, 2};
    static constexpr std::array<int, 7> lastOf9 = {8, 7, 6, 5, 4, 3, 2};
    static constexpr std::array<int, 9> firstOf9 = {9, 8, 7, 6, 5, 4, 3, 0, 2};

    const bool current = digits.size() == 9;
    if (!current && digits.size() != 8) {
        return false;
    }
    const int decider = digitAt(digits, current ? 1 : 0);
    const DigitRule rule = (decider == 6 || decider == 7 || decider == 9) ? modulo11 : modulo10;
    const std::size_t last = digits.size() - 1;
    const std::span<const int> lastWeights = current ? std::span<const int>(lastOf9) : lastOf8;
    const std::span<const int> firstWeights = current ? std::span<const int>(firstOf9) : firstOf8;
    return rule(weightedSum(digits, lastWeights)) == digitAt(digits, last) &&
           rule(weightedSum(digits, firstWeights)) == digitAt(digits, last - 1);
}

// 9 digits starting 10, 11, 15 or 20-29 (20-29 issued since 2023; 15 only in older numbers).
// r = sum mod 11 with weights 9..2: r 0 -> 0; r 1 -> 1 for a base within 10103105-10119997, else 0;
// otherwise 11 - r. The base 11094402 was issued with both 0 and 1.
bool isValidGoias(std::string_view digits) {
    constexpr std::array<std::string_view, 13> prefixes = {"10", "11", "15", "20", "21", "22", "23",
                                                           "24", "25", "26", "27", "28", "29"};
    if (digits.size() != 9 || !hasCode(digits, 0, prefixes)) {
        return false;
    }
    const long base = leadingNumber(digits, 8);
    const int written = digitAt(digits, 8);
    if (base == 11094402) {
        return written == 0 || written == 1;
    }
    const int r = weightedSum(digits, weights9to2) % 11;
    int expected = 11 - r;
    if (r == 0) {
        expected = 0;
    } else if (r == 1) {
        expected = (base >= 10103105 && base <= 10119997) ? 1 : 0;
    }
    return expected == written;
}

// 13 digits: municipality (3), number (6), establishment order (2), D1, D2.
// D1: insert a 0 after the municipality, multiply the 12 digits by 1, 2, 1, 2, ... from the left, add up
// the digits of the products; D1 takes the sum up to the next multiple of 10.
// D2: weights 3, 2, 11..2 over the first 12 digits (D1 included), mod 11.
bool isValidMinasGerais(std::string_view digits) {
    static constexpr std::array<int, 12> secondWeights = {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    if (digits.size() != 13) {
        return false;
    }
    const std::string withZero = std::string(digits.substr(0, 3)) + '0' + std::string(digits.substr(3, 8));
    int digitSum = 0;
    for (std::size_t i = 0; i < withZero.size(); ++i) {
        const int product = digitAt(withZero, i) * (i % 2 == 0 ? 1 : 2);
        digitSum += product / 10 + product % 10;
    }
    return modulo10(digitSum) == digitAt(digits, 11) &&
           modulo11(weightedSum(digits, secondWeights)) == digitAt(digits, 12);
}

}  // namespace inscricao
