// The road of a new rural property, through the real widgets: a producer code typed and left,
// "&Novo", the tabs filled, the postal code looked up (in the local tables, and from the web
// service stand-in), a distance row, "&Grava".

#include "PostalCodeStandIn.h"
#include "RegistryFixture.h"
#include "ThrowawayCluster.h"
#include "db/Query.h"
#include "db/postgres/PostgresSession.h"
#include "productdb/RegistrationNumbers.h"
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

struct Modo {
    const char* nome;
    bool webService;
    QString cep, cidade, uf, endereco, bairro;  // the code typed and what the lookup gives the row
    QString inscricao;                          // a state registration of that state
    testing_support::Engine engine = testing_support::Engine::SQLite;
};

void PrintTo(const Modo& modo, std::ostream* os) {
    *os << modo.nome;
}

// Fills a new property as a clerk does: the tabs, the postal code looked up, one distance row.
void preencheNovaPropriedade(TF_PropriedadeRuralDetalhe& d, const Modo& modo) {
    digita(d.DBEdit2, QStringLiteral("Fazenda Esperanca"));
    digita(d.DBEdit8, QStringLiteral("Zona Rural"));
    d.DBEdit6->setFocus();
    QTest::keyClick(d.DBEdit6, Qt::Key_Home);
    QTest::keyClicks(d.DBEdit6, QString(modo.cep).remove(QLatin1Char('-')));
    digita(d.DBEdit10, QStringLiteral("km 12"));  // leaving the postal code looks it up
    EXPECT_EQ(d.DBText3->text(), modo.cidade);
    EXPECT_EQ(d.DBText4->text(), modo.uf);
    EXPECT_EQ(d.DBEdit3->text(), modo.endereco);
    EXPECT_EQ(d.DBEdit8->text(), modo.bairro) << "the web service also gives the district";
    digita(d.DBEdit1, modo.inscricao);
    digita(d.DBEdit4, QStringLiteral("2"));
    d.DBCheckBox1->click();

    d.PageControl1->setCurrentWidget(d.TabSheet3);
    digita(d.DBEdit11, QStringLiteral("0.000.001-9"));
    d.DBRadioGroup1->button(1)->click();  // "Confinamento"

    d.PageControl1->setCurrentWidget(d.TabSheet4);
    d.DBRadioGroup2->button(0)->click();  // a corral for separating: "Sim "

    d.PageControl1->setCurrentWidget(d.TabSheet9);
    d.SpeedButton5->click();
    digitaNaCelula(*d.DBGrid2, 0, QStringLiteral("1"));   // the plant's code
    digitaNaCelula(*d.DBGrid2, 2, QStringLiteral("40"));  // paved road
    digitaNaCelula(*d.DBGrid2, 3, QStringLiteral("8"));   // dirt road
}

// The registry on one engine; where that engine is not installed, see QUARO_REQUIRE_ENGINE.
class RegistryOnEngine : public RegistryTest {
protected:
    void setUpOn(testing_support::Engine engine) {
        QUARO_REQUIRE_ENGINE(engine);
        database.reopen(engine);
        RegistryTest::SetUp();
    }
};

class RoadTest : public RegistryOnEngine, public ::testing::WithParamInterface<Modo> {
protected:
    void SetUp() override { setUpOn(GetParam().engine); }
};

class RoadOnServerTest : public RegistryOnEngine {
protected:
    void SetUp() override { setUpOn(testing_support::Engine::PostgreSQL); }
};

