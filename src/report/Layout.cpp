/*
 * Turns rows and band definitions into positioned primitives, page by page. For each row, step
 * lays out the detail band, copies the footer fields, advances the source and ends or starts
 * groups where a key changed. A body band goes through lay, which measures it for its row, then
 * emitBand, which finds room or breaks the page, then place, which moves it to page coordinates.
 * y_ is the shared cursor, in millimetres from the top of the page. closePage moves the page into
 * the sink, so openPage must follow before more is placed.
 */
#include "Layout.h"

#include "DataSource.h"
#include "Units.h"
#include "db/Formats.h"
#include "ui/FormatFloat.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace report {

namespace {

// Text is measured at a fine resolution, so that what the layout reserves fits any output.
constexpr double kMeasureDpi = 1200.0;

// The one-pixel image is never painted on; it only gives font metrics a resolution to work at, and
// is built once on first use.
const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // Qt takes the resolution in dots per metre: 1200 dpi comes to 47244 after rounding.
        const int dotsPerMeter = int(kMeasureDpi / kMmPerInch * 1000.0 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// How many characters of a word-wrapped text fit, in whole lines, in `heightMm` of a box
// `widthMm` wide (0 when not even the first line fits).
int charactersFitting(const QString& text, const QFont& font, double widthMm, double heightMm) {
    QTextLayout layout(text, font, const_cast<QImage*>(&measureDevice()));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const double widthPx = std::max(1.0, mmToDevice(widthMm, kMeasureDpi));
    const double heightPx = mmToDevice(heightMm, kMeasureDpi);
    int fitting = 0;
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPx);
        y += line.height();
        // The first line that overruns ends the count, so the cut stays at the end of the line
        // before it; the small tolerance absorbs rounding.
        if (y > heightPx + 1e-6)
            break;
        // This is an index into the text, so left and mid with it split the text without losing or
        // repeating a character.
        fitting = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return fitting;
}

// The values of the fields a group footer shows, taken from the group's last row before the
// source moves on.
class RowSnapshot final : public DataSource {
public:
    // Reads everything while the source still stands on the row. Value, text and numeric flag are
    // all kept because valueText chooses between them; a field that is not in the list reads as
    // null with an empty text.
    RowSnapshot(const DataSource& from, const std::vector<QString>& fields) {
        for (const QString& f : fields)
            values_.insert(f, {from.value(f), from.displayText(f), from.isNumeric(f)});
    }
    bool first() override { return true; }
    bool next() override { return false; }
    QVariant value(const QString& f) const override { return values_.value(f).value; }
    QString displayText(const QString& f) const override { return values_.value(f).text; }
    bool isNumeric(const QString& f) const override { return values_.value(f).numeric; }

private:
    struct Cell {
        QVariant value;
        QString text;
        bool numeric = false;
    };
    QHash<QString, Cell> values_;
};

// A field shown by two elements is listed twice, which does no harm: the snapshot's hash keeps one
// entry.
std::vector<QString> fieldsOf(const Band& band) {
    std::vector<QString> out;
    for (const Element& e : band.elements)
        if (!e.fieldName.isEmpty())
            out.push_back(e.fieldName);
    return out;
}

// A band laid out for one row: its height and its primitives, placed relative to the band's top
// left corner (the left margin).
struct LaidBand {
    double height = 0;
    std::vector<Primitive> items;

