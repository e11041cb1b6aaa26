#pragma once
// The layout of the rural property browse window: the list template's tool bar with the block
// button at its right end, the producer panel (code edit, search button, producer name) and the
// property list. Behaviour lives in TF_PropriedadeRural.

#include "forms/C_EntryGrid5.h"
#include "ui_C_PropriedadeRural.h"

namespace quaro {

// The producer panel and the list below the tool bar come from C_PropriedadeRural.ui, whose texts
// are those of the window's context (TF_PropriedadeRural).
class TCF_PropriedadeRural : public TF_EntryGrid5, public Ui::TCF_PropriedadeRural {
    Q_OBJECT
public:
    explicit TCF_PropriedadeRural(QWidget* owner = nullptr);

    ui::ToolButton* B_Bloquear = nullptr;
};

}  // namespace quaro
