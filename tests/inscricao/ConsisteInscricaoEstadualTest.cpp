// The registration checker through its C entry, loaded at run time like the module loads it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CheckerLibrary.h"

namespace {

// Return codes of the C entry: zero accepts, the reverse of the flag in the vector file.
constexpr int valid = 0;
constexpr int invalid = 1;

// Loaded on the first call and kept until the program exits, so an entry pointer taken from it
// stays callable in all the tests here.
const CheckerLibrary& checker() {
    static const CheckerLibrary library(INSCRICAO_LIBRARY_PATH);
    return library;
}

// Throws instead of returning null, so a test stops with the load error before it calls through
// the pointer. If the library opened but lacks the name, loadError() is empty and the message ends
// at the colon.
ConsisteInscricaoEstadualFn entry() {
    const ConsisteInscricaoEstadualFn found = checker().entry();
    if (found == nullptr) {
        throw std::runtime_error("ConsisteInscricaoEstadual not available: " + checker().loadError());
    }
    return found;
}

// One reference line, with expected already turned into the checker's return code.
struct Vector {
    std::string uf;
    std::string number;
    int expected;
};

// The reference vectors: a header line, then uf <TAB> number as written <TAB> 1 (valid) or 0 (invalid).
std::vector<Vector> readVectors(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<Vector> vectors;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        // The number is whatever lies between the first and the last tab. For
        // "AC<TAB>01.004<TAB>1" the tabs are at 2 and 9, so substr(3, 6) gives "01.004". A line
        // with no tab fails the first test, one with a single tab fails the second, since both
        // searches find the same place.
        const auto firstTab = line.find('\t');
        const auto lastTab = line.rfind('\t');
        if (firstTab == std::string::npos || lastTab == firstTab) {
            throw std::runtime_error("malformed vector line: " + line);
        }
        // The file's 1 becomes 0 here; any last field other than exactly "1" is taken as invalid.
        vectors.push_back({line.substr(0, firstTab), line.substr(firstTab + 1, lastTab - firstTab - 1),
                           line.substr(lastTab + 1) == "1" ? valid : invalid});
    }
    return vectors;
}

TEST(ConsisteInscricaoEstadual, IsFoundByNameInTheLoadedLibrary) {
    // Two separate conditions: a library can open without error and still lack the entry.
    ASSERT_EQ(checker().loadError(), "");
    EXPECT_NE(checker().entry(), nullptr);
    // Symbols are hidden by default: the internal API (here inscricao::isValidInscricao by its
    // Itanium-mangled name) is not reachable from outside, only the C name is.
    EXPECT_FALSE(
        checker().exports("_ZN9inscricao16isValidInscricaoESt17basic_string_viewIcSt11char_traitsIcEES3_"));
}

TEST(ConsisteInscricaoEstadual, AgreesWithEveryReferenceVector) {
    const std::vector<Vector> vectors = readVectors(INSCRICAO_VECTORS_PATH);
    // The exact count catches a shortened file, whose remaining vectors could all agree. It has to
    // change together with the vector file.
    ASSERT_EQ(vectors.size(), 11252u);

    const ConsisteInscricaoEstadualFn check = entry();
    // Counts for one state, with at most five examples so that a broken rule doesn't flood the
    // report.
    struct Tally {
        int total = 0;
        int failed = 0;
        std::vector<std::string> examples;
    };
    std::map<std::string, Tally> byState;
    int failed = 0;
    for (const Vector& v : vectors) {
        // The lookup creates a zeroed tally the first time a state appears, so byState ends with
        // one entry per distinct state code.
        Tally& tally = byState[v.uf];
        ++tally.total;
        const int got = check(v.number.c_str(), v.uf.c_str());
        if (got != v.expected) {
            ++failed;
            ++tally.failed;
            if (tally.examples.size() < 5) {
                tally.examples.push_back("'" + v.number + "' expected " + std::to_string(v.expected) +
                                         " got " + std::to_string(got));
            }
        }
    }
    // Brazil's 26 states and the Federal District; a smaller number means that some state has no
    // vectors at all.
    EXPECT_EQ(byState.size(), 27u);
    // Disagreements are gathered into a single failure after the loop, so one run shows all the
    // affected states instead of stopping at the first.
    if (failed > 0) {
        std::ostringstream report;
        report << failed << " of " << vectors.size() << " vectors disagree:\n";
        for (const auto& [uf, tally] : byState) {
            if (tally.failed == 0) {
                continue;
            }
            report << "  " << uf << ": " << tally.failed << " of " << tally.total;
            for (const std::string& example : tally.examples) {
                report << "\n      " << example;
            }
            report << '\n';
        }
        ADD_FAILURE() << report.str();
    }
}

