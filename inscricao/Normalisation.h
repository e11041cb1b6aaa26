#pragma once
// Turning typed text into the bare number the check-digit rules work on. The text arrives as bytes in
// the system code page; only ASCII is meaningful, any other byte makes the text unusable.

#include <optional>
#include <string>
#include <string_view>

namespace inscricao {

struct BareNumber {
    std::string digits;          // only '0'..'9', never empty
    bool ruralProducer = false;  // the text began with "P" (São Paulo rural producer form)
};

// Trims blanks and control characters at both ends and drops ".", "-", "/", spaces and tabs. A "P" (or
// "p") before the first digit is taken as the rural producer marker. Nothing (std::nullopt) when no digit
// is left or any other character remains. Whether a "P" is acceptable is up to the state's rules.
std::optional<BareNumber> bareNumber(std::string_view text);

// The state code trimmed and upper-cased ("sp " gives "SP"); other bytes are kept as they are.
std::string stateCode(std::string_view text);

}  // namespace inscricao
