#pragma once
// Date edit, bound to a date field or on its own: a one-line edit where the clerk types the date
// with or without the slashes ("31/12/2026", "31122026"; db::parseTypedDate), over a date or into
// the empty edit, and a button (or Alt+Down, F4) that opens a calendar on the edit's date, or on
// today when it has none. Empty text is no date (null in the field). Letters are not taken; text
// that is still not a date when the edit is left is refused with a message and the focus stays,
// so the field never receives another date than the one typed. Tab and Enter leave the edit as
// from any other. The date shows in the module's short date format ("dd/mm/yyyy").
//
// Bound, typing puts the query into edit state and a complete date is written at once (midnight
// of the day); a pending text is written, or refused, when the edit is left or updateRecord runs.

#include "FieldLink.h"
#include "GuardedEvents.h"

#include <QDate>
#include <QLineEdit>
#include <QPointer>

class QCalendarWidget;
class QFrame;

namespace ui {

class DBDateEdit : public GuardedEvents<QLineEdit> {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    ~DBDateEdit() override;

    void setDataSource(db::Query* query) { link_.setQuery(query); }
    db::Query* dataSource() const { return link_.query(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    FieldLink& link() { return link_; }

    bool isEmpty() const { return !value_.isValid(); }
    // The date the edit holds, or an invalid date when empty (text not yet a date does not count).
    QDate value() const { return value_; }
    // Sets the date without writing the field; an invalid date empties the edit.
    void setValue(const QDate& date);
    void clearValue() { setValue(QDate()); }

    // Shows the field's value again, dropping what was typed and not written.
    void refresh();
    // Writes typed text the field has not taken yet. Text that is not a date is refused: the
    // message is shown and db::Abort is thrown.
    void updateRecord();

    // Opens the calendar under the edit; a day picked there becomes the edit's date.
    void showCalendar();
    // The calendar while it is open, else nullptr.
    QCalendarWidget* openCalendar() const;

    // "Data inválida! ...": the refusal of a text that is not a date, in the clerk's language.
    static QString invalidDateMessage();

Q_SIGNALS:
    void valueChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void edited(const QString& text);
    // The date the user chose (typed or picked): written to the field when bound.
    void takeDate(const QDate& date);
    void pick(const QDate& date);

    FieldLink link_;
    QDate value_;
    bool pending_ = false;  // typed text that is not (yet) a date
    bool updating_ = false;
    QPointer<QFrame> popup_;
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace ui
