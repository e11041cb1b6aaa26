#pragma once
// The column titles of a grid, with an optional row of bands above them: each band a caption over
// a run of consecutive columns (a band without caption stays blank). Without bands it is a plain
// header. A click on a band sorts nothing; a click on a title is the grid's as always.

#include <QHeaderView>
#include <QString>
#include <vector>

namespace ui {

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    struct Band {
        QString caption;
        std::vector<int> sections;  // logical sections under the band
    };

    explicit GridHeader(QWidget* parent = nullptr);

    void setBands(std::vector<Band> bands);
    const std::vector<Band>& bands() const { return bands_; }
    // Height of the band row (0 without bands); the titles are drawn below it.
    int bandHeight() const;
    // The band over a point of the header's viewport, or -1 (a title, or no band there).
    int bandAt(const QPoint& point) const;
    // Where a band is drawn in the header's viewport (empty when none of its columns is shown).
    QRect bandRect(int band) const;
    // Where a band's caption is drawn: the part of the band on screen, so that a band wider than
    // the grid still shows its caption however it is scrolled.
    QRect bandCaptionRect(int band) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::vector<Band> bands_;
    bool pressedOnBand_ = false;  // the press being answered fell on the band row
};

}  // namespace ui
