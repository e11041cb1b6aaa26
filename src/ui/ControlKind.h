#pragma once
// The kinds of control the shared helpers tell apart (HabilitaControles), and the tag number of a
// control (ReordenaBotoes; 0 unless set, as every Delphi control starts).

#include <QString>

class QWidget;
class QObject;

namespace ui {

enum class ControlKind {
    PlainEdit,    // one-line edit without mask, data-bound edit
    OtherEdit,    // memo, masked edit, numeric edit, data-bound memo
    Button,       // push button, flat (speed) button
    RadioGroup,   // radio group, data-bound radio group
    CheckBox,     // check box, data-bound check box
    DateEdit,     // date edit (plain and data-bound)
    LookupCombo,  // data-bound lookup combo box
    Grid,         // data grid
    Other         // labels, panels, page controls, tabs, images, plain combo boxes, ...
};

// The kind of a widget: the one set with setControlKind, else decided by its class.
ControlKind controlKind(const QWidget* widget);
// Declares the kind of a widget of a class the toolkit does not know (for example the numeric edit).
void setControlKind(QWidget* widget, ControlKind kind);

int tagOf(const QObject* object);
void setTag(QObject* object, int tag);

}  // namespace ui
