/*
 * Paints laid-out pages, measured in millimetres, onto a painter or into a new picture. Each
 * primitive's rectangle is converted to device dots, then its kind picks the painter calls.
 * Primitives are drawn in page order, so later ones cover earlier ones. Text goes through one
 * TextBox that outlives the page.
 */
#include "Renderer.h"

#include "TextBox.h"
#include "Units.h"

#include <QPainter>
#include <algorithm>

namespace report {

namespace {

QRectF toDevice(const QRectF& mm, double dpi) {
    return QRectF(mmToDevice(mm.x(), dpi), mmToDevice(mm.y(), dpi), mmToDevice(mm.width(), dpi),
                  mmToDevice(mm.height(), dpi));
}

}  // namespace

PageDrawer::PageDrawer(QPainter& painter, double dpi) : painter_(painter), dpi_(dpi) {}

PageDrawer::~PageDrawer() = default;

void PageDrawer::draw(const Page& page) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The last page's restore() brought back the painter's old font, so a remembered match would
    // skip setFont and draw in the wrong one.
    font_.reset();  // the painter's font is set again on every page
    for (const Primitive& p : page.items) draw(p);
    painter_.restore();
}

void PageDrawer::draw(const Primitive& p) {
    const QRectF r = toDevice(p.rect, dpi_);
    switch (p.kind) {
        case PrimitiveKind::Text: {
            // Comes before text_ is used, which is null until the first call.
            useFont(p.font);
            painter_.setPen(p.color);
            int flags = int(p.alignment);
            if (p.wordWrap)
                flags |= Qt::TextWordWrap;
            text_->draw(r, flags, p.text);
            break;
        }
        case PrimitiveKind::Line:
            painter_.setPen(pen(p));
            painter_.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PrimitiveKind::Rect:
            // Width 0 means no outline; pen() would make it one dot wide.
            painter_.setPen(p.penWidth > 0 ? pen(p) : QPen(Qt::NoPen));
            painter_.setBrush(p.fill.isValid() ? QBrush(p.fill) : QBrush(Qt::NoBrush));
            painter_.drawRect(r);
            painter_.setBrush(Qt::NoBrush);
            break;
        case PrimitiveKind::Image:
            painter_.drawImage(r, p.image);
            break;
    }
}

QPen PageDrawer::pen(const Primitive& p) const {
    QPen pen(p.color);
    // 0.2 mm is about 0.76 dots at 96 dpi, raised to 1, and about 4.7 at 600 dpi.
    pen.setWidthF(std::max(1.0, mmToDevice(p.penWidth, dpi_)));
    pen.setStyle(p.penStyle);
    return pen;
}

void PageDrawer::useFont(const QFont& font) {
    if (font_ && *font_ == font)
        return;
    font_ = font;
    painter_.setFont(QFont(font, painter_.device()));
    // Follows setFont because TextBox reads the painter's current font.
    if (text_)
        text_->fontChanged();
    else
        text_ = std::make_unique<TextBox>(painter_);
}

void drawPage(QPainter& painter, const Page& page, double dpi) {
    PageDrawer(painter, dpi).draw(page);
}

QImage pageImage(const Page& page, double dpi) {
    // Rounds to the nearest dot: 210 mm at 96 dpi is 793.7, so 794.
    const QSize size(int(mmToDevice(page.widthMm, dpi) + 0.5), int(mmToDevice(page.heightMm, dpi) + 0.5));
    QImage image(size, QImage::Format_RGB32);
    // Set before painting because fonts are sized by the image's resolution; 96 dpi gives 3780.
    const int dotsPerMeter = int(dpi / kMmPerInch * 1000.0 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(painter, page, dpi);
    return image;
}

}  // namespace report
