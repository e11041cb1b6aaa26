// The renderer draws what Qt's own calls would draw: texts laid out as single lines land where
// QPainter::drawText puts them, and a listing comes out of the PDF writer and as pictures exactly as
// a plain one-call-per-primitive drawing of the same pages.

#include "PopplerTools.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "report/DeviceSink.h"
#include "report/Listing.h"
#include "report/Renderer.h"
#include "report/TextBox.h"
#include "report/Units.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

using namespace report;
using testing_support::runTool;

namespace {

// Each primitive with the Qt call that draws it and nothing else: the drawing the renderer must
// match.
void drawPlainly(QPainter& painter, const Page& page, double dpi) {
    // Saved here and restored at the end, so one page's font, pen, brush and hints don't reach the
    // next page drawn with the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const Primitive& p : page.items) {
        const QRectF r(mmToDevice(p.rect.x(), dpi), mmToDevice(p.rect.y(), dpi),
                       mmToDevice(p.rect.width(), dpi), mmToDevice(p.rect.height(), dpi));
        QPen pen(p.color);
        // No rule gets thinner than one device pixel: 0.1 mm at 150 dpi is about 0.6 pixels and is
        // drawn as 1.
        pen.setWidthF(std::max(1.0, mmToDevice(p.penWidth, dpi)));
        pen.setStyle(p.penStyle);
        switch (p.kind) {
            case PrimitiveKind::Text:
                // Binding the font to the device makes its point size follow that device's
                // resolution; without it the text would come out in another size than the
                // renderer's.
                painter.setFont(QFont(p.font, painter.device()));
                painter.setPen(p.color);
                painter.drawText(r, int(p.alignment) | (p.wordWrap ? Qt::TextWordWrap : 0), p.text);
                break;
            case PrimitiveKind::Line:
                painter.setPen(pen);
                painter.drawLine(r.topLeft(), r.bottomRight());
                break;
            case PrimitiveKind::Rect:
                // The pen above is at least one pixel wide even for width 0, so a rectangle
                // without a border has to be given NoPen explicitly. Likewise an invalid fill
                // colour means no fill.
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

// The resolution is stored in dots per metre, rounded: 150 dpi becomes 5906 and 300 dpi 11811.
// Fonts bound to the picture take their pixel size from it, so it must be set before a painter
// uses the picture.
QImage blankPicture(QSize size, double dpi) {
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = int(dpi / kMmPerInch * 1000.0 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

// Where the ink of two pictures differs (-1, -1 when nowhere).
QPoint firstDifference(const QImage& a, const QImage& b) {
    // Scans a's area row by row, so the topmost difference is reported, the leftmost one within
    // its row. Both pictures must have the same size, which the callers ensure by making one from
    // the other.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return {x, y};
    return {-1, -1};
}

// Draws each text twice, once with QPainter::drawText and once with TextBox, in each of four
// fonts, and compares the pictures pixel by pixel. On top of that it checks whether TextBox
// reported going without a clip.
TEST(TextBoxTest, DrawsEveryTextWhereQtDrawsItAndClipsOnlyWhatMayRunOut) {
    struct Case {
        const char* text;
        int flags;
        QRectF rect;  // pixels at 300 dpi
        // The result expected from TextBox::draw, true when it drew without clipping. It is held
        // to this value in full only for the plain font; see the checks at the end of the loop.
        bool withoutClip;
    };
    const int left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const Case cases[] = {
        {"123", left, {10, 10, 300, 60}, true},
        {"1.234,56", right, {10, 10, 300, 60}, true},
        {"Emissão: 01/02/2024", Qt::AlignHCenter | Qt::AlignTop, {10, 10, 400, 60}, true},
        {"Ação", Qt::AlignRight | Qt::AlignBottom, {10, 10, 300, 60}, true},
        {"  espaços antes e depois  ", right, {10, 10, 500, 60}, true},
        {"  espaços antes e depois  ", Qt::AlignHCenter | Qt::AlignVCenter, {10, 10, 500, 60}, true},
        {"Wj fÁ", left, {0.5, 0.25, 250.3, 61.7}, true},
        // A line taller than its box whose letters are not: Qt clips it, which cuts no ink.
        {"Código 1.234", left, {10, 10, 300, 54}, true},
        // Wider or taller than its box: cut at the box as Qt cuts it.
        {"TEXTO 12345 COLUNA 1 QUE NÃO CABE", left, {10, 10, 200, 60}, false},
        {"TEXTO 12345 COLUNA 1 QUE NÃO CABE", right, {10, 10, 200, 60}, false},
        {"Baixa", left, {10, 10, 300, 20}, false},
        // Texts Qt lays out itself.
        {"duas\nlinhas", Qt::AlignLeft | Qt::AlignTop, {10, 10, 300, 150}, false},
        {"com\ttabulação", left, {10, 10, 500, 60}, false},
        {"palavras que quebram em linhas",
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
         {10, 10, 200, 150},
         false},
    };
    QFont italic = QFont(QStringLiteral("Arial"), 10);
    italic.setItalic(true);
    QFont bold = QFont(QStringLiteral("Tahoma"), 14);
    bold.setBold(true);
    QFont underlined = QFont(QStringLiteral("Arial"), 10);
    underlined.setUnderline(true);
    const double dpi = 300;
    for (const QFont& font : {QFont(QStringLiteral("Arial"), 10), italic, bold, underlined}) {
        for (const Case& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            // Both pictures start as the same blank one. The largest boxes end at x 510 and y 160,
            // so 560 by 180 leaves a margin where ink running out of a box would show up as a
            // difference.
            QImage expected = blankPicture(QSize(560, 180), dpi), actual = expected;
            {
                // The block ends the painter before the picture is read.
                QPainter painter(&expected);
                painter.setFont(QFont(font, &expected));
                painter.drawText(c.rect, c.flags, text);
            }
            bool withoutClip = false;
            {
                QPainter painter(&actual);
                painter.setFont(QFont(font, &actual));
                withoutClip = TextBox(painter).draw(c.rect, c.flags, text);
            }
            const std::string what = text.toStdString() + " in " + font.toString().toStdString();
            EXPECT_EQ(firstDifference(expected, actual), QPoint(-1, -1)) << what;
            // Only the plain font's fitting texts are sure to go out unclipped; a font whose glyphs
            // may stand out of their advances keeps the clip near the box's edges.
            if (font.underline() || !c.withoutClip) {
                // Underlined text must go out clipped whatever the text, and so must a text that
                // doesn't fit or that Qt lays out itself.
                EXPECT_FALSE(withoutClip) << what;
            } else if (!font.italic() && !font.bold()) {
                // Italic and bold fonts reach neither check for fitting texts: either answer is
                // accepted there as long as the pixels match.
                EXPECT_TRUE(withoutClip) << what;
            }
        }
    }
}

// Sets up a 130-row listing that runs to several pages. Members are destroyed in reverse order, so
// the listing goes before the query it points to, and the connection before the database whose
// session it is attached to.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        connection.attach(&database.session());
        QString sql = QStringLiteral(
            "insert into quaro_fis.inconsistencia_contabilizacao (id_inconsistencia, codigo_empresa, data, "
            "chave, especie, documento, descricao_erro) values ");
        // Every third description is a long one, made to overrun its column, so both fitting and
        // cut texts occur. The day is 1 + i % 28, from 1 to 28, which stays within February; the
        // keys grow from 1013 to 131690 and so vary in width.
        for (int i = 1; i <= 130; ++i)
            sql += QStringLiteral("%1(%2, 1, '2024-02-%3 00:00:00', %4, 'ESPÉCIE %2', 'DOC%2', '%5')")
                       .arg(i == 1 ? QString() : QStringLiteral(","))
                       .arg(i)
                       .arg(1 + i % 28)
                       .arg(i * 1013)
                       .arg(i % 3 == 0
                                ? QStringLiteral("descrição longa que passa da largura da coluna %1").arg(i)
                                : QStringLiteral("curta %1").arg(i));
        database.exec(sql);
        query.setSql(QStringLiteral(
            "select * from quaro_fis.inconsistencia_contabilizacao order by id_inconsistencia"));
        query.open();
        listing.setQuery(&query);
        listing.setTitle(QStringLiteral("Inconsistências da contabilização"));
        // A fixed time, because the tests lay the listing out more than once and compare the
        // results; the clock must not make them differ.
        listing.setPrintTime(QDateTime(QDate(2024, 2, 1), QTime(14, 5, 9)));
        const std::pair<const char*, Qt::Alignment> columns[] = {{"ID_INCONSISTENCIA", Qt::AlignRight},
                                                                 {"DATA", Qt::AlignLeft},
                                                                 {"CHAVE", Qt::AlignRight},
                                                                 {"ESPECIE", Qt::AlignLeft},
                                                                 {"DOCUMENTO", Qt::AlignLeft},
                                                                 {"DESCRICAO_ERRO", Qt::AlignLeft}};
        for (const auto& [field, alignment] : columns)
            listing.addColumn({QString::fromLatin1(field), QString::fromLatin1(field).toLower(), 110,
                               alignment, alignment});
    }

    testing_support::TestDatabase database;
    db::Connection connection{QStringLiteral("Data_Base")};
    db::Query query;
    ListingReport listing{Generation::Fifth, true};
};

TEST_F(RendererTest, AListingPageIsThePictureOfItsPlainDrawing) {
    const PageModel& pages = listing.producePages();
    // With three pages or more, the first and the last page compared below are different ones.
    ASSERT_GE(pages.pageCount(), 3);
    const double dpi = 150;
    for (const Page* page : {&pages.page(0), &pages.page(pages.pageCount() - 1)}) {
        const QImage actual = pageImage(*page, dpi);
        // Taking the size from the renderer's picture keeps both the same size, as firstDifference
        // needs.
        QImage expected = blankPicture(actual.size(), dpi);
        {
            QPainter painter(&expected);
            drawPlainly(painter, *page, dpi);
        }
        EXPECT_EQ(firstDifference(expected, actual), QPoint(-1, -1)) << "page " << page->number;
    }
}

// Compares text and word boxes rather than file bytes: both PDFs go through pdftotext -bbox, so a
// word that is missing, moved or on another page makes the outputs differ.
TEST_F(RendererTest, AListingPdfHasTheWordsPagesAndPlacesOfItsPlainDrawing) {
    QTemporaryDir dir;
    const QString actual = dir.filePath(QStringLiteral("listagem.pdf"));
    const int count = listing.writePdf(actual);

    // The same pages drawn one Qt call per primitive, on a writer set up as the report's.
    const QString expected = dir.filePath(QStringLiteral("simples.pdf"));
    {
        QPdfWriter writer(expected);
        writer.setResolution(600);
        const PageModel& pages = listing.producePages();
        ASSERT_EQ(pages.pageCount(), count);
        // Declared after the writer, so it is destroyed first and ends the drawing; the block then
        // closes the file before pdftotext reads it.
        QPainter painter;
        for (const Page& page : pages.pages()) {
            // Set before the page is started, since a layout takes effect with the next page. Zero
            // margins put the origin at the sheet's corner, where the page model measures from.
            writer.setPageLayout(
                QPageLayout(QPageSize(QSizeF(210, 297), QPageSize::Millimeter),
                            page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                            QPageLayout::Millimeter));
            // begin() already opens the first page; calling newPage() for it as well would leave a
            // blank page in front.
            if (painter.isActive())
                writer.newPage();
            else
                ASSERT_TRUE(painter.begin(&writer));
            drawPlainly(painter, page, writer.resolution());
        }
    }

    // Every word with its box, page by page (the document's own description aside).
    const auto words = [](const QString& path) {
        QString text =
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        // The head element spans several lines, so the dot has to match line breaks too.
        text.remove(QRegularExpression(QStringLiteral("<head>.*</head>"),
                                       QRegularExpression::DotMatchesEverythingOption));
        return text;
    };
    const QString got = words(actual), want = words(expected);
    EXPECT_EQ(got.count(QStringLiteral("<page ")), count);
    EXPECT_TRUE(got.contains(QStringLiteral(">Inconsistências</word>")));
    EXPECT_TRUE(got.contains(QStringLiteral(">passa</word>")));  // a text cut at its box is still there
    EXPECT_EQ(got.toStdString(), want.toStdString());
}

TEST_F(RendererTest, AFailureOfTheDrawingThreadComesBackAsAnErrorAndEndsTheReport) {
    QTemporaryDir dir;
    // The folder sem/pasta is never created, so the writer cannot open its file and the drawing
    // fails to start.
    QPdfWriter writer(dir.filePath(QStringLiteral("sem/pasta/listagem.pdf")));
    // Held in an optional so that the test can destroy the sink at a chosen point, while the
    // writer it draws on still exists.
    std::optional<BackgroundDeviceSink> sink;
    sink.emplace(writer, 600, 1);
    QString message;
    try {
        // The error arises on the drawing thread and may surface while pages are still being
        // handed over or only in finish(), so both calls stand in the try block.
        listing.produceTo(*sink);
        sink->finish();
    } catch (const db::Error& e) {
        message = e.message();
    }
    EXPECT_EQ(message, QStringLiteral("Não foi possível iniciar a impressão."));
    sink.reset();  // the drawing thread has ended; nothing waits for it
}

}  // namespace
