// TNumEdit: parsing, display with and without the focus, key filtering and the range check.

#include "CapturedErrors.h"
#include "db/Errors.h"
#include "forms/NumEdit.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using quaro::TNumEdit;

namespace {

// Each row pairs a text with its parsed value. Full stops are skipped as thousands marks, the
// first comma starts the decimals and later commas are dropped, so "1,2,3" gives 1.23. A minus
// counts at the front but is ignored between digits ("12-3" gives 123), and a text without digits
// gives 0. Typing differs: a full stop pressed in the edit acts as the decimal separator.
TEST(NumEditParse, ReadsDigitsAndTheFirstDecimalSeparator) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.234,5", 1234.5}, {"-0,50", -0.5}, {"abc", 0}, {"", 0},          {"-", 0},
                 {"12-3", 123},       {"1,2,3", 1.23}, {" 7 ", 7}, {"-1.000", -1000}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TNumEdit::parse(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Puts the edit beside a plain line edit, which gives the focus somewhere to go when a test calls
// leave(). Typed keys go to the edit, which has the focus from the start.
class NumEditTest : public ::testing::Test {
protected:
    NumEditTest() {
        auto* layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        // Keyboard focus exists only in an active window, so activation comes before setFocus()
        // and the events are run before a test starts.
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        QApplication::processEvents();
    }
    void type(const QString& keys) { QTest::keyClicks(edit, keys); }
    void leave() {
        other->setFocus();
        QApplication::processEvents();
    }

    // The order matters: the scope refers to the desktop, and both outlive the window, since
    // members are destroyed in reverse. The two edits belong to the window as their Qt parent.
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope{desktop};
    QWidget window;
    TNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(NumEditTest, ShowsPlainTextWithTheFocusAndTheFormattedValueWithout) {
    ASSERT_TRUE(edit->hasFocus());
    // With everything selected, "12" replaces the initial text instead of joining it.
    edit->selectAll();
    type(QStringLiteral("12"));
    leave();
    EXPECT_EQ(edit->formattedText(), QStringLiteral("12,00"));
    EXPECT_DOUBLE_EQ(edit->Value(), 12);

    edit->setValue(1234567.5);
    // text() stays free of thousands marks even without the focus; they show up in formattedText()
    // alone.
    EXPECT_EQ(edit->text(), QStringLiteral("1234567,50"));
    EXPECT_EQ(edit->formattedText(), QStringLiteral("1.234.567,50"));
    edit->setShowSeparator(false);
    EXPECT_EQ(edit->formattedText(), QStringLiteral("1234567,50"));
    edit->setDecimals(0);
    // Without decimals the 1234567,50 is rounded up, not cut.
    EXPECT_EQ(edit->text(), QStringLiteral("1234568"));
}

// Ctrl+A selects the whole number, and what is typed then replaces it; other control keys are
// still refused with a beep.
TEST_F(NumEditTest, CtrlASelectsAllAndTypingReplacesTheNumber) {
    edit->setDecimals(0);
    edit->setText(QStringLiteral("99999"));
    // The caret stands at the end with nothing selected, so the selection found below can come
    // only from Ctrl+A.
    edit->setCursorPosition(5);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("99999"));
    type(QStringLiteral("300"));
    EXPECT_EQ(edit->text(), QStringLiteral("300"));
    EXPECT_DOUBLE_EQ(edit->Value(), 300);
    const int beeps = desktop.beeps;
    QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(desktop.beeps, beeps + 1);
    EXPECT_EQ(edit->text(), QStringLiteral("300"));
}

TEST_F(NumEditTest, MinusTogglesTheSignAndKeepsTheCaretOnItsDigit) {
    edit->setText(QStringLiteral("15,00"));
    edit->setCursorPosition(1);  // after the "1"
    type(QStringLiteral("-"));
    EXPECT_EQ(edit->text(), QStringLiteral("-15,00"));
    // The sign put in front moves each digit one place right, so the caret goes from 1 to 2 and
    // stays behind the "1"; removing the sign takes it back.
    EXPECT_EQ(edit->cursorPosition(), 2);
    type(QStringLiteral("-"));
    EXPECT_EQ(edit->text(), QStringLiteral("15,00"));
    EXPECT_EQ(edit->cursorPosition(), 1);
    // With the whole text selected the minus simply replaces it.
    edit->selectAll();
    type(QStringLiteral("-"));
    // A lone minus is allowed as the start of a number and counts as 0.
    EXPECT_EQ(edit->text(), QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(edit->Value(), 0);
}

TEST_F(NumEditTest, TheDecimalPartNeverGrowsPastDecimals) {
    edit->setText(QStringLiteral("3,14"));
    edit->setCursorPosition(4);
    // Both decimals are used and the caret is at the end, so there is no digit to overwrite and
    // the key is refused.
    type(QStringLiteral("5"));
    EXPECT_EQ(edit->text(), QStringLiteral("3,14"));
    EXPECT_EQ(desktop.beeps, 1);
    edit->setCursorPosition(3);  // between 1 and 4
    // Inside a full decimal part a digit overwrites the one after the caret: the 9 takes the place
    // of the 4.
    type(QStringLiteral("9"));
    EXPECT_EQ(edit->text(), QStringLiteral("3,19"));
    // A full stop is the decimal separator; with one already there the caret jumps behind it.
    edit->setCursorPosition(0);
    type(QStringLiteral("."));
    EXPECT_EQ(edit->text(), QStringLiteral("3,19"));
    EXPECT_EQ(edit->cursorPosition(), 2);
    // Letters are refused with a beep.
    type(QStringLiteral("a"));
    EXPECT_EQ(edit->text(), QStringLiteral("3,19"));
    // The total covers the refused 5 and the letter; overwriting a digit and jumping over the
    // separator made no sound.
    EXPECT_EQ(desktop.beeps, 2);
}

TEST_F(NumEditTest, DecimalSeparatorInsertedCutsTheDigitsBeyondDecimals) {
    edit->setText(QStringLiteral("12345"));
    edit->setCursorPosition(1);
    type(QStringLiteral(","));
    // The comma after the 1 would give "1,2345"; two decimals are kept, so 4 and 5 are dropped.
    EXPECT_EQ(edit->text(), QStringLiteral("1,23"));
}

TEST_F(NumEditTest, NoDecimalsRefusesTheSeparator) {
    edit->setDecimals(0);
    edit->setText(QStringLiteral("12"));
    edit->setCursorPosition(2);
    type(QStringLiteral(","));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(desktop.beeps, 1);
}

TEST_F(NumEditTest, NothingGoesBeforeTheMinusSign) {
    edit->setText(QStringLiteral("-5,00"));
    // The caret is in front of the sign, where a digit would give "7-5,00".
    edit->setCursorPosition(0);
    type(QStringLiteral("7"));
    EXPECT_EQ(edit->text(), QStringLiteral("-5,00"));
}

TEST_F(NumEditTest, OutOfRangeKeepsTheFocusAndSuppressesTheExitEvent) {
    edit->MinValue = 1;
    edit->MaxValue = 10;
    int exits = 0, outOfRange = 0;
    QObject::connect(edit, &TNumEdit::exited, [&] { ++exits; });
    edit->setValue(11);
    leave();
    // A second pass lets whatever the focus change has queued finish before the focus is checked.
    QApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(desktop.beeps, 1);

    // A handler takes the place of the beep: the beep count stays at 1 while the handler's own
    // count rises.
    edit->OnOutOfRange = [&] { ++outOfRange; };
    leave();
    QApplication::processEvents();
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(desktop.beeps, 1);

    // The limits belong to the range, so 10 passes with MaxValue 10, and this is the first exit
    // reported.
    edit->setValue(10);
    leave();
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(exits, 1);
}

// A range check that fails reaches the error routing once, from inside Qt's focus change, and the
// edit still takes the focus back with the value selected.
TEST_F(NumEditTest, AFailingRangeCheckIsReportedOnceAndTheFocusComesBack) {
    testing_support::CapturedErrors errors;
    edit->MaxValue = 10;
    edit->setValue(11);
    edit->OnOutOfRange = [] { throw db::Error(QStringLiteral("range check failed")); };
    leave();
    QApplication::processEvents();
    // Comparing with a list of one entry checks the message and also that it was reported a single
    // time.
    EXPECT_EQ(errors, QStringList{QStringLiteral("range check failed")});
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
}

}  // namespace
