#pragma once
// Read-only text of a field (through its display format); empty while the query is closed.

#include "FieldLink.h"
#include "GuardedEvents.h"

#include <QLabel>

namespace ui {

class DBLabel : public GuardedEvents<QLabel> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBLabel(QWidget* parent = nullptr);

    void setDataSource(db::Query* query) { link_.setQuery(query); }
    db::Query* dataSource() const { return link_.query(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    FieldLink& link() { return link_; }

    void refresh();

private:
    FieldLink link_;
};

}  // namespace ui
