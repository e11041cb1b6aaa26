#pragma once
// The list window template of generation 5: one main query (MainTable, edits cached until the
// record window saves them), a tool bar and popup menu of actions on its rows, the actions
// enabled by the user's permissions and by whether the list has rows, sorting by a clicked column
// title, a criteria filter the window remembers while it is open, and an automatic listing of the
// registered grid.
//
// A derived window adds its grid and statements and overrides the handlers it extends (calling
// the template's first): FormShow, MainTableAfterOpen/AfterPost/AfterDelete, the clicks of
// B_Novo, B_Altera and B_Exclui (which do nothing here), B_PrintClick, FormDestroy.

#include "ListWindowMenu.h"
#include "ui/Window.h"

#include <QPointer>

class QAction;

namespace db {
class Query;
}
namespace ui {
class DBGrid;
class ToolButton;
}  // namespace ui

namespace quaro {

class TF_EntryGrid5 : public ui::Window, public forms::MenuDaLista {
    Q_OBJECT
public:
    // `context` is the derived window's translation context; the template's own captions keep
    // the template's.
    explicit TF_EntryGrid5(QWidget* owner = nullptr, const char* context = "TF_EntryGrid5");
    ~TF_EntryGrid5() override;

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose();
    virtual void FormDestroy();
    void Ativa_Desativa_Botoes();

    virtual void B_NovoClick(QObject* sender);
    virtual void B_AlteraClick(QObject* sender);
    virtual void B_ExcluiClick(QObject* sender);
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    void B_SairClick();

    // Title sorting of a classic grid; the WHERE marker is added only when the statement has none.
    void CliqueTitulo(ui::DBGrid* grid, const QString& campo);
    // Sorting by the grid's selected column, alternating ascending and descending.
    void CliqueTituloCxGrid(ui::DBGrid* view);

    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();

    // Empties `destino` and copies every row of `origem` into it, field by position.
    static void CopiaCriterios(db::Query& destino, db::Query& origem);

    // The title of the printed listing: IDS_0 followed directly by the window's caption.
    QString TituloListagem() const;

    db::Query* MainTable = nullptr;
    db::Query* Q_Criterio_Filtro2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<QWidget> F_FiltroGlobal2;  // the filter dialog while B_FiltroClick runs it
    ui::DBGrid* Grid = nullptr;         // the grid the automatic listing prints (none: printing does nothing)

    QWidget* Template_Panel1 = nullptr;
    QWidget* Template_Separator1 = nullptr;
    ui::ToolButton* B_Novo = nullptr;
    ui::ToolButton* B_Altera = nullptr;
    ui::ToolButton* B_Exclui = nullptr;
    QWidget* Template_Separator2 = nullptr;
    ui::ToolButton* B_Localiza = nullptr;
    ui::ToolButton* B_Pesquisa_Principal = nullptr;
    ui::ToolButton* B_Filtro = nullptr;
    ui::ToolButton* B_Print = nullptr;
    QWidget* Template_Separator3 = nullptr;
    ui::ToolButton* B_Sair = nullptr;

protected:
    void shown() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Enter sent to the window itself: next grid column, or the next control.
    virtual void FormKeyPress(QKeyEvent* event);
};

}  // namespace quaro
