/*
 * Holds back user input to the program's other windows while a slow call runs. The constructor
 * installs an application-wide event filter at once and starts a single-shot timer, which needs a
 * running event loop to show the window after delayMs. Button, Esc and close box all lead to
 * cancelWait(), which runs the caller's callback at most once. Destroying the object ends the hold
 * and undoes the cursor change, if there was one.
 */
#include "ServiceWaitWindow.h"

#include "ErrorRouting.h"
#include "LanguageDispatcher.h"
#include "ToolButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace ui {

constexpr const char* kContext = "ui::ServiceWaitWindow";

// Swallows what the user aims at other windows; painting, timers and everything else go on.
class ServiceWaitWindow::InputHold final : public QObject {
public:
    explicit InputHold(QWidget& allowed) : allowed_(allowed) { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isUserInput(*event))
            return false;
        // A click on B_Cancelar has this window as its window() and passes; a click on a field
        // elsewhere returns true and goes no further.
        if (const auto* widget = qobject_cast<const QWidget*>(watched))
            return widget->window() != &allowed_;
        // Native input reaches the QWindow before any widget. Until the platform window exists
        // windowHandle() is null, so input to every QWindow is held.
        if (const auto* window = qobject_cast<const QWindow*>(watched))
            return window != allowed_.windowHandle();
        return false;
    }

private:
    static bool isUserInput(const QEvent& event) {
        switch (event.type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            case QEvent::Close:
                // A close() from code is not spontaneous and passes, so the program can still
                // close its windows.
                return event.spontaneous();  // the close box of another window
            default:
                return false;
        }
    }

    QWidget& allowed_;
};

ServiceWaitWindow::ServiceWaitWindow(const QString& waitingFor, std::function<void()> cancel, int delayMs)
    : Window(nullptr, kContext), cancel_(std::move(cancel)) {
    setObjectName(QStringLiteral("F_AguardaServico"));
    bindText(this, "windowTitle", kContext, "Aguarde");
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    B_Cancelar = addButton(QStringLiteral("B_Cancelar"), "&Cancelar", "Cancelar a espera");
    // Esc clicks the button, so it does nothing once cancelWait() has disabled it.
    addMenuItem(QStringLiteral("Cancelar1"), "&Cancelar", QKeySequence(Qt::Key_Escape), B_Cancelar);
    onClick(B_Cancelar, this, &ServiceWaitWindow::cancelWait);

    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    lblAguardando = new QLabel(waitingFor, content());
    lblAguardando->setObjectName(QStringLiteral("lblAguardando"));
    lblAguardando->setWordWrap(true);
    lblAguardando->setMinimumWidth(320);
    layout->addWidget(lblAguardando);
    pbEspera = new QProgressBar(content());
    pbEspera->setObjectName(QStringLiteral("pbEspera"));
    pbEspera->setRange(0, 0);  // how long the service takes is not known
    pbEspera->setTextVisible(false);
    layout->addWidget(pbEspera);
    adjustSize();

    // The hold starts here, not at the timeout, so clicks and keys made during the delay are
    // dropped too.
    hold_ = std::make_unique<InputHold>(*this);
    showTimer_ = new QTimer(this);
    showTimer_->setSingleShot(true);
    QObject::connect(showTimer_, &QTimer::timeout, this, guardedSlot([this] {
                         // The caller's wait cursor would hide that this window takes clicks.
                         QApplication::setOverrideCursor(Qt::ArrowCursor);
                         // Tells the destructor there is a cursor to pop; without it, a wait that
                         // ends before the delay would pop the caller's.
                         arrowCursor_ = true;
                         show();
                         raise();
                         activateWindow();
                     }));
    showTimer_->start(delayMs);
}

ServiceWaitWindow::~ServiceWaitWindow() {
    if (arrowCursor_)
        QApplication::restoreOverrideCursor();
}

void ServiceWaitWindow::cancelWait() {
    if (cancelled_)
        return;
    // Set before the callback runs, so a cancel arriving from inside it returns at the check
    // above.
    cancelled_ = true;
    B_Cancelar->setEnabled(false);
    lblAguardando->setText(text("Cancelando..."));
    if (cancel_)
        cancel_();
}

void ServiceWaitWindow::closeEvent(QCloseEvent* event) {
    // The window goes with the wait; closing it by hand gives the wait up.
    event->ignore();
    cancelWait();
}

}  // namespace ui
