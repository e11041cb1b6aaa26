// The older list template through a small derived window over the test animals: buttons fixed
// at showing, the alternating title sort, the free-text filter and its remembered fields, the
// filter without the dialog, the refresh of the current row and the listing by grid kind.

#include "CapturedErrors.h"
#include "ExemploAnimais.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "forms/C_EntryGrid2.h"
#include "forms/U_Listagem.h"
#include "forms/U_Listagem5.h"
#include "search/C_FiltroGlobal.h"
#include "search/FilterDialogRegistration.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDesktop.h"
#include "ui/ToolButton.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace quaro;

namespace {

// The statement is kept as two lines because the title sort is checked line by line, and its
// parameter sits in the second line so that every rewriting has to carry it along.
const QStringList kBase{QStringLiteral("select id, nome, peso from quaro.teste_animal"),
                        QStringLiteral(" where peso >= :PESO_MINIMO")};

// The smallest window the template can work on: one query, one grid and one edit that serves as
// the next stop for Enter. The template reaches the query through MainTable, while the grid is
// connected to the title sort by hand.
class TF_Animais2 : public TF_EntryGrid2 {
public:
    TF_Animais2() : TF_EntryGrid2(nullptr, "TF_Animais2") {
        setWindowTitle(QStringLiteral("Animais"));
        Q_Animal = new db::Query(this);
        Q_Animal->setSql(kBase);
        // A minimum of 0 lets all three sample animals through; the filter test raises it to 100
        // to drop the lightest.
        Q_Animal->setParam(QStringLiteral("PESO_MINIMO"), 0);
        Q_Animal->setCachedUpdates(true);
        // The refresh test compares modifySql with this update text word for word, so a change
        // here has to be repeated there.
        Q_Animal->setUpdateSql(db::UpdateSql{
            {QStringLiteral("insert into quaro.teste_animal (id, nome, peso) values (:ID, :NOME, :PESO)")},
            {QStringLiteral("update quaro.teste_animal set nome = :NOME, peso = :PESO where id = :OLD_ID")},
            {QStringLiteral("delete quaro.teste_animal where id = :OLD_ID")}});
        // Counts the openings, so a test can tell a query that was left alone from one reopened
        // with the same rows.
        Q_Animal->afterOpen = [this](db::Query&) { ++aberturas; };
        DBGrid1 = new ui::DBGrid(content());
        DBGrid1->setDataSource(Q_Animal);
        Observacao = new QLineEdit(content());
        layoutConteudo->addWidget(DBGrid1);
        layoutConteudo->addWidget(Observacao);
        // Tests emit titleClicked on the grid and reach the template's sort through this
        // connection, as a real title click would.
        connect(DBGrid1, &ui::DBGrid::titleClicked, this,
                [this](const QString& campo) { OnCliqueTitulo(DBGrid1, campo); });
        MainTable = Q_Animal;
    }
    // Reads the names in the order the query delivers them. It moves the cursor to the end, so a
    // test that depends on the current row must position the query after calling it.
    QStringList nomes() {
        QStringList n;
        for (Q_Animal->first(); !Q_Animal->eof(); Q_Animal->next())
            n << Q_Animal->fieldByName(QStringLiteral("NOME")).asString();
        return n;
    }
    db::Query* Q_Animal;
    ui::DBGrid* DBGrid1;
    QLineEdit* Observacao;
    int aberturas = 0;
};

class EntryGrid2Test : public ::testing::Test {
protected:
    // The connection is attached before a window opens its query. By name the rows sort BEZERRO,
    // BOI, VACA and by weight BEZERRO, VACA, BOI, so the two orderings can be told apart.
    EntryGrid2Test() {
        connection.attach(&database.session());
        exemplo::criaTabela(database);
        search::registraDialogosDeFiltro();
        for (const char* linha : {"1, 'BOI', 300", "2, 'VACA', 250", "3, 'BEZERRO', 90"})
            database.exec(QStringLiteral("insert into quaro.teste_animal (id, nome, peso) values (%1)")
                              .arg(QString::fromLatin1(linha)));
    }
    // The flags deny: 1 takes the right away. The old rows are deleted first so that only the row
    // for QUARO inserted here counts.
    void permissoes(int noInsert, int noUpdate, int noDelete) {
        database.exec(QStringLiteral("delete quaro.permissao_usuario"));
        database.exec(
            QStringLiteral("insert into quaro.permissao_usuario (username, no_insert, no_update, no_delete) "
                           "values ('QUARO', %1, %2, %3)")
                .arg(noInsert)
                .arg(noUpdate)
                .arg(noDelete));
    }
    // Runs the filter dialog with `criterio` typed and confirmed (or cancelled).
    void filtra(TF_Animais2& w, const QString& criterio, bool confirma = true) {
        // The handler must be queued before the button is clicked, because the dialog runs and
        // ends inside click(). The cast to a reference throws if another kind of dialog appears.
        desktop.queueModal([&, criterio, confirma](QDialog& d) {
            auto& f = dynamic_cast<TF_FiltroGlobal&>(d);
            if (!confirma) {
                // No animal has this name, so a cancelled criterion that was applied all the same
                // would empty the list.
                f.MemoWhere->setPlainText(QStringLiteral("nome = 'NINGUEM'"));
                f.B_Cancela->click();
            } else {
                f.MemoWhere->setPlainText(criterio);
                f.B_OK->click();
            }
            return d.result();
        });
        w.B_Filtro->click();
    }

