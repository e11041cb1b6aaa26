#pragma once
// Check box bound to a field: checked writes valueChecked, unchecked valueUnchecked ("1" and "0"
// unless set). A value list "1;S" accepts each of its items as checked and writes the first.
// Any other value (null included) shows unchecked.

#include "FieldLink.h"
#include "GuardedEvents.h"

#include <QCheckBox>

namespace ui {

class DBCheckBox : public GuardedEvents<QCheckBox> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString valueChecked READ valueChecked WRITE setValueChecked)
    Q_PROPERTY(QString valueUnchecked READ valueUnchecked WRITE setValueUnchecked)
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    DBCheckBox(const QString& caption, QWidget* parent);

    void setDataSource(db::Query* query) { link_.setQuery(query); }
    db::Query* dataSource() const { return link_.query(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    FieldLink& link() { return link_; }

    void setValueChecked(const QString& values) { checked_ = values, refresh(); }
    QString valueChecked() const { return checked_; }
    void setValueUnchecked(const QString& values) { unchecked_ = values, refresh(); }
    QString valueUnchecked() const { return unchecked_; }

    void refresh();

private:
    void toggledByUser(bool on);

    FieldLink link_;
    QString checked_ = QStringLiteral("1");
    QString unchecked_ = QStringLiteral("0");
};

}  // namespace ui
