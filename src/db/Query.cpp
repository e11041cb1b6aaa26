/*
 * Runs a SQL statement and presents its result as a list with one current row that can be moved,
 * edited and written back. Opening executes the statement and reads one row; further rows are read
 * from the cursor as navigation, searches or counting ask for them. An edit works on a separate
 * buffer that post() moves into the list, written to the database at once or, with cached updates,
 * kept with a status for applyUpdates(). A list may instead be read by blocks, and then rows_
 * holds just the part before them. Navigation posts a pending edit first, and closing drops it.
 */
#include "Query.h"

#include "ConcurrentChange.h"
#include "Connection.h"
#include "Errors.h"
#include "Field.h"
#include "SqlLexer.h"

#include <QPointer>
#include <algorithm>

#include <climits>

namespace db {
Query::Query(QObject* parent, const QString& databaseName) : QObject(parent), databaseName_(databaseName) {}

// open() gave the connection the address of this query, so it is withdrawn before the object goes
// away.
Query::~Query() {
    if (registeredWith_)
        registeredWith_->unregisterQuery(this);
}

// The alias is looked up on each call and the result is not kept, so a query follows whatever
// connection currently has that name. An unknown alias throws instead of returning null.
Connection& Query::connection() const {
    Connection* c = Connection::byAlias(databaseName_);
    if (c == nullptr)
        throw Error(QStringLiteral("Banco de dados '%1' não encontrado.").arg(databaseName_));
    return *c;
}

// --- statement and parameters ----------------------------------------------------------------

void Query::setSql(const QStringList& lines) {
    // Closing comes before the new text is stored: close() may keep the current record together
    // with the statement and parameters it came from, and those must still be the old ones.
    close();
    sql_ = lines;
    reparseParams();
}

void Query::addSql(const QString& line) {
    QStringList lines = sql_;
    lines.append(line);
    setSql(lines);
}

// Like addSql(), this goes through setSql() on a copy, so changing one line closes an open query
// and rebuilds the parameters. The index must be that of an existing line.
void Query::removeSqlLine(int index) {
    QStringList lines = sql_;
    lines.removeAt(index);
    setSql(lines);
}

// Rebuilds the parameters from the statement's text and carries over values by folded name. A
// parameter new to the text starts null, and one no longer in it is dropped with its value.
// Pointers obtained from findParam() do not survive this.
void Query::reparseParams() {
    std::vector<Param> previous = std::move(params_);
    params_.clear();
    for (const QString& name : parameterNames(sqlText())) {
        Param p{name, QVariant()};
        for (const Param& old : previous)
            if (foldName(old.name) == foldName(name))
                p.value = old.value;
        params_.push_back(std::move(p));
    }
}

Param* Query::findParam(const QString& name) {
    const QString folded = foldName(name);
    // The plain comparison comes first, which spares folding the stored name when the spelling
    // already agrees.
    for (Param& p : params_)
        if (p.name == name || foldName(p.name) == folded)
            return &p;
    return nullptr;
}

Param& Query::paramByName(const QString& name) {
    if (Param* p = findParam(name))
        return *p;
    throw Error(QStringLiteral("Parâmetro '%1' não encontrado").arg(name), sqlText());
}

// --- opening ---------------------------------------------------------------------------------

void Query::open() {
    // Opening an open query does nothing, so reading the data again takes a close() first.
    if (isActive())
        return;
    fire(beforeOpen);
    Connection& c = connection();
    // Taken once and used both for the statement and for recognising the list further down, so a
    // handler that changes a parameter in between cannot make the two disagree.
    const ParamValues values = boundValues();
    std::unique_ptr<Cursor> cursor = c.session().execute(sqlText(), values);
    // The statement has already run when this is tested; a command that gives no columns belongs
    // in execSql(). Fields and rows are still untouched at this point.
    if (cursor->columnCount() == 0)
        throw Error(QStringLiteral("O comando não retorna registros."), sqlText());

    // Keep the field objects (and what windows set on them) when the columns are the same.
    bool same = int(fields_.size()) == cursor->columnCount();
    // Columns are compared position by position, so the same names in another order count as a
    // different set and the fields are rebuilt.
    for (int i = 0; same && i < cursor->columnCount(); ++i)
        same = foldName(fields_[size_t(i)]->fieldName()) == foldName(cursor->column(i).name);
    if (same) {
        for (int i = 0; i < cursor->columnCount(); ++i) fields_[size_t(i)]->info_ = cursor->column(i);
    } else {
        std::vector<std::unique_ptr<Field>> previous = std::move(fields_);
        fields_.clear();
        // findField() refills this list only when its size differs from that of the fields. Left
        // alone, a new set with the same number of columns would be searched under the old names.
        foldedNames_.clear();
        for (int i = 0; i < cursor->columnCount(); ++i) {
            auto f = std::make_unique<Field>(*this, i, cursor->column(i));
            for (const auto& old : previous) {
                if (foldName(old->fieldName()) != foldName(f->fieldName()))
                    continue;
                // The fields are new objects, so pointers to the earlier ones end here; what
                // carries over is the display setup, matched by name.
                f->displayLabel_ = old->displayLabel_;
                f->displayFormat_ = old->displayFormat_;
                f->editMask_ = old->editMask_;
                f->visible_ = old->visible_;
                f->readOnly_ = old->readOnly_;
                f->displayWidth_ = old->displayWidth_;
            }
            fields_.push_back(std::move(f));
        }
    }
    cursor_ = std::move(cursor);
    untypedFields_ = true;
    typeFieldsFromCursor();
    // The alias may lead to another connection than at the previous opening; the query is then
    // registered with the new one and withdrawn from the old.
    if (registeredWith_ != &c) {
        if (registeredWith_)
            registeredWith_->unregisterQuery(this);
        c.registerQuery(this);
        registeredWith_ = &c;
    }
    rows_.clear();
    deleted_.clear();
    clearWindow();
    // One row is enough to tell an empty result from one with a current row; the others wait until
    // they are asked for.
    fetchMore(1);
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    setState(DataSetState::Browse);
    Q_EMIT opened();
    QVector<QVariant> paramValues;
    for (const ParamValue& p : values) paramValues.push_back(p.value);
    // Row 0 is already current and -1 means not found, so just a position above 0 moves the query.
    if (const int kept = rowOfKeptRecord(paramValues); kept > 0) {
        current_ = kept;
        bof_ = false;
        Q_EMIT currentChanged(kept);
    }
    fire(afterOpen);
    fire(afterScroll);
}

void Query::close() {
    if (!isActive())
        return;
    fire(beforeClose);
    // This must run while the rows and the current position are still there, since it reads the
    // key values out of the current row.
    keepCurrentRecord();
    cursor_.reset();
    rows_.clear();
    deleted_.clear();
    clearWindow();
    // An edit in progress is discarded here, not posted.
    buffer_ = Row{};
    current_ = -1;
    bof_ = eof_ = true;
    setState(DataSetState::Inactive);
    Q_EMIT closed();
    fire(afterClose);
}

ParamValues Query::boundValues() const {
    ParamValues values;
    values.reserve(params_.size());
    for (const Param& p : params_) values.push_back(ParamValue{p.name, p.value});
    return values;
}

// Runs the statement for its effect: the fields, rows and state of the query stay as they are, and
// only the affected count is kept.
void Query::execSql() {
    std::unique_ptr<Cursor> cursor = connection().session().execute(sqlText(), boundValues());
    rowsAffected_ = cursor->rowsAffected();
}

// --- the current record across a re-read ----------------------------------------------------

QStringList Query::keyFields() const {
    // Key fields set explicitly win; otherwise they are derived from the update statements. With
    // neither the list is empty, and a re-read then cannot find its record again.
    if (!keyFields_.isEmpty() || !updateSql_)
        return keyFields_;
    return keyFieldsOf(*updateSql_);
}

void Query::keepCurrentRecord() {
    kept_.reset();
    // The request holds for one closing: the exchange clears the flag even when there turns out to
    // be no record to keep.
    if (!std::exchange(keepOnReread_, false) || current_ < 0 || current_ >= knownCount())
        return;
    KeptRow kept;
    kept.statement = sqlText();
    for (const Param& p : params_) kept.params.push_back(p.value);
    kept.keyFields = keyFields();
    for (const QString& name : kept.keyFields) {
        const Field* f = findField(name);
        // Without one of its key fields the record could not be recognised, so nothing is kept;
        // kept_ was emptied above.
        if (f == nullptr)
            return;
        kept.keyValues.push_back(rowAt(current_).value(f->index()));
    }
    if (kept.keyFields.isEmpty())
        return;
    // How far the list had been read and where the record stood: these bound the search after the
    // next opening.
    keptRowsRead_ = int(rows_.size());
    keptPosition_ = current_;
    kept_ = std::move(kept);
}

// The kept record's row in the list read again, -1 when it is another list or the record is
// gone. The search reads no further than the list had been read when it closed, and a margin for
// rows other workstations added before it meanwhile: a record gone from a long list does not make
// the re-read fetch the whole list.
int Query::rowOfKeptRecord(const QVector<QVariant>& params) {
    // Taking the record out empties kept_, so it is used for one opening at most, whether or not
    // it is found.
    const std::optional<KeptRow> kept = std::exchange(kept_, std::nullopt);
    if (!kept || !kept->sameList(sqlText(), params))
        return -1;
    std::vector<int> columns;
    for (const QString& name : kept->keyFields) {
        const Field* f = findField(name);
        if (f == nullptr)
            return -1;
        columns.push_back(f->index());
    }
    constexpr int kMargin = 1024;
    // Sized once and overwritten for each candidate row, so that comparing many rows does not
    // allocate a list for each.
    QVector<QVariant> values(qsizetype(columns.size()));
    const auto isKept = [&](int row) {
        const Row& r = rowAt(row);
        for (size_t i = 0; i < columns.size(); ++i) values[qsizetype(i)] = r.value(columns[i]);
        return kept->sameRecord(values);
    };
    // A record far down a windowed list is looked for where it stood, nearest rows first: the rows
    // before it are not read.
    if (windowed_ && keptPosition_ >= kBlockRows)
        learnSize();
    if (byBlocks_) {
        // Rows are tried outward from the old position: for 5000 the order is 5000, 5001, 4999,
        // 5002, 4998, up to 1024 away on either side. Positions outside the list are skipped.
        for (int distance = 0; distance <= kMargin; ++distance) {
            for (const int row : {keptPosition_ + distance, keptPosition_ - distance}) {
                if (row >= 0 && row < total_ && isKept(row))
                    return row;
                // At distance 0 both candidates are the same row, so one try is enough.
                if (distance == 0)
                    break;
            }
        }
        return -1;
    }
    // With 300 rows read before closing the limit is 1324, so rows 0 to 1323 are tried and no more
    // are fetched for a record that is gone.
    const int limit = keptRowsRead_ + kMargin;
    for (int row = 0; row < limit; ++row) {
        fetchUpTo(row);
        // The fetch did not reach this row: the result has ended without the record.
        if (row >= int(rows_.size()))
            return -1;
        for (size_t i = 0; i < columns.size(); ++i)
            values[qsizetype(i)] = rows_[size_t(row)].value(columns[i]);
        if (kept->sameRecord(values))
            return row;
    }
    return -1;
}

// --- rows ------------------------------------------------------------------------------------

// Fields without a type take the one the cursor has learned from the rows read so far.
void Query::typeFieldsFromCursor() {
    // Cleared first and raised again by any field that is still unknown, so fetchMore() stops
    // calling this once every field has a type. The cursor must be open when an untyped field is
    // met.
    untypedFields_ = false;
    for (const auto& f : fields_) {
        if (f->info_.type != FieldType::Unknown)
            continue;
        f->info_.type = cursor_->column(f->index()).type;
        untypedFields_ = untypedFields_ || f->info_.type == FieldType::Unknown;
    }
}

// Reads up to count more rows and returns how many came. Fewer than count means the result ended,
// and once the cursor is released each further call returns 0.
int Query::fetchMore(int count) {
    if (!cursor_)
        return 0;
    const int first = int(rows_.size());
    int read = 0;
    // Runs on both the normal and the failing way out, so listeners hear of the rows that did
    // arrive. The range is inclusive: with 10 rows held and 5 read it reports 10 to 14.
    const auto announce = [&] {
        rowsRead_ += read;
        if (read > 0)
            Q_EMIT rowsFetched(first, first + read - 1);
    };
    // Room for the page at once (doubling, so that row-by-row reads stay amortised).
    if (const size_t wanted = rows_.size() + size_t(std::clamp(count, 0, 65536)); wanted > rows_.capacity())
        rows_.reserve(std::max(wanted, rows_.size() * 2));
    try {
        while (read < count) {
            // Read in place: a row is stored where it stays.
            Row& row = rows_.emplace_back();
            if (!cursor_->fetchPacked(row.fetched)) {
                // The end of the result is known only after a place was made for the row, so the
                // empty place is taken off again.
                rows_.pop_back();
                cursor_.reset();
                break;
            }
            ++read;
            // A column can stay without a type over several rows, so the cursor is asked again
            // after each one until all are known.
            if (untypedFields_)
                typeFieldsFromCursor();
        }
    } catch (...) {
        // The statement failed on a later row: the result ends with the rows read before it.
        if (rows_.size() > size_t(first + read))
            rows_.pop_back();  // the place of the row that failed
        // With the cursor released, later calls find nothing to read instead of running into the
        // failed statement again.
        cursor_.reset();
        announce();
        throw;
    }
    announce();
    return read;
}

// Makes sure the row is in memory if the result has it. With 10 rows held, asking for row 12 reads
// 3 more; a row past the end leaves the list shorter than asked, which the caller has to check.
void Query::fetchUpTo(int row) {
    if (row >= int(rows_.size()))
        fetchMore(row + 1 - int(rows_.size()));
}

// A new record being entered counts as content although it is not in the list yet.
bool Query::isEmpty() const {
    return knownCount() == 0 && (state_ != DataSetState::Insert);
}

int Query::insertPosition() const {
    return state_ == DataSetState::Insert ? std::min(insertPosition_, knownCount()) : -1;
}

// This can be expensive: a list not read by blocks is fetched to its last row to be counted.
int Query::recordCount() {
    requireActive();
    learnSize();
    if (byBlocks_)
        return total_;
    readToTheEnd();
    return int(rows_.size());
}

// A list read by blocks reads each block by a statement of its own: it has no cursor to finish.
void Query::readToTheEnd() {
    if (byBlocks_)
        return;
    // A short page does not end the loop, an empty one does: 10 000 remaining rows come as 4096,
    // 4096, 1808 and then 0.
    while (fetchMore(4096) > 0) {
    }
}

// Three cases: an unpacked row has its stored values in original; a new row has values but no
// original and gives null; a row still packed is read from its bytes.
QVariant Query::Row::originalValue(int field) const {
    if (!original.isEmpty())
        return original[field];
    return values.isEmpty() ? fetched.value(field) : QVariant();
}

// Turns the packed form into two lists, current and stored values, and drops the bytes. Both share
// one copy until a value changes. A row already unpacked is left alone, so its edits are not
// overwritten.
void Query::Row::unpack() {
    if (!values.isEmpty() || fetched.isEmpty())
        return;
    values = fetched.values();
    original = values;
    fetched = PackedRow();
}

// While editing or inserting, the buffer is the current record; the list still holds the row as it
// was.
QVariant Query::currentValue(int field) const {
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return buffer_.values[field];
    const Row* row = heldRow(current_);
    return row != nullptr ? row->value(field) : QVariant();
}

// The value when this edit began, which need not be what the database holds. With cached updates,
// a field stored as 1, posted as 2 and now typed as 3 starts from 2, while storedValue() gives 1.
QVariant Query::startValue(int field) const {
    if (state_ == DataSetState::Edit)
        return editStart_[field];
    if (state_ == DataSetState::Insert)
        return {};
    return currentValue(field);
}

// Gives null for a record the database does not have yet, for a closed query and for a field index
// out of range.
QVariant Query::storedValue(int field) const {
    const Row* row = nullptr;
    if (state_ == DataSetState::Edit)
        row = &buffer_;
    else if (state_ == DataSetState::Browse)
        row = heldRow(current_);
    if (row == nullptr || row->status == RowStatus::Inserted || field < 0 || field >= fieldCount())
        return {};
    return row->originalValue(field);
}

// Unlike currentValue(), this may read rows to answer. The row being edited shows its buffer, so a
// list displays what is being typed before it is posted.
QVariant Query::value(int row, int column) {
    if (row == current_ && state_ == DataSetState::Edit)
        return buffer_.values[column];
    if (row < 0 || (total_ >= 0 && row >= total_))
        return {};
    return rowAt(row).value(column);
}

Field* Query::findField(const QString& name) {
    // An exact spelling is looked for first, so among columns whose names fold alike the one
    // written as asked is found.
    for (auto& f : fields_)
        if (f->fieldName() == name)
            return f.get();
    // Grids look fields up by name for every cell they paint: the folded names are kept, not
    // folded again on every call.
    if (foldedNames_.size() != fields_.size()) {
        foldedNames_.clear();
        for (auto& f : fields_) foldedNames_.push_back(foldName(f->fieldName()));
    }
    const QString folded = foldName(name);
    for (size_t i = 0; i < fields_.size(); ++i)
        if (foldedNames_[i] == folded)
            return fields_[i].get();
    return nullptr;
}

Field& Query::fieldByName(const QString& name) {
    if (Field* f = findField(name))
        return *f;
    throw Error(QStringLiteral("Campo '%1' não encontrado").arg(name), sqlText());
}

// --- navigation ------------------------------------------------------------------------------

void Query::requireActive() const {
    if (!isActive())
        throw Error(QStringLiteral("Operação não permitida em um conjunto de dados fechado."));
}

void Query::requireBrowse(const char* operation) const {
    requireActive();
    if (state_ != DataSetState::Browse)
        throw Error(
            QStringLiteral("Operação '%1' não permitida durante a edição.").arg(QLatin1String(operation)));
}

void Query::setCurrent(int row) {
    // Staying on the same row fires no scroll events. The callers set the begin and end flags
    // themselves, because those change even when the row does not.
    if (row == current_)
        return;
    fire(beforeScroll);
    // Read before current_ changes: if reading the row throws, the previous row is still the
    // current one.
    if (row >= 0)
        rowAt(row);  // in memory while current
    current_ = row;
    Q_EMIT currentChanged(row);
    fire(afterScroll);
}

void Query::first() {
    requireActive();
    if (state_ != DataSetState::Browse)
        post();
    setCurrent(knownCount() == 0 ? -1 : 0);
    bof_ = true;
    eof_ = knownCount() == 0;
}

void Query::next() {
    requireActive();
    if (state_ != DataSetState::Browse)
        post();
    // The end is reported when a step past the last row is tried, not on reaching that row, so a
    // loop until the end visits it too. With two rows, the first call moves to row 1 and the
    // second stays there and sets eof_.
    if (hasRow(current_ + 1)) {
        setCurrent(current_ + 1);
        eof_ = false;
    } else {
        eof_ = true;
    }
    bof_ = false;
}

void Query::prior() {
    requireActive();
    if (state_ != DataSetState::Browse)
        post();
    if (current_ > 0) {
        setCurrent(current_ - 1);
        bof_ = false;
    } else {
        bof_ = true;
    }
    eof_ = false;
}

void Query::last() {
    requireActive();
    if (state_ != DataSetState::Browse)
        post();
    // Called for its effect: until the length is learned or the rest is read, the last known row
    // need not be the last one.
    recordCount();
    setCurrent(knownCount() - 1);
    eof_ = true;
    bof_ = knownCount() == 0;
}

void Query::moveTo(int row) {
    requireActive();
    if (state_ != DataSetState::Browse)
        post();
    // A row that does not exist leaves the position alone, but an edit in progress has been posted
    // by then.
    if (!hasRow(row))
        return;
    setCurrent(row);
    bof_ = row == 0;
    eof_ = false;
}

// --- editing ---------------------------------------------------------------------------------

void Query::setState(DataSetState state) {
    if (state_ == state)
        return;
    state_ = state;
    Q_EMIT stateChanged(state);
}

void Query::setCachedUpdates(bool on) {
    if (on == cachedUpdates_)
        return;
    // Turning the cache off with changes still held would leave them without a way to be written,
    // so it is refused.
    if (!on && updatesPending())
        throw Error(QStringLiteral("Há alterações pendentes; aplique ou cancele antes de desligar o cache."));
    if (on && byBlocks_)
        throw Error(QStringLiteral("A lista é lida por blocos; abra-a novamente para alterá-la em cache."));
    cachedUpdates_ = on;
}

// Prepares the new record in the buffer only. The position is remembered for post(), and current_
// does not move, which lets cancel() return to the row it came from.
void Query::startNewRow(int position) {
    if (!canModify())
        throw Error(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura."));
    fire(beforeInsert);
    fire(beforeScroll);
    buffer_ = Row{};
    buffer_.values = QVector<QVariant>(int(fields_.size()));
    buffer_.status = RowStatus::Inserted;
    editStart_ = buffer_.values;
    for (auto& f : fields_) f->modified_ = false;
    insertPosition_ = position;
    setState(DataSetState::Insert);
    // Handlers run after the state change because writeValue() accepts values only while editing
    // or inserting.
    fire(onNewRecord);
    fire(afterInsert);
    // Taken after the handlers have filled in their defaults, so isModified() counts only what is
    // entered afterwards.
    newRecordValues_ = buffer_.values;
    fire(afterScroll);  // the new row is the current one
}

void Query::insert() {
    requireActive();
    if (state_ != DataSetState::Browse)
        post();
    startNewRow(current_ < 0 ? 0 : current_);
}

void Query::append() {
    requireActive();
    if (state_ != DataSetState::Browse)
        post();
    // The rows must be counted first, or the new one would land after those read so far instead of
    // at the end.
    recordCount();
    startNewRow(knownCount());
}

void Query::edit() {
    requireActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    if (rows_.empty()) {
        insert();
        return;
    }
    if (!canModify())
        throw Error(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura."));
    fire(beforeEdit);
    // The edit works on a copy, so cancelling needs to restore nothing in the list.
    buffer_ = rowAt(current_);
    buffer_.unpack();
    editStart_ = buffer_.values;
    for (auto& f : fields_) f->modified_ = false;
    setState(DataSetState::Edit);
    fire(afterEdit);
}

void Query::writeValue(int field, const QVariant& value) {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw Error(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção."));
    buffer_.values[field] = value;
    Q_EMIT fieldChanged(field);
}

namespace {

// Values as the database would store them: equal, or both null, or the same text (a number typed
// as text reads the same as the number).
bool sameValues(const QVector<QVariant>& a, const QVector<QVariant>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].isNull() != b[i].isNull())
            return false;
        if (a[i].isNull() || a[i] == b[i])
            continue;
        // Bytes are equal only by their own comparison above; a text reading of them must not
        // decide.
        if (a[i].typeId() == QMetaType::QByteArray || b[i].typeId() == QMetaType::QByteArray)
            return false;
        if (valueToText(a[i]) != valueToText(b[i]))
            return false;
    }
    return true;
}

}  // namespace

bool Query::isModified() const {
    if (state_ == DataSetState::Edit)
        return !sameValues(buffer_.values, editStart_);
    if (state_ == DataSetState::Insert)
        return !sameValues(buffer_.values, newRecordValues_);
    return false;
}

void Query::post() {
    // Sent in any state, and before the state is tested, so a listener still has the chance to
    // change the record or the state.
    Q_EMIT aboutToPost();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    fire(beforePost);
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;  // the handler cancelled the edit: nothing is left to post
    const bool inserting = state_ == DataSetState::Insert;
    if (!cachedUpdates_) {
        // Written at once; the row becomes part of the result only when the database took it (and
        // after the rest of the result was read, which would otherwise bring it a second time).
        if (inserting)
            readToTheEnd();
        const UpdateSql& u = *updateSql_;
        // If the write throws, the state and the buffer are still those of the edit, so the user
        // can correct the values and post again, or cancel.
        writeRow(inserting ? u.insertSql : u.modifySql, buffer_,
                 inserting ? RowWrite::NewRow : RowWrite::StoredRow);
        if (inserting)
            ++dbRows_;
        // The database now holds these values, so they become the ones a later edit is compared
        // with.
        buffer_.original = buffer_.values;
        buffer_.status = RowStatus::Unmodified;
    } else if (!inserting && buffer_.status != RowStatus::Inserted) {
        // Cached, a row is an update to write only while it differs from what the database holds:
        // posted unchanged, or edited back to its stored values, it has nothing to write.
        buffer_.status =
            sameValues(buffer_.values, buffer_.original) ? RowStatus::Unmodified : RowStatus::Modified;
    }
    if (inserting) {
        // The list may have become shorter since the insert began, so the remembered position is
        // limited to its present length.
        int position = std::min(insertPosition_, knownCount());
        if (!byBlocks_)
            position = std::min(position, int(rows_.size()));
        if (position <= int(rows_.size())) {
            rows_.insert(rows_.begin() + position, std::move(buffer_));
            if (byBlocks_ && !cachedUpdates_)
                ++headFromDb_;  // written, among the rows before the blocks
        } else {
            insertFar(position, std::move(buffer_));
        }
        if (total_ >= 0)
            ++total_;
        current_ = position;
        rowAt(position);
        // The list holds the row and the state is back to browsing before the signals go out, so a
        // listener that reads the row gets it from the list and not from the emptied buffer.
        setState(DataSetState::Browse);
        Q_EMIT rowInserted(position);
        Q_EMIT currentChanged(position);
    } else {
        rowAt(current_) = std::move(buffer_);
        setState(DataSetState::Browse);
        Q_EMIT rowChanged(current_);
    }
    buffer_ = Row{};
    eof_ = bof_ = false;
    fire(afterPost);
}

void Query::cancel() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    fire(beforeCancel);
    // Noted before the state changes, since the two kinds of edit end with different
    // notifications.
    const bool wasEdit = state_ == DataSetState::Edit;
    buffer_ = Row{};
    for (auto& f : fields_) f->modified_ = false;
    setState(DataSetState::Browse);
    // The row in the list never changed, but displays were showing the buffer and must read the
    // row again.
    if (wasEdit)
        Q_EMIT rowChanged(current_);
    fire(afterCancel);
    if (!wasEdit)
        fire(afterScroll);  // back on the row that was current before the insert
}

