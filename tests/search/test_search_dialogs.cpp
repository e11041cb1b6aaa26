// The search dialogs and filter builders on a real product database, offscreen, with scripted
// desktop answers.

#include "CapturedErrors.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "search/C_FiltroGlobal.h"
#include "search/C_FiltroGlobal2.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"
#include "search/SearchSql.h"
#include "ui/DBGrid.h"
#include "ui/ErrorRouting.h"
#include "ui/ScriptedDesktop.h"
#include "ui/ToolButton.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace quaro;

namespace {

// A search statement is kept as a list of lines, and these two marker comments show where its
// changeable parts begin. The condition goes between W and O and the ordering after O, so one can
// be replaced without parsing the other. The expected lists below must match these texts exactly.
const QString W = QStringLiteral("/* Clausula WHERE */");
const QString O = QStringLiteral("/* Clausula ORDER BY */");

// The case mode acts on both sides of the comparison: the column is wrapped in Upper or Lower and
// the typed text is converted to match. Identico leaves both as they are. The operator decides
// whether the value becomes a LIKE pattern or is compared directly.
TEST(SearchSql, TheWhereLineForEachCaseModeAndOperator) {
    using search::ModoCaixa;
    // Traced through the first row: " silva " loses its outer blanks, becomes SILVA and, for
    // Contendo, gets a percent sign at both ends. Iniciado puts it at the end and Finalizado at
    // the start. In joão the ã stays as typed, giving JOãO, and an apostrophe in the text is
    // doubled to stay inside the SQL literal.
    const struct {
        ModoCaixa modo;
        const char* operador;
        QString texto;
        QString esperado;
    } cases[] = {
        {ModoCaixa::Maiusculas, "Contendo", QStringLiteral(" silva "),
         QStringLiteral("WHERE Upper(\"Nome\") LIKE '%SILVA%'")},
        {ModoCaixa::Maiusculas, "Iniciado", QStringLiteral("joão"),
         QStringLiteral("WHERE Upper(\"Nome\") LIKE 'JOãO%'")},
        {ModoCaixa::Minusculas, "Finalizado", QStringLiteral("SA"),
         QStringLiteral("WHERE Lower(\"Nome\") LIKE '%sa'")},
        {ModoCaixa::Identico, "=", QStringLiteral("Ana"), QStringLiteral("WHERE \"Nome\" = 'Ana'")},
        {ModoCaixa::Identico, "<>", QStringLiteral("d'avila"),
         QStringLiteral("WHERE \"Nome\" <> 'd''avila'")},
        {ModoCaixa::Maiusculas, ">=", QStringLiteral("b"), QStringLiteral("WHERE Upper(\"Nome\") >= 'B'")},
        {ModoCaixa::Maiusculas, "Contendo", QStringLiteral("D'AVILA"),
         QStringLiteral("WHERE Upper(\"Nome\") LIKE '%D''AVILA%'")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            search::linhaWhere(QStringLiteral("Nome"), QString::fromLatin1(c.operador), c.texto, c.modo),
            c.esperado)
            << c.operador;
}

TEST(SearchSql, SearchAndTitleClickRewriteOnlyTheirPart) {
    // The wrapper takes the first three lines, then come W, O and the ordering, so mid(3) in the
    // checks below starts at the W marker. The blanks around Nome are dropped before it is quoted.
    const QStringList aberto =
        search::embrulhaPesquisa(QStringLiteral("select 1 a from dual"), QStringLiteral(" Nome "));
    EXPECT_EQ(aberto, (QStringList{QStringLiteral("SELECT * FROM ("), QStringLiteral("select 1 a from dual"),
                                   QStringLiteral(")"), W, O, QStringLiteral("ORDER BY \"Nome\"")}));
    const QStringList pesquisa = search::aplicaPesquisa(aberto, QStringLiteral("WHERE x"));
    EXPECT_EQ(pesquisa.mid(3),
              (QStringList{W, QStringLiteral("WHERE x"), O, QStringLiteral("ORDER BY \"Nome\"")}));
    // The second search has to replace WHERE x. If it were added beside the old line, the
    // statement would hold two WHERE clauses.
    const QStringList outra = search::aplicaPesquisa(pesquisa, QStringLiteral("WHERE y"));
    EXPECT_EQ(outra.mid(3),
              (QStringList{W, QStringLiteral("WHERE y"), O, QStringLiteral("ORDER BY \"Nome\"")}));
    // Sorting replaces what follows O and leaves the current WHERE y in place. The quote in the
    // column name is doubled, so A"B is written as "A""B".
    const QStringList ordenada = search::ordenaPesquisa(outra, QStringLiteral("A\"B"));
    EXPECT_EQ(ordenada.mid(3),
              (QStringList{W, QStringLiteral("WHERE y"), O, QStringLiteral("ORDER BY \"A\"\"B\"")}));
}

// Column names reach the statement as quoted identifiers, so a quote inside one cannot end it.
TEST(SearchSql, AQuoteInAColumnNameIsDoubledWhereverTheNameIsWritten) {
    EXPECT_EQ(search::linhaWhere(QStringLiteral("A\"B"), QStringLiteral("="), QStringLiteral("x"),
                                 search::ModoCaixa::Identico),
              QStringLiteral("WHERE \"A\"\"B\" = 'x'"));
    EXPECT_EQ(search::embrulhaPesquisa(QStringLiteral("select 1 from dual"), QStringLiteral("A\"B")).last(),
              QStringLiteral("ORDER BY \"A\"\"B\""));
}

// Common ground for the dialog tests: a database with known companies, a connection attached to
// its session, a scripted desktop that answers for the user, and a collector for errors that would
// go to the error dialog. Member order matters: scope is built from desktop and so must follow it,
// and because destruction runs in reverse, the connection goes before the database it was attached
// to.
class SearchTest : public ::testing::Test {
protected:
    // Gives ANA SILVA code 1, D'AVILA 2, JOSE SILVA 3 and MARIA 4, all with uf MS. Later
    // expectations depend on these codes and on exactly two names containing SILVA, so changing
    // the list changes many tests. The name is bound as a parameter, which is why the apostrophe
    // needs no doubling here.
    SearchTest() {
        connection.attach(&database.session());
        const char* nomes[] = {"ANA SILVA", "D'AVILA", "JOSE SILVA", "MARIA"};
        int id = 1;
        for (const char* n : nomes)
            database.exec(
                QStringLiteral(
                    "insert into quaro_fis.empresa (codigo_empresa, razao_social, uf) values (%1, :n, 'MS')")
                    .arg(id++),
                {{QStringLiteral("n"), QString::fromUtf8(n)}});
    }

    testing_support::TestDatabase database;
    db::Connection connection{QStringLiteral("Data_Base")};
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope{desktop};
    testing_support::CapturedErrors errors;
};

// Column positions matter to the calls of Open: 1 is the code and 2 the name. The aliases contain
// accents and a blank, so the generated conditions must quote them.
const QString kEmpresas =
    QStringLiteral("select codigo_empresa \"Código\", razao_social \"Razão Social\" from quaro_fis.empresa");

// The numbers given to Open count from 1: the column to return, the column to search and the
// operator. Here they mean return the code, search the name and use the third operator, which is
// the "contains" one. The same dialog object serves all three calls, so each call also has to work
// after the one before.
TEST_F(SearchTest, GenerationFiveConfirmsASingleMatchAndReturnsNullOnCancel) {
    TF_PesquisaGlobal5 dlg;
    QStringList linhas;
    int linhasVisiveis = -1;
    // The queued function runs while Open has the dialog up, and what it returns is taken as the
    // dialog's outcome. It must therefore be queued before Open is called, and the locals it
    // captures by reference are checked afterwards.
    desktop.queueModal([&](QDialog&) {
        dlg.Word_Search->setText(QStringLiteral("silva"));
        dlg.B_Localiza->click();  // two rows: the grid stays on the first
        // Count and statement are copied while the dialog is still up, because Open leaves the
        // query closed, as checked further down.
        linhasVisiveis = dlg.Query->recordCount();
        dlg.Word_Search->setText(QStringLiteral("d'avila"));
        dlg.B_Localiza->click();  // one row: confirmed at once
        linhas = dlg.Query->sql();
        return dlg.result();
    });
    // The second search finds D'AVILA alone, so the dialog confirms without a click on OK and Open
    // returns its code, 2.
    const QVariant r = dlg.Open(kEmpresas, 1, 2, 3, search::pgWordSearch);
    EXPECT_EQ(linhasVisiveis, 2);
    EXPECT_EQ(r.toInt(), 2);
    // The WHERE line belongs to the last search, with nothing left of the one for silva. No
    // ordering was passed to Open, so the O marker ends the list.
    EXPECT_EQ(linhas.mid(3),
              (QStringList{W, QStringLiteral("WHERE Upper(\"Razão Social\") LIKE '%D''AVILA%'"), O}));
    EXPECT_FALSE(dlg.Query->isActive());

    desktop.queueModal([&](QDialog&) {
        dlg.B_Cancela->click();
        return dlg.result();
    });
    EXPECT_FALSE(dlg.Open(kEmpresas, 1, 2, 3, search::pgWordSearch).isValid());

    // With no rows there is nothing to confirm by itself, so the script presses OK. Open must then
    // return an invalid value, just as for Cancel, and no error may have been routed.
    desktop.queueModal([&](QDialog&) {
        dlg.Word_Search->setText(QStringLiteral("ninguem"));
        dlg.B_Localiza->click();
        dlg.B_OK->click();
        return dlg.result();
    });
    EXPECT_FALSE(dlg.Open(kEmpresas, 1, 2, 3, search::pgWordSearch).isValid())
        << "an empty list confirmed is null";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The first call searches names starting with J in exact case and returns column 2, the name. The
// second changes search and ordering in turn and checks that neither disturbs the other's lines.
TEST_F(SearchTest, TitleClickKeepsTheSearchAndALaterSearchKeepsTheOrder) {
    TF_PesquisaGlobal5 dlg;
    QStringList depoisDoClique, depoisDaPesquisa;
    QString primeiro;
    desktop.queueModal([&](QDialog&) {
        // Set inside the script because Open receives its own operator, 3, which would give a
        // "contains" search. Index 0 turns J into the pattern J%, matching JOSE SILVA alone.
        dlg.ComboBox2->setCurrentIndex(0);  // Iniciado
        dlg.RadioIdentico->setChecked(true);
        dlg.Word_Search->setText(QStringLiteral("J"));
        dlg.B_Localiza->click();  // JOSE SILVA alone: confirmed
        return dlg.result();
    });
    EXPECT_EQ(dlg.Open(kEmpresas, 2, 2, 3, search::pgWordSearch).toString(), QStringLiteral("JOSE SILVA"));

    // The case mode is not set again here, yet the expected conditions have no Upper around the
    // column: the exact-case choice made in the first call is still in force.
    desktop.queueModal([&](QDialog&) {
        dlg.Word_Search->setText(QStringLiteral("SILVA"));
        dlg.ComboBox2->setCurrentIndex(2);
        dlg.B_Localiza->click();
        // The search for SILVA leaves two rows, so the dialog is still open for the title click.
        // The click replaces the ordering by Razão Social that Open was given.
        dlg.DBGrid1TitleClick(QStringLiteral("Código"));
        depoisDoClique = dlg.Query->sql();
        // All four names contain an A, so this search does not confirm itself either. The ordering
        // by Código survives it and puts code 1 first; field(1) counts from 0 and is therefore the
        // name.
        dlg.Word_Search->setText(QStringLiteral("A"));
        dlg.B_Localiza->click();
        depoisDaPesquisa = dlg.Query->sql();
        primeiro = dlg.Query->field(1).asString();
        return int(QDialog::Rejected);
    });
    dlg.Open(kEmpresas, 1, 2, 3, search::pgWordSearch, QStringLiteral("Razão Social"));
    EXPECT_EQ(depoisDoClique.mid(3), (QStringList{W, QStringLiteral("WHERE \"Razão Social\" LIKE '%SILVA%'"),
                                                  O, QStringLiteral("ORDER BY \"Código\"")}));
    EXPECT_EQ(depoisDaPesquisa.mid(3), (QStringList{W, QStringLiteral("WHERE \"Razão Social\" LIKE '%A%'"), O,
                                                    QStringLiteral("ORDER BY \"Código\"")}));
    EXPECT_EQ(primeiro, QStringLiteral("ANA SILVA"));
}

// Both generations get the same statement with a ROWID column. Generation five hides it in the
// grid and leaves it out of the list of search columns, while generation two shows it in both
// places.
TEST_F(SearchTest, RowidIsHiddenAndLeftOutOfTheColumnsInGenerationFiveOnly) {
    const QString sql =
        QStringLiteral("select rowid \"ROWID\", razao_social \"Nome\" from quaro_fis.empresa");
    TF_PesquisaGlobal5 g5;
    QStringList colunas5;
    // Flags like this start at the opposite of the expected result, so the test fails if the
    // script never runs.
    bool oculta = false;
    QString selecionada;
    desktop.queueModal([&](QDialog&) {
        for (int i = 0; i < g5.ComboBox1->count(); ++i) colunas5 << g5.ComboBox1->itemText(i);
        selecionada = g5.ComboBox1->currentText();
        oculta = g5.DBGrid1->isColumnHidden(0);
        return int(QDialog::Rejected);
    });
    // The search column 2 still means Nome, counted in the select with ROWID included, although
    // Nome is the sole entry in the list.
    g5.Open(sql, 1, 2, 3, search::pgWordSearch);
    EXPECT_EQ(colunas5, QStringList{QStringLiteral("Nome")});
    EXPECT_EQ(selecionada, QStringLiteral("Nome"));
    EXPECT_TRUE(oculta);

    TF_PesquisaGlobal2 g2;
    QStringList colunas2;
    bool oculta2 = true;
    int linhas = 0;
    desktop.queueModal([&](QDialog&) {
        for (int i = 0; i < g2.ComboBox1->count(); ++i) colunas2 << g2.ComboBox1->itemText(i);
        oculta2 = g2.DBGrid1->isColumnHidden(0);
        g2.Word_Search->setText(QStringLiteral("maria"));
        g2.B_Pesquisa->click();  // one row, but generation 2 does not confirm by itself
        linhas = g2.Query->recordCount();
        return g2.result();
    });
    // The search found one row, but nothing confirmed it, so the result is invalid. In this
    // generation the operator list begins with Contendo, so the same number does not mean the same
    // operator as in generation five, where "contains" is the third.
    EXPECT_FALSE(g2.Open(sql, 2, 2, 1, search::pgWordSearch).isValid());
    EXPECT_EQ(colunas2, (QStringList{QStringLiteral("ROWID"), QStringLiteral("Nome")}));
    EXPECT_FALSE(oculta2);
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(g2.ComboBox2->itemText(0), QStringLiteral("Contendo"));
}

// This generation has no arguments to Open: the caller first sets the statement, the result column
// and the WordSearch flag. The typed text goes in through the :WordSearch parameter, so the
// statement must contain it when the flag is on.
TEST_F(SearchTest, GenerationOneKeepsEveryColumnAndAlternatesTheOrder) {
    TF_PesquisaGlobal dlg;
    dlg.Query->setSql(
        QStringLiteral("select codigo_empresa, razao_social from quaro_fis.empresa where upper(razao_social) "
                       "like :WordSearch"));
    dlg.ResultField = 2;
    dlg.WordSearch = true;
    QString ordem1, ordem2;
    desktop.queueModal([&](QDialog&) {
        dlg.Word_Search->setText(QStringLiteral("silva"));
        dlg.B_Pesquisa->click();
        // Clicking the same title twice sorts ascending, then descending. The trailing comment in
        // the statement names the current direction. The column is given in capitals because
        // Oracle folds unquoted names to upper case and the ordering quotes the name.
        dlg.DBGrid1TitleClick(QStringLiteral("CODIGO_EMPRESA"));
        ordem1 = dlg.Query->sqlText();
        dlg.DBGrid1TitleClick(QStringLiteral("CODIGO_EMPRESA"));
        ordem2 = dlg.Query->sqlText();
        dlg.B_OK->click();
        return dlg.result();
    });
    // Of the two SILVA rows, descending order puts code 3 on top, so OK returns JOSE SILVA.
    // GetResults(1) still gives the code of that row after Open has returned.
    EXPECT_EQ(dlg.Open().toString(), QStringLiteral("JOSE SILVA"));
    EXPECT_TRUE(ordem1.endsWith(QStringLiteral(" order by \"CODIGO_EMPRESA\" ASC /* ORDER ASC */")))
        << ordem1.toStdString();
    EXPECT_TRUE(ordem2.endsWith(QStringLiteral(" order by \"CODIGO_EMPRESA\" DESC /* ORDER DESC */")))
        << ordem2.toStdString();
    EXPECT_EQ(dlg.GetResults(1).toInt(), 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A statement that cannot open reaches the caller of Open, not the error dialog.
TEST_F(SearchTest, GenerationOneRaisesAStatementThatFailsToOpen) {
    TF_PesquisaGlobal dlg;
    dlg.Query->setSql(QStringLiteral("select codigo_empresa from quaro_fis.empresa_inexistente"));
    desktop.queueModal([&](QDialog& d) { return d.result(); });
    EXPECT_THROW(dlg.Open(), db::Error);
    // An empty list shows that the exception went to the caller alone; the query must also be left
    // closed.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(dlg.Query->isActive());
}

// --- multi-select report dialog ------------------------------------------------------------------

TEST_F(SearchTest, ReportDialogSelectionRulesAndReset) {
    // Open returns an optional list, which keeps two outcomes apart: no value means the dialog was
    // cancelled, an empty list means it was confirmed with nothing ticked. The SEL column holds
    // the tick, starting at 0 for all rows.
    TF_PesquisaGlobal5Report dlg;
    const QString sql = QStringLiteral(
        "select 0 SEL, codigo_empresa \"Código\", razao_social \"Nome\" from quaro_fis.empresa");

    // Several rows, nothing ticked: an empty list.
    dlg.parametrosPesquisa.Sql = sql;
    // Every call resets parametrosPesquisa, so the statement and this flag have to be set again
    // before each Open that needs them.
    dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
    desktop.queueModal([&](QDialog&) {
        dlg.B_OK->click();
        return dlg.result();
    });
    std::optional<QStringList> r = dlg.Open();
    // Stops the test here when there is no value, since the next line dereferences the optional.
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->isEmpty());
    EXPECT_TRUE(dlg.parametrosPesquisa.Sql.isEmpty()) << "parameters reset after the call";
    EXPECT_FALSE(dlg.parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_EQ(dlg.parametrosPesquisa.ResultField.toInt(), 1);
    EXPECT_EQ(dlg.parametrosPesquisa.DefaultField.toInt(), 2);
    EXPECT_EQ(dlg.parametrosPesquisa.DefaultOperator.toInt(), 3);

    // Invert the selection: every row.
    dlg.parametrosPesquisa.Sql = sql;
    dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
    desktop.queueModal([&](QDialog&) {
        // All rows start unticked, so one inversion ticks all four. The returned list holds the
        // company codes and not the SEL flags, although SEL is the first column of the select.
        dlg.B_InverterSelecao->click();
        dlg.B_OK->click();
        return dlg.result();
    });
    r = dlg.Open();
    EXPECT_EQ(r.value_or(QStringList{}), (QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                      QStringLiteral("3"), QStringLiteral("4")}));

    // One row (the search at showing finds exactly one): returned unticked, without a key.
    dlg.parametrosPesquisa.Sql = sql + QStringLiteral(" where codigo_empresa = 4");
    dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
    // No answer is queued because the dialog must not run: the count of modal runs has to stay at
    // the two from the blocks above. The row's code comes back although SEL is 0.
    r = dlg.Open();
    EXPECT_EQ(r.value_or(QStringList{}), QStringList{QStringLiteral("4")});
    EXPECT_TRUE(desktop.modalRuns.size() == 2) << "confirmed before showing";

    // Cancel: no list.
    dlg.parametrosPesquisa.Sql = sql;
    desktop.queueModal([&](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(dlg.Open().has_value());
}

TEST_F(SearchTest, ReportDialogSizesItsColumnsAgainOnEveryCall) {
    // One dialog for every call: few search columns spread over the grid, more take their content's
    // width and stay resizable, whatever the call before did.
    TF_PesquisaGlobal5Report dlg;
    const QString poucas =
        QStringLiteral("select codigo_empresa \"Código\", razao_social \"Nome\" from quaro_fis.empresa");
    const QString muitas = QStringLiteral(
        "select codigo_empresa \"Código\", razao_social \"Nome\", uf \"UF\", cidade \"Cidade\" "
        "from quaro_fis.empresa");
    // The two statements alternate, so each resize mode is also checked right after a call that
    // used the other one. Two columns are stretched over the grid; four are left interactive.
    const struct {
        QString sql;
        QHeaderView::ResizeMode modo;
    } chamadas[] = {
        {poucas, QHeaderView::Stretch},
        {muitas, QHeaderView::Interactive},
        {poucas, QHeaderView::Stretch},
        {muitas, QHeaderView::Interactive},
    };
    for (const auto& c : chamadas) {
        dlg.parametrosPesquisa.Sql = c.sql;
        std::vector<QHeaderView::ResizeMode> modos;
        // The modes are read while the dialog is up, when the columns of the current statement are
        // in the grid.
        desktop.queueModal([&](QDialog&) {
            const QHeaderView* titulos = dlg.DBGrid1->horizontalHeader();
            for (int i = 0; i < titulos->count(); ++i) modos.push_back(titulos->sectionResizeMode(i));
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(dlg.Open().has_value());
        // Without this check a grid with no columns would pass, because the loop after it would
        // have nothing to compare.
        ASSERT_FALSE(modos.empty()) << c.sql.toStdString();
        for (const QHeaderView::ResizeMode m : modos) EXPECT_EQ(m, c.modo) << c.sql.toStdString();
    }
}

// The panel appears for a statement with an ATIVO column. Its two check boxes control the last
// line of the statement, and clearing both is refused with a message.
TEST_F(SearchTest, ReportDialogActivityPanel) {
    // Moves codes 3 and 4 to SP, so the decode below gives ativo 1 for codes 1 and 2 and 0 for the
    // other two. That is where the counts 2 and 4 come from.
    database.exec(QStringLiteral("update quaro_fis.empresa set uf = 'SP' where codigo_empresa in (3, 4)"));
    TF_PesquisaGlobal5Report dlg;
    dlg.parametrosPesquisa.Sql = QStringLiteral(
        "select codigo_empresa \"Código\", razao_social \"Nome\", decode(uf, 'MS', 1, 0) ativo from "
        "quaro_fis.empresa");
    bool painel = false;
    QStringList ultima;
    int ativos = 0, todos = 0;
    desktop.queueModal([&](QDialog&) {
        painel = dlg.pnlAtivo->isVisible();
        ativos = dlg.Query->recordCount();
        ultima << dlg.Query->sql().last();
        // Only active rows are listed at first. Adding the inactive ones empties the restriction
        // line but keeps its place in the list, so last() still reads the same slot.
        dlg.chkInativos->click();  // both: no restriction
        todos = dlg.Query->recordCount();
        ultima << dlg.Query->sql().last();
        dlg.chkAtivos->click();
        dlg.chkInativos->click();  // neither: the message, the list stays
        dlg.B_Cancela->click();
        return dlg.result();
    });
    EXPECT_FALSE(dlg.Open().has_value());
    EXPECT_TRUE(painel);
    EXPECT_EQ(ativos, 2);
    EXPECT_EQ(todos, 4);
    EXPECT_EQ(ultima, (QStringList{QStringLiteral(" AND ATIVO = 1 "), QString()}));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
    EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Information);
}

// --- filter builders -----------------------------------------------------------------------------

class FiltroTest : public SearchTest {
protected:
    // Runs after the SearchTest constructor, so the rows and the attached session already exist.
    // The main query has the wrapped form with both markers that the builder looks for, and its
    // hand-written, unquoted ordering makes any rewriting of that part visible. It is opened
    // because the builder needs the field types.
    FiltroTest() {
        database.exec(QStringLiteral("update quaro_fis.empresa set cidade = 'X'"));
        main.setSql(
            QStringList{QStringLiteral("SELECT * FROM ("),
                        QStringLiteral("select codigo_empresa, razao_social, cidade from quaro_fis.empresa"),
                        QStringLiteral(")"), W, O, QStringLiteral("ORDER BY CODIGO_EMPRESA DESC")});
        main.open();
    }
    // As a member of the derived class, it is destroyed before the connection and the database in
    // the base class.
    db::Query main;
};

// MontaFiltro returns two statements: nova is the one to use, and prova has a condition that is
// never true, so running it tests the syntax without fetching rows. The type of each field in the
// open query decides how its values are written.
TEST_F(FiltroTest, FiltroGlobal2WritesValuesByTypeAndKeepsTheOrderBlock) {
    // A criterion holds the connective, the field, the operator and up to two values. Numbers stay
    // bare in IN and BETWEEN but are quoted in a LIKE pattern. An IN list on a number field stays
    // bare when it is made of numbers; "1) OR (1=1" is not, so it becomes one quoted text. On a
    // text field the list is split at the commas, and each part is trimmed and quoted.
    const struct {
        const char* nome;
        CriterioFiltro c;
        QString linha;
    } cases[] = {
        {"text equal with a quote",
         {QStringLiteral("E"),
          QStringLiteral("RAZAO_SOCIAL"),
          QStringLiteral("IGUAL"),
          QStringLiteral(" D'AVILA "),
          {}},
         QStringLiteral("  \"RAZAO_SOCIAL\" = 'D''AVILA'")},
        {"starts with on a number",
         {QStringLiteral("E"),
          QStringLiteral("CODIGO_EMPRESA"),
          QStringLiteral("INICIADO"),
          QStringLiteral("1"),
          {}},
         QStringLiteral("  \"CODIGO_EMPRESA\" LIKE '1%'")},
        {"in of numbers",
         {QStringLiteral("E"),
          QStringLiteral("CODIGO_EMPRESA"),
          QStringLiteral("DENTRO"),
          QStringLiteral("1,2,3"),
          {}},
         QStringLiteral("  \"CODIGO_EMPRESA\" IN (1,2,3)")},
        {"in that tries to close the parenthesis",
         {QStringLiteral("E"),
          QStringLiteral("CODIGO_EMPRESA"),
          QStringLiteral("DENTRO"),
          QStringLiteral("1) OR (1=1"),
          {}},
         QStringLiteral("  \"CODIGO_EMPRESA\" IN ('1) OR (1=1')")},
        {"in of texts",
         {QStringLiteral("E"),
          QStringLiteral("RAZAO_SOCIAL"),
          QStringLiteral("DENTRO"),
          QStringLiteral("MARIA, D'AVILA"),
          {}},
         QStringLiteral("  \"RAZAO_SOCIAL\" IN ('MARIA','D''AVILA')")},
        {"null",
         {QStringLiteral("E"), QStringLiteral("CIDADE"), QStringLiteral("NULO"), {}, {}},
         QStringLiteral("  \"CIDADE\" IS NULL ")},
        {"between keeps the first value as typed and trims the second",
         {QStringLiteral("E"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ENTRE"), QStringLiteral(" A "),
          QStringLiteral(" M ")},
         QStringLiteral("  \"RAZAO_SOCIAL\" BETWEEN ' A ' AND 'M'")},
        {"a percent sign stays a wildcard",
         {QStringLiteral("E"),
          QStringLiteral("RAZAO_SOCIAL"),
          QStringLiteral("CONTENDO"),
          QStringLiteral("A%S"),
          {}},
         QStringLiteral("  \"RAZAO_SOCIAL\" LIKE '%A%S%'")},
    };
    for (const auto& c : cases) {
        // The connective of the first criterion is not written, which is why these lines begin
        // with two blanks instead of AND.
        const auto linhas = TF_FiltroGlobal2::MontaFiltro(main.sql(), {c.c}, main);
        EXPECT_EQ(linhas.nova, (QStringList{QStringLiteral("SELECT * FROM ("), main.sql()[1],
                                            QStringLiteral(")"), W, QStringLiteral("WHERE "), c.linha, O,
                                            QStringLiteral("ORDER BY CODIGO_EMPRESA DESC")}))
            << c.nome;
        EXPECT_EQ(linhas.prova.last(), QStringLiteral("AND 1 = 0")) << c.nome;
    }
    const auto dois =
        TF_FiltroGlobal2::MontaFiltro(main.sql(),
                                      {{QStringLiteral("E"),
                                        QStringLiteral("CODIGO_EMPRESA"),
                                        QStringLiteral("MAIOR"),
                                        QStringLiteral("1"),
                                        {}},
                                       {QStringLiteral("OU"), QStringLiteral("CODIGO_EMPRESA"),
                                        QStringLiteral("ENTRE"), QStringLiteral("1"), QStringLiteral("2")}},
                                      main);
    // Three wrapper lines, the W marker, WHERE and the first criterion come before it, so the
    // second criterion is at index 6. OU becomes OR.
    EXPECT_EQ(dois.nova[6], QStringLiteral("OR  \"CODIGO_EMPRESA\" BETWEEN 1 AND 2"));
    // Without criteria both the W marker and the WHERE line are left out, while the ordering
    // stays. The proof then has no condition to extend, so it ends in WHERE 1 = 0 instead of AND 1
    // = 0.
    const auto nenhum = TF_FiltroGlobal2::MontaFiltro(main.sql(), {}, main);
    EXPECT_EQ(nenhum.nova, (QStringList{QStringLiteral("SELECT * FROM ("), main.sql()[1], QStringLiteral(")"),
                                        O, QStringLiteral("ORDER BY CODIGO_EMPRESA DESC")}));
    EXPECT_EQ(nenhum.prova.last(), QStringLiteral("WHERE 1 = 0"));
}

TEST_F(FiltroTest, FiltroGlobal2DatesGoThroughToDateAndBadInputIsReported) {
    db::Query datas;
    datas.setSql(QStringList{
        QStringLiteral("select id_inconsistencia, data from quaro_fis.inconsistencia_contabilizacao"), W, O});
    datas.open();
    // Dates are read day first and padded: 1/2/2024 is 1 February and becomes 01/02/2024. The
    // explicit mask keeps the result independent of the session's date format.
    const auto entre =
        TF_FiltroGlobal2::MontaFiltro(datas.sql(),
                                      {{QStringLiteral("E"), QStringLiteral("DATA"), QStringLiteral("ENTRE"),
                                        QStringLiteral("1/2/2024"), QStringLiteral("31/12/2024")}},
                                      datas);
    EXPECT_EQ(entre.nova[3], QStringLiteral("  \"DATA\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') AND "
                                            "TO_DATE('31/12/2024', 'DD-MM-YYYY')"));
    // A try block instead of EXPECT_THROW, because the text carried by the exception is checked
    // too. 31/02/2024 has the right shape but is not a day in the calendar.
    try {
        TF_FiltroGlobal2::MontaFiltro(datas.sql(),
                                      {{QStringLiteral("E"),
                                        QStringLiteral("DATA"),
                                        QStringLiteral("IGUAL"),
                                        QStringLiteral("31/02/2024"),
                                        {}}},
                                      datas);
        ADD_FAILURE() << "an impossible date must stop the filter";
    } catch (const FalhaFiltro& falha) {
        EXPECT_EQ(falha.mensagem, QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
    }

    // Through the dialog: the date message stops the confirmation; a proof failure leaves the query as it
    // was.
    TF_FiltroGlobal2 dlg;
    const QStringList antes = main.sql();
    desktop.queueModal([&](QDialog&) {
        // NovoCriterio adds the row that the next two lines fill in. The field name does not exist
        // in the main query, so confirming fails with the message checked below.
        dlg.NovoCriterio();
        dlg.Q_Criterio->fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("NAO_EXISTE"));
        dlg.Q_Criterio->fieldByName(QStringLiteral("VALOR1")).setValue(QStringLiteral("1"));
        dlg.B_OK->click();
        return dlg.result();
    });
    dlg.Filtro(&main);
    // After the failure the caller sees OK as false, and the main query has its old statement and
    // is still open, so the screen behind it can go on unchanged.
    EXPECT_FALSE(dlg.OK);
    EXPECT_EQ(main.sql(), antes);
    EXPECT_TRUE(main.isActive());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Erro no Critério de Seleção!"));
}

// The buttons of this dialog write the condition as text into MemoWhere. A date is checked before
// anything is added, so a bad one leaves the memo as it was.
TEST_F(FiltroTest, FiltroGlobalWritesDatesThroughToDateAndRefusesAnImpossibleOne) {
    const QString base =
        QStringLiteral("select id_inconsistencia, data from quaro_fis.inconsistencia_contabilizacao");
    TF_FiltroGlobal dlg;
    dlg.SQL_MAINTABLE = base;
    db::Query q;
    q.setSql(base);
    q.open();
    QString valida, depois;
    desktop.queueModal([&](QDialog&) {
        dlg.ListFieldWhere->setCurrentItem(
            dlg.ListFieldWhere->findItems(QStringLiteral("DATA"), Qt::MatchExactly).at(0));
        // The click asks for the value at once, so the answer must already be in the queue.
        desktop.queueInput(QStringLiteral("1/2/2024"));
        dlg.botao(QStringLiteral("="))->click();
        valida = dlg.MemoWhere->toPlainText();
        desktop.queueInput(QStringLiteral("31/02/2024"));
        dlg.botao(QStringLiteral("="))->click();
        depois = dlg.MemoWhere->toPlainText();
        return int(QDialog::Rejected);
    });
    dlg.Filtro(&q, false);
    EXPECT_EQ(valida, QStringLiteral(" \"DATA\" = TO_DATE('01/02/2024', 'DD-MM-YYYY')"));
    EXPECT_EQ(depois, valida) << "the impossible date adds nothing";
    ASSERT_EQ(desktop.messages.size(), 1u);
    // The wording differs from that of FiltroGlobal2, which says Formato where this says Estilo;
    // both are compared to the letter.
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
}

TEST(FiltroGlobal, TheOrderingListComesBackFromItsCommaText) {
    // Each pair is checked in both directions. A trailing desc is the sort direction and stays
    // outside the quotes: Razão Social desc becomes "Razão Social" desc. A name is quoted when it
    // contains a blank or a comma, and also when desc follows, as with PESO; a quote inside it is
    // doubled. The comma in A,"B must not split the item when the text is read back.
    const struct {
        QStringList itens;
        const char* texto;
    } casos[] = {
        {{}, ""},
        {{QStringLiteral("NOME")}, "NOME"},
        {{QStringLiteral("Razão Social desc"), QStringLiteral("CODIGO_EMPRESA")},
         "\"Razão Social\" desc,CODIGO_EMPRESA"},
        {{QStringLiteral("PESO desc"), QStringLiteral("A,\"B")}, "\"PESO\" desc,\"A,\"\"B\""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TF_FiltroGlobal::TextoOrdem(c.itens), QString::fromUtf8(c.texto));
        EXPECT_EQ(TF_FiltroGlobal::ItensOrdem(QString::fromUtf8(c.texto)), c.itens) << c.texto;
    }
    // A title click remembers the column as a quoted name.
    EXPECT_EQ(TF_FiltroGlobal::ItensOrdem(QStringLiteral("\"LOGRADOURO\"")),
              QStringList{QStringLiteral("LOGRADOURO")});
}

// Covers the text building on its own first, then the dialog around it: cancel, the buttons, a
// failed proof and a successful one, and finally the returned statement run against the data.
TEST_F(FiltroTest, FiltroGlobalBuildsProvesAndReturnsTheStatement) {
    const QString base =
        QStringLiteral("select codigo_empresa, razao_social \"Razão Social\" from quaro_fis.empresa");
    // A criterion of blanks counts as none: the result has no where clause, and the proof supplies
    // its own with 1 = 0.
    const auto vazio = TF_FiltroGlobal::MontaComandos(base, QStringLiteral("  "), QString(), {});
    EXPECT_EQ(vazio.resultado, QStringLiteral("SELECT * FROM ( ") + base + QStringLiteral(") X"));
    EXPECT_EQ(vazio.prova, QStringLiteral("SELECT * FROM ( ") + base + QStringLiteral(") X where 1 = 0"));
    // The typed criterion and the second condition each get their own parentheses before they are
    // joined with AND. Otherwise an OR typed by the user would bind less tightly than the AND and
    // let rows past the second condition.
    const auto completo = TF_FiltroGlobal::MontaComandos(
        base, QStringLiteral(" \"CODIGO_EMPRESA\" > 1"), QStringLiteral("1 = 1"),
        {QStringLiteral("Razão Social desc"), QStringLiteral("CODIGO_EMPRESA")});
    EXPECT_EQ(
        completo.resultado,
        QStringLiteral("SELECT * FROM ( ") + base +
            QStringLiteral(") X where ( \"CODIGO_EMPRESA\" > 1) AND (1 = 1)/* Clausula ORDER BY */ order by "
                           "\"Razão Social\" desc,CODIGO_EMPRESA"));

    TF_FiltroGlobal dlg;
    dlg.SQL_MAINTABLE = base;
    db::Query q;
    q.setSql(base);
    q.open();
    // Cancel returns the main query's statement unchanged.
    desktop.queueModal([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(dlg.Filtro(&q, false), base);

    // Buttons: a quoted text value, a LIKE, a period of numbers; then a proof failure keeps the dialog open.
    desktop.queueModal([&](QDialog&) {
        dlg.ListFieldWhere->setCurrentItem(
            dlg.ListFieldWhere->findItems(QStringLiteral("Razão Social"), Qt::MatchExactly).at(0));
        // The value is typed plain, and the button quotes it and doubles the apostrophe because
        // the chosen field is text.
        desktop.queueInput(QStringLiteral("D'AVILA"));
        dlg.botao(QStringLiteral("="))->click();
        dlg.botao(QStringLiteral("OU"))->click();
        desktop.queueInput(QStringLiteral("sil"));
        dlg.botao(QStringLiteral("Iniciado por"))->click();
        dlg.ListFieldWhere->setCurrentItem(
            dlg.ListFieldWhere->findItems(QStringLiteral("CODIGO_EMPRESA"), Qt::MatchExactly).at(0));
        dlg.botao(QStringLiteral("OU"))->click();
        // Período asks twice, start first, so the two answers are queued in that order. The field
        // is a number, and the values are written without quotes.
        desktop.queueInput(QStringLiteral("1"));
        desktop.queueInput(QStringLiteral("2"));
        dlg.botao(QStringLiteral("Período"))->click();
        // Kept so that the working text can be put back after the deliberate error. The added
        // fragment leaves an "and" with nothing after it, which the database rejects when the
        // proof runs.
        const QString criterio = dlg.MemoWhere->toPlainText();
        dlg.MemoWhere->appendPlainText(QStringLiteral(" and ) ("));
        dlg.B_OK->click();
        EXPECT_TRUE(dlg.isVisible()) << "a failed proof keeps the dialog open";
        dlg.MemoWhere->setPlainText(criterio);
        dlg.B_OK->click();
        return dlg.result();
    });
    const QString resultado = dlg.Filtro(&q, false);
    EXPECT_EQ(
        resultado,
        QStringLiteral("SELECT * FROM ( ") + base +
            QStringLiteral(") X where ( \"Razão Social\" = 'D''AVILA' OR  \"Razão Social\" like 'sil%' OR  "
                           "\"CODIGO_EMPRESA\" BETWEEN 1 AND 2)"));
    // Just one message for two clicks on OK: the restored criterion passed its proof silently.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.startsWith(
        QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r")));
    // The 'sil%' pattern matches nothing because the names are in capitals. Code 1 comes from the
    // period, and code 2 meets both the period and the name test but is counted once.
    q.setSql(resultado);
    q.open();
    EXPECT_EQ(q.recordCount(), 2) << "codes 1 and 2 (D'AVILA is code 2)";
}

// What a clerk types into the criterion may use Oracle's built-ins, date arithmetic and ROWNUM:
// the proof (criterion in parentheses, "and 1 = 0") passes and the statement gives Oracle's rows.
TEST_F(FiltroTest, FiltroGlobalTakesOraclesBuiltInsInItsCriterion) {
    const QString base = QStringLiteral("select codigo_empresa, razao_social, cidade from quaro_fis.empresa");
    TF_FiltroGlobal dlg;
    dlg.SQL_MAINTABLE = base;
    db::Query q;
    q.setSql(base);
    q.open();
    const int empresas = q.recordCount();
    // With fewer than two companies, a result of one row would not show that ROWNUM had any
    // effect.
    ASSERT_GE(empresas, 2);
    desktop.queueModal([&](QDialog&) {
        // All the conditions before rownum hold for all the rows: codes 1 to 4 become 001 to 004,
        // yesterday's midnight is before now, and cidade is X throughout. The single row is
        // therefore the work of rownum <= 1. The line break in the memo must also pass through as
        // plain white space.
        dlg.MemoWhere->setPlainText(
            QStringLiteral("to_char(codigo_empresa, 'FM000') like '00%' and trunc(sysdate) - 1 < sysdate\n"
                           "and nvl2(cidade, initcap(cidade), 'Y') = 'X' and rownum <= 1"));
        dlg.B_OK->click();
        EXPECT_FALSE(dlg.isVisible()) << "the proof passed";
        return dlg.result();
    });
    const QString resultado = dlg.Filtro(&q, false);
    EXPECT_TRUE(desktop.messages.empty());
    q.setSql(resultado);
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}

TEST_F(FiltroTest, FiltroGlobalGroupsItsOperatorsAndStoresTheParameterTypes) {
    TF_FiltroGlobal dlg;
    // The box is found by its object name, and the loop below requires the buttons to be its
    // direct children, not merely somewhere inside it.
    const auto* grupo = dlg.findChild<QGroupBox*>(QStringLiteral("Operadores"));
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->title(), QStringLiteral("Operadores"));
    for (const char* legenda : {"=", "(", "Iniciado por", "OU", "Período", ">"})
        EXPECT_EQ(dlg.botao(QString::fromUtf8(legenda))->parentWidget(), grupo) << legenda;

    // Column 2 of the stored parameters is the database layer's field type of each value.
    dlg.SQL_MAINTABLE = QStringLiteral(
        "select codigo_empresa from quaro_fis.empresa where uf = :uf and codigo_empresa > :n "
        "and codigo_empresa < :x and (:d is null or :d is not null)");
    db::Query q;
    q.setSql(dlg.SQL_MAINTABLE);
    // Kept in the order in which the names first appear in the statement, since the loop at the
    // end compares by index. The type follows from the C++ value given: text, int, double or
    // QDateTime.
    const struct {
        const char* nome;
        QVariant valor;
        db::FieldType tipo;
    } parametros[] = {
        {"uf", QStringLiteral("MS"), db::FieldType::Text},
        {"n", 1, db::FieldType::Integer},
        {"x", 3.5, db::FieldType::Float},
        {"d", QDateTime(QDate(2024, 2, 1), QTime(0, 0)), db::FieldType::DateTime},
    };
    for (const auto& p : parametros) q.setParam(QString::fromLatin1(p.nome), p.valor);
    q.open();
    // With true as second argument, Filtro also stores the query's parameters. There is no
    // criterion, so the statement is merely wrapped.
    EXPECT_EQ(dlg.Filtro(&q, true),
              QStringLiteral("SELECT * FROM ( ") + dlg.SQL_MAINTABLE + QStringLiteral(") X"));
    // The parameter :d occurs twice in the statement but is stored once, which makes four. Both
    // sizes are asserted before the loop because it indexes the local array with the same counter.
    ASSERT_EQ(dlg.ParametersCount, 4);
    ASSERT_EQ(dlg.ParametersValues.size(), 4u);
    for (size_t i = 0; i < dlg.ParametersValues.size(); ++i) {
        // A stored entry holds the value, then the name, then the type. The name is compared in
        // lower case, so the case in which it is stored does not matter.
        const QVariantList& guardado = dlg.ParametersValues[i];
        EXPECT_EQ(guardado.value(1).toString().toLower(), QString::fromLatin1(parametros[i].nome));
        EXPECT_EQ(guardado.value(0), parametros[i].valor) << parametros[i].nome;
        EXPECT_EQ(guardado.value(2).toInt(), int(parametros[i].tipo)) << parametros[i].nome;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Adding moves a field from the available list to the chosen one, with desc appended when the box
// is ticked. Removing has to cut that suffix again, or the field would return under a name the
// query does not have.
TEST_F(FiltroTest, FiltroGlobalOrderingMovesFieldsAndStripsDesc) {
    TF_FiltroGlobal dlg;
    dlg.SQL_MAINTABLE = QStringLiteral("select 1 \"A B\", 2 c from dual");
    db::Query q;
    q.setSql(dlg.SQL_MAINTABLE);
    q.open();
    desktop.queueModal([&](QDialog&) {
        dlg.ListFieldOrder->setCurrentItem(
            dlg.ListFieldOrder->findItems(QStringLiteral("A B"), Qt::MatchExactly).at(0));
        dlg.ckDesc->setChecked(true);
        dlg.B_AdicionaClick();
        dlg.B_OK->click();
        return dlg.result();
    });
    // The item A B desc is written with the name in quotes and desc outside them. There is no
    // criterion, so the ordering follows the wrapper directly.
    EXPECT_EQ(dlg.Filtro(&q, false), QStringLiteral("SELECT * FROM ( select 1 \"A B\", 2 c from dual) X/* "
                                                    "Clausula ORDER BY */ order by \"A B\" desc"));
    // The lists keep their contents after Filtro returns, so the removal can be tried without
    // opening the dialog again. Both fields are then available, and A B is found by its exact
    // name.
    dlg.ListFieldOrderSelect->setCurrentRow(0);
    dlg.B_RemoveClick();
    EXPECT_EQ(dlg.ListFieldOrder->count(), 2);
    EXPECT_FALSE(dlg.ListFieldOrder->findItems(QStringLiteral("A B"), Qt::MatchExactly).isEmpty());
}

}  // namespace
