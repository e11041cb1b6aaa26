/*
 * Turns a page model into text that compares line by line. Each page yields a heading, then one
 * line per primitive, built by primitiveLine() from the small formatting helpers and ordered by
 * position rather than by drawing order. Attributes at their usual value (black, solid, no
 * wrapping) are left out, so a line grows only when something differs.
 */
#include "PageModelText.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

namespace report {

namespace {

QString mm(double value) {
    // -0.00 and 0.00 are the same place.
    const QString text = QString::number(value, 'f', 2);
    // A tiny negative offset such as -0.004 rounds to "-0.00"; without this, rounding noise around
    // zero would show as a difference.
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

QString kindName(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Text:
            return QStringLiteral("text");
        case PrimitiveKind::Line:
            return QStringLiteral("line");
        case PrimitiveKind::Rect:
            return QStringLiteral("rect");
        case PrimitiveKind::Image:
            return QStringLiteral("image");
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return QString();
}

// Writes exactly one horizontal and one vertical word. Flags that name neither fall back to left
// and top, so an alignment of 0 gives "left|top".
QString alignmentName(Qt::Alignment a) {
    QStringList parts;
    if (a & Qt::AlignHCenter)
        parts << QStringLiteral("hcenter");
    else if (a & Qt::AlignRight)
        parts << QStringLiteral("right");
    else if (a & Qt::AlignJustify)
        parts << QStringLiteral("justify");
    else
        parts << QStringLiteral("left");
    if (a & Qt::AlignVCenter)
        parts << QStringLiteral("vcenter");
    else if (a & Qt::AlignBottom)
        parts << QStringLiteral("bottom");
    else
        parts << QStringLiteral("top");
    return parts.join(QLatin1Char('|'));
}

QString fontName(const QFont& font) {
    // pointSizeF() is -1 for a font whose size was set in pixels, and that is what the line then
    // shows.
    QStringList parts{font.family(), QString::number(font.pointSizeF())};
    if (font.bold())
        parts << QStringLiteral("bold");
    if (font.italic())
        parts << QStringLiteral("italic");
    if (font.underline())
        parts << QStringLiteral("underline");
    return parts.join(QLatin1Char(','));
}

QString quoted(QString text) {
    // Backslashes go first: done later, this would double the ones added for quotes and line
    // breaks. A text a"b comes out as "a\"b", and a line break becomes \n, which keeps a primitive
    // on one line.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString primitiveLine(const Primitive& p, const QSet<QString>& variable) {
    QStringList parts{kindName(p.kind), mm(p.rect.left()), mm(p.rect.top()), mm(p.rect.width()),
                      mm(p.rect.height())};
    switch (p.kind) {
        case PrimitiveKind::Text:
            parts << QStringLiteral("font=") + quoted(fontName(p.font))
                  << QStringLiteral("align=") + alignmentName(p.alignment);
            if (p.wordWrap)
                parts << QStringLiteral("wrap");
            if (p.color != Qt::black)
                parts << QStringLiteral("color=") + p.color.name();
            // Only the text is masked; position, font and alignment are still compared. The
            // placeholder has no quotes, so a printed text that reads <variable> stays distinct
            // from it.
            parts << (variable.contains(p.name) ? QStringLiteral("<variable>") : quoted(p.text));
            break;
        case PrimitiveKind::Line:
        case PrimitiveKind::Rect:
            parts << QStringLiteral("pen=") + mm(p.penWidth);
            if (p.penStyle != Qt::SolidLine)
                parts << QStringLiteral("style=%1").arg(int(p.penStyle));
            if (p.color != Qt::black)
                parts << QStringLiteral("color=") + p.color.name();
            if (p.fill.isValid())
                parts << QStringLiteral("fill=") + p.fill.name();
            break;
        case PrimitiveKind::Image:
            // An image is described by its pixel size alone, so a changed picture of the same size
            // gives the same line.
            parts << QStringLiteral("pixels=%1x%2").arg(p.image.width()).arg(p.image.height());
            break;
    }
    if (!p.name.isEmpty())
        parts << QStringLiteral("name=") + quoted(p.name);
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QString pageModelText(const PageModel& model, const QSet<QString>& variable) {
    QString out;
    for (const Page& page : model.pages()) {
        out += QStringLiteral("page %1 %2x%3\n").arg(page.number).arg(mm(page.widthMm), mm(page.heightMm));
        std::vector<std::tuple<double, double, QString>> lines;
        lines.reserve(page.items.size());
        for (const Primitive& p : page.items)
            lines.emplace_back(p.rect.top(), p.rect.left(), primitiveLine(p, variable));
        // Sorts on the unrounded top and left, so tops of 10.001 and 10.004 keep that order
        // although both print as 10.00. At equal positions the line's text decides, which makes
        // the output independent of drawing order.
        std::sort(lines.begin(), lines.end());
        for (const auto& line : lines) out += std::get<2>(line) + QLatin1Char('\n');
    }
    return out;
}

}  // namespace report