void Query::deleteRecord() {
    requireActive();
    // A new record is not in the list yet, so deleting it just means giving it up.
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (state_ == DataSetState::Edit)
        cancel();
    if (knownCount() == 0)
        throw Error(QStringLiteral("Não há registro para excluir."));
    if (!canModify())
        throw Error(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura."));
    fire(beforeDelete);
    fire(beforeScroll);
    const int position = current_;
    const bool far = position >= int(rows_.size());
    Row& row = rowAt(position);
    if (!cachedUpdates_) {
        writeRow(updateSql_->deleteSql, row, RowWrite::StoredRow);
        --dbRows_;
    } else if (row.status != RowStatus::Inserted) {
        // The row is kept with its position for cancelUpdates() to put back and for applyUpdates()
        // to delete. A row inserted under the cache and never written needs neither and simply
        // disappears.
        deleted_.push_back(DeletedRow{position, row, far ? farPlace(position).dbOffset : -1});
        if (far && row.status == RowStatus::Modified) {
            // The block keeps the row as stored: the deletion is what is written, not the edit.
            row.values = row.original;
            row.status = RowStatus::Unmodified;
        }
    }
    if (!far) {
        rows_.erase(rows_.begin() + position);
        if (byBlocks_ && !cachedUpdates_)
            --headFromDb_;  // deleted there, among the rows before the blocks
    } else {
        removeFar(position);
    }
    if (total_ >= 0)
        --total_;
    Q_EMIT rowRemoved(position);
    // Gives the row after the deleted one a chance to be read before the count is taken. With 5
    // rows read and row 4 deleted, the next row takes place 4 if there is one; otherwise row 3
    // becomes current.
    hasRow(position);
    const int rows = knownCount();
    current_ = rows == 0 ? -1 : std::min(position, rows - 1);
    if (current_ >= 0)
        rowAt(current_);
    eof_ = rows == 0;
    bof_ = rows == 0;
    Q_EMIT currentChanged(current_);
    fire(afterDelete);
    fire(afterScroll);
}

// --- cached updates --------------------------------------------------------------------------

bool Query::updatesPending() const {
    // Deletions are tested on their own because their rows are no longer in the list.
    if (!deleted_.empty())
        return true;
    for (const Row& r : rows_)
        if (r.status != RowStatus::Unmodified)
            return true;
    return farUpdatesPending();
}

ParamValues Query::rowValues(const QString& statement, const Row& row) {
    ParamValues values;
    for (const QString& name : parameterNames(statement)) {
        const QString folded = foldName(name);
        // The prefix picks the stored value and is cut off to find the field: OLD_CODE gives what
        // the database held in CODE, while CODE gives the edited value. A key that was itself
        // edited can so still locate its row.
        const bool old = folded.startsWith(QStringLiteral("OLD_"));
        Field* f = findField(old ? name.mid(4) : name);
        if (f == nullptr)
            throw Error(QStringLiteral("Campo '%1' não encontrado").arg(name), statement);
        values.push_back(ParamValue{name, old ? row.originalValue(f->index()) : row.value(f->index())});
    }
    return values;
}

void Query::writeRow(const QStringList& statement, const Row& row, RowWrite kind) {
    const QString text = statement.join(QLatin1Char('\n'));
    if (text.trimmed().isEmpty())
        throw Error(QStringLiteral("Nenhum comando de atualização definido para esta operação."));
    Connection& c = connection();
    // A stored row is rewritten only while it holds what the edit started from (ConcurrentChange.h);
    // the check and the statement share one transaction, the caller's when it has one.
    JoinedTransaction transaction(c);
    if (kind == RowWrite::StoredRow) {
        const QString modify = updateSql_ ? updateSql_->modifySql.join(QLatin1Char('\n')) : QString();
        const QString check = unchangedRowCheck(text, modify);
        // The check affecting no row means the stored row no longer matches what the edit started
        // from, and the statement is then not run.
        if (!check.isEmpty() && c.session().execute(check, rowValues(check, row))->rowsAffected() == 0)
            throw Error(changedByAnotherUserMessage(), text);
    }
    std::unique_ptr<Cursor> result = c.session().execute(text, rowValues(text, row));
    if (kind == RowWrite::StoredRow && result->rowsAffected() == 0)
        throw Error(changedByAnotherUserMessage(), text);
    // One statement, one row: anything else means the row is gone or the key is wrong, and
    // reporting success would lose the user's change.
    if (result->rowsAffected() != 1)
        throw Error(QStringLiteral("Falha na atualização: %1 registros afetados em vez de 1.")
                        .arg(result->rowsAffected()),
                    text);
    // Reached only when exactly one row was affected; a key that matches 2 rows throws above,
    // before anything is committed here.
    transaction.commit();
}

void Query::applyUpdates() {
    requireActive();
    if (state_ != DataSetState::Browse)
        post();
    if (!updateSql_)
        throw Error(QStringLiteral("Nenhum comando de atualização definido para esta operação."));
    // A new row goes to the database only once the result is read to its end: a cursor still open
    // would meet the row it wrote among the rows still to come, and the list would hold it twice.
    if (cursor_ &&
        std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.status == RowStatus::Inserted; }))
        readToTheEnd();
    // Deletions go first, so a new or changed row can take over a key that a deleted row had. Row
    // statuses and the list of deletions stay as they are, so the changes remain pending until
    // commitUpdates().
    for (const DeletedRow& d : deleted_) writeRow(updateSql_->deleteSql, d.row, RowWrite::StoredRow);
    for (const Row& r : rows_) {
        if (r.status == RowStatus::Modified)
            writeRow(updateSql_->modifySql, r, RowWrite::StoredRow);
        if (r.status == RowStatus::Inserted)
            writeRow(updateSql_->insertSql, r, RowWrite::NewRow);
    }
    applyFarUpdates();
}

