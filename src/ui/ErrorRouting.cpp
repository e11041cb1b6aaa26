#include "ErrorRouting.h"

#include "Desktop.h"
#include "LanguageDispatcher.h"
#include "db/Errors.h"

#include <exception>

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
    // The handler could not show the error (its translation lookup failed, or what it opens
    // instead failed): the raw message, followed by why the handler failed when it says so.
    const auto withFailure = [&](const QString& failure) {
        return failure.isEmpty() || failure == message ? message : message + QStringLiteral("\n\n") + failure;
    };
    try {
        handler(message);
    } catch (const db::Abort&) {
        // The handler cancelled silently.
    } catch (const db::Error& e) {
        plainBox(withFailure(e.message()));
    } catch (const std::exception& e) {
        plainBox(withFailure(QString::fromUtf8(e.what())));
    } catch (...) {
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
