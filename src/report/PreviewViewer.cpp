/*
 * Shows one page of a report while the rest are still being laid out. produce() lays out the first
 * page and starts a timer whose slices add the others; navigation that needs a later page goes
 * through ensurePages() first, then showPage() clamps the number and updates scroll bars, status
 * and view. `page_` is 0 until a page is shown, and painting, sizing and status all test it.
 * Painting works from a cached image of the current page, redrawn when page or resolution changes.
 */
#include "PreviewViewer.h"

#include "ProgressIndicator.h"
#include "Renderer.h"
#include "Report.h"
#include "Units.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <limits>

namespace report {

namespace {
// Work of one slice of background layout: short enough to keep the window responsive.
constexpr qint64 kSliceMs = 40;
}  // namespace

PreviewViewer::PreviewViewer(QWidget* parent) : GuardedScrollEvents(parent) {
    setObjectName(QStringLiteral("ppViewer1"));
    viewport()->setBackgroundRole(QPalette::Shadow);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    setFocusPolicy(Qt::NoFocus);
    // An interval of 0 fires as soon as the pending window events are handled, so slices and user
    // input take turns.
    slices_.setInterval(0);
    connect(&slices_, &QTimer::timeout, this, ui::guardedSlot([this] { produceMore(); }));
}

PreviewViewer::~PreviewViewer() {
    stopProducing();
}

// Ends a run that is still open; a report already complete, or already destroyed (the guarded
// pointer is then null), needs nothing more.
void PreviewViewer::stopProducing() {
    slices_.stop();
    if (report_ && !report_->pagesComplete())
        report_->endPages();
}

Report* PreviewViewer::report() const {
    return report_;
}

void PreviewViewer::setReport(Report* report) {
    stopProducing();
    report_ = report;
    // Keeps pageCount() at 0 until produce() runs, whatever pages the new report may already hold.
    produced_ = false;
    page_ = 0;
    cache_ = QImage();
    viewport()->update();
}

void PreviewViewer::produce() {
    if (!report_)
        return;
    stopProducing();
    setStatus(ui::tr("report::PreviewViewer", "Gerando as páginas..."));
    report_->setDeviceType(QStringLiteral("Screen"));
    report_->beginPages();
    produced_ = true;
    cache_ = QImage();
    // Back to 0 so that showPage(1) sees a change and emits pageChanged even when page 1 was
    // showing before.
    page_ = 0;
    const bool more = report_->producePagesUntil(1);
    showPage(1);
    if (more)
        slices_.start();
}

void PreviewViewer::produceMore() {
    if (!report_ || report_->pagesComplete()) {
        slices_.stop();
        return;
    }
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    try {
        // The time is checked between pages, so a page is never cut short and a slice can overrun:
        // at 30 ms a page, the second starts at 30 ms and the slice ends at about 60.
        while (more && slice.elapsed() < kSliceMs)
            more = report_->producePagesUntil(report_->pages().pageCount() + 1);
    } catch (...) {
        // Stopped before rethrowing, as the timer would otherwise run into the same failure again
        // at once.
        slices_.stop();
        showStatus();
        throw;
    }
    if (!more)
        slices_.stop();
    showStatus();
}

// Returns at once when enough pages exist, so moving among finished pages opens no progress
// window.
void PreviewViewer::ensurePages(int count) {
    if (!report_ || !produced_ || report_->pagesComplete() || pageCount() >= count)
        return;
    ProgressIndicator progress(window(), report_->definition().title, report_->progressDelay());
    while (pageCount() < count && report_->producePagesUntil(pageCount() + 1)) {
        if (!progress.update(pageCount())) {
            showStatus();
            // Leaves the caller before its showPage(), which keeps the current page; the timer is
            // not stopped, so the slices continue.
            throw Cancelled();
        }
    }
    if (report_->pagesComplete())
        slices_.stop();
    showStatus();
}

int PreviewViewer::pageCount() const {
    return report_ && produced_ ? report_->pages().pageCount() : 0;
}

bool PreviewViewer::producingDone() const {
    return !report_ || !produced_ || report_->pagesComplete();
}

void PreviewViewer::firstPage() {
    showPage(1);
}
void PreviewViewer::priorPage() {
    // Needs no ensurePages(), as earlier pages exist already; on page 1 the clamp in showPage()
    // keeps 1.
    showPage(page_ - 1);
}
void PreviewViewer::nextPage() {
    ensurePages(page_ + 1);
    showPage(page_ + 1);
}
void PreviewViewer::lastPage() {
    // A count that is never reached, so the loop runs until the report ends.
    ensurePages(std::numeric_limits<int>::max());
    showPage(pageCount());
}
void PreviewViewer::gotoPage(int number) {
    ensurePages(number);
    showPage(number);
}

void PreviewViewer::showPage(int number) {
    const int count = pageCount();
    if (count == 0) {
        setStatus(ui::tr("report::PreviewViewer", "Nenhuma página"));
        return;
    }
    // `count` is at least 1 here, which std::clamp needs for a valid range. With 7 pages, 0 goes
    // to 1 and 12 to 7.
    number = std::clamp(number, 1, count);
    const bool changed = number != page_;
    page_ = number;
    updateScrollBars();
    viewport()->update();
    showStatus();
    if (changed)
        Q_EMIT pageChanged(page_);
}

void PreviewViewer::showStatus() {
    if (page_ == 0)
        return;
    if (producingDone())
        setStatus(ui::tr("report::PreviewViewer", "Página %1 de %2").arg(page_).arg(pageCount()));
    else
        setStatus(ui::tr("report::PreviewViewer", "Página %1 de %2 (gerando as páginas...)")
                      .arg(page_)
                      .arg(pageCount()));
}

void PreviewViewer::setStatus(const QString& text) {
    // Slices report their status again and again; the signal goes out only when the text differs.
    if (text == status_)
        return;
    status_ = text;
    Q_EMIT statusChanged(status_);
}

void PreviewViewer::setZoomSetting(ZoomSetting setting) {
    zoom_ = setting;
    updateScrollBars();
    viewport()->update();
}

void PreviewViewer::setZoomPercentage(int percent) {
    zoom_ = ZoomSetting::Percentage;
    percent_ = std::max(1, percent);
    updateScrollBars();
    viewport()->update();
}

// The fitting settings are computed from the viewport on each call, so they follow a resize. With
// a natural width of 800 pixels and a viewport of 460, the dead space leaves 400 and the page
// width setting gives 50. Before a page is shown, A4 portrait stands in.
double PreviewViewer::zoomPercentage() const {
    double wMm = 210, hMm = 297;
    if (page_ > 0) {
        const Page& p = report_->pages().page(page_ - 1);
        wMm = p.widthMm;
        hMm = p.heightMm;
    }
    const double naturalW = mmToPx(wMm), naturalH = mmToPx(hMm);
    // The floor of 10 keeps the zoom above zero in a viewport smaller than its dead space.
    const double availW = std::max(10, viewport()->width() - 2 * kDeadSpace);
    const double availH = std::max(10, viewport()->height() - 2 * kDeadSpace);
    switch (zoom_) {
        case ZoomSetting::PageWidth:
            return 100.0 * availW / naturalW;
        case ZoomSetting::WholePage:
            return 100.0 * std::min(availW / naturalW, availH / naturalH);
        case ZoomSetting::Percentage:
            break;
    }
    return percent_;
}

QSize PreviewViewer::pageSizePx() const {
    if (page_ == 0)
        return {};
    const Page& p = report_->pages().page(page_ - 1);
    const double z = zoomPercentage() / 100.0;
    return QSize(int(mmToPx(p.widthMm) * z + 0.5), int(mmToPx(p.heightMm) * z + 0.5));
}

void PreviewViewer::updateScrollBars() {
    const QSize page = pageSizePx();
    const int totalW = page.width() + 2 * kDeadSpace, totalH = page.height() + 2 * kDeadSpace;
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    // A page 1000 pixels wide needs 1060 with its dead space; in a viewport of 800 the bar runs
    // from 0 to 260. A page that fits gets a range of 0, so it cannot scroll.
    horizontalScrollBar()->setRange(0, std::max(0, totalW - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, totalH - viewport()->height()));
}

void PreviewViewer::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PreviewViewer::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (page_ == 0 || !report_)
        return;
    const double dpi = kDesignDpi * zoomPercentage() / 100.0;
    // Scrolling changes neither key and only moves the cached image. `cacheZoom_` holds the
    // resolution, not the percentage.
    if (cache_.isNull() || cachePage_ != page_ || cacheZoom_ != dpi) {
        cache_ = pageImage(report_->pages().page(page_ - 1), dpi);
        cachePage_ = page_;
        cacheZoom_ = dpi;
    }
    // Centres a page narrower than the viewport: 600 in 1000 starts at 200. A wider one starts
    // after the dead space, shifted by the scroll position.
    const int x0 =
        std::max(kDeadSpace, (viewport()->width() - cache_.width()) / 2) - horizontalScrollBar()->value();
    const int y0 = kDeadSpace - verticalScrollBar()->value();
    // Drawn first, so the page covers all but a 4 pixel shadow at its right and bottom edges.
    painter.fillRect(QRect(x0 + 4, y0 + 4, cache_.width(), cache_.height()), palette().color(QPalette::Dark));
    painter.drawImage(QPoint(x0, y0), cache_);
}

// Cancelling while the missing pages are laid out throws before the device type changes, so
// nothing is printed and the screen run stays as it was.
void PreviewViewer::print() {
    if (!report_)
        return;
    // The printer lays the report out again from its first row: the screen's pages come first.
    ensurePages(std::numeric_limits<int>::max());
    report_->setDeviceType(QStringLiteral("Printer"));
    report_->setCurrentPage(page_);
    report_->print();
    report_->setCurrentPage(0);
}

}  // namespace report
