#pragma once
// The record window template: one row of a list window's main query created, altered, viewed or
// deleted in place, and written in one transaction when the user saves. A list window keeps one
// instance of a derived record window and calls an entry operation on it with its own main
// query. A derived window can run its own database work inside the save or delete transaction
// through OnCommit. When the caller already has a transaction open, the save or delete joins it
// and leaves both its commit and its rollback to the caller.
//
// A user without update permission gets a locked window: at its activation every tool bar button
// and menu item except "&Sair" is disabled and every classic grid becomes read-only; what was
// changed is recorded in SavedObjects, and the next NovoRegistro or AlteraRegistro restores it.
//
// The exit check of a data-bound edit box (its "exit handler") is registered with setOnExit; it
// runs when the box loses the focus, and ExecutaOnExit runs it exactly once before a save.

#include "ui/Window.h"

#include <QPointer>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;

namespace db {
class Query;
}
namespace ui {
class DBGrid;
class ToolButton;
}  // namespace ui

namespace quaro {

// Modal results as the list windows pass them to ExcluiRegistro.
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

// How a window's closing ends: hidden (the default) or not at all.
enum class TCloseAction { caNone, caHide };

// The exit handler of an edit box; the argument is the box (the sender).
using TExitHandler = std::function<void(QWidget* sender)>;

// One entry of the lock table: a locked component and the state to give back.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void(QObject*)> OnShow;  // entry 0: the window's show handler while locked
};
// Entry 0 and one entry per locked component. It grows with the window, so a window with more
// lockable components than the 512 of the table's historic size is locked completely.
using TSavedObjects = std::vector<TSavedObject>;

class TF_DetailGrid5 : public ui::Window {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* owner = nullptr, const char* context = "TF_DetailGrid5");
    ~TF_DetailGrid5() override;

    // Entry operations of a list window.
    void NovoRegistro(db::Query* MTable);
    void AlteraRegistro(db::Query* MTable);
    void ConsultaRegistro(db::Query* MTable);
    void ExcluiRegistro(db::Query* MTable, bool Pergunta, int Retorno);

    virtual void Novo();
    void Altera();
    virtual void Grava();
    void Cancela();
    virtual void ExecutaOnExit();
    void CliqueTitulo(ui::DBGrid* grid, const QString& campo);

    virtual void B_NovoClick(QObject* sender);
    virtual void B_GravaClick(QObject* sender);
    void B_SairClick();

    virtual void FormCreate();
    virtual void FormShow();
    void FormActivate();
    // The closing check of a derived window: false keeps the window open.
    virtual bool FormCloseQuery();
    virtual void FormClose(TCloseAction& Action);

    // Registers (or, with an empty handler, removes) the exit handler of an edit box.
    void setOnExit(QWidget* edit, TExitHandler handler);
    TExitHandler onExit(QWidget* edit) const;

    db::Query* MainTable = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<QWidget> FirstTabField;
    std::function<void(bool deleting)> OnCommit;
    std::function<void()> OnCancel;
    // The window's show handler: FormShow unless a derived window replaces it; detached while the
    // window is locked.
    std::function<void(QObject* sender)> OnShow;
    bool SaveObjectsNow = false;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;

    QWidget* Template_Separator1 = nullptr;
    ui::ToolButton* B_Novo = nullptr;
    ui::ToolButton* B_Grava = nullptr;
    QWidget* Template_Separator2 = nullptr;
    ui::ToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* PopupMenu2 = nullptr;  // for the derived window's detail grids
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

protected:
    enum class Geracao { G5, G2 };
    TF_DetailGrid5(QWidget* owner, const char* context, Geracao geracao);

    // Reads the permissions of the session into the three flags.
    void LePermissoes();
    // Restores what the last lock changed.
    void Desbloqueia();
    // Runs the modal showing and cancels an edit the window left open.
    void MostraEditando();

    bool filterEvent(QObject* watched, QEvent* event) override;
    void shown() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    Geracao geracao_;
    std::map<QWidget*, TExitHandler> onExit_;
};

}  // namespace quaro
