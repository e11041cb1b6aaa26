#pragma once
// A column of a query's result, read and written on the query's current row.

#include "Driver.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

class Query;

class Field {
public:
    Field(Query& query, int index, ColumnInfo info);

    const QString& fieldName() const { return info_.name; }
    FieldType dataType() const { return info_.type; }
    int index() const { return index_; }

    QVariant value() const;
    bool isNull() const;
    QString asString() const;  // null reads as empty text; numbers in the module's number format
    double asFloat() const;    // null reads as 0
    qint64 asInteger() const;  // null reads as 0
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    // Value of the row as it was when the current edit began (or as fetched when not editing).
    QVariant oldValue() const;
    // Value of the current row as the database holds it: as read or last written, whatever edits
    // are cached since; null for a row not yet written.
    QVariant storedValue() const;

    // Writes the current row's value; the query must be in edit or insert state.
    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }

    // Set when a binary or memo value was written during the current edit.
    bool isModified() const { return modified_; }

    // Presentation hints read by grids, edits and listings.
    QString displayLabel() const { return displayLabel_.isEmpty() ? info_.name : displayLabel_; }
    void setDisplayLabel(const QString& label) { displayLabel_ = label; }
    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }
    QString editMask() const { return editMask_; }
    void setEditMask(const QString& mask) { editMask_ = mask; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int displayWidth() const { return displayWidth_; }
    void setDisplayWidth(int chars) { displayWidth_ = chars; }
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

private:
    friend class Query;
    Query& query_;
    int index_;
    ColumnInfo info_;
    bool modified_ = false;
    QString displayLabel_, displayFormat_, editMask_;
    bool visible_ = true;
    bool readOnly_ = false;
    int displayWidth_ = 0;
};

// Converts a database value to text the way fields show it: null as empty, integral numbers
// without decimals, dates as "dd/mm/yyyy hh:mm:ss" (date only when the time is midnight).
QString valueToText(const QVariant& value);

}  // namespace db
