/*
 * Sets up a first-generation listing report with its logo loader and previews it through
 * previewListing, the function shared with TF_Relatorio_Default5.
 */
#include "U_Relatorio_Default.h"

#include "U_Relatorio_Default5.h"
#include "base/SharedHelpers.h"

namespace quaro {

TF_Relatorio_Default::TF_Relatorio_Default(QObject* owner, bool listing)
    : report::ListingReport(report::Generation::First, listing, owner) {
    setObjectName(QStringLiteral("F_Relatorio_Default"));
    setLogoLoader([] { return LogotipoEmpresa(); });
}

void TF_Relatorio_Default::Preview(QWidget* owner) {
    previewListing(*this, owner);
}

}  // namespace quaro
