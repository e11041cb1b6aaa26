#include "GridLinks.h"

#include "DBGrid.h"
#include "Desktop.h"
#include "ErrorRouting.h"
#include "db/Field.h"
#include "db/Query.h"

#include <QApplication>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QUrl>

namespace ui {
namespace {

bool isLinkColumn(DBGrid& grid, const QString& fieldName, const QModelIndex& index) {
    db::Query* q = grid.dataSource();
    return q != nullptr && q->isActive() && index.isValid() && index.column() < q->fieldCount() &&
           q->field(index.column()).fieldName().compare(fieldName, Qt::CaseInsensitive) == 0;
}

class LinkDelegate final : public QStyledItemDelegate {
public:
    LinkDelegate(DBGrid& grid, QString fieldName)
        : QStyledItemDelegate(&grid), grid_(grid), fieldName_(std::move(fieldName)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!isLinkColumn(grid_, fieldName_, index))
            return;
        option->font.setUnderline(true);
        const QColor link = QApplication::palette().color(QPalette::Link);
        option->palette.setColor(QPalette::Text, link);
        option->palette.setColor(QPalette::HighlightedText, link.lighter(180));
    }

private:
    DBGrid& grid_;
    QString fieldName_;
};

}  // namespace

void setLinkColumn(DBGrid& grid, const QString& fieldName) {
    grid.setItemDelegate(new LinkDelegate(grid, fieldName));
    QObject::connect(&grid, &QAbstractItemView::clicked, &grid,
                     guardedSlot([&grid, fieldName](const QModelIndex& index) {
                         if (!isLinkColumn(grid, fieldName, index))
                             return;
                         // The stored value itself, not the text the grid formats from it.
                         const QString link = rowValue(*grid.dataSource(), index.row(), fieldName).toString();
                         if (!link.trimmed().isEmpty())
                             desktop().openUrl(QUrl(link));
                     }));
}

}  // namespace ui
