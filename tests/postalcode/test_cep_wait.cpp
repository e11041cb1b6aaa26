// A stalled postal code service: the lookup and the address search show the wait window, and
// "Cancelar" ends them at once without writing anything or changing the list.

#include "CapturedErrors.h"
#include "PostalCodeFixture.h"
#include "postalcode/U_CEP.h"
#include "postalcode/U_CEP_Resultados.h"
#include "ui/ServiceWaitWindow.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace quaro;

namespace {

using B = services::PostalCodeBehaviour;

class CepWait : public PostalCodeFixture {
protected:
    CepWait() {
        qputenv("QUARO_SERVICES_WAITWINDOWDELAYMS", "50");
        qputenv("QUARO_POSTALCODE_TIMEOUTMS", "120000");  // only "Cancelar" ends these waits
    }
    ~CepWait() override {
        qunsetenv("QUARO_SERVICES_WAITWINDOWDELAYMS");
        qunsetenv("QUARO_POSTALCODE_TIMEOUTMS");
        service().release();
    }

    // Clicks "Cancelar" of the wait window once it shows; remembers what it said.
    void cancelaQuandoAparecer() {
        auto* relogio = new QTimer(&F_CEP);
        relogio->setInterval(20);
        QObject::connect(relogio, &QTimer::timeout, relogio, [this, relogio] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* espera = qobject_cast<ui::ServiceWaitWindow*>(w); espera && espera->isVisible()) {
                    aguardando = espera->lblAguardando->text();
                    relogio->stop();
                    espera->B_Cancelar->click();
                    return;
                }
        });
        relogio->start();
    }

    TF_CEP F_CEP;
    QString aguardando;
};

TEST_F(CepWait, ALookupGivenUpWritesNothing) {
    service().setBehaviour(B::Stall);
    cancelaQuandoAparecer();
    EXPECT_EQ(F_CEP.Consulta(q("79002-000")), TF_CEP::kCancelado);
    EXPECT_EQ(aguardando, q("Consultando o CEP 79002-000 no serviço de CEP."));
    EXPECT_EQ(count("QUARO_FIN.CEP"), 0);
    EXPECT_EQ(count("QUARO_FIN.CIDADE"), 0);
    EXPECT_TRUE(F_CEP.Dados.CEP.isEmpty());
    EXPECT_TRUE(desktop.messages.empty());

    // The service answers again: the same lookup goes through.
    service().release();
    service().setBehaviour(B::Normal);
    EXPECT_EQ(F_CEP.Consulta(q("79002-000")), TF_CEP::kEncontrado);
    EXPECT_EQ(count("QUARO_FIN.CEP"), 1);
}

TEST_F(CepWait, AnAddressSearchGivenUpKeepsTheList) {
    F_CEP.edtMunic->setText(q("CAMPO GRANDE"));
    F_CEP.edtUf->setText(q("MS"));
    F_CEP.B_Localiza->click();
    const int antes = F_CEP.cdsResultado->rowCount();
    ASSERT_GT(antes, 0);

    service().setBehaviour(B::Stall);
    cancelaQuandoAparecer();
    testing_support::CapturedErrors erros;
    F_CEP.edtMunic->setText(q("DOURADOS"));
    F_CEP.B_Localiza->click();
    EXPECT_EQ(aguardando, q("Pesquisando endereços no serviço de CEP."));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(q("; ")).toStdString();
    EXPECT_EQ(F_CEP.cdsResultado->rowCount(), antes);
    EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
