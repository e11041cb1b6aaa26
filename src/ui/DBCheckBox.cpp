/*
 * Shows a field as a check mark and writes clicks back: FieldLink::changed leads to refresh, and a
 * click to toggledByUser, which shows the field's state again when the write does not succeed.
 */
#include "DBCheckBox.h"

#include "db/Field.h"

namespace ui {
namespace {

bool matches(const QString& list, const QString& value) {
    const QStringList items = list.split(QLatin1Char(';'));
    return std::any_of(items.cbegin(), items.cend(),
                       [&](const QString& item) { return item.compare(value, Qt::CaseInsensitive) == 0; });
}

}  // namespace

DBCheckBox::DBCheckBox(QWidget* parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent)
    : GuardedEvents(caption, parent), link_(this) {
    connect(&link_, &FieldLink::changed, this, &DBCheckBox::refresh);
    connect(this, &QCheckBox::clicked, this, &DBCheckBox::toggledByUser);
}

void DBCheckBox::refresh() {
    if (link_.busy())
        return;
    const db::Field* f = link_.field();
    // Code listening to toggled hears nothing when the mark follows the field.
    const QSignalBlocker block(this);
    setChecked(f != nullptr && !f->isNull() && matches(checked_, f->asString()));
}

void DBCheckBox::toggledByUser(bool on) {
    // With "1;S" a click that checks the box writes "1", although refresh also shows "S" or "s" as
    // checked.
    const QString value = (on ? checked_ : unchecked_).section(QLatin1Char(';'), 0, 0);
    if (!link_.writeFromUser(value))
        refresh();
}

}  // namespace ui
