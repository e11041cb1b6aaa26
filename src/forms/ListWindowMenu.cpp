/*
 * Builds the popup menu of a list window in display order and returns its actions, which stay with
 * the window's menu while the caller keeps the pointers. Each item is tied to the button passed
 * for it, so the buttons must be created before montaMenuDaLista is called.
 */
#include "ListWindowMenu.h"

#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"
#include "ui/Window.h"

#include <QAction>
#include <QKeySequence>

namespace quaro::forms {

void textoDoTemplate(QObject* alvo, const char* contexto, const char* fonte) {
    ui::bindText(alvo, "text", contexto, fonte);
}

MenuDaLista montaMenuDaLista(ui::Window& janela, const char* contexto, const BotoesDaLista& b) {
    const auto item = [&](const char* nome, const char* legenda, const QKeySequence& atalho,
                          ui::ToolButton* clica) {
        QAction* a = janela.addMenuItem(QString::fromLatin1(nome), legenda, atalho, clica);
        // The caption just given to addMenuItem is also the translation source, bound here to the
        // context passed in, so a derived window's own context does not decide its language
        // lookup.
        textoDoTemplate(a, contexto, legenda);
        return a;
    };
    MenuDaLista m{};
    m.Novo1 = item("Novo1", "&Novo", QKeySequence(Qt::Key_Insert), b.novo);
    m.Altera1 = item("Altera1", "&Altera", QKeySequence(Qt::ALT | Qt::Key_Return), b.altera);
    m.Exclui1 = item("Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), b.exclui);
    m.N1 = janela.addMenuSeparator(QStringLiteral("N1"));
    m.Filtro1 = item("Filtro1", "&Filtro", QKeySequence(Qt::CTRL | Qt::Key_F), b.filtro);
    m.Imprime1 = item("Imprime1", "&Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), b.imprime);
    m.N2 = janela.addMenuSeparator(QStringLiteral("N2"));
    m.Sair1 = item("Sair1", "&Sair", QKeySequence(Qt::ALT | Qt::Key_F4), b.sair);
    return m;
}

}  // namespace quaro::forms
