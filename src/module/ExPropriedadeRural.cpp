/*
 * Opens the browse window in one of two modes that differ in who frees it: this function after a
 * modal run, the application object otherwise.
 */
#include "ExPropriedadeRural.h"

#include "ModuleLifecycle.h"
#include "base/SharedHelpers.h"
#include "registry/U_PropriedadeRural.h"
#include "ui/Desktop.h"
#include "ui/LanguageDispatcher.h"

#include <memory>

namespace quaro {

void Ex_F_PropriedadeRural(bool modal) {
    auto* janela = new TF_PropriedadeRural(&aplicacao());
    F_PropriedadeRural = janela;
    if (!modal) {
        janela->show();
        return;
    }
    // Taken only on the modal path, so the early return, the normal close and an exception all
    // free the window.
    const std::unique_ptr<TF_PropriedadeRural> libera(janela);
    if (!RelogioDentroDaTolerancia(DataHoraServidor(), QDateTime::currentDateTime())) {
        ui::desktop().message(
            ui::tr("Ex_F_PropriedadeRural", "Data/hora do servidor é muito diferente do computador local."),
            ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    janela->showModal();
}

}  // namespace quaro
