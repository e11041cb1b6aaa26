#pragma once
// The layout of the rural property browse window: the list template's tool bar with the block
// button at its right end, the producer panel (code edit, search button, producer name) and the
// property list. Behaviour lives in TF_PropriedadeRural.

#include "forms/C_EntryGrid5.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace ui {
class DBLabel;
}

namespace quaro {

class TCF_PropriedadeRural : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_PropriedadeRural(QWidget* owner = nullptr);

    ui::ToolButton* B_Bloquear = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    ui::DBLabel* DBText1 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
};

}  // namespace quaro
