#pragma once
// Which pages of a report go to a printer, and how many times: what the print dialog asked for
// (all pages, a range, the page the preview shows; copies, collated or not), read off the printer.
// A device that makes its own copies (a CUPS queue) gets each page once; for the others the pages
// are repeated here, since Qt leaves the copies to the application there.

#include "PageModel.h"

#include <limits>

class QPrinter;

namespace report {

struct PageSelection {
    int first = 1;                               // 1-based, inclusive
    int last = std::numeric_limits<int>::max();  // inclusive
    int copies = 1;                              // copies this program must make itself
    bool collate = true;                         // copies one whole run after the other

    bool contains(int page) const { return page >= first && page <= last; }
    // `currentPage` is the page a viewer shows (1-based; 0 when there is none).
    static PageSelection of(const QPrinter& printer, int currentPage);
};

// Passes on the selected pages of a run, each `repeat` times in a row (uncollated copies).
class PageSelectionSink final : public PageSink {
public:
    PageSelectionSink(PageSink& target, const PageSelection& selection, int repeat)
        : target_(target), selection_(selection), repeat_(repeat) {}
    void addPage(Page&& page) override;

private:
    PageSink& target_;
    PageSelection selection_;
    int repeat_;
    int seen_ = 0;
};

}  // namespace report
