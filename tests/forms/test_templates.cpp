// The list and record window templates, exercised through a small derived pair (ExemploAnimais.h)
// on a real product database, with real widgets offscreen and scripted desktop answers.

#include "CapturedErrors.h"
#include "ExemploAnimais.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "forms/C_DetailGrid2.h"
#include "forms/ListagemAutomatica.h"
#include "search/C_FiltroGlobal2.h"
#include "search/FilterDialogRegistration.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ScriptedDesktop.h"
#include "ui/ToolButton.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QTest>
#include <functional>

using namespace quaro;
using exemplo::TF_ListaAnimais;

namespace {

// Gives each test its own database, a scripted desktop and a collector for errors that reach the
// error routing. A test fills the table, shows the list window, queues what the desktop shall
// answer or do, and then clicks. A queued modal script runs in place of the user while the record
// window or filter dialog is open, so it must be queued before the click that opens it. What the
// script sees is copied to locals and checked after the dialog has returned.
class TemplatesTest : public ::testing::Test {
protected:
    TemplatesTest() {
        // The connection shares the session of the test database, so statements run through
        // database.exec take part in a transaction started on the connection. The test about the
        // caller's transaction relies on this.
        connection.attach(&database.session());
        exemplo::criaTabela(database);
        search::registraDialogosDeFiltro();
    }

    // Inserts ids 1 to quantos, named 'ANIMAL 1', 'ANIMAL 2' and so on, with weight 100; one arg()
    // fills both places of %1. Zero inserts nothing, and a second call without emptying the table
    // would repeat the ids.
    void animais(int quantos) {
        for (int i = 1; i <= quantos; ++i)
            database.exec(QStringLiteral(
                              "insert into quaro.teste_animal (id, nome, peso) values (%1, 'ANIMAL %1', 100)")
                              .arg(i));
    }
    // A 1 forbids the action and a 0 allows it. Old rows are deleted first, so the user has
    // exactly one row however often a test changes its mind.
    void permissoes(int noInsert, int noUpdate, int noDelete) {
        database.exec(QStringLiteral("delete quaro.permissao_usuario"));
        database.exec(
            QStringLiteral("insert into quaro.permissao_usuario (username, no_insert, no_update, no_delete) "
                           "values ('QUARO', %1, %2, %3)")
                .arg(noInsert)
                .arg(noUpdate)
                .arg(noDelete));
    }
    // Returns an invalid QVariant when no row has the id, which is how the tests ask whether a
    // record still exists.
    QVariant nomeNoBanco(int id) {
        return database.scalar(QStringLiteral("select nome from quaro.teste_animal where id = %1").arg(id));
    }

