/*
 * Sets up a query window's buttons and two of its actions. The search button ends the current edit
 * through tiraFoco(), and a title click sorts the query behind the grid in place.
 */
#include "C_Consult_Form5.h"

#include "TitleSort.h"
#include "ui/DBGrid.h"
#include "ui/ErrorRouting.h"
#include "ui/ToolButton.h"

namespace quaro {

// Works without a focused control too: the window then just takes the focus itself.
void tiraFoco(QWidget* window) {
    if (QWidget* focused = window->focusWidget())
        focused->clearFocus();
    window->setFocus();
}

TF_Consult_Form5::TF_Consult_Form5(QWidget* owner, const char* context) : TF_Single_Form5(owner, context) {
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    B_Sair->setToolTip(text("Fechar a janela"));
    ToolButton1 = addSeparator(QStringLiteral("ToolButton1"), 8);
    B_Localiza = addButton(QStringLiteral("B_Localiza"), "&Localizar", "Localiza um registro");
    b_detalhe = addButton(QStringLiteral("b_detalhe"), "&Detalhes", "Exibir detalhes do item selecionado");
    b_imprime = addButton(QStringLiteral("b_imprime"), "&Imprime", "Imprimir os dados da consulta");
    b_grafico = addButton(QStringLiteral("b_grafico"), "&Gráfico", "Exibir o gráfico da consulta");
    b_grafico->hide();
    ui::onClick(B_Localiza, this, &TF_Consult_Form5::B_LocalizaClick);
}

void TF_Consult_Form5::B_LocalizaClick() {
    tiraFoco(this);
}

void TF_Consult_Form5::CliqueTitulo(ui::DBGrid* grid, const QString& campo) {
    // A grid without a data source has no query to sort, so the click does nothing.
    if (grid == nullptr || grid->dataSource() == nullptr)
        return;
    forms::ordenaQuery(*grid->dataSource(), campo, forms::MarcadorWhere::SemOrderBy);
}

}  // namespace quaro
