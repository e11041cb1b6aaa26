#pragma once
// The shell of the module's simple windows: the bare tool bar strip (TF_Global_Form5) and the
// same with a leave button, Esc to close and Enter-key navigation (TF_Single_Form5).

#include "ui/Window.h"

class QMenu;
class QAction;

namespace ui {
class ToolButton;
}

namespace quaro {

class TF_Global_Form5 : public ui::Window {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* owner = nullptr, const char* context = "TF_Global_Form5");
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* owner = nullptr, const char* context = "TF_Single_Form5");

    void FormCreate();
    void B_SairClick();
    void Sair1Click();

    ui::ToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;
};

}  // namespace quaro