    // The database comes first because the connection uses its session, and the desktop comes
    // before the scope that refers to it; destruction runs the other way round.
    testing_support::TestDatabase database;
    db::Connection connection{QStringLiteral("Data_Base")};
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope{desktop};
    testing_support::CapturedErrors errors;
};

// The tables below fill this by position. All four members are bool, so a changed order would
// compile and silently swap the expectations.
struct Estado {
    bool novo, altera, exclui, imprime;
};

// Reads the state from the buttons, after checking that each menu item agrees with its button, so
// a test that looks at the buttons covers the menu too.
Estado botoes(const TF_ListaAnimais& w) {
    EXPECT_EQ(w.Novo1->isEnabled(), w.B_Novo->isEnabled());
    EXPECT_EQ(w.Altera1->isEnabled(), w.B_Altera->isEnabled());
    EXPECT_EQ(w.Exclui1->isEnabled(), w.B_Exclui->isEnabled());
    EXPECT_EQ(w.Imprime1->isEnabled(), w.B_Print->isEnabled());
    return {w.B_Novo->isEnabled(), w.B_Altera->isEnabled(), w.B_Exclui->isEnabled(), w.B_Print->isEnabled()};
}

// Two causes combine here. A missing permission switches off its own action, and an empty list
// switches off change, delete and print. New depends on the permission alone, so "no insert,
// empty" leaves none of the four enabled.
TEST_F(TemplatesTest, PermissionsAndTheEmptyListDecideTheActions) {
    const struct {
        const char* name;
        int noInsert, noDelete, rows;
        Estado expected;
    } cases[] = {
        {"all allowed, rows", 0, 0, 2, {true, true, true, true}},
        {"no insert, rows", 1, 0, 2, {false, true, true, true}},
        {"no insert, empty", 1, 0, 0, {false, false, false, false}},
        {"no delete, rows", 0, 1, 2, {true, true, false, true}},
        {"empty list", 0, 0, 0, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        // The cases share one database, so each starts by removing the rows of the one before.
        database.exec(QStringLiteral("delete quaro.teste_animal"));
        animais(c.rows);
        permissoes(c.noInsert, 0, c.noDelete);
        // The window is created only after the rows and permissions are in place, so that it opens
        // with this case's values.
        TF_ListaAnimais w;
        w.show();
        const Estado e = botoes(w);
        EXPECT_EQ(e.novo, c.expected.novo) << c.name;
        EXPECT_EQ(e.altera, c.expected.altera) << c.name;
        EXPECT_EQ(e.exclui, c.expected.exclui) << c.name;
        EXPECT_EQ(e.imprime, c.expected.imprime) << c.name;
        // Searching, filtering and leaving depend on neither permissions nor rows.
        EXPECT_TRUE(w.B_Localiza->isEnabled() && w.B_Filtro->isEnabled() && w.B_Sair->isEnabled()) << c.name;
    }
}

TEST_F(TemplatesTest, DeletingTheLastRowSwitchesToTheEmptyState) {
    animais(1);
    TF_ListaAnimais w;
    w.show();
    ASSERT_TRUE(w.B_Exclui->isEnabled());
    // The question is asked inside click(), so its answer has to be waiting beforehand.
    desktop.queueAnswer(ui::Answer::Yes);
    w.B_Exclui->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(desktop.messages.at(0).text, QStringLiteral("Deseja excluir registro?"));
    // Looks in the table itself, since a row gone from the list could still be a cached delete.
    EXPECT_FALSE(nomeNoBanco(1).isValid());
    // The window is neither closed nor shown again, so the delete itself must have updated the
    // actions.
    const Estado e = botoes(w);
    EXPECT_TRUE(e.novo);
    EXPECT_FALSE(e.altera || e.exclui || e.imprime);
}

// Adds one criterion row in the filter dialog and confirms it.
int confirmaCriterio(QDialog& d, const QString& campo, const QString& operador, const QString& valor) {
    // The cast to a reference throws if another kind of dialog was opened, so a wrong window fails
    // the test at once.
    auto& filtro = dynamic_cast<TF_FiltroGlobal2&>(d);
    filtro.NovoCriterio();
    // The criterion is written straight into the dialog's dataset, without using its input
    // widgets.
    filtro.Q_Criterio->fieldByName(QStringLiteral("CAMPO")).setValue(campo);
    filtro.Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).setValue(operador);
    filtro.Q_Criterio->fieldByName(QStringLiteral("VALOR1")).setValue(valor);
    filtro.B_OK->click();
    // The script has to hand back the dialog's result code, here the one set by the OK button, as
    // the outcome of the modal run.
    return d.result();
}

int linhasDoFiltro(QDialog& d) {
    auto& filtro = dynamic_cast<TF_FiltroGlobal2&>(d);
    // An empty dataset is answered with 0 directly, without asking for its record count.
    return filtro.Q_Criterio->isEmpty() ? 0 : filtro.Q_Criterio->recordCount();
}

TEST_F(TemplatesTest, TheFilterIsRememberedBetweenRunsKeptOnCancelAndForgottenOnClose) {
    animais(3);
    TF_ListaAnimais w;
    w.show();
    EXPECT_EQ(desktop.waitCursorShown, 1) << "opening the list shows the window busy";
    // The -1 marks a script that never ran, which a 0 could not tell apart from a dialog without
    // criteria.
    int vistas[3] = {-1, -1, -1};
    desktop.queueModal([&](QDialog& d) {
        return confirmaCriterio(d, QStringLiteral("ID"), QStringLiteral("MAIOR"), QStringLiteral("1"));
    });
    w.B_Filtro->click();
    // Of the ids 1, 2 and 3 the criterion keeps 2 and 3.
    EXPECT_EQ(w.MainTable->recordCount(), 2);
    EXPECT_EQ(desktop.waitCursorShown, 2) << "and so does applying the filter";
    // Back at zero, so each busy cursor shown was also taken away.
    EXPECT_EQ(desktop.waitCursorDepth, 0);
    // This condition is never true and would empty the list, so it must not be in the SQL when a
    // criterion is set.
    EXPECT_TRUE(w.MainTable->sqlText().contains(QStringLiteral("AND 1 = 0")) == false);

    desktop.queueModal([&](QDialog& d) {
        vistas[0] = linhasDoFiltro(d);
        dynamic_cast<TF_FiltroGlobal2&>(d).NovoCriterio();  // a change the cancel must not keep
        return int(QDialog::Rejected);
    });
    w.B_Filtro->click();
    // The run before added a second row and was cancelled. Seeing 1 here and not 2 shows that the
    // dialog's changes were thrown away.
    desktop.queueModal([&](QDialog& d) {
        vistas[1] = linhasDoFiltro(d);
        return int(QDialog::Rejected);
    });
    w.B_Filtro->click();
    EXPECT_EQ(vistas[0], 1) << "the dialog opens with the last criteria";
    EXPECT_EQ(vistas[1], 1) << "a cancelled run leaves the remembered criteria as they were";
    EXPECT_EQ(w.MainTable->recordCount(), 2);

    // The same window object is closed and shown again, so it is the closing that clears the
    // criteria, not the destruction of the window.
    w.close();
    w.show();
    desktop.queueModal([&](QDialog& d) {
        vistas[2] = linhasDoFiltro(d);
        return int(QDialog::Rejected);
    });
    w.B_Filtro->click();
    EXPECT_EQ(vistas[2], 0) << "closing the window forgets the criteria";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(TemplatesTest, TheListingIsTitledWithTheTranslatedPrefixAndTheCaption) {
    animais(1);
    TF_ListaAnimais w;
    w.show();
    QStringList titulos;
    // The hook replaces the real listing and notes the title it would get. It refers to locals of
    // this test, so the previous hook is kept and must be put back before they go out of scope.
    const forms::ListagemAutomatica anterior =
        forms::setListagemAutomatica([&](ui::DBGrid& grid, const QString& titulo) {
            EXPECT_EQ(&grid, w.DBGrid1);
            titulos << titulo;
        });
    w.B_Print->click();
    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::Spanish);
    w.B_Print->click();
    // The caption is read while Spanish is active. The dispatcher is shared by the whole program,
    // so Portuguese is set again before the checks.
    const QString legendaNovo = w.B_Novo->text();
    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::Portuguese);
    forms::setListagemAutomatica(anterior);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Listagem Animais"), QStringLiteral("ListadoAnimais")}));
    EXPECT_EQ(legendaNovo, QStringLiteral("&Nuevo"));
}

