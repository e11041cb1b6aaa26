/*
 * Fills a combo box from the rows of one query and ties the selected key to a field reached
 * through the link. Each item shows the joined list fields and carries the row's key as its data.
 * Changes in the list query refill the items, changes in the link reselect by key, and a user's
 * choice is written to the field before it is announced.
 */
#include "DBLookupComboBox.h"

#include "ErrorRouting.h"
#include "db/Field.h"
#include "db/Query.h"

#include <QAbstractItemView>
#include <QTimer>

namespace ui {

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : GuardedEvents(parent), link_(this) {
    connect(&link_, &FieldLink::changed, this, &DBLookupComboBox::refresh);
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::chosen);
}

// The old query's connections are dropped first, so a replaced list can no longer trigger a
// rebuild here.
void DBLookupComboBox::setListSource(db::Query* query) {
    for (const auto& c : listConnections_) disconnect(c);
    listConnections_.clear();
    list_ = query;
    if (query != nullptr) {
        listConnections_ << connect(query, &db::Query::opened, this, &DBLookupComboBox::rebuild)
                         << connect(query, &db::Query::closed, this, &DBLookupComboBox::rebuild)
                         << connect(query, &db::Query::rowChanged, this, &DBLookupComboBox::rebuild)
                         << connect(query, &db::Query::rowInserted, this, &DBLookupComboBox::rebuild)
                         << connect(query, &db::Query::rowRemoved, this, &DBLookupComboBox::rebuild);
    }
    rebuild();
}

void DBLookupComboBox::setKeyField(const QString& name) {
    keyField_ = name;
    rebuild();
}

void DBLookupComboBox::setListField(const QString& names) {
    listField_ = names;
    rebuild();
}

void DBLookupComboBox::rebuild() {
    // Read before clear() drops the selection; without a linked field, this is the key selected
    // again after refilling.
    const QVariant current = keyValue();
    {
        const QSignalBlocker block(this);
        clear();
        if (!list_ || !list_->isActive())
            return;
        const db::Field* key = list_->findField(keyField_);
        std::vector<int> shown;
        // With "code; name", a row holding 7 and Lisbon reads "7 - Lisbon"; names the query lacks
        // are skipped.
        for (const QString& name : listField_.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (const db::Field* f = list_->findField(name.trimmed()))
                shown.push_back(f->index());
        if (key == nullptr)
            return;
        if (shown.empty())
            shown.push_back(key->index());
        const int rows = list_->recordCount();
        for (int row = 0; row < rows; ++row) {
            QStringList parts;
            for (int column : shown) parts << db::valueToText(list_->value(row, column));
            addItem(parts.join(QStringLiteral(" - ")), list_->value(row, key->index()));
        }
    }
    if (link_.field() != nullptr)
        refresh();
    else
        setKeyValue(current);
}

QVariant DBLookupComboBox::keyValue() const {
    return currentIndex() >= 0 ? currentData() : QVariant();
}

void DBLookupComboBox::setKeyValue(const QVariant& key) {
    const QVariant before = keyValue();
    int index = -1;
    if (!key.isNull() && key.isValid()) {
        // Keys are compared as text, so variants of different types match when valueToText gives
        // the same string. The first of duplicate keys wins, and an unknown or null key leaves
        // nothing selected.
        const QString wanted = db::valueToText(key);
        for (int i = 0; i < count() && index < 0; ++i)
            if (db::valueToText(itemData(i)) == wanted)
                index = i;
    }
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    // Emitted outside the blocker's scope, or it would be swallowed; reselecting the same key
    // stays silent.
    if (db::valueToText(before) != db::valueToText(keyValue()))
        Q_EMIT keyValueChanged(keyValue());
}

void DBLookupComboBox::refresh() {
    if (link_.busy())
        return;
    const db::Field* f = link_.field();
    setKeyValue(f != nullptr ? f->value() : QVariant());
}

void DBLookupComboBox::chosen(int index) {
    const QVariant key = index >= 0 ? itemData(index) : QVariant();
    // Without a linked field the write is skipped and the choice simply announced. When the write
    // is refused, refresh() puts the selection back to the field's value.
    if (link_.field() != nullptr && !link_.writeFromUser(key)) {
        refresh();
        announceCloseUp();
        return;
    }
    Q_EMIT keyValueChanged(key);
    announceCloseUp();
}

void DBLookupComboBox::hidePopup() {
    // Qt also calls this when the box is hidden or refilled with no list open: that is no close-up.
    const bool aberta = view() != nullptr && view()->isVisible();
    GuardedEvents::hidePopup();
    if (!aberta)
        return;
    // Qt closes the list before it reports the row chosen in it; the close-up is announced after
    // that row's key is written, or on the next turn of the event loop when nothing was chosen.
    closingUp_ = true;
    QTimer::singleShot(0, this, [this] { announceCloseUp(); });
}

void DBLookupComboBox::announceCloseUp() {
    // Both chosen() and the timer from hidePopup() arrive here; the first clears the flag, so each
    // closing emits closedUp once.
    if (!closingUp_)
        return;
    closingUp_ = false;
    guarded([this] { Q_EMIT closedUp(); });
}

}  // namespace ui
