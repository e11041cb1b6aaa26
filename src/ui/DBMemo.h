#pragma once
// Multi-line text bound to a field, with an optional maximum length (0: none). Typing puts the
// query into edit state and writes the field at once. Lines are written with '\n'; text read
// with "\r\n" line ends shows the same. Tab moves on to the next control.

#include "FieldLink.h"
#include "GuardedEvents.h"

#include <QPlainTextEdit>

namespace ui {

class DBMemo : public GuardedScrollEvents<QPlainTextEdit> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
public:
    explicit DBMemo(QWidget* parent = nullptr);

    void setDataSource(db::Query* query) { link_.setQuery(query); }
    db::Query* dataSource() const { return link_.query(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    FieldLink& link() { return link_; }

    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }

    void refresh();

private:
    void edited();

    FieldLink link_;
    int maxLength_ = 0;
    bool updating_ = false;
};

}  // namespace ui
