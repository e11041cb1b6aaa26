/*
 * Runs the modal window in which a user writes an SQL criterion and picks an ordering for a list's
 * query. preparaFiltro loads the base statement, criterion, extra condition and ordering, and must
 * come before Filtro, which reads them back from the widgets, copies the query's columns and
 * parameters and then confirms directly or shows the window. The operator buttons only append text
 * to MemoWhere. Confirming builds two statements with MontaComandos, opens the proving one on
 * QryTeste and keeps the other in ResultCommand for Filtro to return.
 */
#include "C_FiltroGlobal.h"

#include "FilterValueLiterals.h"
#include "SearchSql.h"
#include "base/StatementMarkers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"
#include "ui/ToolButton.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <functional>
#include <utility>

namespace quaro {
namespace {

// Marks a descending entry in the ordering list, as in "PESO desc". The leading space is part of
// it, and both chop() and left() below rely on its length of five.
const QString kDesc = QStringLiteral(" desc");

void mensagemErro(const QString& texto) {
    ui::desktop().message(texto, ui::MessageKind::Error, ui::Buttons::Ok);
}

// Quotes an item that is empty or holds a blank, control character, comma or quote, so that it
// stays one item once joined by commas. "NOME" is left bare, while "PESO desc" is quoted as a
// whole and put right afterwards by TextoOrdem.
QString itemComma(const QString& item) {
    bool citar = item.isEmpty();
    for (const QChar c : item)
        if (c == QLatin1Char(' ') || c < QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('"'))
            citar = true;
    return citar ? statement::quotedIdentifier(item) : item;
}

// The field type a parameter's value stands for (a parameter has no declared type of its own).
db::FieldType tipoDoValor(const QVariant& valor) {
    // Tested before the type, because a null QVariant can still carry one.
    if (valor.isNull())
        return db::FieldType::Unknown;
    switch (valor.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return db::FieldType::Float;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            return db::FieldType::Integer;
        case QMetaType::QString:
        case QMetaType::QChar:
            return db::FieldType::Text;
        case QMetaType::QByteArray:
            return db::FieldType::Blob;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            return db::FieldType::DateTime;
        default:
            return db::FieldType::Unknown;
    }
}

QStringList itens(const QListWidget* lista) {
    QStringList texto;
    for (int i = 0; i < lista->count(); ++i) texto << lista->item(i)->text();
    return texto;
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* owner) : ui::Window(owner, "TF_FiltroGlobal") {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    ui::bindText(this, "windowTitle", translationContext(), "Filtro");
    setModal(true);
    B_OK = addButton(QStringLiteral("B_OK"), "&OK", "");
    B_Cancela = addButton(QStringLiteral("B_Cancela"), "&Cancela", "");
    QryTeste = new db::Query(this);

    // Creates the widgets that botao() searches and the connections below use, so it has to run
    // before them.
    setupUi(content());
    ui::followLanguage(*this, content());
    // What each operator button of the form adds to the criterion, by its caption.
    const auto comparacao = [this](const char* titulo, const char* op) {
        // The caption is passed to text() at each click, not once here. Keeping the bare pointers
        // works because they point to string literals, which outlive the constructor.
        return [this, titulo, op] { acrescenta(Expressao(text(titulo), QString::fromLatin1(op))); };
    };
    const std::pair<const char*, std::function<void()>> operadores[] = {
        {"=", comparacao("Valor igual a", "=")},
        {"(", [this] { acrescenta(QStringLiteral(" ( ")); }},
        {")", [this] { acrescenta(QStringLiteral(" ) ")); }},
        {"<>", comparacao("Diferente de", "<>")},
        {"Iniciado por", [this] { acrescenta(ExpressaoLike(1)); }},
        {"OU", [this] { acrescenta(QStringLiteral(" OR ")); }},
        {"E", [this] { acrescenta(QStringLiteral(" AND ")); }},
        {"Finalizado por", [this] { acrescenta(ExpressaoLike(3)); }},
        {"Contendo", [this] { acrescenta(ExpressaoLike(2)); }},
        {"Período", [this] { B_PeriodoClick(); }},
        {"<=", comparacao("Menor ou igual a", "<=")},
        {"<", comparacao("Menor que", "<")},
        {">=", comparacao("Maior ou igual a", ">=")},
        {">", comparacao("Maior que", ">")},
    };
    // Each caption in the table must equal the "legenda" property of a button in the form, accents
    // included; for one without a match botao() returns null.
    for (const auto& [legenda, acao] : operadores) ui::onClick(botao(QString::fromUtf8(legenda)), this, acao);

    ui::onClick(B_OK, this, &TF_FiltroGlobal::B_OKClick);
    ui::onClick(B_Cancela, this, &TF_FiltroGlobal::B_CancelaClick);
    ui::onClick(B_Limpar, this, &TF_FiltroGlobal::B_LimparClick);
    ui::onClick(B_Restaurar, this, &TF_FiltroGlobal::B_RestaurarClick);
    ui::onClick(B_Adiciona, this, &TF_FiltroGlobal::B_AdicionaClick);
    ui::onClick(B_Remove, this, &TF_FiltroGlobal::B_RemoveClick);
    // The signal's item is ignored: the called method works on the current, selected item, as it
    // does for the button.
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
            ui::guardedSlot([this] { B_AdicionaClick(); }));
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
            ui::guardedSlot([this] { B_RemoveClick(); }));
}

