#pragma once
// The tie between a data-aware widget and one field of a query (Delphi's data link). The field is
// looked up by name each time it is needed, so a binding survives the query being reopened with
// other columns, and never holds a field object the query has replaced.
//
// The link tells its widget when to show the field again (changed()): the query opened or closed,
// moved to another row, changed state, or a field value was written by someone else. Writes made
// through the link itself do not echo back, so the text the user is typing is not replaced.

#include "db/Query.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace ui {

class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);

    void setQuery(db::Query* query);
    db::Query* query() const { return query_; }
    void setFieldName(const QString& name);
    QString fieldName() const { return fieldName_; }

    // The bound field while the query is open and has it, else nullptr.
    db::Field* field() const;
    // The query is in edit or insert state.
    bool editing() const;
    // The field can be written: the query is open, can be modified and the field is not read-only.
    bool canModify() const;

    // Puts the query into edit state when it browses (as typing into a data control does).
    // Throws db::Error when the query cannot be edited. Returns false when there is no field.
    bool edit();
    // edit() and then writes the value. Throws db::Error (for example text that is not a number).
    void write(const QVariant& value);
    // A value the user put into the widget. Written when the field can be modified; otherwise, or
    // when the field refuses it (the error is reported), the desktop beeps and false comes back so
    // the widget shows the field again.
    bool writeFromUser(const QVariant& value);

    // Set while the link itself changes the query, so the widget ignores the echo.
    bool busy() const { return busy_ > 0; }

Q_SIGNALS:
    // The widget must show the field's value again.
    void changed();

private:
    void notify();

    QPointer<db::Query> query_;
    QString fieldName_;
    QMetaObject::Connection connections_[7];
    int busy_ = 0;
};

}  // namespace ui
