#include "ErrorRouting.h"

#include "Desktop.h"
#include "LanguageDispatcher.h"
#include "db/Errors.h"

namespace ui {
namespace {

ErrorHandler& installed() {
    static ErrorHandler handler;
    return handler;
}

void plainBox(const QString& message) noexcept {
    try {
        desktop().message(message, MessageKind::Error, Buttons::Ok);
    } catch (...) {
        // Nothing is left to show the failure with; the event loop must go on.
    }
}

}  // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) {
    ErrorHandler previous = std::move(installed());
    installed() = std::move(handler);
    return previous;
}

void reportError(const QString& message) noexcept {
    // A copy: the handler may replace itself while it runs.
    const ErrorHandler handler = installed();
    if (!handler) {
        plainBox(message);
        return;
    }
    try {
        handler(message);
    } catch (const db::Abort&) {
        // The handler cancelled silently.
    } catch (...) {
        // The handler could not show the error (for example its translation lookup failed):
        // the raw message is better than nothing.
        plainBox(message);
    }
}

bool guarded(const std::function<void()>& action) noexcept {
    try {
        action();
        return true;
    } catch (const db::Abort&) {
        // The validation has already spoken.
    } catch (const db::Error& e) {
        reportError(e.message());
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        QString text;
        try {
            text = tr("ui", QT_TRANSLATE_NOOP("ui", "Erro desconhecido."));
        } catch (...) {
        }
        plainBox(text);
    }
    return false;
}

}  // namespace ui
