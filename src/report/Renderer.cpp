#include "Renderer.h"

#include "Units.h"

#include <QPainter>

namespace report {

namespace {

QRectF toDevice(const QRectF& mm, double dpi) {
    return QRectF(mmToDevice(mm.x(), dpi), mmToDevice(mm.y(), dpi), mmToDevice(mm.width(), dpi),
                  mmToDevice(mm.height(), dpi));
}

}  // namespace

void drawPage(QPainter& painter, const Page& page, double dpi) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const Primitive& p : page.items) {
        const QRectF r = toDevice(p.rect, dpi);
        QPen pen(p.color);
        pen.setWidthF(std::max(1.0, mmToDevice(p.penWidth, dpi)));
        pen.setStyle(p.penStyle);
        switch (p.kind) {
            case PrimitiveKind::Text: {
                QFont font = p.font;
                painter.setFont(QFont(font, painter.device()));
                painter.setPen(p.color);
                int flags = int(p.alignment);
                if (p.wordWrap)
                    flags |= Qt::TextWordWrap;
                painter.drawText(r, flags, p.text);
                break;
            }
            case PrimitiveKind::Line:
                painter.setPen(pen);
                painter.drawLine(r.topLeft(), r.bottomRight());
                break;
            case PrimitiveKind::Rect:
                painter.setPen(p.penWidth > 0 ? pen : QPen(Qt::NoPen));
                painter.setBrush(p.fill.isValid() ? QBrush(p.fill) : QBrush(Qt::NoBrush));
                painter.drawRect(r);
                painter.setBrush(Qt::NoBrush);
                break;
            case PrimitiveKind::Image:
                painter.drawImage(r, p.image);
                break;
        }
    }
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
