/*
 * Each factory builds a new dialog for the owner widget it receives and returns it as a unique_ptr
 * to the interface, so the caller decides its lifetime.
 */
#include "FilterDialogRegistration.h"

#include "C_FiltroGlobal.h"
#include "C_FiltroGlobal2.h"

namespace quaro::search {

void registraDialogosDeFiltro() {
    forms::registraFabricaFiltroGlobal2([](QWidget* owner) -> std::unique_ptr<forms::FiltroGlobal2Dialogo> {
        return std::make_unique<TF_FiltroGlobal2>(owner);
    });
    forms::registraFabricaFiltroGlobal([](QWidget* owner) -> std::unique_ptr<forms::FiltroGlobalDialogo> {
        return std::make_unique<TF_FiltroGlobal>(owner);
    });
}

}  // namespace quaro::search
