#pragma once
// The layout engine: reads a data source once, from the first row to the last, and lays the
// report's bands out into pages that it hands to a sink one by one. Memory stays bounded by one
// page (plus one group when a group is kept together), whatever the number of rows.
//
// Order on a page: page header (not on the first page when switched off), the title band (first
// page only), the column header; then the groups' headers, the detail rows and the groups'
// footers; the summary after the last row; the page footer at the bottom of every page (not on
// the last when switched off). A band that does not fit in what is left above the page footer
// starts a new page. Memos grow with their text, and every element of the band that lies below a
// memo moves down by as much as the memo (and whatever pushed it) grew.

#include "PageModel.h"
#include "ReportDefinition.h"

#include <QDateTime>

namespace report {

struct ProduceOptions {
    QDateTime printTime;  // the "print date and time" of system values; invalid: now
};

// Produces the report's pages into `sink` and returns how many there were (0 when the source is
// empty and the report does not print empty). `source` may be null: no rows. Runs the definition's
// beforePrint first.
int produce(ReportDefinition& definition, DataSource* source, PageSink& sink,
            const ProduceOptions& options = {});

// Height in millimetres that `text` needs in `font` when wrapped at `widthMm`.
double textHeightMm(const QString& text, const QFont& font, double widthMm);

}  // namespace report