// Compares the "legenda" property and not the text on the button, so the caption shown can differ
// from the key used here. Returns the first match, or null.
QPushButton* TF_FiltroGlobal::botao(const QString& legenda) const {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->property("legenda").toString() == legenda)
            return b;
    return nullptr;
}

// Returns the new statement once it is proved, or the query's present text when the user cancels.
// With Oculto no window is shown, and a failed proof ends in db::Abort.
QString TF_FiltroGlobal::Filtro(db::Query* MainTable, bool Oculto) {
    // Kept for tipoDoCampo(), which looks up column types while the buttons are in use.
    MTable = MainTable;
    ParametersValues.clear();
    ParametersCount = int(MainTable->params().size());
    // A copy of the parameters as they are now; confirma() binds them to the proof by name,
    // reading position 1 for the name and position 0 for the value.
    for (const db::Param& p : MainTable->params())
        ParametersValues.push_back(QVariantList{p.value, p.name, int(tipoDoValor(p.value))});
    // Read before the lists are rebuilt, so that a column already in the ordering is not offered
    // again. An entry "PESO desc" hides PESO as well, hence the two comparisons below.
    const QStringList escolhidos = itens(ListFieldOrderSelect);
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    for (int i = 0; i < MainTable->fieldCount(); ++i) {
        const QString nome = MainTable->field(i).fieldName();
        ListFieldWhere->addItem(nome);
        if (!escolhidos.contains(nome) && !escolhidos.contains(nome + kDesc))
            ListFieldOrder->addItem(nome);
    }
    // The text that B_RestaurarClick brings back; it is taken anew at each call.
    StrWhere = MemoWhere->toPlainText();
    if (Oculto) {
        // confirma() has already shown the error, so Abort only has to stop the caller.
        if (!confirma())
            throw db::Abort();
        return ResultCommand;
    }
    if (showModal() == QDialog::Accepted)
        return ResultCommand;
    return MainTable->sqlText();
}

// A list widget can have a current item that is not selected; only a selected one counts, and
// otherwise the result is empty.
QString TF_FiltroGlobal::campoSelecionado() const {
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

// Unknown when no query was given yet or it has no column of that name.
db::FieldType TF_FiltroGlobal::tipoDoCampo(const QString& campo) const {
    const db::Field* f = MTable != nullptr ? MTable->findField(campo) : nullptr;
    return f != nullptr ? f->dataType() : db::FieldType::Unknown;
}

// Moves the cursor to the end first, so a button's text lands after the criterion wherever the
// user left the caret. The empty text of a cancelled or refused prompt adds nothing.
void TF_FiltroGlobal::acrescenta(const QString& texto) {
    if (texto.isEmpty())
        return;
    MemoWhere->moveCursor(QTextCursor::End);
    MemoWhere->insertPlainText(texto);
}

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    // A cancelled prompt and an empty answer both become an empty string, which ends below without
    // adding text.
    const QString valor = ui::desktop().inputBox(titulo, QString(), QString()).value_or(QString());
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        mensagemErro(QStringLiteral("Selecione um campo disponível!"));
        return {};
    }
    if (valor.isEmpty())
        return {};
    // The column's type decides how the value is written; no result means the value does not fit
    // it, which is reported as an invalid date.
    const std::optional<QString> formatado = search::formatFilterValue(tipoDoCampo(campo), valor);
    if (!formatado) {
        mensagemErro(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
        return {};
    }
    return QLatin1Char(' ') + statement::quotedIdentifier(campo) + QLatin1Char(' ') + operador +
           QLatin1Char(' ') + *formatado;
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const QString campo = campoSelecionado();
    // Thrown as an error here, whereas Expressao shows a message and returns empty.
    if (campo.isEmpty())
        throw db::Error(text("Nenhum campo foi selecionado !"));
    const char* titulos[] = {"Iniciado por", "Contendo", "Finalizado por"};
    const QString valor = ui::desktop()
                              .inputBox(text(titulos[std::clamp(opcao, 1, 3) - 1]), QString(), QString())
                              .value_or(QString())
                              .trimmed();
    if (valor.isEmpty())
        return {};
    const QString p = QStringLiteral("%");
    // The wildcard goes where the text may vary: for "Ana", option 1 gives "Ana%", option 3 gives
    // "%Ana" and option 2 gives "%Ana%".
    const QString padrao = opcao == 1   ? QString(valor + p)
                           : opcao == 3 ? QString(p + valor)
                                        : QString(p + valor + p);
    // The pattern is written as a literal without looking at the column's type, unlike the values
    // of the other comparisons.
    return QLatin1Char(' ') + statement::quotedIdentifier(campo) + QStringLiteral(" like ") +
           search::literalSql(padrao);
}

