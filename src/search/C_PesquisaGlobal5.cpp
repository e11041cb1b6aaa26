/*
 * Lists a caller's SELECT for choosing one row, keeping the ROWID column out of sight while it
 * stays in the query. Open prepares the statement, the panel and Tag before escolhe; FormShow then
 * reads Tag to place the focus. The button, F3 and Enter share pesquisa, whose result matters only
 * to the Enter handling.
 */
#include "C_PesquisaGlobal5.h"

#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/ErrorRouting.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace quaro {

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* owner)
    : WordSearchDialog(owner, "TF_PesquisaGlobal5", operadoresGeracao5()) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    montaBarraGeracao5(B_Localiza, Localizar1);

    // Set before the first opening, so ROWID is hidden again whenever a search reopens the query.
    Query->afterOpen = [this](db::Query&) { QueryAfterOpen(); };
    ui::onClick(B_Localiza, this, &TF_PesquisaGlobal5::B_LocalizaClick);
    ui::onTriggered(Localizar1, this, &TF_PesquisaGlobal5::B_LocalizaClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OK->click(); });
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  search::pgStyle Style, const QString& OrderField) {
    const db::ClosesAtEnd fim(*Query);
    abreConsulta(search::embrulhaPesquisa(SQL, OrderField));

    const bool palavra = Style == search::pgWordSearch;
    B_Localiza->setVisible(palavra);
    Panel1->setVisible(palavra);
    Localizar1->setEnabled(palavra);
    if (palavra) {
        // The default field counts ROWID; the list offers every field but it.
        listaCampos(DefaultField, DefaultOperator);
        // ROWID is removed only after listaCampos has applied DefaultField, because removing it
        // earlier would shift the positions behind it. MatchFixedString ignores case, and a combo
        // box keeps its current item when an earlier one is removed.
        const int rowid = ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString);
        if (rowid >= 0)
            ComboBox1->removeItem(rowid);
    }
    // Must be set before escolhe, since FormShow reads it: 1 puts the focus in the search text, 0
    // in the grid.
    Tag = palavra ? 1 : 0;
    return escolhe(ResultField);
}

// Compares names in upper case and uses the field's position as the grid column's position, so
// both must keep the same order.
void TF_PesquisaGlobal5::QueryAfterOpen() {
    for (int i = 0; i < Query->fieldCount(); ++i) {
        if (Query->field(i).fieldName().toUpper() != QLatin1String("ROWID"))
            continue;
        Query->field(i).setVisible(false);
        DBGrid1->setColumnHidden(i, true);
    }
}

void TF_PesquisaGlobal5::FormShow() {
    if (Tag == 1) {
        Word_Search->setFocus();
        // Selecting the old word lets the next typing replace it.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    pesquisa();
}

bool TF_PesquisaGlobal5::pesquisa() {
    executaPesquisa(Query->sql());
    return confirmaUnico() == Unico::Vazio;
}

void TF_PesquisaGlobal5::shown() {
    FormShow();
}

bool TF_PesquisaGlobal5::enterPressed(QWidget* focus) {
    return enterGeracao5(focus, [this] { return pesquisa(); });
}

}  // namespace quaro
