#pragma once
// Internal API of the registration checker: one question, "is this number valid for this state?".

#include <string_view>

namespace inscricao {

// `inscricao` is the number as typed (separators allowed, see Normalisation.h); `uf` the state code in
// any letter case. False for an unknown state code, and for anything that is not a well-formed number
// of that state with the right check digits.
bool isValidInscricao(std::string_view inscricao, std::string_view uf);

}  // namespace inscricao
