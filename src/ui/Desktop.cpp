/*
 * Hands out the replacement while one is set, otherwise a single real desktop built on first use.
 */
#include "Desktop.h"

#include "QtDesktop.h"

namespace ui {
namespace {

Desktop* replacement = nullptr;

}  // namespace

Desktop& desktop() {
    if (replacement != nullptr)
        return *replacement;
    static QtDesktop real;
    return real;
}

void setDesktop(Desktop* desktop) {
    replacement = desktop;
}

}  // namespace ui
