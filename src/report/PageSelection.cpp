/*
 * Reads the print range and copies off a printer, then filters a run of pages by it as they
 * arrive.
 */
#include "PageSelection.h"

#include <QPrinter>
#include <algorithm>

namespace report {

PageSelection PageSelection::of(const QPrinter& printer, int currentPage) {
    PageSelection selection;
    switch (printer.printRange()) {
        case QPrinter::PageRange:
            // The dialog leaves 0 for a bound the user did not give.
            if (printer.fromPage() > 0)
                selection.first = printer.fromPage();
            // A range of 5 to 3 becomes page 5 alone; a missing upper bound leaves `last`
            // unlimited.
            if (printer.toPage() > 0)
                selection.last = std::max(printer.toPage(), selection.first);
            break;
        case QPrinter::CurrentPage:
            // Without a current page the selection stays at all pages.
            if (currentPage > 0)
                selection.first = selection.last = currentPage;
            break;
        case QPrinter::AllPages:
        case QPrinter::Selection:
            break;
    }
    if (!printer.supportsMultipleCopies())
        selection.copies = std::max(1, printer.copyCount());
    selection.collate = printer.collateCopies();
    return selection;
}

void PageSelectionSink::addPage(Page&& page) {
    // Counts arrivals and ignores `page.number`, so one sink serves one run.
    ++seen_;
    if (!selection_.contains(seen_))
        return;
    // Copies for all but the last pass, which can move the page.
    for (int i = 1; i < repeat_; ++i) target_.addPage(Page(page));
    target_.addPage(std::move(page));
}

}  // namespace report
