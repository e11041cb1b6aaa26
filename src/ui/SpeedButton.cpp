#include "SpeedButton.h"

namespace ui {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace ui
