/*
 * Maps a column's database type to the kind that reports use, telling fixed decimals from floats
 * by a list of field names kept as a property on the query.
 */
#include "FieldKind.h"

#include "db/Field.h"
#include "db/Query.h"

#include <QStringList>
#include <QVariant>

namespace report {

namespace {
constexpr const char* kFixedDecimalProperty = "quaroFixedDecimalFields";
}

void markFixedDecimal(db::Query& query, const QString& fieldName) {
    QStringList names = query.property(kFixedDecimalProperty).toStringList();
    // Letter case is ignored here and on reading, so marking a field twice leaves one entry.
    if (!names.contains(fieldName, Qt::CaseInsensitive))
        names << fieldName;
    query.setProperty(kFixedDecimalProperty, names);
}

FieldKind fieldKind(const db::Query& query, const db::Field& field) {
    switch (field.dataType()) {
        case db::FieldType::Integer:
            return FieldKind::Integer;
        case db::FieldType::Float:
            // The mark counts for Float columns only; on a column of another type it changes
            // nothing.
            return query.property(kFixedDecimalProperty)
                           .toStringList()
                           .contains(field.fieldName(), Qt::CaseInsensitive)
                       ? FieldKind::FixedDecimal
                       : FieldKind::Float;
        case db::FieldType::Text:
            return FieldKind::Text;
        case db::FieldType::Memo:
            return FieldKind::Memo;
        case db::FieldType::DateTime:
            return FieldKind::DateTime;
        case db::FieldType::Blob:
            return FieldKind::Blob;
        case db::FieldType::Unknown:
            break;
    }
    return FieldKind::Other;
}

}  // namespace report
