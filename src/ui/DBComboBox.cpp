#include "DBComboBox.h"

#include "Desktop.h"
#include "ErrorRouting.h"
#include "db/Errors.h"
#include "db/Field.h"

#include <QLineEdit>

namespace ui {

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), link_(this) {
    connect(&link_, &FieldLink::changed, this, &DBComboBox::refresh);
    connect(this, &QComboBox::activated, this, [this](int index) { write(itemText(index)); });
}

void DBComboBox::setItems(const QStringList& captions) {
    const QSignalBlocker block(this);
    clear();
    addItems(captions);
    refresh();
    if (QLineEdit* line = lineEdit())
        connect(line, &QLineEdit::textEdited, this, &DBComboBox::write, Qt::UniqueConnection);
}

void DBComboBox::refresh() {
    if (link_.busy())
        return;
    if (QLineEdit* line = lineEdit())
        connect(line, &QLineEdit::textEdited, this, &DBComboBox::write, Qt::UniqueConnection);
    const QSignalBlocker block(this);
    const db::Field* f = link_.field();
    const QString text = f != nullptr ? f->asString() : QString();
    const int index = text.isEmpty() ? -1 : findText(text);
    setCurrentIndex(index);
    if (isEditable())
        setEditText(text);
}

void DBComboBox::write(const QString& text) {
    const bool ok = guarded([this, &text] {
        if (!link_.canModify())
            throw db::Abort();
        link_.write(text);
    });
    if (!ok) {
        desktop().beep();
        refresh();
    }
}

}  // namespace ui
