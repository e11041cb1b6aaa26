/*
 * Climbs from a widget through its parents to the first Window and takes its translation context.
 */
#include "FormText.h"

#include "Window.h"

namespace ui {

const char* windowContext(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (const auto* window = qobject_cast<const Window*>(w))
            return window->translationContext();
    return "ui";
}

}  // namespace ui
