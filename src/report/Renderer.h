#pragma once
// Draws laid-out pages. Every output (the preview, the printer, PDF files, PNG pictures) goes
// through drawPage, so they all show the same thing.

#include "PageModel.h"

#include <QFont>
#include <QPen>
#include <memory>
#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace report {

class TextBox;

// Draws pages one after the other on one painter, keeping what it learnt of the fonts (the ink of
// their glyphs) from one page to the next. Fonts follow the
// painter's device. The painter must be active while a page is drawn.
class PageDrawer {
public:
    PageDrawer(QPainter& painter, double dpi);
    ~PageDrawer();
    PageDrawer(const PageDrawer&) = delete;
    PageDrawer& operator=(const PageDrawer&) = delete;

    // Draws `page` with its top left corner at the painter's origin; the painter's state is as
    // before afterwards.
    void draw(const Page& page);

private:
    void draw(const Primitive& p);
    QPen pen(const Primitive& p) const;
    // Sets the painter's font only when it changes: building a device font and handing it to the
    // painter for every cell of a listing is a good share of the drawing.
    void useFont(const QFont& font);

    QPainter& painter_;
    double dpi_;
    std::optional<QFont> font_;
    std::unique_ptr<TextBox> text_;
};

// Draws `page` with its top left corner at the painter's origin on a device of `dpi` dots per
// inch (fonts follow the device's own resolution).
void drawPage(QPainter& painter, const Page& page, double dpi);

// A page as a picture at `dpi` (for the preview and PNG output); white paper.
QImage pageImage(const Page& page, double dpi);

}  // namespace report
