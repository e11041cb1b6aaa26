/*
 * Sets up a fifth-generation listing report and provides previewListing, which runs a report in a
 * TF_Preview that lives only for that call.
 */
#include "U_Relatorio_Default5.h"

#include "U_Preview.h"
#include "base/SharedHelpers.h"
#include "report/PreviewViewer.h"

namespace quaro {

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* owner, bool listing)
    : report::ListingReport(report::Generation::Fifth, listing, owner) {
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    setLogoLoader([] { return LogotipoEmpresa(); });
}

void TF_Relatorio_Default5::Preview(QWidget* owner) {
    previewListing(*this, owner);
}

void previewListing(report::Report& report, QWidget* owner) {
    TF_Preview preview(owner);
    // Set before Execute, which returns only after the window is closed.
    preview.ppViewer1->setZoomSetting(report::PreviewViewer::ZoomSetting::WholePage);
    preview.Execute(&report);
}

}  // namespace quaro
