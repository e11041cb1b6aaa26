#pragma once
// States whose check digits do not fit a NumberForm. Each takes the bare digits (no separators, no
// rural producer marker) and answers whether they make a valid number of that state.

#include <string_view>

namespace inscricao {

// Amapá: a constant added to the sum, and the digit for "11", depend on the range of the number.
bool isValidAmapa(std::string_view digits);

// Bahia: 8 or 9 digits; one digit chooses between mod 10 and mod 11 for both check digits.
bool isValidBahia(std::string_view digits);

// Goiás: mod 11 with the old exceptions for a remainder of 1.
bool isValidGoias(std::string_view digits);

// Minas Gerais: a digit-sum check digit over the number with a zero inserted, then a mod 11 one.
bool isValidMinasGerais(std::string_view digits);

}  // namespace inscricao
