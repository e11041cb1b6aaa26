#pragma once
// The arithmetic shared by the state rules: weighted sums over digit strings, and the ways states turn a
// sum into a check digit. A rule may yield a value above 9 for a sum no valid number can have; such a
// value matches no digit, so the number is simply invalid.

#include <span>
#include <string_view>

namespace inscricao {

// Turns a weighted sum into the expected check digit.
using DigitRule = int (*)(int sum);

// d1*w1 + d2*w2 + ... over the first weights.size() digits; a weight of 0 leaves that digit out.
// `digits` must hold at least weights.size() characters, all '0'..'9'.
int weightedSum(std::string_view digits, std::span<const int> weights);

int digitAt(std::string_view digits, std::size_t position);

// The common "mod 11": r = sum mod 11; 0 when r is 0 or 1, otherwise 11 - r.
int modulo11(int sum);

// Amazonas: 11 - sum when the sum is below 11, otherwise modulo11.
int modulo11SmallSum(int sum);

// Rondônia and the old Pernambuco numbers: v = 11 - (sum mod 11), and 10 or 11 lose 10 (10 -> 0, 11 -> 1).
int modulo11LessTen(int sum);

// São Paulo: the rightmost digit of (sum mod 11), so a remainder of 10 gives 0. No "11 - r" step.
int modulo11LastDigit(int sum);

// Roraima: sum mod 9.
int modulo9(int sum);

// Bahia's "mod 10": r = sum mod 10; 0 when r is 0, otherwise 10 - r.
int modulo10(int sum);

}  // namespace inscricao