    // Takes off the part of the band within `room` mm of its top and returns it; what is left
    // moves up to continue on the next page. Texts are cut between lines, boxes at the cut.
    LaidBand takeTop(double room);
};

// With a height of 300 and a room of 200, the head is 200 high and 100 is left. A box from 150 to
// 260 then becomes 150 to 200 in the head and 0 to 60 in the rest.
LaidBand LaidBand::takeTop(double room) {
    LaidBand head;
    head.height = room;
    std::vector<Primitive> rest;
    double restHeight = std::max(0.0, height - room);
    for (Primitive& p : items) {
        const double top = p.rect.top(), bottom = p.rect.bottom();
        if (bottom <= room + 1e-6) {
            head.items.push_back(std::move(p));
        } else if (top >= room - 1e-6) {
            p.rect.translate(0, -room);
            rest.push_back(std::move(p));
        } else if (p.kind == PrimitiveKind::Line || p.kind == PrimitiveKind::Image) {
            // Not cut: it goes whole to the top of the next page.
            p.rect.moveTop(0);
            // An uncut image can be taller than what was left of the band. With a height of 120, a
            // room of 100 and an image from 60 to 120, the rest would be 20 high but must be 60 to
            // hold the image.
            restHeight = std::max(restHeight, p.rect.height());
            rest.push_back(std::move(p));
        } else {
            // The copy is taken before p is changed, since both halves start from the original
            // rectangle and text.
            Primitive upper = p;
            upper.rect.setBottom(room);
            p.rect = QRectF(p.rect.left(), 0, p.rect.width(), bottom - room);
            if (p.kind == PrimitiveKind::Text) {
                // room - top is the height of the text's box above the cut. When no line fits
                // there, the cut is 0 and the whole text moves to the next page.
                const int cut = charactersFitting(p.text, p.font, p.rect.width(), room - top);
                upper.text = p.text.left(cut);
                p.text = p.text.mid(cut);
            }
            // An upper half without text is dropped, but a cut box is kept on both pages.
            if (upper.kind != PrimitiveKind::Text || !upper.text.isEmpty())
                head.items.push_back(std::move(upper));
            rest.push_back(std::move(p));
        }
    }
    items = std::move(rest);
    height = restHeight;
    return head;
}

}  // namespace

class LayoutEngine {
public:
    LayoutEngine(ReportDefinition& def, DataSource* source, PageSink& sink, const ProduceOptions& options)
        : def_(def), source_(source), sink_(sink), progress_(options.progress) {
        // The current time is taken once here, so all pages of a report show the same print time.
        printTime_ = options.printTime.isValid() ? options.printTime : QDateTime::currentDateTime();
    }

    void begin();
    // Lays out the current row and moves to the next one.
    void step();
    bool started() const { return started_; }
    bool finished() const { return finished_; }
    int delivered() const { return delivered_; }

private:
    void end();
    QString valueText(const Element& e, const DataSource* row) const;
    LaidBand lay(const Band& band, const DataSource* row) const;
    void place(const LaidBand& band);
    void placeBand(const Band& band, const DataSource* row) {
        if (band.visible)
            place(lay(band, row));
    }
    void openPage();
    void closePage(bool last);
    // The row the header bands of a new page show (the row being laid out), null without rows.
    const DataSource* currentRow() const { return hasRows_ ? source_ : nullptr; }
    // The footer's room is reserved on every page, even if the last one will not print it, because
    // a page is filled before it is known to be the last.
    double footerHeight() const {
        return def_.pageFooter && def_.pageFooter->visible ? def_.pageFooter->height : 0;
    }
    double bottomLimit() const { return def_.page.pageHeight() - def_.page.bottomMm - footerHeight(); }
    // Room on a fresh page below its header bands.
    double freshPageRoom() const { return bottomLimit() - bodyTop_; }
    void emitBand(const LaidBand& band);  // places now, or keeps it for a group kept together
    void flushKept();
    void startGroups(size_t fromLevel);
    void endGroups(size_t fromLevel, const DataSource& lastRow);

    ReportDefinition& def_;
    DataSource* source_;
    PageSink& sink_;
    ProgressHandler progress_;
    QDateTime printTime_;
    bool started_ = false;
    bool finished_ = false;
    bool hasRows_ = false;
    int delivered_ = 0;  // pages handed to the sink
    std::vector<QString> footerFields_;

    Page page_;
    bool pageOpen_ = false;
    int pageNumber_ = 0;
    double y_ = 0;
    double bodyTop_ = 0;  // y where the body of the current page starts
    // Set once a body band goes to the page. While it is false no page break is made, as that
    // would only leave a page without a body.
    bool bodyOnPage_ = false;

