#pragma once
// A grid column of long texts: the cell shows what fits, and a double click on it opens the whole
// text in a read-only pop-up under the cell (Esc or a click elsewhere closes it). Any number of
// columns of one grid can be memo columns.

#include <QString>

class QPlainTextEdit;

namespace ui {

class DBGrid;

void setMemoColumn(DBGrid& grid, const QString& fieldName);

// The pop-up open over the grid, or nullptr.
QPlainTextEdit* openMemo(const DBGrid& grid);

}  // namespace ui
