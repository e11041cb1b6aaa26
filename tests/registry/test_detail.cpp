// The detail window in local postal code mode: lookups on leaving the postal code edit, the
// ADEPARA number, the dead-animal description, the closing check and saving without distances.

#include "RegistryFixture.h"
#include "db/Query.h"
#include "postalcode/U_CepCadastro.h"
#include "postalcode/U_CepCadastroDetalhe.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/ToolButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace quaro;

namespace registry_test {
namespace {

using DetailTest = RegistryTest;

// Each code is typed into a new property whose street and district were filled in before, so the
// row shows what the lookup overwrites. 79002-100 replaces the street, 79000-000 has none and
// empties it, and 12345-678, which is not found, leaves it as typed. 79800-010 fills the row and
// is still reported as invalid. The district stays as typed in all four.
TEST_F(DetailTest, LocalLookupsFillCityAndStateAndTheStreetButNeverTheDistrict) {
    const struct {
        QString cep;
        QString cidade, uf, endereco;  // expected row values; endereco null-string: untouched
        bool invalido;
    } casos[] = {
        {QStringLiteral("79002-100"), QStringLiteral("CAMPO GRANDE"), QStringLiteral("MS"),
         QStringLiteral("RUA DOM AQUINO"), false},
        {QStringLiteral("79000-000"), QStringLiteral("CAMPO GRANDE"), QStringLiteral("MS"), QString(""),
         false},
        {QStringLiteral("79800-010"), QStringLiteral("DOURADOS"), QStringLiteral("MS"),
         QStringLiteral("RUA MATO GROSSO"), true},
        {QStringLiteral("12345-678"), QString(), QString(), QStringLiteral("ESTRADA DIGITADA"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cep.toStdString());
        naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
            q.fieldByName(QStringLiteral("Endereço")).setValue(QStringLiteral("ESTRADA DIGITADA"));
            q.fieldByName(QStringLiteral("Bairro")).setValue(QStringLiteral("BAIRRO DIGITADO"));
            digitaCep(d, c.cep);
            EXPECT_EQ(q.fieldByName(QStringLiteral("CEP")).asString(), c.cep);
            // QString compares null and empty as equal, so for 12345-678 an empty city passes as
            // well as a null one.
            EXPECT_EQ(q.fieldByName(QStringLiteral("Cidade")).asString(), c.cidade);
            EXPECT_EQ(q.fieldByName(QStringLiteral("UF")).asString(), c.uf);
            EXPECT_EQ(q.fieldByName(QStringLiteral("Endereço")).asString(), c.endereco);
            EXPECT_EQ(q.fieldByName(QStringLiteral("Bairro")).asString(), QStringLiteral("BAIRRO DIGITADO"));
            EXPECT_EQ(d.DBText3->text(), c.cidade);
        });
        if (c.invalido) {
            ASSERT_EQ(desk.messages.size(), 1u);
            EXPECT_EQ(desk.messages[0].text, QStringLiteral("CEP Inválido!!"));
            EXPECT_EQ(desk.messages[0].kind, ui::MessageKind::Warning);
        } else {
            EXPECT_TRUE(desk.messages.empty());
        }
    }
}

TEST_F(DetailTest, AnUnchangedCodeOfAnExistingRowIsNotLookedUpAgain) {
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    db::Query& q = *janela->MainTable;
    // Counts on property B being among the producer's rows. The loop stops with the query on it,
    // and B_Altera then opens that row.
    for (q.first(); q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat() != kPropriedadeB;
         q.next()) {
    }
    desk.queueModal([&](QDialog&) {
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        // The street gets a value that a lookup would wipe out. Passing through the postal code
        // edit without typing must leave it alone.
        q.fieldByName(QStringLiteral("Endereço")).setValue(QStringLiteral("ESTRADA MANTIDA"));
        d.DBEdit6->setFocus();
        d.DBEdit8->setFocus();
        EXPECT_EQ(q.fieldByName(QStringLiteral("Endereço")).asString(), QStringLiteral("ESTRADA MANTIDA"))
            << "79000-000 has no street, but it was not looked up";
        return int(QDialog::Rejected);
    });
    // The changed street leaves the row modified, so closing asks a question. The function and
    // this answer are both queued before the click, which does not return until the window has
    // closed.
    desk.queueAnswer(ui::Answer::No);  // discard on closing
    janela->B_Altera->click();
}

TEST_F(DetailTest, AdeparaNumberShowsForParaOnlyAndKeepsItsValue) {
    naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
        EXPECT_FALSE(d.DBEdit5->isVisible());
        // 66010-000 brings the number up and 79002-100 hides it again. The hidden field keeps 123,
        // so a change of state does not lose what was typed.
        digitaCep(d, QStringLiteral("66010-000"));
        EXPECT_TRUE(d.DBEdit5->isVisible());
        EXPECT_TRUE(d.lblNumeroADEPARA->isVisible());
        d.DBEdit5->setFocus();
        QTest::keyClicks(d.DBEdit5, QStringLiteral("12a-3"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_ADEPARA")).asString(), QStringLiteral("123"))
            << "digits only";
        d.DBEdit6->clear();
        digitaCep(d, QStringLiteral("79002-100"));
        EXPECT_FALSE(d.DBEdit5->isVisible());
        EXPECT_FALSE(d.lblNumeroADEPARA->isVisible());
        EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_ADEPARA")).asString(), QStringLiteral("123"));
    });
}

TEST_F(DetailTest, OtherDestinationShowsItsDescriptionAndLeavingItKeepsTheText) {
    naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
        // isHidden reports the memo's own flag. isVisible would also be false while the tab or
        // window around the memo is not shown, and could not tell the two states apart.
        EXPECT_FALSE(!d.DBMemo6->isHidden());
        d.DBRadioGroup20->choose(2);
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESTINO_ANIMAL_MORTO")).asString(), QStringLiteral("O"));
        EXPECT_TRUE(!d.DBMemo6->isHidden());
        q.fieldByName(QStringLiteral("DESTINO_MORTO_OUTROS")).setValue(QStringLiteral("COMPOSTAGEM"));
        d.DBRadioGroup20->choose(1);
        EXPECT_FALSE(!d.DBMemo6->isHidden());
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESTINO_MORTO_OUTROS")).asString(),
                  QStringLiteral("COMPOSTAGEM"));
    });
}

