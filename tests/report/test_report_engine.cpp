// The band engine over a real product database: page flow, growing memos, groups kept together
// or starting new pages, empty reports, and the PDF writer (checked with poppler's tools).

#include "PopplerTools.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "report/DataSource.h"
#include "report/Layout.h"
#include "report/ProgressIndicator.h"
#include "report/Renderer.h"
#include "report/Report.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace report;
using testing_support::runTool;

namespace {

// Shared ground for the engine tests: addRows fills the table and opens the query, simpleReport
// gives a definition with known measures, and run lays the rows out into a PageModel that the test
// then inspects.
class ReportEngineTest : public ::testing::Test {
protected:
    ReportEngineTest() { connection.attach(&database.session()); }

    // Rows of the inconsistency table: `count` rows spread over `groups` kinds, with a description of
    // `words` words.
    void addRows(int count, int groups = 1, int words = 1) {
        query.setSql(QStringLiteral(
            "select * from quaro_fis.inconsistencia_contabilizacao order by id_inconsistencia"));
        // Nothing is inserted and nothing deleted: the query is just opened on what the table
        // holds, which is no rows in a fresh database.
        if (count == 0) {
            query.open();
            return;
        }
        QString sql = QStringLiteral(
            "insert into quaro_fis.inconsistencia_contabilizacao "
            "(id_inconsistencia, codigo_empresa, data, chave, especie, documento, "
            "descricao_erro) values ");
        for (int i = 1; i <= count; ++i) {
            QStringList text;
            // The words are numbered, palavra0, palavra1 and so on, so a lost, repeated or
            // misplaced word can be told from the text.
            for (int w = 0; w < words; ++w) text << QStringLiteral("palavra%1").arg(w);
            // %2 serves as id, key and document number, so CHAVE is the row's position counted
            // from 1. The tests rely on this to tell which row a page starts with.
            sql += QStringLiteral("%1(%2, 1, '2024-02-01 00:00:00', %2, 'ESPECIE %3', 'DOC%2', '%4')")
                       .arg(i == 1 ? QString() : QStringLiteral(","))
                       .arg(i)
                       .arg(QChar(u'A' + (i - 1) * groups / count))
                       .arg(text.join(QLatin1Char(' ')));
        }
        database.exec(sql);
        query.setSql(QStringLiteral(
            "select * from quaro_fis.inconsistencia_contabilizacao order by id_inconsistencia"));
        // Opened only after the insert, so that the result contains the new rows.
        query.open();
    }

    // The heights here are what the page counts in the tests are worked out from: 10 mm of header,
    // 6 mm of footer and one detail band of the given height per row. Changing them shifts the
    // expected first keys 53, 105 and 157.
    static ReportDefinition simpleReport(double detailHeight) {
        ReportDefinition d;
        Band header(BandKind::PageHeader);
        header.height = 10;
        header.add(label(QStringLiteral("Titulo"), QRectF(0, 0, 100, 6), QStringLiteral("Relação")));
        d.pageHeader = header;
        Band footer(BandKind::PageFooter);
        footer.height = 6;
        // The number sits 1 mm below the top of its band, hence the + 1 where its position is
        // checked.
        footer.add(systemValue(QStringLiteral("Pagina"), QRectF(150, 1, 40, 4), SystemValueKind::PageNumber));
        d.pageFooter = footer;
        d.detail.height = detailHeight;
        d.detail.add(
            dataField(QStringLiteral("Chave"), QRectF(0, 0, 20, detailHeight), QStringLiteral("CHAVE")));
        return d;
    }

    // The data source is needed only while the pages are being produced; the model can be read
    // after it is gone. Returns the number of pages.
    int run(ReportDefinition& d, PageModel& model) {
        QueryDataSource source(query);
        return produce(d, &source, model);
    }

