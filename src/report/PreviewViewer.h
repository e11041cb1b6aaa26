#pragma once
// The report viewer of the preview window: shows one page of a report's page model at a time on
// a shadow-coloured background with 30 pixels of dead space around the page, zoomed to the page
// width, the whole page or a percentage. It tells its current page and a status text as they
// change, and exposes its scroll bars for keyboard scrolling.
//
// Producing shows the first page as soon as it is laid out; the other pages follow in short
// slices between the window's events, the status line counting them. Going to a page not laid out
// yet (the last one, say), or printing, first lays out what is missing, with the report's
// progress window once it runs long; cancelling there stays on the current page and lets the
// slices go on. The rows stop being read when the viewer goes or gets another report.

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include "ui/GuardedEvents.h"

namespace report {

class Report;

class PreviewViewer : public ui::GuardedScrollEvents<QAbstractScrollArea> {
    Q_OBJECT
public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit PreviewViewer(QWidget* parent = nullptr);
    ~PreviewViewer() override;

    void setReport(Report* report);
    // Out of line: reading the guarded pointer needs the complete Report, and this header is
    // included by forms that only know the viewer.
    Report* report() const;

    // Produces the report's pages for the viewer and shows the first.
    void produce();
    bool produced() const { return produced_; }

    // Pages laid out so far (all of them once producingDone()).
    int pageCount() const;
    bool producingDone() const;
    int absolutePageNo() const { return page_; }  // 1-based; 0 before producing
    QString status() const { return status_; }

    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Goes to a page by its absolute number; numbers outside the report go to the nearest page.
    void gotoPage(int number);

    void setZoomSetting(ZoomSetting setting);
    ZoomSetting zoomSetting() const { return zoom_; }
    void setZoomPercentage(int percent);
    // The effective zoom in percent of the page's natural size at 96 dots per inch.
    double zoomPercentage() const;

    // Prints the report through the print dialog.
    void print();

    static constexpr int kDeadSpace = 30;

Q_SIGNALS:
    void pageChanged(int absolutePageNo);
    void statusChanged(const QString& status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int number);
    // One slice of the pages still to lay out.
    void produceMore();
    // Lays out pages until `count` exist or the report ends; throws Cancelled when the user
    // cancels in the progress window.
    void ensurePages(int count);
    void stopProducing();
    void showStatus();
    void setStatus(const QString& text);
    void updateScrollBars();
    QSize pageSizePx() const;

    QPointer<Report> report_;
    QTimer slices_;
    bool produced_ = false;
    int page_ = 0;
    ZoomSetting zoom_ = ZoomSetting::PageWidth;
    int percent_ = 100;
    QString status_;
    mutable QImage cache_;
    mutable int cachePage_ = 0;
    mutable double cacheZoom_ = 0;
};

}  // namespace report
