#pragma once
// Shared helpers that work on controls.

#include <QKeySequence>
#include <QList>

class QAction;
class QFocusEvent;
class QKeyEvent;
class QMenu;
class QTabWidget;
class QWidget;

namespace ui {

// Recursive enabling of a data-entry area. For each child control, in child order: a child that
// holds controls of its own is treated first with the same flag; then, by its kind, one-line edits
// (plain and data-bound) become read-only when disabling, every other edit, buttons, radio groups,
// check boxes, date edits, lookup combo boxes and grids are enabled or disabled, and anything else
// (labels, panels, group boxes, page controls) stays as it is. Controls the toolkit builds from
// parts (an edit inside a date edit, the buttons of a radio group, a grid's scroll bars) are
// switched as one control, not part by part.
void HabilitaControles(QWidget* container, bool enable);

// Lays the visible buttons of a tool bar out left to right by their tags: for each tag t from 0
// to n-1 (n = number of child controls), the first child tagged t, if visible, goes to the next
// free position. Hidden children, children with no tag in range and second children with a used
// tag keep their position.
void ReordenaBotoes(QWidget* toolbar);

// True when the focus moves between controls of a window; false when the window itself loses or
// regains activation or a popup opens over it. Enter and exit handlers run only for the first:
// a message box raised by a tool bar button must not run the exit check of the focused edit.
bool focusMovesWithinWindow(const QFocusEvent& event);

// A page change by the user (a click on a tab, Ctrl+Tab, Ctrl+Page Up/Down) takes the focus to the
// tabs first, so it does not enter the first control of the new page: entering some controls
// starts work (a detail grid starts a row), which waits until the user goes there.
void pageChangeFocusesTabs(QTabWidget& pages);

// The enabled action among `actions` one of whose keys is the key pressed, or nullptr.
QAction* actionForKey(const QList<QAction*>& actions, const QKeyEvent& key);

// An item of a control's context menu: named, its caption translated in `context`, its keys
// acting while the focus is in `control` (when given, the item is added to it as well).
QAction* addContextItem(QMenu& menu, QWidget* control, const char* name, const char* context,
                        const char* caption, const QList<QKeySequence>& keys);

}  // namespace ui
