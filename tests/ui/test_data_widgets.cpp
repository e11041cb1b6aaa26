/*
 * Sends key presses and mouse clicks to data-bound controls and checks both sides: what a control
 * shows for a row, and what reaches the query's field. The base fixture holds a form, the
 * in-memory farms and an open query; add() binds a control to a field of that query, so two
 * controls on one field see each other's edits. A derived fixture does the same for a date edit on
 * a second query. Tests that type make the form active first, because keyboard focus depends on
 * it. The scripted desktop records messages and beeps for the tests to check.
 */
#include "CapturedErrors.h"
#include "UiTestSupport.h"
#include "db/Errors.h"
#include "db/Field.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLabel.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/ErrorRouting.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

class DataWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(400, 300);
        // add() relies on form.layout(), so the layout has to exist before the first control is
        // added.
        new QVBoxLayout(&form);
    }
    template <typename W>
    W* add(const QString& field) {
        auto* w = new W(&form);
        form.layout()->addWidget(w);
        w->setDataSource(farms.get());
        w->setDataField(field);
        return w;
    }

    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope{desktop};
    uitest::FarmDatabase database;
    // Declared after the database it reads and before the form, so the form and its bound controls
    // are destroyed first, then the query, then the database.
    std::unique_ptr<db::Query> farms = database.farms();
    QWidget form;
};

TEST_F(DataWidgets, EditTypesUpperCaseThroughTheMaskIntoTheFieldAndStartsTheEdit) {
    auto* cep = add<ui::DBEdit>(QStringLiteral("CEP"));
    auto* nome = add<ui::DBEdit>(QStringLiteral("NOME"));
    nome->setUpperCase(true);
    // The limit cuts the typed name: "sao joao da serra" ends as "SAO JOAO D", ten characters with
    // the spaces.
    nome->setMaxLength(10);
    // The 1 between the semicolons keeps the literals in the stored value: 12345678 is stored as
    // 12345-678, dash included.
    farms->fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("99999\\-999;1;_"));
    farms->close();
    farms->open();  // the binding and the field's mask are taken again on reopen
    ASSERT_TRUE(uitest::showActive(form));
    farms->moveTo(1);  // BOA VISTA, no CEP
    EXPECT_EQ(nome->text(), QStringLiteral("BOA VISTA"));
    EXPECT_EQ(farms->state(), db::DataSetState::Browse);

    cep->setFocus();
    // Puts the cursor at the start of the mask without selecting anything, so the digits fill it
    // from the first place.
    cep->home(false);
    QTest::keyClicks(cep, QStringLiteral("12345678"));
    EXPECT_EQ(farms->state(), db::DataSetState::Edit);
    EXPECT_EQ(farms->fieldByName(QStringLiteral("CEP")).asString(), QStringLiteral("12345-678"));

    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, QStringLiteral("sao joao da serra"));
    EXPECT_EQ(farms->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("SAO JOAO D"));

    // After the post, leaving the row and coming back shows that the text was kept in the row and
    // not just in the control.
    farms->post();
    farms->moveTo(0);
    EXPECT_EQ(cep->text(), QStringLiteral("12345-678"));
    farms->moveTo(1);
    EXPECT_EQ(nome->text(), QStringLiteral("SAO JOAO D"));
}

TEST_F(DataWidgets, AMaskThatDropsLiteralsStoresOnlyTheTypedCharacters) {
    auto* cep = add<ui::DBEdit>(QStringLiteral("CEP"));
    // Set on the control this time, not on the field. The 0 between the semicolons leaves the dash
    // out of the stored value.
    cep->setEditMask(QStringLiteral("00000\\-000;0;_"));
    ASSERT_TRUE(uitest::showActive(form));
    farms->moveTo(1);
    cep->setFocus();
    cep->home(false);
    QTest::keyClicks(cep, QStringLiteral("87654321"));
    EXPECT_EQ(farms->fieldByName(QStringLiteral("CEP")).asString(), QStringLiteral("87654321"));
}

TEST_F(DataWidgets, ANumberTheFieldRefusesIsReportedOnLeavingTheEdit) {
    testing_support::CapturedErrors errors;
    auto* valor = add<ui::DBEdit>(QStringLiteral("VALOR"));
    auto* other = add<ui::DBEdit>(QStringLiteral("NOME"));
    ASSERT_TRUE(uitest::showActive(form));
    valor->setFocus();
    valor->selectAll();
    QTest::keyClicks(valor, QStringLiteral("12,5"));
    // The field already has the number while the edit still has the focus: each key that leaves a
    // valid number is written at once, with the comma read as the decimal separator.
    EXPECT_DOUBLE_EQ(farms->fieldByName(QStringLiteral("VALOR")).asFloat(), 12.5);
    QTest::keyClicks(valor, QStringLiteral("x"));
    EXPECT_TRUE(errors.isEmpty());  // half-typed: not reported while typing
    // Moving the focus is what reports the text "12,5x", once; the field keeps 12.5, the last
    // number it accepted.
    other->setFocus();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_DOUBLE_EQ(farms->fieldByName(QStringLiteral("VALOR")).asFloat(), 12.5);
}

