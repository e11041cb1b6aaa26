// The rules of the 27 units of the federation. Positions count from 0 at the left; weights are listed
// from the left. "Standard" is the common shape: 9 digits, weights 9..2 on the first 8, mod 11.
#include <algorithm>
#include <array>

#include "NumberForms.h"
#include "SpecialStates.h"

namespace inscricao {
namespace {

using Weights = std::span<const int>;
using Codes = std::span<const std::string_view>;

constexpr int w9to2[] = {9, 8, 7, 6, 5, 4, 3, 2};
constexpr int w10to2[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int w8to2[] = {8, 7, 6, 5, 4, 3, 2};

constexpr CheckDigit standard[] = {{8, w9to2, modulo11}};
constexpr NumberForm standardForm[] = {{.length = 9, .checkDigits = standard}};

// Acre and Distrito Federal: 13 digits, two check digits.
constexpr int acFirst[] = {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int acSecond[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr CheckDigit acDigits[] = {{11, acFirst, modulo11}, {12, acSecond, modulo11}};
constexpr std::string_view acPrefix[] = {"01"};
constexpr NumberForm acForms[] = {{.length = 13, .checkDigits = acDigits, .codes = acPrefix}};
// 08 has been issued since 2020 besides 07; a further prefix would be added here.
constexpr std::string_view dfPrefixes[] = {"07", "08"};
constexpr NumberForm dfForms[] = {{.length = 13, .checkDigits = acDigits, .codes = dfPrefixes}};

// Alagoas: standard, starting 24. The third digit (company type) is not checked: types outside the
// documented list were issued.
constexpr std::string_view alPrefix[] = {"24"};
constexpr NumberForm alForms[] = {{.length = 9, .checkDigits = standard, .codes = alPrefix}};

// Amazonas: weights 9..2, but a sum below 11 gives 11 - sum.
constexpr CheckDigit amDigits[] = {{8, w9to2, modulo11SmallSum}};
constexpr NumberForm amForms[] = {{.length = 9, .checkDigits = amDigits}};

constexpr std::string_view maPrefix[] = {"12"};
constexpr NumberForm maForms[] = {{.length = 9, .checkDigits = standard, .codes = maPrefix}};

constexpr std::string_view msPrefix[] = {"28"};
constexpr NumberForm msForms[] = {{.length = 9, .checkDigits = standard, .codes = msPrefix}};

// Mato Grosso: 11 digits, usually written without the leading zeros.
constexpr int mtWeights[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr CheckDigit mtDigits[] = {{10, mtWeights, modulo11}};
constexpr NumberForm mtForms[] = {{.length = 11, .checkDigits = mtDigits, .leftPadded = true}};

// Pará: 15, and 75-79 since 2024.
constexpr std::string_view paPrefixes[] = {"15", "75", "76", "77", "78", "79"};
constexpr NumberForm paForms[] = {{.length = 9, .checkDigits = standard, .codes = paPrefixes}};

// Pernambuco: current 9-digit numbers with two check digits, and the old 14-digit numbers.
constexpr CheckDigit peDigits[] = {{7, w8to2, modulo11}, {8, w9to2, modulo11}};
constexpr int peOldWeights[] = {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr CheckDigit peOldDigits[] = {{13, peOldWeights, modulo11LessTen}};
constexpr NumberForm peForms[] = {{.length = 9, .checkDigits = peDigits},
                                  {.length = 14, .checkDigits = peOldDigits}};

// Paraná: 10 digits, two check digits.
constexpr int prFirst[] = {3, 2, 7, 6, 5, 4, 3, 2};
constexpr int prSecond[] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
constexpr CheckDigit prDigits[] = {{8, prFirst, modulo11}, {9, prSecond, modulo11}};
constexpr NumberForm prForms[] = {{.length = 10, .checkDigits = prDigits}};

// Rio de Janeiro: 8 digits.
constexpr int rjWeights[] = {2, 7, 6, 5, 4, 3, 2};
constexpr CheckDigit rjDigits[] = {{7, rjWeights, modulo11}};
constexpr NumberForm rjForms[] = {{.length = 8, .checkDigits = rjDigits}};

// Rio Grande do Norte: 9 or 10 digits starting 20.
constexpr CheckDigit rn10Digits[] = {{9, w10to2, modulo11}};
constexpr std::string_view rnPrefix[] = {"20"};
constexpr NumberForm rnForms[] = {{.length = 9, .checkDigits = standard, .codes = rnPrefix},
                                  {.length = 10, .checkDigits = rn10Digits, .codes = rnPrefix}};

// Rondônia: 14 digits since August 2000; the old 9-digit numbers leave the municipality (first three
// digits) out of the sum. Same check digit in both: old numbers convert by dropping the municipality.
constexpr int roWeights[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int roOldWeights[] = {0, 0, 0, 6, 5, 4, 3, 2};
constexpr CheckDigit roDigits[] = {{13, roWeights, modulo11LessTen}};
constexpr CheckDigit roOldDigits[] = {{8, roOldWeights, modulo11LessTen}};
constexpr NumberForm roForms[] = {{.length = 9, .checkDigits = roOldDigits},
                                  {.length = 14, .checkDigits = roDigits}};

// Roraima: starting 24, weights 1..8, mod 9.
constexpr int rrWeights[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr CheckDigit rrDigits[] = {{8, rrWeights, modulo9}};
constexpr std::string_view rrPrefix[] = {"24"};
constexpr NumberForm rrForms[] = {{.length = 9, .checkDigits = rrDigits, .codes = rrPrefix}};

// Rio Grande do Sul: 10 digits. The first three (municipality, or 800/900 for newer ranges) are not
// checked: the list keeps growing.
constexpr int rsWeights[] = {2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr CheckDigit rsDigits[] = {{9, rsWeights, modulo11}};
constexpr NumberForm rsForms[] = {{.length = 10, .checkDigits = rsDigits}};

// São Paulo: 12 digits with check digits at positions 8 and 11; rural producers "P" + 12 digits with
// one check digit at position 8 (the last three digits are not checked).
constexpr int spFirst[] = {1, 3, 4, 5, 6, 7, 8, 10};
constexpr int spSecond[] = {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr CheckDigit spDigits[] = {{8, spFirst, modulo11LastDigit}, {11, spSecond, modulo11LastDigit}};
constexpr CheckDigit spRuralDigits[] = {{8, spFirst, modulo11LastDigit}};
constexpr NumberForm spForms[] = {{.length = 12, .checkDigits = spDigits},
                                  {.length = 12, .checkDigits = spRuralDigits, .ruralProducer = true}};

// Tocantins: standard 9 digits since 2002; the old 11-digit numbers carry a type code in digits 3-4
// (01 rural producer, 02 industry and commerce, 03 rudimentary companies, 99 old register) that the
// check digit leaves out.
constexpr int toOldWeights[] = {9, 8, 0, 0, 7, 6, 5, 4, 3, 2};
constexpr CheckDigit toOldDigits[] = {{10, toOldWeights, modulo11}};
constexpr std::string_view toTypes[] = {"01", "02", "03", "99"};
constexpr NumberForm toForms[] = {
    {.length = 9, .checkDigits = standard},
    {.length = 11, .checkDigits = toOldDigits, .codes = toTypes, .codeOffset = 2}};

// Ceará (usually 06...), Espírito Santo, Paraíba (usually 16...), Piauí (usually 19...), Santa Catarina
// and Sergipe are standard with no prefix enforced: numbers with other prefixes were issued.
constexpr std::array<StateRules, 27> states = {{
    {"AC", acForms},
    {"AL", alForms},
    {"AM", amForms},
    {"AP", {}, isValidAmapa},
    {"BA", {}, isValidBahia},
    {"CE", standardForm},
    {"DF", dfForms},
    {"ES", standardForm},
    {"GO", {}, isValidGoias},
    {"MA", maForms},
    {"MG", {}, isValidMinasGerais},
    {"MS", msForms},
    {"MT", mtForms},
    {"PA", paForms},
    {"PB", standardForm},
    {"PE", peForms},
    {"PI", standardForm},
    {"PR", prForms},
    {"RJ", rjForms},
    {"RN", rnForms},
    {"RO", roForms},
    {"RR", rrForms},
    {"RS", rsForms},
    {"SC", standardForm},
    {"SE", standardForm},
    {"SP", spForms},
    {"TO", toForms},
}};

}  // namespace

const StateRules* findState(std::string_view uf) {
    const auto* found =
        std::find_if(states.begin(), states.end(), [&](const StateRules& state) { return state.uf == uf; });
    return found == states.end() ? nullptr : found;
}

}  // namespace inscricao