// A hand-written case; the optionals keep a null pointer apart from an empty string, which the C
// entry can both receive.
struct HandCase {
    const char* what;
    std::optional<std::string> number;  // nullopt: a null pointer
    std::optional<std::string> uf;
    int expected;
};

const HandCase handCases[] = {
    {"separators and blanks at both ends", "  01.004.823/001-12  ", "AC", valid},
    {"blanks between the groups", "01 004 823 001 12", "AC", valid},
    {"a dash where a dot is usual", "01-004-823-001-12", "AC", valid},
    {"lower-case state code", "0100482300112", "ac", valid},
    {"state code with blanks around it", "0100482300112", " AC ", valid},
    {"blanks and control characters trimmed", "\t24000004-8\r\n", "AL", valid},
    {"rural producer with a lower-case p", "p-01100424.3/002", "sp", valid},
    {"rural producer with a wrong check digit", "P-01100424.0/002", "SP", invalid},
    {"rural producer marker outside São Paulo", "P240000048", "AL", invalid},
    {"second rural producer marker", "PP011004243002", "SP", invalid},
    {"São Paulo commerce number", "110.042.490.114", "SP", valid},
    {"Mato Grosso written without leading zeros", "13.335.740-6", "MT", valid},
    {"Mato Grosso longer than 11 digits", "000130000019", "MT", invalid},
    {"leading zero making a number too long", "0240000048", "AL", invalid},
    {"Amapá middle range, 11 - r = 10", "03.017.001-1", "AP", valid},
    {"Amapá middle range, 11 - r = 11", "03.017.007-1", "AP", valid},
    {"Goiás remainder 1 inside the old range wants 1", "10.103.119-0", "GO", invalid},
    {"Ceará outside the usual 06 prefix", "07.006.651-5", "CE", valid},
    {"Pará prefix 75", "75-000001-5", "PA", valid},
    {"Rio Grande do Sul range 800", "800/2497099", "RS", valid},
    {"Bahia 9 digits, mod 10", "1000003-06", "BA", valid},
    {"Minas Gerais", "702.985.547/0002", "MG", valid},
    {"Distrito Federal prefix 09", "0916738700107", "DF", invalid},
    {"letter inside the number", "2400000a48", "AL", invalid},
    {"8-bit character inside the number", "24000004\xE9", "AL", invalid},
    {"exempt is not a number", "ISENTO", "SP", invalid},
    {"exempt in lower case", "isento", "MG", invalid},
    {"unknown state code", "0100482300112", "XX", invalid},
    {"foreign country code", "0100482300112", "EX", invalid},
    {"empty state code", "0100482300112", "", invalid},
    {"empty number", "", "AC", invalid},
    {"only separators", " ./- ", "MT", invalid},
    {"null number", std::nullopt, "AC", invalid},
    {"null state code", "0100482300112", std::nullopt, invalid},
};

TEST(ConsisteInscricaoEstadual, HandCases) {
    const ConsisteInscricaoEstadualFn check = entry();
    for (const HandCase& c : handCases) {
        // The pointers refer to strings inside the static table, so they outlive the call;
        // "(null)" below is only for the failure text.
        const char* number = c.number ? c.number->c_str() : nullptr;
        const char* uf = c.uf ? c.uf->c_str() : nullptr;
        EXPECT_EQ(check(number, uf), c.expected)
            << c.what << ": '" << c.number.value_or("(null)") << "' / '" << c.uf.value_or("(null)") << "'";
    }
}

}  // namespace