TEST_F(DataWidgets, EditOfAReadOnlyQueryRefusesTheKey) {
    // Opened without the setCachedUpdates(true) that farms() uses, and expected to refuse edits.
    // The control is bound by hand because add() would bind it to farms.
    auto readOnly = std::make_unique<db::Query>();
    readOnly->setSql(QStringLiteral("SELECT NOME FROM FAZENDA ORDER BY ID"));
    readOnly->open();
    auto* nome = new ui::DBEdit(&form);
    nome->setDataSource(readOnly.get());
    nome->setDataField(QStringLiteral("NOME"));
    ASSERT_TRUE(uitest::showActive(form));
    nome->setFocus();
    QTest::keyClicks(nome, QStringLiteral("X"));
    EXPECT_EQ(nome->text(), QStringLiteral("SANTA RITA"));
    EXPECT_EQ(readOnly->state(), db::DataSetState::Browse);
    // A refused key gives a single beep and no message, and the query never enters the edit state.
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(DataWidgets, RadioGroupAndCheckBoxShowAndWriteTheirValues) {
    auto* radio = add<ui::DBRadioGroup>(QStringLiteral("FLAG"));
    radio->setColumns(2);
    radio->setItems({QStringLiteral("Sim "), QStringLiteral("Não")});
    // Values pair with the items by position: item 0 writes "1" and item 1 writes "0".
    radio->setValues({QStringLiteral("1"), QStringLiteral("0")});
    auto* check = add<ui::DBCheckBox>(QStringLiteral("FLAG"));
    ASSERT_TRUE(uitest::showActive(form));

    const struct {
        int row;
        int item;
        bool checked;
    } shown[] = {{0, 0, true}, {1, 1, false}, {2, -1, false}};  // FLAG 1, 0, null
    // A null FLAG matches neither value, so no radio item is chosen (-1) and the box is unchecked,
    // just as it is for 0.
    for (const auto& s : shown) {
        farms->moveTo(s.row);
        EXPECT_EQ(radio->itemIndex(), s.item) << "row " << s.row;
        EXPECT_EQ(check->isChecked(), s.checked) << "row " << s.row;
    }

    farms->moveTo(1);
    QSignalSpy clicked(radio, &ui::DBRadioGroup::itemClicked);
    // On the indicator: a radio button only takes clicks on its indicator and caption.
    QTest::mouseClick(radio->button(0), Qt::LeftButton, {}, QPoint(6, radio->button(0)->height() / 2));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(farms->state(), db::DataSetState::Edit);
    EXPECT_EQ(farms->fieldByName(QStringLiteral("FLAG")).asString(), QStringLiteral("1"));
    EXPECT_TRUE(check->isChecked());  // the other control on the field follows

    // The box was checked by the radio click above, so this click unchecks it: the field goes from
    // 1 to 0 and the radio group moves to item 1.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    EXPECT_EQ(farms->fieldByName(QStringLiteral("FLAG")).asString(), QStringLiteral("0"));
    EXPECT_EQ(radio->itemIndex(), 1);
}

TEST_F(DataWidgets, MemoKeepsToItsMaximumLength) {
    auto* memo = add<ui::DBMemo>(QStringLiteral("OBS"));
    memo->setMaxLength(5);
    ASSERT_TRUE(uitest::showActive(form));
    memo->setFocus();
    // Seven keys against a limit of five: "f" and "g" reach neither the memo nor the field.
    QTest::keyClicks(memo, QStringLiteral("abcdefg"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcde"));
    EXPECT_EQ(farms->fieldByName(QStringLiteral("OBS")).asString(), QStringLiteral("abcde"));
}

TEST_F(DataWidgets, ComboLabelAndLookupFollowTheRow) {
    auto* combo = add<ui::DBComboBox>(QStringLiteral("SITUACAO"));
    combo->setItems({QStringLiteral("B"), QStringLiteral("D")});
    // The format is written with a comma for thousands and a point for decimals, but the text
    // shown has them the other way round: 1234.5 becomes "1.234,50".
    farms->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    auto* label = add<ui::DBLabel>(QStringLiteral("VALOR"));
    // A second query over the same table serves as the list, so searching it for a name is
    // separate from the row the form is on.
    auto names = database.farms();
    auto* lookup = add<ui::DBLookupComboBox>(QStringLiteral("ID"));
    lookup->setListSource(names.get());
    // The lookup finds the list row whose ID equals the bound field and shows its NOME: ID 3 gives
    // AGUA LIMPA.
    lookup->setKeyField(QStringLiteral("ID"));
    lookup->setListField(QStringLiteral("NOME"));

    farms->moveTo(0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("D"));
    EXPECT_EQ(label->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(lookup->currentText(), QStringLiteral("SANTA RITA"));
    farms->moveTo(2);
    EXPECT_EQ(combo->currentIndex(), -1);
    // The half is rounded away from zero. As a binary double 2.005 lies just below the half, so
    // rounding its exact binary value would give -2,00.
    EXPECT_EQ(label->text(), QStringLiteral("-2,01"));
    EXPECT_EQ(lookup->currentText(), QStringLiteral("AGUA LIMPA"));
    EXPECT_EQ(names->recNo(), 0);  // reading the list does not move it

    ASSERT_TRUE(uitest::showActive(form));
    combo->setFocus();
    // SITUACAO is null on this row and nothing is chosen, so Down goes to the first item, "B", and
    // writes it to the field without leaving the control.
    QTest::keyClick(combo, Qt::Key_Down);  // a drop-down list chooses with the arrow keys
    EXPECT_EQ(farms->fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("B"));
}

TEST_F(DataWidgets, ComboShowsCaptionsAndStoresTheirValues) {
    // Captions in the clerk's language, values as the database keeps them.
    auto* combo = add<ui::DBComboBox>(QStringLiteral("SITUACAO"));
    // Value and caption pair by position: "D" is shown as "Free" and "B" as "Blocked". The earlier
    // test sets items only, and there the caption itself is stored.
    combo->setValues({QStringLiteral("B"), QStringLiteral("D")});
    combo->setItems({QStringLiteral("Blocked"), QStringLiteral("Free")});
    farms->moveTo(0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Free"));
    farms->moveTo(2);
    EXPECT_EQ(combo->currentIndex(), -1);
    ASSERT_TRUE(uitest::showActive(form));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Blocked"));
    EXPECT_EQ(farms->fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("B"));
}

// A date edit between two other controls, bound to the farms' expiry dates, as a clerk reaches it:
// with Tab from the control before it.
class DateEdits : public DataWidgets {
protected:
    void SetUp() override {
        // The base creates the form's layout, which the lines below add to.
        DataWidgets::SetUp();
        antes = new QLineEdit(&form);
        form.layout()->addWidget(antes);
        data = new ui::DBDateEdit(&form);
        form.layout()->addWidget(data);
        // Bound by hand because add() uses farms, whose SELECT has no VALIDADE.
        data->setDataSource(datas.get());
        data->setDataField(QStringLiteral("VALIDADE"));
        // Created last on purpose of order: Qt's default Tab order follows creation, so Tab goes
        // from antes to data to depois.
        depois = new QLineEdit(&form);
        form.layout()->addWidget(depois);
        ASSERT_TRUE(uitest::showActive(form));
    }
    // Moves to the row first, then enters by keyboard, since arriving with Tab is what selects the
    // whole date. A failed assertion here ends this helper only, not the test that called it.
    void entra(int linha) {
        datas->moveTo(linha);
        antes->setFocus();
        QTest::keyClick(antes, Qt::Key_Tab);
        ASSERT_TRUE(data->hasFocus());
    }
    QDate validade() { return datas->fieldByName(QStringLiteral("VALIDADE")).asDateTime().date(); }

    std::unique_ptr<db::Query> datas = database.farmDates();
    QLineEdit* antes = nullptr;
    ui::DBDateEdit* data = nullptr;
    QLineEdit* depois = nullptr;
};

TEST_F(DateEdits, TakeADateTypedWithOrWithoutSeparatorsOverADateOrIntoTheEmptyEdit) {
    // Dates are read day first, so "1/2/2026" is 1 February. An empty string stands for clearing
    // the edit, and its invalid QDate means the field must become null.
    const struct {
        int row;  // 0 holds 30/06/2025, 1 is empty
        const char* typed;
        QDate expected;
    } cases[] = {
        {0, "31/12/2026", QDate(2026, 12, 31)}, {0, "31122026", QDate(2026, 12, 31)},
        {1, "31/12/2026", QDate(2026, 12, 31)}, {1, "31122026", QDate(2026, 12, 31)},
        {1, "1/2/2026", QDate(2026, 2, 1)},     {0, "", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Drops the edit made by the previous case, so each case starts from the stored date, or
        // from none on row 1.
        datas->cancelUpdates();
        entra(c.row);
        EXPECT_EQ(data->selectedText(), data->text()) << "Tab selects the whole date: typing replaces it";
        // Typing an empty string sends no key at all; Backspace deletes the selected date instead.
        if (*c.typed == 0)
            QTest::keyClick(data, Qt::Key_Backspace);
        QTest::keyClicks(data, QString::fromLatin1(c.typed));
        QTest::keyClick(data, Qt::Key_Tab);
        EXPECT_TRUE(depois->hasFocus()) << "Tab leaves the edit";
        EXPECT_EQ(datas->state(), db::DataSetState::Edit);
        EXPECT_EQ(datas->fieldByName(QStringLiteral("VALIDADE")).isNull(), !c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(validade(), c.expected);
        }
        // On leaving, the text is rewritten in full: "31122026" shows as 31/12/2026 and "1/2/2026"
        // as 01/02/2026.
        EXPECT_EQ(data->text(),
                  c.expected.isValid() ? c.expected.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(DateEdits, RefuseWhatIsNotADateWithAMessageAndKeepTheClerkInTheEdit) {
    entra(0);
    // The eight digits already form a date, so the field now holds 31/12/2026; the checks in the
    // loop below compare against it.
    QTest::keyClicks(data, QStringLiteral("31122026xy"));
    EXPECT_EQ(data->text(), QStringLiteral("31122026")) << "letters are not taken";
    EXPECT_GT(desktop.beeps, 0);
    // A day that February does not have, a date without a year, and a year of two digits.
    for (const char* typed : {"31/02/2026", "3112", "31/12/26"}) {
        SCOPED_TRACE(typed);
        // Cleared in each round, so that the count of one below belongs to this text alone.
        desktop.messages.clear();
        data->selectAll();
        QTest::keyClicks(data, QString::fromLatin1(typed));
        QTest::keyClick(data, Qt::Key_Tab);
        // Lets events queued by the Tab run before the messages and the focus are checked.
        QCoreApplication::processEvents();
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages.front().text, ui::DBDateEdit::invalidDateMessage());
        EXPECT_EQ(desktop.messages.front().text,
                  QStringLiteral("Data inválida! Informe a data no formato dd/mm/aaaa."));
        EXPECT_TRUE(data->hasFocus()) << "the clerk stays to correct it";
        EXPECT_EQ(validade(), QDate(2026, 12, 31)) << "the field keeps the last date typed";
    }
    // The edit still holds "31/12/26" from the last round, so writing it to the field is refused
    // with an exception.
    EXPECT_THROW(data->updateRecord(), db::Abort) << "a save stops on the text that is not a date";
}

TEST_F(DateEdits, TheCalendarOpensOnTheFieldsDateOrTodayAndAPickedDayIsWritten) {
    for (const int row : {0, 1}) {
        entra(row);
        QTest::keyClick(data, Qt::Key_Down, Qt::AltModifier);
        QCalendarWidget* calendario = data->openCalendar();
        ASSERT_NE(calendario, nullptr);
        // Row 0 opens on its stored 30/06/2025; row 1 has no date and opens on today.
        const QDate inicio = row == 0 ? QDate(2025, 6, 30) : QDate::currentDate();
        EXPECT_EQ(calendario->selectedDate(), inicio);
        EXPECT_EQ(calendario->yearShown(), inicio.year());
        EXPECT_EQ(calendario->monthShown(), inicio.month());
        // The keys go to whichever widget has the focus, as the calendar takes them in an inner
        // view. Right moves one day on, for row 0 from 30/06 to 01/07/2025, across the month's
        // end, and Return picks that day.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(data->openCalendar(), nullptr);
        EXPECT_TRUE(data->hasFocus());
        EXPECT_EQ(validade(), inicio.addDays(1));
        EXPECT_EQ(data->text(), inicio.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    }
}

TEST_F(DataWidgets, DateEditHasAnEmptyState) {
    // Not bound to any query: the edit keeps a value of its own, and with none set value() is an
    // invalid QDate.
    auto* date = new ui::DBDateEdit(&form);
    EXPECT_TRUE(date->isEmpty());
    EXPECT_FALSE(date->value().isValid());
    date->setValue(QDate(2024, 2, 29));
    EXPECT_EQ(date->text(), QStringLiteral("29/02/2024"));
    date->clearValue();
    EXPECT_TRUE(date->isEmpty());
}

}  // namespace
