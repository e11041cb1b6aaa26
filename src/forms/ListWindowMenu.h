#pragma once
// The popup menu both generations of list window share: new, alter, delete, a separator, filter,
// print, a separator and leave, each item clicking its tool bar button and carrying the same
// shortcut. The captions follow the template's translation context, whatever the derived
// window's is.

class QAction;
class QObject;

namespace ui {
class ToolButton;
class Window;
}  // namespace ui

namespace quaro::forms {

struct BotoesDaLista {
    ui::ToolButton* novo;
    ui::ToolButton* altera;
    ui::ToolButton* exclui;
    ui::ToolButton* filtro;
    ui::ToolButton* imprime;
    ui::ToolButton* sair;
};

// The items, as the list templates name them (each template inherits them).
struct MenuDaLista {
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Sair1 = nullptr;
};

// Binds `alvo`'s text to a source text of the template's context `contexto`.
void textoDoTemplate(QObject* alvo, const char* contexto, const char* fonte);

// Adds the menu items to `janela`'s popup menu.
MenuDaLista montaMenuDaLista(ui::Window& janela, const char* contexto, const BotoesDaLista& botoes);

}  // namespace quaro::forms
