#pragma once
// Lookup combo box: offers the rows of a list query and stores the chosen row's key.
//   listSource   the query of the choices (read whole; lookup lists are short)
//   keyField     its field whose value is stored
//   listField    its field(s) shown, several separated by ';' and shown joined by " - "
// Bound to a data field, choosing writes the key into it; unbound, keyValue()/setKeyValue() give
// and set the chosen key. The list follows the list query (reopen, posts, deletes).

#include "FieldLink.h"
#include "GuardedEvents.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace ui {

class DBLookupComboBox : public GuardedEvents<QComboBox> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField)
    Q_PROPERTY(QString listField READ listField WRITE setListField)
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    void setDataSource(db::Query* query) { link_.setQuery(query); }
    db::Query* dataSource() const { return link_.query(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    FieldLink& link() { return link_; }

    void setListSource(db::Query* query);
    db::Query* listSource() const { return list_; }
    void setKeyField(const QString& name);
    QString keyField() const { return keyField_; }
    void setListField(const QString& names);
    QString listField() const { return listField_; }

    // The key of the chosen row (null when none).
    QVariant keyValue() const;
    // Chooses the row with that key (none when no row has it), without writing the field.
    void setKeyValue(const QVariant& key);

    void refresh();
    void rebuild();

    // Closes the drop-down list; closedUp follows once a choice made in it is in the field.
    void hidePopup() override;

Q_SIGNALS:
    void keyValueChanged(const QVariant& key);
    // The drop-down list closed (after the chosen key was written, when one was chosen).
    void closedUp();

private:
    void chosen(int index);
    void announceCloseUp();

    FieldLink link_;
    QPointer<db::Query> list_;
    QString keyField_, listField_;
    QList<QMetaObject::Connection> listConnections_;
    bool closingUp_ = false;  // the list closed; closedUp not yet announced
};

}  // namespace ui
