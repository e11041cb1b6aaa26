#pragma once
// TF_Listagem5: the generation-5 automatic listing. CriaRelatorio fills the frame with one column
// per grid column, by the rules of the grid's form: a plain data grid and a grid table view print
// every column, a banded grid table view only its visible ones; a plain grid right-aligns its
// numeric columns, the table views also their text and date columns.

#include "U_Relatorio_Default5.h"

#include <QPointer>
#include <vector>

namespace ui {
class DBGrid;
}

namespace quaro {

class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* owner = nullptr);
    ~TF_Listagem5() override;

    // Builds the listing from the grid's columns; a grid without a dataset adds nothing.
    void CriaRelatorio(ui::DBGrid* grid, report::GridForm form = report::GridForm::DataGrid);
};

// Set while a listing of each generation exists.
extern QPointer<TF_Listagem5> F_Listagem5;

// The columns of a grid as the listings read them: in grid order, with title, width in pixels,
// visibility, field kind and the grid's title and cell alignments.
std::vector<report::GridColumnInfo> colunasDaGrade(ui::DBGrid& grid);

}  // namespace quaro
