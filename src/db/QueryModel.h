#pragma once
// A Qt table model over a query, for grids. Rows are read from the query in pages as the view
// scrolls, so opening a very large result does not stall the window. The model follows the
// query's changes (posts, deletes, cancelled caches) through its signals. A row being inserted is
// shown where it will stand once posted, with the values typed so far; it leaves the model when the
// insert is cancelled and becomes an ordinary row when it is posted.

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>
#include <utility>

namespace db {

class Query;
class Field;

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(Query* query, QObject* parent = nullptr);

    // Out of line: the guarded pointer needs the complete Query, which this header only declares.
    Query* query() const;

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

    // Whether a model row is the row being inserted.
    bool isInsertRow(int modelRow) const { return insertRow_ >= 0 && modelRow == insertRow_; }
    // The query row shown at a model row (-1 for the row being inserted), and back.
    int queryRow(int modelRow) const;
    int modelRow(int queryRow) const;
    // The row the query stands on, as a model row (the row being inserted while inserting).
    int currentModelRow() const;
    // A value as shown at a model row: the typed value on the row being inserted.
    QVariant value(int modelRow, int column) const;

private:
    void reset();
    void rowsFetched(int first, int last);
    void stateChanged();
    int queryRows() const { return rows_ - (insertRow_ >= 0 ? 1 : 0); }

    QPointer<Query> query_;
    Formatter formatter_;
    int pageSize_ = 256;
    int rows_ = 0;        // model rows, the row being inserted included
    int insertRow_ = -1;  // model row of the row being inserted, -1 when none
    int columns_ = 0;
    bool fetching_ = false;
};

}  // namespace db
