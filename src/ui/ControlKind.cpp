/*
 * Sorts widgets into the kinds by which they are switched, and keeps their tag numbers.
 * controlKind looks first for a property that setControlKind writes, then runs through class tests
 * where the first match wins. tagOf and setTag make the same split, between the tag a ToolButton
 * holds itself and a property on other objects, so a tag is to be read and written through this
 * pair.
 */
#include "ControlKind.h"

#include "DBCheckBox.h"
#include "DBDateEdit.h"
#include "DBEdit.h"
#include "DBGrid.h"
#include "DBLookupComboBox.h"
#include "DBMemo.h"
#include "DBRadioGroup.h"
#include "ToolButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace ui {
namespace {

constexpr const char* kKindProperty = "quaroControlKind";

}  // namespace

void setControlKind(QWidget* widget, ControlKind kind) {
    widget->setProperty(kKindProperty, int(kind));
}

ControlKind controlKind(const QWidget* widget) {
    const QVariant declared = widget->property(kKindProperty);
    if (declared.isValid())
        return ControlKind(declared.toInt());
    // Tested ahead of QLineEdit on purpose: a DBEdit with a mask stays PlainEdit, whereas a bare
    // QLineEdit with a mask comes out below as OtherEdit.
    if (qobject_cast<const DBEdit*>(widget) != nullptr)
        return ControlKind::PlainEdit;
    // A DBDateEdit is also a QLineEdit, so if this test came after the next one, an unmasked date
    // edit would count as PlainEdit.
    if (qobject_cast<const DBDateEdit*>(widget) != nullptr)
        return ControlKind::DateEdit;
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->inputMask().isEmpty() ? ControlKind::PlainEdit : ControlKind::OtherEdit;
    if (qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
        qobject_cast<const QTextEdit*>(widget) != nullptr)
        return ControlKind::OtherEdit;
    if (qobject_cast<const DBRadioGroup*>(widget) != nullptr)
        return ControlKind::RadioGroup;
    // Has to precede the QAbstractButton test, since a check box is an abstract button too.
    if (qobject_cast<const QCheckBox*>(widget) != nullptr)
        return ControlKind::CheckBox;
    // A lone radio button is not a radio group: the group it belongs to is what gets switched.
    if (qobject_cast<const QRadioButton*>(widget) != nullptr)
        return ControlKind::Other;
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr)
        return ControlKind::Button;
    if (qobject_cast<const QDateEdit*>(widget) != nullptr)
        return ControlKind::DateEdit;
    if (qobject_cast<const DBLookupComboBox*>(widget) != nullptr)
        return ControlKind::LookupCombo;
    if (qobject_cast<const DBGrid*>(widget) != nullptr)
        return ControlKind::Grid;
    return ControlKind::Other;
}

int tagOf(const QObject* object) {
    if (const auto* button = qobject_cast<const ToolButton*>(object))
        return button->tag();
    const QVariant tag = object->property("tag");
    return tag.isValid() ? tag.toInt() : 0;
}

void setTag(QObject* object, int tag) {
    if (auto* button = qobject_cast<ToolButton*>(object))
        button->setTag(tag);
    else
        object->setProperty("tag", tag);
}

}  // namespace ui
