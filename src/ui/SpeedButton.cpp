/*
 * Builds a tool button that neither Tab nor a click focuses.
 */
#include "SpeedButton.h"

namespace ui {

SpeedButton::SpeedButton(QWidget* parent) : GuardedEvents(parent) {
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace ui
