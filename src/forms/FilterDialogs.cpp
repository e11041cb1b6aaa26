#include "FilterDialogs.h"

#include "db/Errors.h"

namespace quaro::forms {

namespace {
FabricaFiltroGlobal2& fabricaFiltroGlobal2() {
    static FabricaFiltroGlobal2 fabrica;
    return fabrica;
}
}  // namespace

void registraFabricaFiltroGlobal2(FabricaFiltroGlobal2 fabrica) {
    fabricaFiltroGlobal2() = std::move(fabrica);
}

std::unique_ptr<FiltroGlobal2Dialogo> criaFiltroGlobal2(QWidget* owner) {
    if (!fabricaFiltroGlobal2())
        throw db::Error(QStringLiteral("No filter dialog is registered (search::registraDialogosDeFiltro)."));
    return fabricaFiltroGlobal2()(owner);
}

}  // namespace quaro::forms
