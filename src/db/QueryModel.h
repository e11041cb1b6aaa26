#pragma once
// A Qt table model over a query, for grids. Rows are read from the query in pages as the view
// scrolls, so opening a very large result does not stall the window. The model follows the
// query's changes (posts, deletes, cancelled caches) through its signals.

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>

namespace db {

class Query;
class Field;

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(Query* query, QObject* parent = nullptr);

    Query* query() const { return query_; }

    // Text shown for a value (display formats live above the database layer).
    using Formatter = std::function<QString(const Field&, const QVariant&)>;
    void setFormatter(Formatter formatter) { formatter_ = std::move(formatter); }

    // Rows read per page.
    void setPageSize(int rows) { pageSize_ = rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void reset();
    void rowsFetched(int first, int last);

    QPointer<Query> query_;
    Formatter formatter_;
    int pageSize_ = 256;
    int rows_ = 0;
    int columns_ = 0;
    bool fetching_ = false;
};

}  // namespace db
