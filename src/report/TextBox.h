#pragma once
// Text in its box, as QPainter::drawText(rect, flags, text) shows it, without a clip where nothing
// needs clipping. Qt clips a boxed text whose line is taller or wider than its box, and a listing's
// line (the font's ascent and descent) is taller than its row: so every cell was clipped. On a PDF
// page each clip is a saved and restored graphics state with a path and the pen, colour and line
// settings written again, which costs more to write and compress than the text itself.
//
// A single line is laid out here, placed where Qt places it, and clipped only when the ink of its
// glyphs may reach out of the box (which is when a clip changes what is seen); any other text
// (wrapped, several lines, tabs, decorations, right to left, combining marks) is drawn by Qt itself.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

namespace report {

class TextBox {
public:
    // For texts drawn with `painter`'s current font; call fontChanged after the painter's font
    // changes.
    explicit TextBox(QPainter& painter);

    void fontChanged();
    // Draws `text` in `rect` with Qt::AlignmentFlag and Qt::TextFlag `flags`. Returns whether it
    // was laid out here as a single line without a clip.
    bool draw(const QRectF& rect, int flags, const QString& text);

private:
    // A glyph's ink around its origin on the baseline, and its advance.
    struct Glyph {
        QRectF ink;
        double advance = 0;
    };
    // A text laid out as one line, its glyphs shaped.
    struct Line {
        std::unique_ptr<QTextLayout> layout;
        bool whole = false;  // the text is one line
        double width = 0, advance = 0, height = 0, ascent = 0;
        QRectF ink;  // around the line's origin on the baseline
    };
    // What is known of one font: its metrics and the glyphs met so far.
    struct FontInk {
        QFont font;
        QFontMetricsF metrics;
        bool decorated = false;
        QHash<char16_t, Glyph> glyphs;
    };

    bool singleLine(int flags, const QString& text) const;
    const Glyph& glyph(QChar c);
    Line lineOf(const QString& text);
    // The ink of a single line of `text` around its origin on the baseline (empty: no ink).
    QRectF inkOf(const QString& text, double advance);

    QPainter& painter_;
    std::vector<std::unique_ptr<FontInk>> fonts_;
    size_t font_ = 0;
};

}  // namespace report
