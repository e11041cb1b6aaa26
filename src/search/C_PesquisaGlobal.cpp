/*
 * Runs a modal key search over a statement the caller has already put in Query. Open shows the
 * window, and shown calls FormShow, which binds the search word if one is wanted and opens the
 * query. After that, searches change only the bound parameter, while title clicks rewrite the
 * statement text through ordenaTextoGeracao1. OK or Cancel ends the modal loop, and Open then
 * copies the current row into Results and returns one of its columns. A failure while showing is
 * stored in falhaAoExibir_ and raised again from Open, so the caller's handlers see it.
 */
#include "C_PesquisaGlobal.h"

#include "SearchSql.h"
#include "base/StatementMarkers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QTimer>
#include <utility>

namespace quaro {

// Cuts the statement into head, condition and old ordering, then joins them again with an ordering
// on campo. With the lines "select * from T" and "where A = 1", the head is "select * from T" with
// its line break and the condition is "A = 1". The result is the head, " where A = 1", then "
// order by ", the quoted name and the ascending marker.
QString ordenaTextoGeracao1(const QStringList& linhas, const QString& campo) {
    // The statement as one text ending in a line break, as the text of a list of lines reads.
    const QString texto = linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // Positions are found in a lower-case copy but used to cut the original, so the keywords match
    // in either case and the caller's spelling is kept. Only the first occurrence of each keyword
    // counts.
    const QString minusculo = texto.toLower();
    const qsizetype where = minusculo.indexOf(QLatin1String("where"));
    const qsizetype orderBy = minusculo.indexOf(QLatin1String("order by"));
    // Leaves out the final line break, which is two characters long.
    const qsizetype fim = texto.size() - 2;

    const QString cabeca = where >= 0 ? texto.left(where) : orderBy >= 0 ? texto.left(orderBy) : texto;
    QString condicao;
    if (where >= 0) {
        // The 6 skips "where" and the one character after it. If "where" ends the text, the length
        // would come out as -1, which mid takes as "up to the end", hence the floor of 0.
        const qsizetype ate = orderBy > where ? orderBy : fim;
        condicao = texto.mid(where + 6, std::max<qsizetype>(0, ate - (where + 6)));
    }
    QString ordemAntiga;
    if (orderBy >= 0)
        ordemAntiga = texto.mid(orderBy + 9, std::max<qsizetype>(0, fim - (orderBy + 9)));

    QString novo = cabeca;
    if (!condicao.isEmpty())
        novo += QStringLiteral(" where ") + condicao.trimmed();
    // The direction marker tells which way the last click on this title turned the ordering.
    const QString nome = statement::quotedIdentifier(campo);
    const QString crescente = QStringLiteral(" ASC ") + statement::kOrderAscMarker;
    const QString decrescente = QStringLiteral(" DESC ") + statement::kOrderDescMarker;
    // The match needs the same column and the ascending marker, in the exact form written below. A
    // second click on a title therefore gives descending, a third ascending again, and a click on
    // another column starts at ascending.
    const QString direcao =
        texto.contains(QStringLiteral(" order by ") + nome + crescente) ? decrescente : crescente;
    if (ordemAntiga != nome)
        novo += QStringLiteral(" order by ") + nome + direcao;
    return novo;
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner) : ui::Window(owner, "TF_PesquisaGlobal") {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    ui::bindText(this, "windowTitle", "TF_PesquisaGlobal", "Pesquisa ");
    setModal(true);
    resize(426, 336);
    setEnterNavigation(true);
    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));

    B_OK = addButton(QStringLiteral("B_OK"), "&OK", "");
    B_Cancela = addButton(QStringLiteral("B_Cancela"), "&Cancela", "");

    // setupUi creates the grid, the search panel and B_Pesquisa, so the data source, the menu
    // actions and the connections must come after it.
    setupUi(content());
    ui::followLanguage(*this, content());
    DBGrid1->setDataSource(Query);

    // The grid's menu acts only while the grid has the focus; the window itself has none.
    const auto itemGrade = [&](const char* nome, const char* legenda, const QKeySequence& atalho) {
        auto* a = new QAction(DBGrid1);
        a->setObjectName(QString::fromLatin1(nome));
        ui::bindText(a, "text", translationContext(), legenda);
        if (!atalho.isEmpty())
            a->setShortcut(atalho);
        a->setShortcutContext(Qt::WidgetShortcut);
        DBGrid1->addAction(a);
        return a;
    };
    Pesquisar1 = itemGrade("Pesquisar1", "&Pesquisar", QKeySequence(Qt::Key_F3));
    OK1 = itemGrade("OK1", "OK", QKeySequence());
    Cancela1 = itemGrade("Cancela1", "Cancela", QKeySequence(Qt::Key_Escape));
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);

    ui::onClick(B_OK, this, &TF_PesquisaGlobal::B_OKClick);
    ui::onClick(B_Cancela, this, &TF_PesquisaGlobal::B_CancelaClick);
    ui::onClick(B_Pesquisa, this, &TF_PesquisaGlobal::B_PesquisaClick);
    ui::onTriggered(Pesquisar1, this, &TF_PesquisaGlobal::B_PesquisaClick);
    ui::onTriggered(OK1, this, &TF_PesquisaGlobal::B_OKClick);
    ui::onTriggered(Cancela1, this, &TF_PesquisaGlobal::B_CancelaClick);
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            ui::guardedSlot([this](const QString& campo) { DBGrid1TitleClick(campo); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OK->click(); });
}

