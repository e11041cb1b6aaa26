#pragma once
// Draws laid-out pages. Every output (the preview, the printer, PDF files, PNG pictures) goes
// through drawPage, so they all show the same thing.

#include "PageModel.h"

class QPainter;
class QPagedPaintDevice;

namespace report {

// Draws `page` with its top left corner at the painter's origin on a device of `dpi` dots per
// inch (fonts follow the device's own resolution).
void drawPage(QPainter& painter, const Page& page, double dpi);

// A page as a picture at `dpi` (for the preview and PNG output); white paper.
QImage pageImage(const Page& page, double dpi);

}  // namespace report
