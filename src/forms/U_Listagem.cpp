/*
 * Fills a report with one column per entry that listingColumns returns for the grid, under the
 * first-generation rules, reading the grid through colunasDaGrade.
 */
#include "U_Listagem.h"

#include "U_Listagem5.h"
#include "ui/DBGrid.h"

namespace quaro {

QPointer<TF_Listagem> F_Listagem;

TF_Listagem::TF_Listagem(QObject* owner) : TF_Relatorio_Default(owner, true) {
    setObjectName(QStringLiteral("F_Listagem"));
    // The latest listing built takes this pointer, and QPointer clears itself when that object is
    // destroyed.
    F_Listagem = this;
}

TF_Listagem::~TF_Listagem() = default;

void TF_Listagem::CriaRelatorio(ui::DBGrid* grid) {
    if (grid == nullptr || grid->dataSource() == nullptr)
        return;
    setQuery(grid->dataSource());
    for (const report::ListingColumn& c :
         report::listingColumns(report::Generation::First, report::GridForm::DataGrid, colunasDaGrade(*grid)))
        addColumn(c);
}

}  // namespace quaro
