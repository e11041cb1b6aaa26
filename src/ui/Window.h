#pragma once
// The shell every window of the module shares: a white tool bar strip across the top
// ("Panel_ToolBar", 37 px) holding a 5 px margin ("Panel_TopToolBar"), the button bar
// ("ToolBar1", 30 px) with flat bold navy caption buttons, and a bottom line ("Bevel_Panel");
// the window's own controls go into content() below it. A window opens centred on the screen the
// first time it shows, whether it has an owner or not.
//
// Behaviour a window switches on:
//  - a popup menu (right click on the window) whose items carry shortcuts that work while the
//    menu is closed; an item can click a tool bar button (Esc → "&Sair" closes the window);
//  - Enter-key navigation, seen by the window before the focused control: in a grid the selected
//    column moves one to the right (from the last back to the first) and the grid still gets the
//    key; in a multi-line text box the key is left alone; anywhere else it is swallowed and the
//    focus moves to the next control in tab order.
// QDialog's own Esc (reject) and Enter (default button) handling is off: a window closes on Esc
// only through a menu item that asks for it.
//
// Captions and hints given as source texts follow the language dispatcher under the window's
// translation context.

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include "GuardedEvents.h"

class QMenu;
class QAction;
class QAbstractButton;

namespace ui {

class ToolButton;

class Window : public GuardedEvents<QDialog> {
    Q_OBJECT
public:
    // `context` is the window's translation context (its class name, as in the .ts files).
    explicit Window(QWidget* parent = nullptr, const char* context = "ui");
    ~Window() override;

    QWidget* toolBarPanel() const { return panelToolBar_; }  // Panel_ToolBar
    QWidget* toolBar() const { return toolBar_; }            // ToolBar1
    QWidget* content() const { return content_; }

    // A caption button at the right of the last tool bar control. Caption and hint are source
    // texts of the window's context (caption with '&' for the accelerator).
    ToolButton* addButton(const QString& objectName, const char* caption, const char* hint, int width = 65,
                          const QIcon& picture = QIcon());
    // A blank divider of the tool bar.
    QWidget* addSeparator(const QString& objectName, int width);
    ToolButton* button(const QString& objectName) const;

    // The window's popup menu (objectName as the window calls it, e.g. "PopupMenu1").
    QMenu* popupMenu() const { return popup_; }
    void setPopupMenuName(const QString& objectName);
    // A menu item; its shortcut works while the menu is closed. With `clicks`, choosing it clicks
    // that button (nothing when the button is disabled).
    QAction* addMenuItem(const QString& objectName, const char* caption, const QKeySequence& shortcut = {},
                         QAbstractButton* clicks = nullptr);
    QAction* addMenuSeparator(const QString& objectName);
    QAction* menuItem(const QString& objectName) const;

    void setEnterNavigation(bool on) { enterNavigation_ = on; }
    bool enterNavigation() const { return enterNavigation_; }

    const char* translationContext() const { return context_.constData(); }
    // The text of the window's context in the active language.
    QString text(const char* sourceText) const;

    // Shows the window modally through the desktop service and returns its result.
    int showModal();

protected:
    // Qt calls the filter of every watched control; it runs filterEvent() inside the error guard.
    bool eventFilter(QObject* watched, QEvent* event) final;
    // The window's event filter over its controls; a derived window calls the base's for what it
    // does not use up.
    virtual bool filterEvent(QObject* watched, QEvent* event);
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A window made active while a modal window it does not own stands open (the window manager's
    // pick when an outside program, a document's viewer, closes) hands the activation on to that
    // modal window: its keys would otherwise go nowhere until a click.
    void changeEvent(QEvent* event) override;
    // The window's show handler: runs once per showing, once the window is shown; not when a
    // minimised window comes back (the platform shows it again, spontaneously).
    virtual void shown() {}
    // Enter pressed with `focus` focused; true when the key was used up.
    virtual bool enterPressed(QWidget* focus);

private:
    void watch(QObject* object);
    int nextToolBarX() const;

    QByteArray context_;
    QWidget* panelToolBar_;
    QWidget* toolBar_;
    QWidget* content_;
    QMenu* popup_;
    bool enterNavigation_ = false;
    bool placed_ = false;
};

}  // namespace ui
