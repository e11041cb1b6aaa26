/*
 * Keeps a combo box and a field in step: field changes arrive at refresh, while a chosen item or
 * typed text goes through write, which shows the field again if the link does not take it.
 */
#include "DBComboBox.h"

#include "db/Field.h"

#include <QLineEdit>

namespace ui {

DBComboBox::DBComboBox(QWidget* parent) : GuardedEvents(parent), link_(this) {
    connect(&link_, &FieldLink::changed, this, &DBComboBox::refresh);
    connect(this, &QComboBox::activated, this, [this](int index) { write(valueOf(index)); });
}

void DBComboBox::setItems(const QStringList& captions) {
    const QSignalBlocker block(this);
    clear();
    addItems(captions);
    refresh();
    if (QLineEdit* line = lineEdit())
        connect(line, &QLineEdit::textEdited, this, &DBComboBox::write, Qt::UniqueConnection);
}

void DBComboBox::setValues(const QStringList& values) {
    values_ = values;
    refresh();
}

QString DBComboBox::valueOf(int index) const {
    return index < values_.size() ? values_.at(index) : itemText(index);
}

void DBComboBox::refresh() {
    if (link_.busy())
        return;
    // A combo box made editable later gets its line edit only then, so the connection is retried
    // here; UniqueConnection prevents double writes.
    if (QLineEdit* line = lineEdit())
        connect(line, &QLineEdit::textEdited, this, &DBComboBox::write, Qt::UniqueConnection);
    const QSignalBlocker block(this);
    const db::Field* f = link_.field();
    const QString text = f != nullptr ? f->asString() : QString();
    // With captions "Open", "Closed" and values "O", "C", a field holding "C" gives index 1; a
    // text not among the values is then looked up among the captions.
    int index = text.isEmpty() ? -1 : int(values_.indexOf(text));
    if (index < 0 && !text.isEmpty())
        index = findText(text);
    setCurrentIndex(index);
    if (isEditable())
        setEditText(text);
}

void DBComboBox::write(const QString& text) {
    if (!link_.writeFromUser(text))
        refresh();
}

}  // namespace ui
