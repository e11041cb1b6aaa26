#pragma once
// The layout of the rural property report window: the report window's tool bar and, below it, the
// panel of C_RPropriedadeRural.ui (first and last producer code with their search buttons and
// names, and the choice of layout). Behaviour lives in TF_RPropriedadeRural.

#include "forms/C_Print_Form5.h"
#include "ui_C_RPropriedadeRural.h"

namespace quaro {

class TCF_RPropriedadeRural : public TF_Print_Form5, public Ui::TCF_RPropriedadeRural {
    Q_OBJECT
public:
    explicit TCF_RPropriedadeRural(QWidget* owner = nullptr);
};

}  // namespace quaro