    testing_support::TestDatabase database;
    db::Connection connection{QStringLiteral("Data_Base")};
    db::Query query;
};

TEST_F(ReportEngineTest, RowsFlowOverPagesBetweenHeaderAndFooter) {
    addRows(120);
    ReportDefinition d = simpleReport(5);
    PageModel model;
    // Printable height 277 mm less header 10 and footer 6: 52 rows of 5 mm per page.
    EXPECT_EQ(run(d, model), 3);
    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(model.page(0).named(QStringLiteral("Chave")).size(), 52u);
    // 120 rows less two full pages of 52 leave 16.
    EXPECT_EQ(model.page(2).named(QStringLiteral("Chave")).size(), 16u);
    for (const Page& p : model.pages()) {
        EXPECT_EQ(p.first(QStringLiteral("Titulo"))->rect.top(), 10.0);
        const Primitive* number = p.first(QStringLiteral("Pagina"));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text, QString::number(p.number));
        // 297 less the 10 mm margin and the 6 mm footer puts the band at 281, and the number 1 mm
        // lower at 282. The short last page must have its footer there too.
        EXPECT_NEAR(number->rect.top(), 297 - 10 - 6 + 1, 1e-9);  // footer at the bottom margin
        for (const Primitive* c : p.named(QStringLiteral("Chave")))
            EXPECT_LE(c->rect.bottom(), 297 - 10 - 6 + 1e-9);
    }
    // Rows 1 to 52 fill the first page, so the second begins with row 53.
    EXPECT_EQ(model.page(1).first(QStringLiteral("Chave"))->text, QStringLiteral("53"));
}

TEST_F(ReportEngineTest, AGrowingMemoPushesWhatLiesBelowItDown) {
    addRows(2, 1, 20);
    ReportDefinition d = simpleReport(8);
    // Two memos stacked at 0 to 4 mm and 4 to 8 mm hold the same long text. When both grow, the
    // second has to move by the growth of the first, and whatever is below it by the growth of
    // both.
    d.detail.add(memo(QStringLiteral("Memo"), QRectF(30, 0, 40, 4), QStringLiteral("DESCRICAO_ERRO")));
    d.detail.add(memo(QStringLiteral("Memo2"), QRectF(30, 4, 40, 4), QStringLiteral("DESCRICAO_ERRO")));
    // A label of no height at 8 mm, exactly where the second memo ends in the design, marks where
    // the content below begins after the growth.
    d.detail.add(label(QStringLiteral("Abaixo"), QRectF(0, 8, 20, 0), QStringLiteral("fim")));
    // Begins at 1 mm, above the first memo's designed end, so it counts as beside the memo and
    // must not be pushed down.
    d.detail.add(label(QStringLiteral("AoLado"), QRectF(100, 1, 20, 4), QStringLiteral("lado")));
    PageModel model;
    run(d, model);
    const Page& p = model.page(0);
    const auto memos = p.named(QStringLiteral("Memo"));
    const auto memos2 = p.named(QStringLiteral("Memo2"));
    const auto below = p.named(QStringLiteral("Abaixo"));
    ASSERT_EQ(memos.size(), 2u);
    const double grown = memos[0]->rect.height();
    EXPECT_GT(grown, 10.0) << "20 words in 40 mm take several lines";
    // The second memo starts where the first one ended, and the label where the second ended.
    EXPECT_NEAR(memos2[0]->rect.top(), memos[0]->rect.bottom(), 1e-6);
    EXPECT_NEAR(below[0]->rect.top(), memos2[0]->rect.bottom(), 1e-6);
    // What sits beside the memo stays; the next row starts below everything of the first.
    EXPECT_NEAR(p.named(QStringLiteral("AoLado"))[0]->rect.top(), 20.0 + 1, 1e-6);
    // The tolerance goes to the left side, so a rounding error in the summed heights doesn't fail
    // a row that starts exactly at the limit.
    EXPECT_GE(p.named(QStringLiteral("Chave"))[1]->rect.top() + 1e-6, below[0]->rect.bottom());
}

TEST_F(ReportEngineTest, ARowTallerThanAPageContinuesOnTheNextPages) {
    // 350 words (within the column's 4 000 characters) in a 20 mm wide memo: several pages of
    // text for one row.
    addRows(1, 1, 350);
    // The text comes to 3739 characters: 3390 in the 350 words and 349 spaces, which stays under
    // the column's limit.
    ReportDefinition d = simpleReport(8);
    d.detail.add(memo(QStringLiteral("Memo"), QRectF(30, 0, 20, 4), QStringLiteral("DESCRICAO_ERRO")));
    d.detail.add(label(QStringLiteral("Abaixo"), QRectF(0, 4, 20, 4), QStringLiteral("fim")));
    PageModel model;
    run(d, model);
    ASSERT_GE(model.pageCount(), 3);
    QString printed;
    // The lowest point a memo piece may reach: the page height less the bottom margin and the
    // footer band.
    const double bottom = d.page.pageHeight() - d.page.bottomMm - d.pageFooter->height;
    for (const Page& p : model.pages()) {
        for (const Primitive* m : p.named(QStringLiteral("Memo"))) {
            // The pieces are joined in page order; simplified() below evens out line breaks and
            // runs of spaces on both sides, so only the words and their order are compared.
            printed += m->text;
            EXPECT_LE(m->rect.bottom(), bottom + 1e-6) << "page " << p.number;
        }
        EXPECT_EQ(p.named(QStringLiteral("Pagina")).size(), 1u) << "every page keeps its footer";
    }
    EXPECT_EQ(printed.simplified(),
              query.fieldByName(QStringLiteral("DESCRICAO_ERRO")).asString().simplified())
        << "every word printed once, in order";
    EXPECT_EQ(model.page(model.pageCount() - 1).named(QStringLiteral("Abaixo")).size(), 1u)
        << "what lies below the memo follows it on the last page";
}