    // The field value of each group now open, outermost level first; step compares the next row
    // with these.
    std::vector<QVariant> groupKeys_;
    // The group kept together that is being collected (-1 when none) and its bands.
    int keptLevel_ = -1;
    std::vector<LaidBand> kept_;
};

// The page footer and the summary are laid out with a null row, so their data fields come out
// empty while labels and system values still print.
QString LayoutEngine::valueText(const Element& e, const DataSource* row) const {
    switch (e.kind) {
        case ElementKind::Label:
            return e.text;
        case ElementKind::Memo:
            if (e.fieldName.isEmpty())
                return e.text;
            [[fallthrough]];
        case ElementKind::DataField: {
            if (row == nullptr)
                return {};
            // A format is tried first: numeric fields go through formatFloat, and values that
            // convert to a date are printed as dates. Any other value falls through to the display
            // text, and shownAs applies only there.
            if (!e.format.isEmpty()) {
                const QVariant v = row->value(e.fieldName);
                if (v.isNull())
                    return {};
                if (row->isNumeric(e.fieldName))
                    return ui::formatFloat(e.format, v.toDouble());
                const QDateTime dt = v.toDateTime();
                if (dt.isValid())
                    return dt.toString(e.format);
            }
            const QString text = row->displayText(e.fieldName);
            return e.shownAs ? e.shownAs(text) : text;
        }
        case ElementKind::SystemValue:
            switch (e.system) {
                case SystemValueKind::PageNumber:
                    return e.text + QString::number(pageNumber_);
                case SystemValueKind::PrintDate:
                    return e.text + printTime_.toString(
                                        e.format.isEmpty() ? db::moduleFormats().shortDateFormat : e.format);
                case SystemValueKind::PrintDateTime:
                    return e.text +
                           printTime_.toString(e.format.isEmpty()
                                                   ? db::moduleFormats().shortDateFormat + QLatin1Char(' ') +
                                                         db::moduleFormats().longTimeFormat
                                                   : e.format);
            }
            return {};
        default:
            return {};
    }
}