TEST_F(TemplatesTest, TitleClickSortsTheListAndKeepsTheFilterBlock) {
    animais(3);
    // 'A' sorts before 'ANIMAL 1' and 'ANIMAL 2', so sorting by name brings id 3 to the top, where
    // the order by id would have 1.
    database.exec(QStringLiteral("update quaro.teste_animal set nome = 'A' where id = 3"));
    TF_ListaAnimais w;
    w.show();
    Q_EMIT w.DBGrid1->titleClicked(QStringLiteral("NOME"));
    ASSERT_TRUE(w.MainTable->isActive());
    EXPECT_EQ(w.MainTable->fieldByName(QStringLiteral("ID")).asInteger(), 3);
    // The marker must survive the new ORDER BY exactly once, neither lost nor doubled.
    EXPECT_EQ(w.MainTable->sql().count(QStringLiteral("/* Clausula WHERE */")), 1);
    EXPECT_EQ(w.MainTable->sql().last(), QStringLiteral("ORDER BY \"NOME\""));

    w.DBGrid1->setSelectedIndex(0);  // ID
    // This entry point sorts by the grid's selected column. The first call gives ascending order
    // and a repeat on the same column turns it to descending, which puts id 3 first.
    w.CliqueTituloCxGrid(w.DBGrid1);
    EXPECT_EQ(w.MainTable->sql().last(), QStringLiteral("ORDER BY \"ID\" ASC"));
    w.CliqueTituloCxGrid(w.DBGrid1);
    EXPECT_EQ(w.MainTable->sql().last(), QStringLiteral("ORDER BY \"ID\" DESC"));
    EXPECT_EQ(w.MainTable->fieldByName(QStringLiteral("ID")).asInteger(), 3);
}