TEST_P(RoadTest, TheRoadOfANewRuralProperty) {
    const Modo& modo = GetParam();
    std::unique_ptr<testing_support::PostalCodeStandIn> servico;
    if (modo.webService)
        servico = servicoDeCep();
    auto janela = abreJanela();
    ASSERT_EQ(QApplication::focusWidget(), janela->Edit1) << "the window opens in the producer code";
    QTest::keyClicks(janela->Edit1, QString::number(kProdutor));
    QTest::keyClick(janela->Edit1, Qt::Key_Tab);  // leaving the edit loads the producer
    QApplication::processEvents();
    ASSERT_TRUE(janela->B_Novo->isEnabled());
    ASSERT_EQ(janela->MainTable->recordCount(), 2);
    const QString& inscricao = modo.inscricao;

    double chave = 0;
    desk.queueModal([&](QDialog& dialogo) {
        QApplication::setActiveWindow(&dialogo);
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        chave = janela->MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
        preencheNovaPropriedade(d, modo);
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
    EXPECT_EQ(scalar(QStringLiteral("select endereco") + onde), QVariant(modo.endereco));
    EXPECT_EQ(scalar(QStringLiteral("select numero") + onde), QVariant(QStringLiteral("km 12")));
    EXPECT_EQ(scalar(QStringLiteral("select bairro") + onde), QVariant(modo.bairro));
    EXPECT_EQ(scalar(QStringLiteral("select cep") + onde), QVariant(modo.cep));
    // The code and its city are rows of the local tables (the web service's synchronised them).
    EXPECT_EQ(scalar(QStringLiteral("select c.descricao || '/' || c.uf || '/' || p.logradouro from "
                                    "quaro_fin.cep p, quaro_fin.cidade c where c.id_cidade = p.codigo_cidade "
                                    "and p.cep = :1"),
                     {{QStringLiteral("1"), modo.cep}}),
              QVariant(modo.cidade + u'/' + modo.uf + u'/' + modo.endereco));
    EXPECT_EQ(scalar(QStringLiteral("select inscricao_produtor") + onde), QVariant(inscricao));
    EXPECT_EQ(scalar(QStringLiteral("select aliquota_funrural") + onde).toDouble(), 2.0);
    EXPECT_EQ(scalar(QStringLiteral("select habilitado_ue") + onde).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select nirf") + onde), QVariant(QStringLiteral("0.000.001-9")));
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

// The server goes away while the clerk fills a new property: "&Grava" reports it, the window keeps
// the clerk's values and nothing of the property reaches the server; with the server back, the
// same "&Grava" saves it whole.
TEST_F(RoadOnServerTest, AServerThatGoesAwayBeforeGravaLeavesNoHalfWrittenProperty) {
    const Modo modo{"LocalTablesOnPostgreSQL",
                    false,
                    QStringLiteral("79002-100"),
                    QStringLiteral("CAMPO GRANDE"),
                    QStringLiteral("MS"),
                    QStringLiteral("RUA DOM AQUINO"),
                    QStringLiteral("ZONA RURAL"),
                    inscricaoValidaMS(4321),
                    testing_support::Engine::PostgreSQL};
    testsupport::ThrowawayCluster& cluster = testsupport::ThrowawayCluster::shared();
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    ASSERT_TRUE(janela->B_Novo->isEnabled());

    double chave = 0;
    desk.queueModal([&](QDialog& dialogo) {
        QApplication::setActiveWindow(&dialogo);
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        chave = janela->MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
        preencheNovaPropriedade(d, modo);
        cluster.stop();
        const QString erro = erroAoGravar(d);
        cluster.start();
        EXPECT_TRUE(erro.contains(QStringLiteral("servidor de banco de dados"))) << erro.toStdString();
        EXPECT_TRUE(d.isVisible()) << "the window stays open with the clerk's values";
        EXPECT_EQ(d.DBEdit2->text(), QStringLiteral("FAZENDA ESPERANCA"));
        const QString onde = QStringLiteral(" where id_propriedade_rural = %1").arg(chave);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural") + onde), 0);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_distancia") + onde),
                  0);
        desk.messages.clear();
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible()) << (desk.messages.empty() ? std::string()
                                                              : desk.messages.back().text.toStdString());
        return int(QDialog::Accepted);
    });
    janela->B_Novo->click();

    const QString onde = QStringLiteral(" where id_propriedade_rural = %1").arg(chave);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural") + onde), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_distancia") + onde), 1);
}

// The every-producer list on the server shows its first page while the server still holds the
// rest: the window's reads for the current row (its block history) run beside the list's cursor
// instead of reading the list to its end first.
TEST_F(RoadOnServerTest, EveryProducersListIsShownWhileTheServerHoldsTheRest) {
    for (int i = 0; i < 1000; ++i)
        database.exec(
            QStringLiteral("insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, "
                           "inscricao_produtor, descricao, cep, bairro, aliquota_funrural) values "
                           "(:1, :2, 'ISENTO', :3, '79002-100', 'ZONA RURAL', 1.5)"),
            {{QStringLiteral("1"), 1000 + i},
             {QStringLiteral("2"), kIdProdutor},
             {QStringLiteral("3"), QStringLiteral("FAZENDA %1").arg(i, 4, 10, QLatin1Char('0'))}});
    // The list's cursor, if open, as the server shows the sessions' states.
    auto& servidor = dynamic_cast<db::postgres::PostgresSession&>(database.native());
    servidor.executeNative(
        QStringLiteral("CREATE VIEW quaro.sessoes (pid, state) AS SELECT pid, state FROM pg_stat_activity"));
    // Read on the session's own connection (inside a transaction), not on the list's.
    const auto estadoDaLista = [&] {
        servidor.beginTransaction();
        const QString estado = database
                                   .scalar(QStringLiteral("select state from quaro.sessoes where pid = :p"),
                                           {{QStringLiteral("p"), servidor.listBackendPid()}})
                                   .toString();
        servidor.rollback();
        return estado;
    };
    janela = abreJanela();
    janela->Edit1->setText(QStringLiteral("0"));
    janela->B_Localiza->click();
    ASSERT_GT(janela->MainTable->fetchedCount(), 0);
    EXPECT_EQ(estadoDaLista(), QStringLiteral("idle in transaction"))
        << "the list was read to its end before it was shown";
    EXPECT_EQ(janela->MainTable->recordCount(), 1003);
    EXPECT_EQ(estadoDaLista(), QStringLiteral("idle")) << "the list read to its end ends it";
}

INSTANTIATE_TEST_SUITE_P(
    PostalCodes, RoadTest,
    ::testing::Values(Modo{"LocalTables", false, QStringLiteral("79002-100"), QStringLiteral("CAMPO GRANDE"),
                           QStringLiteral("MS"), QStringLiteral("RUA DOM AQUINO"),
                           QStringLiteral("ZONA RURAL"), inscricaoValidaMS(4321)},
                      Modo{"WebService", true, QStringLiteral("78005-000"), QStringLiteral("CUIABÁ"),
                           QStringLiteral("MT"), QStringLiteral("AVENIDA GETÚLIO VARGAS"),
                           QStringLiteral("CENTRO NORTE"),
                           productdb::numbers::completeStateRegistration(QStringLiteral("MT"),
                                                                         QStringLiteral("0013243210"))},
                      Modo{"LocalTablesOnPostgreSQL", false, QStringLiteral("79002-100"),
                           QStringLiteral("CAMPO GRANDE"), QStringLiteral("MS"),
                           QStringLiteral("RUA DOM AQUINO"), QStringLiteral("ZONA RURAL"),
                           inscricaoValidaMS(4321), testing_support::Engine::PostgreSQL}),
    [](const ::testing::TestParamInfo<Modo>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace registry_test
