// NIRF and CIB check digits with their normalisation, and the INCRA code's unconfirmed checks.
#include "identifiers/RuralPropertyNumbers.h"

#include <gtest/gtest.h>

using namespace identifiers;

TEST(Cib, Cases) {
    const struct {
        const char* typed;
        CibFinding finding;
        QChar expected;  // the check the number should carry, for a wrong one
    } cases[] = {
        {"", CibFinding::Empty, {}},
        // The official NIRF examples, and a number one digit off.
        {"0.000.001-9", CibFinding::ValidNirf, {}},
        {"9.999.999-4", CibFinding::ValidNirf, {}},
        {"99999994", CibFinding::ValidNirf, {}},
        {"1234567-0", CibFinding::WrongCheck, u'9'},
        {"1234567-9", CibFinding::ValidNirf, {}},
        {"00000000", CibFinding::AllZeros, {}},
        {"0.000.000-0", CibFinding::AllZeros, {}},
        // The official CIB examples, one changed character, lower case, I/L/O read as 1 and 0.
        {"A3N8Z4F-Y", CibFinding::ValidCib, {}},
        {"J7DNF01-S", CibFinding::ValidCib, {}},
        {"A3N8Z4G-Y", CibFinding::WrongCheck, u'7'},
        {"a3n8z4f-y", CibFinding::ValidCib, {}},
        {"J7DNFOI-S", CibFinding::ValidCib, {}},
        {"J7DNFOL-S", CibFinding::ValidCib, {}},
        // Letters that read as digits make a NIRF (the rule is chosen after normalising).
        {"O.OOO.OOI-9", CibFinding::ValidNirf, {}},
        // U and other symbols are no characters of the code.
        {"A3N8U4F-Y", CibFinding::BadCharacter, {}},
        {"A3N8*4F-Y", CibFinding::BadCharacter, {}},
        {"A3N8Z4F", CibFinding::BadLength, {}},
        {"1.234.567-90", CibFinding::BadLength, {}},
        // Seven digits with a letter for a check: the NIRF rule gives a digit.
        {"1234567-A", CibFinding::WrongCheck, u'9'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const CibVerdict v = checkCib(QString::fromUtf8(c.typed));
        EXPECT_EQ(v.finding, c.finding);
        EXPECT_EQ(v.expectedCheck, c.expected);
        const bool ok = c.finding == CibFinding::ValidNirf || c.finding == CibFinding::ValidCib;
        EXPECT_EQ(v.severity, c.finding == CibFinding::Empty ? Severity::Empty
                              : ok                           ? Severity::Valid
                                                             : Severity::Invalid);
    }
}

TEST(Cib, NormalisationAndTheCheckCharacter) {
    EXPECT_EQ(normaliseCib(QStringLiteral(" j7dnf0l-s ")), QStringLiteral("J7DNF01S"));
    EXPECT_EQ(normaliseCib(QStringLiteral("0.000.001-9")), QStringLiteral("00000019"));
    EXPECT_EQ(cibCheckCharacter(u"A3N8Z4F"), QChar(u'Y'));  // 619 mod 31 = 30
    EXPECT_EQ(cibCheckCharacter(u"J7DNF01"), QChar(u'S'));  // 428 mod 31 = 25
    EXPECT_EQ(cibCheckCharacter(u"0000001"), QChar(u'9'));
    EXPECT_TRUE(cibCheckCharacter(u"A3N8U4F").isNull());
    EXPECT_TRUE(cibCheckCharacter(u"123").isNull());
    const CibVerdict v = checkCib(QStringLiteral("A3N8U4F-Y"));
    EXPECT_EQ(v.badCharacter, QChar(u'U'));
}

TEST(Incra, Cases) {
    const struct {
        const char* typed;
        IncraFinding finding;
        Severity severity;
        const char* expected;
    } cases[] = {
        {"", IncraFinding::Empty, Severity::Empty, ""},
        {"950.041.123.455-5", IncraFinding::Valid, Severity::Valid, ""},  // the constructed example
        {"9500411234555", IncraFinding::Valid, Severity::Valid, ""},
        // Unconfirmed rule: a mismatch only warns, and so does a wrong length.
        {"950.041.123.455-4", IncraFinding::CheckMismatch, Severity::Warning, "155"},
        {"950.042.123.455-5", IncraFinding::CheckMismatch, Severity::Warning, "155"},
        {"950.041.123.45-5", IncraFinding::BadLength, Severity::Warning, ""},
        {"950.041.123.455-5X", IncraFinding::BadLength, Severity::Warning, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const IncraVerdict v = checkIncra(QString::fromUtf8(c.typed));
        EXPECT_EQ(v.finding, c.finding);
        EXPECT_EQ(v.severity, c.severity);
        EXPECT_EQ(v.expectedChecks, QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(incraCheckDigits(u"9500411234555"), QStringLiteral("155"));
}
