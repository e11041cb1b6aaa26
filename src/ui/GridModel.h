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

protected:
    QVariant readData(const QModelIndex& index, int role) const override;
    QVariant readHeaderData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags readFlags(const QModelIndex& index) const override;
    bool writeData(const QModelIndex& index, const QVariant& value, int role) override;
    // To the module's error guard, as an event handler's error goes.
    void failed(const std::exception_ptr& error) const noexcept override;

private:
    DBGrid* grid_;
};

}  // namespace ui
