#pragma once
// What a report is made of, before any data is read: page setup, bands and the elements on them.
// Everything is measured in millimetres from the top left corner of its band. A definition is
// plain data; the layout engine (Layout.h) turns it and a data source into pages.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace report {

class DataSource;

enum class ElementKind {
    Label,        // fixed text
    DataField,    // one field of the current row, as its display text (or through `format`)
    Memo,         // multi-line text (fixed or from a field) that grows with its content
    Line,         // a straight line along the element's rectangle (horizontal when height is 0)
    Frame,        // a rectangle outline
    Image,        // a picture stretched into the rectangle
    SystemValue,  // page number, print date, print date and time
};

enum class SystemValueKind { PageNumber, PrintDate, PrintDateTime };

struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;
    QRectF rect;        // mm, relative to the band
    QString text;       // Label / fixed Memo text; prefix of a SystemValue
    QString fieldName;  // DataField / data-bound Memo
    // Number format in Delphi FormatFloat syntax for numeric fields, or a QDateTime pattern for
    // dates and system values; empty uses the field's own display text.
    QString format;
    SystemValueKind system = SystemValueKind::PageNumber;
    QFont font;
    bool hasFont = false;  // false: the report's font
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QColor color = Qt::black;
    QColor background;                      // invalid: transparent
    double penWidth = 0.2;                  // mm, for lines and frames
    Qt::PenStyle penStyle = Qt::SolidLine;  // lines and frames: solid, dotted, dashed
    QImage image;
    bool visible = true;
    bool wordWrap = false;  // labels and fields: wrap inside the rectangle (memos always wrap)
    // Data fields: the text shown for the field's display text (captions a statement writes,
    // read in the clerk's language); none shows it as it is.
    std::function<QString(const QString&)> shownAs;
};

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter
};

struct Band {
    Band() = default;
    explicit Band(BandKind k) : kind(k) {}

    BandKind kind = BandKind::Detail;
    QString name;
    double height = 5.0;  // mm; the least height when memos grow
    std::vector<Element> elements;
    QColor background;     // invalid: transparent
    bool topRule = false;  // a rule along the band's top edge
    bool visible = true;
    Element* find(const QString& name);
    Element& add(Element e) {
        elements.push_back(std::move(e));
        return elements.back();
    }
    // Right edge of the rightmost element (0 for an empty band).
    double rightmostEdge() const;
};

struct Group {
    QString name;
    // The field whose value change starts a new group.
    QString fieldName;
    Band header{BandKind::GroupHeader};
    Band footer{BandKind::GroupFooter};
    bool keepTogether = false;     // a group that fits on a page is not split across pages
    bool newPagePerGroup = false;  // every group starts on a new page
};

struct PageSetup {
    double widthMm = 210.0;  // of the portrait sheet
    double heightMm = 297.0;
    bool landscape = false;
    double leftMm = 10.0, topMm = 10.0, rightMm = 10.0, bottomMm = 10.0;

    double pageWidth() const { return landscape ? heightMm : widthMm; }
    double pageHeight() const { return landscape ? widthMm : heightMm; }
    double printableWidth() const { return pageWidth() - leftMm - rightMm; }
    double printableHeight() const { return pageHeight() - topMm - bottomMm; }
};

struct ReportDefinition {
    QString title;  // the document title (PDF metadata, preview caption)
    PageSetup page;
    QFont font{QStringLiteral("Arial"), 10};
    std::optional<Band> titleBand;
    std::optional<Band> pageHeader;
    std::optional<Band> columnHeader;
    std::vector<Group> groups;  // outermost first
    Band detail{BandKind::Detail};
    std::optional<Band> summary;
    std::optional<Band> pageFooter;
    bool printIfEmpty = true;
    bool pageHeaderOnFirstPage = true;
    bool pageFooterOnLastPage = true;
    // Runs before the report is produced (every time), as the engines' "before print" event.
    std::function<void(ReportDefinition&)> beforePrint;
    // Runs before the page header is laid out on each page.
    std::function<void(ReportDefinition&)> beforePageHeader;
};

// Shorthands for building definitions.
Element label(const QString& name, const QRectF& rect, const QString& text,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
Element dataField(const QString& name, const QRectF& rect, const QString& fieldName,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
Element memo(const QString& name, const QRectF& rect, const QString& fieldName);
Element hline(const QString& name, double x, double y, double width, double penWidth = 0.2,
              Qt::PenStyle style = Qt::SolidLine);
Element frame(const QString& name, const QRectF& rect, double penWidth = 0.2);
Element systemValue(const QString& name, const QRectF& rect, SystemValueKind kind,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
Element imageElement(const QString& name, const QRectF& rect);
QFont fontOf(const QString& family, double points, bool bold = false, bool italic = false);

}  // namespace report
