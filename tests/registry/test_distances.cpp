// The distance grid of the detail window: a row started by entering the empty grid, the two
// distances together or not at all, the property saved before its first distance, and a delete
// the database refuses.

#include "RegistryFixture.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBGrid.h"
#include "ui/ErrorRouting.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace quaro;

namespace registry_test {
namespace {

// Checks the grid in which a clerk enters a property's distances to companies, both in the
// window's datasets and in the database afterwards. Two datasets are tied together: the property
// row and the distance rows that carry its ID_PROPRIEDADE_RURAL, and posting a distance first
// saves a property that is not yet stored. The tests act inside a modal run, on a new property
// through naNova or on stored property A through B_Altera. Answers and modal scripts are used up
// by the click that needs them, so they have to be queued before it.
class DistancesTest : public RegistryTest {
protected:
    // A new property whose required data is filled, on the distance tab.
    void naNovaComDistancias(
        const std::function<void(TF_PropriedadeRuralDetalhe&, db::Query&, db::Query&)>& passos) {
        naNova([&](TF_PropriedadeRuralDetalhe& detalhe, db::Query& linha) {
            linha.fieldByName(QStringLiteral("Nome")).setValue(QStringLiteral("FAZENDA DISTANTE"));
            linha.fieldByName(QStringLiteral("Bairro")).setValue(QStringLiteral("RURAL"));
            // The rate has to be above 0: AFailedSaveOfThePropertyCancelsTheDistancePost sets it
            // to 0 and the property is refused.
            linha.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setValue(1.2);
            linha.fieldByName(QStringLiteral("Inscrição Produtor")).setValue(QStringLiteral("ISENTO"));
            detalhe.PageControl1->setCurrentWidget(detalhe.TabSheet9);
            passos(detalhe, linha, *detalhe.Q_Propriedade_Rural_Distancia);
        });
    }
};

TEST_F(DistancesTest, EnteringTheEmptyGridStartsARowAndItsPostSavesThePropertyFirst) {
    naNovaComDistancias([&](TF_PropriedadeRuralDetalhe& d, db::Query& linha, db::Query& dist) {
        // A new property has its key before anything is stored, which lets the distance row refer
        // to it at once.
        const double chave = linha.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
        // Focus alone starts a row here because the grid has none; on a stored row it leaves the
        // dataset in Browse.
        d.DBGrid2->setFocus();
        ASSERT_EQ(dist.state(), db::DataSetState::Insert);
        EXPECT_EQ(dist.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat(), chave);
        const double chaveDistancia =
            dist.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DISTANCIA")).asFloat();
        EXPECT_GT(chaveDistancia, 0) << "a fresh key from the sequence";
        EXPECT_EQ(d.DBGrid2->selectedField(), QStringLiteral("CODIGO_EMPRESA"));

        // The row being inserted is the grid's current row; the user types into its cells.
        EXPECT_EQ(d.DBGrid2->model()->rowCount(), 1);
        EXPECT_EQ(d.DBGrid2->currentIndex().row(), 0);
        // Cell numbers count the shown columns: 0 is the company, 1 its name, 2 the asphalt
        // distance and 3 the earth distance. Typing company 1 brings in its name while the row is
        // still being inserted.
        digitaNaCelula(*d.DBGrid2, 0, QStringLiteral("1"));
        EXPECT_EQ(dist.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(),
                  QStringLiteral("FRIGORIFICO CAMPO GRANDE"));
        // The dataset holding the name is not enough; the grid's model has to show it as well.
        EXPECT_EQ(d.DBGrid2->model()->index(0, d.DBGrid2->shownColumns()[1]).data().toString(),
                  QStringLiteral("FRIGORIFICO CAMPO GRANDE"));
        digitaNaCelula(*d.DBGrid2, 2, QStringLiteral("0"));
        // The decimal comma is read as 12.5, and the total of 0 + 12.5 = 12.5 is there before the
        // row is posted.
        digitaNaCelula(*d.DBGrid2, 3, QStringLiteral("12,5"));
        EXPECT_EQ(dist.state(), db::DataSetState::Insert);
        EXPECT_EQ(dist.fieldByName(QStringLiteral("DISTANCIA_TOTAL")).asFloat(), 12.5);

        // ui::guarded gives true because the post went through; the next test gets false and a
        // recorded message when it is refused.
        EXPECT_TRUE(ui::guarded([&] { dist.post(); }));
        EXPECT_EQ(linha.state(), db::DataSetState::Browse) << "the property was saved by the distance post";
        EXPECT_EQ(
            conta(QStringLiteral(
                      "select count(*) from quaro_pec.propriedade_rural where id_propriedade_rural = %1")
                      .arg(chave)),
            1);
        // A distance of 0 counts as entered: 0 with 12.5 is a complete pair and is stored, whereas
        // a null beside a number is refused in BothDistancesOrNone.
        EXPECT_EQ(conta(QStringLiteral(
                            "select count(*) from quaro_pec.propriedade_rural_distancia where "
                            "id_propriedade_rural = %1 and distancia_asfalto = 0 and distancia_terra = 12.5")
                            .arg(chave)),
                  1);
        // "&Grava" now finds a distance: the property is saved (again) and the window closes.
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(desk.messages.empty()) << desk.messages.front().text.toStdString();
}

TEST_F(DistancesTest, BothDistancesOrNone) {
    naNovaComDistancias([&](TF_PropriedadeRuralDetalhe& d, db::Query& linha, db::Query& dist) {
        d.SpeedButton5->click();
        ASSERT_EQ(dist.state(), db::DataSetState::Insert);
        dist.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(2);
        // DISTANCIA_TERRA stays null, so the pair is incomplete.
        dist.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).setValue(30);
        EXPECT_FALSE(ui::guarded([&] { dist.post(); }));
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informe a distância corretamente! "));
        EXPECT_EQ(dist.state(), db::DataSetState::Insert) << "the row stays in edit";

        // One press of "&Grava" posts the row, now empty: the property is saved on the way, the row
        // is dropped without a message of its own, and the save stops for want of a distance.
        dist.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).setValue(QVariant());
        const double chave = linha.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
        d.B_Grava->click();
        EXPECT_EQ(dist.state(), db::DataSetState::Browse);
        EXPECT_TRUE(dist.isEmpty());
        // One message comes from the refused post above and the other from the want of a distance,
        // so the dropped row added none.
        ASSERT_EQ(desk.messages.size(), 2u);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("É necessário informar a distância da propriedade rural"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(
            conta(QStringLiteral(
                      "select count(*) from quaro_pec.propriedade_rural where id_propriedade_rural = %1")
                      .arg(chave)),
            1);
        // The one row left was there before the test, so the dropped row never reached the table.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_distancia")), 1);
    });
}

TEST_F(DistancesTest, AFailedSaveOfThePropertyCancelsTheDistancePost) {
    naNovaComDistancias([&](TF_PropriedadeRuralDetalhe& d, db::Query& linha, db::Query& dist) {
        // The rate of 0 fails the property's own check, while the distances 1 and 2 below form a
        // complete pair and give no reason to stop.
        linha.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setValue(0);
        d.SpeedButton5->click();
        dist.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).setValue(1);
        dist.fieldByName(QStringLiteral("DISTANCIA_TERRA")).setValue(2);
        EXPECT_FALSE(ui::guarded([&] { dist.post(); }));
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("O campo Alíquota DESCONTO da propriedade rural deve ser "
                                                   "maior que 0. Aba \"Dados Gerais\"!"));
        // Both rows stay in Insert, since the property is checked before either is written, and
        // the clerk can correct the rate and post again.
        EXPECT_EQ(linha.state(), db::DataSetState::Insert);
        EXPECT_EQ(dist.state(), db::DataSetState::Insert);
        // Meant for the question asked when the window is left with unsaved data; No drops both
        // rows, so the table keeps its one distance.
        desk.queueAnswer(ui::Answer::No);
    });
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_distancia")), 1);
}

TEST_F(DistancesTest, ARefusedDeleteIsRolledBack) {
    // The trigger makes the database itself refuse the delete after the window has accepted it.
    // The quotes enclose the dot too, because in this SQLite database the schema prefix is part of
    // the table's name.
    database.session().executeNative(
        QStringLiteral("CREATE TRIGGER nao_apaga BEFORE DELETE ON \"QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA\" "
                       "BEGIN SELECT RAISE(ABORT, 'distancia protegida'); END"));
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    db::Query& q = *janela->MainTable;
    // B_Altera opens the current row, so the walk has to stop on property A first.
    for (q.first(); q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat() != kPropriedadeA;
         q.next()) {
    }
    desk.queueModal([&](QDialog&) {
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        db::Query& dist = *d.Q_Propriedade_Rural_Distancia;
        EXPECT_EQ(dist.recordCount(), 1);
        desk.queueAnswer(ui::Answer::No);
        d.SpeedButton7->click();
        EXPECT_EQ(dist.recordCount(), 1) << "answered No";
        desk.queueAnswer(ui::Answer::Yes);
        // The handler is called directly so that ui::guarded around it can report the refusal as
        // its result, which a click would not hand back.
        EXPECT_FALSE(ui::guarded([&] { d.SpeedButton7Click(); }));
        EXPECT_EQ(dist.recordCount(), 1) << "the refused row is back";
        // After the rollback no deletion is pending and no transaction is open, so a later save
        // cannot carry the refused delete along.
        EXPECT_FALSE(dist.updatesPending());
        EXPECT_FALSE(dist.connection().inTransaction());
        return int(QDialog::Rejected);
    });
    janela->B_Altera->click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_distancia")), 1);
    // With the trigger gone the same steps delete the row, which shows that the trigger alone
    // stopped them before.
    database.session().executeNative(QStringLiteral("DROP TRIGGER nao_apaga"));
    desk.queueModal([&](QDialog&) {
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        desk.queueAnswer(ui::Answer::Yes);
        d.SpeedButton7->click();
        EXPECT_TRUE(d.Q_Propriedade_Rural_Distancia->isEmpty());
        return int(QDialog::Rejected);
    });
    janela->B_Altera->click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_distancia")), 0);
}

// A clerk adding two distances to a new property by keyboard, starting the second row with Insert,
// the "+" button or Down: each typed row reaches the database, none overwrites the other.
TEST_F(DistancesTest, ANewPropertyTakesEveryDistanceRowTypedByKeyboard) {
    // The three ways differ just in how the second row is started. The two key cases send the
    // press to whatever has the focus after the third cell.
    const struct {
        const char* nome;
        std::function<void(TF_PropriedadeRuralDetalhe&)> novaLinha;
    } casos[] = {
        {"Insert",
         [](TF_PropriedadeRuralDetalhe&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert); }},
        {"Mais", [](TF_PropriedadeRuralDetalhe& d) { d.SpeedButton5->click(); }},
        {"Baixo",
         [](TF_PropriedadeRuralDetalhe&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); }},
    };
    // The focus is looked up for each press, because the press before may have moved it.
    const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    // Key by key to whatever has the focus: the first digit in a cell opens its editor.
    const auto digita = [](const QString& texto) {
        // For "100" the 1 goes to the grid and opens the cell's editor, and the two zeros go to
        // that editor.
        for (const QChar c : texto) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Declared outside the lambda because the database checks after the window has closed need
        // the key.
        double chave = 0;
        naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& linha) {
            chave = linha.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
            for (const auto& [campo, texto] : {std::pair{d.DBEdit8, "Zona Rural"},
                                               std::pair{d.DBEdit1, "ISENTO"}, std::pair{d.DBEdit4, "2"}}) {
                campo->setFocus();
                QTest::keyClicks(campo, QString::fromLatin1(texto));
            }
            d.PageControl1->setCurrentWidget(d.TabSheet1);
            d.DBEdit2->setFocus();
            digita(QStringLiteral("Fazenda ") + QString::fromLatin1(caso.nome));
            tecla(Qt::Key_I, Qt::AltModifier);
            ASSERT_EQ(d.PageControl1->currentWidget(), d.TabSheet9);
            ASSERT_TRUE(d.DBGrid2->hasFocus());
            // 1, 100 and 20 land in the company, asphalt and earth columns: Return passes over the
            // company name, and after the last column it goes back to the first.
            digita(QStringLiteral("1"));
            tecla(Qt::Key_Return);
            digita(QStringLiteral("100"));
            tecla(Qt::Key_Return);
            digita(QStringLiteral("20"));
            tecla(Qt::Key_Return);
            // The first row has to be kept when the second one starts; a count of 2 shows them
            // side by side.
            caso.novaLinha(d);
            EXPECT_EQ(d.DBGrid2->model()->rowCount(), 2) << "a second row was started";
            digita(QStringLiteral("2"));
            tecla(Qt::Key_Return);
            digita(QStringLiteral("200"));
            tecla(Qt::Key_Return);
            digita(QStringLiteral("30"));
            // Ctrl+S comes while the editor of the last cell still holds 30, with no Return before
            // it, so the expected 2:200:30 shows that saving takes the open editor's text along.
            tecla(Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(d.isVisible()) << "saved and closed";
        });
        EXPECT_TRUE(desk.messages.empty()) << desk.messages.front().text.toStdString();
        EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural "
                                       "where id_propriedade_rural = %1")
                            .arg(chave)),
                  1);
        QStringList distancias;
        // Each string joins company, asphalt and earth, so 1:100:20 and 2:200:30 show that no
        // value strayed into another row or column.
        for (int empresa : {1, 2})
            distancias << scalar(QStringLiteral("select codigo_empresa || ':' || distancia_asfalto || ':' || "
                                                "distancia_terra from quaro_pec.propriedade_rural_distancia "
                                                "where id_propriedade_rural = :1 and codigo_empresa = :2"),
                                 {{QStringLiteral("1"), chave}, {QStringLiteral("2"), empresa}})
                              .toString();
        EXPECT_EQ(distancias, (QStringList{QStringLiteral("1:100:20"), QStringLiteral("2:200:30")}));
    }
}

