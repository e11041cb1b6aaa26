/*
 * Mirrors a query's rows as a Qt table, turning the query's signals into the insert, remove, reset
 * and data-change notices that views need. The row count kept here is what views have been told,
 * which can lag behind the rows the query knows; `fetchMore()` closes that gap. While a record is
 * being inserted, the model holds one extra row with no counterpart in the query, so row numbers
 * pass through `modelRow()` and `queryRow()` on the way in and out. Reads, counting and fetching
 * run under `shielded()`, so an error ends in `failed()` and not in Qt's code.
 */
#include "QueryModel.h"

#include "Errors.h"
#include "Field.h"
#include "Query.h"

#include <QScopedValueRollback>

namespace db {

Query* QueryModel::query() const {
    return query_;
}

QueryModel::QueryModel(Query* query, QObject* parent) : QAbstractTableModel(parent), query_(query) {
    connect(query, &Query::opened, this, &QueryModel::reset);
    connect(query, &Query::closed, this, &QueryModel::reset);
    connect(query, &Query::rowsRearranged, this, &QueryModel::reset);
    connect(query, &Query::rowsFetched, this, &QueryModel::rowsFetched);
    // The rows not yet shown are added at the end without reading them: with 256 shown and 10000
    // counted, model rows 256 to 9999 are announced, and their values are read when a view asks
    // for them.
    connect(query, &Query::sizeLearned, this, [this](int rows) {
        const int shown = queryRows();
        if (rows <= shown)
            return;
        beginInsertRows({}, rows_, rows_ + rows - shown - 1);
        rows_ += rows - shown;
        endInsertRows();
    });
    connect(query, &Query::stateChanged, this, &QueryModel::stateChanged);
    connect(query, &Query::rowChanged, this, [this](int row) {
        const int shown = modelRow(row);
        if (shown >= 0 && shown < rows_)
            Q_EMIT dataChanged(index(shown, 0), index(shown, columns_ - 1));
    });
    connect(query, &Query::fieldChanged, this, [this](int column) {
        const int row = currentModelRow();
        if (row >= 0 && row < rows_)
            Q_EMIT dataChanged(index(row, column), index(row, column));
    });
    connect(query, &Query::rowInserted, this, [this](int row) {
        const int shown = modelRow(row);
        beginInsertRows({}, shown, shown);
        ++rows_;
        endInsertRows();
    });
    // A row that was never announced to the views has nothing to remove here, so it is passed
    // over.
    connect(query, &Query::rowRemoved, this, [this](int row) {
        const int shown = modelRow(row);
        if (shown < 0 || shown >= rows_)
            return;
        beginRemoveRows({}, shown, shown);
        --rows_;
        endRemoveRows();
    });
    // The query may already be open, in which case its `opened` signal has passed and the counts
    // must be taken now.
    reset();
}

void QueryModel::reset() {
    beginResetModel();
    insertRow_ = -1;
    readingEnded_ = false;
    rows_ = query_ && query_->isActive() ? query_->knownCount() : 0;
    columns_ = query_ && query_->isActive() ? query_->fieldCount() : 0;
    endResetModel();
}

// Entering insert state shows the new row; leaving it takes the row away again. A posted row comes
// back at once as an ordinary row, through the query's rowInserted.
void QueryModel::stateChanged() {
    if (!query_)
        return;
    // The position is -1 outside insert state, so a change such as browse to edit, with no insert
    // row shown, matches neither branch below.
    const int position = query_->insertPosition();
    if (position >= 0 && insertRow_ < 0) {
        beginInsertRows({}, position, position);
        insertRow_ = position;
        ++rows_;
        endInsertRows();
    } else if (position < 0 && insertRow_ >= 0) {
        beginRemoveRows({}, insertRow_, insertRow_);
        insertRow_ = -1;
        --rows_;
        endRemoveRows();
    }
}

// With the insert row at model row 3, model row 2 is query row 2, row 3 gives -1 and row 4 is
// query row 3. `modelRow()` reverses this and skips 3.
int QueryModel::queryRow(int modelRow) const {
    if (insertRow_ < 0 || modelRow < insertRow_)
        return modelRow;
    return modelRow == insertRow_ ? -1 : modelRow - 1;
}

int QueryModel::modelRow(int queryRow) const {
    return insertRow_ >= 0 && queryRow >= insertRow_ ? queryRow + 1 : queryRow;
}

int QueryModel::currentModelRow() const {
    if (!query_)
        return -1;
    return insertRow_ >= 0 ? insertRow_ : query_->recNo();
}

QVariant QueryModel::value(int modelRow, int column) const {
    if (!query_)
        return {};
    // This row has no number in the query, so its value comes from the field instead of a row
    // lookup.
    if (isInsertRow(modelRow))
        return query_->field(column).value();
    return query_->value(queryRow(modelRow), column);
}

bool QueryModel::sizeToLearn() const {
    return query_ && query_->countPending();
}

void QueryModel::learnSize() {
    if (sizeToLearn())
        shielded([&] { query_->learnSize(); });
}

// Rows below the count already shown were announced earlier; announcing them again would make
// views count them twice.
void QueryModel::rowsFetched(int first, int last) {
    // Rows read because of the model's own fetchMore are announced there.
    if (fetching_ || first < queryRows())
        return;
    beginInsertRows({}, modelRow(first), modelRow(last));
    rows_ += last - first + 1;
    endInsertRows();
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}
int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    QVariant result;
    shielded([&] { result = readData(index, role); });
    return result;
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    QVariant result;
    shielded([&] { result = readHeaderData(section, orientation, role); });
    return result;
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = Qt::NoItemFlags;
    shielded([&] { result = readFlags(index); });
    return result;
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    bool written = false;
    shielded([&] { written = writeData(index, value, role); });
    return written;
}

