#pragma once
// The filter dialogs the list templates open live in the search layer, above the templates. The
// templates see them through this interface, and the search layer registers the factory that
// makes them (search::registraDialogosDeFiltro, called when the module loads).

#include <functional>
#include <memory>

class QWidget;

namespace db {
class Query;
}

namespace quaro::forms {

// The generation-5 filter dialog as TF_EntryGrid5 drives it.
class FiltroGlobal2Dialogo {
public:
    virtual ~FiltroGlobal2Dialogo() = default;
    virtual QWidget* janela() = 0;
    // The in-memory criterion rows the dialog edits (Q_Criterio).
    virtual db::Query& linhasCriterio() = 0;
    // Runs the dialog modally; on OK it has rewritten and reopened `mainTable`.
    virtual void Filtro(db::Query* mainTable) = 0;
    virtual bool confirmado() const = 0;
};

using FabricaFiltroGlobal2 = std::function<std::unique_ptr<FiltroGlobal2Dialogo>(QWidget* owner)>;

void registraFabricaFiltroGlobal2(FabricaFiltroGlobal2 fabrica);
// A new dialog owned by `owner`; throws db::Error when the search layer registered none.
std::unique_ptr<FiltroGlobal2Dialogo> criaFiltroGlobal2(QWidget* owner);

}  // namespace quaro::forms