void TF_FiltroGlobal::B_PeriodoClick() {
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        mensagemErro(QStringLiteral("Selecione um campo disponível!"));
        return;
    }
    const QString inicio =
        ui::desktop().inputBox(text("Valor Inicial"), QString(), QString()).value_or(QString());
    const QString fim = ui::desktop().inputBox(text("Valor Final"), QString(), QString()).value_or(QString());
    const std::optional<QString> a = search::formatFilterValue(tipoDoCampo(campo), inicio);
    const std::optional<QString> b = search::formatFilterValue(tipoDoCampo(campo), fim);
    // Both bounds must be accepted, or nothing is added to the criterion.
    if (!a || !b) {
        mensagemErro(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
        return;
    }
    // BETWEEN includes both bounds.
    acrescenta(QLatin1Char(' ') + statement::quotedIdentifier(campo) + QStringLiteral(" BETWEEN ") + *a +
               QStringLiteral(" AND ") + *b);
}

void TF_FiltroGlobal::B_LimparClick() {
    MemoWhere->clear();
}

void TF_FiltroGlobal::B_RestaurarClick() {
    MemoWhere->setPlainText(StrWhere);
}

void TF_FiltroGlobal::B_AdicionaClick() {
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (item == nullptr || !item->isSelected())
        return;
    // Added before the old item is deleted, because its text is still needed.
    ListFieldOrderSelect->addItem(item->text() + (ckDesc->isChecked() ? kDesc : QString()));
    // takeItem gives up the list's ownership, so the item has to be deleted here.
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
}

void TF_FiltroGlobal::B_RemoveClick() {
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (item == nullptr || !item->isSelected())
        return;
    QString nome = item->text();
    // Takes the mark off so that the plain column name returns to the available list, at its end
    // and not at its former place.
    if (nome.endsWith(kDesc))
        nome.chop(kDesc.size());
    ListFieldOrder->addItem(nome);
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
}

// The reverse of TextoOrdem. From NOME,"PESO" desc it reads NOME up to the comma, then the quoted
// PESO, then the remainder "desc", and returns "NOME" and "PESO desc".
QStringList TF_FiltroGlobal::ItensOrdem(const QString& texto) {
    QStringList itens;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        while (i < n && texto[i].isSpace()) ++i;
        if (i >= n)
            break;
        QString nome;
        if (texto[i] == QLatin1Char('"')) {
            // A quoted name; a doubled quote inside stands for one.
            for (++i; i < n; ++i) {
                if (texto[i] == QLatin1Char('"')) {
                    if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                        nome += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    // Steps past the closing quote, so the search for the comma starts after the
                    // name and a comma inside the quotes does not split it.
                    ++i;
                    break;
                }
                nome += texto[i];
            }
        }
        const qsizetype virgula = texto.indexOf(QLatin1Char(','), i);
        const qsizetype fim = virgula < 0 ? n : virgula;
        // After a quoted name this is what follows it, such as "desc"; for an unquoted item it is
        // the whole item.
        const QString resto = texto.mid(i, fim - i).trimmed();
        if (!resto.isEmpty())
            nome = nome.isEmpty() ? resto : nome + QLatin1Char(' ') + resto;
        // Brings "DESC" or "Desc" to the exact form of kDesc, which the case-sensitive tests in
        // Filtro and B_RemoveClick expect. Both forms have the same length.
        if (nome.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive))
            nome = nome.left(nome.size() - kDesc.size()) + kDesc;
        // Empty items are dropped: "NOME,,PESO" gives two entries.
        if (!nome.isEmpty())
            itens << nome;
        // Skips the comma. After the last item fim equals n, so i passes the end and the loop
        // stops.
        i = fim + 1;
    }
    return itens;
}

// Fills only the chosen ordering; the list of available columns is rebuilt by Filtro, which leaves
// out the entries set here.
void TF_FiltroGlobal::preparaFiltro(const QString& sqlMainTable, const QString& criterio,
                                    const QString& condicaoExtra, const QString& ordem) {
    SQL_MAINTABLE = sqlMainTable;
    MemoWhere->setPlainText(criterio);
    CONDICAO_EXTRA = condicaoExtra;
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(ItensOrdem(ordem));
}

