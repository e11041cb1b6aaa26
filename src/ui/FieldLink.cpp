/*
 * Ties a control to one field of a query. The query's signals are funnelled into changed, on which
 * the control redraws; user input goes through writeFromUser, which puts the query into edit state
 * and sets the field. While the link itself is writing, busy_ mutes notify, so the control is not
 * redrawn in the middle of its own input.
 */
#include "FieldLink.h"

#include "Desktop.h"
#include "ErrorRouting.h"
#include "db/Errors.h"

#include "db/Field.h"
#include "db/Query.h"

namespace ui {
namespace {

// Counts rather than sets a flag, so nested scopes stay busy until the outermost ends, also when
// an exception leaves them.
struct BusyScope {
    explicit BusyScope(int& counter) : counter_(counter) { ++counter_; }
    ~BusyScope() { --counter_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    int& counter_;
};

}  // namespace

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::setQuery(db::Query* query) {
    if (query == query_)
        return;
    // The old query must stop driving this control before its connection slots are reused.
    for (auto& c : connections_) QObject::disconnect(c);
    query_ = query;
    if (query != nullptr) {
        int i = 0;
        connections_[i++] = connect(query, &db::Query::opened, this, [this] {
            notify();
            // Windows set display formats and masks in their after-open handlers, which run
            // after this signal: show the field once more when they are done.
            QMetaObject::invokeMethod(this, &FieldLink::notify, Qt::QueuedConnection);
        });
        connections_[i++] = connect(query, &db::Query::closed, this, &FieldLink::notify);
        connections_[i++] = connect(query, &db::Query::currentChanged, this, &FieldLink::notify);
        connections_[i++] = connect(query, &db::Query::rowChanged, this, [this](int row) {
            // Changes to rows other than the current one do not affect what is shown.
            if (query_ && row == query_->recNo())
                notify();
        });
        connections_[i++] = connect(query, &db::Query::stateChanged, this, &FieldLink::notify);
        connections_[i++] = connect(query, &db::Query::rowRemoved, this, &FieldLink::notify);
        connections_[i++] = connect(query, &db::Query::fieldChanged, this, [this](int index) {
            const db::Field* f = field();
            if (f != nullptr && f->index() == index)
                notify();
        });
    }
    Q_EMIT changed();
}

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    Q_EMIT changed();
}

// Looked up on each call rather than kept, so closing or reopening the query leaves no old pointer
// here.
db::Field* FieldLink::field() const {
    if (!query_ || !query_->isActive() || fieldName_.isEmpty())
        return nullptr;
    return query_->findField(fieldName_);
}

bool FieldLink::editing() const {
    return query_ &&
           (query_->state() == db::DataSetState::Edit || query_->state() == db::DataSetState::Insert);
}

bool FieldLink::canModify() const {
    const db::Field* f = field();
    return f != nullptr && !f->isReadOnly() && query_->canModify();
}

void FieldLink::notify() {
    if (busy_ == 0)
        Q_EMIT changed();
}

bool FieldLink::edit() {
    if (field() == nullptr)
        return false;
    if (!editing()) {
        // Entering edit state emits stateChanged; unmuted, the control would redraw the old field
        // value over the text just typed.
        BusyScope busy(busy_);
        query_->edit();
    }
    return true;
}

void FieldLink::write(const QVariant& value) {
    if (!edit())
        return;
    // Fetched after edit(), in case entering edit state changed what the query offers.
    db::Field* f = field();
    if (f == nullptr)
        return;
    BusyScope busy(busy_);
    f->setValue(value);
}

// Returns false when nothing was written, and the caller then puts the old value back on screen.
bool FieldLink::writeFromUser(const QVariant& value) {
    const bool written = guarded([this, &value] {
        if (!canModify())
            throw db::Abort();
        write(value);
    });
    if (!written)
        desktop().beep();
    return written;
}

}  // namespace ui
