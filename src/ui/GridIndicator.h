#pragma once
// The narrow column left of a data grid's rows: blank, with a small arrow at the current row.
// Its width is fixed, so opening a query with many rows never measures row labels.

#include <QHeaderView>
#include "GuardedEvents.h"

namespace ui {

class GridIndicator : public GuardedScrollEvents<QHeaderView> {
    Q_OBJECT
public:
    explicit GridIndicator(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace ui
