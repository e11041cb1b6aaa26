// State registration check digits of every state against published examples (valid and invalid),
// and completion of a base by its check digits, which the demo data relies on.
#include "productdb/RegistrationNumbers.h"

#include <gtest/gtest.h>

using namespace productdb::numbers;

namespace {

// Lets the case tables stay plain C literals, which are decoded as UTF-8 at the point of use.
QString str(const char* s) {
    return QString::fromUtf8(s);
}

// Punctuation is optional: the same kind of number appears with dots, dashes, slashes or spaces
// and as bare characters. Several states have more than one valid layout, for example BA with 8 or
// 9 digits, RN with 9 or 10, and SP with a form that starts with P, so a length alone does not
// decide validity.
TEST(StateRegistration, PublishedExamplesOfEveryState) {
    // Many invalid entries are a valid number with just a check digit changed, such as MA
    // 120000385 against 120000386, so they fail on the arithmetic and not on the layout. The last
    // two cases are of another kind: a word in place of a number, and a state code that does not
    // exist. Both must give false.
    struct Case {
        const char* uf;
        const char* number;
        bool valid;
    } cases[] = {
        {"AC", "01.004.823/001-12", true},  {"AC", "0100482300115", false},
        {"AL", "24.076.739-0", true},       {"AL", "240000040", false},
        {"AP", "030123459", true},          {"AP", "03.017.007-1", true},
        {"AP", "030123450", false},         {"AM", "04.193.980-8", true},
        {"AM", "041939800", false},         {"BA", "123456-63", true},
        {"BA", "612345-57", true},          {"BA", "077.028.884", true},
        {"BA", "61234559", false},          {"CE", "06.998.161-2", true},
        {"CE", "060000010", false},         {"DF", "07.300.001/001-09", true},
        {"DF", "0740873800240", false},     {"ES", "082.223.54-8", true},
        {"ES", "082223540", false},         {"GO", "10.987.654-7", true},
        {"GO", "10.103.119-1", true},       {"GO", "110944021", true},
        {"GO", "109876542", false},         {"GO", "10.103.119-0", false},
        {"MA", "120000385", true},          {"MA", "120000386", false},
        {"MT", "0013000001-9", true},       {"MT", "13.335.740-6", true},
        {"MT", "00132466444", false},       {"MS", "28.303.759-8", true},
        {"MS", "283037591", false},         {"MG", "062.307.904/0081", true},
        {"MG", "0623079040045", false},     {"MG", "0623079040085", false},
        {"PA", "15.229.851-7", true},       {"PA", "75-000001-5", true},
        {"PA", "159999999", false},         {"PB", "16.000.001-7", true},
        {"PB", "160000018", false},         {"PR", "123.45678-50", true},
        {"PR", "1234567860", false},        {"PE", "0321418-40", true},
        {"PE", "18.1.001.0000004-9", true}, {"PE", "032141849", false},
        {"PI", "19.301.656-7", true},       {"PI", "193016560", false},
        {"RJ", "78.045.302", true},         {"RJ", "78045304", false},
        {"RN", "20.040.040-1", true},       {"RN", "20.0.040.040-0", true},
        {"RN", "2000400403", false},        {"RS", "224/3658792", true},
        {"RS", "2243658791", false},        {"RO", "101.62521-3", true},
        {"RO", "00000003836321", true},     {"RO", "00000001721489", false},
        {"RR", "24006628-1", true},         {"RR", "240041458", false},
        {"SC", "251.040.852", true},        {"SC", "251040858", false},
        {"SP", "110.042.490.114", true},    {"SP", "P-01100424.3/002", true},
        {"SP", "110042490104", false},      {"SP", "P011004245002", false},
        {"SE", "27123456-3", true},         {"SE", "271234564", false},
        {"TO", "29.040.636-6", true},       {"TO", "29 01 022783 6", true},
        {"TO", "290406360", false},         {"MS", "ISENTO", false},
        {"XX", "123456789", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidStateRegistration(str(c.uf), str(c.number)), c.valid) << c.uf << " " << c.number;
}

TEST(StateRegistration, CompletedBasesAreValidAndEqualThePublishedNumbers) {
    // The base is the number without its check digits, and these do not always go at the end. For
    // SP, 1100424911 becomes 110042490114: a 0 is inserted after the eighth digit and a 4 is
    // appended. In the P form the digit 3 goes in before the last three. The result carries no
    // punctuation.
    struct Case {
        const char* uf;
        const char* base;
        const char* number;
    } cases[] = {{"AC", "01004823001", "0100482300112"},    {"BA", "123456", "12345663"},
                 {"MG", "06230790400", "0623079040081"},    {"PR", "12345678", "1234567850"},
                 {"SP", "1100424911", "110042490114"},      {"SP", "P01100424002", "P011004243002"},
                 {"RO", "0000000383632", "00000003836321"}, {"RR", "24006628", "240066281"}};
    for (const Case& c : cases) {
        EXPECT_EQ(completeStateRegistration(str(c.uf), str(c.base)), str(c.number)) << c.uf;
        // The published number also has to pass the validator, so completion and validation cannot
        // drift apart unnoticed.
        EXPECT_TRUE(isValidStateRegistration(str(c.uf), str(c.number))) << c.uf;
    }
    // An empty string is the answer when no number can be made from the base. Here that is an MS
    // base starting with 99, where the MS numbers in the table above start with 28. Callers have
    // to test for it.
    EXPECT_TRUE(completeStateRegistration(QStringLiteral("MS"), QStringLiteral("99000000")).isEmpty());
}

TEST(CpfAndCnpj, CheckDigitsAndFormats) {
    // In the alphanumeric CNPJ a letter counts as its ASCII code minus 48, so A is 17. The
    // weighted sum of this base is 459, which leaves 8 modulo 11, and 11 - 8 gives the first
    // digit, 3.
    EXPECT_EQ(cnpjCheckDigits(QStringLiteral("12ABC34501DE")), QStringLiteral("35"));
    EXPECT_EQ(cnpjCheckDigits(QStringLiteral("112223330001")), QStringLiteral("81"));
    EXPECT_TRUE(isValidCpf(QStringLiteral("111.444.777-35")));
    EXPECT_TRUE(isValidCpf(QStringLiteral("01234567890")));
    // The first check digit computes to 8, and the number has 7.
    EXPECT_FALSE(isValidCpf(QStringLiteral("248.438.034-70")));
    // Repeated digits satisfy the arithmetic: the sums are 54 and 65, and both lead to check digit
    // 1. The number is invalid by a separate rule, which must stay even though the check digits
    // agree.
    EXPECT_FALSE(isValidCpf(QStringLiteral("111.111.111-11")));
    EXPECT_EQ(formatCnpj(QStringLiteral("12ABC34501DE35")), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(formatCpf(QStringLiteral("11144477735")), QStringLiteral("111.444.777-35"));
}

}  // namespace
