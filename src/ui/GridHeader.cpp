/*
 * Draws a horizontal header with a row of band captions on top of the titles. setBands stores the
 * bands, and bandHeight, zero without them, drives the rest: the size hint grows by it, the titles
 * are painted below it, and presses and double clicks above it stay away from QHeaderView. Band
 * positions are worked out from the sections at each call, so they follow scrolling, resizing and
 * hiding.
 */
#include "GridHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>
#include <limits>

namespace ui {

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void GridHeader::setBands(std::vector<Band> bands) {
    bands_ = std::move(bands);
    updateGeometry();
    viewport()->update();
}

int GridHeader::bandHeight() const {
    // Calls the base sizeHint by name: this class's own adds bandHeight and would recurse without
    // end.
    return bands_.empty() ? 0 : QHeaderView::sizeHint().height();
}

QSize GridHeader::sizeHint() const {
    QSize hint = QHeaderView::sizeHint();
    hint.rheight() += bandHeight();
    return hint;
}

QRect GridHeader::bandRect(int band) const {
    if (band < 0 || band >= int(bands_.size()))
        return {};
    // The limits start inverted: if no section is visible they stay so, and the test after the
    // loop returns an empty rectangle.
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    for (int section : bands_[size_t(band)].sections) {
        if (section < 0 || section >= count() || isSectionHidden(section))
            continue;
        const int x = sectionViewportPosition(section);
        left = std::min(left, x);
        right = std::max(right, x + sectionSize(section));
    }
    if (left >= right)
        return {};
    return QRect(left, 0, right - left, bandHeight());
}

QRect GridHeader::bandCaptionRect(int band) const {
    return bandRect(band).intersected(viewport()->rect());
}

int GridHeader::bandAt(const QPoint& point) const {
    if (point.y() >= bandHeight())
        return -1;
    for (int band = 0; band < int(bands_.size()); ++band)
        if (bandRect(band).contains(point))
            return band;
    return -1;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // The title sits under its band.
    QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, 0), logicalIndex);
}

void GridHeader::paintEvent(QPaintEvent* event) {
    // Titles come first, through paintSection; the bands are then drawn in the strip it leaves
    // free.
    QHeaderView::paintEvent(event);
    if (bands_.empty())
        return;
    QPainter painter(viewport());
    for (int band = 0; band < int(bands_.size()); ++band) {
        const QRect area = bandCaptionRect(band);
        // Empty when the band's columns are all hidden or scrolled out of view.
        if (area.isEmpty())
            continue;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = area;
        option.text = bands_[size_t(band)].caption;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        option.section = 0;
        option.sortIndicator = QStyleOptionHeader::None;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    // The band row is a caption, not a title: it neither sorts nor resizes.
    pressedOnBand_ = event->position().y() < bandHeight();
    if (pressedOnBand_) {
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
    // Decided by where the press fell, not the release: after a press on the band row, a release
    // over a title is swallowed too, so QHeaderView gets no release without its press.
    if (pressedOnBand_) {
        pressedOnBand_ = false;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->position().y() < bandHeight()) {
        event->accept();
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

}  // namespace ui
