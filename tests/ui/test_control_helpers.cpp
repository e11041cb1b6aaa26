/*
 * Checks the helper that switches the controls under a widget on or off, and the one that lines up
 * a toolbar's children by tag. The first runs on panels with mixed controls, because the kind of
 * control decides whether it turns read only, is disabled or is left alone. The second runs on
 * toolbars that are not shown, with positions read straight after the call.
 */
#include "ui/ControlHelpers.h"
#include "ui/ControlKind.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/ToolButton.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

TEST(HabilitaControles, EditsBecomeReadOnlyOtherControlsDisabledContainersUntouched) {
    QWidget panel;
    auto* group = new QGroupBox(&panel);
    auto* edit = new QLineEdit(group);
    auto* check = new QCheckBox(group);

    ui::HabilitaControles(&panel, false);
    EXPECT_TRUE(edit->isReadOnly());
    // Read only but still enabled, so the text can take the focus and be selected and copied.
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_TRUE(group->isEnabled());

    ui::HabilitaControles(&panel, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(check->isEnabled());
}

TEST(HabilitaControles, ChoosesByKindOfControl) {
    QWidget panel;
    auto* dbEdit = new ui::DBEdit(&panel);
    auto* masked = new QLineEdit(&panel);
    // The mask alone changes the outcome: this edit is disabled, where a plain QLineEdit turns
    // read only.
    masked->setInputMask(QStringLiteral("00000-000"));
    auto* memo = new ui::DBMemo(&panel);
    auto* radio = new ui::DBRadioGroup(&panel);
    radio->setItems({QStringLiteral("Sim "), QStringLiteral("Não")});
    auto* button = new ui::ToolButton(&panel);
    auto* label = new QLabel(&panel);
    auto* numeric = new QLineEdit(&panel);
    ui::setControlKind(numeric, ui::ControlKind::OtherEdit);  // as the numeric edit declares itself

    ui::HabilitaControles(&panel, false);
    EXPECT_TRUE(dbEdit->isReadOnly() && dbEdit->isEnabled());
    EXPECT_FALSE(masked->isEnabled());
    EXPECT_FALSE(masked->isReadOnly());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_FALSE(radio->isEnabled());
    EXPECT_TRUE(radio->button(0)->isEnabled() == false);  // through its group only
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    EXPECT_FALSE(numeric->isEnabled());
    EXPECT_FALSE(numeric->isReadOnly());
}

TEST(ReordenaBotoes, LaysVisibleButtonsOutByTag) {
    QWidget toolbar;
    const int tags[] = {2, 0, 1};
    const int widths[] = {50, 60, 70};
    ui::ToolButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new ui::ToolButton(&toolbar);
        buttons[i]->setTag(tags[i]);
        // Starting positions are 300, 310 and 320, so an x below 300 can only come from the
        // layout.
        buttons[i]->setGeometry(300 + i * 10, 2, widths[i], 26);
    }
    ui::ReordenaBotoes(&toolbar);
    EXPECT_EQ(buttons[1]->x(), 0);    // tag 0
    EXPECT_EQ(buttons[2]->x(), 60);   // tag 1
    EXPECT_EQ(buttons[0]->x(), 130);  // tag 2

    buttons[2]->hide();
    // Tag 2 now follows tag 0 directly, at 0 + 60 = 60, the same x the hidden button still has.
    ui::ReordenaBotoes(&toolbar);
    EXPECT_EQ(buttons[0]->x(), 60);
    EXPECT_EQ(buttons[2]->x(), 60);  // hidden: keeps its place
    EXPECT_EQ(buttons[0]->y(), 2);
}

TEST(ReordenaBotoes, ChildrenOutOfRangeOrWithAUsedTagKeepTheirPlace) {
    QWidget toolbar;
    // Both this child and the next have tag 0; the earlier child gets the place and the later one
    // is not moved.
    auto* first = new QWidget(&toolbar);  // no tag: 0, as every control starts
    first->setGeometry(10, 0, 20, 26);
    auto* second = new QWidget(&toolbar);
    ui::setTag(second, 0);
    second->setGeometry(100, 0, 20, 26);
    auto* far = new QWidget(&toolbar);
    // With three children the places are 0 to 2, so 3 is just past the end.
    ui::setTag(far, 3);
    far->setGeometry(200, 0, 20, 26);
    ui::ReordenaBotoes(&toolbar);
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(second->x(), 100);
    EXPECT_EQ(far->x(), 200);
}

}  // namespace
