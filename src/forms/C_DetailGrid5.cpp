/*
 * Runs a window that works on one record of the query in MainTable, in two generations of
 * behaviour chosen by geracao_. Inserting, editing and viewing set MainTable and show the window
 * modally, and guard objects tidy up however it is left. Saving goes from the focused box's exit
 * check through post() and a transaction to commitUpdates(); closing may lead into the same save.
 * When updating is not allowed, FormActivate() locks the controls and keeps their states, which
 * the next insert or edit puts back.
 */
#include "C_DetailGrid5.h"

#include "C_Consult_Form5.h"
#include "TitleSort.h"
#include "UserRestrictions.h"
#include "base/SharedHelpers.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "ui/ControlHelpers.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMenu>

namespace quaro {
namespace {

constexpr const char* kContexto5 = "TF_DetailGrid5";
constexpr const char* kContexto2 = "TF_DetailGrid2";

bool editando(const db::Query* q) {
    return q != nullptr && (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert);
}

bool podeTerFoco(const QWidget* w) {
    // isVisibleTo() asks whether the control would show together with its window, so the answer
    // does not depend on the window being shown yet; a control on a hidden page fails.
    return w != nullptr && w->isEnabled() && w->isVisibleTo(w->window()) && w->focusPolicy() != Qt::NoFocus;
}

// An item of one of the window's menus (not the action a menu keeps for itself).
bool ehItemDeMenu(QObject* c) {
    auto* menu = qobject_cast<QMenu*>(c->parent());
    return menu != nullptr && c != menu->menuAction();
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* owner, const char* context)
    : TF_DetailGrid5(owner, context, Geracao::G5) {}

TF_DetailGrid5::TF_DetailGrid5(QWidget* owner, const char* context, Geracao geracao)
    : ui::Window(owner, context), geracao_(geracao) {
    const bool g5 = geracao == Geracao::G5;
    const char* const contexto = g5 ? kContexto5 : kContexto2;
    setObjectName(g5 ? QStringLiteral("F_DetailGrid5") : QStringLiteral("F_DetailGrid2"));
    resize(g5 ? 525 : 535, g5 ? 347 : 245);  // the client area, tool bar strip included
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setEnterNavigation(true);
    setPopupMenuName(QStringLiteral("PopupMenu1"));
    PopupMenu1 = popupMenu();

    const int largura = g5 ? 65 : 76;
    const auto botao = [&](const char* nome, const char* legenda, const char* dica) {
        ui::ToolButton* b = addButton(QString::fromLatin1(nome), legenda, dica, largura);
        // Both generations take their buttons' captions from the template's context, in the
        // clerk's language.
        ui::bindText(b, "text", contexto, legenda);
        return b;
    };
    if (g5)
        Template_Separator1 = addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_Novo =
        botao("B_Novo", "&Novo", g5 ? "Gravar e inserir um registro" : "Grava e insere um novo registro");
    B_Grava = botao("B_Grava", "&Grava", g5 ? "Gravar e fechar a tela" : "Grava e fecha a tela");
    if (g5)
        Template_Separator2 = addSeparator(QStringLiteral("Template_Separator2"), 8);
    B_Sair = botao("B_Sair", "&Sair", g5 ? "Fechar a janela" : "Fechar a tela");

    const auto item = [&](const char* nome, const char* legenda, const QKeySequence& atalho,
                          ui::ToolButton* clica) {
        QAction* a = addMenuItem(QString::fromLatin1(nome), legenda, atalho, clica);
        ui::bindText(a, "text", contexto, legenda);
        return a;
    };
    Novo1 = item("Novo1", "&Novo", QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = item("Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    N1 = addMenuSeparator(QStringLiteral("N1"));
    Sair1 = item("Sair1", "&Sair", QKeySequence(Qt::Key_Escape), B_Sair);

    // The detail grids' menu: its keys work only where a derived window attaches it.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    const auto item2 = [&](const char* nome, const char* legenda, const QKeySequence& atalho) {
        return ui::addContextItem(*PopupMenu2, nullptr, nome, contexto, legenda, {atalho});
    };
    Adiciona1 = item2("Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert));
    Modifica1 = item2("Modifica1", "&Modifica",
                      g5 ? QKeySequence(Qt::Key_Return) : QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item2("Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    OnShow = [this](QObject*) { FormShow(); };
    ui::onClick(B_Novo, this, &TF_DetailGrid5::B_NovoClick);
    ui::onClick(B_Grava, this, &TF_DetailGrid5::B_GravaClick);
    ui::onClick(B_Sair, this, &TF_DetailGrid5::B_SairClick);
    TF_DetailGrid5::FormCreate();
}

TF_DetailGrid5::~TF_DetailGrid5() {
    // The edit boxes outlive the map (children go after the members): stop their notices first.
    for (const auto& [caixa, handler] : onExit_) disconnect(caixa, &QObject::destroyed, this, nullptr);
}

void TF_DetailGrid5::FormCreate() {
    // Do-nothing callbacks, so that Grava() and ExcluiRegistro() can call OnCommit without testing
    // it.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
    if (geracao_ == Geracao::G5)
        FirstTabField = focusWidget();
}

void TF_DetailGrid5::FormShow() {
    if (podeTerFoco(FirstTabField))
        FirstTabField->setFocus();
}

// --- entry operations -------------------------------------------------------------------------

void TF_DetailGrid5::LePermissoes() {
    const forms::UserRestrictions p = forms::readUserRestrictions();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

// Undoes the lock of FormActivate(), giving each control the state it had: a button that was
// already disabled stays disabled. Without a lock the count is 0 and nothing changes, OnShow
// included.
void TF_DetailGrid5::Desbloqueia() {
    for (int i = 0; i < SavedObjectsCount && i < int(SavedObjects.size()); ++i) {
        TSavedObject& s = SavedObjects[size_t(i)];
        if (i == 0) {
            OnShow = std::move(s.OnShow);
            continue;
        }
        if (!s.SavedObject)
            continue;
        // The casts rely on SavedClass, which FormActivate() writes only after testing the
        // object's class. A new kind of control needs a branch in both places.
        if (s.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<QWidget*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TMenuItem"))
            static_cast<QAction*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TDBGrid"))
            static_cast<ui::DBGrid*>(s.SavedObject.data())->setReadOnly(s.ReadOnly);
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

void TF_DetailGrid5::MostraEditando() {
    // Acts when showModal() returns or throws: a row still in edit or insert was not saved, so its
    // changes are cancelled before the caller goes on with the query.
    struct CancelaNoFim {
        TF_DetailGrid5& janela;
        ~CancelaNoFim() {
            if (editando(janela.MainTable))
                janela.MainTable->cancel();
            // The list the window edited stays on this record when its owner reads it again.
            if (janela.MainTable != nullptr)
                janela.MainTable->keepRecordOnReread();
        }
    } fim{*this};
    showModal();
}

void TF_DetailGrid5::NovoRegistro(db::Query* MTable) {
    MainTable = MTable;
    LePermissoes();
    Desbloqueia();
    SaveObjectsNow = false;
    Novo();
    MostraEditando();
}

void TF_DetailGrid5::AlteraRegistro(db::Query* MTable) {
    MainTable = MTable;
    LePermissoes();
    // An old lock is undone before a new one is asked for; otherwise FormActivate() would record
    // the locked states as the original ones.
    Desbloqueia();
    // The query goes into edit even when updating is not allowed: FormActivate() then locks the
    // controls, FormClose() asks nothing, and MostraEditando() cancels the edit at the end.
    SaveObjectsNow = NO_Update;
    Altera();
    MostraEditando();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query* MTable) {
    MainTable = MTable;
    const bool grava = Grava1->isEnabled();
    const bool novo = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    struct Restaura {
        TF_DetailGrid5& j;
        bool grava, novo;
        ~Restaura() {
            if (j.MainTable != nullptr)
                j.MainTable->keepRecordOnReread();
            // With Grava1 disabled beforehand, `g2 || grava` is false in generation 5, which gives
            // back what it found, and true in generation 2, which enables all four.
            const bool g2 = j.geracao_ == Geracao::G2;
            j.B_Grava->setEnabled(g2 || grava);
            j.Grava1->setEnabled(g2 || grava);
            j.B_Novo->setEnabled(g2 || novo);
            j.Novo1->setEnabled(g2 || novo);
        }
    } restaura{*this, grava, novo};
    showModal();
}

// With Pergunta false the caller's Retorno decides, so mrYes deletes without a question; with
// Pergunta true the answer replaces it.
void TF_DetailGrid5::ExcluiRegistro(db::Query* MTable, bool Pergunta, int Retorno) {
    if (Pergunta) {
        const QString pergunta =
            ui::tr(geracao_ == Geracao::G5 ? kContexto5 : kContexto2, "Deseja excluir registro?");
        Retorno = ui::desktop().message(pergunta, ui::MessageKind::Confirmation, ui::Buttons::YesNo) ==
                          ui::Answer::Yes
                      ? mrYes
                      : mrNo;
    }
    if (Retorno != mrYes)
        return;
    MainTable = MTable;
    try {
        // A caller's open transaction is joined and left for the caller to end.
        db::JoinedTransaction transacao(MainTable->connection());
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        // Called before the commit, so an exception from the callback skips it and takes the path
        // of a failed deletion. The argument tells the two uses apart: true here, false from
        // Grava().
        OnCommit(true);
        transacao.commit();
    } catch (...) {
        // The transaction object is already destroyed when this runs; the deletion is then dropped
        // from the cache and the caller still gets the exception.
        Cancela();
        throw;
    }
    MainTable->commitUpdates();
}

// --- editing ----------------------------------------------------------------------------------

void TF_DetailGrid5::Novo() {
    MainTable->insert();
}

void TF_DetailGrid5::Altera() {
    MainTable->edit();
}

void TF_DetailGrid5::Cancela() {
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::Grava() {
    // In generation 5 the callers see to the focused box before coming here. This stands outside
    // the try, so a failed exit check leaves without going through Altera().
    if (geracao_ == Geracao::G2)
        ExecutaOnExit();
    try {
        // The checks before posting may ask the user (message boxes): they run before the write
        // transaction starts, so no other workstation waits on a box left open here. A caller's
        // open transaction is joined and left for the caller to end.
        MainTable->post();
        db::JoinedTransaction transacao(MainTable->connection());
        MainTable->applyUpdates();
        OnCommit(false);
        transacao.commit();
    } catch (...) {
        // Back to edit so the user can correct the row; the failed change stays in the cache.
        Altera();
        // Rethrown so that the callers stop: after a failed save B_NovoClick() must not start a
        // new record, nor B_GravaClick() close the window.
        throw;
    }
    MainTable->commitUpdates();
}

// Finishes the focused box as though the focus had left it, but lets a failure reach the caller.
// An edit box's exit handler is taken off first, because the focus change below could run it
// through filterEvent() as well; it is then called directly, and an exception from it stops the
// save.
void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* foco = focusWidget();
    auto* caixa = qobject_cast<ui::DBEdit*>(foco);
    auto* data = qobject_cast<ui::DBDateEdit*>(foco);
    // Generation 2 leaves the focus alone unless it is in one of these two kinds of box;
    // generation 5 goes on to clear it in any case.
    if (caixa == nullptr && data == nullptr && geracao_ == Geracao::G2)
        return;
    TExitHandler guardado;
    if (caixa != nullptr) {
        guardado = onExit(caixa);
        setOnExit(caixa, {});
    }
    // Puts the handler and the focus back on every way out. The QPointers turn null if a box is
    // destroyed meanwhile, and guardado is declared earlier so that it still exists when this
    // destructor runs.
    struct Restaura {
        TF_DetailGrid5& j;
        QPointer<QWidget> foco;
        QPointer<ui::DBEdit> caixa;
        TExitHandler& guardado;
        ~Restaura() {
            if (caixa && guardado)
                j.setOnExit(caixa, guardado);
            if (podeTerFoco(foco))
                foco->setFocus();
        }
    } restaura{*this, foco, caixa, guardado};
    if (caixa != nullptr)
        caixa->updateRecord();
    // A date typed but not a date stops the save here with its message.
    if (data != nullptr)
        data->updateRecord();
    tiraFoco(this);
    if (guardado)
        guardado(caixa);
}

void TF_DetailGrid5::CliqueTitulo(ui::DBGrid* grid, const QString& campo) {
    if (grid == nullptr || grid->dataSource() == nullptr)
        return;
    forms::ordenaQuery(*grid->dataSource(), campo, forms::MarcadorWhere::SemOrderBy);
}

// --- buttons ----------------------------------------------------------------------------------

void TF_DetailGrid5::B_NovoClick(QObject* sender) {
    if (geracao_ == Geracao::G5)
        ExecutaOnExit();
    Grava();
    Novo();
    // Run again so that the window starts the new record as it started on opening; OnShow is empty
    // while a lock holds it.
    if (OnShow)
        OnShow(sender);
}

void TF_DetailGrid5::B_GravaClick(QObject*) {
    if (geracao_ == Geracao::G5)
        ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() {
    close();
}

// --- showing, locking, closing ----------------------------------------------------------------

void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow)
        return;
    raise();
    SavedObjects.clear();
    SavedObjects.push_back(TSavedObject{});
    SavedObjects[0].OnShow = std::move(OnShow);
    // A move alone need not leave OnShow empty, and B_NovoClick() and shown() test it before
    // calling.
    OnShow = nullptr;
    SavedObjectsCount = 1;
    const QList<QObject*> componentes = findChildren<QObject*>();
    for (QObject* c : componentes) {
        TSavedObject s;
        s.SavedObject = c;
        // B_Sair, and Sair1 below, stay usable so that a locked window can still be closed.
        if (qobject_cast<ui::SpeedButton*>(c) != nullptr && c != B_Sair) {
            auto* b = static_cast<QWidget*>(c);
            s.SavedClass = QStringLiteral("TSpeedButton");
            s.Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (c->metaObject() == &QAction::staticMetaObject && ehItemDeMenu(c) && c != Sair1) {
            // The exact class is asked for, here and for grids: an object whose class declares its
            // own meta-object is passed over and keeps its state.
            auto* a = static_cast<QAction*>(c);
            s.SavedClass = QStringLiteral("TMenuItem");
            s.Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (c->metaObject() == &ui::DBGrid::staticMetaObject) {
            auto* g = static_cast<ui::DBGrid*>(c);
            s.SavedClass = QStringLiteral("TDBGrid");
            s.ReadOnly = g->isReadOnly();
            g->setReadOnly(true);
        } else {
            continue;
        }
        SavedObjects.push_back(std::move(s));
        ++SavedObjectsCount;
    }
    // Cleared so that the next activation does not lock again and save the locked states over the
    // original ones.
    SaveObjectsNow = false;
}

bool TF_DetailGrid5::FormCloseQuery() {
    return true;
}

void TF_DetailGrid5::FormClose(TCloseAction& Action) {
    if (MainTable == nullptr || NO_Update)
        return;
    const bool g5 = geracao_ == Geracao::G5;
    // Comes before the test below, so that text still in the focused box can count as a change.
    if (g5 && editando(MainTable))
        ExecutaOnExit();
    // Asks only for a query with cached updates, and then for either a change waiting in the cache
    // or an altered current row. Without cached updates the window closes without a question.
    if (!MainTable->cachedUpdates() || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return;
    const QString pergunta =
        ui::tr(g5 ? kContexto5 : kContexto2, "Dados alterados. Deseja gravar o registro?");
    switch (ui::desktop().message(pergunta, ui::MessageKind::Confirmation, ui::Buttons::YesNoCancel)) {
        case ui::Answer::Yes:
            Grava();
            break;
        case ui::Answer::No:
            Cancela();
            break;
        default:
            // Any answer but Yes and No vetoes the closing and leaves the row and the cache as
            // they were.
            Action = TCloseAction::caNone;
            break;
    }
}

void TF_DetailGrid5::setOnExit(QWidget* edit, TExitHandler handler) {
    if (edit == nullptr)
        return;
    if (!handler) {
        onExit_.erase(edit);
        return;
    }
    if (onExit_.find(edit) == onExit_.end())
        connect(edit, &QObject::destroyed, this, [this, edit] { onExit_.erase(edit); });
    onExit_[edit] = std::move(handler);
}

TExitHandler TF_DetailGrid5::onExit(QWidget* edit) const {
    const auto it = onExit_.find(edit);
    return it == onExit_.end() ? TExitHandler() : it->second;
}

bool TF_DetailGrid5::filterEvent(QObject* watched, QEvent* event) {
    // The exit check runs when the focus moves on inside the window, not when the window itself
    // is hidden or deactivated.
    const auto saida = [&] {
        return event->type() == QEvent::FocusOut && watched->isWidgetType() && isVisible() &&
               ui::focusMovesWithinWindow(*static_cast<QFocusEvent*>(event));
    };
    if (saida()) {
        auto* w = static_cast<QWidget*>(watched);
        // Holds a copy, so the handler may replace or remove its own entry through setOnExit()
        // while it runs.
        if (const TExitHandler handler = onExit(w))
            ui::guarded([&] { handler(w); });
    }
    return ui::Window::filterEvent(watched, event);
}

void TF_DetailGrid5::shown() {
    if (geracao_ == Geracao::G5)
        setFixedSize(size());  // a single border: the window keeps the size it was laid out with
    // OnShow is called before FormActivate(), which moves it away when it locks the window.
    ui::guarded([this] {
        if (OnShow)
            OnShow(this);
    });
    ui::guarded([this] { FormActivate(); });
}

void TF_DetailGrid5::changeEvent(QEvent* event) {
    ui::Window::changeEvent(event);
    // Losing the activation raises the same event, hence the test of isActiveWindow().
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ui::guarded([this] { FormActivate(); });
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event) {
    // Becomes true only in the last step, so a refusal by FormCloseQuery(), caNone or a save that
    // throws leaves the window open.
    bool fecha = false;
    ui::guarded([&] {
        if (!FormCloseQuery())
            return;
        TCloseAction acao = TCloseAction::caHide;
        FormClose(acao);
        fecha = acao != TCloseAction::caNone;
    });
    if (!fecha) {
        event->ignore();
        return;
    }
    ui::Window::closeEvent(event);
}

}  // namespace quaro
