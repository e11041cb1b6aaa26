/*
 * Runs a list window that owns its main query and keeps the buttons and menu items in step with
 * the rows and the user's permissions. The query's open, post and delete hooks all lead to
 * Ativa_Desativa_Botoes, which sets the buttons first and then copies their state to the menu. A
 * second query holds the filter criteria between runs of the filter dialog: it is opened at
 * showing, rewritten when a filter is confirmed and closed with the window. The main query gets no
 * statement here, so one must be set before the window is shown.
 */
#include "C_EntryGrid5.h"

#include "C_Consult_Form5.h"
#include "FilterDialogs.h"
#include "ListWindowMenu.h"
#include "ListagemAutomatica.h"
#include "TitleSort.h"
#include "UserRestrictions.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <memory>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_EntryGrid5";

void textoDoTemplate(QObject* alvo, const char* fonte) {
    forms::textoDoTemplate(alvo, kContexto, fonte);
}

const QStringList& sqlCriterios() {
    // Supplies only the structure of a criteria line: 1 = 0 returns no rows, and each rpad fixes a
    // text width, such as 30 characters for campo. The lines themselves are appended by
    // CopiaCriterios.
    static const QStringList linhas{QStringLiteral("select  rpad(' ',2) conector, "),
                                    QStringLiteral("           rpad(' ',30) campo,"),
                                    QStringLiteral("           rpad(' ',15) operador,"),
                                    QStringLiteral("           rpad(' ',40) valor1,"),
                                    QStringLiteral("           rpad(' ',40) valor2"),
                                    QStringLiteral("    from dual"),
                                    QStringLiteral("where 1 = 0")};
    return linhas;
}

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* owner, const char* context) : ui::Window(owner, context) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowTitle(QStringLiteral("EntryGrid5"));
    setPopupMenuName(QStringLiteral("PopupMenu1"));
    Template_Panel1 = toolBarPanel();

    MainTable = new db::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->setCachedUpdates(true);
    // Set before the first open, so the opening in FormShow already updates the buttons. Opening,
    // posting and deleting are the steps that can change whether the list has rows.
    MainTable->afterOpen = [this](db::Query&) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](db::Query&) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](db::Query&) { MainTableAfterDelete(); };

    Q_Criterio_Filtro2 = new db::Query(this, QStringLiteral("Data_base"));
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Q_Criterio_Filtro2->setSql(sqlCriterios());
    Q_Criterio_Filtro2->setCachedUpdates(true);
    // The criteria lines come from dual and have no table to be written to, so each of the three
    // statements is nothing but an SQL comment.
    Q_Criterio_Filtro2->setUpdateSql(db::UpdateSql{{QStringLiteral("/* inserido para permitir inserir */")},
                                                   {QStringLiteral("/* inserido para permitir alterar */")},
                                                   {QStringLiteral("/* inserido para permitir excluir */")}});

    const auto botao = [this](const char* nome, const char* legenda, const char* dica) {
        ui::ToolButton* b = addButton(QString::fromLatin1(nome), legenda, dica, 70);
        textoDoTemplate(b, legenda);
        return b;
    };
    Template_Separator1 = addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_Novo = botao("B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = botao("B_Altera", "&Altera", "Altera o registro corrente");
    B_Exclui = botao("B_Exclui", "&Exclui", "Exclui o registro corrente");
    Template_Separator2 = addSeparator(QStringLiteral("Template_Separator2"), 8);
    B_Localiza = botao("B_Localiza", "&Localiza", "Localiza um registro");
    B_Pesquisa_Principal = botao("B_Pesquisa_Principal", "&Pesquisa", "Localiza um registro");
    // No click handler is connected to this button here. A window that shows it must also move the
    // buttons after it to the right again, since they are shifted left by its width below.
    B_Pesquisa_Principal->hide();
    B_Filtro = botao("B_Filtro", "&Filtro", "Filtra os dados");
    B_Print = botao("B_Print", "&Imprime", "Imprime relatório de conferência");
    Template_Separator3 = addSeparator(QStringLiteral("Template_Separator3"), 8);
    B_Sair = botao("B_Sair", "&Sair", "Fechar a janela");
    // The hidden search button leaves no gap.
    for (QWidget* w : {static_cast<QWidget*>(B_Filtro), static_cast<QWidget*>(B_Print), Template_Separator3,
                       static_cast<QWidget*>(B_Sair)})
        w->move(w->x() - B_Pesquisa_Principal->width(), w->y());

    // The buttons are passed in, so they must exist before this call. The assignment sets the menu
    // item pointers that Ativa_Desativa_Botoes uses later.
    static_cast<forms::MenuDaLista&>(*this) =
        forms::montaMenuDaLista(*this, kContexto, {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print, B_Sair});

    ui::onClick(B_Novo, this, &TF_EntryGrid5::B_NovoClick);
    ui::onClick(B_Altera, this, &TF_EntryGrid5::B_AlteraClick);
    ui::onClick(B_Exclui, this, &TF_EntryGrid5::B_ExcluiClick);
    ui::onClick(B_Localiza, this, &TF_EntryGrid5::B_LocalizaClick);
    ui::onClick(B_Filtro, this, &TF_EntryGrid5::B_FiltroClick);
    ui::onClick(B_Print, this, &TF_EntryGrid5::B_PrintClick);
    ui::onClick(B_Sair, this, &TF_EntryGrid5::B_SairClick);
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // An override in a derived window is not reached from a destructor. The query is a child of
    // the window and is deleted only after this body, so it can still be closed here.
    TF_EntryGrid5::FormDestroy();
}

