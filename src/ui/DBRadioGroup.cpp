/*
 * Shows a field's value as the checked button of a group and turns a click into a field write.
 * FieldLink::changed leads to refresh, which finds the item for the field's text and selects it
 * through setItemIndex without writing. A click leads to choose, which writes through the link
 * first and announces afterwards. Button ids are item indexes, so the group itself holds the
 * current choice, while shown_ remembers the index last announced.
 */
#include "DBRadioGroup.h"

#include "ErrorRouting.h"
#include "db/Field.h"

#include <QGridLayout>
#include <QRadioButton>

namespace ui {

DBRadioGroup::DBRadioGroup(QWidget* parent) : DBRadioGroup(QString(), parent) {}

DBRadioGroup::DBRadioGroup(const QString& caption, QWidget* parent)
    : GuardedEvents(caption, parent), link_(this), grid_(new QGridLayout(this)) {
    connect(&link_, &FieldLink::changed, this, &DBRadioGroup::refresh);
    connect(&group_, &QButtonGroup::idClicked, this, &DBRadioGroup::choose);
}

void DBRadioGroup::setItems(const QStringList& captions) {
    const bool sameCount = captions.size() == items_.size();
    items_ = captions;
    if (!sameCount) {
        rebuild();
        return;
    }
    // New captions for the same items (a language change): the buttons, their choice and the
    // focus stay.
    for (int i = 0; i < int(items_.size()); ++i)
        if (QAbstractButton* b = group_.button(i))
            b->setText(items_.at(i));
}

void DBRadioGroup::setValues(const QStringList& values) {
    values_ = values;
    refresh();
}

void DBRadioGroup::setColumns(int columns) {
    columns_ = std::max(1, columns);
    rebuild();
}

void DBRadioGroup::rebuild() {
    // Read before the buttons leave the group, since the choice is lost with them.
    const int selected = itemIndex();
    for (QAbstractButton* b : group_.buttons()) {
        group_.removeButton(b);
        grid_->removeWidget(b);
        b->hide();
        // Deleted later, so a rebuild started from a button's own signal does not destroy its
        // sender.
        b->deleteLater();
    }
    const int count = int(items_.size());
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, so item 3 lands in row 0 of
    // column 1.
    const int rows = (count + columns_ - 1) / columns_;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(items_.at(i), this);
        group_.addButton(button, i);
        grid_->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
    }
    shown_ = -1;
    // Bound, the field decides the choice; unbound, the old index is kept if it still exists.
    if (link_.field() != nullptr)
        refresh();
    else
        setItemIndex(selected < count ? selected : -1);
}

QRadioButton* DBRadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(group_.button(index));
}

int DBRadioGroup::itemIndex() const {
    return group_.checkedId();
}

void DBRadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= items_.size())
        index = -1;
    if (index == itemIndex())
        return;
    const QSignalBlocker block(&group_);
    if (index < 0) {
        // An exclusive group never unchecks its last button by itself.
        group_.setExclusive(false);
        for (QAbstractButton* b : group_.buttons()) b->setChecked(false);
        group_.setExclusive(true);
    } else {
        group_.button(index)->setChecked(true);
    }
    shown_ = index;
    Q_EMIT itemIndexChanged(index);
}

// Values may be fewer than captions: with 3 captions and 2 values, item 2 stands for its own
// caption.
QString DBRadioGroup::valueOf(int index) const {
    return index < values_.size() ? values_.at(index) : items_.value(index);
}

void DBRadioGroup::refresh() {
    if (link_.busy())
        return;
    const db::Field* f = link_.field();
    int index = -1;
    // A null field selects nothing, even when an item's value is empty. With duplicate values the
    // first item wins.
    if (f != nullptr && !f->isNull()) {
        const QString value = f->asString();
        for (int i = 0; i < items_.size() && index < 0; ++i)
            if (valueOf(i) == value)
                index = i;
    }
    setItemIndex(index);
}

void DBRadioGroup::choose(int index) {
    if (index < 0 || index >= items_.size())
        return;
    // The click has already checked the new button, so after a refused write refresh finds it
    // differs from the field and checks the old one again.
    if (link_.field() != nullptr && !link_.writeFromUser(valueOf(index))) {
        shown_ = -2;  // force the old choice back on screen
        refresh();
        return;
    }
    // Needed when choose is called from code; after a click the button is already checked.
    if (group_.checkedId() != index) {
        const QSignalBlocker block(&group_);
        group_.button(index)->setChecked(true);
    }
    // The checked button cannot tell whether a click changed anything, but shown_ can: clicking
    // the same item again emits only itemClicked.
    if (shown_ != index) {
        shown_ = index;
        Q_EMIT itemIndexChanged(index);
    }
    guarded([this, index] { Q_EMIT itemClicked(index); });
}

}  // namespace ui
