/*
 * Stateless integer arithmetic: a sum goes into one of the modulo functions, and the caller
 * compares the result with the written digit.
 */
#include "CheckDigits.h"

namespace inscricao {

int digitAt(std::string_view digits, std::size_t position) {
    // No bounds check: position must be below digits.size().
    return digits[position] - '0';
}

int weightedSum(std::string_view digits, std::span<const int> weights) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += digitAt(digits, i) * weights[i];
    }
    return sum;
}

int modulo11(int sum) {
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

int modulo11SmallSum(int sum) {
    // Sums 0 and 1 give 11 and 10, which match no digit.
    return sum < 11 ? 11 - sum : modulo11(sum);
}

int modulo11LessTen(int sum) {
    const int v = 11 - sum % 11;
    return v > 9 ? v - 10 : v;
}

int modulo11LastDigit(int sum) {
    return sum % 11 % 10;
}

int modulo9(int sum) {
    return sum % 9;
}

int modulo10(int sum) {
    const int r = sum % 10;
    return r == 0 ? 0 : 10 - r;
}

}  // namespace inscricao
