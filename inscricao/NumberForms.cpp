/*
 * Tests a number against one form, settling the length before any digit is read by position.
 */
#include "NumberForms.h"

#include <algorithm>
#include <string>

namespace inscricao {

bool hasCode(std::string_view digits, std::size_t offset, std::span<const std::string_view> codes) {
    return std::any_of(codes.begin(), codes.end(),
                       [&](std::string_view code) { return digits.substr(offset, code.size()) == code; });
}

bool matchesForm(const NumberForm& form, const BareNumber& number) {
    if (number.ruralProducer != form.ruralProducer) {
        return false;
    }
    const std::size_t written = number.digits.size();
    if (written > form.length || (written < form.length && !form.leftPadded)) {
        return false;
    }
    // The subtraction cannot wrap, since longer numbers were refused above. With length 11, nine
    // digits gain two leading zeros; codes and weights then count from the padded start.
    const std::string digits = std::string(form.length - written, '0') + number.digits;
    if (!form.codes.empty() && !hasCode(digits, form.codeOffset, form.codes)) {
        return false;
    }
    return std::all_of(form.checkDigits.begin(), form.checkDigits.end(), [&](const CheckDigit& check) {
        return check.rule(weightedSum(digits, check.weights)) == digitAt(digits, check.position);
    });
}

}  // namespace inscricao
