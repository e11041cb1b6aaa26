/*
 * Builds the elements a report definition is assembled from and searches the elements of a band.
 * Each builder fills in what its kind needs and leaves the rest at the defaults of Element. None
 * sets hasFont, so a caller that assigns a font, such as one from fontOf, has to set it too.
 */
#include "ReportDefinition.h"

#include <algorithm>

namespace report {

// The first match wins when names repeat. The pointer leads into the vector, so a later add() can
// leave it dangling.
Element* Band::find(const QString& name) {
    for (Element& e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

// Hidden elements count too. Elements ending at 40 and 75 mm give 75, and starting from 0 keeps
// the result from going negative.
double Band::rightmostEdge() const {
    double edge = 0;
    for (const Element& e : elements) edge = std::max(edge, e.rect.right());
    return edge;
}

Element label(const QString& name, const QRectF& rect, const QString& text, Qt::Alignment alignment) {
    Element e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.rect = rect;
    e.text = text;
    e.alignment = alignment;
    return e;
}

Element dataField(const QString& name, const QRectF& rect, const QString& fieldName,
                  Qt::Alignment alignment) {
    Element e;
    e.kind = ElementKind::DataField;
    e.name = name;
    e.rect = rect;
    e.fieldName = fieldName;
    e.alignment = alignment;
    return e;
}

Element memo(const QString& name, const QRectF& rect, const QString& fieldName) {
    Element e = dataField(name, rect, fieldName);
    e.kind = ElementKind::Memo;
    e.wordWrap = true;
    return e;
}

Element hline(const QString& name, double x, double y, double width, double penWidth, Qt::PenStyle style) {
    Element e;
    e.kind = ElementKind::Line;
    e.name = name;
    // Height 0 puts both ends at the same y, which makes the line horizontal.
    e.rect = QRectF(x, y, width, 0);
    e.penWidth = penWidth;
    e.penStyle = style;
    return e;
}

Element frame(const QString& name, const QRectF& rect, double penWidth) {
    Element e;
    e.kind = ElementKind::Frame;
    e.name = name;
    e.rect = rect;
    e.penWidth = penWidth;
    return e;
}

Element systemValue(const QString& name, const QRectF& rect, SystemValueKind kind, Qt::Alignment alignment) {
    Element e;
    e.kind = ElementKind::SystemValue;
    e.name = name;
    e.rect = rect;
    e.system = kind;
    e.alignment = alignment;
    return e;
}

// The picture stays null until the caller sets it.
Element imageElement(const QString& name, const QRectF& rect) {
    Element e;
    e.kind = ElementKind::Image;
    e.name = name;
    e.rect = rect;
    return e;
}

QFont fontOf(const QString& family, double points, bool bold, bool italic) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace report
