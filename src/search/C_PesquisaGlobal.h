#pragma once
// The key search of generation 1. The caller writes the statement into Query itself (with the
// bound parameter WordSearch when the word search is wanted, normally the right side of a LIKE on
// an upper-cased column), sets ResultField and WordSearch, and calls Open. On confirmation every
// column of the row is kept in Results. The search only sets the parameter (contents, start or
// end of the column); a title click re-sorts the whole statement text, alternating ascending and
// descending.

#include "ui/Window.h"
#include "ui_C_PesquisaGlobal.h"

#include <QVariant>
#include <QVariantList>
#include <exception>

class QAction;

namespace db {
class Query;
}
namespace ui {
class ToolButton;
}  // namespace ui

namespace quaro {

// The search panel and the grid below the tool bar come from C_PesquisaGlobal.ui.
class TF_PesquisaGlobal : public ui::Window, public Ui::TF_PesquisaGlobal {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* owner = nullptr);

    QVariant Open();
    QVariant GetResults(int index) const;

    void B_PesquisaClick();
    void B_OKClick();
    void B_CancelaClick();
    void FormShow();
    void DBGrid1TitleClick(const QString& campo);

    int ResultField = 1;
    bool WordSearch = false;
    QVariantList Results;

    db::Query* Query = nullptr;
    ui::ToolButton* B_OK = nullptr;
    ui::ToolButton* B_Cancela = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;

protected:
    void shown() override;
    bool enterPressed(QWidget* focus) override;

private:
    void defineParametro();

    std::exception_ptr falhaAoExibir_;  // the statement failed to open while showing: Open raises it
};

// The statement text after a title click on `campo` (generation 1's rule), from the statement's
// lines as the query holds them.
QString ordenaTextoGeracao1(const QStringList& linhas, const QString& campo);

}  // namespace quaro