void Query::applyCurrentRow() {
    requireActive();
    if (state_ != DataSetState::Browse)
        post();  // without the cache, posting has written the row already
    if (!cachedUpdates_ || current_ < 0)
        return;
    if (!updateSql_)
        throw Error(QStringLiteral("Nenhum comando de atualização definido para esta operação."));
    if (rowAt(current_).status == RowStatus::Inserted)
        readToTheEnd();  // before the new row is written (see applyUpdates)
    // Taken again after the read above: rows added to the list can move it in memory, and an
    // earlier reference would then point nowhere.
    Row& row = rowAt(current_);
    if (row.status == RowStatus::Unmodified)
        return;
    const bool inserted = row.status == RowStatus::Inserted;
    writeRow(inserted ? updateSql_->insertSql : updateSql_->modifySql, row,
             inserted ? RowWrite::NewRow : RowWrite::StoredRow);
    if (inserted) {
        ++dbRows_;
        if (byBlocks_ && current_ < int(rows_.size()))
            ++headFromDb_;  // now among the database's rows before the blocks
    }
    // Unlike applyUpdates(), this marks the row as written at once, so a later applyUpdates() does
    // not send it again.
    row.original = row.values;
    row.status = RowStatus::Unmodified;
}

// Sends nothing to the database: it declares the applied changes to be the stored state, after
// which they can no longer be undone by cancelUpdates().
void Query::commitUpdates() {
    commitFarUpdates();
    deleted_.clear();
    for (Row& r : rows_) {
        // For a row still packed both lists are empty, so it stays packed and is read from its
        // bytes as before.
        r.original = r.values;
        r.status = RowStatus::Unmodified;
    }
    if (current_ >= 0 && current_ < knownCount())
        rowAt(current_);  // in memory while current
}

