#pragma once
// The list window template of the older generation. The derived window owns the main query and
// hands it over in its creation handler (MainTable), optionally with another query for filtering
// and title sorting (SetMaintableFiltro). Filtering goes through the free-text filter dialog: the
// template keeps the last criterion, ordering and extra condition and runs the statement the
// dialog builds, with the parameters bound again. A title click wraps the statement in an outer
// select and alternates ascending and descending. The buttons follow the permissions only at
// showing; "&Altera" reads "&Visualiza" for a user who may not update. AplicaFiltro filters
// without showing the dialog; AtualizaValueFields refreshes the current row from the database.
//
// The content area below the tool bar comes from C_EntryGrid2.ui (layoutConteudo, where the
// derived window puts its grid).

#include "ListWindowMenu.h"
#include "ui/Window.h"
#include "ui_C_EntryGrid2.h"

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

class TF_EntryGrid2 : public ui::Window, public Ui::TF_EntryGrid2, public forms::MenuDaLista {
    Q_OBJECT
public:
    // `context` is the derived window's translation context; the template's captions keep the
    // template's.
    explicit TF_EntryGrid2(QWidget* owner = nullptr, const char* context = "TF_EntryGrid2");
    ~TF_EntryGrid2() override;

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();

    void SetMaintableFiltro(db::Query* Query);
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    virtual void B_NovoClick(QObject* sender);
    virtual void B_AlteraClick(QObject* sender);
    virtual void B_ExcluiClick(QObject* sender);
    void B_FiltroClick();
    virtual void B_PrintClick();
    void B_SairClick();

    // The last criterion and ordering with `Condicao` as the extra condition, without showing the
    // filter dialog.
    void AplicaFiltro(const QString& Condicao);
    // Gives the current row of MainTable the values the database holds for its key column
    // `pChaveUnica`; the row then counts as unchanged. A key the database no longer has leaves
    // the row as it was.
    void AtualizaValueFields(const QString& pChaveUnica);
    // Title sorting of a classic grid's column `campo`, alternating the direction.
    void OnCliqueTitulo(ui::DBGrid* grid, const QString& campo);

    db::Query* MainTable = nullptr;
    db::Query* MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The grid the listing prints, by kind: a classic grid, a table view or a banded table view
    // (the first one set wins; none: printing does nothing).
    ui::DBGrid* Grid = nullptr;
    ui::DBGrid* cxGridTV = nullptr;
    ui::DBGrid* cxGridBandTV = nullptr;
    QPointer<QWidget> F_FiltroGlobal;  // the filter dialog while it exists

    ui::ToolButton* B_Novo = nullptr;
    ui::ToolButton* B_Altera = nullptr;
    ui::ToolButton* B_Exclui = nullptr;
    QWidget* ToolButton5 = nullptr;
    ui::ToolButton* B_Filtro = nullptr;
    ui::ToolButton* B_Print = nullptr;
    QWidget* ToolButton6 = nullptr;
    ui::ToolButton* B_Sair = nullptr;

    QAction* N3 = nullptr;
    QAction* Permisses1 = nullptr;

protected:
    void shown() override;
    // Key preview: Enter moves to the next control whatever control has the focus.
    bool enterPressed(QWidget* focus) override;
    virtual void FormKeyPress(QWidget* focus);

private:
    // Runs the filter dialog (shown or hidden) and applies what it builds.
    void filtra(const QString& condicaoExtra, bool oculto);
};

}  // namespace quaro
