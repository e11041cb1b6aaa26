#pragma once
// Every entry point of an event handler runs through guarded(): Qt must never see an exception
// unwind through its event loop. The silent abort (db::Abort, raised by a validation after it has
// shown its own message) is dropped; every other error goes to the installed handler (the module's
// error dialog once the session is handed over) or, before one is installed, to a plain error box.
// Something thrown that is not an exception object is shown in the plain box with a generic text.

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <QString>
#include <functional>
#include <type_traits>

namespace ui {

using ErrorHandler = std::function<void(const QString& message)>;

// Installs the handler of every routed error; an empty function goes back to the plain box.
// Returns the previous handler.
ErrorHandler setErrorHandler(ErrorHandler handler);

// Routes a message as guarded() does for an error: to the handler, or to the plain box. If the
// handler itself fails, the original message is shown in the plain box instead.
void reportError(const QString& message) noexcept;

// Runs `action`, catching everything. Returns true when it ran to the end.
bool guarded(const std::function<void()>& action) noexcept;

// A slot for QObject::connect that runs `f` (taking the signal's arguments, or none) guarded.
template <typename F>
auto guardedSlot(F f) {
    return [f = std::move(f)](auto&&... args) {
        guarded([&] {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        });
    };
}

// Connects a button's click to a handler of the receiver, guarded. The handler is a member
// function taking nothing or the sender (as Delphi's "Sender"), or any callable.
template <typename R, typename C>
QMetaObject::Connection onClick(QAbstractButton* button, R* receiver, void (C::*handler)()) {
    static_assert(std::is_base_of_v<C, R>);
    return QObject::connect(button, &QAbstractButton::clicked, receiver,
                            [receiver, handler] { guarded([&] { (receiver->*handler)(); }); });
}

template <typename R, typename C>
QMetaObject::Connection onClick(QAbstractButton* button, R* receiver, void (C::*handler)(QObject*)) {
    static_assert(std::is_base_of_v<C, R>);
    return QObject::connect(button, &QAbstractButton::clicked, receiver,
                            [button, receiver, handler] { guarded([&] { (receiver->*handler)(button); }); });
}

template <typename F>
QMetaObject::Connection onClick(QAbstractButton* button, QObject* context, F handler) {
    return QObject::connect(button, &QAbstractButton::clicked, context,
                            [handler = std::move(handler)] { guarded(handler); });
}

// The same for a menu item (QAction::triggered).
template <typename R, typename C>
QMetaObject::Connection onTriggered(QAction* action, R* receiver, void (C::*handler)()) {
    static_assert(std::is_base_of_v<C, R>);
    return QObject::connect(action, &QAction::triggered, receiver,
                            [receiver, handler] { guarded([&] { (receiver->*handler)(); }); });
}

template <typename F>
QMetaObject::Connection onTriggered(QAction* action, QObject* context, F handler) {
    return QObject::connect(action, &QAction::triggered, context,
                            [handler = std::move(handler)] { guarded(handler); });
}

}  // namespace ui
