/*
 * Prints a grid through a listing object that lives on the stack, so leaving the function frees
 * it, even by an exception. One replaceable function is shared by the whole program:
 * setListagemAutomatica swaps it and ImprimeListagemAutomatica calls it. ImprimeListagemDaGrade
 * bypasses it and picks the listing class from the grid's form.
 */
#include "ListagemAutomatica.h"

#include "U_Listagem.h"
#include "U_Listagem5.h"
#include "db/Errors.h"
#include "ui/DBGrid.h"

namespace quaro::forms {
namespace {
// The generation-5 listing: built from the grid, titled, previewed, and freed on every way out.
void listagemPadrao(ui::DBGrid& grid, const QString& titulo) {
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(&grid);
    listagem.setTitle(titulo);
    listagem.Preview(grid.window());
}

// Created on first use with listagemPadrao already in it, so the error below arises only after an
// empty function was installed.
ListagemAutomatica& instalada() {
    static ListagemAutomatica listagem = listagemPadrao;
    return listagem;
}
}  // namespace

ListagemAutomatica setListagemAutomatica(ListagemAutomatica listagem) {
    // The moved-from function has an unspecified content, so the next line must assign it.
    ListagemAutomatica anterior = std::move(instalada());
    instalada() = std::move(listagem);
    return anterior;
}

void ImprimeListagemAutomatica(ui::DBGrid& grid, const QString& titulo) {
    if (!instalada())
        throw db::Error(QStringLiteral("Listagem automática indisponível."));
    instalada()(grid, titulo);
}

void ImprimeListagemDaGrade(ui::DBGrid& grid, report::GridForm forma, const QString& titulo) {
    if (forma == report::GridForm::DataGrid) {
        TF_Listagem listagem;
        listagem.CriaRelatorio(&grid);
        listagem.setTitle(titulo);
        listagem.Preview(grid.window());
        return;
    }
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(&grid, forma);
    listagem.setTitle(titulo);
    listagem.Preview(grid.window());
}

}  // namespace quaro::forms
