#include "ToolButton.h"

#include <QShortcutEvent>

namespace ui {

ToolButton::ToolButton(QWidget* parent) : SpeedButton(parent) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    // Navy while the button can be used; a disabled one keeps the style's greyed text, so the
    // clerk sees which actions are available.
    QPalette p = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
        p.setColor(group, QPalette::WindowText, QColor(0, 0, 128));
    }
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
