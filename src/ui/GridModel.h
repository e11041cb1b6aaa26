#pragma once
// The item model of DBGrid: the query's paged model with the grid's column titles, display
// formats, per-row colours and, for an editable grid, writing back through the query.

#include "db/QueryModel.h"

#include <QColor>
#include <functional>

namespace ui {

class DBGrid;

// Colours of one row; an invalid colour keeps the grid's own.
struct RowStyle {
    QColor text;
    QColor background;
};
using RowStyleFunction = std::function<RowStyle(db::Query& query, int row)>;

class GridModel : public db::QueryModel {
    Q_OBJECT
public:
    GridModel(db::Query* query, DBGrid* grid);

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    DBGrid* grid_;
};

}  // namespace ui
