// The detail window taking postal codes from the web service (the stand-in on loopback): a code
// the service does not know, a service that fails, and a code it knows.

#include "PostalCodeStandIn.h"
#include "RegistryFixture.h"
#include "db/Query.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBEdit.h"
#include "ui/ToolButton.h"

#include <QApplication>

using namespace quaro;

namespace registry_test {
namespace {

// Drives the postal code lookup of the detail window against a local service and then checks the
// focus, the fields of the row, the messages and the database. The behaviour set on the service
// decides which way a lookup ends, so it has to be set before a code is typed. The tests type a
// code with digitaCep inside a modal run, either on a new property through naNova or on a stored
// one through B_Altera. The messages recorded by the desk show what the clerk was told.
class WebServiceDetailTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        servico = servicoDeCep();
    }
    void TearDown() override {
        // The base is torn down while the service still exists, the reverse of the order in SetUp.
        RegistryTest::TearDown();
        servico.reset();
    }
    std::unique_ptr<testing_support::PostalCodeStandIn> servico;
};

// Neither a code the service does not know nor a failing service lets the focus leave the postal
// code edit; the row keeps what it had.
TEST_F(WebServiceDetailTest, AnUnknownCodeOrAFailingServiceKeepsTheFocusInThePostalCode) {
    // The two failing cases use 78005-000, a code the last test finds, so the refusal comes from
    // the service's behaviour and not from the code.
    const struct {
        const char* caso;
        services::PostalCodeBehaviour comportamento;
        QString cep, mensagem;
        ui::MessageKind tipo;
    } casos[] = {
        {"unknown code (-1)", services::PostalCodeBehaviour::Normal, QStringLiteral("99999-999"),
         QStringLiteral("CEP não encontrado!"), ui::MessageKind::Warning},
        {"service failing (9)", services::PostalCodeBehaviour::Fail, QStringLiteral("78005-000"),
         QStringLiteral("Falha na Comunicação!"), ui::MessageKind::Error},
        {"service unavailable (9)", services::PostalCodeBehaviour::Unavailable, QStringLiteral("78005-000"),
         QStringLiteral("Falha na Comunicação!"), ui::MessageKind::Error},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        servico->service().setBehaviour(c.comportamento);
        naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
            // A typed district tells a row left alone from one that the lookup cleared or
            // overwrote.
            q.fieldByName(QStringLiteral("Bairro")).setValue(QStringLiteral("BAIRRO DIGITADO"));
            digitaCep(d, c.cep);
            EXPECT_EQ(QApplication::focusWidget(), d.DBEdit6);
            EXPECT_EQ(q.fieldByName(QStringLiteral("CEP")).asString(), c.cep);
            EXPECT_EQ(q.fieldByName(QStringLiteral("Bairro")).asString(), QStringLiteral("BAIRRO DIGITADO"));
            EXPECT_TRUE(q.fieldByName(QStringLiteral("Cidade")).isNull());
        });
        // The loop does not clear desk.messages itself, so a count of 1 in the second and third
        // rounds relies on the helpers starting each run with an empty list.
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].text, c.mensagem);
        EXPECT_EQ(desk.messages[0].kind, c.tipo);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_fin.cep where cep = '78005-000'")), 0);
    }
}

// Saving with the focus in a code the service refuses runs the lookup again and stops there.
TEST_F(WebServiceDetailTest, SavingFromARefusedPostalCodeStopsTheSave) {
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    vaiPara(*janela, kPropriedadeA);
    // Drops what was said while opening and positioning, so the count of 2 below covers the modal
    // run alone.
    desk.messages.clear();
    // Queued before the click on B_Altera, because the modal run takes place inside that click.
    desk.queueModal([&](QDialog& detalhe) {
        QApplication::setActiveWindow(&detalhe);
        TF_PropriedadeRuralDetalhe& d = *janela->F_PropriedadeRuralDetalhe;
        digitaCep(d, QStringLiteral("99999-999"));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), d.DBEdit6);
        d.B_Grava->click();
        EXPECT_EQ(janela->MainTable->state(), db::DataSetState::Edit) << "still being edited";
        return int(QDialog::Rejected);
    });
    janela->B_Altera->click();
    ASSERT_EQ(desk.messages.size(), 2u) << "the lookup ran again on saving, and nothing else was said";
    for (const auto& m : desk.messages) EXPECT_EQ(m.text, QStringLiteral("CEP não encontrado!"));
    // The table keeps the code it had; 99999-999 got no further than the row being edited.
    EXPECT_EQ(database
                  .scalar(QStringLiteral("select cep from quaro_pec.propriedade_rural where "
                                         "id_propriedade_rural = 500"))
                  .toString(),
              QStringLiteral("79002-100"));
}

TEST_F(WebServiceDetailTest, AKnownCodeFillsTheAddressAndMovesToTheStreet) {
    naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
        digitaCep(d, QStringLiteral("78005-000"));
        EXPECT_EQ(QApplication::focusWidget(), d.DBEdit3);
        EXPECT_EQ(q.fieldByName(QStringLiteral("Endereço")).asString(),
                  QStringLiteral("AVENIDA GETÚLIO VARGAS"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("Bairro")).asString(), QStringLiteral("CENTRO NORTE"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("Cidade")).asString(), QStringLiteral("CUIABÁ"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("UF")).asString(), QStringLiteral("MT"));
    });
    EXPECT_TRUE(desk.messages.empty());
}

}  // namespace
}  // namespace registry_test