void Query::cancelUpdates() {
    if (!isActive())
        return;
    cancel();
    const bool farChanged = cancelFarUpdates();
    // Goes from the end so that removing a row does not shift those still to be visited, and each
    // reported position fits the list as it is at that moment.
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        Row& r = rows_[size_t(i)];
        if (r.status == RowStatus::Inserted) {
            rows_.erase(rows_.begin() + i);
            if (total_ >= 0)
                --total_;
            Q_EMIT rowRemoved(i);
        } else if (r.status == RowStatus::Modified) {
            r.values = r.original;
            r.status = RowStatus::Unmodified;
            Q_EMIT rowChanged(i);
        }
    }
    // Each position was noted in the list as it stood at that deletion, so they are undone in
    // reverse. From A B C, deleting B and then C notes position 1 twice; putting C back at 1 and
    // then B at 1 restores A B C.
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        const int position = std::min(it->position, int(rows_.size()));
        rows_.insert(rows_.begin() + position, it->row);
        if (total_ >= 0)
            ++total_;
        Q_EMIT rowInserted(position);
    }
    deleted_.clear();
    const int rows = knownCount();
    // The current position may now lie past the end, or be -1 though rows have come back, so it is
    // brought into range.
    current_ = rows == 0 ? -1 : std::clamp(current_, 0, rows - 1);
    if (current_ >= 0)
        rowAt(current_);
    eof_ = bof_ = rows == 0;
    if (farChanged)
        Q_EMIT rowsRearranged();
    Q_EMIT currentChanged(current_);
    fire(afterScroll);
}

}  // namespace db