// The same producer gives two labels, "Inscrição Produtor" on a new row and "Inscrição Estadual"
// on a listed one, so the label depends on the row shown and not just on the producer chosen.
TEST_F(DetailTest, ShowsTheProducerLabelByTheRowAndOpensOnGeneralData) {
    naNova(
        [&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes das Propriedades Rurais"));
            EXPECT_EQ(d.Label2->text(), QStringLiteral("Inscrição Produtor")) << "a new row";
            EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet1);
            EXPECT_TRUE(d.DBText1->text().isEmpty()) << "the producer's name is read with listed rows only";
            // Collecting the captions in order lets one comparison check their number, order and
            // text. The ampersand marks the shortcut letter.
            QStringList abas;
            for (int i = 0; i < d.PageControl1->count(); ++i) abas << d.PageControl1->tabText(i);
            EXPECT_EQ(abas,
                      (QStringList{QStringLiteral("Dados G&erais"), QStringLiteral("Dados &Complementares"),
                                   QStringLiteral("Documentos"), QStringLiteral("D&istância"),
                                   QStringLiteral("C&aracterização do Sistema Produtivo"),
                                   QStringLiteral("&Histórico Bloqueio"),
                                   QStringLiteral("Histórico Monitoramento")}));
            EXPECT_TRUE(d.sbCadastroCep->isEnabled());
            EXPECT_TRUE(d.btnIntegracaoNicePlanet->isEnabled());
        },
        kProdutorCnpj);
    // Inserted after the part about the new row, and the window is then opened again, so that the
    // producer now has a property to list. The id_entidade of 13 has to be the key of
    // kProdutorCnpj, or the list would not hold the row.
    database.exec(QStringLiteral(
        "insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, "
        "bairro, aliquota_funrural) values (510, 13, 'FAZENDA DO PEDRO', 'X', 1)"));
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutorCnpj);
    // Nothing is changed in this row, so no answer is queued for a question on closing.
    desk.queueModal([&](QDialog&) {
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        EXPECT_EQ(d.Label2->text(), QStringLiteral("Inscrição Estadual"));
        EXPECT_EQ(d.DBText1->text(), QStringLiteral("PEDRO COM CNPJ"));
        return int(QDialog::Rejected);
    });
    janela->B_Altera->click();
}

TEST_F(DetailTest, InnerTabsShowTheirCaptionsAndTabLeavesTheMemos) {
    naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
        QStringList abas;
        for (int i = 0; i < d.PageControl2->count(); ++i) abas << d.PageControl2->tabText(i);
        EXPECT_EQ(abas, (QStringList{QStringLiteral("Inf&ra-estrutura e Logística da Produção"),
                                     QStringLiteral("&Tipos da Exploração Pecuária"),
                                     QStringLiteral("Siste&mas de Criação e Alimentação"),
                                     QStringLiteral("&Pastagem/ Aguada/ Roçada"),
                                     QStringLiteral("&Destino dos animais mortos")}));
        // A multi-line edit in Qt takes Tab as text by default. Here it must move on to the next
        // memo, and the field is checked for a stray tab character as well.
        d.DBMemo1->setFocus();
        QTest::keyClick(d.DBMemo1, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.DBMemo2);
        EXPECT_FALSE(q.fieldByName(QStringLiteral("Roteiro")).asString().contains(QLatin1Char('\t')));
    });
}

