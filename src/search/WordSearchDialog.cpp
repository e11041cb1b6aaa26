/*
 * Runs the shared part of a word search. A derived dialog opens the query on a wrapped statement
 * and fills the field list from it; searches and title clicks then rewrite the statement and
 * reopen the query, and the chosen row's field is read after the modal run. A search that leaves a
 * single row can confirm the dialog even before it is shown, through a flag that the next modal
 * run consumes.
 */
#include "WordSearchDialog.h"

#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace quaro {

QStringList WordSearchDialog::operadoresGeracao5() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

// Relies on the search edit and the OK and cancel buttons that the base constructor creates, so it
// can only run after that constructor.
void WordSearchDialog::montaBarraGeracao5(ui::ToolButton*& localiza, QAction*& localizar) {
    resize(540, 438);
    setEnterNavigation(true);
    addSeparator(QStringLiteral("ToolButton1"), 8);
    localiza = addButton(QStringLiteral("B_Localiza"), "&Localizar", "Localiza um registro");
    // The edit reports only changes, so the button has to start disabled to agree with an empty
    // text.
    localiza->setEnabled(false);
    connect(Word_Search, &QLineEdit::textChanged, localiza,
            [localiza](const QString& texto) { localiza->setEnabled(!texto.isEmpty()); });
    B_Tabela = addButton(QStringLiteral("B_Tabela"), "&Tabela", "");
    B_Tabela->hide();
    localizar = addMenuItem(QStringLiteral("Localizar1"), "&Localizar", QKeySequence(Qt::Key_F3));
    addMenuSeparator(QStringLiteral("N1"));
    OK1 = addMenuItem(QStringLiteral("OK1"), "OK", QKeySequence(), B_OK);
    Cancela1 = addMenuItem(QStringLiteral("Cancela1"), "Cancela", QKeySequence(Qt::Key_Escape), B_Cancela);
}

WordSearchDialog::WordSearchDialog(QWidget* owner, const char* context, const QStringList& operadores)
    : ui::Window(owner, context) {
    ui::bindText(this, "windowTitle", context, "Pesquisa ");
    setModal(true);
    setPopupMenuName(QStringLiteral("PopupMenu1"));

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));

    B_OK = addButton(QStringLiteral("B_OK"), "&OK", "");
    B_Cancela = addButton(QStringLiteral("B_Cancela"), "&Cancela", "");

    setupUi(content());
    ui::followLanguage(*this, content());
    // The operators read in the clerk's language, now and after every change of it; the search
    // takes the item's data, the operator.
    for (const QString& operador : operadores) ComboBox2->addItem(operador, operador);
    traduzOperadores();
    connect(&ui::languageDispatcher(), &ui::LanguageDispatcher::languageChanged, this,
            [this] { traduzOperadores(); });

    DBGrid1->setDataSource(Query);
    DBGrid1->setTitlesBold(true);

    ui::onClick(B_OK, this, &WordSearchDialog::B_OKClick);
    ui::onClick(B_Cancela, this, &WordSearchDialog::B_CancelaClick);
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            ui::guardedSlot([this](const QString& campo) { DBGrid1TitleClick(campo); }));
}

// Translates from the item data, which stays the source operator. Starting from the shown text
// would fail at the second language change, when that text is already a translation.
void WordSearchDialog::traduzOperadores() {
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, text(ComboBox2->itemData(i).toString().toUtf8().constData()));
}

void WordSearchDialog::B_OKClick() {
    accept();
}

void WordSearchDialog::B_CancelaClick() {
    reject();
}

search::ModoCaixa WordSearchDialog::modoCaixa() const {
    if (RadioMinuscula->isChecked())
        return search::ModoCaixa::Minusculas;
    if (RadioIdentico->isChecked())
        return search::ModoCaixa::Identico;
    // Upper case is the fallback when neither of the other two radio buttons is checked.
    return search::ModoCaixa::Maiusculas;
}

// The caller chooses the base statement. Any search line already in it is replaced, so passing the
// current statement does not stack conditions.
void WordSearchDialog::executaPesquisa(const QStringList& base) {
    ui::WaitCursor espera;
    const QString where = search::linhaWhere(ComboBox1->currentText(), ComboBox2->currentData().toString(),
                                             Word_Search->text(), modoCaixa());
    Query->setSql(search::aplicaPesquisa(base, where));
    Query->open();
}

// Tells one row from several by stepping once past the first instead of counting: if that step
// reaches the end, there was a single row. With two or more rows the step lands on the second, so
// the cursor is put back on the first.
WordSearchDialog::Unico WordSearchDialog::confirmaUnico() {
    if (Query->isEmpty())
        return Unico::Vazio;
    Query->first();
    Query->next();
    if (!Query->eof()) {
        Query->first();
        return Unico::Varios;
    }
    confirma();
    return Unico::Confirmado;
}

bool WordSearchDialog::enterGeracao5(QWidget* focus, const std::function<bool()>& pesquisa) {
    if (focus == Word_Search) {
        // When the search reports false the focus is left alone, since the list may be empty or
        // the dialog already confirmed.
        if (pesquisa())
            DBGrid1->setFocus();
    } else {
        B_OK->click();
    }
    return true;
}

// Before the window shows there is no modal run for an OK click to end, so the decision is kept in
// confirmadoAntes_ for executaModal.
void WordSearchDialog::confirma() {
    if (isVisible())
        B_OK->click();
    else
        confirmadoAntes_ = true;
}

int WordSearchDialog::executaModal() {
    if (confirmadoAntes_) {
        // Cleared at once so that the next run of the same dialog shows its window again.
        confirmadoAntes_ = false;
        // Keeps result() in agreement with the returned value, as after a real modal run.
        setResult(QDialog::Accepted);
        return QDialog::Accepted;
    }
    return showModal();
}

void WordSearchDialog::abreConsulta(const QStringList& sql) {
    Query->close();
    Query->setSql(sql);
    Query->open();
}

// Needs an open query, because the names come from its fields. Positions become indexes by
// subtracting one: DefaultField 2 selects the second field, and 0 gives -1, which leaves nothing
// selected.
void WordSearchDialog::listaCampos(int DefaultField, int DefaultOperator) {
    ComboBox1->clear();
    for (int i = 0; i < Query->fieldCount(); ++i) ComboBox1->addItem(Query->field(i).fieldName());
    ComboBox1->setCurrentIndex(DefaultField - 1);
    ComboBox2->setCurrentIndex(DefaultOperator - 1);
}

QVariant WordSearchDialog::escolhe(int ResultField) {
    // The emptiness test must follow the modal run, because a search made in the dialog can change
    // the rows.
    if (executaModal() != QDialog::Accepted || Query->isEmpty())
        return QVariant();
    return Query->field(ResultField - 1).value();
}

// Starts from the query's current statement rather than the opening one, which is what keeps the
// search line in place.
void WordSearchDialog::DBGrid1TitleClick(const QString& campo) {
    ui::WaitCursor espera;
    Query->setSql(search::ordenaPesquisa(Query->sql(), campo));
    Query->open();
}

}  // namespace quaro