TEST_F(ReportEngineTest, GroupsKeptTogetherOrStartingNewPages) {
    // Four groups of 15 rows of 5 mm: 85 mm each with header and footer; three fit on a page.
    addRows(60, 4);
    // The same three-level layout for each case, with only the two grouping switches changed:
    // header 6 mm, 15 rows of 5 mm and footer 4 mm make up the 85 mm of a group.
    auto groupedReport = [](bool keep, bool newPage) {
        ReportDefinition d = simpleReport(5);
        Group g;
        g.fieldName = QStringLiteral("ESPECIE");
        g.header.height = 6;
        g.header.add(dataField(QStringLiteral("Grupo"), QRectF(0, 0, 60, 6), QStringLiteral("ESPECIE")));
        g.footer.height = 4;
        g.footer.add(dataField(QStringLiteral("UltimaChave"), QRectF(0, 0, 60, 4), QStringLiteral("CHAVE")));
        g.footer.add(
            systemValue(QStringLiteral("PaginaDoGrupo"), QRectF(100, 0, 40, 4), SystemValueKind::PageNumber));
        g.keepTogether = keep;
        g.newPagePerGroup = newPage;
        d.groups.push_back(g);
        d.detail.height = 5;
        return d;
    };
    // Collects the group headers printed on each page, in order. A page that only continues a
    // group without a header gives an empty list, so the positions still match the page numbers.
    auto groupsPerPage = [](const PageModel& m) {
        std::vector<QStringList> out;
        for (const Page& p : m.pages()) {
            QStringList names;
            for (const Primitive* g : p.named(QStringLiteral("Grupo"))) names << g->text;
            out.push_back(names);
        }
        return out;
    };
    {
        ReportDefinition d = groupedReport(false, true);
        PageModel model;
        run(d, model);
        const auto pages = groupsPerPage(model);
        // A group of 85 mm fits on one page, so a new page per group gives exactly as many pages
        // as groups.
        ASSERT_EQ(pages.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(pages[i], QStringList{QStringLiteral("ESPECIE %1").arg(QChar(u'A' + int(i)))});
        // A group footer shows the group's last row, not the next group's first.
        EXPECT_EQ(model.page(0).first(QStringLiteral("UltimaChave"))->text, QStringLiteral("15"));
    }
    {
        // Groups of 85 mm on 261 mm: three fit; 6 mm are left, room for the fourth's header only.
        ReportDefinition split = groupedReport(false, false);
        PageModel splitModel;
        run(split, splitModel);
        // Three groups take 255 of the 261 mm. The fourth header fills the last 6 mm and its 15
        // rows go to the second page.
        ASSERT_EQ(splitModel.pageCount(), 2);
        EXPECT_EQ(groupsPerPage(splitModel)[0].size(), 4)
            << "without keep-together the fourth group is split";
        ReportDefinition kept = groupedReport(true, false);
        PageModel keptModel;
        run(kept, keptModel);
        ASSERT_EQ(keptModel.pageCount(), 2);
        EXPECT_EQ(groupsPerPage(keptModel)[1], QStringList{QStringLiteral("ESPECIE D")});
        // All 15 rows are on the page of their header: the group moved as a whole, with none of
        // its rows left behind on the first page.
        EXPECT_EQ(keptModel.page(1).named(QStringLiteral("Chave")).size(), 15u);
        // The group held back for the next page shows that page's number.
        ASSERT_NE(keptModel.page(1).first(QStringLiteral("PaginaDoGrupo")), nullptr);
        EXPECT_EQ(keptModel.page(1).first(QStringLiteral("PaginaDoGrupo"))->text, QStringLiteral("2"));
    }
}

TEST_F(ReportEngineTest, EmptyDataPrintsOnlyWhenAsked) {
    addRows(0);
    for (const bool printIfEmpty : {true, false}) {
        ReportDefinition d = simpleReport(5);
        d.printIfEmpty = printIfEmpty;
        PageModel model;
        // When printing is asked for, the one page carries header and footer but no detail row;
        // otherwise no page is made at all.
        EXPECT_EQ(run(d, model), printIfEmpty ? 1 : 0);
        if (printIfEmpty) {
            EXPECT_TRUE(model.page(0).named(QStringLiteral("Chave")).empty());
        }
    }
}

TEST_F(ReportEngineTest, SystemValuesUseThePrintTimeAndTheModuleDateFormat) {
    addRows(1);
    ReportDefinition d = simpleReport(5);
    d.pageFooter->add(systemValue(QStringLiteral("Data"), QRectF(0, 1, 40, 4), SystemValueKind::PrintDate));
    Element emissao =
        systemValue(QStringLiteral("Emissao"), QRectF(50, 1, 40, 4), SystemValueKind::PrintDateTime);
    // The element's own text is printed in front of the system value, as the check at the end
    // shows.
    emissao.text = QStringLiteral("Emissão: ");
    d.pageFooter->add(emissao);
    PageModel model;
    // run() passes no options, so the source is built here in order to hand over a fixed print
    // time.
    QueryDataSource source(query);
    ProduceOptions options;
    options.printTime = QDateTime(QDate(2024, 2, 1), QTime(14, 5, 9));
    produce(d, &source, model, options);
    EXPECT_EQ(model.page(0).first(QStringLiteral("Data"))->text, QStringLiteral("01/02/2024"));
    EXPECT_EQ(model.page(0).first(QStringLiteral("Emissao"))->text,
              QStringLiteral("Emissão: 01/02/2024 14:05:09"));
}

TEST_F(ReportEngineTest, PdfFileHasThePagesAndTextsOfThePageModel) {
    addRows(120);
    QTemporaryDir dir;
    Report report;
    report.definition() = simpleReport(5);
    report.definition().title = QStringLiteral("Relação de teste");
    report.setQuery(&query);
    const QString path = dir.filePath(QStringLiteral("saida.pdf"));
    report.setDeviceType(QStringLiteral("PDFFile"));
    report.setFileName(path);
    EXPECT_EQ(report.print(), 3);
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    // The line break in the pattern makes the number complete: 3 must not match 30 or more pages.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Relação de teste")));
    // -f 2 -l 2 limits the extraction to the second page, which must repeat the header title and
    // begin with row 53.
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                              QStringLiteral("2"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Relação")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n53\n")) || text.contains(QStringLiteral("53\n")))
        << text.toStdString();

    // A file that cannot be written is an error, not a success.
    report.setFileName(dir.filePath(QStringLiteral("sem/pasta/saida.pdf")));
    EXPECT_THROW(report.print(), db::Error);
}

