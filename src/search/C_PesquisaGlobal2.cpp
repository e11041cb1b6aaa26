/*
 * Lets the user pick a row from a caller's SELECT, with an optional word search started by a
 * button on the panel. Open wraps and opens the statement, adapts the panel to the style and waits
 * in escolhe for the choice. Each search hands the query's current statement to executaPesquisa,
 * so the text held in Query is the state that passes from one search to the next.
 */
#include "C_PesquisaGlobal2.h"

#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace quaro {

// The position of each text in this list matters to callers, because Open receives the default
// operator as a number.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* owner)
    : WordSearchDialog(owner, "TF_PesquisaGlobal2",
                       {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                        QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                        QStringLiteral(">="), QStringLiteral("<>")}) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    resize(705, 440);
    setEnterNavigation(true);
    B_Tabela = addButton(QStringLiteral("B_Tabela"), "&Tabela", "");
    B_Tabela->hide();
    B_Pesquisa = new QPushButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    ui::bindText(B_Pesquisa, "text", translationContext(), "&Pesquisar");
    painel->insertWidget(3, B_Pesquisa);
    Pesquisar1 = addMenuItem(QStringLiteral("Pesquisar1"), "&Pesquisar", QKeySequence(Qt::Key_F3));
    addMenuSeparator(QStringLiteral("N1"));
    OK1 = addMenuItem(QStringLiteral("OK1"), "OK", QKeySequence(), B_OK);
    Cancela1 = addMenuItem(QStringLiteral("Cancela1"), "Cancela", QKeySequence(Qt::Key_Escape), B_Cancela);

    ui::onClick(B_Pesquisa, this, &TF_PesquisaGlobal2::B_PesquisaClick);
    ui::onTriggered(Pesquisar1, this, &TF_PesquisaGlobal2::B_PesquisaClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OK->click(); });
}

// The statement is opened before the window is shown, so an exception from opening it reaches the
// caller with no window on screen. The field list is filled after that, and only for a word
// search.
QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  search::pgStyle Style) {
    const db::ClosesAtEnd fim(*Query);
    abreConsulta(search::embrulhaPesquisa(SQL));

    const bool palavra = Style == search::pgWordSearch;
    Panel1->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra)
        listaCampos(DefaultField, DefaultOperator);
    return escolhe(ResultField);
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    executaPesquisa(Query->sql());
}

void TF_PesquisaGlobal2::FormShow() {
    // isVisibleTo(this) asks whether the edit would show once the window does, so it also works
    // while the window is still hidden. With Panel1 hidden it is false and the focus stays where
    // it is.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

void TF_PesquisaGlobal2::shown() {
    FormShow();
}

// Takes every Enter and returns true, so the base class never handles one. Outside the panel,
// whatever has the focus, Enter presses OK.
bool TF_PesquisaGlobal2::enterPressed(QWidget* focus) {
    if (Panel1->isAncestorOf(focus)) {
        B_PesquisaClick();
        DBGrid1->setFocus();
    } else {
        B_OK->click();
    }
    return true;
}

}  // namespace quaro
