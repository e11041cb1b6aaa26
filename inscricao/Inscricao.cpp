/*
 * Looks up the state, strips the typed number, then lets either the state's own function or its
 * list of forms decide.
 */
#include "Inscricao.h"

#include <algorithm>

#include "Normalisation.h"
#include "NumberForms.h"

namespace inscricao {

bool isValidInscricao(std::string_view inscricao, std::string_view uf) {
    const StateRules* state = findState(stateCode(uf));
    if (state == nullptr) {
        return false;
    }
    const std::optional<BareNumber> number = bareNumber(inscricao);
    if (!number) {
        return false;
    }
    if (state->special != nullptr) {
        // The special function sees digits only, so a "P" has to be refused here.
        return !number->ruralProducer && state->special(number->digits);
    }
    return std::any_of(state->forms.begin(), state->forms.end(),
                       [&](const NumberForm& form) { return matchesForm(form, *number); });
}

}  // namespace inscricao
