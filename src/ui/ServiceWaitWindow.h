#pragma once
// The small window of a wait for an outside service: it says what is awaited and offers
// "&Cancelar" (also Esc, and the close box), which gives the wait up at once. It shows, modal,
// only once the wait has lasted `delayMs`, so a quick answer never flashes it.
//
// From its creation until it goes, input aimed at any other window is held back: the call runs
// inside a local event loop so the windows keep painting, and a second click there must not start
// a second call or close the window the call belongs to.

#include "Window.h"

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

namespace ui {

class ServiceWaitWindow final : public Window {
    Q_OBJECT
public:
    static constexpr int kDefaultDelayMs = 1000;

    ServiceWaitWindow(const QString& waitingFor, std::function<void()> cancel, int delayMs = kDefaultDelayMs);
    ~ServiceWaitWindow() override;

    QLabel* lblAguardando = nullptr;
    QProgressBar* pbEspera = nullptr;
    ToolButton* B_Cancelar = nullptr;

    // True once the user gave the wait up.
    bool cancelled() const { return cancelled_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class InputHold;
    void cancelWait();

    std::function<void()> cancel_;
    bool cancelled_ = false;
    bool arrowCursor_ = false;
    QTimer* showTimer_ = nullptr;
    std::unique_ptr<InputHold> hold_;
};

}  // namespace ui
