#pragma once
// The speed button: a flat button that never takes the keyboard focus, so clicking it leaves the
// focus (and the pending exit check) where it was. The tool bar's caption buttons are speed buttons
// too; a locked record window disables every speed button but its exit.

#include <QToolButton>
#include "GuardedEvents.h"

namespace ui {

class SpeedButton : public GuardedEvents<QToolButton> {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);
};

}  // namespace ui
