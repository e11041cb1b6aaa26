#pragma once
// TF_Listagem: the generation-1 automatic listing: the grid's visible columns, with the grid's
// own title and cell alignments.

#include "U_Relatorio_Default.h"

#include <QPointer>

namespace ui {
class DBGrid;
}

namespace quaro {

class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject* owner = nullptr);
    ~TF_Listagem() override;

    // Builds the listing from the grid's visible columns; a grid without a dataset adds nothing.
    void CriaRelatorio(ui::DBGrid* grid);
};

extern QPointer<TF_Listagem> F_Listagem;

}  // namespace quaro