    testing_support::TestDatabase database;
    db::Connection connection{QStringLiteral("Data_Base")};
    ui::ScriptedDesktop desktop;
    // The scope is built on the desktop, so it has to be declared after it; it is also destroyed
    // first.
    ui::ScriptedDesktop::Scope scope{desktop};
    testing_support::CapturedErrors errors;
};

TEST_F(EntryGrid2Test, PermissionsSetTheButtonsOnlyAtShowing) {
    const struct {
        int noInsert, noUpdate, noDelete;
        bool novo;
        const char* altera;
        bool exclui;
    } cases[] = {
        {0, 0, 0, true, "&Altera", true},
        {1, 1, 1, false, "&Visualiza", false},
        {0, 1, 0, true, "&Visualiza", true},
    };
    for (const auto& c : cases) {
        // The permissions are stored before the window exists, yet the caption is still the plain
        // one until show(), which proves that construction doesn't apply them.
        permissoes(c.noInsert, c.noUpdate, c.noDelete);
        TF_Animais2 w;
        EXPECT_EQ(w.B_Altera->text(), QStringLiteral("&Altera")) << "before showing";
        w.show();
        EXPECT_EQ(w.B_Novo->isEnabled(), c.novo);
        // Without the update right the button turns into "&Visualiza" but stays enabled, so the
        // row can still be opened for viewing.
        EXPECT_EQ(w.B_Altera->text(), QString::fromUtf8(c.altera));
        EXPECT_TRUE(w.B_Altera->isEnabled()) << "viewing stays possible";
        EXPECT_EQ(w.Altera1->text(), QStringLiteral("&Altera")) << "the menu item keeps its caption";
        EXPECT_EQ(w.B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(w.Novo1->isEnabled(), c.novo);
        EXPECT_EQ(w.Exclui1->isEnabled(), c.exclui);
        EXPECT_FALSE(w.B_Print->isEnabled() || w.Imprime1->isEnabled())
            << "the template never enables printing";

        // An emptied list and other permissions change nothing until the next showing.
        permissoes(1 - c.noInsert, 1 - c.noUpdate, 1 - c.noDelete);
        database.exec(QStringLiteral("delete quaro.teste_animal where id > 100"));
        // The condition matches no row, which empties the list without closing the window.
        w.AplicaFiltro(QStringLiteral("1 = 0"));
        ASSERT_TRUE(w.Q_Animal->isEmpty());
        EXPECT_EQ(w.B_Novo->isEnabled(), c.novo);
        EXPECT_TRUE(w.B_Altera->isEnabled());
        EXPECT_EQ(w.B_Exclui->isEnabled(), c.exclui);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(EntryGrid2Test, TitleClicksWrapTheStatementAndAlternateTheDirection) {
    TF_Animais2 w;
    w.show();
    const QString marcador = QStringLiteral("/* Clausula ORDER BY */");
    // The base is wrapped once, as "SELECT * FROM (select ...", the where line, ") X" and the
    // marker. Later clicks must find this wrapping and replace only the fifth line, not wrap it
    // again.
    const QStringList envolvido{QStringLiteral("SELECT * FROM (") + kBase[0], kBase[1], QStringLiteral(") X"),
                                marcador};
    // Clicking the same column flips the direction: ASC, DESC, ASC. Another column starts at ASC
    // again, even though the click before it was also ASC, so the direction isn't a plain toggle.
    const struct {
        const char* campo;
        const char* ordem;
        QStringList nomes;
    } cliques[] = {
        {"NOME", "ORDER BY \"NOME\" ASC /* ORDER ASC */", {"BEZERRO", "BOI", "VACA"}},
        {"NOME", "ORDER BY \"NOME\" DESC /* ORDER DESC */", {"VACA", "BOI", "BEZERRO"}},
        {"NOME", "ORDER BY \"NOME\" ASC /* ORDER ASC */", {"BEZERRO", "BOI", "VACA"}},
        {"PESO", "ORDER BY \"PESO\" ASC /* ORDER ASC */", {"BEZERRO", "VACA", "BOI"}},
    };
    for (const auto& c : cliques) {
        Q_EMIT w.DBGrid1->titleClicked(QString::fromLatin1(c.campo));
        EXPECT_EQ(w.Q_Animal->sql(), envolvido + QStringList{QString::fromLatin1(c.ordem)}) << c.ordem;
        EXPECT_EQ(w.nomes(), c.nomes) << c.ordem;
        // The remembered ordering is the quoted column alone, without direction or marker.
        EXPECT_EQ(w.ULTIMO_ORDER_BY_Filtro,
                  QLatin1Char('"') + QString::fromLatin1(c.campo) + QLatin1Char('"'));
    }
    // Replacing the text four times must not lose the parameter that the wrapped base still
    // contains.
    EXPECT_EQ(w.Q_Animal->paramByName(QStringLiteral("PESO_MINIMO")).value.toInt(), 0);

    // A filtered statement carries the marker inside its line: the text before it is kept.
    filtra(w, QStringLiteral("PESO > 100"));
    // PESO > 100 drops BEZERRO with 90; the title click then sorts the two that remain.
    Q_EMIT w.DBGrid1->titleClicked(QStringLiteral("NOME"));
    EXPECT_EQ(w.nomes(), (QStringList{QStringLiteral("BOI"), QStringLiteral("VACA")}));
    // Counting in a list compares whole elements, so 1 means the marker now stands on a line of
    // its own and isn't doubled by the wrapping.
    EXPECT_EQ(w.Q_Animal->sql().count(marcador), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(EntryGrid2Test, TheFilterRemembersWhatItAppliedAndIgnoresACancelOrTheSameStatement) {
    TF_Animais2 w;
    // With a minimum of 100 BEZERRO is already out, so NOME like 'B%' can only give BOI. If the
    // filter lost the parameter's value, the result would differ.
    w.Q_Animal->setParam(QStringLiteral("PESO_MINIMO"), 100);
    w.show();
    // Each line of the base, the last one included, ends in a carriage return and line feed.
    EXPECT_EQ(w.GetSQLPrincipal(), kBase.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    Q_EMIT w.DBGrid1->titleClicked(QStringLiteral("NOME"));

    filtra(w, QStringLiteral("NOME like 'B%'"));
    EXPECT_EQ(w.nomes(), QStringList{QStringLiteral("BOI")}) << "the base's parameter is bound again";
    EXPECT_EQ(w.GetCriterioFiltro(), QStringLiteral("NOME like 'B%'"));
    // The title click stored the name in quotes; once the filter has been applied it is remembered
    // without them, and the statement orders by the bare name.
    EXPECT_EQ(w.ULTIMO_ORDER_BY_Filtro, QStringLiteral("NOME")) << "the title's column started the ordering";
    EXPECT_TRUE(w.Q_Animal->sqlText().contains(QStringLiteral("order by NOME")));
    // The text and the opening count are taken after the first filter, as the state that the next
    // two dialogs must leave untouched.
    const QString aplicado = w.Q_Animal->sqlText();
    const int aberturas = w.aberturas;

    filtra(w, QString(), false);
    // Because the new statement counts as the same, the remembered criterion also keeps its first
    // spelling.
    filtra(w, QStringLiteral("nome LIKE 'b%'"));  // the same statement in other letter case
    EXPECT_EQ(w.aberturas, aberturas) << "nothing reopened";
    EXPECT_EQ(w.Q_Animal->sqlText(), aplicado);
    EXPECT_EQ(w.GetCriterioFiltro(), QStringLiteral("NOME like 'B%'"));
    EXPECT_EQ(w.ULTIMO_ORDER_BY_Filtro, QStringLiteral("NOME"));
    EXPECT_TRUE(w.ULTIMA_CONDICAO_EXTRA.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(EntryGrid2Test, AplicaFiltroAddsTheExtraConditionWithoutTheDialog) {
    TF_Animais2 w;
    w.show();
    const int aberturas = w.aberturas;
    // The wrapped text differs from the bare base the window opened with, so this first call
    // reopens the query once although it filters nothing. The second call builds the same text and
    // leaves it alone.
    w.AplicaFiltro(QString());
    EXPECT_EQ(w.Q_Animal->sqlText(),
              QStringLiteral("SELECT * FROM ( ") + w.GetSQLPrincipal() + QStringLiteral(") X"))
        << "no criterion and no condition: the base statement again";
    EXPECT_EQ(w.aberturas, aberturas + 1);
    w.AplicaFiltro(QString());
    EXPECT_EQ(w.aberturas, aberturas + 1) << "the same text is not reopened";
    EXPECT_EQ(w.nomes().size(), 3);

    w.AplicaFiltro(QStringLiteral("ID = 2"));
    EXPECT_EQ(w.nomes(), QStringList{QStringLiteral("VACA")});
    EXPECT_EQ(w.ULTIMA_CONDICAO_EXTRA, QStringLiteral("ID = 2"));
    // The dialog starts from the remembered condition.
    filtra(w, QStringLiteral("PESO > 1"));
    EXPECT_EQ(w.nomes(), QStringList{QStringLiteral("VACA")});
    // One modal run in total: the three AplicaFiltro calls above opened no dialog.
    EXPECT_TRUE(desktop.modalRuns.size() == 1 && w.F_FiltroGlobal.isNull())
        << "the dialog is freed after use";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(EntryGrid2Test, RefreshingTheCurrentRowShowsTheDatabaseAndLeavesItUnchanged) {
    TF_Animais2 w;
    w.show();
    // Positions count from 0, so this is the second row, the animal with ID 2 that is changed
    // below.
    w.Q_Animal->moveTo(1);
    // The change goes straight to the database and the open query still holds the old values, so
    // only the refresh can bring the new ones in.
    database.exec(
        QStringLiteral("update quaro.teste_animal set nome = 'VACA LEITEIRA', peso = 260 where id = 2"));
    // The argument names the key column by which the current row is looked up.
    w.AtualizaValueFields(QStringLiteral("ID"));
    EXPECT_EQ(w.Q_Animal->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("VACA LEITEIRA"));
    EXPECT_EQ(w.Q_Animal->fieldByName(QStringLiteral("PESO")).asInteger(), 260);
    // The refreshed values must not look like an edit by the user: the query is back in browse
    // state and has nothing to write to the database.
    EXPECT_EQ(w.Q_Animal->state(), db::DataSetState::Browse);
    EXPECT_FALSE(w.Q_Animal->updatesPending());
    EXPECT_EQ(w.Q_Animal->updateSql()->modifySql.join(u' '),
              QStringLiteral("update quaro.teste_animal set nome = :NOME, peso = :PESO where id = :OLD_ID"))
        << "the update object's own statement is back";

    database.exec(QStringLiteral("delete quaro.teste_animal where id = 2"));
    w.AtualizaValueFields(QStringLiteral("ID"));
    EXPECT_EQ(w.Q_Animal->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("VACA LEITEIRA"))
        << "a key the database no longer has leaves the row as it was";
    // Of three animals one was deleted, and refreshing its row doesn't put it back.
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from quaro.teste_animal")).toInt(), 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(EntryGrid2Test, PrintingChoosesTheListingByTheGridKind) {
    const struct {
        const char* nome;
        // A pointer to a member selects which of the template's three grid slots the case fills,
        // since the filled slot decides between the two listings.
        ui::DBGrid* TF_EntryGrid2::*grade;
        bool geracao1;
    } cases[] = {{"classic grid", &TF_EntryGrid2::Grid, true},
                 {"table view", &TF_EntryGrid2::cxGridTV, false},
                 {"banded table view", &TF_EntryGrid2::cxGridBandTV, false}};
    for (const auto& c : cases) {
        TF_Animais2 w;
        w.show();
        // Each case has its own window, so only this one slot was set by the test.
        w.*c.grade = w.DBGrid1;
        QString titulo;
        bool primeira = false;
        // The listing exists only while its preview runs, so its kind and title have to be read
        // inside the handler; afterwards both global pointers are null.
        desktop.queueModal([&](QDialog&) {
            primeira = !F_Listagem.isNull();
            titulo = primeira ? F_Listagem->titleText() : F_Listagem5 ? F_Listagem5->titleText() : QString();
            return int(QDialog::Rejected);
        });
        // The handler is called directly because the template leaves the print button disabled,
        // and a disabled button ignores click().
        w.B_PrintClick();
        EXPECT_EQ(primeira, c.geracao1) << c.nome;
        // The title is "Listagem " followed by the window's own title, "Animais".
        EXPECT_EQ(titulo, QStringLiteral("Listagem Animais")) << c.nome;
        EXPECT_TRUE(F_Listagem.isNull() && F_Listagem5.isNull()) << "freed after the preview: " << c.nome;
    }
    // No grid slot is filled here, although the window does have a grid on it.
    TF_Animais2 semGrade;
    semGrade.show();
    const size_t previas = desktop.modalRuns.size();
    semGrade.B_PrintClick();
    EXPECT_EQ(desktop.modalRuns.size(), previas) << "no grid: nothing to print";
}

TEST_F(EntryGrid2Test, EnterMovesToTheNextControlFromTheGridToo) {
    TF_Animais2 w;
    w.show();
    // The application has a focus widget only when one of its windows is active.
    QApplication::setActiveWindow(&w);
    w.DBGrid1->setFocus();
    QTest::keyClick(w.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.Observacao);
}

}  // namespace
