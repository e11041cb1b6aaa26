#include "ToolButton.h"

#include <QShortcutEvent>

namespace ui {

ToolButton::ToolButton(QWidget* parent) : SpeedButton(parent) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128));  // navy
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(p);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void ToolButton::setPicture(const QIcon& icon) {
    setIcon(icon);
    setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
}

bool ToolButton::event(QEvent* event) {
    // An accelerator clicks at once (Qt animates the press and clicks 100 ms later).
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous()) {
            click();
            return true;
        }
    }
    return SpeedButton::event(event);
}

}  // namespace ui
