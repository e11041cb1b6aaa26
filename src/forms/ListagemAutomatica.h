#pragma once
// The automatic listing a list window prints from its grid (the report engine's generation-5
// listing, TF_Listagem5). The list template calls ImprimeListagemAutomatica, which builds the
// listing, shows its preview and frees it; tests may install another function.

#include "report/Listing.h"

#include <QString>
#include <functional>

namespace ui {
class DBGrid;
}

namespace quaro::forms {

// Builds a listing from `grid`, sets its title label to `titulo`, shows the preview and returns
// when the user closes it. The listing must be freed also when building or previewing fails.
using ListagemAutomatica = std::function<void(ui::DBGrid& grid, const QString& titulo)>;

// Installs the listing; returns the previous one (tests install a recorder and put it back).
ListagemAutomatica setListagemAutomatica(ListagemAutomatica listagem);

// Runs the installed listing; without one it fails with a message saying so.
void ImprimeListagemAutomatica(ui::DBGrid& grid, const QString& titulo);

// The older list windows' listing, chosen by the kind of grid they print: a classic grid gets the
// generation-1 listing (TF_Listagem), a table view or a banded table view the generation-5 one
// (TF_Listagem5) built by that form's rules. Titled `titulo`, previewed, freed on every way out.
void ImprimeListagemDaGrade(ui::DBGrid& grid, report::GridForm forma, const QString& titulo);

}  // namespace quaro::forms