LaidBand LayoutEngine::lay(const Band& band, const DataSource* row) const {
    LaidBand out;
    if (band.background.isValid()) {
        Primitive bg;
        bg.kind = PrimitiveKind::Rect;
        bg.rect = QRectF(0, 0, def_.page.printableWidth(), band.height);
        bg.fill = band.background;
        bg.penWidth = 0;
        out.items.push_back(bg);
    }
    if (band.topRule) {
        Primitive rule;
        rule.kind = PrimitiveKind::Line;
        rule.rect = QRectF(0, 0, def_.page.printableWidth(), 0);
        out.items.push_back(rule);
    }

    // Elements by their top, so that every memo's own move is known before what lies below it.
    std::vector<const Element*> order;
    for (const Element& e : band.elements)
        if (e.visible)
            order.push_back(&e);
    // The sort is stable so that elements with the same top keep the definition's order, which is
    // also the order they are drawn in.
    std::stable_sort(order.begin(), order.end(),
                     [](const Element* a, const Element* b) { return a->rect.top() < b->rect.top(); });

    struct Grown {
        double originalBottom;
        double pushBy;  // how far what lies below it moves: its own move plus its growth
    };
    std::vector<Grown> memos;
    double extra = 0;
    for (const Element* e : order) {
        double shift = 0;
        // The largest push counts, not the sum, because pushBy already includes what moved the
        // memo itself. If a memo ending at 5 grows by 8 and one from 6 to 10 grows by 3, their
        // pushes are 8 and 11, and an element at 12 moves by 11.
        for (const Grown& m : memos)
            if (m.originalBottom <= e->rect.top() + 0.01)
                shift = std::max(shift, m.pushBy);

        Primitive p;
        p.name = e->name;
        p.rect = e->rect.translated(0, shift);
        p.font = e->hasFont ? e->font : def_.font;
        p.alignment = e->alignment;
        p.color = e->color;
        p.penWidth = e->penWidth;
        p.penStyle = e->penStyle;
        p.wordWrap = e->wordWrap;
        switch (e->kind) {
            case ElementKind::Line:
                p.kind = PrimitiveKind::Line;
                break;
            case ElementKind::Frame:
                p.kind = PrimitiveKind::Rect;
                p.fill = e->background;
                break;
            case ElementKind::Image:
                if (e->image.isNull())
                    continue;  // nothing to print, not even a frame
                p.kind = PrimitiveKind::Image;
                p.image = e->image;
                break;
            default: {
                p.kind = PrimitiveKind::Text;
                p.text = valueText(*e, row);
                if (e->kind == ElementKind::SystemValue && e->system == SystemValueKind::PageNumber) {
                    // The flag makes place write the number again, since a band laid out now may
                    // land on a later page.
                    p.pageNumber = true;
                    p.pageNumberPrefix = e->text;
                }
                if (e->background.isValid()) {
                    Primitive bg;
                    bg.kind = PrimitiveKind::Rect;
                    bg.rect = p.rect;
                    bg.fill = e->background;
                    bg.penWidth = 0;
                    out.items.push_back(bg);
                }
                if (e->kind == ElementKind::Memo) {
                    p.wordWrap = true;
                    const double needed = textHeightMm(p.text, p.font, e->rect.width());
                    // A memo never shrinks: one 10 mm high whose text needs 4 stays at 10, and
                    // what lies below it keeps its position.
                    const double growth = std::max(0.0, needed - e->rect.height());
                    p.rect.setHeight(e->rect.height() + growth);
                    memos.push_back({e->rect.bottom(), shift + growth});
                }
                break;
            }
        }
        // The band grows by the largest distance that the bottom of an element moved, so the space
        // the definition leaves under the lowest element is kept.
        extra = std::max(extra, p.rect.bottom() - e->rect.bottom());
        out.items.push_back(std::move(p));
    }
    out.height = band.height + extra;
    // The band's background was added first, so it is the front item; its height is known only now
    // that the memos have been measured.
    if (band.background.isValid())
        out.items.front().rect.setHeight(out.height);
    return out;
}

// Each header band is placed at y_ and moves it down, so y_ starts at the top margin and the calls
// must stay in printing order.
void LayoutEngine::openPage() {
    ++pageNumber_;
    page_ = Page{};
    page_.number = pageNumber_;
    page_.widthMm = def_.page.pageWidth();
    page_.heightMm = def_.page.pageHeight();
    pageOpen_ = true;
    y_ = def_.page.topMm;
    if (def_.pageHeader && (pageNumber_ > 1 || def_.pageHeaderOnFirstPage)) {
        // Runs before the header is laid out, so a change it makes to the definition already shows
        // on this page.
        if (def_.beforePageHeader)
            def_.beforePageHeader(def_);
        placeBand(*def_.pageHeader, currentRow());
    }
    if (pageNumber_ == 1 && def_.titleBand)
        placeBand(*def_.titleBand, currentRow());
    if (def_.columnHeader)
        placeBand(*def_.columnHeader, currentRow());
    // Whatever the header bands took on this page, the body starts below it; freshPageRoom takes
    // the next page to offer the same room.
    bodyTop_ = y_;
    bodyOnPage_ = false;
}

// Does nothing when no page is open.
void LayoutEngine::closePage(bool last) {
    if (!pageOpen_)
        return;
    if (def_.pageFooter && def_.pageFooter->visible && (!last || def_.pageFooterOnLastPage)) {
        // The cursor jumps to the body's lower limit, so the footer sits at the same height
        // however full the page is.
        y_ = bottomLimit();
        place(lay(*def_.pageFooter, nullptr));
    }
    pageOpen_ = false;
    sink_.addPage(std::move(page_));
    ++delivered_;
    // The page is already with the sink and counted when the handler is asked, so a cancelled
    // report has still delivered it.
    if (progress_ && !progress_(delivered_))
        throw Cancelled();
}