// Looking at the distance tab does not enter its grid (which would put a distance in edit);
// going into the grid does, and there Insert is the grid's "&Adiciona", not the window's "&Novo".
TEST_F(DistancesTest, TheTabShowsTheGridWithoutEnteringItAndInsertThereAddsADistance) {
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    vaiPara(*janela, kPropriedadeA);
    desk.queueModal([&](QDialog& janelaDetalhe) {
        // Focus changes take effect in an active window, so the script has to activate the dialog
        // before it moves the focus.
        QApplication::setActiveWindow(&janelaDetalhe);
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        db::Query& dist = *d.Q_Propriedade_Rural_Distancia;
        // The focus starts outside the grid, so that entering the grid later is a real change of
        // focus.
        d.DBEdit2->setFocus();
        QTabBar& abas = *d.PageControl1->tabBar();
        // A click inside the tab's rectangle brings the focus handling of a real user with it,
        // where setCurrentWidget would just switch the page.
        QTest::mouseClick(&abas, Qt::LeftButton, {},
                          abas.tabRect(d.PageControl1->indexOf(d.TabSheet9)).center());
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet9);
        EXPECT_EQ(dist.state(), db::DataSetState::Browse) << "the grid was not entered";

        // Property A already has a distance, so there is no empty grid to start a row in.
        d.DBGrid2->setFocus();
        EXPECT_EQ(dist.state(), db::DataSetState::Browse) << "entering the grid does not edit a stored row";
        QTest::keyClick(d.DBGrid2, Qt::Key_Insert);
        EXPECT_EQ(dist.state(), db::DataSetState::Insert) << "a distance was started";
        EXPECT_EQ(dist.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat(), kPropriedadeA);
        EXPECT_EQ(janela->MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat(),
                  kPropriedadeA)
            << "no new property";
        // The started row is dropped before the window closes, so the count after the run is still
        // 1.
        dist.cancel();
        return int(QDialog::Rejected);
    });
    janela->B_Altera->click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_distancia")), 1);
}

