// The monitoring tab while the service keeps the window waiting: the window paints and the wait
// window takes the keys; "Cancelar" gives the wait up at once; a request the service took is never
// unknown to the registry, whether its answer was given up, lost, or its local write failed; a
// consult given up changes nothing.

#include "CapturedErrors.h"
#include "MonitoringTabFixture.h"
#include "ui/ServiceWaitWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace quaro;
using services::Fault;

namespace registry_test {
namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

ui::ServiceWaitWindow* janelaDeEspera() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* espera = qobject_cast<ui::ServiceWaitWindow*>(w); espera && espera->isVisible())
            return espera;
    return nullptr;
}

// Counts the paint events a widget gets.
class ContaPinturas final : public QObject {
public:
    int pinturas = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};

// What happened during one wait: checked from a timer of the window's own event loop, which runs
// only because the call does not hold the window's thread.
struct Espera {
    bool vista = false;
    QString texto;
    int pinturasDuranteAEspera = 0;
    bool teclaRecusadaPelaJanela = false;
    QElapsedTimer desdeOCancelamento;
};

class MonitoringWaitTest : public MonitoringTabTest {
protected:
    void SetUp() override {
        MonitoringTabTest::SetUp();
        qputenv("QUARO_SERVICES_WAITWINDOWDELAYMS", "100");
        // Far longer than any test waits: only "Cancelar" ends these waits.
        testing_support::MonitoringStandIn::setTimeoutMs(120'000);
    }
    void TearDown() override {
        qunsetenv("QUARO_SERVICES_WAITWINDOWDELAYMS");
        MonitoringTabTest::TearDown();
    }

    // While the next click waits: once the wait window shows, the detail window is asked to paint,
    // a key typed into the detail window is held back, and then `cancela` gives the wait up.
    void cancelaAEspera(TF_PropriedadeRuralDetalhe& d, Espera& espera,
                        std::function<void(ui::ServiceWaitWindow&)> cancela,
                        std::function<bool()> pronto = {}) {
        auto* relogio = new QTimer(&d);
        auto* contador = new ContaPinturas;
        contador->setParent(relogio);
        d.installEventFilter(contador);
        relogio->setInterval(20);
        QObject::connect(relogio, &QTimer::timeout, relogio, [=, this, &d, &espera] {
            ui::ServiceWaitWindow* janela = janelaDeEspera();
            if (!janela || (pronto && !pronto()))
                return;
            if (!espera.vista) {
                espera.vista = true;
                espera.texto = janela->lblAguardando->text();
                contador->pinturas = 0;
                d.update();
                return;  // the next tick, once the window has painted
            }
            espera.pinturasDuranteAEspera = contador->pinturas;
            // Neither a key nor a click reaches the detail window: no page change, no second call.
            const int pagina = d.PageControl1->currentIndex();
            const size_t pedidos = servico->service().requests().size();
            QTest::keyClick(d.PageControl1, Qt::Key_Tab, Qt::ControlModifier);
            QTest::mouseClick(d.btnIntegracaoNicePlanet, Qt::LeftButton);
            espera.teclaRecusadaPelaJanela =
                d.PageControl1->currentIndex() == pagina && servico->service().requests().size() == pedidos;
            relogio->stop();
            d.removeEventFilter(contador);
            espera.desdeOCancelamento.start();
            cancela(*janela);
        });
        relogio->start();
    }

    int pedidosDe(const char* recurso, const char* metodo) {
        int n = 0;
        for (const auto& r : servico->service().requests())
            if (r.resource == recurso && r.method == metodo)
                ++n;
        return n;
    }
};

TEST_F(MonitoringWaitTest, CancelarKeepsANewRequestAsUnknownAndTheNextClickFindsItAtTheService) {
    servico->service().setFault("solicitacao", Fault::TakeThenStall);
    servico->service().setNextRequestId(6100);
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query& m) {
        Espera espera;
        respondePrioridade(true);
        // Given up once the service holds the request, so the lost answer is the service's.
        cancelaAEspera(
            d, espera, [](ui::ServiceWaitWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); },
            [this] { return pedidosDe("solicitacao", "POST") == 1; });
        d.btnIntegracaoNicePlanet->click();
        const qint64 aposCancelar = espera.desdeOCancelamento.elapsed();

        ASSERT_TRUE(espera.vista) << "the wait window showed";
        EXPECT_EQ(espera.texto, q("Enviando a solicitação de monitoramento ao serviço NicePlanet."));
        EXPECT_GT(espera.pinturasDuranteAEspera, 0) << "the detail window painted while waiting";
        EXPECT_TRUE(espera.teclaRecusadaPelaJanela) << "input for the detail window is held back";
        // Esc aborted the transfer: the client's limit (two minutes) was not what ended it.
        EXPECT_LT(aposCancelar, 30'000);
        EXPECT_EQ(janelaDeEspera(), nullptr);
        EXPECT_TRUE(desk.messages.empty()) << "the clerk who gave up is told nothing";
        EXPECT_EQ(pedidosDe("solicitacao", "POST"), 1);

        // Kept without state and key: listed, and consulted by the next click.
        auto r = linhas();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_FALSE(r[0].idSolicitacao.isValid());
        EXPECT_FALSE(r[0].situacao.isValid());
        EXPECT_EQ(
            r[0].mensagem.toString(),
            q("A resposta do serviço não chegou; a próxima consulta procura a solicitação no serviço."));
        EXPECT_EQ(listados(m), QList<QString>{QString::number(r[0].id)});
        EXPECT_EQ(dica(d), q("Consultar Monitoramento"));

        servico->service().clearSwitches();
        d.btnIntegracaoNicePlanet->click();
        EXPECT_EQ(pedidosDe("solicitacao", "POST"), 1) << "no second request was filed";
        EXPECT_EQ(pedidosDe("solicitacao", "GET"), 1) << "the service was asked for the property's requests";
        r = linhas();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].idSolicitacao.toString(), q("6100"));
        EXPECT_EQ(r[0].situacao.toInt(), 0);
        EXPECT_EQ(m.fieldByName(q("DESCRICAO_SOLICITACAO")).asString(), q("Em Aberto"));
    });
}