// --- record template ---------------------------------------------------------------------------

TEST_F(TemplatesTest, WithoutUpdatePermissionTheRecordWindowIsLockedUntilTheNextEntry) {
    animais(2);
    permissoes(0, 1, 0);
    TF_ListaAnimais w;
    w.show();
    // The record window belongs to the list and is used again for the second entry below, so the
    // lock must be undone on the same object.
    exemplo::TF_AnimalDetalhe& d = *w.Detalhe;
    const std::vector<QAction*> itens{d.Novo1, d.Grava1, d.N1, d.Adiciona1, d.Modifica1, d.Exclui1};
    bool bloqueada = false;
    desktop.queueModal([&](QDialog&) {
        // Locked means no new, no save and a read-only grid, while both ways to leave stay
        // enabled; otherwise the user could not get out.
        bloqueada = !d.B_Novo->isEnabled() && !d.B_Grava->isEnabled() && d.B_Sair->isEnabled() &&
                    d.Sair1->isEnabled() && d.GradeVacinas->isReadOnly();
        for (QAction* a : itens) bloqueada = bloqueada && !a->isEnabled();
        // Writing through the dataset gets past the disabled controls and leaves a change behind,
        // so that the exit has something to discard without asking.
        d.MainTable->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("MUDADO"));
        d.B_Sair->click();
        return d.result();
    });
    w.B_Altera->click();
    EXPECT_TRUE(bloqueada);
    EXPECT_EQ(d.SavedObjectsCount, int(d.SavedObjects.size()));
    EXPECT_EQ(d.SavedObjectsCount, 1 + 2 + 6 + 1) << "entry 0, two buttons, six menu items, one grid";
    EXPECT_TRUE(desktop.messages.empty()) << "no close question while locked";
    // The list must be left as if nothing had happened: browsing, with the old name and nothing
    // cached.
    EXPECT_EQ(w.MainTable->state(), db::DataSetState::Browse);
    EXPECT_EQ(w.MainTable->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ANIMAL 1"));
    EXPECT_FALSE(w.MainTable->updatesPending());

    // Changed between two entries, which shows that the permission is read again each time the
    // record window is entered.
    permissoes(0, 0, 0);
    bool livre = false;
    desktop.queueModal([&](QDialog&) {
        livre = d.B_Novo->isEnabled() && d.B_Grava->isEnabled() && !d.GradeVacinas->isReadOnly();
        for (QAction* a : itens) livre = livre && a->isEnabled();
        // The script returns without using the exit button, so the new row has to be cancelled
        // after the dialog returns.
        return int(QDialog::Rejected);
    });
    w.B_Novo->click();
    EXPECT_TRUE(livre) << "the next entry unlocks";
    EXPECT_EQ(d.SavedObjectsCount, 0);
    EXPECT_EQ(w.MainTable->recordCount(), 2) << "the unsaved new row was cancelled";
}

