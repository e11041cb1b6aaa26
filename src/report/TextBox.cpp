#include "TextBox.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace report {

namespace {

// Flags under which Qt lays the text out in ways a single plain line does not cover.
constexpr int kNotSingleLine = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced |
                               Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::TextHideMnemonic |
                               Qt::TextDontPrint | Qt::TextDontClip | Qt::AlignJustify;

// A report uses a handful of fonts; what is known of them is kept while the painter draws.
constexpr size_t kFontsKept = 16;

}  // namespace

TextBox::TextBox(QPainter& painter) : painter_(painter) {
    fontChanged();
}

void TextBox::fontChanged() {
    const QFont font = painter_.font();
    for (font_ = 0; font_ < fonts_.size(); ++font_)
        if (fonts_[font_]->font == font)
            return;
    if (fonts_.size() == kFontsKept)
        fonts_.erase(fonts_.begin());
    auto ink = std::make_unique<FontInk>(FontInk{font, QFontMetricsF(font), false, {}});
    ink->decorated = font.underline() || font.overline() || font.strikeOut();
    fonts_.push_back(std::move(ink));
    font_ = fonts_.size() - 1;
}

bool TextBox::singleLine(int flags, const QString& text) const {
    if ((flags & kNotSingleLine) != 0 || fonts_[font_]->decorated ||
        painter_.layoutDirection() == Qt::RightToLeft)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Line breaks, tabs and Qt's length-variant separator change what Qt lays out.
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x9c)
            return false;
        // Right-to-left text, combining marks, characters outside the basic plane and invisible
        // formatting: their glyphs are not the characters' own glyphs side by side.
        const QChar::Direction d = c.direction();
        if (d == QChar::DirR || d == QChar::DirAL || c.isMark() || c.isSurrogate() ||
            c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

const TextBox::Glyph& TextBox::glyph(QChar c) {
    FontInk& f = *fonts_[font_];
    auto it = f.glyphs.find(c.unicode());
    if (it == f.glyphs.end())
        it = f.glyphs.insert(c.unicode(), Glyph{f.metrics.boundingRect(c), f.metrics.horizontalAdvance(c)});
    return *it;
}

QRectF TextBox::inkOf(const QString& text, double advance) {
    qsizetype first = 0, last = text.size() - 1;
    while (first <= last && text.at(first) == u' ') ++first;
    while (last >= first && text.at(last) == u' ') --last;
    if (first > last)
        return {};
    // Glyphs stand side by side: the first begins where the line begins (after any spaces), the
    // last ends where the line's advance ends (before any spaces).
    const double space = glyph(QLatin1Char(' ')).advance;
    double top = 0, bottom = 0;
    for (qsizetype i = first; i <= last; ++i) {
        const QRectF& ink = glyph(text.at(i)).ink;
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    }
    const Glyph& head = glyph(text.at(first));
    const Glyph& tail = glyph(text.at(last));
    const double left = double(first) * space + head.ink.left();
    const double right = advance - double(text.size() - 1 - last) * space - tail.advance + tail.ink.right();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

TextBox::Line TextBox::lineOf(const QString& text) {
    // Laid out afresh each time: keeping the lines of texts that come back (headings, dates, codes)
    // was measured slower than laying them out again, the lookup and the memory costing more.
    Line out;
    out.layout = std::make_unique<QTextLayout>(text, fonts_[font_]->font);
    QTextOption option;
    option.setTextDirection(painter_.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    out.layout->setTextOption(option);
    out.layout->setCacheEnabled(true);  // the glyphs shaped for the layout are the ones drawn
    out.layout->beginLayout();
    QTextLine line = out.layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    out.whole = !out.layout->createLine().isValid();
    out.layout->endLayout();
    // Qt places the line by its advance and tells whether it fits by its text width (which takes in
    // a slanted last glyph); both are kept apart here as there.
    out.width = line.naturalTextWidth();
    out.advance = line.horizontalAdvance();
    out.height = line.height();
    out.ascent = line.ascent();
    out.ink = inkOf(text, out.advance);
    return out;
}

bool TextBox::draw(const QRectF& rect, int flags, const QString& text) {
    if (text.isEmpty())
        return true;  // Qt draws nothing either
    if (!singleLine(flags, text)) {
        painter_.drawText(rect, flags, text);
        return false;
    }
    const Line line = lineOf(text);
    if (!line.whole) {
        painter_.drawText(rect, flags, text);
        return false;
    }

    // Qt places the line by its advance and tells whether it fits by its text width (which takes in
    // a slanted last glyph); both are kept apart here as there.
    const double width = line.width, advance = line.advance, height = line.height;
    double x = rect.left(), boundsX = rect.left(), y = rect.top();
    if (flags & Qt::AlignRight) {
        x += rect.width() - advance;
        boundsX += rect.width() - width;
    } else if (flags & Qt::AlignHCenter) {
        x += (rect.width() - advance) / 2;
        boundsX += (rect.width() - width) / 2;
    }
    if (flags & Qt::AlignBottom)
        y += rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        y += (rect.height() - height) / 2;

    // Qt leaves a line that fits its box unclipped; a line whose glyphs' ink stays inside the box
    // looks the same with or without the clip.
    const bool lineFits = boundsX >= rect.left() && boundsX + width <= rect.right() && y >= rect.top() &&
                          y + height <= rect.bottom();
    const QRectF ink = line.ink.translated(x, y + line.ascent);
    const bool inkFits = ink.isNull() || (ink.left() >= rect.left() && ink.right() <= rect.right() &&
                                          ink.top() >= rect.top() && ink.bottom() <= rect.bottom());
    const QTextLine shaped = line.layout->lineAt(0);
    if (lineFits || inkFits) {
        shaped.draw(&painter_, QPointF(x, y));
        return true;
    }
    painter_.save();
    painter_.setClipRect(rect, Qt::IntersectClip);
    shaped.draw(&painter_, QPointF(x, y));
    painter_.restore();
    return false;
}

}  // namespace report
