/*
 * Shows the linked field's display text, refreshed whenever the link reports a change, and blank
 * without a field.
 */
#include "DBLabel.h"

#include "FieldText.h"
#include "db/Field.h"

namespace ui {

DBLabel::DBLabel(QWidget* parent) : GuardedEvents(parent), link_(this) {
    connect(&link_, &FieldLink::changed, this, &DBLabel::refresh);
}

void DBLabel::refresh() {
    const db::Field* f = link_.field();
    setText(f != nullptr ? ui::displayText(*f) : QString());
}

}  // namespace ui
