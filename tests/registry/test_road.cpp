// The road of a new rural property, through the real widgets: a producer code typed and left,
// "&Novo", the tabs filled, the postal code looked up, a distance row, "&Grava".

#include "RegistryFixture.h"
#include "db/Query.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace quaro;

namespace registry_test {
namespace {

void digita(QWidget* campo, const QString& texto) {
    campo->setFocus();
    QTest::keyClicks(campo, texto);
}

TEST_F(RegistryTest, TheRoadOfANewRuralProperty) {
    auto janela = abreJanela();
    ASSERT_EQ(QApplication::focusWidget(), janela->Edit1) << "the window opens in the producer code";
    QTest::keyClicks(janela->Edit1, QString::number(kProdutor));
    QTest::keyClick(janela->Edit1, Qt::Key_Tab);  // leaving the edit loads the producer
    QApplication::processEvents();
    ASSERT_TRUE(janela->B_Novo->isEnabled());
    ASSERT_EQ(janela->MainTable->recordCount(), 2);
    const QString inscricao = inscricaoValidaMS(4321);

    double chave = 0;
    desk.queueModal([&](QDialog& dialogo) {
        QApplication::setActiveWindow(&dialogo);
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        chave = janela->MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
        digita(d.DBEdit2, QStringLiteral("Fazenda Esperanca"));
        d.DBEdit6->setFocus();
        QTest::keyClick(d.DBEdit6, Qt::Key_Home);
        QTest::keyClicks(d.DBEdit6, QStringLiteral("79002100"));
        digita(d.DBEdit10, QStringLiteral("km 12"));  // leaving the postal code looks it up
        EXPECT_EQ(d.DBText3->text(), QStringLiteral("CAMPO GRANDE"));
        EXPECT_EQ(d.DBText4->text(), QStringLiteral("MS"));
        EXPECT_EQ(d.DBEdit3->text(), QStringLiteral("RUA DOM AQUINO"));
        digita(d.DBEdit8, QStringLiteral("Zona Rural"));
        digita(d.DBEdit1, inscricao);
        digita(d.DBEdit4, QStringLiteral("2"));
        d.DBCheckBox1->click();

        d.PageControl1->setCurrentWidget(d.TabSheet3);
        digita(d.DBEdit11, QStringLiteral("nirf-1"));
        d.DBRadioGroup1->button(1)->click();  // "Confinamento"

        d.PageControl1->setCurrentWidget(d.TabSheet4);
        d.DBRadioGroup2->button(0)->click();  // a corral for separating: "Sim "

        d.PageControl1->setCurrentWidget(d.TabSheet9);
        d.SpeedButton5->click();
        digitaNaCelula(*d.DBGrid2, 0, QStringLiteral("1"));  // the plant's code
        digitaNaCelula(*d.DBGrid2, 2, QStringLiteral("40"));  // paved road
        digitaNaCelula(*d.DBGrid2, 3, QStringLiteral("8"));   // dirt road
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible()) << (desk.messages.empty() ? std::string()
                                                              : desk.messages.back().text.toStdString());
        return int(QDialog::Accepted);
    });
    janela->B_Novo->click();

    EXPECT_TRUE(desk.messages.empty());
    EXPECT_FALSE(janela->MainTable->updatesPending());
    const QString onde =
        QStringLiteral(" from quaro_pec.propriedade_rural where id_propriedade_rural = %1").arg(chave);
    EXPECT_EQ(scalar(QStringLiteral("select descricao") + onde),
              QVariant(QStringLiteral("FAZENDA ESPERANCA")));
    EXPECT_EQ(scalar(QStringLiteral("select id_entidade") + onde).toDouble(), kIdProdutor);
    EXPECT_EQ(scalar(QStringLiteral("select cep") + onde), QVariant(QStringLiteral("79002-100")));
    EXPECT_EQ(scalar(QStringLiteral("select endereco") + onde), QVariant(QStringLiteral("RUA DOM AQUINO")));
    EXPECT_EQ(scalar(QStringLiteral("select numero") + onde), QVariant(QStringLiteral("km 12")));
    EXPECT_EQ(scalar(QStringLiteral("select bairro") + onde), QVariant(QStringLiteral("ZONA RURAL")));
    EXPECT_EQ(scalar(QStringLiteral("select inscricao_produtor") + onde), QVariant(inscricao));
    EXPECT_EQ(scalar(QStringLiteral("select aliquota_funrural") + onde).toDouble(), 2.0);
    EXPECT_EQ(scalar(QStringLiteral("select habilitado_ue") + onde).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select nirf") + onde), QVariant(QStringLiteral("NIRF-1")));
    EXPECT_EQ(scalar(QStringLiteral("select tipo_estabelecimento") + onde), QVariant(QStringLiteral("O")));
    EXPECT_EQ(scalar(QStringLiteral("select curral_apartacao") + onde).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select destino_animal_morto") + onde), QVariant(QStringLiteral("C")));
    EXPECT_EQ(conta(QStringLiteral(
                        "select count(*) from quaro_pec.propriedade_rural_distancia where "
                        "id_propriedade_rural = %1 and codigo_empresa = 1 and distancia_asfalto = 40 and "
                        "distancia_terra = 8")
                        .arg(chave)),
              1);
    // The list shows the new property with its city; the distance sum is read with the list.
    janela->B_Localiza->click();
    EXPECT_EQ(janela->MainTable->recordCount(), 3);
}

}  // namespace
}  // namespace registry_test
