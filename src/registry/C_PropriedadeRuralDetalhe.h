#pragma once
// The layout of the rural property detail window: the record template's tool bar and, below it,
// the page control of C_PropriedadeRuralDetalhe.ui (general and complementary data, documents,
// distances, the productive system, block and monitoring history). Every control is reachable by
// its name; behaviour lives in TF_PropriedadeRuralDetalhe.

#include "forms/C_DetailGrid5.h"
#include "ui_C_PropriedadeRuralDetalhe.h"

namespace quaro {

class TCF_PropriedadeRuralDetalhe : public TF_DetailGrid5, public Ui::TCF_PropriedadeRuralDetalhe {
    Q_OBJECT
public:
    explicit TCF_PropriedadeRuralDetalhe(QWidget* owner = nullptr);

    // The distance grid's menu.
    QMenu* PopupMenu3 = nullptr;
    QAction* Adiciona2 = nullptr;  // "&Adiciona", Insert
    QAction* Exclui2 = nullptr;    // "&Exclui", Ctrl+Del
};

}  // namespace quaro
