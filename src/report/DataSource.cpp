/*
 * Feeds a report from a query by moving the query's own cursor forward and reading fields of the
 * current row by name.
 */
#include "DataSource.h"

#include "db/Field.h"
#include "db/Query.h"
#include "ui/FieldText.h"

namespace report {

bool QueryDataSource::first() {
    // A closed query counts as having no rows.
    if (!query_.isActive())
        return false;
    query_.first();
    return !query_.eof();
}

bool QueryDataSource::next() {
    query_.next();
    return !query_.eof();
}

QVariant QueryDataSource::value(const QString& fieldName) const {
    // A name the query does not have gives an empty value, not an error.
    db::Field* f = query_.findField(fieldName);
    return f != nullptr ? f->value() : QVariant();
}

QString QueryDataSource::displayText(const QString& fieldName) const {
    db::Field* f = query_.findField(fieldName);
    return f != nullptr ? ui::displayText(*f) : QString();
}

bool QueryDataSource::isNumeric(const QString& fieldName) const {
    db::Field* f = query_.findField(fieldName);
    return f != nullptr && (f->dataType() == db::FieldType::Float || f->dataType() == db::FieldType::Integer);
}

}  // namespace report
