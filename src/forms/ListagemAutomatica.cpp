#include "ListagemAutomatica.h"

#include "db/Errors.h"

namespace quaro::forms {
namespace {
ListagemAutomatica& instalada() {
    static ListagemAutomatica listagem;
    return listagem;
}
}  // namespace

ListagemAutomatica setListagemAutomatica(ListagemAutomatica listagem) {
    ListagemAutomatica anterior = std::move(instalada());
    instalada() = std::move(listagem);
    return anterior;
}

void ImprimeListagemAutomatica(ui::DBGrid& grid, const QString& titulo) {
    if (!instalada())
        throw db::Error(QStringLiteral("Listagem automática indisponível."));
    instalada()(grid, titulo);
}

}  // namespace quaro::forms
