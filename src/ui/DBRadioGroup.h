#pragma once
// Radio group bound to a field: a framed group of captions, each standing for a value (for
// example "Sim " = 1 and "Não" = 0). Choosing an item writes its value (its caption when no values
// are given); a field value that matches no item selects none. Items fill the columns top to
// bottom, as many rows as the longest column needs.

#include "FieldLink.h"
#include "GuardedEvents.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class QGridLayout;
class QRadioButton;

namespace ui {

class DBRadioGroup : public GuardedEvents<QGroupBox> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QStringList values READ values WRITE setValues)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    DBRadioGroup(const QString& caption, QWidget* parent);

    void setDataSource(db::Query* query) { link_.setQuery(query); }
    db::Query* dataSource() const { return link_.query(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    FieldLink& link() { return link_; }

    // Captions of the items; new captions for as many items keep the buttons and the choice.
    void setItems(const QStringList& captions);
    QStringList items() const { return items_; }
    void setValues(const QStringList& values);
    QStringList values() const { return values_; }
    void setColumns(int columns);
    int columns() const { return columns_; }

    // The chosen item, -1 for none. Setting it selects without writing the field.
    int itemIndex() const;
    void setItemIndex(int index);
    // Chooses an item as a click does: writes its value into the field.
    void choose(int index);
    QRadioButton* button(int index) const;

    void refresh();

Q_SIGNALS:
    // The chosen item changed, by the user or by the data.
    void itemIndexChanged(int index);
    // The user chose an item (after its value was written).
    void itemClicked(int index);

private:
    void rebuild();
    QString valueOf(int index) const;

    FieldLink link_;
    QStringList items_, values_;
    int columns_ = 1;
    QButtonGroup group_;
    QGridLayout* grid_;
    int shown_ = -1;
};

}  // namespace ui
