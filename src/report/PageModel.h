#pragma once
// The laid-out pages: what every output draws. A page is a list of primitives placed in
// millimetres from the sheet's top left corner; tests read them without drawing anything.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

namespace report {

enum class PrimitiveKind { Text, Line, Rect, Image };

struct Primitive {
    PrimitiveKind kind = PrimitiveKind::Text;
    QString name;  // the element it came from ("" for band rules and backgrounds)
    QRectF rect;   // mm on the sheet
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    QColor color = Qt::black;
    QColor fill;            // Rect: invalid means outline only
    double penWidth = 0.2;  // mm; 0 draws no outline
    Qt::PenStyle penStyle = Qt::SolidLine;
    QImage image;
    // A page number: `text` is written when the primitive lands on its page, as this prefix and
    // that page's number (a band held back to keep a group together may land on a later page).
    bool pageNumber = false;
    QString pageNumberPrefix;
};

struct Page {
    int number = 0;  // 1-based
    double widthMm = 210.0, heightMm = 297.0;
    bool landscape() const { return widthMm > heightMm; }
    std::vector<Primitive> items;

    // The primitives that came from the element `name`, in drawing order.
    std::vector<const Primitive*> named(const QString& name) const;
    const Primitive* first(const QString& name) const;
    // Every text on the page, in drawing order.
    QStringList texts() const;
};

// Receives pages as they are laid out. A sink may keep them (the preview) or draw and drop them
// (PDF of a large report).
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void addPage(Page&& page) = 0;
};

// Keeps every page: the preview's model and what tests inspect.
class PageModel final : public PageSink {
public:
    void addPage(Page&& page) override { pages_.push_back(std::move(page)); }
    int pageCount() const { return int(pages_.size()); }
    const Page& page(int index) const { return pages_.at(size_t(index)); }
    const std::vector<Page>& pages() const { return pages_; }
    void clear() { pages_.clear(); }

private:
    std::vector<Page> pages_;
};

}  // namespace report
