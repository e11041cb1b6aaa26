#pragma once
// File dialog filters as the product writes them ("Arquivos pdf (*.pdf)|*.pdf": description and
// patterns separated by '|', patterns by ';') turned into the Qt syntax the Desktop service takes
// ("Arquivos pdf (*.pdf)", entries separated by ";;").

#include <QString>

namespace ui {

QString qtFileFilter(const QString& productFilter);

}  // namespace ui
