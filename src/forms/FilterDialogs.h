#pragma once
// The filter dialogs the list templates open live in the search layer, above the templates. The
// templates see them through this interface, and the search layer registers the factory that
// makes them (search::registraDialogosDeFiltro, called when the module loads).

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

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

// The generation-2 filter dialog (free criterion text and ordering list) as TF_EntryGrid2 drives
// it: the list window hands it what it remembers, the dialog builds the statement, and the list
// window runs it.
class FiltroGlobalDialogo {
public:
    virtual ~FiltroGlobalDialogo() = default;
    virtual QWidget* janela() = 0;
    // The base statement, the criterion text, the extra condition and the ordering list (comma
    // text, as ordem() gives it back) the dialog starts from.
    virtual void preparaFiltro(const QString& sqlMainTable, const QString& criterio,
                               const QString& condicaoExtra, const QString& ordem) = 0;
    // Shown (oculto false): the statement the user confirmed, or the current one when cancelled.
    // Hidden: the statement built from what was prepared. Takes the parameters of `mainTable`.
    virtual QString Filtro(db::Query* mainTable, bool oculto) = 0;
    // The parameters of the statement as rows of value, name and data type; the dialog's copy is
    // emptied.
    virtual std::vector<QVariantList> tiraParametros() = 0;
    virtual QString criterio() const = 0;
    virtual QString ordem() const = 0;
    virtual QString condicaoExtra() const = 0;
};

using FabricaFiltroGlobal = std::function<std::unique_ptr<FiltroGlobalDialogo>(QWidget* owner)>;

void registraFabricaFiltroGlobal(FabricaFiltroGlobal fabrica);
// A new dialog owned by `owner` (none: the caller's alone); throws db::Error when the search
// layer registered none.
std::unique_ptr<FiltroGlobalDialogo> criaFiltroGlobal(QWidget* owner);

}  // namespace quaro::forms
