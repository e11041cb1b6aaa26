#include "GridModel.h"

#include "DBGrid.h"
#include "ErrorRouting.h"
#include "FieldText.h"
#include "db/Field.h"
#include "db/Query.h"

#include <QBrush>

namespace ui {

GridModel::GridModel(db::Query* query, DBGrid* grid) : db::QueryModel(query), grid_(grid) {
    setFormatter([this](const db::Field& field, const QVariant& value) {
        const GridColumn* c = grid_->listed(field.index());
        return c != nullptr && c->shownAs ? c->shownAs(value) : displayText(field, value);
    });
}

QVariant GridModel::readData(const QModelIndex& index, int role) const {
    db::Query* q = query();
    if (q == nullptr || !index.isValid())
        return {};
    switch (role) {
        case Qt::EditRole:
            // Edited as text: the field reads it in the module's formats.
            return db::valueToText(value(index.row(), index.column()));
        case Qt::TextAlignmentRole: {
            const db::FieldType type = q->field(index.column()).dataType();
            const bool numeric = type == db::FieldType::Float || type == db::FieldType::Integer;
            return QVariant::fromValue(Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft));
        }
        case Qt::ForegroundRole:
        case Qt::BackgroundRole: {
            const RowStyleFunction& style = grid_->rowStyle();
            if (!style || isInsertRow(index.row()))
                return {};
            RowStyle s;
            // A failing colour rule must not take the painting down with it.
            if (!guarded([&] { s = style(*q, queryRow(index.row())); }))
                return {};
            const QColor& c = role == Qt::ForegroundRole ? s.text : s.background;
            return c.isValid() ? QVariant(QBrush(c)) : QVariant();
        }
        default:
            return db::QueryModel::readData(index, role);
    }
}

QVariant GridModel::readHeaderData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && query() != nullptr &&
        section < columnCount())
        return grid_->titleOf(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return {};  // the indicator column shows no row numbers
    return db::QueryModel::readHeaderData(section, orientation, role);
}

Qt::ItemFlags GridModel::readFlags(const QModelIndex& index) const {
    Qt::ItemFlags f = db::QueryModel::readFlags(index);
    if (index.isValid() && grid_->columnEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::writeData(const QModelIndex& index, const QVariant& value, int role) {
    db::Query* q = query();
    if (q == nullptr || role != Qt::EditRole || !grid_->columnEditable(index.column()))
        return false;
    // A refused value reaches the error routing through the model's shield (failed()).
    // Another row than the one being inserted or edited: moving there posts that one first.
    if (!isInsertRow(index.row()) && index.row() != currentModelRow())
        q->moveTo(index.row());
    if (db::valueToText(q->field(index.column()).value()) == value.toString() &&
        q->state() == db::DataSetState::Browse)
        return true;  // nothing changed: the row stays in browse state
    q->edit();
    q->field(index.column()).setValue(value);
    return true;
}

void GridModel::failed(const std::exception_ptr& error) const noexcept {
    guarded([&] { std::rethrow_exception(error); });
}

}  // namespace ui
