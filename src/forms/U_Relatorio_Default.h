#pragma once
// TF_Relatorio_Default: the generation-1 page frame (title in Tahoma, 9 mm footer). Unlike
// generation 5 it prints nothing when the data set has no rows.

#include "report/Listing.h"

namespace quaro {

class TF_Relatorio_Default : public report::ListingReport {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* owner = nullptr) : TF_Relatorio_Default(owner, false) {}

    // The engine's own preview: maximized, zoomed to show the whole page.
    void Preview(QWidget* owner = nullptr);

protected:
    TF_Relatorio_Default(QObject* owner, bool listing);
};

}  // namespace quaro