void TF_EntryGrid5::FormCreate() {}

void TF_EntryGrid5::FormShow() {
    // Opened first so that the filter dialog finds an active query to copy from. It starts without
    // lines, so each opening begins with no remembered criteria.
    Q_Criterio_Filtro2->open();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The permissions must be read before MainTable opens, because its afterOpen hook already uses
    // them to set the buttons.
    const forms::UserRestrictions p = forms::readUserRestrictions();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    {
        // The block ends the wait cursor as soon as the query is open.
        const ui::WaitCursor espera;
        MainTable->open();
    }
    // Sets the buttons even when a derived window has put its own afterOpen hook in place of the
    // template's.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose() {
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::FormDestroy() {
    if (MainTable != nullptr)
        MainTable->close();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    // Depends on the permission alone, since an empty list must still accept its first row.
    B_Novo->setEnabled(!NO_Insert);
    // A closed query counts as having no rows, and isEmpty is not asked in that case.
    const bool temLinhas = MainTable->isActive() && !MainTable->isEmpty();
    // A hidden button keeps whatever state it had.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(temLinhas);
    // Needs both a row and the permission: with three rows and NO_Delete set, the button is off.
    // The change button above follows the rows alone, without looking at NO_Update.
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(temLinhas && !NO_Delete);
    if (!B_Print->isHidden())
        B_Print->setEnabled(temLinhas);
    // Comes last because the items copy what was just set. The item of a hidden button copies the
    // state that button kept.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_NovoClick(QObject*) {}
void TF_EntryGrid5::B_AlteraClick(QObject*) {}
void TF_EntryGrid5::B_ExcluiClick(QObject*) {}

void TF_EntryGrid5::B_LocalizaClick() {
    tiraFoco(this);
}

void TF_EntryGrid5::B_FiltroClick() {
    // Owned by the window while it runs, released on every way out.
    const std::unique_ptr<forms::FiltroGlobal2Dialogo> dialogo = forms::criaFiltroGlobal2(this);
    F_FiltroGlobal2 = dialogo->janela();
    // Hands the criteria of the last confirmed filter to the dialog before it runs, so the user
    // continues from them.
    CopiaCriterios(dialogo->linhasCriterio(), *Q_Criterio_Filtro2);
    dialogo->Filtro(MainTable);
    // A dialog that was not confirmed leaves the remembered criteria as they were.
    if (dialogo->confirmado())
        CopiaCriterios(*Q_Criterio_Filtro2, dialogo->linhasCriterio());
}

void TF_EntryGrid5::B_PrintClick() {
    if (Grid == nullptr)
        return;
    forms::ImprimeListagemAutomatica(*Grid, TituloListagem());
}

QString TF_EntryGrid5::TituloListagem() const {
    // The prefix is translated and the window title is added as it stands: a window titled
    // Clientes gives "Listagem Clientes" where no translation applies.
    return ui::tr(kContexto, "Listagem ") + windowTitle();
}

void TF_EntryGrid5::B_SairClick() {
    close();
}

void TF_EntryGrid5::CliqueTitulo(ui::DBGrid* grid, const QString& campo) {
    if (grid == nullptr || grid->dataSource() == nullptr)
        return;
    // Passes no direction, unlike CliqueTituloCxGrid, which works one out from the header and
    // states it.
    forms::ordenaQuery(*grid->dataSource(), campo, forms::MarcadorWhere::AusenteNoTexto);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::DBGrid* view) {
    if (view == nullptr || view->dataSource() == nullptr)
        return;
    ui::WaitCursor espera;
    const QString campo = view->selectedField();
    if (campo.isEmpty())
        return;
    QHeaderView* cabecalho = view->horizontalHeader();
    // The field's index is used as a header section number below, so the view's columns must
    // follow the order of the query's fields.
    const int coluna = view->dataSource()->fieldByName(campo).index();
    // The header's sort indicator is the only memory of the last direction. A first click on
    // column 2 finds no ascending mark there and sorts ASC, a second sorts DESC and a third ASC
    // again. Clicking another column starts at ASC.
    const bool crescente = cabecalho->isSortIndicatorShown() && cabecalho->sortIndicatorSection() == coluna &&
                           cabecalho->sortIndicatorOrder() == Qt::AscendingOrder;
    forms::ordenaQuery(*view->dataSource(), campo, forms::MarcadorWhere::AusenteNoTexto,
                       crescente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    // Changed only after the sort has run, so an exception from it leaves the indicator showing
    // the earlier order.
    cabecalho->setSortIndicatorShown(true);
    cabecalho->setSortIndicator(coluna, crescente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TF_EntryGrid5::MainTableAfterOpen() {
    Ativa_Desativa_Botoes();
}
void TF_EntryGrid5::MainTableAfterPost() {
    Ativa_Desativa_Botoes();
}
void TF_EntryGrid5::MainTableAfterDelete() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::CopiaCriterios(db::Query& destino, db::Query& origem) {
    // Closing and reopening drops the lines Q_Criterio_Filtro2 held, so a copy replaces them
    // instead of adding to them.
    destino.close();
    destino.open();
    // An inactive source leaves the destination open and without copied lines.
    if (!origem.isActive())
        return;
    origem.first();
    while (!origem.eof()) {
        destino.append();
        // Copies by position up to the shorter field count, so both queries must list the criteria
        // columns in the same order.
        for (int i = 0; i < destino.fieldCount() && i < origem.fieldCount(); ++i)
            destino.field(i).setValue(origem.field(i).value());
        origem.next();
        // Each line is posted before the next append begins. The source cursor ends up after its
        // last row.
        destino.post();
    }
}

void TF_EntryGrid5::shown() {
    FormShow();  // an error goes to the routing from the window's guarded show event
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
    // Guarded on its own so that an error while closing the criteria query does not keep the base
    // class from handling the event.
    ui::guarded([this] { FormClose(); });
    ui::Window::closeEvent(event);
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent* event) {
    // No key preview: Enter is the window's only when it was sent to the window itself (no control
    // has the focus); an Enter a control lets pass stays unhandled.
    QWidget* foco = focusWidget();
    const bool daJanela = foco == nullptr || foco == this;
    // Qt reports the main key as Key_Return and the one on the numeric keypad as Key_Enter.
    if (daJanela && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        FormKeyPress(event);
        return;
    }
    ui::Window::keyPressEvent(event);
}

void TF_EntryGrid5::FormKeyPress(QKeyEvent* event) {
    QWidget* foco = focusWidget();
    // Climbs through the parents because the focus may sit on a widget inside the grid, such as a
    // cell editor. The first grid found moves to its next column and the focus stays in it.
    for (QWidget* w = foco; w != nullptr && w != this; w = w->parentWidget()) {
        if (auto* grade = qobject_cast<ui::DBGrid*>(w)) {
            grade->selectNextColumn();
            event->ignore();
            return;
        }
    }
    // Reached when no grid encloses the focus, also when nothing has it; the focus then moves on
    // as with the Tab key.
    focusNextPrevChild(true);
    event->accept();
}

}  // namespace quaro