// Returns a null value when the user cancels or no row is there to take. Results is cleared only
// past that test, so a cancelled call leaves the values of the last confirmed one. The row is read
// before fim goes out of scope.
QVariant TF_PesquisaGlobal::Open() {
    const db::ClosesAtEnd fim(*Query);
    falhaAoExibir_ = nullptr;
    const int resposta = showModal();
    // The exchange empties the member as it raises the failure, so the same failure is not raised
    // twice.
    if (falhaAoExibir_)
        std::rethrow_exception(std::exchange(falhaAoExibir_, nullptr));
    if (resposta != QDialog::Accepted || !Query->isActive() || Query->isEmpty())
        return QVariant();
    Results.clear();
    for (int i = 0; i < Query->fieldCount(); ++i) Results << Query->field(i).value();
    // ResultField counts from 1: the default 1 reads field 0.
    return Query->field(ResultField - 1).value();
}

// Counts from 1 like ResultField; an index outside the kept row gives a null value.
QVariant TF_PesquisaGlobal::GetResults(int index) const {
    return index >= 1 && index <= Results.size() ? Results[index - 1] : QVariant();
}

// Builds the LIKE pattern from the typed word without its outer spaces. For "ABC" the second radio
// gives "ABC%", the third "%ABC", and otherwise "%ABC%". An empty word leaves only wildcards,
// which match every value that is not null.
void TF_PesquisaGlobal::defineParametro() {
    const QString valor = search::maiusculasAscii(Word_Search->text()).trimmed();
    const QString p = QStringLiteral("%");
    const QString padrao = RadioButton2->isChecked()   ? QString(valor + p)
                           : RadioButton3->isChecked() ? QString(p + valor)
                                                       : QString(p + valor + p);
    Query->setParam(QStringLiteral("WordSearch"), padrao);
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    ui::WaitCursor espera;
    // The parameter must be set before the query reopens, or the rows would still be those of the
    // previous word.
    defineParametro();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::B_OKClick() {
    accept();
}

void TF_PesquisaGlobal::B_CancelaClick() {
    reject();
}

// The word is cleared before defineParametro runs, so a reused window opens with a pattern of
// wildcards only. Without WordSearch the parameter is not touched, since the statement need not
// have one.
void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        defineParametro();
    }
    Query->close();
    Query->open();
}

// Tries the re-sorted statement and, if it fails to open, shows a message, puts the previous text
// back and reopens it. An Abort is passed on without the message.
void TF_PesquisaGlobal::DBGrid1TitleClick(const QString& campo) {
    const QStringList anterior = Query->sql();
    Query->setSql(ordenaTextoGeracao1(anterior, campo));
    try {
        Query->close();
        Query->open();
    } catch (const db::Abort&) {
        throw;
    } catch (...) {
        ui::desktop().message(text("Erro no filtro!"), ui::MessageKind::Error, ui::Buttons::Ok);
        Query->setSql(anterior);
        Query->close();
        Query->open();
    }
}

void TF_PesquisaGlobal::shown() {
    try {
        FormShow();
    } catch (...) {
        // The caller of Open gets the failure; the window closes as soon as its loop runs.
        falhaAoExibir_ = std::current_exception();
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

bool TF_PesquisaGlobal::enterPressed(QWidget* focus) {
    if (Panel1->isAncestorOf(focus)) {
        B_PesquisaClick();
        DBGrid1->setFocus();
        return true;
    }
    // isAncestorOf is false for the widget itself, so the grid is also compared directly; the
    // ancestor test covers the widgets inside it.
    if (focus == DBGrid1 || DBGrid1->isAncestorOf(focus)) {
        B_OKClick();
        return true;
    }
    return ui::Window::enterPressed(focus);
}

}  // namespace quaro