// Enter in a distance cell moves to the next column the user can type into (never the company
// name or the total) and from the last back to the first; the digits land where they were typed.
TEST_F(DistancesTest, EnterWalksTheColumnsTheUserTypesInto) {
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    vaiPara(*janela, kPropriedadeA);
    desk.queueModal([&](QDialog& janelaDetalhe) {
        QApplication::setActiveWindow(&janelaDetalhe);
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        db::Query& dist = *d.Q_Propriedade_Rural_Distancia;
        d.PageControl1->setCurrentWidget(d.TabSheet9);
        d.DBGrid2->setFocus();
        // The first key goes to the grid, which opens an editor and gives it the focus; the
        // remaining keys and Return go to that editor. For "920" the grid gets the 9 and the
        // editor gets 20.
        const auto digita = [&](const QString& texto) {
            QTest::keyClicks(d.DBGrid2, texto.left(1));
            QWidget* editor = QApplication::focusWidget();
            EXPECT_NE(editor, d.DBGrid2) << "the first key opens the editor";
            QTest::keyClicks(editor, texto.mid(1));
            QTest::keyClick(editor, Qt::Key_Return);
        };
        // Position 2 among the shown columns is the asphalt distance, after the company and its
        // name.
        d.DBGrid2->setSelectedIndex(2);
        EXPECT_EQ(d.DBGrid2->selectedField(), QStringLiteral("DISTANCIA_ASFALTO"));
        digita(QStringLiteral("920"));
        EXPECT_EQ(d.DBGrid2->selectedField(), QStringLiteral("DISTANCIA_TERRA"));
        digita(QStringLiteral("85"));
        EXPECT_EQ(d.DBGrid2->selectedField(), QStringLiteral("CODIGO_EMPRESA")) << "round to the first";
        EXPECT_EQ(dist.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).asFloat(), 920);
        EXPECT_EQ(dist.fieldByName(QStringLiteral("DISTANCIA_TERRA")).asFloat(), 85);
        // 920 + 85 = 1005, worked out in the row before any post.
        EXPECT_EQ(dist.fieldByName(QStringLiteral("DISTANCIA_TOTAL")).asFloat(), 1005);
        dist.cancel();
        return int(QDialog::Rejected);
    });
    janela->B_Altera->click();
}

