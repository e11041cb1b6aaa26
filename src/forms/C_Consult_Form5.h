#pragma once
// A read-only query window: locate, details, print and a hidden chart button, and sorting of its
// grid by a clicked column title.

#include "C_Global_Form5.h"

namespace ui {
class DBGrid;
}

namespace quaro {

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* owner = nullptr, const char* context = "TF_Consult_Form5");

    void B_LocalizaClick();
    // Sorts the query behind `grid` by the clicked column.
    void CliqueTitulo(ui::DBGrid* grid, const QString& campo);

    QWidget* ToolButton1 = nullptr;
    ui::ToolButton* B_Localiza = nullptr;
    ui::ToolButton* b_detalhe = nullptr;
    ui::ToolButton* b_imprime = nullptr;
    ui::ToolButton* b_grafico = nullptr;
};

// Takes the focus off every control of a window, so the focused one ends its edit.
void tiraFoco(QWidget* window);

}  // namespace quaro
