#pragma once
// One-line edit bound to a field. Typing puts the query into edit state and writes the field at
// once; text that the field cannot take yet (a half-typed number) is written when the edit loses
// the focus, where a failure reaches the error handler and the focus stays. Unfocused, the edit
// shows the field through its display format; focused, the plain value.
//
// Options: upper case (typed letters become capitals), an edit mask in Delphi syntax (its own, or
// else the field's), and the maximum length (QLineEdit::setMaxLength).

#include "EditMask.h"
#include "FieldLink.h"
#include "GuardedEvents.h"

#include <QLineEdit>

namespace ui {

class DBEdit : public GuardedEvents<QLineEdit> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(bool upperCase READ upperCase WRITE setUpperCase)
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)
public:
    explicit DBEdit(QWidget* parent = nullptr);

    void setDataSource(db::Query* query) { link_.setQuery(query); }
    db::Query* dataSource() const { return link_.query(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    FieldLink& link() { return link_; }

    void setUpperCase(bool on);
    bool upperCase() const { return upperCase_; }
    // Delphi mask ("99999\-999;1;_"); empty uses the field's edit mask.
    void setEditMask(const QString& delphiMask);
    QString editMask() const { return ownMask_; }

    // Writes text not yet taken by the field (throws db::Error when the field refuses it).
    void updateRecord();
    // Shows the field's value again, dropping what was typed and not written.
    void refresh();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void edited(const QString& text);
    QString valueText() const;
    void applyMask();

    FieldLink link_;
    bool upperCase_ = false;
    QString ownMask_;
    QString appliedMask_;  // Delphi mask in effect
    EditMask mask_;
    bool pending_ = false;  // typed text the field has not taken
    bool updating_ = false;
};

}  // namespace ui