TEST_F(ReportEngineTest, AnEmptyReportLeavesAValidPdfOfOneBlankPage) {
    addRows(0);
    QTemporaryDir dir;
    Report report;
    report.definition() = simpleReport(5);
    report.definition().printIfEmpty = false;
    report.setQuery(&query);
    const QString path = dir.filePath(QStringLiteral("vazio.pdf"));
    // The result counts report pages, of which there are none, although the file itself holds one
    // blank page, as pdfinfo shows below.
    EXPECT_EQ(report.writePdf(path), 0);
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
}

TEST_F(ReportEngineTest, APageAtATimeGivesTheSamePagesAsOneRun) {
    // 50 rows per group: 250 mm plus the 6 mm header is 256 of the 261 mm available. Kept
    // together, each group takes up a page nearly alone, which exercises holding a group back
    // while pages are asked for one at a time.
    addRows(200, 4);
    ReportDefinition d = simpleReport(5);
    Group g;
    g.fieldName = QStringLiteral("ESPECIE");
    g.header.height = 6;
    g.header.add(dataField(QStringLiteral("Grupo"), QRectF(0, 0, 60, 6), QStringLiteral("ESPECIE")));
    g.keepTogether = true;
    d.groups.push_back(g);
    PageModel whole;
    const int pages = run(d, whole);
    // More than three pages guarantee that the report is still unfinished when just the first has
    // been asked for.
    ASSERT_GT(pages, 3);

    Report report;
    report.definition() = d;
    report.setQuery(&query);
    // Definition and query must be in place before this call; the producePagesUntil calls then
    // carry on from where the last one stopped.
    report.beginPages();
    EXPECT_TRUE(report.producePagesUntil(1));
    EXPECT_EQ(report.pages().pageCount(), 1) << "the first page comes before the rest is laid out";
    EXPECT_FALSE(report.pagesComplete());
    // Asks for one page more than there are until the answer is false. The assertion demands that
    // each true answer brought at least one new page; otherwise the loop might not end.
    for (int before = 1; report.producePagesUntil(before + 1); before = report.pages().pageCount())
        ASSERT_GT(report.pages().pageCount(), before);
    EXPECT_TRUE(report.pagesComplete());
    ASSERT_EQ(report.pages().pageCount(), pages);
    for (int i = 0; i < pages; ++i)
        EXPECT_EQ(report.pages().page(i).texts(), whole.page(i).texts()) << "page " << i + 1;
}

