/*
 * Runs a list window around a main query that the derived window supplies before the first
 * showing. FormShow keeps the filter query's statement as the base text, applies the permissions
 * and opens the query. The filter dialog and the single-row refresh both start from that base
 * text, not from the statement currently running. The filter run and the title sort share the
 * remembered ordering, so a column picked by title click is handed to the next filter run.
 */
#include "C_EntryGrid2.h"

#include "FilterDialogs.h"
#include "ListWindowMenu.h"
#include "ListagemAutomatica.h"
#include "TitleSort.h"
#include "UserRestrictions.h"
#include "base/StatementMarkers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QCoreApplication>
#include <optional>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_EntryGrid2";

// A statement's lines as one text, each followed by a line break, as the base statement is kept.
QString textoComQuebras(const QStringList& linhas) {
    QString texto;
    // The last line gets its break too: the lines A and B become "A\r\nB\r\n".
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    return texto;
}

// Two statements are the same one when only letter case or the form of their line breaks differ.
bool mesmoComando(QString a, QString b) {
    // Without the carriage returns, "SELECT 1\r\n" and "select 1\n" compare as equal. A line break
    // present in only one of the texts still makes them differ.
    a.remove(QLatin1Char('\r'));
    b.remove(QLatin1Char('\r'));
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Puts the update object's statements back however the refresh ends.
class RestauraAtualizacao {
public:
    // Takes its copy before the caller replaces the statements. A query that had none gets the
    // empty value back.
    explicit RestauraAtualizacao(db::Query& q) : query_(q), proprias_(q.updateSql()) {}
    ~RestauraAtualizacao() { query_.setUpdateSql(proprias_); }
    RestauraAtualizacao(const RestauraAtualizacao&) = delete;
    RestauraAtualizacao& operator=(const RestauraAtualizacao&) = delete;

private:
    // Only a reference is held, so the query must outlive this object.
    db::Query& query_;
    std::optional<db::UpdateSql> proprias_;
};

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget* owner, const char* context) : ui::Window(owner, context) {
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setPopupMenuName(QStringLiteral("PopupMenu1"));
    setEnterNavigation(true);
    setupUi(content());
    resize(630, 341);

    const auto botao = [this](const char* nome, const char* legenda, const char* dica) {
        ui::ToolButton* b = addButton(QString::fromLatin1(nome), legenda, dica, 67);
        forms::textoDoTemplate(b, kContexto, legenda);
        return b;
    };
    B_Novo = botao("B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = botao("B_Altera", "&Altera", "Altera o registro corrente");
    B_Exclui = botao("B_Exclui", "&Exclui", "Exclui o registro corrente");
    ToolButton5 = addSeparator(QStringLiteral("ToolButton5"), 8);
    B_Filtro = botao("B_Filtro", "&Filtro", "Filtra os dados");
    B_Print = botao("B_Print", "&Imprime", "Imprime relatório de conferência");
    B_Print->setEnabled(false);  // a derived window that prints enables it
    ToolButton6 = addSeparator(QStringLiteral("ToolButton6"), 8);
    B_Sair = botao("B_Sair", "&Sair", "Fechar a tela");

    // Fills just the MenuDaLista part of the window, which holds the menu item pointers. The
    // buttons are passed in, so they must exist by now, and the items can be used only after this
    // assignment.
    static_cast<forms::MenuDaLista&>(*this) =
        forms::montaMenuDaLista(*this, kContexto, {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print, B_Sair});
    // FormShow does not copy the print button's state to this item, so a derived window that
    // enables B_Print has to enable the item as well.
    Imprime1->setEnabled(false);
    N3 = addMenuSeparator(QStringLiteral("N3"));
    Permisses1 = addMenuItem(QStringLiteral("Permisses1"), "Permissões");
    forms::textoDoTemplate(Permisses1, kContexto, "Permissões");

    ui::onClick(B_Novo, this, &TF_EntryGrid2::B_NovoClick);
    ui::onClick(B_Altera, this, &TF_EntryGrid2::B_AlteraClick);
    ui::onClick(B_Exclui, this, &TF_EntryGrid2::B_ExcluiClick);
    ui::onClick(B_Filtro, this, &TF_EntryGrid2::B_FiltroClick);
    ui::onClick(B_Print, this, &TF_EntryGrid2::B_PrintClick);
    ui::onClick(B_Sair, this, &TF_EntryGrid2::B_SairClick);
}

TF_EntryGrid2::~TF_EntryGrid2() {
    try {
        // The derived part of the window is already gone here, so an override of FormDestroy is
        // not reached. MainTable must be null or still alive: a child object of the window is, a
        // value member of the derived class is not.
        TF_EntryGrid2::FormDestroy();
    } catch (...) {
        // closing a query has nothing left to undo; a destructor reports nothing
    }
}

void TF_EntryGrid2::FormCreate() {}

void TF_EntryGrid2::SetMaintableFiltro(db::Query* Query) {
    MainTableFiltro = Query;
}

void TF_EntryGrid2::FormShow() {
    if (MainTable == nullptr)
        throw db::Error(QStringLiteral("A janela %1 não definiu sua consulta principal.").arg(objectName()));
    if (MainTableFiltro == nullptr)
        MainTableFiltro = MainTable;
    // Must be read before a filter or a title sort replaces the statement, because later filters
    // are built on this text.
    SQL_INICIAL_Filtro = textoComQuebras(MainTableFiltro->sql());
    // Lets pending events such as painting run before the query opens. User input is held back, so
    // no click reaches a half-prepared window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const forms::UserRestrictions p = forms::readUserRestrictions();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    // Without update permission the record window only shows the row; the button stays enabled.
    forms::textoDoTemplate(B_Altera, kContexto, NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->setEnabled(!NO_Delete);
    // The menu items copy the buttons, so this has to follow the lines that set them.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    const ui::WaitCursor espera;
    MainTable->open();
}

void TF_EntryGrid2::FormDestroy() {
    if (MainTable != nullptr)
        MainTable->close();
}

void TF_EntryGrid2::B_NovoClick(QObject*) {}
void TF_EntryGrid2::B_AlteraClick(QObject*) {}
void TF_EntryGrid2::B_ExcluiClick(QObject*) {}

void TF_EntryGrid2::B_SairClick() {
    close();
}

void TF_EntryGrid2::B_FiltroClick() {
    // Passes on the condition kept from the last AplicaFiltro that changed the statement, so
    // filtering by hand does not lose it.
    filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) {
    filtra(Condicao, true);
}

void TF_EntryGrid2::filtra(const QString& condicaoExtra, bool oculto) {
    const QString mantido = MainTableFiltro->sqlText();
    QString comando;
    std::vector<QVariantList> parametros;
    QString criterio, ordem, extra;
    {
        // Owned by this run alone and freed on every way out.
        const std::unique_ptr<forms::FiltroGlobalDialogo> dialogo = forms::criaFiltroGlobal(nullptr);
        F_FiltroGlobal = dialogo->janela();
        // Starting from the base text makes a new filter replace the previous one instead of
        // nesting inside it.
        dialogo->preparaFiltro(SQL_INICIAL_Filtro, ULTIMO_CRITERIO_Filtro, condicaoExtra,
                               ULTIMO_ORDER_BY_Filtro);
        // The results are copied to variables outside this block because the dialog is destroyed
        // at its end, before the query reopens.
        comando = dialogo->Filtro(MainTableFiltro, oculto);
        parametros = dialogo->tiraParametros();
        criterio = dialogo->criterio();
        ordem = dialogo->ordem();
        extra = dialogo->condicaoExtra();
    }
    if (mesmoComando(comando, mantido))
        return;  // cancelled, or the same statement: nothing is remembered and nothing reopens
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // A run with the dialog shown was given the stored condition, so only a hidden run can bring a
    // new one.
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = extra;
    ui::WaitCursor espera;
    MainTableFiltro->setSql(QStringList{comando});
    // Each entry holds the value first and the parameter name second: {10, "pCod"} gives :pCod the
    // value 10. Names the new statement does not use are skipped.
    for (const QVariantList& linha : parametros)
        if (db::Param* p = MainTableFiltro->findParam(linha.value(1).toString()))
            p->value = linha.value(0);
    MainTableFiltro->open();
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    // A quoted identifier must match the column's letter case, so the field's own name is used
    // instead of the caller's spelling.
    const QString chave = MainTable->fieldByName(pChaveUnica).fieldName();
    db::Query atual(nullptr, QStringLiteral("Data_Base"));
    // Wrapping the base text lets the key condition be added without parsing its own WHERE or
    // ORDER BY. The line break that ends the base text also keeps a trailing "--" comment from
    // swallowing the closing parenthesis.
    atual.setSql(QStringList{
        QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" )"),
        QStringLiteral(" WHERE ") + statement::quotedIdentifier(chave) + QStringLiteral(" = :pChaveUnica")});
    for (const db::Param& p : atual.params()) {
        db::Param& alvo = atual.paramByName(p.name);
        if (p.name.compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            // The key comes from the current row. Other parameters take the value of the same name
            // in MainTable, and one it does not have is left as it is.
            alvo.value = MainTable->fieldByName(chave).value();
        } else if (const db::Param* origem = MainTable->findParam(p.name)) {
            alvo.value = origem->value;
        }
    }
    const db::ClosesAtEnd fecha(atual);
    atual.open();
    if (atual.isEmpty())
        return;
    // The database's values pass through the statement that changes nothing, so that the row
    // counts as stored without writing anything.
    const RestauraAtualizacao restaura(*MainTable);
    // Starts from the existing statements so that only the modify statement is replaced.
    db::UpdateSql semEfeito = MainTable->updateSql().value_or(db::UpdateSql{});
    semEfeito.modifySql = QStringList{QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")};
    MainTable->setUpdateSql(semEfeito);
    MainTable->edit();
    // Values are matched by position, so both queries must return their columns in the same order.
    // With 12 and 10 fields, the first 10 are copied.
    for (int i = 0; i < MainTable->fieldCount() && i < atual.fieldCount(); ++i)
        MainTable->field(i).setValue(atual.field(i).value());
    // Has to run while the substitute statement is still set; the original ones return when
    // restaura goes out of scope.
    MainTable->applyCurrentRow();
}

void TF_EntryGrid2::OnCliqueTitulo(ui::DBGrid* grid, const QString& campo) {
    if (grid == nullptr || grid->dataSource() == nullptr || campo.isEmpty())
        return;
    ui::WaitCursor espera;
    db::Query& consulta = *grid->dataSource();
    consulta.setSql(forms::ordenaAlternando(consulta.sql(), campo));
    consulta.open();
    // Another grid's query may be sorted here too, but only the filter query's ordering is
    // remembered, as a column name without direction.
    if (&consulta == MainTableFiltro)
        ULTIMO_ORDER_BY_Filtro = statement::quotedIdentifier(campo);
}

void TF_EntryGrid2::B_PrintClick() {
    // The title is fixed Portuguese text, whatever the language.
    const QString titulo = QStringLiteral("Listagem ") + windowTitle();
    if (Grid != nullptr)
        forms::ImprimeListagemDaGrade(*Grid, report::GridForm::DataGrid, titulo);
    else if (cxGridTV != nullptr)
        forms::ImprimeListagemDaGrade(*cxGridTV, report::GridForm::TableView, titulo);
    else if (cxGridBandTV != nullptr)
        forms::ImprimeListagemDaGrade(*cxGridBandTV, report::GridForm::BandedTableView, titulo);
}

void TF_EntryGrid2::shown() {
    FormShow();  // an error goes to the routing from the window's guarded show event
}

bool TF_EntryGrid2::enterPressed(QWidget* focus) {
    FormKeyPress(focus);
    return true;
}

void TF_EntryGrid2::FormKeyPress(QWidget*) {
    // Takes the same step as the Tab key.
    focusNextPrevChild(true);
}

}  // namespace quaro
