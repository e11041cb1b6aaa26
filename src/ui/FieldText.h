#pragma once
// How data-aware widgets and grids show a field's value: numbers through the field's display
// format (Delphi FormatFloat syntax), everything else as the field reads as text.

#include <QString>
#include <QVariant>

namespace db {
class Field;
}

namespace ui {

QString displayText(const db::Field& field, const QVariant& value);
QString displayText(const db::Field& field);

}  // namespace ui
