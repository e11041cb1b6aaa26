#include "DBDateEdit.h"

#include "db/Errors.h"
#include "db/Field.h"
#include "db/Formats.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

DBDateEdit::DBDateEdit(QWidget* parent) : GuardedEvents(parent), link_(this) {
    setDisplayFormat(db::moduleFormats().shortDateFormat);
    setCalendarPopup(true);
    setMinimumDate(nullDate());
    // Shown instead of the minimum, i.e. while empty (must not be an empty string).
    setSpecialValueText(QStringLiteral(" "));
    setDate(nullDate());
    connect(&link_, &FieldLink::changed, this, &DBDateEdit::refresh);
    connect(this, &QDateEdit::dateChanged, this, &DBDateEdit::changedByUser);
}

void DBDateEdit::setValue(const QDate& value) {
    updating_ = true;
    setDate(value.isValid() ? value : nullDate());
    updating_ = false;
}

void DBDateEdit::refresh() {
    if (link_.busy())
        return;
    const db::Field* f = link_.field();
    QDate value;
    if (f != nullptr && !f->isNull()) {
        try {
            value = f->asDateTime().date();
        } catch (const db::Error&) {
            // Not a date: shown empty rather than failing the repaint.
        }
    }
    const QDate before = this->value();
    setValue(value);
    if (before != value)
        Q_EMIT valueChanged(value);
}

void DBDateEdit::changedByUser(const QDate&) {
    if (updating_)
        return;
    const QDate value = this->value();
    if (link_.field() != nullptr &&
        !link_.writeFromUser(value.isValid() ? QVariant(value.startOfDay()) : QVariant())) {
        refresh();
        return;
    }
    Q_EMIT valueChanged(value);
}

void DBDateEdit::keyPressEvent(QKeyEvent* event) {
    const bool erase = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (erase && (lineEdit()->selectedText() == lineEdit()->text() || isEmpty())) {
        setDate(nullDate());  // through dateChanged, so a bound field is written
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

}  // namespace ui
