#pragma once
// A report ready to be produced: its definition, the rows it prints and where its output goes.
// The output device is named as the module names it: "Screen" (the pages are kept for a
// viewer), "Printer" (through the print dialog unless it is switched off) or "PDFFile" (the file
// named by setFileName).
//
// A report that runs long on a printer or into a file shows its progress (ProgressIndicator, on
// the window that owns the report) and can be cancelled there: a cancelled PDF leaves no file (an
// existing file of that name stays as it was), a cancelled print job is aborted. Either way
// Cancelled is thrown, the silent abort. A viewer lays the pages out a few at a time
// (beginPages, producePagesUntil), so that it shows the first page at once.

#include "DataSource.h"
#include "Layout.h"
#include "PageModel.h"
#include "ReportDefinition.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace report {

class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    ReportDefinition& definition() { return definition_; }
    const ReportDefinition& definition() const { return definition_; }

    // The rows; the report does not own them. Null: no rows.
    void setDataSource(DataSource* source) { source_ = source; }
    DataSource* dataSource() const { return source_; }
    // Convenience: rows of a query (kept by the report).
    void setQuery(db::Query* query);

    void setDeviceType(const QString& device) { device_ = device; }
    QString deviceType() const { return device_; }
    void setFileName(const QString& path) { fileName_ = path; }
    QString fileName() const { return fileName_; }
    void setShowPrintDialog(bool on) { showPrintDialog_ = on; }
    // The page a viewer shows (1-based), which the print dialog offers as "current page"; 0: none.
    void setCurrentPage(int page) { currentPage_ = page; }
    bool showPrintDialog() const { return showPrintDialog_; }
    // Fixes the print date and time of system values (tests); invalid: the moment of producing.
    void setPrintTime(const QDateTime& time) { options_.printTime = time; }
    // Told the pages laid out so far, whatever the device; false cancels the report.
    void setProgress(ProgressHandler handler) { options_.progress = std::move(handler); }
    // How long a printer or PDF run works before its progress window shows; negative: never.
    void setProgressDelay(int ms) { progressDelay_ = ms; }
    int progressDelay() const { return progressDelay_; }

    // Produces the report to its device. "Screen" produces into pages() only. Returns the number
    // of pages produced (0 when nothing was printed, also when the print dialog was cancelled).
    int print();

    // Lays the report out into `sink`.
    int produceTo(PageSink& sink);
    // Lays the report out and keeps the pages (what a viewer shows).
    const PageModel& producePages();
    const PageModel& pages() const { return pages_; }
    // Starts laying the report out into pages() from its first row, dropping the pages kept.
    void beginPages();
    // Lays out until pages() holds `count` pages or the report is complete; false once complete.
    // Without beginPages first, it begins.
    bool producePagesUntil(int count);
    bool pagesComplete() const { return !production_ && pagesStarted_; }
    // Forgets a layout in progress (its rows are not read further); the pages kept stay.
    void endPages();

    // Writes the report to a PDF file, drawing each page as it is laid out.
    int writePdf(const QString& path);
    // Prints on `printer` (already set up), each page as it is laid out: the pages and copies its
    // print range and copy count ask for.
    int printOn(QPrinter& printer);

Q_SIGNALS:
    void produced(int pages);

private:
    // Runs a printer or PDF job with the progress window.
    int withProgress(const std::function<int()>& job);

    ReportDefinition definition_;
    DataSource* source_ = nullptr;
    std::unique_ptr<DataSource> ownSource_;
    QString device_ = QStringLiteral("Screen");
    QString fileName_;
    bool showPrintDialog_ = true;
    int currentPage_ = 0;
    ProduceOptions options_;
    int progressDelay_ = 800;
    PageModel pages_;
    std::unique_ptr<Production> production_;
    bool pagesStarted_ = false;
};

}  // namespace report