// Hands the parameter rows over and forgets them, so a second call returns nothing until Filtro
// runs again. The clear() matters because a moved-from vector has no guaranteed content.
std::vector<QVariantList> TF_FiltroGlobal::tiraParametros() {
    std::vector<QVariantList> linhas = std::move(ParametersValues);
    ParametersValues.clear();
    ParametersCount = 0;
    return linhas;
}

QString TF_FiltroGlobal::criterio() const {
    return MemoWhere->toPlainText();
}

QString TF_FiltroGlobal::ordem() const {
    return TextoOrdem(itens(ListFieldOrderSelect));
}

QString TF_FiltroGlobal::TextoOrdem(const QStringList& ordem) {
    QStringList partes;
    for (const QString& item : ordem) partes << itemComma(item);
    QString texto = partes.join(QLatin1Char(',')).trimmed();
    static const QRegularExpression descAspas(QStringLiteral(" desc\""),
                                              QRegularExpression::CaseInsensitiveOption);
    // Moves the closing quote in front of the mark: "NOME" and "PESO desc" are joined as
    // NOME,"PESO desc" and become NOME,"PESO" desc.
    texto.replace(descAspas, QStringLiteral("\" desc"));
    return texto;
}

TF_FiltroGlobal::Comandos TF_FiltroGlobal::MontaComandos(const QString& sqlMainTable, const QString& criterio,
                                                         const QString& condicaoExtra,
                                                         const QStringList& ordem) {
    const bool temCriterio = !criterio.trimmed().isEmpty();
    const bool temExtra = !condicaoExtra.trimmed().isEmpty();
    QString condicao;
    // The parentheses keep an OR inside one part from reaching the other: A = 1 OR B = 2 with the
    // extra C = 3 becomes (A = 1 OR B = 2) AND (C = 3). A criterion alone is wrapped too, so that
    // the proof's "and 1 = 0" applies to all of it.
    if (temCriterio && temExtra)
        condicao = QLatin1Char('(') + criterio + QStringLiteral(") AND (") + condicaoExtra + QLatin1Char(')');
    else if (temCriterio)
        condicao = QLatin1Char('(') + criterio + QLatin1Char(')');
    else if (temExtra)
        condicao = QLatin1Char('(') + condicaoExtra + QLatin1Char(')');
    const QString textoOrdem = ordem.isEmpty() ? QString() : TextoOrdem(ordem);
    // As a subquery the base statement keeps its own conditions, and the criterion can name its
    // result columns, computed ones included.
    const QString base = QStringLiteral("SELECT * FROM ( ") + sqlMainTable + QStringLiteral(") X");
    const QString fim = textoOrdem.isEmpty()
                            ? QString()
                            : statement::kOrderByMarker + QStringLiteral(" order by ") + textoOrdem;
    Comandos c;
    c.resultado =
        base + (condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao.trimmed()) + fim;
    // Carries the same condition and ordering as the result, so the database checks both, while 1
    // = 0 keeps rows from coming back.
    c.prova =
        base +
        (condicao.isEmpty() ? QStringLiteral(" where 1 = 0")
                            : QStringLiteral(" where ") + condicao.trimmed() + QStringLiteral(" and 1 = 0")) +
        fim;
    return c;
}

bool TF_FiltroGlobal::confirma() {
    const Comandos c =
        MontaComandos(SQL_MAINTABLE, MemoWhere->toPlainText(), CONDICAO_EXTRA, itens(ListFieldOrderSelect));
    QryTeste->setSql(c.prova);
    // Bound by name; a parameter that the proof does not have is skipped.
    for (const QVariantList& p : ParametersValues)
        if (db::Param* alvo = QryTeste->findParam(p.value(1).toString()))
            alvo->value = p.value(0);
    try {
        // Lives only inside the try block, so the wait cursor is gone before the handler shows its
        // message.
        const ui::WaitCursor espera;  // trying the criterion can take long on a large table
        QryTeste->open();
        QryTeste->close();
    } catch (const std::exception& e) {
        QryTeste->close();
        // db::Error carries its own message text; for other exceptions what() is read as UTF-8.
        const auto* erro = dynamic_cast<const db::Error*>(&e);
        mensagemErro(
            QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") +
            (erro != nullptr ? erro->message() : QString::fromUtf8(e.what())));
        return false;
    }
    // Set only after the proof has opened, so a failed attempt does not change the earlier result.
    ResultCommand = c.resultado;
    return true;
}

void TF_FiltroGlobal::B_OKClick() {
    // On failure the window stays open with its contents, and the user can correct the criterion.
    if (confirma())
        accept();
}

void TF_FiltroGlobal::B_CancelaClick() {
    reject();
}

}  // namespace quaro
