#include "Window.h"

#include "WindowFit.h"

#include "DBGrid.h"
#include "Desktop.h"
#include "ErrorRouting.h"
#include "LanguageDispatcher.h"
#include "ToolButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {
namespace {

void paintWhite(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The 3 px bevel under the buttons: transparent, with a line along its bottom edge.
class BottomLine final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, height() - 2, width(), height() - 2);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, height() - 1, width(), height() - 1);
    }
};

// Panel_ToolBar: lays its three parts out as the templates align them (margin and button bar
// from the top, the bevel along the bottom).
class ToolBarPanel final : public QWidget {
public:
    using QWidget::QWidget;
    QWidget* top = nullptr;
    QWidget* bar = nullptr;
    QWidget* bevel = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override {
        top->setGeometry(0, 0, width(), 5);
        bar->setGeometry(0, 5, width(), 30);
        bevel->setGeometry(0, height() - 3, width(), 3);
    }
};

constexpr int kButtonHeight = 26;
constexpr int kButtonTop = 2;

}  // namespace

Window::Window(QWidget* parent, const char* context) : GuardedEvents(parent), context_(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* panel = new ToolBarPanel(this);
    panel->setObjectName(QStringLiteral("Panel_ToolBar"));
    panel->setFixedHeight(37);
    paintWhite(panel);
    panel->top = new QWidget(panel);
    panel->top->setObjectName(QStringLiteral("Panel_TopToolBar"));
    paintWhite(panel->top);
    panel->bar = new QWidget(panel);
    panel->bar->setObjectName(QStringLiteral("ToolBar1"));
    paintWhite(panel->bar);
    panel->bevel = new BottomLine(panel);
    panel->bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    panel->bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->bevel->raise();
    panelToolBar_ = panel;
    toolBar_ = panel->bar;
    layout->addWidget(panel);

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("Panel_Content"));
    layout->addWidget(content_, 1);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));

    watch(this);
}

Window::~Window() = default;

QString Window::text(const char* sourceText) const {
    return languageDispatcher().translate(context_.constData(), sourceText);
}

