#pragma once
// Combo box bound to a text field: the items are fixed captions and the field stores the chosen
// caption, or the value of its place in values() when values are given (captions in the clerk's
// language, values as stored). Not editable by default (a drop-down list); when editable, typed text is
// written too. A field value that is not an item shows no choice (or the text itself when editable).

#include "FieldLink.h"
#include "GuardedEvents.h"

#include <QComboBox>

namespace ui {

class DBComboBox : public GuardedEvents<QComboBox> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void setDataSource(db::Query* query) { link_.setQuery(query); }
    db::Query* dataSource() const { return link_.query(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    FieldLink& link() { return link_; }

    void setItems(const QStringList& captions);
    // What the field stores for each item, in the items' order (none: the caption itself).
    void setValues(const QStringList& values);
    QStringList values() const { return values_; }
    void refresh();

private:
    void write(const QString& text);
    QString valueOf(int index) const;

    FieldLink link_;
    QStringList values_;
};

}  // namespace ui
