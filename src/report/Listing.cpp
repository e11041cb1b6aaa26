/*
 * Builds the definition of a grid's printed report: a header with logo and title, a footer with
 * company, issue time and page number and, for a listing, the column header and detail bands.
 * listingColumns chooses which grid columns print and how they align, and addColumn places them
 * from left to right, turning the page to landscape when the width runs out. addColumn needs a
 * report constructed as a listing, since the column header exists only there.
 */
#include "Listing.h"

#include "Units.h"
#include "ui/LanguageDispatcher.h"

namespace report {

namespace {

// The listing's own captions are translated under this context.
constexpr const char* kContext = "report::Listing";

// Kinds a grid table view right-aligns: also text and dates, unlike the plain grid.
bool rightAlignedInTableView(FieldKind k) {
    return isNumericKind(k) || k == FieldKind::Text || k == FieldKind::DateTime;
}

// Sizes are in millimetres. The lists in measures fill the members by position, so their order
// must match this one.
struct FrameMeasures {
    double headerHeight, logoWidth, logoHeight, footerHeight, columnHeaderHeight, detailHeight;
    QString titleFont, companyText;
};

FrameMeasures measures(Generation g, bool listing) {
    if (g == Generation::First)
        return {listing ? 13.0 : 14.8,
                38.6,
                listing ? 10.8 : 12.4,
                9.0,
                4.8,
                3.7,
                QStringLiteral("Tahoma"),
                ui::tr(kContext, "QUARO - Sistemas Corporativos")};
    return {listing ? 17.5 : 14.8,
            38.4,
            listing ? 16.1 : 12.4,
            8.7,
            5.3,
            4.5,
            QStringLiteral("Arial"),
            QLatin1Char(' ') + ui::tr(kContext, "QUARO - Sistemas Corporativos")};
}

}  // namespace

std::vector<ListingColumn> listingColumns(Generation generation, GridForm form,
                                          const std::vector<GridColumnInfo>& columns) {
    std::vector<ListingColumn> out;
    for (const GridColumnInfo& c : columns) {
        ListingColumn l{c.fieldName, c.title, c.widthPx, Qt::AlignLeft, Qt::AlignLeft};
        if (generation == Generation::First) {
            if (!c.visible)
                continue;
            // Only the horizontal part of the grid's alignment is kept, because addColumn adds its
            // own vertical centring.
            l.titleAlignment = c.titleAlignment & Qt::AlignHorizontal_Mask;
            l.dataAlignment = c.dataAlignment & Qt::AlignHorizontal_Mask;
        } else {
            // The plain grid and the table view print every column; the banded view its visible ones.
            if (form == GridForm::BandedTableView && !c.visible)
                continue;
            // Here the grid's own alignments are ignored and the field's kind decides for title
            // and data alike: a text column goes right in a table view and left in the plain grid.
            const bool right =
                form == GridForm::DataGrid ? isNumericKind(c.kind) : rightAlignedInTableView(c.kind);
            l.titleAlignment = l.dataAlignment = right ? Qt::AlignRight : Qt::AlignLeft;
        }
        out.push_back(l);
    }
    return out;
}

ListingReport::ListingReport(Generation generation, bool listing, QObject* parent)
    : Report(parent), generation_(generation), listing_(listing) {
    namespace n = frame_names;
    const FrameMeasures m = measures(generation, listing);
    ReportDefinition& d = definition();
    d.page = PageSetup{};
    d.font = fontOf(QStringLiteral("Arial"), 10);
    d.printIfEmpty = generation == Generation::Fifth;
    if (generation == Generation::Fifth)
        d.title = QStringLiteral("Visualização");
    const double width = d.page.printableWidth();

    Band header{BandKind::PageHeader};
    header.name = QStringLiteral("PageHeaderBand1");
    header.height = m.headerHeight;
    Element logo = imageElement(n::logo, QRectF(0, 0, m.logoWidth, m.logoHeight));
    header.add(logo);
    Element title = label(n::title, QRectF(width - 150, 0, 150, 7), QStringLiteral("Título do Relatório"),
                          Qt::AlignRight | Qt::AlignTop);
    title.font = fontOf(m.titleFont, 14);
    title.hasFont = true;
    header.add(title);
    Element headerLine = hline(n::headerLine, 0, m.headerHeight - 0.5, width);
    headerLine.visible = !listing;
    header.add(headerLine);
    d.pageHeader = header;

    Band footer{BandKind::PageFooter};
    footer.name = QStringLiteral("PageFooterBand1");
    footer.height = m.footerHeight;
    // A listing hides the two line elements and gets a rule across the top of its footer instead.
    footer.topRule = listing;
    Element footerLine = hline(n::footerLine, 0, 0.3, width);
    footerLine.visible = !listing;
    footer.add(footerLine);
    const double textTop = 1.5, textHeight = 4.5;
    footer.add(label(n::company, QRectF(0, textTop, 70, textHeight), m.companyText));
    footer.add(label(n::issueLabel, QRectF(75, textTop, 18, textHeight), ui::tr(kContext, "Emissão:")));
    footer.add(
        systemValue(n::issueValue, QRectF(93.5, textTop, 40, textHeight), SystemValueKind::PrintDateTime));
    footer.add(label(n::pageLabel, QRectF(width - 40, textTop, 15, textHeight), ui::tr(kContext, "Página:")));
    footer.add(systemValue(n::pageValue, QRectF(width - 25, textTop, 25, textHeight),
                           SystemValueKind::PageNumber, Qt::AlignRight | Qt::AlignTop));
    d.pageFooter = footer;

    if (listing) {
        Band columns{BandKind::ColumnHeader};
        columns.name = QStringLiteral("ColumnHeaderBand1");
        columns.height = m.columnHeaderHeight;
        columns.background = QColor(0xC0, 0xC0, 0xC0);
        d.columnHeader = columns;
        d.detail.name = QStringLiteral("DetailBand1");
        d.detail.height = m.detailHeight;
        d.detail.background = Qt::white;
    } else {
        // With no height and no elements, the detail band as built here takes no room on the page,
        // however many rows are read.
        d.detail.height = 0;
    }

    // The logo is fetched before the report prints and, in generation 5, also before its page
    // header; the tag keeps it to one attempt per report object.
    d.beforePrint = [this](ReportDefinition&) { loadLogo(); };
    if (generation == Generation::Fifth)
        d.beforePageHeader = [this](ReportDefinition&) { loadLogo(); };
}

void ListingReport::loadLogo() {
    Element* logo = definition().pageHeader->find(frame_names::logo);
    // A disabled logo returns before the tag is set, so the attempt is still open if the logo is
    // enabled later.
    if (logo == nullptr || !logoEnabled_ || logoTag_ != 0)
        return;
    // Set before the loader is looked for, so a missing loader or a failed read also uses up the
    // attempt.
    logoTag_ = 1;
    if (!logoLoader_)
        return;
    try {
        if (std::optional<QImage> image = logoLoader_())
            logo->image = *image;
    } catch (...) {
        // A logo that cannot be read leaves the logo area empty; it never fails the report.
    }
}

void ListingReport::setTitle(const QString& text) {
    // Depends on the title element that the constructor adds to the page header under this name.
    definition().pageHeader->find(frame_names::title)->text = text;
}

QString ListingReport::titleText() const {
    // The cast only gives access to definition(); nothing is changed through it.
    auto& header = const_cast<ListingReport*>(this)->definition().pageHeader;
    return header->find(frame_names::title)->text;
}

int ListingReport::columnCount() const {
    // Each accepted column leaves one element in the detail band, so their number is the column
    // count.
    return int(definition().detail.elements.size());
}

bool ListingReport::addColumn(const ListingColumn& column) {
    ReportDefinition& d = definition();
    Band& header = *d.columnHeader;
    Band& detail = d.detail;
    // Columns start 1 px from the margin with gaps of 10 px: widths of 100 and 50 px take 1 to 101
    // and 111 to 161, before conversion to millimetres.
    const double left = header.elements.empty() ? pxToMm(1) : header.rightmostEdge() + pxToMm(10);
    const double width = pxToMm(column.widthPx);
    // The counter also advances for a column that is then refused, so element names stay unique
    // but can skip a number.
    ++nextColumn_;

    Element title =
        label(QStringLiteral("QRLabelCol%1").arg(nextColumn_), QRectF(left, 0.5, width, header.height - 1),
              column.title, column.titleAlignment | Qt::AlignVCenter);
    title.font = d.font;
    title.font.setBold(true);
    title.hasFont = true;
    Element data =
        dataField(QStringLiteral("QRDBTextCol%1").arg(nextColumn_), QRectF(left, 0, width, detail.height),
                  column.fieldName, column.dataAlignment | Qt::AlignVCenter);
    header.add(title);
    detail.add(data);

    const double right = left + width;
    // The page turns at most once, when a column first passes the right edge. Columns already
    // placed keep their positions, as they are measured from the left margin.
    if (right > d.page.printableWidth() && !d.page.landscape) {
        d.page.landscape = true;
        namespace n = frame_names;
        // The issue and page items move right on the wider page, while the company text stays at
        // the left margin.
        for (const QString& name : {n::issueLabel, n::issueValue, n::pageLabel, n::pageValue})
            if (Element* e = d.pageFooter->find(name))
                e->rect.translate(pxToMm(328), 0);
        // The title is aligned to the band's right edge, which moved with the page.
        if (Element* t = d.pageHeader->find(n::title))
            t->rect.moveRight(d.page.printableWidth());
    }
    // The width is read again because the page may just have turned. A column that still does not
    // fit is taken back out of both bands, which keeps titles and data in step, and the page stays
    // landscape.
    if (right > d.page.printableWidth()) {
        header.elements.pop_back();
        detail.elements.pop_back();
        return false;
    }
    return true;
}

}  // namespace report
