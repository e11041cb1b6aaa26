/*
 * Lets the user filter a query through a grid of criterion rows, each with connector, column,
 * operator and two values, held in the scratch dataset Q_Criterio. Filtro loads the query's
 * columns and parameter values, shows the window and reads the rows with criterios(). MontaFiltro
 * then replaces the marked WHERE part of the statement, and QryTeste opens a proving version. Only
 * after that succeeds does the caller's query receive the new text and reopen, and OK tells
 * whether it got that far.
 */
#include "C_FiltroGlobal2.h"

#include "FilterValueLiterals.h"
#include "SearchSql.h"
#include "base/StatementMarkers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"
#include "ui/ToolButton.h"

namespace quaro {
namespace {

// The words offered in the OPERADOR box are the same ones condicao() compares, so a new operator
// needs an entry here and a branch there; without the branch it ends as an unknown operator.
const QStringList& operadores() {
    static const QStringList lista{
        QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
        QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
        QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
        QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
    return lista;
}

QString mensagemData() {
    return QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
}

// Writes a value as SQL for the type of its column, or for Unknown when the query has no such
// column. A value that does not fit throws FalhaFiltro, which Filtro catches and shows.
QString formata(db::Query& tipos, const QString& campo, const QString& valor) {
    const db::Field* f = tipos.findField(campo.trimmed());
    const std::optional<QString> texto =
        search::formatFilterValue(f ? f->dataType() : db::FieldType::Unknown, valor);
    if (!texto)
        throw FalhaFiltro{mensagemData()};
    return *texto;
}

// The SQL operator and the value part of one criterion row.
QString condicao(db::Query& tipos, const CriterioFiltro& c) {
    const QString v1 = c.valor1.trimmed();
    const QString p = QStringLiteral("%");
    static const std::pair<const char*, const char*> comparacoes[] = {{"IGUAL", "="}, {"DIFERENTE", "<>"},
                                                                      {"MAIOR", ">"}, {"MAIOR IGUAL", ">="},
                                                                      {"MENOR", "<"}, {"MENOR IGUAL", "<="}};
    // Whole words are compared, so "MAIOR" does not catch "MAIOR IGUAL" and the order of the table
    // does not matter.
    for (const auto& [palavra, sql] : comparacoes)
        if (c.operador == QLatin1String(palavra))
            return QString::fromLatin1(sql) + QLatin1Char(' ') + formata(tipos, c.campo, v1);
    // Here and in the next two branches the wildcard joins the value before formatting, so it ends
    // up inside the literal: "Ana" becomes "Ana%", "%Ana" or "%Ana%".
    if (c.operador == QLatin1String("INICIADO"))
        return QStringLiteral("LIKE ") + formata(tipos, c.campo, v1 + p);
    if (c.operador == QLatin1String("FINALIZADO"))
        return QStringLiteral("LIKE ") + formata(tipos, c.campo, p + v1);
    if (c.operador == QLatin1String("CONTENDO"))
        return QStringLiteral("LIKE ") + formata(tipos, c.campo, p + v1 + p);
    if (c.operador == QLatin1String("ENTRE"))  // only the second value is trimmed
        return QStringLiteral("BETWEEN ") + formata(tipos, c.campo, c.valor1) + QStringLiteral(" AND ") +
               formata(tipos, c.campo, c.valor2.trimmed());
    if (c.operador == QLatin1String("DENTRO")) {
        // The typed list is split into values; it can carry nothing but values.
        const db::Field* f = tipos.findField(c.campo.trimmed());
        const std::optional<QString> lista =
            search::formatFilterList(f ? f->dataType() : db::FieldType::Unknown, v1);
        if (!lista)
            throw FalhaFiltro{mensagemData()};
        return QStringLiteral("IN ") + *lista;
    }
    // The one operator that uses neither value.
    if (c.operador == QLatin1String("NULO"))
        return QStringLiteral("IS NULL ");
    throw FalhaFiltro{QStringLiteral("Operador desconhecido: ") + c.operador};
}

// Binds by position, first value to first parameter, and stops at the shorter of the two lists.
void defineParametros(db::Query& q, const QVariantList& valores) {
    const std::vector<db::Param>& ps = q.params();
    for (size_t i = 0; i < ps.size() && int(i) < valores.size(); ++i) q.setParam(ps[i].name, valores[int(i)]);
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* owner) : ui::Window(owner, "TF_FiltroGlobal2") {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    ui::bindText(this, "windowTitle", translationContext(), "Filtro");
    setModal(true);
    resize(602, 309 + 37);
    B_OK = addButton(QStringLiteral("B_OK"), "&OK", "");
    B_Cancela = addButton(QStringLiteral("B_Cancela"), "&Cancela", "");

    Q_Criterio = new db::Query(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    // Returns no rows; it serves only to give the dataset its five text columns and their widths.
    // The criteria exist just as rows appended on the client.
    Q_Criterio->setSql(
        QStringList{QStringLiteral("select rpad(' ',2) conector, rpad(' ',30) campo, rpad(' ',15) operador,"),
                    QStringLiteral("       rpad(' ',40) valor1, rpad(' ',40) valor2"),
                    QStringLiteral("  from dual where 1 = 0")});
    Q_Criterio->setCachedUpdates(true);
    // The three update statements are bare SQL comments, so posting a criterion has nothing to
    // write to the database.
    Q_Criterio->setUpdateSql(db::UpdateSql{{QStringLiteral("/* nada a gravar */")},
                                           {QStringLiteral("/* nada a gravar */")},
                                           {QStringLiteral("/* nada a gravar */")}});
    // A new row starts as "E", "IGUAL" and the query's first column, but a CAMPO that already has
    // a value is kept.
    Q_Criterio->onNewRecord = [this](db::Query& q) {
        q.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
        q.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
        if (q.fieldByName(QStringLiteral("CAMPO")).asString().trimmed().isEmpty())
            q.fieldByName(QStringLiteral("CAMPO")).setValue(CampoDefault);
    };
    // Reacts to the operator alone; the value fields that operadorAlterado() clears do not lead
    // back into it.
    connect(Q_Criterio, &db::Query::fieldChanged, this, [this](int campo) {
        if (Q_Criterio->field(campo).fieldName() == QLatin1String("OPERADOR"))
            ui::guarded([this] { operadorAlterado(); });
    });
    // Moving to another row only adjusts the editors; no value is cleared.
    connect(Q_Criterio, &db::Query::currentChanged, this, [this] { ajustaValores(); });
    QryTeste = new db::Query(this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));

    setupUi(content());
    ui::followLanguage(*this, content());
    CONECTOR->setItems({QStringLiteral("E"), QStringLiteral("OU")});
    OPERADOR->setItems(operadores());
    for (ui::DBComboBox* c : {CONECTOR, CAMPO, OPERADOR}) c->setDataSource(Q_Criterio);
    VALOR1->setDataSource(Q_Criterio);
    VALOR2->setDataSource(Q_Criterio);
    GradeCriterios->setDataSource(Q_Criterio);

    ui::onClick(B_OK, this, &TF_FiltroGlobal2::B_OKClick);
    ui::onClick(B_Cancela, this, &TF_FiltroGlobal2::B_CancelaClick);
    ui::onClick(NavegadorInserir, this, &TF_FiltroGlobal2::NovoCriterio);
    ui::onClick(NavegadorExcluir, this, &TF_FiltroGlobal2::ExcluiCriterio);
}

void TF_FiltroGlobal2::B_OKClick() {
    // Posts the row still being edited, so that it counts as a criterion.
    if (Q_Criterio->isActive())
        Q_Criterio->post();
    accept();
}

void TF_FiltroGlobal2::B_CancelaClick() {
    reject();
}

void TF_FiltroGlobal2::NovoCriterio() {
    // The dataset is opened on first need, since append() requires an open one.
    if (!Q_Criterio->isActive())
        Q_Criterio->open();
    Q_Criterio->append();
}

void TF_FiltroGlobal2::ExcluiCriterio() {
    if (Q_Criterio->isActive() && !Q_Criterio->isEmpty())
        Q_Criterio->deleteRecord();
}

// Clears the values the new operator does not use, so that no leftover from the previous one stays
// in the row: "NULO" drops both, and anything but "ENTRE" drops the second.
void TF_FiltroGlobal2::operadorAlterado() {
    const QString op = Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).asString();
    if (op == QLatin1String("NULO"))
        Q_Criterio->fieldByName(QStringLiteral("VALOR1")).clear();
    if (op != QLatin1String("ENTRE"))
        Q_Criterio->fieldByName(QStringLiteral("VALOR2")).clear();
    ajustaValores();
}

// Opens the editors to suit the current operator: none for "NULO", both for "ENTRE", otherwise
// only the first. With no row the operator is empty, which leaves VALOR1 editable and VALOR2
// read-only.
void TF_FiltroGlobal2::ajustaValores() {
    const db::Field* f = Q_Criterio->isActive() ? Q_Criterio->findField(QStringLiteral("OPERADOR")) : nullptr;
    const QString op = f != nullptr && !Q_Criterio->isEmpty() ? f->asString() : QString();
    VALOR1->setReadOnly(op == QLatin1String("NULO"));
    VALOR1->setCursor(op == QLatin1String("NULO") ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    VALOR2->setReadOnly(op != QLatin1String("ENTRE"));
}

std::vector<CriterioFiltro> TF_FiltroGlobal2::criterios() {
    std::vector<CriterioFiltro> lista;
    if (!Q_Criterio->isActive())
        return lista;
    // Posting comes before the walk so that pending edits are included. The cursor moves through
    // the rows and is put back on the first one, not on the row the user had.
    Q_Criterio->post();
    Q_Criterio->first();
    while (!Q_Criterio->eof()) {
        const auto v = [&](const char* nome) {
            return Q_Criterio->fieldByName(QString::fromLatin1(nome)).asString();
        };
        lista.push_back(CriterioFiltro{v("CONECTOR"), v("CAMPO"), v("OPERADOR"), v("VALOR1"), v("VALOR2")});
        Q_Criterio->next();
    }
    Q_Criterio->first();
    return lista;
}

TF_FiltroGlobal2::Linhas TF_FiltroGlobal2::MontaFiltro(const QStringList& sql,
                                                       const std::vector<CriterioFiltro>& criterios,
                                                       db::Query& tipos) {
    QStringList linhas = sql;
    // Index of the last line with each marker, negative when there is none.
    const int w = statement::lastLineWith(linhas, statement::kWhereMarker);
    const int o = statement::lastLineWith(linhas, statement::kOrderByMarker);
    QStringList ordem;
    if (o >= 0) {
        ordem = linhas.mid(o);
        linhas = linhas.mid(0, o);
    }
    // Drops the previous filter, which would otherwise pile up with the new one. The size test
    // skips a marker that already went away with the ordering.
    if (w >= 0 && w < linhas.size())
        linhas = linhas.mid(0, w);
    bool primeira = true;
    for (const CriterioFiltro& c : criterios) {
        // Writes the marker again along with WHERE, so the next call can find and replace this
        // filter.
        if (primeira)
            linhas << statement::kWhereMarker << QStringLiteral("WHERE ");
        // The first row's connector is ignored; after it "OU" gives OR and anything else gives
        // AND.
        const QString conector = primeira                                      ? QString()
                                 : c.conector.trimmed() == QLatin1String("OU") ? QStringLiteral("OR")
                                                                               : QStringLiteral("AND");
        linhas << conector + QStringLiteral("  \"") + c.campo.trimmed() + QStringLiteral("\" ") +
                      condicao(tipos, c);
        primeira = false;
    }
    Linhas resultado;
    resultado.prova = linhas;
    // Without criteria there is no WHERE to extend, so the proof brings its own. In that case nova
    // is the statement without its earlier filter, which is how an empty grid removes it.
    resultado.prova << (criterios.empty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
    resultado.nova = linhas + ordem;
    return resultado;
}

void TF_FiltroGlobal2::Filtro(db::Query* MTable) {
    QStringList nomes;
    for (int i = 0; i < MTable->fieldCount(); ++i) nomes << MTable->field(i).fieldName();
    CAMPO->setItems(nomes);
    // Empty when the query has no columns, as value() does not fail on a missing index.
    CampoDefault = nomes.value(0);
    ParametersValues.clear();
    for (const db::Param& p : MTable->params()) ParametersValues << p.value;
    // Clears the copied parameter values however the function is left, by an early return or by an
    // exception.
    struct Esquece {
        QVariantList& valores;
        ~Esquece() { valores.clear(); }
    } esquece{ParametersValues};

    // Works on a copy, so MTable keeps its statement if the user cancels or the proof fails.
    const QStringList copia = MTable->sql();
    // Opened only when closed, so the criteria from an earlier use of this window are still there.
    if (!Q_Criterio->isActive())
        Q_Criterio->open();
    Q_Criterio->first();
    ajustaValores();
    // Reset before the first return; it becomes true only at the very end.
    OK = false;
    if (showModal() != QDialog::Accepted)
        return;

    Linhas linhas;
    try {
        // criterios() runs after the window has closed. A value or operator that cannot be written
        // as SQL ends here with a message and an unchanged query.
        linhas = MontaFiltro(copia, criterios(), *MTable);
    } catch (const FalhaFiltro& falha) {
        ui::desktop().message(falha.mensagem, ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    // Trying the criterion and opening the filtered list can take long on a large table.
    ui::WaitCursor espera;
    QryTeste->setSql(linhas.prova);
    defineParametros(*QryTeste, ParametersValues);
    bool abriu = false;
    try {
        QryTeste->open();
        abriu = true;
    } catch (const std::exception&) {
        abriu = false;
    }
    // Closed on both paths, and before the message, as only the outcome of opening matters.
    QryTeste->close();
    if (!abriu) {
        ui::desktop().message(text("Erro no Critério de Seleção!"), ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    // Values are bound after the new text is set and before the query opens.
    MTable->setSql(linhas.nova);
    defineParametros(*MTable, ParametersValues);
    MTable->open();
    // Not reached when open() throws, so OK stays false then.
    OK = true;
}

}  // namespace quaro