TEST_F(MonitoringWaitTest, ARequestGivenUpBeforeItWentOutLeavesNothing) {
    servico->service().setFault("autenticacao", Fault::Stall);
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query& m) {
        Espera espera;
        respondePrioridade(true);
        cancelaAEspera(d, espera, [](ui::ServiceWaitWindow& w) { w.B_Cancelar->click(); });
        d.btnIntegracaoNicePlanet->click();
        ASSERT_TRUE(espera.vista);
        EXPECT_EQ(pedidosDe("solicitacao", "POST"), 0);
        EXPECT_TRUE(desk.messages.empty());
        EXPECT_TRUE(linhas().empty());
        EXPECT_TRUE(m.isEmpty());
        EXPECT_EQ(dica(d), q("Solicitar Monitoramento"));
    });
}

TEST_F(MonitoringWaitTest, AConsultGivenUpChangesNothing) {
    insereLinha(70, {}, kPropriedadeA, q("3070"), 1);
    servico->service().setRequestState(3070, "2");
    servico->service().setFault("monitoramento", Fault::Stall);
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        Espera espera;
        cancelaAEspera(d, espera, [](ui::ServiceWaitWindow& w) { w.close(); });
        d.btnIntegracaoNicePlanet->click();
        ASSERT_TRUE(espera.vista);
        EXPECT_EQ(espera.texto, q("Consultando a solicitação de monitoramento no serviço NicePlanet."));
        EXPECT_TRUE(desk.messages.empty());
        const auto r = linhas();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].idSolicitacao.toString(), q("3070"));
        EXPECT_EQ(r[0].situacao.toInt(), 1) << "the answered state read before the cancel is not kept";
        EXPECT_FALSE(r[0].idMonitoramento.isValid());
        EXPECT_FALSE(r[0].mensagem.isValid());
    });
}

TEST_F(MonitoringWaitTest, AnAnswerLostToTheConnectionIsFoundByTheNextClick) {
    testing_support::MonitoringStandIn::setTimeoutMs(800);
    servico->service().setFault("solicitacao", Fault::TakeThenStall);
    servico->service().setNextRequestId(6300);
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        respondePrioridade(true);
        d.btnIntegracaoNicePlanet->click();
        ASSERT_EQ(desk.messages.size(), 1u) << "the time-out is told";
        auto r = linhas();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_FALSE(r[0].idSolicitacao.isValid());
        EXPECT_FALSE(r[0].situacao.isValid()) << "not refused: its state is unknown";

        servico->service().clearSwitches();
        d.btnIntegracaoNicePlanet->click();
        r = linhas();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].idSolicitacao.toString(), q("6300"));
        EXPECT_EQ(pedidosDe("solicitacao", "POST"), 1);
    });
}

TEST_F(MonitoringWaitTest, ARequestTheServiceNeverGotIsClosedAndTheNextClickFilesAgain) {
    // A row left without key by a program that stopped before the service heard of the request.
    insereLinha(80, {}, kPropriedadeA, QString(), QVariant());
    servico->service().setNextRequestId(6400);
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        d.btnIntegracaoNicePlanet->click();
        EXPECT_EQ(pedidosDe("solicitacao", "POST"), 0) << "the first click consults";
        auto r = linhas();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].situacao.toInt(), 3);
        EXPECT_EQ(r[0].mensagem.toString(),
                  q("A solicitação não chegou ao serviço de monitoramento; solicite novamente."));
        respondePrioridade(true);
        d.btnIntegracaoNicePlanet->click();
        r = linhas();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].idSolicitacao.toString(), q("6400"));
    });
}

TEST_F(MonitoringWaitTest, AFailedLocalWriteLosesNoRequestTheServiceTook) {
    // Every write that would store the service's key fails, as a full disk or a lost lock would.
    database.session().executeNative(
        q("CREATE TRIGGER sem_chave_do_servico BEFORE UPDATE ON \"QUARO_PEC.ORDEM_COMPRA_MONITORAMENTO\" "
          "WHEN NEW.ID_SOLICITACAO IS NOT NULL BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    database.session().executeNative(
        q("CREATE TRIGGER sem_chave_do_servico_i BEFORE INSERT ON \"QUARO_PEC.ORDEM_COMPRA_MONITORAMENTO\" "
          "WHEN NEW.ID_SOLICITACAO IS NOT NULL BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    servico->service().setNextRequestId(6500);
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        {
            testing_support::CapturedErrors erros;
            respondePrioridade(true);
            d.btnIntegracaoNicePlanet->click();
            EXPECT_EQ(erros.size(), 1) << erros.join(q("; ")).toStdString();
        }
        EXPECT_EQ(pedidosDe("solicitacao", "POST"), 1);
        auto r = linhas();
        ASSERT_EQ(r.size(), 1u) << "the request the service took is listed";
        EXPECT_FALSE(r[0].idSolicitacao.isValid());

        database.session().executeNative(q("DROP TRIGGER sem_chave_do_servico"));
        database.session().executeNative(q("DROP TRIGGER sem_chave_do_servico_i"));
        d.btnIntegracaoNicePlanet->click();
        EXPECT_EQ(pedidosDe("solicitacao", "POST"), 1) << "no duplicate request";
        r = linhas();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].idSolicitacao.toString(), q("6500"));
    });
}

}  // namespace
}  // namespace registry_test