// Works on copies and does not check for room; that is left to the callers.
void LayoutEngine::place(const LaidBand& band) {
    for (const Primitive& p : band.items) {
        Primitive q = p;
        q.rect.translate(def_.page.leftMm, y_);
        if (q.pageNumber)
            q.text = q.pageNumberPrefix + QString::number(pageNumber_);
        page_.items.push_back(std::move(q));
    }
    y_ += band.height;
}

// While a group is being collected the band is only stored, with no page break, as its place
// depends on the height of the whole group.
void LayoutEngine::emitBand(const LaidBand& band) {
    if (keptLevel_ >= 0) {
        kept_.push_back(band);
        return;
    }
    if (bodyOnPage_ && y_ + band.height > bottomLimit() + 1e-6) {
        closePage(false);
        openPage();
    }
    bodyOnPage_ = true;
    if (y_ + band.height <= bottomLimit() + 1e-6) {
        place(band);
        return;
    }
    // A band taller than a whole page continues on the pages after it.
    LaidBand rest = band;
    // With a body from 30 to 280, a band of 600 is printed as 250, 250 and 100. At 1 mm of room or
    // less nothing is cut, as such slivers would hardly advance.
    while (y_ + rest.height > bottomLimit() + 1e-6 && bottomLimit() - y_ > 1.0) {
        const double before = rest.height;
        place(rest.takeTop(bottomLimit() - y_));
        closePage(false);
        openPage();
        // An image 300 high in a room of 250 comes back 300 high, so without this test the loop
        // would add pages without end.
        if (rest.height >= before)
            break;  // nothing could be cut off: print what is left as it is
    }
    place(rest);
    bodyOnPage_ = true;
}

// With 50 mm left and 250 on a fresh page, a group of 80 moves to a new page, while one of 300
// starts where it is and breaks between its bands.
void LayoutEngine::flushKept() {
    double total = 0;
    for (const LaidBand& b : kept_) total += b.height;
    // The bands are moved out and keptLevel_ is reset before they are emitted; otherwise emitBand
    // would store them again instead of placing them.
    std::vector<LaidBand> bands = std::move(kept_);
    kept_.clear();
    keptLevel_ = -1;
    // A group that would be split but fits on a page of its own starts one.
    if (bodyOnPage_ && y_ + total > bottomLimit() + 1e-6 && total <= freshPageRoom() + 1e-6) {
        closePage(false);
        openPage();
    }
    for (const LaidBand& b : bands) emitBand(b);
}

// Runs from the outer level inwards, and keys are renewed at each level from fromLevel on,
// including those whose value did not change.
void LayoutEngine::startGroups(size_t fromLevel) {
    for (size_t level = fromLevel; level < def_.groups.size(); ++level) {
        const Group& g = def_.groups[level];
        groupKeys_[level] = source_->value(g.fieldName);
        // This comes before collecting starts, so a group with both options breaks the page first.
        // Inside a kept group no break is made, because its earlier bands are not placed yet.
        if (g.newPagePerGroup && keptLevel_ < 0 && bodyOnPage_) {
            closePage(false);
            openPage();
        }
        // The outermost kept group wins; inner ones are collected as part of it.
        if (g.keepTogether && keptLevel_ < 0)
            keptLevel_ = int(level);
        if (g.header.visible)
            emitBand(lay(g.header, source_));
    }
}

// Runs from the innermost level outwards: with three groups and fromLevel 1 it ends level 2, then
// 1. The test compares before it decrements, so the unsigned counter also works down to level 0.
void LayoutEngine::endGroups(size_t fromLevel, const DataSource& lastRow) {
    for (size_t level = def_.groups.size(); level-- > fromLevel;) {
        const Group& g = def_.groups[level];
        if (g.footer.visible)
            emitBand(lay(g.footer, &lastRow));
        // The flush follows the footer so that the footer counts in the group's height and stays
        // with it.
        if (keptLevel_ == int(level))
            flushKept();
    }
}