TEST_F(ReportEngineTest, TheProgressHandlerCountsPagesAndCancels) {
    addRows(300);
    QTemporaryDir dir;
    Report report;
    report.definition() = simpleReport(5);
    report.setQuery(&query);
    report.setProgressDelay(-1);
    std::vector<int> told;
    // Returning false cancels the run. The handler refuses at page 2, so it must have been told 1
    // and 2 and nothing after that.
    report.setProgress([&](int pages) {
        told.push_back(pages);
        return pages < 2;
    });
    EXPECT_THROW(report.producePages(), Cancelled);
    EXPECT_EQ(told, (std::vector<int>{1, 2}));

    // A cancelled PDF leaves no file, and an existing file of that name as it was.
    const QString path = dir.filePath(QStringLiteral("cancelado.pdf"));
    report.setDeviceType(QStringLiteral("PDFFile"));
    report.setFileName(path);
    // The handler decides by the page number it is given rather than by what was told before, so
    // it cancels this run and the next at page 2 again.
    EXPECT_THROW(report.print(), Cancelled);
    EXPECT_FALSE(QFile::exists(path));
    {
        // The block closes the file, so its contents are on disk before the report tries the same
        // name.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("anterior");
    }
    EXPECT_THROW(report.print(), Cancelled);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("anterior"));
    // The folder holds just the old file, so whatever the cancelled run wrote on the way is gone.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("cancelado.pdf")})
        << "no temporary file is left behind";

    // Without cancelling, the whole report is written and every page was told.
    told.clear();
    report.setProgress([&](int pages) {
        told.push_back(pages);
        return true;
    });
    const int pages = report.print();
    // One call for each page, no more and no fewer. The size check below also shows that the
    // 8-byte old file has now been replaced.
    EXPECT_EQ(int(told.size()), pages);
    EXPECT_GT(QFileInfo(path).size(), 1000);
}

TEST_F(ReportEngineTest, TheProgressWindowShowsThePagesAndItsButtonCancels) {
    // 2000 rows make 39 pages at 52 rows each, leaving plenty of work to cancel at the third.
    addRows(2000);
    QTemporaryDir dir;
    // Declared before the report, so it outlives it; the progress window is looked up among its
    // children.
    QWidget owner;
    Report report(&owner);
    report.definition() = simpleReport(5);
    report.definition().title =
        QStringLiteral("Relação das Propriedades Rurais por Pecuarista, Município e Situação");
    report.setQuery(&query);
    report.setProgressDelay(0);
    QString label;
    // The user presses "Cancelar" once the window shows the third page.
    report.setProgress([&](int pages) {
        // The click is queued instead of made inside the handler, so it reaches the window through
        // the event loop during the run, as a user's click would. The captured variables live
        // until the end of the test.
        if (pages == 3)
            QTimer::singleShot(0, [&] {
                auto* dialog = owner.findChild<QProgressDialog*>(QStringLiteral("ProgressoRelatorio"));
                ASSERT_NE(dialog, nullptr);
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(
                    dialog->windowTitle(),
                    QStringLiteral("Relação das Propriedades Rurais por Pecuarista, Município e Situação"));
                // Measured in bold, so the title still fits where the window frame draws it in a
                // bold font.
                QFont negrito = dialog->font();
                negrito.setBold(true);
                EXPECT_GE(dialog->width(),
                          QFontMetrics(negrito).horizontalAdvance(dialog->windowTitle()) + 100)
                    << "the title bar shows the whole title";
                // Copied now, since the window no longer exists when the text is checked after the
                // run.
                label = dialog->labelText();
                for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) b->click();
            });
        // The handler itself never cancels, so the Cancelled expected below can only come from the
        // window's button.
        return true;
    });
    const QString path = dir.filePath(QStringLiteral("longo.pdf"));
    report.setDeviceType(QStringLiteral("PDFFile"));
    report.setFileName(path);
    EXPECT_THROW(report.print(), Cancelled);
    EXPECT_TRUE(label.startsWith(QStringLiteral("Gerando o relatório: "))) << label.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(owner.findChild<QProgressDialog*>(), nullptr) << "the window goes with the report run";
}

