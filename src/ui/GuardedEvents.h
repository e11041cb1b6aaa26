#pragma once
// Qt calls a widget's handlers from its own code: the event loop, a nested modal loop, focus
// changes, painting. An exception unwinding through Qt is undefined behaviour (in practice the
// host program dies), so every window and control of the toolkit stands on one of these bases:
// whatever handler a derived class overrides (show, close, key, focus, mouse, paint, ...) and
// whatever slot a signal emitted from inside such a handler reaches, it runs inside the error
// guard, and the error reaches the user through the installed handler instead.

#include "ErrorRouting.h"

#include <QEvent>

namespace ui {

template <class QtWidget>
class GuardedEvents : public QtWidget {
public:
    using QtWidget::QtWidget;

protected:
    bool event(QEvent* e) override {
        bool handled = true;  // a failed handler used the event up
        guarded([&] { handled = QtWidget::event(e); });
        return handled;
    }
};

// Scroll areas (grids, the preview's page area, headers) get their paint, mouse and wheel events
// through the viewport, beside event().
template <class QtScrollArea>
class GuardedScrollEvents : public GuardedEvents<QtScrollArea> {
public:
    using GuardedEvents<QtScrollArea>::GuardedEvents;

protected:
    bool viewportEvent(QEvent* e) override {
        bool handled = true;
        guarded([&] { handled = QtScrollArea::viewportEvent(e); });
        return handled;
    }
};

}  // namespace ui
