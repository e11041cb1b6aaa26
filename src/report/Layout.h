#pragma once
// The layout engine: reads a data source once, from the first row to the last, and lays the
// report's bands out into pages that it hands to a sink one by one. Memory stays bounded by one
// page (plus one group when a group is kept together), whatever the number of rows.
//
// Order on a page: page header (not on the first page when switched off), the title band (first
// page only), the column header; then the groups' headers, the detail rows and the groups'
// footers; the summary after the last row; the page footer at the bottom of every page (not on
// the last when switched off). A band that does not fit in what is left above the page footer
// starts a new page. Data fields of the page header, the title and the column header show the row
// being laid out when the page starts. Memos grow with their text, and every element of the band
// that lies below a memo moves down by as much as the memo (and whatever pushed it) grew.

#include "PageModel.h"
#include "ReportDefinition.h"
#include "db/Errors.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace report {

// Told the number of pages laid out so far, after each page; answering false cancels the report.
using ProgressHandler = std::function<bool(int pages)>;

struct ProduceOptions {
    QDateTime printTime;  // the "print date and time" of system values; invalid: now
    ProgressHandler progress;
};

// A report cancelled through its progress handler. It is the silent abort: the user asked for it,
// nothing reports it.
class Cancelled : public db::Abort {
public:
    const char* what() const noexcept override { return "Report cancelled"; }
};

class LayoutEngine;

// A report laid out a few pages at a time, so that a viewer shows the first page while the rest
// is still to come. The definition, the source and the sink must outlive it.
class Production {
public:
    Production(ReportDefinition& definition, DataSource* source, PageSink& sink,
               const ProduceOptions& options = {});
    ~Production();
    Production(const Production&) = delete;
    Production& operator=(const Production&) = delete;

    // Lays out until `pages` pages in all have gone to the sink, or to the end of the report.
    // Returns true while there is more to lay out. The first call runs the definition's
    // beforePrint. Throws Cancelled when the progress handler says so.
    bool advance(int pages);
    bool finished() const;
    // Pages handed to the sink so far.
    int pageCount() const;

private:
    std::unique_ptr<LayoutEngine> engine_;
};

// Produces the report's pages into `sink` and returns how many there were (0 when the source is
// empty and the report does not print empty). `source` may be null: no rows. Runs the definition's
// beforePrint first.
int produce(ReportDefinition& definition, DataSource* source, PageSink& sink,
            const ProduceOptions& options = {});

// Height in millimetres that `text` needs in `font` when wrapped at `widthMm`.
double textHeightMm(const QString& text, const QFont& font, double widthMm);
// Width in millimetres that `text` needs on one line in `font` on the printed page.
double textWidthMm(const QString& text, const QFont& font);

}  // namespace report