TEST_F(ReportEngineTest, AHeaderFieldShowsTheRowItsPageStartsWith) {
    addRows(120);
    ReportDefinition d = simpleReport(5);
    // A data field in the page header is filled from the row the page begins with: 1, 53 and 105,
    // in steps of 52 rows.
    d.pageHeader->add(
        dataField(QStringLiteral("PrimeiraChave"), QRectF(120, 0, 40, 6), QStringLiteral("CHAVE")));
    PageModel model;
    run(d, model);
    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(model.page(0).first(QStringLiteral("PrimeiraChave"))->text, QStringLiteral("1"));
    EXPECT_EQ(model.page(1).first(QStringLiteral("PrimeiraChave"))->text, QStringLiteral("53"));
    EXPECT_EQ(model.page(2).first(QStringLiteral("PrimeiraChave"))->text, QStringLiteral("105"));
    // Without rows the field is empty.
    database.exec(QStringLiteral("delete from quaro_fis.inconsistencia_contabilizacao"));
    // Adds nothing but opens the query again, so that it no longer holds the deleted rows.
    addRows(0);
    PageModel empty;
    run(d, empty);
    // page(0) exists here only because the definition, with printIfEmpty left at its default,
    // still prints a page without data.
    EXPECT_EQ(empty.page(0).first(QStringLiteral("PrimeiraChave"))->text, QString());
}

TEST_F(ReportEngineTest, RulesKeepTheirPenStyle) {
    addRows(1);
    ReportDefinition d = simpleReport(5);
    // The second rule leaves out pen width and style, so it covers the default, a solid line.
    d.detail.add(hline(QStringLiteral("Pontilhada"), 0, 4, 100, 0.1, Qt::DotLine));
    d.detail.add(hline(QStringLiteral("Cheia"), 0, 4.5, 100));
    PageModel model;
    run(d, model);
    EXPECT_EQ(model.page(0).first(QStringLiteral("Pontilhada"))->penStyle, Qt::DotLine);
    // Compared exactly: the width has to reach the page model in millimetres, unconverted.
    EXPECT_EQ(model.page(0).first(QStringLiteral("Pontilhada"))->penWidth, 0.1);
    EXPECT_EQ(model.page(0).first(QStringLiteral("Cheia"))->penStyle, Qt::SolidLine);
}

TEST_F(ReportEngineTest, PagesRenderToPictures) {
    addRows(3);
    ReportDefinition d = simpleReport(5);
    PageModel model;
    run(d, model);
    const QImage image = pageImage(model.page(0), 96);
    // 210 mm at 96 dpi is 793.7 pixels and 297 mm is 1122.5, each rounded to the nearest whole
    // pixel.
    EXPECT_EQ(image.size(), QSize(794, 1123));  // A4 at 96 dpi
    // Something was drawn in the header's text area (not all white).
    bool ink = false;
    // The title's box starts 10 mm from the left and the top, about pixel 38, and ends 16 mm down,
    // about pixel 60. The search stops at the first pixel that isn't white.
    for (int x = 38; x < 200 && !ink; ++x)
        for (int y = 38; y < 60 && !ink; ++y) ink = image.pixelColor(x, y) != Qt::white;
    EXPECT_TRUE(ink);
}

}  // namespace

