/*
 * Checks two translations of Delphi text patterns through tables of cases: numbers formatted by
 * formatFloat, and edit masks turned into Qt input masks by translateEditMask.
 */
#include "ui/EditMask.h"
#include "ui/FormatFloat.h"

#include <gtest/gtest.h>

namespace {

struct FloatCase {
    const char* format;
    double value;
    const char* expected;
};

// In the pattern a comma asks for grouping and a point marks the decimals; the output swaps them,
// so 1234567.891 gives 1.234.567,89. Rounding comes before grouping: 999.5 becomes 1000 and then
// 1.000.
TEST(FormatFloat, DelphiPatternsWithTheModuleSeparators) {
    const FloatCase cases[] = {
        {"##,###,##0.00", 1234567.891, "1.234.567,89"},
        {"##,###,##0.00", 0.0, "0,00"},
        {"##,###,##0.00", 12.5, "12,50"},
        {"##,###,##0.00", -1234.5, "-1.234,50"},
        {"##,###,##0.000", 1234.5678, "1.234,568"},
        {"##,###,##0.000", 0.0005, "0,001"},  // half away from zero
        {"0.00", 2.675, "2,68"},              // decimal, not binary, rounding
        {"0.00", -0.001, "0,00"},             // no minus on a zero
        {"0.00", 999.999, "1000,00"},
        {"#,##0", 1234567.0, "1.234.567"},
        {"#,##0", 999.5, "1.000"},
        {"#,##0", 0.4, "0"},
        {"0.##", 1.5, "1,5"},
        {"#.##", 0.5, ",5"},
        {"0.00 %", 12.345, "12,35 %"},
        {"0.00;(0.00)", -3.0, "(3,00)"},
        {"0.00;(0.00);\"zero\"", 0.0, "zero"},
        {"", 10.5, "10,5"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(ui::formatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
            << c.format << " with " << c.value;
}

struct MaskCase {
    const char* delphi;
    const char* qt;
    bool saveLiterals;
};

// Delphi's 0 is a required digit and 9 an optional one, the reverse of Qt, so the two change
// places. The second part sets saveLiterals, and the third is the blank character, "_" when
// absent. A literal A keeps its backslash because Qt would read it as a mask character.
TEST(EditMask, DelphiMasksReadAsQtMasks) {
    const MaskCase cases[] = {
        {"99999\\-999;1;_", "00000-000;_", true},
        {"00000\\-000;0;_", "99999-999;_", false},
        {"99.999.999/9999-99;1;_", "00.000.000/0000-00;_", true},
        {">LL;1;*", ">AA;*", true},
        {"!(99) 9999-9999;0", "(00) 0000-0000;_", false},
        {"AaCc;1;_", "NnXx;_", true},
        {"\\A9", "\\A0;_", true},
    };
    for (const MaskCase& c : cases) {
        const ui::EditMask m = ui::translateEditMask(QString::fromUtf8(c.delphi));
        EXPECT_EQ(m.qtMask, QString::fromUtf8(c.qt)) << c.delphi;
        EXPECT_EQ(m.saveLiterals, c.saveLiterals) << c.delphi;
    }
}

}  // namespace
