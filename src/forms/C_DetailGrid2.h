#pragma once
// The record window template of generation 2. It behaves as generation 5 except that: Novo and
// Grava are the overridable operations (save and new, save, and the close question call them
// through the override); Grava finishes the focused edit box itself; deleting always asks the
// fixed question; the close question is not translated and does not finish the edit first; after
// a view the save and new actions are enabled again whatever they were; only the menu items are
// translated; it has no title sorting.

#include "C_DetailGrid5.h"

namespace quaro {

class TF_DetailGrid2 : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* owner = nullptr, const char* context = "TF_DetailGrid2");

    // Asks "Deseja excluir registro?" and on Yes deletes the current row in a transaction.
    void ExcluiRegistro(db::Query* MTable);

private:
    using TF_DetailGrid5::CliqueTitulo;
};

}  // namespace quaro
