// A windowed list past its first rows (Query::setWindowed). The first rows read stay in `rows_`, as
// in any list; past them the list is the database's rows from `headFromDb_` on, read by blocks of
// kBlockRows at their offset in the statement's order, with the changes made here and not yet
// applied laid over them (`farEdits_`, in the list's order: rows inserted before a database row,
// database rows deleted from the list). A block holding a changed row, and the current row's block,
// stay in memory; of the others the least recently used go once kHeldBlocks are held.
//
// Written at once (without cached updates), an inserted or deleted row changes the database's own
// order: the blocks past the first rows are read again when next asked. One inside the first rows
// moves the rest of the list by one in the database as in the list, and the blocks stay.

#include "Connection.h"
#include "Errors.h"
#include "Query.h"

#include <algorithm>
#include <climits>

namespace db {

void Query::clearWindow() {
    total_ = -1;
    counted_ = false;
    byBlocks_ = false;
    headFromDb_ = 0;
    dbRows_ = 0;
    blocks_.clear();
    farEdits_.clear();
    rowsRead_ = 0;
}

void Query::learnSize() {
    if (!countPending())
        return;
    const qint64 counted = connection().session().countRows(sqlText(), boundValues());
    counted_ = true;
    if (counted <= kWholeListRows)
        return;  // short enough to read in order, as any list
    // From here on rows past those read come by blocks: the cursor, which would read every row
    // before the one asked for (and, on a server, holds a transaction or reads ahead), ends. Rows
    // other workstations deleted since the first rows were read still stand in the list.
    const int rows = int(std::clamp<qint64>(counted, qint64(rows_.size()), qint64(INT_MAX) - 1));
    cursor_.reset();
    byBlocks_ = true;
    headFromDb_ = int(rows_.size());
    total_ = rows;
    dbRows_ = counted;
    Q_EMIT sizeLearned(rows);
}

int Query::rowsHeld() const {
    int held = int(rows_.size());
    for (const auto& [number, block] : blocks_) held += int(block.rows.size());
    for (const FarEdit& e : farEdits_) held += e.added ? 1 : 0;
    return held;
}

void Query::dropBlocks() {
    blocks_.clear();
}

bool Query::hasRow(int row) {
    if (row < 0)
        return false;
    if (total_ < 0 && windowed_ && cursor_ && row >= int(rows_.size()) + kBlockRows)
        learnSize();
    if (total_ >= 0)
        return row < total_;
    fetchUpTo(row);
    return row < int(rows_.size());
}

Query::FarPlace Query::farPlace(int row) const {
    qint64 offset = headFromDb_;
    qint64 left = row - qint64(rows_.size());
    for (size_t i = 0; i < farEdits_.size(); ++i) {
        const FarEdit& e = farEdits_[i];
        if (left < e.dbOffset - offset)
            return {offset + left, -1};
        left -= e.dbOffset - offset;
        offset = e.dbOffset;
        if (e.added) {
            if (left == 0)
                return {offset, int(i)};
            --left;
        } else {
            offset = e.dbOffset + 1;  // the database's row left the list
        }
    }
    return {offset + left, -1};
}

Query::Row& Query::rowAt(int row) {
    if (row >= 0 && row < int(rows_.size()))
        return rows_[size_t(row)];
    if (row >= 0 && byBlocks_) {
        const FarPlace place = farPlace(row);
        if (place.edit >= 0)
            return *farEdits_[size_t(place.edit)].added;
        const qint64 past = place.dbOffset - headFromDb_;
        const int number = int(past / kBlockRows);
        auto it = blocks_.find(number);
        if (it == blocks_.end())
            it = readBlock(number);
        it->second.lastUse = ++blockUses_;
        const size_t at = size_t(past % kBlockRows);
        if (at < it->second.rows.size())
            return it->second.rows[at];
    } else if (row >= 0) {
        fetchUpTo(row);
        if (row < int(rows_.size()))
            return rows_[size_t(row)];
    }
    // Counted, but gone from the database since.
    missing_ = Row{};
    missing_.values = QVector<QVariant>(qsizetype(fields_.size()));
    return missing_;
}

const Query::Row* Query::heldRow(int row) const {
    if (row < 0)
        return nullptr;
    if (row < int(rows_.size()))
        return &rows_[size_t(row)];
    if (!byBlocks_)
        return nullptr;
    const FarPlace place = farPlace(row);
    if (place.edit >= 0)
        return farEdits_[size_t(place.edit)].added.get();
    const qint64 past = place.dbOffset - headFromDb_;
    const auto it = blocks_.find(int(past / kBlockRows));
    const size_t at = size_t(past % kBlockRows);
    return it != blocks_.end() && at < it->second.rows.size() ? &it->second.rows[at] : nullptr;
}

bool Query::blockHasChanges(const HeldBlock& block) {
    return std::any_of(block.rows.begin(), block.rows.end(),
                       [](const Row& r) { return r.status != RowStatus::Unmodified; });
}

std::map<int, Query::HeldBlock>::iterator Query::readBlock(int number) {
    HeldBlock block;
    const qint64 offset = headFromDb_ + qint64(number) * kBlockRows;
    NativeSession& session = connection().session();
    // A block in the latter half is read from the end, in the statement's order reversed: the
    // engine walks to it from the last row (an index read backwards) instead of from the first.
    std::unique_ptr<Cursor> rows;
    bool reversed = false;
    const qint64 end = std::min(offset + kBlockRows, dbRows_);
    if (offset - headFromDb_ > (dbRows_ - headFromDb_) / 2 && end > offset) {
        rows = session.executeRange(sqlText(), boundValues(), dbRows_ - end, end - offset, true);
        reversed = rows != nullptr;
    }
    if (!rows)
        rows = session.executeRange(sqlText(), boundValues(), offset, kBlockRows);
    block.rows.reserve(kBlockRows);
    while (rows && int(block.rows.size()) < kBlockRows) {
        Row& r = block.rows.emplace_back();
        if (!rows->fetchPacked(r.fetched)) {
            block.rows.pop_back();
            break;
        }
    }
    if (reversed)
        std::reverse(block.rows.begin(), block.rows.end());
    rowsRead_ += qint64(block.rows.size());
    // The least recently used blocks go, never the current row's nor one holding a change.
    int keep = -1;
    if (current_ >= int(rows_.size()) && byBlocks_) {
        const FarPlace place = farPlace(current_);
        if (place.edit < 0)
            keep = int((place.dbOffset - headFromDb_) / kBlockRows);
    }
    while (int(blocks_.size()) >= kHeldBlocks) {
        auto oldest = blocks_.end();
        for (auto it = blocks_.begin(); it != blocks_.end(); ++it)
            if (it->first != keep && !blockHasChanges(it->second) &&
                (oldest == blocks_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == blocks_.end())
            break;
        blocks_.erase(oldest);
    }
    return blocks_.insert_or_assign(number, std::move(block)).first;
}

void Query::insertFar(int row, Row&& inserted) {
    if (!cachedUpdates_) {
        dropBlocks();  // written: the database's order has it
        return;
    }
    const FarPlace place = farPlace(row);
    auto at = farEdits_.begin();
    if (place.edit >= 0) {
        at += place.edit;  // before the inserted row that stood there
    } else {
        // After the rows inserted before the same database row, before that row's deletion.
        at = std::find_if(farEdits_.begin(), farEdits_.end(), [&](const FarEdit& e) {
            return e.dbOffset > place.dbOffset || (e.dbOffset == place.dbOffset && !e.added);
        });
    }
    farEdits_.insert(at, FarEdit{place.dbOffset, std::make_unique<Row>(std::move(inserted))});
}

void Query::removeFar(int row) {
    if (!cachedUpdates_) {
        dropBlocks();  // deleted from the database: the rows after it moved up there too
        return;
    }
    const FarPlace place = farPlace(row);
    if (place.edit >= 0) {
        farEdits_.erase(farEdits_.begin() + place.edit);
        return;
    }
    const auto at = std::find_if(farEdits_.begin(), farEdits_.end(),
                                 [&](const FarEdit& e) { return e.dbOffset > place.dbOffset; });
    farEdits_.insert(at, FarEdit{place.dbOffset, nullptr});
}

bool Query::farUpdatesPending() const {
    if (std::any_of(farEdits_.begin(), farEdits_.end(),
                    [](const FarEdit& e) { return e.added && e.added->status != RowStatus::Unmodified; }))
        return true;
    for (const auto& [number, block] : blocks_)
        if (blockHasChanges(block))
            return true;
    return false;
}

void Query::applyFarUpdates() {
    // In the list's order: the database's rows by block, the inserted rows after them.
    for (const auto& [number, block] : blocks_)
        for (const Row& r : block.rows)
            if (r.status == RowStatus::Modified)
                writeRow(updateSql_->modifySql, r, RowWrite::StoredRow);
    for (const FarEdit& e : farEdits_)
        if (e.added && e.added->status == RowStatus::Inserted)
            writeRow(updateSql_->insertSql, *e.added, RowWrite::NewRow);
}

void Query::commitFarUpdates() {
    if (!byBlocks_)
        return;
    // The list stays as shown. What the first rows gained and lost is now in the database before the
    // blocks' rows, which move with them; a row deleted past them is gone from the database, and
    // the database's rows after it move up by one. A row inserted past them stays where it was put
    // (until the list is read again, the database's order may show it once more where it sorts).
    int inserted = 0, deleted = 0, farInserted = 0;
    for (const Row& r : rows_) inserted += r.status == RowStatus::Inserted ? 1 : 0;
    for (const DeletedRow& d : deleted_) deleted += d.dbOffset < 0 ? 1 : 0;
    for (const FarEdit& e : farEdits_)
        farInserted += e.added && e.added->status == RowStatus::Inserted ? 1 : 0;
    const int moved = inserted - deleted;
    headFromDb_ += moved;
    dbRows_ += inserted + farInserted - qint64(deleted_.size());
    std::vector<qint64> gone;
    for (FarEdit& e : farEdits_) {
        e.dbOffset += moved;
        if (!e.added)
            gone.push_back(e.dbOffset);
    }
    std::erase_if(farEdits_, [](const FarEdit& e) { return !e.added; });
    for (FarEdit& e : farEdits_) {
        e.dbOffset -= std::count_if(gone.begin(), gone.end(), [&](qint64 g) { return g < e.dbOffset; });
        e.added->original = e.added->values;
        e.added->status = RowStatus::Unmodified;
    }
    if (!gone.empty()) {
        const qint64 first = *std::min_element(gone.begin(), gone.end());
        std::erase_if(blocks_,
                      [&](const auto& b) { return headFromDb_ + qint64(b.first + 1) * kBlockRows > first; });
    }
    for (auto& [number, block] : blocks_)
        for (Row& r : block.rows)
            if (r.status != RowStatus::Unmodified) {
                r.original = r.values;
                r.status = RowStatus::Unmodified;
            }
}

bool Query::cancelFarUpdates() {
    if (!byBlocks_)
        return false;
    // Rows inserted and not written leave, deleted ones come back; a row written on its own
    // (applyCurrentRow) stays.
    bool changed = false;
    std::erase_if(farEdits_, [&](const FarEdit& e) {
        if (e.added && e.added->status == RowStatus::Unmodified)
            return false;
        total_ += e.added ? -1 : 1;
        changed = true;
        return true;
    });
    for (auto& [number, block] : blocks_)
        for (Row& r : block.rows)
            if (r.status == RowStatus::Modified) {
                r.values = r.original;
                r.status = RowStatus::Unmodified;
                changed = true;
            }
    std::erase_if(deleted_, [](const DeletedRow& d) { return d.dbOffset >= 0; });
    return changed;
}

}  // namespace db
