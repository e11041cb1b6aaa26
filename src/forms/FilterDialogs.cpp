/*
 * Keeps one replaceable factory for each of the two filter dialogs and makes dialogs through them
 * on request. A create call made before its registration throws db::Error instead of calling an
 * empty std::function.
 */
#include "FilterDialogs.h"

#include "db/Errors.h"

namespace quaro::forms {

namespace {
FabricaFiltroGlobal2& fabricaFiltroGlobal2() {
    // A function-local static is built on first use, so registration works even while other static
    // objects are still being initialised.
    static FabricaFiltroGlobal2 fabrica;
    return fabrica;
}
FabricaFiltroGlobal& fabricaFiltroGlobal() {
    static FabricaFiltroGlobal fabrica;
    return fabrica;
}
}  // namespace

void registraFabricaFiltroGlobal(FabricaFiltroGlobal fabrica) {
    fabricaFiltroGlobal() = std::move(fabrica);
}

std::unique_ptr<FiltroGlobalDialogo> criaFiltroGlobal(QWidget* owner) {
    if (!fabricaFiltroGlobal())
        throw db::Error(QStringLiteral("No filter dialog is registered (search::registraDialogosDeFiltro)."));
    return fabricaFiltroGlobal()(owner);
}

void registraFabricaFiltroGlobal2(FabricaFiltroGlobal2 fabrica) {
    fabricaFiltroGlobal2() = std::move(fabrica);
}

std::unique_ptr<FiltroGlobal2Dialogo> criaFiltroGlobal2(QWidget* owner) {
    if (!fabricaFiltroGlobal2())
        throw db::Error(QStringLiteral("No filter dialog is registered (search::registraDialogosDeFiltro)."));
    return fabricaFiltroGlobal2()(owner);
}

}  // namespace quaro::forms
