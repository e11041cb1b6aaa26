// The library's only export. It never lets a C++ exception reach the caller: anything unexpected
// counts as "invalid".
#include "DllInscE32.h"

#include <string_view>

#include "Inscricao.h"

extern "C" DLLINSCE32_API int ConsisteInscricaoEstadual(const char* inscricao, const char* uf) {
    constexpr int valid = 0;
    constexpr int invalid = 1;
    if (inscricao == nullptr || uf == nullptr) {
        return invalid;
    }
    try {
        return inscricao::isValidInscricao(std::string_view(inscricao), std::string_view(uf)) ? valid
                                                                                              : invalid;
    } catch (...) {
        return invalid;
    }
}
