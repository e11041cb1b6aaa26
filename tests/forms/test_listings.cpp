// The automatic listings built from a grid: placement, landscape turn with the footer shift,
// omitted columns, alignments and hidden columns per grid form, empty data per generation, and
// the logo loaded once.

#include "ReferencePages.h"
#include "ReportingFixture.h"
#include "forms/U_Listagem.h"
#include "forms/U_Listagem5.h"
#include "report/Units.h"
#include "ui/DBGrid.h"

using namespace quaro;
using report::GridForm;
using report::pxToMm;

namespace {

class ListingTest : public ReportingFixture {
protected:
    void SetUp() override {
        addRows(3);
        openQuery();
        grid.setDataSource(&query);
    }
    // Widths are matched to the fields by position, so a shorter list gives only the first columns
    // and there may be at most six. Hiding NOME keeps the column in the grid and only clears its
    // visible flag.
    void columns(std::vector<int> widths, bool hideNome = false) {
        const QStringList names{QStringLiteral("ID"),   QStringLiteral("VALOR"), QStringLiteral("PRECO"),
                                QStringLiteral("DATA"), QStringLiteral("NOME"),  QStringLiteral("OBS")};
        std::vector<ui::GridColumn> cols;
        for (size_t i = 0; i < widths.size(); ++i)
            cols.push_back(
                {names[int(i)], QString(), widths[i], !(hideNome && names[int(i)] == QLatin1String("NOME"))});
        grid.setColumns(cols);
    }
    // Collects the column titles from left to right. The cast is needed because the band accessor
    // isn't callable on a const listing; nothing is changed through it.
    static QStringList titles(const report::ListingReport& l) {
        QStringList out;
        for (const report::Element& e : const_cast<report::ListingReport&>(l).columnHeaderBand().elements)
            out << e.text;
        return out;
    }
    ui::DBGrid grid;
};

TEST_F(ListingTest, ColumnsArePlacedTenPixelsApartUnderTheirTitles) {
    columns({50, 80, 60});
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    const auto& header = listing.columnHeaderBand().elements;
    const auto& detail = listing.detailBand().elements;
    ASSERT_EQ(header.size(), 3u);
    EXPECT_EQ(titles(listing),
              (QStringList{QStringLiteral("Código"), QStringLiteral("VALOR"), QStringLiteral("PRECO")}));
    // The first column starts at pixel 1, the second at 1 + 50 + 10 = 61 and the third at 61 + 80
    // + 10 = 151. Positions are stored in millimetres, hence the conversion and the small
    // tolerance.
    EXPECT_NEAR(header[0].rect.left(), pxToMm(1), 1e-9);
    EXPECT_NEAR(header[1].rect.left(), pxToMm(1 + 50 + 10), 1e-9);
    EXPECT_NEAR(header[2].rect.left(), pxToMm(1 + 50 + 10 + 80 + 10), 1e-9);
    for (size_t i = 0; i < 3; ++i) {
        // Title and value share their left edge and width exactly, so that each value prints under
        // its title.
        EXPECT_EQ(detail[i].rect.left(), header[i].rect.left());
        EXPECT_EQ(detail[i].rect.width(), header[i].rect.width());
        EXPECT_TRUE(header[i].font.bold());
    }
    // The last column ends at 151 + 60 = 211 px, well within the portrait width.
    EXPECT_FALSE(listing.definition().page.landscape);
    // The rows print with the fields' display texts.
    const report::PageModel& pages = listing.producePages();
    ASSERT_EQ(pages.pageCount(), 1);
    // The third detail element is PRECO, and index 0 is its first printed row: 1234.5 in the
    // field's display format.
    EXPECT_EQ(pages.page(0).named(detail[2].name)[0]->text, QStringLiteral("1.234,50"));
}

TEST_F(ListingTest, AWideListingTurnsLandscapeShiftsTheFooterAndLeavesOutWhatDoesNotFit) {
    // 190 mm portrait = 718 px; 277 mm landscape = 1047 px.
    columns({300, 300, 300, 700, 100});
    // The step of 4 visits exactly generations 1 and 5.
    for (int generation = 1; generation <= 5; generation += 4) {
        std::unique_ptr<report::ListingReport> listing;
        if (generation == 1) {
            // CriaRelatorio is called on the concrete type; after that both generations are
            // handled through the common ListingReport.
            auto l = std::make_unique<TF_Listagem>();
            l->CriaRelatorio(&grid);
            listing = std::move(l);
        } else {
            auto l = std::make_unique<TF_Listagem5>();
            l->CriaRelatorio(&grid);
            listing = std::move(l);
        }
        SCOPED_TRACE(generation);
        EXPECT_TRUE(listing->definition().page.landscape);
        // DATA (700 px) ends past 1047 px and is left out; NOME (100 px) still fits after PRECO.
        EXPECT_EQ(titles(*listing), (QStringList{QStringLiteral("Código"), QStringLiteral("VALOR"),
                                                 QStringLiteral("PRECO"), QStringLiteral("NOME")}));
        // The column that was left out isn't counted.
        EXPECT_EQ(listing->columnCount(), 4);
        // A listing on which no columns were built still has the portrait footer, so it serves as
        // the measure for the shift.
        TF_Listagem5 portrait;  // the frame before any column
        const report::Band& shifted = *listing->definition().pageFooter;
        const report::Band& original = *portrait.definition().pageFooter;
        namespace n = report::frame_names;
        for (const QString& name : {n::issueLabel, n::issueValue, n::pageLabel, n::pageValue}) {
            const double dx = const_cast<report::Band&>(shifted).find(name)->rect.left() -
                              const_cast<report::Band&>(original).find(name)->rect.left();
            // The printable width grows by 277 - 190 = 87 mm, about 328.8 px at the scale noted
            // above, and the shift is the whole part, 328. All four elements move by the same
            // amount and keep their distances.
            EXPECT_NEAR(dx, pxToMm(328), 1e-9) << name.toStdString();
        }
        // The company text belongs to the left edge and doesn't move with the others.
        EXPECT_EQ(const_cast<report::Band&>(shifted).find(n::company)->rect.left(), 0);
        const report::PageModel& pages = listing->producePages();
        EXPECT_TRUE(pages.page(0).landscape());
        // The landscape sheet is 297 mm wide with a 10 mm margin, so the page number, the shifted
        // element checked here, must end by 287 mm; the tiny extra absorbs rounding.
        EXPECT_LE(pages.page(0).first(n::pageValue)->rect.right(), 297.0 - 10 + 1e-6);
    }
}

TEST_F(ListingTest, AlignmentsAndHiddenColumnsFollowTheGridForm) {
    // The six columns end at 351 px and all fit in portrait, so a field absent from a case is
    // absent because it is hidden, not for lack of room.
    columns({40, 40, 40, 60, 60, 60}, /*hideNome=*/true);
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    // The grid is the same in every case; only the generation and the form passed to it vary. NOME
    // is hidden in the grid, yet the plain grid and table view forms of generation 5 still print
    // it.
    const struct {
        const char* name;
        int generation;
        GridForm form;
        QStringList fields;
        std::vector<Qt::Alignment> alignments;
    } cases[] = {
        {"generation 5, plain grid: every column, numbers right",
         5,
         GridForm::DataGrid,
         {"ID", "VALOR", "PRECO", "DATA", "NOME", "OBS"},
         {R, R, R, L, L, L}},
        {"generation 5, table view: every column, text and dates right too",
         5,
         GridForm::TableView,
         {"ID", "VALOR", "PRECO", "DATA", "NOME", "OBS"},
         {R, R, R, R, R, L}},
        {"generation 5, banded view: visible columns only",
         5,
         GridForm::BandedTableView,
         {"ID", "VALOR", "PRECO", "DATA", "OBS"},
         {R, R, R, R, L}},
        {"generation 1: visible columns, the grid's cell alignment",
         1,
         GridForm::DataGrid,
         {"ID", "VALOR", "PRECO", "DATA", "OBS"},
         {R, R, R, L, L}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<report::ListingReport> listing;
        if (c.generation == 1) {
            auto l = std::make_unique<TF_Listagem>();
            l->CriaRelatorio(&grid);
            listing = std::move(l);
        } else {
            auto l = std::make_unique<TF_Listagem5>();
            l->CriaRelatorio(&grid, c.form);
            listing = std::move(l);
        }
        const auto& header = listing->columnHeaderBand().elements;
        const auto& detail = listing->detailBand().elements;
        // The sizes must agree before the loop uses one index for the elements and for the
        // expected lists.
        ASSERT_EQ(detail.size(), size_t(c.fields.size()));
        for (size_t i = 0; i < detail.size(); ++i) {
            EXPECT_EQ(detail[i].fieldName, c.fields[int(i)]);
            // The mask removes the vertical part of the alignment, which the table doesn't state.
            EXPECT_EQ(detail[i].alignment & Qt::AlignHorizontal_Mask, c.alignments[i]) << i;
            // Generation 1 titles take the grid title's alignment (centred in this grid).
            const Qt::Alignment title = c.generation == 5 ? c.alignments[i] : Qt::Alignment(Qt::AlignHCenter);
            EXPECT_EQ(header[i].alignment & Qt::AlignHorizontal_Mask, title) << i;
        }
    }
}

TEST_F(ListingTest, EmptyDataPrintsInGenerationFiveOnly) {
    database.exec(QStringLiteral("delete from quaro.teste_listagem"));
    // The query is reopened so that the grid is bound to an open result with no rows, which
    // differs from a grid with no data source.
    query.close();
    openQuery();
    columns({50, 50});
    TF_Listagem5 five;
    five.CriaRelatorio(&grid);
    five.setTitle(QStringLiteral("Listagem Teste"));
    EXPECT_EQ(five.producePages().pageCount(), 1);
    EXPECT_TRUE(five.pages().page(0).texts().contains(QStringLiteral("Listagem Teste")));
    // setTitle changes the heading printed on the page, while the title in the definition stays as
    // it was.
    EXPECT_EQ(five.definition().title, QStringLiteral("Visualização"));
    TF_Listagem one;
    one.CriaRelatorio(&grid);
    // With the same empty data generation 1 produces no page at all, not even one with the
    // heading.
    EXPECT_EQ(one.producePages().pageCount(), 0);
}

TEST_F(ListingTest, AGridWithoutDataAddsNothing) {
    // This grid has no data source, so there are no fields to build columns from, and
    // CriaRelatorio must return without failing.
    ui::DBGrid empty;
    TF_Listagem5 listing;
    listing.CriaRelatorio(&empty);
    EXPECT_EQ(listing.columnCount(), 0);
    // The global pointer refers to the listing created here although the test never assigns it.
    EXPECT_EQ(F_Listagem5, &listing);
}

TEST_F(ListingTest, TheLogoIsFetchedOncePerReportAndAMissingOnePrintsNothing) {
    addRows(200);  // several pages
    query.close();
    openQuery();
    columns({50});
    int calls = 0;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    // The loader counts its calls, so the test can tell one fetch per report from one per page.
    listing.setLogoLoader([&]() -> std::optional<QImage> {
        ++calls;
        return logo;
    });
    const int pages = listing.producePages().pageCount();
    ASSERT_GT(pages, 2);
    // Producing the pages a second time must reuse the image already loaded.
    listing.producePages();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(listing.logoTag(), 1);
    // The last page has its logo too, exactly one, although the loader ran only once.
    EXPECT_EQ(listing.pages().page(pages - 1).named(report::frame_names::logo).size(), 1u);

    // A logo can be missing in two ways, by an empty result or by an exception, and both must end
    // the same: one attempt, not repeated on each page, and no error reaching the caller.
    for (const bool throws : {false, true}) {
        int tries = 0;
        TF_Listagem5 without;
        without.CriaRelatorio(&grid);
        without.setLogoLoader([&]() -> std::optional<QImage> {
            ++tries;
            if (throws)
                throw std::runtime_error("sem logotipo");
            return std::nullopt;
        });
        const report::PageModel& model = without.producePages();
        EXPECT_EQ(tries, 1);
        EXPECT_TRUE(model.page(0).named(report::frame_names::logo).empty());
        // The page count equals that of the listing with a logo, so leaving it out doesn't move
        // the rows.
        EXPECT_EQ(model.pageCount(), pages);
    }
}

// An automatic listing's pages, element by element, against its reference.
TEST_F(ListingTest, ReferencePagesOfAnAutomaticListing) {
    // These are the widths of the placement test above, so the reference pages have three columns
    // in portrait.
    columns({50, 80, 60});
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    listing.setTitle(QStringLiteral("Listagem de Referência"));
    testing_support::expectReferencePages(listing.producePages(),
                                          QStringLiteral("forms/reference-pages/automatic-listing.pages"),
                                          {report::frame_names::issueValue});
}

}  // namespace
