#include "C_Global_Form5.h"

#include "ui/ErrorRouting.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace quaro {

TF_Global_Form5::TF_Global_Form5(QWidget* owner, const char* context) : ui::Window(owner, context) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    // The tool bar's first child: a window that lays its buttons out by tag (ReordenaBotoes) counts
    // it, so tags 1 and 2 of a two-button window are both in range.
    addSeparator(QStringLiteral("Panel_Separator_1"), 1);
    resize(398, 210);
}

TF_Single_Form5::TF_Single_Form5(QWidget* owner, const char* context) : TF_Global_Form5(owner, context) {
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    B_Sair = addButton(QStringLiteral("B_Sair"), "&Sair", "Fechar a tela");
    setPopupMenuName(QStringLiteral("PopupMenu3"));
    PopupMenu3 = popupMenu();
    Sair1 = addMenuItem(QStringLiteral("Sair1"), "&Sair", QKeySequence(Qt::Key_Escape));
    setEnterNavigation(true);
    ui::onClick(B_Sair, this, &TF_Single_Form5::B_SairClick);
    ui::onTriggered(Sair1, this, &TF_Single_Form5::Sair1Click);
    FormCreate();
}

void TF_Single_Form5::FormCreate() {
    QCoreApplication::processEvents();
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::Sair1Click() {
    B_Sair->click();
}

}  // namespace quaro
