#pragma once
// The key search of generation 2: as generation 5 (see C_PesquisaGlobal5.h) but with the search
// button "&Pesquisar" on the search panel, "Contendo" first among the operators, no initial order,
// no single-match confirmation, and a ROWID column shown and offered like any other. Enter
// anywhere on the search panel searches and moves the focus to the grid; Enter in the grid
// confirms.

#include "WordSearchDialog.h"

#include <QVariant>

class QAction;
class QPushButton;

namespace quaro {

class TF_PesquisaGlobal2 : public WordSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* owner = nullptr);

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  search::pgStyle Style);

    void B_PesquisaClick();
    void FormShow();

    QPushButton* B_Pesquisa = nullptr;
    QAction* Pesquisar1 = nullptr;

protected:
    void shown() override;
    bool enterPressed(QWidget* focus) override;
};

}  // namespace quaro
