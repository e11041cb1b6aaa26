/*
 * Paints a fixed-width vertical header whose sections carry no text, only an arrow on the row that
 * is current in the view owning the header. The row is read from that view at each paint and not
 * stored here.
 */
#include "GridIndicator.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPolygon>

namespace ui {

namespace {
constexpr int kWidth = 12;
}

GridIndicator::GridIndicator(QWidget* parent) : GuardedScrollEvents(Qt::Vertical, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setFixedWidth(kWidth);
}

QSize GridIndicator::sizeHint() const {
    return {kWidth, length()};
}

void GridIndicator::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // Draws the section's background without a label, so no row number appears.
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    const auto* view = qobject_cast<const QAbstractItemView*>(parentWidget());
    if (view == nullptr || view->currentIndex().row() != logicalIndex)
        return;
    const QPoint c = rect.center();
    const QPolygon arrow(
        {QPoint(c.x() - 2, c.y() - 4), QPoint(c.x() + 2, c.y()), QPoint(c.x() - 2, c.y() + 4)});
    // The header goes on to paint other rows with this painter, so its settings are restored.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::WindowText));
    painter->drawPolygon(arrow);
    painter->restore();
}

}  // namespace ui