// Without update permission every button but "&Sair" is disabled, the distance panel's and the
// postal code search's included, and the grids are read-only.
TEST_F(DistancesTest, ALockedWindowOffersNoWayToChangeDistances) {
    // Just updating is denied to the session's user. With no_insert and no_delete at 0, the
    // buttons that add and delete distances have to be disabled all the same. The row goes in
    // before the window is opened.
    database.exec(QStringLiteral("insert into quaro.permissao_usuario (username, no_insert, no_update, "
                                 "no_delete) values (:1, 0, 1, 0)"),
                  {{QStringLiteral("1"), database.session().context().user}});
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    vaiPara(*janela, kPropriedadeA);
    desk.queueModal([&](QDialog&) {
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        for (const ui::SpeedButton* b : std::initializer_list<const ui::SpeedButton*>{
                 d.SpeedButton5, d.SpeedButton7, d.SpeedButton8, d.B_Novo, d.B_Grava})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(d.B_Sair->isEnabled());
        EXPECT_FALSE(d.Adiciona2->isEnabled());
        EXPECT_FALSE(d.Exclui2->isEnabled());
        EXPECT_TRUE(d.DBGrid2->isReadOnly());
        d.PageControl1->setCurrentWidget(d.TabSheet9);
        d.DBGrid2->setFocus();
        // A disabled button does not stop a key, so Insert is pressed in the grid as well and the
        // dataset has to stay in Browse.
        QTest::keyClick(d.DBGrid2, Qt::Key_Insert);
        EXPECT_EQ(d.Q_Propriedade_Rural_Distancia->state(), db::DataSetState::Browse);
        return int(QDialog::Rejected);
    });
    janela->B_Altera->click();
}

}  // namespace
}  // namespace registry_test