TEST_F(TemplatesTest, AFailedSaveRollsBackAndLeavesTheRowInEditWithTheChangeCached) {
    animais(1);
    TF_ListaAnimais w;
    w.show();
    exemplo::TF_AnimalDetalhe& d = *w.Detalhe;
    bool aberta = false, emEdicao = false, pendente = false, semTransacao = false;
    desktop.queueModal([&](QDialog&) {
        d.MainTable->fieldByName(QStringLiteral("PESO")).setValue(-5.0);
        // The weight of -5 makes this save fail. The error goes to the error routing instead of
        // coming out of click(), so the script carries on and can look at the state left behind.
        d.B_Grava->click();
        aberta = d.isVisible();
        emEdicao = d.MainTable->state() == db::DataSetState::Edit;
        pendente = d.MainTable->updatesPending();
        // These states last only while the window is open, so they are copied here, before the
        // corrected weight is saved and the window closes.
        semTransacao = !connection.inTransaction();
        d.MainTable->fieldByName(QStringLiteral("PESO")).setValue(5.0);
        d.B_Grava->click();
        return d.result();
    });
    w.B_Altera->click();
    // One error for two saves: the first failed and the second went through.
    EXPECT_EQ(errors.size(), 1);
    // The user can correct the value and save again because the window is open, the row is in edit
    // and its change is still cached, with no transaction left hanging.
    EXPECT_TRUE(aberta && emEdicao && pendente && semTransacao);
    EXPECT_EQ(database.scalar(QStringLiteral("select peso from quaro.teste_animal where id = 1")).toDouble(),
              5.0);
    EXPECT_FALSE(w.MainTable->updatesPending());
}

// The checks before posting may ask the clerk (message boxes), so they run before the save's write
// transaction starts: no other workstation waits on a box left open.
TEST_F(TemplatesTest, TheChecksBeforePostingRunBeforeTheSaveTransactionStarts) {
    animais(1);
    TF_ListaAnimais w;
    w.show();
    exemplo::TF_AnimalDetalhe& d = *w.Detalhe;
    // Starts as true so that the test also fails if the hook below is never called.
    bool emTransacao = true;
    // The template's own checks may sit in this event, so the replacement keeps the old handler
    // and calls it after its own look at the transaction.
    const db::Query::Event verificacoes = w.MainTable->beforePost;
    w.MainTable->beforePost = [&](db::Query& q) {
        emTransacao = connection.inTransaction();
        if (verificacoes)
            verificacoes(q);
    };
    desktop.queueModal([&](QDialog&) {
        d.MainTable->fieldByName(QStringLiteral("PESO")).setValue(7.0);
        d.B_Grava->click();
        return d.result();
    });
    w.B_Altera->click();
    EXPECT_FALSE(emTransacao);
    EXPECT_EQ(database.scalar(QStringLiteral("select peso from quaro.teste_animal where id = 1")).toDouble(),
              7.0);
}

// A list its window reads again after the record window closed stays on the record that was shown.
TEST_F(TemplatesTest, AListReadAgainAfterTheRecordWindowClosedStaysOnItsRecord) {
    animais(3);
    TF_ListaAnimais w;
    w.show();
    // A record other than the first is needed, since a reopened list could stand on the first one
    // by itself.
    w.MainTable->moveTo(2);
    const QVariant id = w.MainTable->fieldByName(QStringLiteral("ID")).value();
    desktop.queueModal([](QDialog&) { return int(QDialog::Rejected); });
    w.B_Altera->click();
    w.MainTable->close();
    w.MainTable->open();
    EXPECT_EQ(w.MainTable->fieldByName(QStringLiteral("ID")).value(), id);
    EXPECT_EQ(w.MainTable->recNo(), 2);
}

TEST_F(TemplatesTest, AFailedDeleteRollsBackAndEmptiesTheCache) {
    database.exec(QStringLiteral("insert into quaro.teste_animal (id, nome) values (99, 'PROTEGIDO')"));
    TF_ListaAnimais w;
    w.show();
    // Called directly and not through the button, so the refusal reaches the test as an exception.
    // The false goes with no question being shown; the answer is passed in as the last argument.
    EXPECT_THROW(w.Detalhe->ExcluiRegistro(w.MainTable, false, mrYes), db::Error);
    EXPECT_FALSE(connection.inTransaction());
    // The refused delete must not stay in the cache, where a later save would send it again; the
    // row is back in the list and still in the table.
    EXPECT_FALSE(w.MainTable->updatesPending());
    EXPECT_EQ(w.MainTable->recordCount(), 1);
    EXPECT_TRUE(nomeNoBanco(99).isValid());

    w.Detalhe->ExcluiRegistro(w.MainTable, false, mrNo);
    EXPECT_EQ(w.MainTable->recordCount(), 1) << "any answer but Yes does nothing";
    EXPECT_TRUE(desktop.messages.empty());
}

