#pragma once
// Titles of a grid's listed columns in the module's language, looked up again after every
// language change, for as long as the grid lives.

#include <vector>

namespace ui {

class DBGrid;

// Sets the titles of the listed columns (0-based positions in the grid's list) to the
// translations of `titles`, source texts of `context`; a null title leaves that column to the
// caller. The titles are kept, not copied: pass literals (QT_TRANSLATE_NOOP marks them for the
// catalogues). The context is copied.
void bindColumnTitles(DBGrid* grid, const char* context, std::vector<const char*> titles);

}  // namespace ui
