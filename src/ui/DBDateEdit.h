#pragma once
// Date edit with an empty state, usable bound to a date field or on its own. Empty shows blank;
// Delete or Backspace over the whole text empties it. Dates read and write in the module's short
// date format ("dd/mm/yyyy"). Bound, a change writes the field (midnight of the date; empty
// writes null) and puts the query into edit state.

#include "FieldLink.h"
#include "GuardedEvents.h"

#include <QDateEdit>

namespace ui {

class DBDateEdit : public GuardedEvents<QDateEdit> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    void setDataSource(db::Query* query) { link_.setQuery(query); }
    db::Query* dataSource() const { return link_.query(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    FieldLink& link() { return link_; }

    bool isEmpty() const { return date() == nullDate(); }
    // The date, or an invalid date when empty.
    QDate value() const { return isEmpty() ? QDate() : date(); }
    // Sets the date without writing the field; an invalid date empties the edit.
    void setValue(const QDate& date);
    void clearValue() { setValue(QDate()); }

    void refresh();

    // The date that stands for "empty" (the edit's minimum).
    static QDate nullDate() { return QDate(100, 1, 1); }

Q_SIGNALS:
    void valueChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changedByUser(const QDate& date);

    FieldLink link_;
    bool updating_ = false;
};

}  // namespace ui
