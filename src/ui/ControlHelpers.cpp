/*
 * Works on the live widgets of a window: it walks a container's children to switch editing on or
 * off, places tool bar buttons by tag, and steers focus and shortcut keys. Nothing is remembered
 * between calls, so a change in the children or their visibility takes effect at the next call.
 * The objects created here are handed to Qt parents, which delete them.
 */
#include "ControlHelpers.h"

#include "ControlKind.h"
#include "LanguageDispatcher.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace ui {
namespace {

QList<QWidget*> childControls(QWidget* parent) {
    return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// Widgets whose children are their own parts, not controls of the window.
bool composite(QWidget* w) {
    // A QScrollArea is exempt because it holds real controls of the window, while other scroll
    // areas, such as text editors and item views, have only their own parts inside.
    return controlKind(w) != ControlKind::Other || qobject_cast<QComboBox*>(w) != nullptr ||
           qobject_cast<QAbstractSpinBox*>(w) != nullptr || qobject_cast<QTabBar*>(w) != nullptr ||
           (qobject_cast<QAbstractScrollArea*>(w) != nullptr && qobject_cast<QScrollArea*>(w) == nullptr);
}

}  // namespace

// Changes the controls below the container, at any depth, but not the container itself.
void HabilitaControles(QWidget* container, bool enable) {
    if (container == nullptr)
        return;
    QWidget* root = container;
    // A scroll area holds its controls in its inner widget.
    if (auto* scroll = qobject_cast<QScrollArea*>(container);
        scroll != nullptr && scroll->widget() != nullptr)
        root = scroll->widget();
    for (QWidget* child : childControls(root)) {
        // Goes into plain containers first, so their controls are switched one by one. A nested
        // scroll area comes through here too, and the recursive call moves on to its inner widget.
        if (!composite(child) && !childControls(child).isEmpty())
            HabilitaControles(child, enable);
        switch (controlKind(child)) {
            case ControlKind::PlainEdit:
                // A line edit becomes read-only instead of disabled, so its text can still be
                // selected and copied.
                if (auto* edit = qobject_cast<QLineEdit*>(child))
                    edit->setReadOnly(!enable);
                else
                    child->setEnabled(enable);
                break;
            case ControlKind::OtherEdit:
            case ControlKind::Button:
            case ControlKind::RadioGroup:
            case ControlKind::CheckBox:
            case ControlKind::DateEdit:
            case ControlKind::LookupCombo:
            case ControlKind::Grid:
                child->setEnabled(enable);
                break;
            // Widgets of no listed kind keep their state; disabling a container here would also
            // disable the read-only edits inside it.
            case ControlKind::Other:
                break;
        }
    }
}

// Places the buttons from left to right in tag order, counting tags from 0 up to the number of
// children less one; a child with a tag outside that range is not moved. With widths 30, 20 and 25
// for tags 0, 1 and 2 and the second hidden, the visible ones land at 0 and 30.
void ReordenaBotoes(QWidget* toolbar) {
    if (toolbar == nullptr)
        return;
    const QList<QWidget*> children = childControls(toolbar);
    const int n = int(children.size());
    int x = 0;
    for (int t = 0; t < n; ++t) {
        for (QWidget* child : children) {
            if (tagOf(child) != t)
                continue;
            if (!child->isHidden()) {
                child->move(x, child->y());
                x += child->width();
            }
            // Only the first child with a given tag is placed; a second one with the same tag
            // stays where it is.
            break;
        }
    }
}

// Qt gives these two reasons when the window is activated or left and when a popup opens or
// closes, so the user has not moved to another control.
bool focusMovesWithinWindow(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

namespace {

// Page keys reach the page control after the focused control let them pass.
class PageKeys : public QObject {
public:
    // The tab widget is the parent, so the filter lives as long as the reference it holds.
    explicit PageKeys(QTabWidget& pages) : QObject(&pages), pages_(pages) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && changesPage(*static_cast<QKeyEvent*>(event)))
            pages_.tabBar()->setFocus(Qt::TabFocusReason);
        // The key is not consumed: the tab widget still receives it and changes the page, by then
        // with the focus on its tabs.
        return false;
    }

private:
    static bool changesPage(const QKeyEvent& key) {
        if (!(key.modifiers() & Qt::ControlModifier))
            return false;
        return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_PageUp ||
               key.key() == Qt::Key_PageDown;
    }

    QTabWidget& pages_;
};

}  // namespace

void pageChangeFocusesTabs(QTabWidget& pages) {
    pages.tabBar()->setFocusPolicy(Qt::StrongFocus);  // a click on a tab focuses the tabs first
    pages.installEventFilter(new PageKeys(pages));
}

QAction* actionForKey(const QList<QAction*>& actions, const QKeyEvent& key) {
    // Drops the keypad flag, so Ctrl+5 on the keypad matches a Ctrl+5 shortcut.
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    // The first enabled match in list order wins; a disabled action does not block a later one
    // with the same key.
    for (QAction* action : actions)
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return action;
    return nullptr;
}

QAction* addContextItem(QMenu& menu, QWidget* control, const char* name, const char* context,
                        const char* caption, const QList<QKeySequence>& keys) {
    // The menu owns the item; adding it to the control further down shares it without passing
    // ownership.
    QAction* item = menu.addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    bindText(item, "text", context, caption);
    item->setShortcuts(keys);
    // Limits the keys to the time when the focus is in the control or its children, so several
    // controls in one window can use the same keys.
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (control != nullptr)
        control->addAction(item);
    return item;
}

}  // namespace ui
