/*
 * Lists the local postal codes with their cities in a grid and passes new, alter, delete and print
 * on to other windows. One query with cached updates, Q_Cep, is shared by the grid, the record
 * window and the report, so all of them work on the same rows. The constructor builds the query
 * and the grid first and then calls FormCreate, which makes that query the template's main table
 * and creates the record window. Each showing reads the rows afresh.
 */
#include "U_CepCadastro.h"

#include "U_CepCadastroDetalhe.h"
#include "U_Relatorio_Cep.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QAction>

namespace quaro {
namespace {

// The outer join (+) keeps a postal code whose CODIGO_CIDADE matches no city; its CIDADE is then
// null. An inner join would hide such rows from the list.
const QStringList& sqlCep() {
    static const QStringList linhas{QStringLiteral("SELECT * FROM("),
                                    QStringLiteral(" SELECT CEP.CEP,"),
                                    QStringLiteral("        CEP.LOGRADOURO,"),
                                    QStringLiteral("        CEP.CODIGO_CIDADE,"),
                                    QStringLiteral("        C.DESCRICAO CIDADE"),
                                    QStringLiteral("   FROM QUARO_FIN.CEP,"),
                                    QStringLiteral("        QUARO_FIN.CIDADE C"),
                                    QStringLiteral("  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE (+)"),
                                    QStringLiteral(")")};
    return linhas;
}

// CIDADE is left out of the statements because it belongs to the joined city table. Rows are found
// by OLD_CEP, the key before the edit, so the code itself can be altered: changing 01310-100 to
// 01310-200 updates the row still stored as 01310-100.
db::UpdateSql Upd_Cep() {
    return db::UpdateSql{
        {QStringLiteral("insert into QUARO_FIN.CEP"), QStringLiteral("  (CEP, LOGRADOURO, CODIGO_CIDADE)"),
         QStringLiteral("values"), QStringLiteral("  (:CEP, :LOGRADOURO, :CODIGO_CIDADE)")},
        {QStringLiteral("update QUARO_FIN.CEP"), QStringLiteral("set"), QStringLiteral("  CEP = :CEP,"),
         QStringLiteral("  LOGRADOURO = :LOGRADOURO,"), QStringLiteral("  CODIGO_CIDADE = :CODIGO_CIDADE"),
         QStringLiteral("where"), QStringLiteral("  CEP = :OLD_CEP")},
        {QStringLiteral("delete from QUARO_FIN.CEP"), QStringLiteral("where"),
         QStringLiteral("  CEP = :OLD_CEP")}};
}

}  // namespace

TF_CepCadastro::TF_CepCadastro(QWidget* owner) : TF_EntryGrid2(owner, "TF_CepCadastro") {
    setObjectName(QStringLiteral("F_CepCadastro"));
    ui::bindText(this, "windowTitle", translationContext(), "Cep");

    Q_Cep = new db::Query(this);
    Q_Cep->setObjectName(QStringLiteral("Q_Cep"));
    Q_Cep->setSql(sqlCep());
    Q_Cep->setCachedUpdates(true);
    Q_Cep->setUpdateSql(Upd_Cep());
    // Set before the first open, so the field settings are in place whenever rows are shown.
    Q_Cep->afterOpen = [this](db::Query&) { Q_CepAfterOpen(); };

    DBGrid1 = new ui::DBGrid(content());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("CEP"), text("Cep"), 70},
                         {QStringLiteral("LOGRADOURO"), text("Logradouro"), 294},
                         {QStringLiteral("CIDADE"), text("Cidade"), 229}});
    DBGrid1->setDataSource(Q_Cep);
    layoutConteudo->addWidget(DBGrid1);
    Grid = DBGrid1;
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            ui::guardedSlot([this](const QString& campo) { OnCliqueTitulo(DBGrid1, campo); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            ui::guardedSlot([this] { B_AlteraClick(DBGrid1); }));

    B_Print->setEnabled(true);
    Imprime1->setEnabled(true);
    // Comes last because FormCreate needs Q_Cep to exist. Called from a constructor, it runs this
    // class's version even if a further derived class overrides it.
    FormCreate();
}

TF_CepCadastro::~TF_CepCadastro() {
    try {
        // An exception leaving a destructor would end the program, hence the catch-all around the
        // clean-up.
        TF_CepCadastro::FormDestroy();
    } catch (...) {
        // closing a query has nothing left to undo; a destructor reports nothing
    }
}

void TF_CepCadastro::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Cep;
    F_CepCadastroDetalhe = new TF_CepCadastroDetalhe(this);
}

void TF_CepCadastro::FormShow() {
    TF_EntryGrid2::FormShow();
    // Closing first makes the open run the select again, so changes made elsewhere since the last
    // showing appear.
    Q_Cep->close();
    Q_Cep->open();
}

void TF_CepCadastro::FormDestroy() {
    TF_EntryGrid2::FormDestroy();
    delete F_CepCadastroDetalhe;
    // Cleared so that a second call, such as the destructor's after an earlier FormDestroy,
    // deletes nothing.
    F_CepCadastroDetalhe = nullptr;
}

void TF_CepCadastro::Q_CepAfterOpen() {
    // The mask asks for five digits, a hyphen and three digits, the form in which the lookup
    // window also stores codes.
    Q_Cep->fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("00000\\-000;1;_"));
    Q_Cep->fieldByName(QStringLiteral("CIDADE")).setReadOnly(true);
}

void TF_CepCadastro::B_NovoClick(QObject* sender) {
    TF_EntryGrid2::B_NovoClick(sender);
    F_CepCadastroDetalhe->NovoRegistro(Q_Cep);
}

void TF_CepCadastro::B_AlteraClick(QObject* sender) {
    TF_EntryGrid2::B_AlteraClick(sender);
    F_CepCadastroDetalhe->AlteraRegistro(Q_Cep);
}

void TF_CepCadastro::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid2::B_ExcluiClick(sender);
    F_CepCadastroDetalhe->ExcluiRegistro(Q_Cep);
}

void TF_CepCadastro::B_PrintClick() {
    TF_EntryGrid2::B_PrintClick();
    TF_Relatorio_Cep relatorio(this, Q_Cep);  // freed when the preview closes, also after a failure
    relatorio.Preview(this);
}

}  // namespace quaro
