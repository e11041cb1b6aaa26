/*
 * Offers a report's caller a row or a set of ticked rows, with a filter on active and inactive
 * records. The caller fills parametrosPesquisa and calls Open, which lays out the grid from the
 * opened fields, runs a first search through FormShow and returns the chosen values as texts. Each
 * search rebuilds the statement from sqlBase, so its conditions do not pile up. Ticks live in the
 * SEL column of the query's own rows, where marca and the double click write them and resultado
 * reads them. Parameters are reset when Open ends, so they must be filled before each call.
 */
#include "C_PesquisaGlobal5Report.h"

#include "base/StatementMarkers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace quaro {
namespace {
// Data columns after this many start hidden in the grid but are still offered for searching.
constexpr int kColunasDeDados = 9;
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* owner)
    : WordSearchDialog(owner, "TF_PesquisaGlobal5Report", operadoresGeracao5()) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    montaBarraGeracao5(B_Localiza, Localizar1);

    // The activity panel and the selection buttons come from C_PesquisaGlobal5Report.ui; they take
    // their places in the search panel (between the search text and the case radios) and under the
    // grid. The form's own root stays behind, hidden and empty, to retranslate them.
    auto* partes = new QWidget(content());
    partes->hide();
    partes_.setupUi(partes);
    ui::followLanguage(partes_, partes);
    pnlAtivo = partes_.pnlAtivo;
    chkAtivos = partes_.chkAtivos;
    chkInativos = partes_.chkInativos;
    pnlMultiplasSelecao = partes_.pnlMultiplasSelecao;
    B_SelecionarTodos = partes_.B_SelecionarTodos;
    B_DesmarcarTodos = partes_.B_DesmarcarTodos;
    B_InverterSelecao = partes_.B_InverterSelecao;
    // Inserting into a layout gives the widget a new parent, which takes both panels out of the
    // hidden root.
    painel->insertWidget(3, pnlAtivo);
    conteudo->addWidget(pnlMultiplasSelecao);

    // Ticking SEL edits a row, so the query holds its changes in cached updates. The three update
    // statements are nothing but an SQL comment and name no table to write to.
    Query->setCachedUpdates(true);
    Query->setUpdateSql(db::UpdateSql{{QStringLiteral("/* somente em memória */")},
                                      {QStringLiteral("/* somente em memória */")},
                                      {QStringLiteral("/* somente em memória */")}});
    // The first matching rule wins: the current row keeps its highlight even when it is inactive.
    // Among the others, a row whose active column does not read "1" is red, but only while the
    // activity panel is in use.
    DBGrid1->setRowStyle([this](db::Query& q, int linha) {
        if (linha == q.recNo())
            return ui::RowStyle{Qt::white, QColor(10, 36, 106)};
        if (pnlAtivo->isVisibleTo(this) && !campoAtivo_.isEmpty() &&
            db::valueToText(ui::rowValue(q, linha, campoAtivo_)) != QLatin1String("1"))
            return ui::RowStyle{Qt::red, QColor()};
        return ui::RowStyle{Qt::black, QColor()};
    });

    ui::onClick(B_Localiza, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    ui::onTriggered(Localizar1, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    ui::onClick(chkAtivos, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    ui::onClick(chkInativos, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    ui::onClick(B_SelecionarTodos, this, &TF_PesquisaGlobal5Report::SelecionarTodosClick);
    ui::onClick(B_DesmarcarTodos, this, &TF_PesquisaGlobal5Report::DesmarcarTodosClick);
    ui::onClick(B_InverterSelecao, this, &TF_PesquisaGlobal5Report::InverterSelecaoClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, ui::guardedSlot([this] { DBGrid1DblClick(); }));
}

// The caller's SELECT becomes the derived table T, so conditions added later can use its result
// column names. The two marker lines hold the places for the condition and the ordering.
QStringList TF_PesquisaGlobal5Report::sqlBase() const {
    return {QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "),
            statement::kWhereMarker, statement::kOrderByMarker};
}

// Gives no value when the user cancels or something fails, and a list, possibly empty, when the
// user confirms. The guard stands outside the try, so it also runs after a failure. The returned
// list is built before the guard resets the parameters and closes the query.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    // Whatever happens, the next caller starts from the defaults and the query is closed.
    struct Reinicia {
        TF_PesquisaGlobal5Report& j;
        ~Reinicia() {
            j.parametrosPesquisa = TParametrosPesquisa{};
            j.Query->close();
        }
    } reinicia{*this};
    try {
        const TParametrosPesquisa& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);
        campoAtivo_ = p.nomeCampoAtivo;
        // Without a given name, the text ATIVO anywhere in the caller's SELECT, in either case,
        // makes ATIVO the active column. If none is found the name stays empty, which hides the
        // panel and turns the filter off.
        if (campoAtivo_.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
            campoAtivo_ = QStringLiteral("ATIVO");
        pnlAtivo->setVisible(!campoAtivo_.isEmpty());

        abreConsulta(sqlBase());
        B_Localiza->setVisible(true);
        Panel1->setVisible(true);
        Localizar1->setEnabled(true);

        ComboBox1->clear();
        std::vector<ui::GridColumn> colunas;
        int dados = 0;
        for (int i = 0; i < Query->fieldCount(); ++i) {
            const QString nome = Query->field(i).fieldName();
            ui::GridColumn c;
            c.fieldName = nome;
            // With multiple selection the first column carries the ticks: it gets a blank title
            // and stays editable, while the data columns are read-only.
            if (multipla && i == 0) {
                c.title = QStringLiteral(" ");
            } else if (nome.toUpper() == campoAtivo_.toUpper()) {
                c.visible = false;
            } else {
                // Counts data columns only. For SEL, CODIGO, NOME, ATIVO with multiple selection,
                // CODIGO is number 1 and gets the width 50, NOME is number 2, and neither SEL nor
                // ATIVO uses up one of the nine places.
                c.visible = ++dados <= kColunasDeDados;
                c.readOnly = true;
                if (dados == 1)
                    c.width = 50;
            }
            colunas.push_back(c);
            const bool flag = (multipla && i == 0 && nome.toUpper() == QLatin1String("SEL")) ||
                              (!campoAtivo_.isEmpty() && nome.toUpper() == campoAtivo_.toUpper());
            if (!flag)
                ComboBox1->addItem(nome);
        }
        // The dialog is reused: each call sets the column sizing again, from resizable columns.
        QHeaderView* titulos = DBGrid1->horizontalHeader();
        titulos->setSectionResizeMode(QHeaderView::Interactive);
        DBGrid1->setColumns(colunas);
        DBGrid1->setReadOnly(!multipla);
        // With more than three searchable columns each takes the width of its contents; with three
        // or fewer they stretch to fill the grid.
        if (ComboBox1->count() > 3)
            DBGrid1->resizeColumnsToContents();
        else
            titulos->setSectionResizeMode(QHeaderView::Stretch);
        // Both defaults count from 1 within the lists as offered, so the tick and active columns
        // are not counted: with SEL, CODIGO, NOME, field "1" is CODIGO. A text that is not a
        // number converts to 0, giving index -1, which selects nothing.
        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        Tag = 1;

        // Needs Tag, the lists and the panel's visibility already set, because it runs the first
        // search before the modal loop starts.
        FormShow();
        if (executaModal() != QDialog::Accepted)
            return std::nullopt;
        return resultado();
    } catch (...) {
        // The report window gets no list and no message; the dialog is ready for the next call.
        return std::nullopt;
    }
}

// ResultField counts from 1 among the data columns. In single mode 1 reads field 0; in multiple
// mode SEL takes position 0, so 1 reads field 1.
QStringList TF_PesquisaGlobal5Report::resultado() {
    const int campo = parametrosPesquisa.ResultField.toInt();
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        if (Query->isEmpty())
            return {};
        return {Query->field(campo - 1).asString()};
    }
    QStringList lista;
    // Stores a tick still being edited before the loop reads the rows.
    Query->post();
    Query->first();
    // A lone row is returned even if it is not ticked. With no rows the loop below does not run
    // and the list stays empty.
    if (Query->recordCount() == 1)
        return {Query->field(campo).asString()};
    for (; !Query->eof(); Query->next())
        if (Query->fieldByName(QStringLiteral("SEL")).asFloat() == 1.0)
            lista << Query->field(campo).asString();
    return lista;
}

void TF_PesquisaGlobal5Report::FormShow() {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
    // Starts each call with active records only. The boxes are set before pesquisa, which refuses
    // to run with both clear.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    pesquisa();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    pesquisa();
}

// Returns true only when confirmaUnico reports Vazio. The refusal returns false as well and leaves
// the query as it was.
bool TF_PesquisaGlobal5Report::pesquisa() {
    const bool painelAtivo = pnlAtivo->isVisibleTo(this);
    if (painelAtivo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::desktop().message(text("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                              ui::MessageKind::Information, ui::Buttons::Ok);
        return false;
    }
    ui::WaitCursor espera;
    const QString where = search::linhaWhere(ComboBox1->currentText(), ComboBox2->currentData().toString(),
                                             Word_Search->text(), modoCaixa());
    QStringList linhas = search::aplicaPesquisa(sqlBase(), where);
    if (painelAtivo) {
        // Both boxes ticked add an empty line and so no restriction; only the active one adds "
        // AND ATIVO = 1 " when the column is ATIVO, only the inactive one the same with 0. The
        // line begins with AND and comes last, so it continues the condition already in the
        // statement.
        const bool ativos = chkAtivos->isChecked();
        const bool inativos = chkInativos->isChecked();
        linhas << (ativos && inativos ? QString()
                   : ativos           ? QStringLiteral(" AND ") + campoAtivo_ + QStringLiteral(" = 1 ")
                                      : QStringLiteral(" AND ") + campoAtivo_ + QStringLiteral(" = 0 "));
    }
    Query->setSql(linhas);
    Query->open();
    return confirmaUnico() == Unico::Vazio;
}

// Writes SEL in every row the current search left in the query: 1 ticks, 0 clears, and a negative
// modo inverts. When inverting, 1 becomes 0 and any other value becomes 1.
void TF_PesquisaGlobal5Report::marca(int modo) {
    if (!Query->isActive())
        Query->open();
    if (Query->isEmpty())
        return;
    // An edit still open is stored before the loop moves off its row. The row number is kept so
    // the user ends on the same row.
    Query->post();
    const int atual = Query->recNo();
    for (Query->first(); !Query->eof(); Query->next()) {
        db::Field& sel = Query->fieldByName(QStringLiteral("SEL"));
        const double valor = modo >= 0 ? double(modo) : (sel.asFloat() == 1.0 ? 0.0 : 1.0);
        Query->edit();
        sel.setValue(valor);
        Query->post();
    }
    Query->moveTo(atual);
}

void TF_PesquisaGlobal5Report::SelecionarTodosClick() {
    marca(1);
}
void TF_PesquisaGlobal5Report::DesmarcarTodosClick() {
    marca(0);
}
void TF_PesquisaGlobal5Report::InverterSelecaoClick() {
    marca(-1);
}

// Ticks the current row before confirming, so that resultado includes it along with the rows
// already ticked. On an empty list the double click does nothing.
void TF_PesquisaGlobal5Report::DBGrid1DblClick() {
    if (!Query->isActive() || Query->isEmpty())
        return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query->edit();
        Query->fieldByName(QStringLiteral("SEL")).setValue(1.0);
        Query->post();
    }
    B_OK->click();
}

bool TF_PesquisaGlobal5Report::enterPressed(QWidget* focus) {
    return enterGeracao5(focus, [this] { return pesquisa(); });
}

}  // namespace quaro
