#pragma once
// The automatic listings: a page frame (logo, title, issue date and time, page number) around
// one column per grid column, with no report designed for it. Two generations of the frame
// exist, with slightly different measures; generation 1 prints nothing for an empty data set,
// generation 5 prints the empty frame.
//
// Columns are placed left to right on the column-header band: each new one 10 pixels (at the
// design resolution) right of the rightmost element already there, the first at 1. A column
// whose right edge passes the band's width turns a portrait page to landscape and moves the
// footer's issue and page elements 328 pixels right; a column that still does not fit is left
// out.

#include "FieldKind.h"
#include "Report.h"

#include <QImage>
#include <functional>
#include <optional>
#include <vector>

namespace report {

enum class Generation { First, Fifth };
// The three forms of grid a browse window shows: a plain data grid, a grid table view and a
// banded grid table view.
enum class GridForm { DataGrid, TableView, BandedTableView };

// A grid column as a listing sees it.
struct GridColumnInfo {
    QString fieldName;
    QString title;
    int widthPx = 64;
    bool visible = true;
    FieldKind kind = FieldKind::Text;
    Qt::Alignment titleAlignment = Qt::AlignLeft;  // used by generation 1
    Qt::Alignment dataAlignment = Qt::AlignLeft;   // used by generation 1
};

// A column to print, with its alignment decided.
struct ListingColumn {
    QString fieldName;
    QString title;
    int widthPx = 64;
    Qt::Alignment titleAlignment = Qt::AlignLeft;
    Qt::Alignment dataAlignment = Qt::AlignLeft;
};

// Which columns a generation and grid form print, and how they are aligned.
std::vector<ListingColumn> listingColumns(Generation generation, GridForm form,
                                          const std::vector<GridColumnInfo>& columns);

// Element names of the frame.
namespace frame_names {
inline const QString logo = QStringLiteral("QRImage1");
inline const QString title = QStringLiteral("QRLabel1");
inline const QString headerLine = QStringLiteral("QRShape1");
inline const QString footerLine = QStringLiteral("QRShape2");
inline const QString company = QStringLiteral("QRLabelSistema");
inline const QString issueLabel = QStringLiteral("QRLabelEmissao");
inline const QString issueValue = QStringLiteral("QRSysDataEmissao");
inline const QString pageLabel = QStringLiteral("QRLabelPagina");
inline const QString pageValue = QStringLiteral("QRSysPagina");
}  // namespace frame_names

// The page frame of the listings and of the module's simple designed reports.
class ListingReport : public Report {
    Q_OBJECT
public:
    // `listing` selects the listing's own measures (header, logo, rules) over the plain frame's.
    ListingReport(Generation generation, bool listing, QObject* parent = nullptr);

    Generation generation() const { return generation_; }

    void setTitle(const QString& text);  // the title label QRLabel1
    QString titleText() const;

    // Where the company logo comes from; an empty result (or a failure) prints no logo.
    using LogoLoader = std::function<std::optional<QImage>()>;
    void setLogoLoader(LogoLoader loader) { logoLoader_ = std::move(loader); }
    // The logo image's tag: 0 until the logo was loaded (or tried), then 1.
    int logoTag() const { return logoTag_; }
    void setLogoEnabled(bool on) { logoEnabled_ = on; }

    // Adds one column (header label and data text) by the placement, landscape and omission rules.
    // Returns false when the column did not fit and was left out.
    bool addColumn(const ListingColumn& column);
    // Number of columns on the listing.
    int columnCount() const;

    Band& columnHeaderBand() { return *definition().columnHeader; }
    Band& detailBand() { return definition().detail; }

private:
    void loadLogo();

    Generation generation_;
    bool listing_;
    LogoLoader logoLoader_;
    int logoTag_ = 0;
    bool logoEnabled_ = true;
    int nextColumn_ = 0;
};

}  // namespace report