void LayoutEngine::begin() {
    started_ = true;
    if (def_.beforePrint)
        def_.beforePrint(def_);
    // The source must stand on its first row before the page opens, because the header bands show
    // that row.
    hasRows_ = source_ != nullptr && source_->first();
    if (!hasRows_ && !def_.printIfEmpty) {
        finished_ = true;
        return;
    }
    openPage();
    // An empty report that still prints gets its header bands, the summary and the page footer,
    // without groups or detail.
    if (!hasRows_) {
        end();
        return;
    }
    groupKeys_.assign(def_.groups.size(), QVariant());
    for (const Group& g : def_.groups)
        for (const QString& f : fieldsOf(g.footer)) footerFields_.push_back(f);
    startGroups(0);
}

void LayoutEngine::step() {
    emitBand(lay(def_.detail, source_));
    // The group footers show the last row of their group, but a change of group shows only after
    // next, so their fields are copied first.
    const RowSnapshot last(*source_, footerFields_);
    const bool more = source_->next();
    size_t changed = def_.groups.size();
    if (more) {
        // The outermost level that differs decides, and all levels inside it restart too. With
        // groups by country and city, a new country ends the city group even if the city's name is
        // the same.
        for (size_t level = 0; level < def_.groups.size(); ++level)
            if (source_->value(def_.groups[level].fieldName) != groupKeys_[level]) {
                changed = level;
                break;
            }
    } else {
        // The end of the data closes all the groups.
        changed = 0;
    }
    if (changed < def_.groups.size()) {
        endGroups(changed, last);
        if (more)
            startGroups(changed);
    }
    if (!more)
        end();
}

void LayoutEngine::end() {
    if (def_.summary && def_.summary->visible)
        emitBand(lay(*def_.summary, nullptr));
    closePage(true);
    finished_ = true;
}

Production::Production(ReportDefinition& definition, DataSource* source, PageSink& sink,
                       const ProduceOptions& options)
    : engine_(std::make_unique<LayoutEngine>(definition, source, sink, options)) {}

// Defined here because unique_ptr needs the complete LayoutEngine to delete it.
Production::~Production() = default;

// pages is a total, not an increment: after 3 pages, advance(5) asks for 2 more. A step is never
// split, so a row that spans several pages can take the count past the target.
bool Production::advance(int pages) {
    if (!engine_->started())
        engine_->begin();
    while (!engine_->finished() && engine_->delivered() < pages) engine_->step();
    return !engine_->finished();
}

bool Production::finished() const {
    return engine_->finished();
}

int Production::pageCount() const {
    return engine_->delivered();
}

double textHeightMm(const QString& text, const QFont& font, double widthMm) {
    if (text.isEmpty())
        return 0;
    const QFontMetricsF fm(font, &measureDevice());
    const double widthPx = std::max(1.0, mmToDevice(widthMm, kMeasureDpi));
    // The rectangle is made far taller than any text so that only the width limits the wrapping.
    const QRectF r =
        fm.boundingRect(QRectF(0, 0, widthPx, 1e7), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return r.height() * kMmPerInch / kMeasureDpi;
}

double textWidthMm(const QString& text, const QFont& font) {
    if (text.isEmpty())
        return 0;
    const QFontMetricsF fm(font, &measureDevice());
    return fm.horizontalAdvance(text) * kMmPerInch / kMeasureDpi;
}

int produce(ReportDefinition& definition, DataSource* source, PageSink& sink, const ProduceOptions& options) {
    Production production(definition, source, sink, options);
    // The largest int serves as a target that is not reached, so a single call runs to the end.
    // Cancelled passes through to the caller.
    production.advance(std::numeric_limits<int>::max());
    return production.pageCount();
}

}  // namespace report
