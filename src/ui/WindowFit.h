#pragma once
// The size a window opens at: wide enough that its tool bar, every tab caption of its page
// controls and every listed column (with its title) of the grids in front can be read, never
// beyond the screen.

class QWidget;

namespace ui {

// Grows `window` (not yet shown) to that width and keeps it from being made narrower than its
// tool bar, whose last control ends at `toolBarRight` (window coordinates); a window already wide
// enough keeps its size.
void fitToContents(QWidget& window, int toolBarRight);

// Makes every drop-down list of `window` at least as wide as its longest item (in the language of
// the moment), so that no choice reads cut ("Ancho de la págin"); run each time the window shows,
// before it is laid out.
void fitDropDowns(QWidget& window);

}  // namespace ui
