#pragma once
// What the word-search dialogs of generations 2 and 5 and the report variant share: the result
// grid over a query whose statement the dialog owns and rewrites, the search panel (column,
// operator, search text, case mode), the search and the title click, confirmation and
// cancellation. Each dialog adds its own opening, showing and key rules.

#include "SearchSql.h"
#include "ui/Window.h"
#include "ui_WordSearchDialog.h"

#include <QStringList>
#include <functional>

class QAction;

namespace db {
class Query;
}
namespace ui {
class ToolButton;
}

namespace quaro {

// The search panel and the grid below the tool bar come from WordSearchDialog.ui; its texts are
// those of the derived window's context.
class WordSearchDialog : public ui::Window, public Ui::WordSearchDialog {
    Q_OBJECT
public:
    QString Predicado(const QString& operador, const QString& valor) const {
        return search::Predicado(operador, valor);
    }

    void B_OKClick();
    void B_CancelaClick();
    // Sorts by the clicked column, keeping a search in force.
    void DBGrid1TitleClick(const QString& campo);

    db::Query* Query = nullptr;
    ui::ToolButton* B_OK = nullptr;
    ui::ToolButton* B_Cancela = nullptr;
    ui::ToolButton* B_Tabela = nullptr;  // hidden, without action
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    int Tag = 0;

protected:
    // The operators are source texts of `context`; the search takes the operator itself.
    WordSearchDialog(QWidget* owner, const char* context, const QStringList& operadores);

    // The operators of the generation-5 dialogs' search panel.
    static QStringList operadoresGeracao5();
    // The generation-5 tool bar and menu, at the generation's size with Enter navigation: locate
    // (button and F3 item, the button enabled while the search text is not empty), the hidden table
    // button, OK and cancel items.
    void montaBarraGeracao5(ui::ToolButton*& localiza, QAction*& localizar);

    search::ModoCaixa modoCaixa() const;
    // Rewrites the statement with the panel's search and opens the query (under the wait cursor).
    void executaPesquisa(const QStringList& base);
    // Generation 5's single-match rule on the open query: exactly one row confirms the dialog;
    // two or more leave the query on its first row.
    enum class Unico { Vazio, Confirmado, Varios };
    Unico confirmaUnico();
    // Generation 5's Enter: in the search text it searches (`pesquisa`, true when the search left
    // the list open: the focus then goes to the grid); anywhere else it confirms. Used up always.
    bool enterGeracao5(QWidget* focus, const std::function<bool()>& pesquisa);
    // Closes the dialog with OK; outside a modal run it marks the coming run as confirmed.
    void confirma();
    // Runs the window modally, unless it was confirmed before it showed.
    int executaModal();
    // Opens the query on the wrapped statement of a search.
    void abreConsulta(const QStringList& sql);
    // Lists the result's fields for the search panel and selects the default field and operator
    // (both 1-based).
    void listaCampos(int DefaultField, int DefaultOperator);
    // Runs the dialog: the chosen row's field (1-based), or null when cancelled or empty.
    QVariant escolhe(int ResultField);

    bool confirmadoAntes_ = false;

private:
    // The operator list's items in the active language.
    void traduzOperadores();
};

}  // namespace quaro
