#pragma once
// Most states' numbers have one shape: a fixed length, perhaps a fixed code at a fixed place, and one or
// two check digits that are a weighted sum of the other digits passed through a digit rule. Such a shape
// is a NumberForm; a state accepts a number when any of its forms does. States whose rules do not fit
// (a range-dependent constant, a modulus chosen by a digit, a digit-sum step) have their own function in
// SpecialStates.h.

#include <span>
#include <string_view>

#include "CheckDigits.h"
#include "Normalisation.h"

namespace inscricao {

struct CheckDigit {
    std::size_t position;          // index of the check digit, counted from 0 at the left
    std::span<const int> weights;  // weight of each digit from the left; 0 leaves a digit out
    DigitRule rule;
};

struct NumberForm {
    std::size_t length;
    std::span<const CheckDigit> checkDigits;
    std::span<const std::string_view> codes = {};  // allowed values of the digits at codeOffset; empty: any
    std::size_t codeOffset = 0;
    bool leftPadded = false;     // a shorter number is read with zeros added on the left
    bool ruralProducer = false;  // the form written "P" + digits
};

bool matchesForm(const NumberForm& form, const BareNumber& number);

// Whether `digits`, starting at `offset`, begin with one of `codes`.
bool hasCode(std::string_view digits, std::size_t offset, std::span<const std::string_view> codes);

// The rules of one state: either its forms, or a function for the states that need their own.
struct StateRules {
    std::string_view uf;
    std::span<const NumberForm> forms;
    bool (*special)(std::string_view digits) = nullptr;
};

// The rules for an upper-case state code; nullptr for a code that is not one of the 27 units.
const StateRules* findState(std::string_view uf);

}  // namespace inscricao
