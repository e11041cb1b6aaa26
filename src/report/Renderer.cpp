#include "Renderer.h"

#include "TextBox.h"
#include "Units.h"

#include <QPainter>
#include <algorithm>
#include <optional>

namespace report {

namespace {

QRectF toDevice(const QRectF& mm, double dpi) {
    return QRectF(mmToDevice(mm.x(), dpi), mmToDevice(mm.y(), dpi), mmToDevice(mm.width(), dpi),
                  mmToDevice(mm.height(), dpi));
}

// Draws the primitives of one page, setting the painter's font only when it changes: building a
// device font and handing it to the painter for every cell of a listing is a good share of the
// drawing.
class PagePainter {
public:
    PagePainter(QPainter& painter, double dpi) : painter_(painter), dpi_(dpi) {}

    void draw(const Page& page) {
        for (const Primitive& p : page.items) draw(p);
    }

private:
    void draw(const Primitive& p) {
        const QRectF r = toDevice(p.rect, dpi_);
        switch (p.kind) {
            case PrimitiveKind::Text: {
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

    QPen pen(const Primitive& p) const {
        QPen pen(p.color);
        pen.setWidthF(std::max(1.0, mmToDevice(p.penWidth, dpi_)));
        pen.setStyle(p.penStyle);
        return pen;
    }

    void useFont(const QFont& font) {
        if (font_ && *font_ == font)
            return;
        font_ = font;
        painter_.setFont(QFont(font, painter_.device()));
        if (text_)
            text_->fontChanged();
        else
            text_.emplace(painter_);
    }

    QPainter& painter_;
    double dpi_;
    std::optional<QFont> font_;
    std::optional<TextBox> text_;
};

}  // namespace

void drawPage(QPainter& painter, const Page& page, double dpi) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    PagePainter(painter, dpi).draw(page);
    painter.restore();
}

QImage pageImage(const Page& page, double dpi) {
    const QSize size(int(mmToDevice(page.widthMm, dpi) + 0.5), int(mmToDevice(page.heightMm, dpi) + 0.5));
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = int(dpi / kMmPerInch * 1000.0 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(painter, page, dpi);
    return image;
}

}  // namespace report