int Window::nextToolBarX() const {
    int x = 0;
    for (const QWidget* child : toolBar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        x = std::max(x, child->x() + child->width());
    return x;
}

ToolButton* Window::addButton(const QString& objectName, const char* caption, const char* hint, int width,
                              const QIcon& picture) {
    const int x = nextToolBarX();
    auto* b = new ToolButton(toolBar_);
    b->setObjectName(objectName);
    bindText(b, "text", context_.constData(), caption);
    if (hint != nullptr && *hint != '\0')
        bindText(b, "toolTip", context_.constData(), hint);
    b->setPicture(picture);
    b->setGeometry(x, kButtonTop, width, kButtonHeight);
    b->show();
    return b;
}

QWidget* Window::addSeparator(const QString& objectName, int width) {
    const int x = nextToolBarX();
    auto* s = new QWidget(toolBar_);
    s->setObjectName(objectName);
    paintWhite(s);
    s->setGeometry(x, kButtonTop, width, kButtonHeight);
    s->show();
    return s;
}

ToolButton* Window::button(const QString& objectName) const {
    return findChild<ToolButton*>(objectName);
}

void Window::setPopupMenuName(const QString& objectName) {
    popup_->setObjectName(objectName);
}

QAction* Window::addMenuItem(const QString& objectName, const char* caption, const QKeySequence& shortcut,
                             QAbstractButton* clicks) {
    QAction* action = popup_->addAction(QString());
    action->setObjectName(objectName);
    bindText(action, "text", context_.constData(), caption);
    if (!shortcut.isEmpty()) {
        QList<QKeySequence> keys{shortcut};
        // The keypad's Enter is the same key to the user.
        const QKeyCombination first = shortcut[0];
        if (shortcut.count() == 1 && first.key() == Qt::Key_Return)
            keys << QKeySequence(QKeyCombination(first.keyboardModifiers(), Qt::Key_Enter));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    addAction(action);  // the shortcut works while the menu is closed
    if (clicks != nullptr) {
        connect(action, &QAction::triggered, clicks, [clicks] {
            guarded([clicks] {
                if (clicks->isEnabled())
                    clicks->click();
            });
        });
    }
    return action;
}

QAction* Window::addMenuSeparator(const QString& objectName) {
    QAction* action = popup_->addSeparator();
    action->setObjectName(objectName);
    return action;
}

QAction* Window::menuItem(const QString& objectName) const {
    const QList<QAction*> items = popup_->actions();
    for (QAction* a : items)
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

int Window::showModal() {
    return desktop().runModal(*this);
}

void Window::watch(QObject* object) {
    object->installEventFilter(this);
    for (QObject* child : object->children())
        if (child->isWidgetType())
            watch(child);
}

namespace {

bool isUnusedAccelerator(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
           ((key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) ||
            (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9));
}

}  // namespace

bool Window::eventFilter(QObject* watched, QEvent* event) {
    bool filtered = true;  // a failed filter used the event up
    guarded([&] { filtered = filterEvent(watched, event); });
    return filtered;
}

bool Window::filterEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watch(child);
    } else if (event->type() == QEvent::KeyPress && isUnusedAccelerator(*static_cast<QKeyEvent*>(event))) {
        // Alt with a letter that no caption or item of the window takes (a disabled button's):
        // nothing happens, as with any accelerator; the letter is not typed into the field.
        return true;
    } else if (event->type() == QEvent::KeyPress && enterNavigation_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            QWidget* focus = QApplication::focusWidget();
            // Only the first delivery, to the focused control of this window (not a popup list).
            if (focus != nullptr && watched == focus && focus->window() == this) {
                bool used = false;
                guarded([&] { used = enterPressed(focus); });
                return used;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool Window::enterPressed(QWidget* focus) {
    for (QWidget* w = focus; w != nullptr && w != this; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<DBGrid*>(w)) {
            grid->selectNextColumn();
            return false;  // the grid gets the key too
        }
    }
    for (QWidget* w = focus; w != nullptr && w != this; w = w->parentWidget())
        if (qobject_cast<QPlainTextEdit*>(w) != nullptr || qobject_cast<QTextEdit*>(w) != nullptr)
            return false;
    // Enter walks the fields a clerk types into: the buttons beside them are Tab's stops (and act
    // on Space there), not Enter's.
    const auto isButton = [](QWidget* w) {
        const auto* button = qobject_cast<QAbstractButton*>(w);
        return button != nullptr && !button->isCheckable();
    };
    for (int step = 0; step < 32; ++step) {
        focusNextPrevChild(true);
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || now == focus || !isButton(now))
            break;
    }
    return true;
}

void Window::changeEvent(QEvent* event) {
    GuardedEvents::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return;
    for (const QWidget* w = this; w != nullptr; w = w->parentWidget())
        if (w == modal)
            return;  // the modal window itself, or one of its own
    // Later, once the window manager's own activation is through.
    QTimer::singleShot(0, modal, [modal] {
        if (modal->isVisible() && QApplication::activeModalWidget() == modal && !modal->isActiveWindow()) {
            modal->raise();
            modal->activateWindow();
        }
    });
}

void Window::keyPressEvent(QKeyEvent* event) {
    // Not QDialog's: Esc closes only through a menu item, Enter clicks no default button.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->ignore();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void Window::contextMenuEvent(QContextMenuEvent* event) {
    if (popup_->actions().isEmpty()) {
        QDialog::contextMenuEvent(event);
        return;
    }
    popup_->exec(event->globalPos());
}

void Window::showEvent(QShowEvent* event) {
    fitDropDowns(*this);
    if (!placed_) {
        // Centred on the screen the first time it shows, as the templates are, also when it has
        // an owner (QDialog would centre it on the owner, even a hidden one).
        placed_ = true;
        fitToContents(*this, toolBar_->mapTo(this, QPoint(nextToolBarX(), 0)).x());
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        shown();
}

}  // namespace ui
