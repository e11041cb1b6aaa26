/*
 * Both public functions trim first, then walk the bytes: bareNumber stops at the first unusable
 * one, while stateCode keeps them all.
 */
#include "Normalisation.h"

namespace inscricao {
namespace {

bool isBlankOrControl(char c) {
    // Without the cast, bytes above 127 would be negative where char is signed and count as
    // blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

bool isSeparator(char c) {
    return c == '.' || c == '-' || c == '/' || c == ' ' || c == '\t';
}

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankOrControl(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlankOrControl(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<BareNumber> bareNumber(std::string_view text) {
    BareNumber number;
    number.digits.reserve(text.size());
    for (const char c : trimmed(text)) {
        if (c >= '0' && c <= '9') {
            number.digits.push_back(c);
        } else if (asciiUpper(c) == 'P' && number.digits.empty() && !number.ruralProducer) {
            // Separators may come before the marker, as in "-P12". A second "P" fails this test
            // and the separator test, so the text is rejected.
            number.ruralProducer = true;
        } else if (!isSeparator(c)) {
            return std::nullopt;
        }
    }
    if (number.digits.empty()) {
        return std::nullopt;
    }
    return number;
}

std::string stateCode(std::string_view text) {
    std::string code;
    for (const char c : trimmed(text)) {
        code.push_back(asciiUpper(c));
    }
    return code;
}

}  // namespace inscricao