// The print dialog's choices reach the printer: a range, the page the viewer shows, and copies
// (collated or not) where the device leaves the copies to the program, as a PDF printer does.
TEST_F(ReportEngineTest, PrintingHonoursTheChosenPagesAndCopies) {
    // 200 rows make four pages, 52 + 52 + 52 + 44, whose first keys are 1, 53, 105 and 157.
    addRows(200);
    struct Case {
        const char* name;
        QPrinter::PrintRange range;
        // from and to matter only with PageRange. current is the viewer's page counted from 1, and
        // 0 means that no page is given.
        int from, to, current, copies;
        bool collate;
        QStringList firstKeys;  // the first key printed on each page, in order
    };
    const QString p1 = QStringLiteral("1"), p2 = QStringLiteral("53"), p3 = QStringLiteral("105"),
                  p4 = QStringLiteral("157");
    const std::vector<Case> cases = {
        {"all pages", QPrinter::AllPages, 0, 0, 0, 1, true, {p1, p2, p3, p4}},
        {"pages 2 to 3", QPrinter::PageRange, 2, 3, 0, 1, true, {p2, p3}},
        {"pages 3 to 4", QPrinter::PageRange, 3, 4, 0, 1, true, {p3, p4}},
        {"the page the viewer shows", QPrinter::CurrentPage, 0, 0, 2, 1, true, {p2}},
        {"two collated copies of pages 1 to 2", QPrinter::PageRange, 1, 2, 0, 2, true, {p1, p2, p1, p2}},
        {"two uncollated copies of pages 1 to 2", QPrinter::PageRange, 1, 2, 0, 2, false, {p1, p1, p2, p2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
        Report report;
        report.definition() = simpleReport(5);
        report.setQuery(&query);
        report.setDeviceType(QStringLiteral("Printer"));
        report.setProgressDelay(-1);
        report.setCurrentPage(c.current);
        ui::ScriptedDesktop desktop;
        ui::ScriptedDesktop::Scope scope(desktop);
        bool currentPageOffered = false;
        // Queued before print() is called, because the handler takes the user's place when the
        // dialog opens. The cast to a reference throws if some other dialog comes up.
        desktop.queueModal([&](QDialog& window) {
            auto& dialog = dynamic_cast<QPrintDialog&>(window);
            currentPageOffered = dialog.testOption(QAbstractPrintDialog::PrintCurrentPage);
            QPrinter* printer = dialog.printer();
            // An output file name makes the printer write a PDF, which can then be checked like
            // the other files.
            printer->setOutputFileName(path);
            printer->setPrintRange(c.range);
            if (c.range == QPrinter::PageRange)
                printer->setFromTo(c.from, c.to);
            printer->setCopyCount(c.copies);
            printer->setCollateCopies(c.collate);
            return int(QDialog::Accepted);
        });
        // print() returns the report's own page count, 4 in each case, whatever the range and
        // copies; how many pages were actually printed is read from the PDF below.
        EXPECT_EQ(report.print(), 4);
        // The dialog offers the current page only when the report was told of one.
        EXPECT_EQ(currentPageOffered, c.current > 0);
        const QString info = runTool(QStringLiteral("pdfinfo"), {path});
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.firstKeys.size()))))
            << info.toStdString();
        for (int page = 1; page <= int(c.firstKeys.size()); ++page) {
            const QString text =
                runTool(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                         QString::number(page), QStringLiteral("-layout"), path, QStringLiteral("-")});
            // The page begins with the one-word title Relação, so the second word is the key of
            // its first row.
            const QStringList words =
                text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            ASSERT_GE(words.size(), 2) << text.toStdString();
            EXPECT_EQ(words.at(1), c.firstKeys.at(page - 1)) << "page " << page << ": " << text.toStdString();
        }
    }
}

// A range past the report's last page prints nothing and says so, instead of an empty success.
TEST_F(ReportEngineTest, ARangeWithNoPageOfTheReportIsAnError) {
    // 20 rows fit on one page, so the range 5 to 6 chosen below lies wholly past the end.
    addRows(20);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nada.pdf"));
    Report report;
    report.definition() = simpleReport(5);
    report.setQuery(&query);
    report.setDeviceType(QStringLiteral("Printer"));
    report.setProgressDelay(-1);
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope(desktop);
    desktop.queueModal([&](QDialog& window) {
        QPrinter* printer = dynamic_cast<QPrintDialog&>(window).printer();
        printer->setOutputFileName(path);
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(5, 6);
        return int(QDialog::Accepted);
    });
    EXPECT_THROW(report.print(), db::Error);
    // The refused print must not leave an empty file behind either.
    EXPECT_FALSE(QFileInfo::exists(path));
}
