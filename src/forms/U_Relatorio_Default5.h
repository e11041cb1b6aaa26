#pragma once
// TF_Relatorio_Default5: the page frame of the generation-5 listings and simple reports (logo at
// the top left, title label QRLabel1 at the right, issue date and time and page number in the
// footer). Prints even without rows, under the report title "Visualização". The company logo is
// loaded before the report prints and before each page header, at most once per report object.

#include "report/Listing.h"

namespace quaro {

class TF_Relatorio_Default5 : public report::ListingReport {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* owner = nullptr) : TF_Relatorio_Default5(owner, false) {}

    // The engine's own preview: maximized, zoomed to show the whole page.
    void Preview(QWidget* owner = nullptr);

protected:
    TF_Relatorio_Default5(QObject* owner, bool listing);
};

// The engine's own preview of a listing frame, shared by both generations.
void previewListing(report::Report& report, QWidget* owner);

}  // namespace quaro
