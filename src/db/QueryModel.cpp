#include "QueryModel.h"

#include "Field.h"
#include "Query.h"

namespace db {

QueryModel::QueryModel(Query* query, QObject* parent) : QAbstractTableModel(parent), query_(query) {
    connect(query, &Query::opened, this, &QueryModel::reset);
    connect(query, &Query::closed, this, &QueryModel::reset);
    connect(query, &Query::rowsFetched, this, &QueryModel::rowsFetched);
    connect(query, &Query::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rows_) Q_EMIT dataChanged(index(row, 0), index(row, columns_ - 1));
    });
    connect(query, &Query::fieldChanged, this, [this](int column) {
        const int row = query_->recNo();
        if (row >= 0 && row < rows_) Q_EMIT dataChanged(index(row, column), index(row, column));
    });
    connect(query, &Query::rowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        ++rows_;
        endInsertRows();
    });
    connect(query, &Query::rowRemoved, this, [this](int row) {
        if (row < 0 || row >= rows_) return;
        beginRemoveRows({}, row, row);
        --rows_;
        endRemoveRows();
    });
    reset();
}

void QueryModel::reset() {
    beginResetModel();
    rows_ = query_ && query_->isActive() ? query_->fetchedCount() : 0;
    columns_ = query_ && query_->isActive() ? query_->fieldCount() : 0;
    endResetModel();
}

void QueryModel::rowsFetched(int first, int last) {
    // Rows read because of the model's own fetchMore are announced there.
    if (fetching_ || first < rows_) return;
    beginInsertRows({}, first, last);
    rows_ = last + 1;
    endInsertRows();
}

int QueryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int QueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!query_ || !index.isValid() || index.row() >= rows_ || index.column() >= columns_) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const QVariant v = query_->value(index.row(), index.column());
    if (role == Qt::EditRole) return v;
    Field& f = query_->field(index.column());
    return formatter_ ? QVariant(formatter_(f, v)) : QVariant(valueToText(v));
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!query_ || orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columns_) return {};
    return query_->field(section).displayLabel();
}

bool QueryModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && query_ && query_->isActive() &&
           (rows_ < query_->fetchedCount() || !query_->allFetched());
}

void QueryModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !query_) return;
    fetching_ = true;
    if (rows_ == query_->fetchedCount()) query_->fetchMore(pageSize_);
    fetching_ = false;
    const int available = query_->fetchedCount();
    if (available <= rows_) return;
    beginInsertRows({}, rows_, available - 1);
    rows_ = available;
    endInsertRows();
}

}  // namespace db