TEST_F(DetailTest, CannotCloseWithAPostalCodeMissingLocally) {
    naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
        // The code is written to the field and not typed, so it skips the lookup made on leaving
        // the edit and the closing check is the first to meet it.
        q.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("12345-678"));
        d.B_Sair->click();
        EXPECT_TRUE(d.isVisible());
        ASSERT_FALSE(desk.messages.empty());
        EXPECT_EQ(desk.messages[0].text, QStringLiteral("CEP não encontrado!"));
        EXPECT_EQ(desk.messages[0].kind, ui::MessageKind::Error);
        // Emptying the code lifts the refusal. The new row is still unsaved, so an answer is
        // queued for the question that closing then asks.
        q.fieldByName(QStringLiteral("CEP")).setValue(QVariant());
        desk.queueAnswer(ui::Answer::No);
        d.B_Sair->click();
        EXPECT_FALSE(d.isVisible()) << "an empty postal code lets the window close";
    });
    EXPECT_EQ(janela->MainTable->state(), db::DataSetState::Browse);
}

TEST_F(DetailTest, GravaWithoutDistancesWritesNothing) {
    naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
        // Name, district, rate and registration are filled in so that the missing distance is what
        // stops the save, and not an earlier check.
        q.fieldByName(QStringLiteral("Nome")).setValue(QStringLiteral("SEM DISTANCIA"));
        q.fieldByName(QStringLiteral("Bairro")).setValue(QStringLiteral("CENTRO"));
        q.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setValue(1);
        q.fieldByName(QStringLiteral("Inscrição Produtor")).setValue(QStringLiteral("ISENTO"));
        d.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("É necessário informar a distância da propriedade rural"));
        EXPECT_EQ(desk.messages.back().kind, ui::MessageKind::Warning);
        // The refused save leaves the window open on an unsaved row, so this answer waits for the
        // question that comes when the window is closed after this function ends.
        desk.queueAnswer(ui::Answer::No);
    });
    EXPECT_EQ(conta(QStringLiteral(
                  "select count(*) from quaro_pec.propriedade_rural where descricao = 'SEM DISTANCIA'")),
              0);
}

TEST_F(DetailTest, APostalCodeMissingLocallyIsAddedThroughCadastrarCepAndThePropertyThenSaves) {
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    vaiPara(*janela, kPropriedadeA);
    // Both flags start with the wrong value, so the checks at the end fail if the queued function
    // does not run.
    bool fechouSemCep = true, fechouComCep = false;
    QStringList janelas;
    // Runs inside the click on B_Altera further down. The queued functions are nested as the
    // windows are, property, postal code list, postal code record, and each is queued before the
    // click that opens its window.
    desk.queueModal([&](QDialog& dialogo) {
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        QApplication::setActiveWindow(&dialogo);
        // 79005-000 is not in the local table yet, so the first save is refused and the window
        // stays open.
        d.MainTable->fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("79005-000"));
        d.B_Grava->click();
        fechouSemCep = !d.isVisible();

        // The list opens modally; its "&Novo" adds the code in the record window.
        desk.queueModal([&](QDialog& lista) {
            janelas << lista.objectName();
            auto& cadastro = dynamic_cast<TF_CepCadastro&>(lista);
            desk.queueModal([&](QDialog& registro) {
                janelas << registro.objectName();
                auto& r = dynamic_cast<TF_CepCadastroDetalhe&>(registro);
                QApplication::setActiveWindow(&r);
                r.DBEdit1->setFocus();
                // Typed without the hyphen, yet stored as "79005-000", the form in which the
                // property holds it and in which the check at the end looks it up.
                QTest::keyClicks(r.DBEdit1, QStringLiteral("79005000"));
                r.DBEdit2->setFocus();
                QTest::keyClicks(r.DBEdit2, QStringLiteral("RUA DAS PALMEIRAS"));
                r.DBEdit3->setFocus();
                QTest::keyClicks(r.DBEdit3, QStringLiteral("1"));
                r.B_Grava->click();
                return int(QDialog::Accepted);
            });
            cadastro.B_Novo->click();
            cadastro.B_Sair->click();
            return int(QDialog::Rejected);
        });
        d.sbCadastroCep->click();
        // The property still holds the code it was refused for. Nothing is typed again, so the
        // record just added is what lets this save pass.
        d.B_Grava->click();
        fechouComCep = !d.isVisible();
        return int(QDialog::Accepted);
    });
    janela->B_Altera->click();
    EXPECT_FALSE(fechouSemCep) << "a code missing locally keeps the window open";
    EXPECT_EQ(janelas,
              (QStringList{QStringLiteral("F_CepCadastro"), QStringLiteral("F_CepCadastroDetalhe")}));
    EXPECT_TRUE(fechouComCep);
    EXPECT_EQ(
        scalar(QStringLiteral("select codigo_cidade from quaro_fin.cep where cep = '79005-000'")).toInt(), 1);
    EXPECT_EQ(
        scalar(QStringLiteral("select cep from quaro_pec.propriedade_rural where id_propriedade_rural = 500"))
            .toString(),
        QStringLiteral("79005-000"));
}

}  // namespace
}  // namespace registry_test