// Inside a transaction its caller opened, a save or delete of the record template neither commits
// the caller's work half-done nor rolls it back on a failure: the caller's rollback undoes both.
TEST_F(TemplatesTest, ASaveOrDeleteJoinsTheCallersTransactionAndLeavesItsEndToTheCaller) {
    // Saves the given weight through the record window, as a user would: 5 is accepted and -5 is
    // refused.
    const auto grava = [this](TF_ListaAnimais& w, double peso) {
        exemplo::TF_AnimalDetalhe& d = *w.Detalhe;
        desktop.queueModal([&d, peso](QDialog&) {
            d.MainTable->fieldByName(QStringLiteral("PESO")).setValue(peso);
            d.B_Grava->click();
            return d.result();
        });
        w.B_Altera->click();
    };
    const auto exclui = [](TF_ListaAnimais& w) {
        try {
            w.Detalhe->ExcluiRegistro(w.MainTable, false, mrYes);
        } catch (const db::Error&) {
            // The refused delete; what matters here is the caller's transaction.
        }
    };
    const struct {
        const char* name;
        std::function<void(TF_ListaAnimais&)> run;
    } cases[] = {
        {"save", [&](TF_ListaAnimais& w) { grava(w, 5.0); }},
        {"failed save", [&](TF_ListaAnimais& w) { grava(w, -5.0); }},
        {"delete", exclui},
        {"failed delete",
         [&](TF_ListaAnimais& w) {
             w.MainTable->last();  // animal 99, whose delete the table refuses
             exclui(w);
         }},
    };
    database.exec(
        QStringLiteral("insert into quaro.teste_animal (id, nome, peso) values (1, 'ANIMAL 1', 100)"));
    database.exec(QStringLiteral("insert into quaro.teste_animal (id, nome) values (99, 'PROTEGIDO')"));
    // The two animals are inserted once for all the cases. Each case ends in a rollback, which has
    // to bring the table back to this state for the next one.
    for (const auto& c : cases) {
        TF_ListaAnimais w;
        w.show();
        connection.startTransaction();
        // This row stands for the caller's own work. It is added after the list was opened, so it
        // is not among the list's records and last() still lands on animal 99.
        database.exec(
            QStringLiteral("insert into quaro.teste_animal (id, nome) values (500, 'DO CHAMADOR')"));
        c.run(w);
        // Without an open transaction the rollback below would prove nothing, so the test stops
        // here.
        ASSERT_TRUE(connection.inTransaction()) << c.name;
        // Row 500 is the probe: still there now means the template did not roll back, and gone
        // after the rollback means it did not commit.
        EXPECT_TRUE(nomeNoBanco(500).isValid()) << c.name;
        connection.rollback();
        EXPECT_FALSE(nomeNoBanco(500).isValid()) << c.name;
        // The caller's rollback must also undo what the template did: a deleted animal is back and
        // the weight is 100 again.
        EXPECT_TRUE(nomeNoBanco(1).isValid() && nomeNoBanco(99).isValid()) << c.name;
        EXPECT_EQ(
            database.scalar(QStringLiteral("select peso from quaro.teste_animal where id = 1")).toDouble(),
            100.0)
            << c.name;
    }
}

