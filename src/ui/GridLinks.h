#pragma once
// A grid column whose values are links: shown as links, and a single click on a value opens it
// with the desktop's default handler (Desktop::openUrl), exactly as stored, no scheme added.
// The grid's item delegate is replaced by the one that draws the links.

#include <QString>

namespace ui {

class DBGrid;

void setLinkColumn(DBGrid& grid, const QString& fieldName);

}  // namespace ui