QVariant QueryModel::readData(const QModelIndex& index, int role) const {
    // The counts checked are the model's own, so a row the query has but views were not told of
    // reads as empty.
    if (!query_ || !index.isValid() || index.row() >= rows_ || index.column() >= columns_)
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QVariant v = value(index.row(), index.column());
    // Editors get the raw value; only display text goes through the formatter.
    if (role == Qt::EditRole)
        return v;
    Field& f = query_->field(index.column());
    return formatter_ ? QVariant(formatter_(f, v)) : QVariant(valueToText(v));
}

QVariant QueryModel::readHeaderData(int section, Qt::Orientation orientation, int role) const {
    if (!query_ || orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columns_)
        return {};
    return query_->field(section).displayLabel();
}

Qt::ItemFlags QueryModel::readFlags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index);
}

// The base class refuses the write and returns false, so cells are read-only unless a derived
// model overrides this.
bool QueryModel::writeData(const QModelIndex& index, const QVariant& value, int role) {
    return QAbstractTableModel::setData(index, value, role);
}

void QueryModel::failed(const std::exception_ptr& error) const noexcept {
    QString message;
    try {
        // Rethrowing lets the catch clauses sort the error by type. The function is noexcept, so
        // anything escaping it would end the program.
        std::rethrow_exception(error);
    } catch (const Abort&) {
        return;  // already told
    } catch (const Error& e) {
        message = e.message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("unknown error");
    }
    try {
        Q_EMIT errorOccurred(message);
    } catch (...) {
        // A receiver failed in turn; the view must go on.
    }
}

// More can be fetched when the query knows rows not yet shown, or when its size is still unknown.
bool QueryModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !readingEnded_ && query_ && query_->isActive() &&
           (queryRows() < query_->knownCount() || !query_->sizeKnown());
}

void QueryModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !query_ || readingEnded_)
        return;
    {
        const QScopedValueRollback<bool> ownFetch(fetching_, true);
        // A page is read only when views already show every known row; otherwise the rows at hand
        // are just announced. The guard keeps `rowsFetched()` from announcing this page as well.
        if (queryRows() == query_->knownCount() && !shielded([&] { query_->fetchMore(pageSize_); }))
            readingEnded_ = true;
    }
    // Rows read before a failure are shown all the same.
    const int available = query_->knownCount();
    const int shown = queryRows();
    if (available <= shown)
        return;
    beginInsertRows({}, modelRow(shown), modelRow(available - 1));
    rows_ += available - shown;
    endInsertRows();
}

}  // namespace db
