// The browse window: what it shows at first, choosing a producer, the registration column's
// title, the list colours, and the key a new property takes.

#include "RegistryFixture.h"
#include "db/Query.h"
#include "forms/C_DetailGrid5.h"
#include "module/ModuleLifecycle.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "search/C_PesquisaGlobal5.h"
#include "ui/DBGrid.h"
#include "ui/DBLabel.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace quaro;

namespace registry_test {
namespace {

// The list query is open although it holds no row, so its fields can already be looked up by name,
// as the title check at the end does. With no code in the edit, the actions to add, locate and
// change are all disabled.
TEST_F(RegistryTest, OpensEmptyWithTheProducerRoleAsLabel) {
    auto janela = abreJanela();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Propriedades Rurais"));
    EXPECT_TRUE(janela->MainTable->isActive());
    EXPECT_TRUE(janela->MainTable->isEmpty()) << "properties exist, but no producer is chosen yet";
    EXPECT_TRUE(janela->Edit1->text().isEmpty());
    EXPECT_FALSE(janela->B_Novo->isEnabled());
    EXPECT_FALSE(janela->Novo1->isEnabled());
    EXPECT_FALSE(janela->B_Localiza->isEnabled());
    EXPECT_FALSE(janela->B_Altera->isEnabled());
    EXPECT_EQ(janela->Label1->text(), QStringLiteral("Pecuarista"));
    EXPECT_EQ(janela->F_PropriedadeRuralDetalhe->Label1->text(), QStringLiteral("Pecuarista"));
    EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Bloquear"));
    EXPECT_EQ(
        janela->DBGrid1->titleOf(janela->MainTable->fieldByName(QStringLiteral("Distancia KM")).index()),
        QStringLiteral("Distância KM"));
}

// Code 0 is told apart from an unknown code. Choosing it lists nothing and raises no message, and
// the three properties come with a click on Localiza. An unknown code such as 777 lists them at
// once, with a message.
TEST_F(RegistryTest, ZeroLeavesNothingToDoButLocalizaListsEveryProducer) {
    auto janela = abreJanela();
    selecionaProdutor(*janela, 0);
    EXPECT_TRUE(janela->MainTable->isEmpty());
    EXPECT_TRUE(desk.messages.empty());
    EXPECT_TRUE(janela->B_Localiza->isEnabled()) << "typing enables Localiza";
    // The wait cursor is counted as a difference, since earlier steps may have shown it too. The
    // depth of 0 afterwards proves that it was put back.
    const int esperas = desk.waitCursorShown;
    janela->B_Localiza->click();
    EXPECT_EQ(janela->MainTable->recordCount(), 3) << "no entity has the code 0: every producer's properties";
    EXPECT_EQ(desk.waitCursorShown, esperas + 1) << "the window shows it is busy while it lists";
    EXPECT_EQ(desk.waitCursorDepth, 0);
}

// Of the four codes just the active producer's allows a new property. The inactive one still lists
// its single property, the client lists none, and 777 lists all three, as code 0 does with
// Localiza.
TEST_F(RegistryTest, LeavingTheCodeEditChoosesTheProducer) {
    const struct {
        int codigo;
        int linhas;
        const char* mensagem;  // empty: none
        ui::MessageKind tipo;
        bool novo;
    } casos[] = {
        {kProdutor, 2, "", ui::MessageKind::Information, true},
        {kProdutorInativo, 1,
         "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         ui::MessageKind::Error, false},
        {kCliente, 0, "O Código selecionado não é um pecuarista valido! ", ui::MessageKind::Information,
         false},
        {777, 3, "O Código selecionado não é um pecuarista valido! ", ui::MessageKind::Information, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // A new window per case keeps the list and the enabled buttons of one code from carrying
        // over to the next. The desk belongs to the fixture and outlives the window, so its
        // messages are cleared by hand.
        auto janela = abreJanela();
        desk.messages.clear();
        selecionaProdutor(*janela, c.codigo);
        EXPECT_EQ(janela->MainTable->recordCount(), c.linhas);
        if (*c.mensagem == '\0') {
            EXPECT_TRUE(desk.messages.empty());
        } else {
            ASSERT_EQ(desk.messages.size(), 1u);
            EXPECT_EQ(desk.messages[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(desk.messages[0].kind, c.tipo);
            // QWidget::focusWidget answers for this window whether or not it is the active one.
            EXPECT_EQ(janela->focusWidget(), janela->Edit1) << "the focus goes back to the code";
        }
        EXPECT_EQ(janela->B_Novo->isEnabled(), c.novo);
        EXPECT_EQ(janela->Novo1->isEnabled(), c.novo);
    }
}

// A dialog raised by a tool bar button (which takes no focus) deactivates the window while the code
// edit keeps its focus: that is not leaving the edit, so the list and its current row stay put.
// Enter in the edit is the edit's, not the window's: it does not move on either.
TEST_F(RegistryTest, NeitherEnterNorTheWindowLosingActivationLeavesTheCodeEdit) {
    auto janela = abreJanela();
    // Focus events reach the active window, so it is shown and activated before the focus moves
    // are tried.
    janela->show();
    QApplication::setActiveWindow(janela.get());
    selecionaProdutor(*janela, kProdutor);
    // The cursor leaves the first row so that the later check can show the list kept its place.
    // recNo counts from 0, so the second of two rows is 1.
    janela->MainTable->last();
    janela->Edit1->setFocus();
    // Replacing the last character turns one code into the other, which works while the two
    // constants differ in their last digit alone. The ASSERT below stops the test if that changes.
    QTest::keyClick(janela->Edit1, Qt::Key_Backspace);
    QTest::keyClicks(janela->Edit1, QString::number(kProdutorInativo).right(1));
    ASSERT_EQ(janela->Edit1->text(), QString::number(kProdutorInativo));
    QTest::keyClick(janela->Edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->Edit1);

    // The edit now holds the inactive producer's code while the list still shows the active one's
    // two rows. Leaving the edit would cut the list to one row and raise the message about the
    // inactive producer.
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    QApplication::processEvents();
    EXPECT_EQ(janela->MainTable->recNo(), 1) << "the list was not read again";
    EXPECT_EQ(janela->MainTable->recordCount(), 2);
    EXPECT_TRUE(desk.messages.empty());

    // The window must be active again before the grid takes the focus, so that the edit really
    // loses it. This counts as leaving: the code typed earlier is read and two rows become one.
    QApplication::setActiveWindow(janela.get());
    janela->DBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(janela->MainTable->recordCount(), 1) << "moving to the list leaves the edit";
}

TEST_F(RegistryTest, InactiveProducerListsButRefusesNovo) {
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutorInativo);
    EXPECT_EQ(janela->MainTable->fieldByName(QStringLiteral("Nome")).asString(),
              QStringLiteral("SITIO DA MARIA"));
    EXPECT_EQ(janela->DBText1->text(), QStringLiteral("MARIA INATIVA"));
    // Choosing the inactive producer has already raised a message, so the count is taken after it
    // and must not grow.
    const size_t antes = desk.messages.size();
    janela->Novo1->trigger();  // the menu item clicks only an enabled button
    EXPECT_EQ(desk.modalRuns.size(), 0u);
    EXPECT_EQ(desk.messages.size(), antes);
}

TEST_F(RegistryTest, ProducerSearchChosenLoadsAndCancelledChangesNothing) {
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    // The queued function plays the user in the next modal dialog and its return value is the
    // dialog's result, so it has to be queued before the click.
    desk.queueModal([](QDialog&) { return int(QDialog::Rejected); });
    janela->SpeedButton12->click();
    EXPECT_EQ(janela->Edit1->text(), QString::number(kProdutor));
    EXPECT_EQ(janela->MainTable->recordCount(), 2);

    desk.queueModal([](QDialog& d) {
        auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(d);
        db::Query& q = *pesquisa.Query;
        // Stops with the search query on the inactive producer's row, the one that the accepted
        // search then hands back as the chosen code.
        for (q.first(); !q.eof(); q.next())
            if (q.fieldByName(QStringLiteral("Entidade")).asInteger() == kProdutorInativo)
                break;
        return int(QDialog::Accepted);
    });
    janela->SpeedButton12->click();
    EXPECT_EQ(janela->Edit1->text(), QString::number(kProdutorInativo));
    EXPECT_EQ(janela->MainTable->recordCount(), 1) << "loaded exactly as if typed";
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Atenção! Esse Pecuarista encontra-se inativado no Sistema. "
                                               "Verificar o Cadastro de Entidades! "));
}

TEST_F(RegistryTest, RegistrationColumnTitleFollowsTheCountry) {
    // Country 55 keeps the standard title even though a name is configured. Country 595 takes the
    // configured name and falls back to the standard title when it is null.
    const struct {
        int pais;
        QVariant nomenclatura;
        QString titulo;
    } casos[] = {
        {55, QStringLiteral("RUC"), QStringLiteral("Inscrição Produtor")},
        {595, QStringLiteral("RUC"), QStringLiteral("RUC")},
        {595, QVariant(), QStringLiteral("Inscrição Produtor")},
    };
    for (const auto& c : casos) {
        configura(QStringLiteral("codigo_pais_empresa"), c.pais);
        configura(QStringLiteral("nomenclatura_insc_produtor"), c.nomenclatura);
        auto janela = abreJanela();
        EXPECT_EQ(janela->DBGrid1->columns()[1].title, c.titulo) << c.pais;
    }
}

TEST_F(RegistryTest, BlockedRowsAreRed) {
    database.exec(QStringLiteral(
        "insert into quaro_pec.historico_bloqueio_propriedade values (1, '2024-01-01 10:00:00', "
        "'x', 'B', 501, 'QUARO')"));
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    db::Query& q = *janela->MainTable;
    ASSERT_EQ(q.recordCount(), 2);
    // The list order is not assumed, but the cursor is taken to be on row 0 after the load. If
    // property A is there, A is 0 and B is 1; otherwise A is 1 and B is 0. The subtraction needs
    // exactly two rows, hence the ASSERT above.
    const int linhaA =
        q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat() == kPropriedadeA ? 0 : 1;
    const int linhaB = 1 - linhaA;
    q.moveTo(linhaA);
    // With the focus in the edit, the current row is not drawn as the white selected row, so A
    // shows its own black.
    janela->Edit1->setFocus();
    // The cursor stands on A while row B is asked for, so the colour has to come from the row
    // passed in and not from the current record.
    EXPECT_EQ(janela->DBGrid1DrawColumnCell(q, linhaB).text, QColor(Qt::red));
    EXPECT_EQ(janela->DBGrid1DrawColumnCell(q, linhaA).text, QColor(Qt::black));
    q.moveTo(linhaB);
    EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Desbloquear"));
}

// Every cell written white (the selected row of the focused list) stands on the selection colour,
// also after the list is read again; the other rows keep their own colours.
TEST_F(RegistryTest, TheWhiteRowOfTheFocusedListIsSelectedInEveryColumn) {
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    ui::DBGrid& grade = *janela->DBGrid1;
    grade.setFocus();
    ASSERT_TRUE(grade.hasFocus());
    // Collects, as "row,column", the cells written white that are not selected. An empty list is
    // the pass, and a failure prints the exact cells.
    const auto brancaSemSelecao = [&] {
        QStringList celulas;
        for (int linha = 0; linha < grade.model()->rowCount(); ++linha)
            for (const int coluna : grade.shownColumns()) {
                const QModelIndex celula = grade.model()->index(linha, coluna);
                // A cell without a foreground gives a default QBrush, which is black, so it is not
                // taken for a white one.
                const QColor cor = celula.data(Qt::ForegroundRole).value<QBrush>().color();
                if (cor == QColor(Qt::white) && !grade.selectionModel()->isSelected(celula))
                    celulas << QStringLiteral("%1,%2").arg(linha).arg(coluna);
            }
        return celulas;
    };
    grade.setCurrentIndex(grade.model()->index(1, grade.shownColumns()[2]));
    EXPECT_EQ(janela->MainTable->recNo(), 1);
    EXPECT_EQ(brancaSemSelecao(), QStringList{});
    janela->MainTable->close();
    janela->MainTable->open();
    grade.setFocus();
    EXPECT_EQ(brancaSemSelecao(), QStringList{});
}

TEST_F(RegistryTest, RowActionsNeedAProducerCode) {
    auto janela = abreJanela();
    // The rows are listed first and the code is cleared afterwards, so the refusal below comes
    // from the empty edit and not from an empty list.
    janela->Edit1->setText(QString::number(kProdutor));
    janela->B_Localiza->click();
    janela->Edit1->clear();
    // The three origins share B_NovoClick, which gets the sender as its argument. The casts give
    // the braced list a single element type, without which the loop would not compile.
    for (QObject* origem : {static_cast<QObject*>(janela->B_Altera), static_cast<QObject*>(janela->B_Exclui),
                            static_cast<QObject*>(janela->DBGrid1)}) {
        desk.messages.clear();
        janela->B_NovoClick(origem);
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].text, QStringLiteral("É necessário selecionar o Pecuarista !"));
        EXPECT_EQ(desk.messages[0].kind, ui::MessageKind::Error);
    }
    EXPECT_TRUE(desk.modalRuns.empty());
}

TEST_F(RegistryTest, ANewPropertyGetsItsDefaultsAndAKeyThatACancelConsumes) {
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    // Filled in by the queued function. It stays 0 if that does not run, which the check for a
    // value above 0 would catch.
    double primeira = 0;
    desk.queueModal([&](QDialog&) {
        db::Query& q = *janela->MainTable;
        EXPECT_EQ(q.state(), db::DataSetState::Insert);
        primeira = q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
        EXPECT_EQ(q.fieldByName(QStringLiteral("Entidade")).asFloat(), kIdProdutor);
        EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_ESTABELECIMENTO")).asString(), QStringLiteral("C"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("CRIACAO_ALIMENTACAO")).asString(), QStringLiteral("I"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("TIPOS_ROCADA")).asString(), QStringLiteral("M"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESTINO_ANIMAL_MORTO")).asString(), QStringLiteral("C"));
        for (const char* flag : {"HABILITADO_UE", "CURRAL_APARTACAO", "AVICULTURA", "PECUARIA_LEITE"})
            EXPECT_EQ(q.fieldByName(QString::fromLatin1(flag)).value(), QVariant(0)) << flag;
        EXPECT_TRUE(q.fieldByName(QStringLiteral("Nome")).isNull());
        return int(QDialog::Rejected);  // the user leaves without saving
    });
    janela->B_Novo->click();
    EXPECT_EQ(janela->MainTable->state(), db::DataSetState::Browse);
    EXPECT_EQ(janela->MainTable->recordCount(), 2) << "the cancelled row is gone";
    // If the first new property got the key 7, the second must get 8: a key is taken on insert and
    // not given back on cancel.
    double segunda = 0;
    desk.queueModal([&](QDialog&) {
        segunda = janela->MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
        return int(QDialog::Rejected);
    });
    janela->B_Novo->click();
    EXPECT_GT(primeira, 0);
    EXPECT_EQ(segunda, primeira + 1) << "the key of the cancelled property stays used";
    // Counted in the table itself and not in the filtered list: the three original properties and
    // neither of the cancelled ones.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural")), 3);
}

}  // namespace
}  // namespace registry_test
