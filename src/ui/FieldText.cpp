/*
 * Turns a field's value into display text: a number with a display format goes through
 * formatFloat, anything else through db::valueToText.
 */
#include "FieldText.h"

#include "FormatFloat.h"
#include "db/Field.h"

namespace ui {

QString displayText(const db::Field& field, const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return {};
    const QString format = field.displayFormat();
    // A number in the variant is enough, whatever the field's type; if its conversion still fails,
    // the plain text below is used.
    const bool numeric = field.dataType() == db::FieldType::Float ||
                         field.dataType() == db::FieldType::Integer || value.typeId() == QMetaType::Double ||
                         value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int;
    if (!format.isEmpty() && numeric) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok)
            return formatFloat(format, number);
    }
    return db::valueToText(value);
}

QString displayText(const db::Field& field) {
    return displayText(field, field.value());
}

}  // namespace ui