TEST_F(TemplatesTest, TheCloseQuestionSavesDiscardsOrKeepsTheWindowOpen) {
    const struct {
        ui::Answer answer;
        QString inDatabase;
        bool closedByTheAnswer;
    } cases[] = {
        {ui::Answer::Yes, QStringLiteral("NOVO NOME"), true},
        {ui::Answer::No, QStringLiteral("ANIMAL 1"), true},
        {ui::Answer::Cancel, QStringLiteral("ANIMAL 1"), false},
    };
    for (const auto& c : cases) {
        database.exec(QStringLiteral("delete quaro.teste_animal"));
        animais(1);
        // The desktop is shared by the cases, and the checks below read message 0, which must be
        // the one of this case.
        desktop.messages.clear();
        TF_ListaAnimais w;
        w.show();
        exemplo::TF_AnimalDetalhe& d = *w.Detalhe;
        bool fechou = false;
        desktop.queueModal([&](QDialog&) {
            d.MainTable->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("NOVO NOME"));
            desktop.queueAnswer(c.answer);
            d.B_Sair->click();
            fechou = !d.isVisible();
            // After Cancel the window is still open with its change. A second exit answered with
            // No ends the modal run, which is why the database keeps 'ANIMAL 1' in that case.
            if (!fechou) {
                desktop.queueAnswer(ui::Answer::No);
                d.B_Sair->click();
            }
            return d.result();
        });
        w.B_Altera->click();
        EXPECT_EQ(fechou, c.closedByTheAnswer);
        EXPECT_EQ(desktop.messages.at(0).text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        EXPECT_EQ(desktop.messages.at(0).buttons, ui::Buttons::YesNoCancel);
        EXPECT_EQ(nomeNoBanco(1).toString(), c.inDatabase);
        // Whatever the answer was, the list ends up browsing with nothing cached.
        EXPECT_FALSE(w.MainTable->updatesPending());
        EXPECT_EQ(w.MainTable->state(), db::DataSetState::Browse);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(TemplatesTest, SaveAndNewWhoseSaveFailsCreatesNoNewRow) {
    animais(1);
    TF_ListaAnimais w;
    w.show();
    exemplo::TF_AnimalDetalhe& d = *w.Detalhe;
    int linhas = 0;
    db::DataSetState estado = db::DataSetState::Inactive;
    desktop.queueModal([&](QDialog&) {
        // NOME stays empty: the database refuses the row.
        d.B_Novo->click();
        // The existing animal and the refused row make 2; a fresh row started in spite of the
        // failure would make 3.
        linhas = d.MainTable->recordCount();
        estado = d.MainTable->state();
        // The refused row is still being edited, so leaving asks the question, and No discards it;
        // the list is then back to one record.
        desktop.queueAnswer(ui::Answer::No);
        d.B_Sair->click();
        return d.result();
    });
    w.B_Novo->click();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(linhas, 2) << "the failed row only";
    EXPECT_EQ(estado, db::DataSetState::Edit);
    EXPECT_EQ(w.MainTable->recordCount(), 1);
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from quaro.teste_animal")).toInt(), 1);
}

TEST_F(TemplatesTest, SaveAndNewSavesThenStartsAFreshRow) {
    TF_ListaAnimais w;
    w.show();
    exemplo::TF_AnimalDetalhe& d = *w.Detalhe;
    int execucoesSaida = 0, execucoesAntesDeFechar = 0;
    // Counts how often the exit check of the name field runs; the two totals at the end tell the
    // save and the closing apart.
    d.setOnExit(d.EditNome, [&](QWidget*) { ++execucoesSaida; });
    desktop.queueModal([&](QDialog&) {
        // The field must really have the focus for the typed keys and its exit check, and that
        // needs an active window.
        d.activateWindow();
        d.EditNome->setFocus();
        QTest::keyClicks(d.EditNome, QStringLiteral("MIMOSA"));
        // click() does not move the focus out of the name field, so the window itself has to run
        // the exit check before it saves.
        d.B_Novo->click();
        // Copied now because leaving the window runs the check once more.
        execucoesAntesDeFechar = execucoesSaida;
        desktop.queueAnswer(ui::Answer::No);  // the fresh row carries its key: the question comes
        d.B_Sair->click();
        return d.result();
    });
    w.B_Novo->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(execucoesAntesDeFechar, 1) << "the exit check runs once before the save";
    EXPECT_EQ(execucoesSaida, 2) << "and once more before the close question";
    EXPECT_EQ(database.scalar(QStringLiteral("select nome from quaro.teste_animal")).toString(),
              QStringLiteral("MIMOSA"));
    // The fresh row was given up with No, so only the saved animal remains.
    EXPECT_EQ(w.MainTable->recordCount(), 1);
    // A single message in the whole run: saving and starting the next row asked nothing.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
}

TEST_F(TemplatesTest, ConsultaRegistroRestoresTheRememberedStates) {
    animais(1);
    TF_ListaAnimais w;
    w.show();
    exemplo::TF_AnimalDetalhe& d = *w.Detalhe;
    // Save is switched off beforehand and New is left on, so afterwards a real restore can be told
    // from simply enabling everything.
    d.Grava1->setEnabled(false);
    d.B_Grava->setEnabled(false);
    bool tudoDesligado = false;
    desktop.queueModal([&](QDialog&) {
        // While a record is only being viewed, saving and adding are off in both the menu and the
        // buttons.
        tudoDesligado = !d.B_Grava->isEnabled() && !d.B_Novo->isEnabled() && !d.Grava1->isEnabled() &&
                        !d.Novo1->isEnabled();
        return int(QDialog::Rejected);
    });
    d.ConsultaRegistro(w.MainTable);
    EXPECT_TRUE(tudoDesligado);
    EXPECT_FALSE(d.B_Grava->isEnabled());
    EXPECT_FALSE(d.Grava1->isEnabled());
    EXPECT_TRUE(d.B_Novo->isEnabled());
    EXPECT_TRUE(d.Novo1->isEnabled());
}

// Both record windows can be minimised; the newer one has a single border (no resizing), the older
// one a resizable border. A minimised window coming back is no new showing.
TEST_F(TemplatesTest, RecordWindowBordersAndRestoringFromMinimised) {
    animais(1);
    TF_ListaAnimais w;
    w.show();
    exemplo::TF_AnimalDetalhe& d5 = *w.Detalhe;
    // A child of the list window but also a local declared after it, so it is destroyed first and
    // the parent does not delete it again.
    TF_DetailGrid2 d2(&w);
    for (QWidget* janela : {static_cast<QWidget*>(&d5), static_cast<QWidget*>(&d2)}) {
        janela->show();
        EXPECT_TRUE(janela->windowFlags() & Qt::WindowMinimizeButtonHint);
        // Equal minimum and maximum sizes mean that the window cannot be resized; that must hold
        // for the newer window and not for the older one.
        EXPECT_EQ(janela->minimumSize() == janela->maximumSize(), janela == &d5)
            << janela->objectName().toStdString();
        janela->hide();
    }
    int exibicoes = 0;
    // Attached after the loop, so the showing done there is not counted and the total starts with
    // the next show().
    d5.OnShow = [&](QObject*) { ++exibicoes; };
    d5.show();
    const Qt::WindowStates estado = d5.windowState();
    d5.setWindowState(estado | Qt::WindowMinimized);
    // The state changes are delivered as events; they are let through after each step so that the
    // window is really minimised before it is restored.
    QApplication::processEvents();
    d5.setWindowState(estado);
    QApplication::processEvents();
    EXPECT_TRUE(d5.isVisible());
    EXPECT_EQ(exibicoes, 1);
}

TEST_F(TemplatesTest, GenerationTwoReenablesAfterAViewAndAsksTheFixedDeleteQuestion) {
    animais(2);
    TF_ListaAnimais w;
    w.show();
    TF_DetailGrid2 d2(&w);
    // Switched off before the view and expected on after it: unlike the newer window, this one
    // does not remember the earlier states but enables all four.
    d2.Grava1->setEnabled(false);
    desktop.queueModal([](QDialog&) { return int(QDialog::Rejected); });
    d2.ConsultaRegistro(w.MainTable);
    EXPECT_TRUE(d2.Grava1->isEnabled() && d2.B_Grava->isEnabled() && d2.Novo1->isEnabled() &&
                d2.B_Novo->isEnabled());

    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::English);
    // Both captions are read while English is active, because the language is set back before the
    // checks.
    const QString botao = d2.B_Novo->text();
    const QString item = d2.Novo1->text();
    desktop.queueAnswer(ui::Answer::Yes);
    // Called with the table alone, so the window asks its question itself, in the current
    // language, and the queued Yes lets the delete go ahead.
    d2.ExcluiRegistro(w.MainTable);
    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::Portuguese);
    EXPECT_EQ(botao, QStringLiteral("&New")) << "generation 2's buttons follow the language too";
    EXPECT_EQ(item, QStringLiteral("&New"));
    EXPECT_EQ(desktop.messages.at(0).text, QStringLiteral("Do you want to delete the record?"));
    EXPECT_EQ(w.MainTable->recordCount(), 1);
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from quaro.teste_animal")).toInt(), 1);
}

}  // namespace
