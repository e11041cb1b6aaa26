// The monitoring tab of the detail window, end to end: real widgets offscreen, the real product
// database and the monitoring stand-in over HTTPS (its certificate verified). A click files a new
// request or consults the newest one, stores what the service answered, and the list is read again
// however the click ends.

#include "CapturedErrors.h"
#include "MonitoringTabFixture.h"
#include "db/Query.h"
#include "monitoring/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/GridHeader.h"
#include "ui/GridMemos.h"
#include "ui/SpeedButton.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace quaro;
using services::Fault;
using services::Verdict;

namespace registry_test {
namespace {

// Drives the monitoring button of the detail window and checks what a click leaves behind. A test
// seeds rows with insereLinha, tells the test service how to answer through servico, and opens the
// window with naAba or naNova. Inside the callback it compares the table rows read by linhas(),
// the keys held by the tab's own query through listados(m), and the button's hint through dica(d).
// Where a click will ask for a priority, respondePrioridade has to come before it, because the
// click returns only after that window has closed. Tests that loop over cases share one database
// and one service, so they reset what the previous case left before opening the window again.
QString q(const char* text) {
    return QString::fromUtf8(text);
}

// Both clicks happen in the same open window, so the second also shows that giving up the priority
// window leaves the button able to file a request.
TEST_F(MonitoringTabTest, WithoutRowsTheClickFilesARequestAndListsIt) {
    // The number comes from the service, apart from the row's own key. Finding 4321 in the row
    // later proves that the answer was stored.
    servico->service().setNextRequestId(4321);
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query& m) {
        EXPECT_TRUE(d.btnIntegracaoNicePlanet->isEnabled());
        EXPECT_EQ(dica(d), q("Solicitar Monitoramento"));
        EXPECT_TRUE(m.isEmpty());

        // Cancelling the priority window asks nothing of the service and shows nothing.
        respondePrioridade(false, 1, q("desisti"));
        d.btnIntegracaoNicePlanet->click();
        EXPECT_TRUE(servico->service().requests().empty());
        EXPECT_TRUE(desk.messages.empty());
        EXPECT_TRUE(linhas().empty());

        // Two readings of the database clock enclose the click, and the stored request date must
        // lie between them. The bounds are inclusive because the readings may be equal.
        const QDateTime antes = scalar(q("select sysdate from dual")).toDateTime();
        respondePrioridade(true, 1, q("embarque amanhã"));
        d.btnIntegracaoNicePlanet->click();
        const QDateTime depois = scalar(q("select sysdate from dual")).toDateTime();

        const auto pedidos = servico->service().requests();
        // A failed ASSERT in this callback returns from the callback alone, not from the test. It
        // is still needed here, since back() on an empty list is undefined.
        ASSERT_FALSE(pedidos.empty());
        // The body is compared as text, so the order of the members, the quotes around the
        // priority and the unescaped accent all count. Only the last request is examined, because
        // other calls such as the authentication may precede it.
        EXPECT_EQ(pedidos.back().body,
                  "{\"pecuarista\":\"PEC-10\",\"propriedade\":\"FAZ-500\",\"unidade_origem\":\"UN001\","
                  "\"prioridade\":\"1\",\"observacoes\":\"embarque amanhã\"}");
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].text, q("Operação realizada com sucesso!"));
        // A depth of zero means that each wait cursor put up was taken down again. The next check
        // keeps this one from passing merely because no cursor was ever shown.
        EXPECT_EQ(desk.waitCursorDepth, 0);
        EXPECT_GT(desk.waitCursorShown, 0);

        const auto r = linhas();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].idSolicitacao.toString(), q("4321"));
        EXPECT_EQ(r[0].situacao.toInt(), 0);
        EXPECT_EQ(r[0].usuario.toString(), usuarioBanco());
        EXPECT_EQ(r[0].propriedade.toDouble(), kPropriedadeA);
        ASSERT_TRUE(r[0].dataSolicitacao.isValid());
        EXPECT_GE(r[0].dataSolicitacao.toDateTime(), antes);
        EXPECT_LE(r[0].dataSolicitacao.toDateTime(), depois);
        EXPECT_FALSE(r[0].dataConclusao.isValid()) << "a date the service did not give is null";
        EXPECT_FALSE(r[0].mensagem.isValid());

        // The key in the window's open query must equal the key read straight from the table,
        // which shows that the list was refreshed without reopening the window.
        ASSERT_EQ(listados(m), QList<QString>{QString::number(r[0].id)});
        EXPECT_EQ(m.fieldByName(q("ID_SOLICITACAO")).asString(), q("4321"));
        EXPECT_EQ(m.fieldByName(q("DESCRICAO_SOLICITACAO")).asString(), q("Em Aberto"));
        // The new row is open (state 0), so the hint has moved from filing to consulting: another
        // click would ask about request 4321.
        EXPECT_EQ(dica(d), q("Consultar Monitoramento"));
    });
}

TEST_F(MonitoringTabTest, AnOpenRequestIsConsultedAndOnlyAnAnswerCopiesTheVerdict) {
    // In each case estado is what the service reports and situacao what the row must then hold. A
    // null mensagem expects a null column, and veredito tells whether the monitoring columns must
    // be filled or all stay null.
    struct Caso {
        const char* nome;
        const char* estado;
        int situacao;
        const char* mensagem;
        bool veredito;
    };
    const Caso casos[] = {
        {"under analysis", "1", 1, "Monitoramento não localizado!", false},
        {"answered", "2", 2, nullptr, true},
    };
    // The arguments are the row's key, its purchase order, its property, the request number, the
    // request's state and the monitoring's identifier. This row is inserted once, outside the
    // loop, and must come through both cases unchanged.
    insereLinha(10, {}, kPropriedadeA, q("3001"), 2, q("M-ANTIGO"));  // an older, answered request
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only row 11 is rebuilt, because the previous case's click changed it. Its key is higher
        // than 10, so it is the newest row, the one the click consults and linhas() returns first.
        database.exec(
            q("delete from quaro_pec.ordem_compra_monitoramento where id_ordem_compra_monitoramento = 11"));
        insereLinha(11, {}, kPropriedadeA, q("3002"), 1);
        servico->service().clearRequests();
        // The same verdict is configured in both cases and only the state differs. The state alone
        // therefore decides whether the verdict reaches the row.
        servico->service().setRequestState(3002, c.estado, "", Verdict{"3"});
        naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query& m) {
            EXPECT_EQ(dica(d), q("Consultar Monitoramento"));
            // No priority answer is prepared before this click, since a consult must not open that
            // window.
            d.btnIntegracaoNicePlanet->click();
            EXPECT_TRUE(desk.modalRuns.back() != q("F_OrdemCompraDetalhePrioridadeMonitoramento"))
                << "a consult asks no priority";
            const auto r = linhas();
            ASSERT_EQ(r.size(), 2u) << "a consult adds no row";
            EXPECT_EQ(r[0].idSolicitacao.toString(), q("3002"));
            EXPECT_EQ(r[0].situacao.toInt(), c.situacao);
            EXPECT_EQ(r[0].usuario.toString(), q("OUTRO")) << "the requesting user stays";
            if (c.mensagem)
                EXPECT_EQ(r[0].mensagem.toString(), q(c.mensagem));
            else
                EXPECT_FALSE(r[0].mensagem.isValid());
            EXPECT_EQ(r[0].idMonitoramento.isValid(), c.veredito);
            EXPECT_EQ(r[0].bioma.isValid(), c.veredito);
            EXPECT_EQ(r[0].link.isValid(), c.veredito);
            EXPECT_EQ(r[0].dataMonitoramento.isValid(), c.veredito);
            if (c.veredito) {
                EXPECT_EQ(r[0].idMonitoramento.toString(), q("M3002"));
                // The request's state and the monitoring's result are separate codes. Here the
                // request is 2, shown as "Respondida", while the verdict "3" is stored as the
                // number 3 and shown as "Bloqueado".
                EXPECT_EQ(r[0].situacaoMonitoramento.toInt(), 3);
                EXPECT_EQ(r[0].bioma.toString(), q("Cerrado"));
                EXPECT_TRUE(r[0].dataConclusao.isValid());
                EXPECT_EQ(m.fieldByName(q("DESCRICAO_MONITORAMENTO")).asString(), q("Bloqueado"));
                EXPECT_EQ(m.fieldByName(q("DESCRICAO_SOLICITACAO")).asString(), q("Respondida"));
                // With its newest request answered the property has nothing left to consult, so
                // the hint offers a new request again.
                EXPECT_EQ(dica(d), q("Solicitar Monitoramento"));
            } else {
                EXPECT_FALSE(r[0].situacaoMonitoramento.isValid());
                EXPECT_EQ(m.fieldByName(q("DESCRICAO_SOLICITACAO")).asString(), q("Em Análise"));
                EXPECT_EQ(dica(d), q("Consultar Monitoramento"));
            }
            // No date is ever stored as the service's "no date" (30/12/1899).
            for (const QVariant& data : {r[0].dataConclusao, r[0].dataMonitoramento, r[0].dataPartida}) {
                // Null is the accepted way to hold no date, so only dates that are present are
                // checked.
                if (data.isValid()) {
                    EXPECT_GT(data.toDateTime().date().year(), 1900);
                }
            }
            EXPECT_EQ(r[1].idMonitoramento.toString(), q("M-ANTIGO")) << "older rows are left alone";
        });
    }
}

// The hint and the click follow different rules. A newest row in state 3 without a monitoring
// still reads "Consultar", yet the click opens the priority window and files a request.
TEST_F(MonitoringTabTest, ARefusedRequestLeadsToANewOneThoughTheHintSaysConsult) {
    insereLinha(20, {}, kPropriedadeA, QString(), 3);
    servico->service().setNextRequestId(5000);
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query& m) {
        EXPECT_EQ(dica(d), q("Consultar Monitoramento")) << "the refused row has no monitoring";
        respondePrioridade(true);
        d.btnIntegracaoNicePlanet->click();
        EXPECT_EQ(desk.modalRuns.back(), q("F_OrdemCompraDetalhePrioridadeMonitoramento"));
        const auto r = linhas();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].idSolicitacao.toString(), q("5000"));
        // The refused row stays in the list below the new one: filing again adds a row and does
        // not reuse the old one.
        EXPECT_EQ(listados(m), (QList<QString>{QString::number(r[0].id), q("20")}));
    });
}

TEST_F(MonitoringTabTest, WhatANewRequestStores) {
    // prepara sets the service's answer. With grava false the table and the list must both stay
    // empty, and mensagem is then not looked at.
    struct Caso {
        const char* nome;
        std::function<void(services::MonitoringService&)> prepara;
        bool grava;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"insert_id 0",
         [](auto& s) {
             // The answer is well formed and its status is 200, but an insert_id of 0 names no
             // request. Nothing is stored for it, unlike a refusal, which is kept as a row.
             s.setAnswer("solicitacao", 200,
                         "{\"insert_id\":0,\"status_solicitacao\":\"0\",\"status\":\"Ativo\","
                         "\"data_solicitacao\":\"\",\"data_conclusao\":\"\"}");
         },
         false, nullptr},
        {"refused", [](auto& s) { s.setFault("solicitacao", Fault::ErrorTrue); }, true,
         "Falha simulada no serviço"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        database.exec(q("delete from quaro_pec.ordem_compra_monitoramento"));
        // The clearing comes before prepara. Without it the first case's fixed answer could still
        // be in force in the second, and after prepara it would wipe the case's own setting.
        servico->service().clearSwitches();
        c.prepara(servico->service());
        naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query& m) {
            respondePrioridade(true);
            d.btnIntegracaoNicePlanet->click();
            const auto r = linhas();
            if (!c.grava) {
                EXPECT_TRUE(r.empty());
                EXPECT_TRUE(m.isEmpty());
                // This leaves the callback only; the loop goes on to the next case.
                return;
            }
            ASSERT_EQ(r.size(), 1u);
            // A refusal is stored with state 3 and no request number, and its reason appears
            // twice: in the row and in the warning shown to the clerk.
            EXPECT_FALSE(r[0].idSolicitacao.isValid()) << "no request identifier";
            EXPECT_EQ(r[0].situacao.toInt(), 3);
            EXPECT_EQ(r[0].mensagem.toString(), q(c.mensagem));
            EXPECT_EQ(m.fieldByName(q("DESCRICAO_SOLICITACAO")).asString(), q("Dados Insuficientes"));
            ASSERT_FALSE(desk.messages.empty());
            EXPECT_EQ(desk.messages.back().text, q(c.mensagem));
            EXPECT_EQ(desk.messages.back().kind, ui::MessageKind::Warning);
        });
    }
}

TEST_F(MonitoringTabTest, ADatabaseFailureReachesTheErrorDialogAndTheListIsReadAgain) {
    struct Caso {
        const char* nome;
        const char* prepara;
    };
    const Caso casos[] = {
        {"sequence", "delete from ora_sequences where name = 'QUARO_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO'"},
        // The next key is one already taken: the insert fails.
        {"insert",
         "update ora_sequences set last_value = 29 where name = 'QUARO_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO'"},
    };
    // This row is answered and has a monitoring, so the click takes the path of a new request,
    // which needs a new key. It is also the only row that may remain afterwards.
    insereLinha(30, {}, kPropriedadeA, q("7000"), 2, q("M7000"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        database.exec(q(c.prepara));
        naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query& m) {
            // The collector has to exist before the click, so that it catches the error raised
            // inside it. Exactly one is expected, so the same failure may not be reported twice.
            testing_support::CapturedErrors erros;
            respondePrioridade(true);
            d.btnIntegracaoNicePlanet->click();
            EXPECT_EQ(erros.size(), 1) << erros.join(q("; ")).toStdString();
            EXPECT_TRUE(m.isActive());
            EXPECT_EQ(m.state(), db::DataSetState::Browse);
            // The failed row must be gone from the query as well as from the table. An open edit
            // or a pending change could be written by a later save.
            EXPECT_FALSE(m.updatesPending());
            EXPECT_EQ(listados(m), QList<QString>{q("30")});
            EXPECT_EQ(linhas().size(), 1u);
            // The hint is judged from row 30 again, as it was before the failed attempt.
            EXPECT_EQ(dica(d), q("Solicitar Monitoramento"));
            EXPECT_EQ(desk.waitCursorDepth, 0);
        });
    }
}

TEST_F(MonitoringTabTest, RequestsThroughAPurchaseOrderAndForThePropertyAloneBothListNewestFirst) {
    // Order 800 belongs to property A (500) and order 801 to property B (501). They let a
    // monitoring row point at a property indirectly, through its order.
    database.exec(
        q("insert into quaro_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
          "id_entidade_proprietario, id_propriedade_rural) values (800, 1, 10, 500)"));
    database.exec(
        q("insert into quaro_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
          "id_entidade_proprietario, id_propriedade_rural) values (801, 1, 10, 501)"));
    insereLinha(40, 800, {}, q("1"), 2, q("M1"));             // through an order of property A
    insereLinha(41, {}, kPropriedadeA, q("2"), 2, q("M2"));   // property A alone
    insereLinha(42, 801, {}, q("3"), 2, q("M3"));             // an order of property B
    insereLinha(43, {}, kPropriedadeB, q("4"), 2, q("M4"));   // property B alone
    insereLinha(44, 800, kPropriedadeB, q("5"), 2, q("M5"));  // A's order: the order decides
    naAba([&](TF_PropriedadeRuralDetalhe&, db::Query& m) {
        // Row 40 is listed through order 800 and row 41 through its own property. Row 44 names
        // property B but belongs to order 800, so it counts for A. Rows 42 and 43 lead to B and
        // are left out. The rows went in with ascending keys, so 44, 41, 40 also proves the
        // descending order.
        EXPECT_EQ(listados(m), (QList<QString>{q("44"), q("41"), q("40")}));
    });
}

TEST_F(MonitoringTabTest, AStalledOrUnreachableServiceEndsWithTheClientsMessage) {
    // The client gives up after 800 ms, which is what ends the two stalled cases.
    testing_support::MonitoringStandIn::setTimeoutMs(800);
    // consulta decides whether an open request exists before the click. respostaPerdida separates
    // the two failures of a new request. The four cases thus have three outcomes: an untouched
    // row, a row with unknown state, and a refused row.
    struct Caso {
        const char* nome;
        bool consulta;
        bool respostaPerdida;  // the request went out and its answer never came
        std::function<void(testing_support::MonitoringStandIn&)> prepara;
    };
    const std::vector<Caso> casos = {
        {"new request, stalled", false, true,
         [](auto& s) { s.service().setFault("solicitacao", Fault::Stall); }},
        {"new request, unreachable", false, false, [](auto& s) { s.configure(q("https://127.0.0.1:1")); }},
        {"consult, stalled", true, false,
         [](auto& s) { s.service().setFault("solicitacao_consulta", Fault::Stall); }},
        {"consult, unreachable", true, false, [](auto& s) { s.configure(q("https://127.0.0.1:1")); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        database.exec(q("delete from quaro_pec.ordem_compra_monitoramento"));
        // The row in state 1 is what turns the click into a consult. With the table empty the same
        // click files a new request.
        if (c.consulta)
            insereLinha(50, {}, kPropriedadeA, q("3050"), 1);
        servico->service().clearSwitches();
        // An unreachable case points the client at another address, so the working one is restored
        // for each case before prepara changes it again.
        servico->configure(servico->url());
        c.prepara(*servico);
        naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
            if (!c.consulta)
                respondePrioridade(true);
            d.btnIntegracaoNicePlanet->click();
            ASSERT_EQ(desk.messages.size(), 1u);
            EXPECT_EQ(desk.messages[0].kind, ui::MessageKind::Warning);
            const QString falha = desk.messages[0].text;
            EXPECT_FALSE(falha.isEmpty());
            // The client's message is shown on screen and, for a request that was not filed,
            // stored in the row, so it must not carry the service's password.
            EXPECT_FALSE(falha.contains(q(testing_support::MonitoringStandIn::kPassword)));
            const auto r = linhas();
            ASSERT_EQ(r.size(), 1u);
            if (c.consulta) {
                // The request was not reached: its row is as it was.
                EXPECT_EQ(r[0].idSolicitacao.toString(), q("3050"));
                EXPECT_EQ(r[0].situacao.toInt(), 1);
                EXPECT_FALSE(r[0].mensagem.isValid());
            } else if (c.respostaPerdida) {
                // The service may hold it: kept without state or key, for the next click to find.
                EXPECT_FALSE(r[0].idSolicitacao.isValid());
                // A null state is not the same as 3. Null means the outcome is unknown and the
                // next click asks the service, while 3 lets the next click file again, which could
                // duplicate a request the service already holds.
                EXPECT_FALSE(r[0].situacao.isValid());
                EXPECT_EQ(r[0].mensagem.toString(), q("A resposta do serviço não chegou; a próxima consulta "
                                                      "procura a solicitação no serviço."));
                EXPECT_EQ(r[0].usuario.toString(), usuarioBanco());
            } else {
                // A request that was not filed is kept whole, as refused, with the client's message.
                EXPECT_FALSE(r[0].idSolicitacao.isValid());
                EXPECT_EQ(r[0].situacao.toInt(), 3);
                // The row keeps exactly the text the clerk was shown.
                EXPECT_EQ(r[0].mensagem.toString(), falha);
                EXPECT_EQ(r[0].usuario.toString(), usuarioBanco());
            }
        });
        servico->service().clearSwitches();  // releases the stalled answer
    }
}

// The property is still unsaved when the button is clicked. The click has to store it first,
// because the monitoring row refers to it by key.
TEST_F(MonitoringTabTest, ARequestForANewPropertyIsWrittenAfterThePropertyItRefersTo) {
    naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& linha) {
        linha.fieldByName(q("Nome")).setValue(q("FAZENDA NOVA"));
        linha.fieldByName(q("Bairro")).setValue(q("RURAL"));
        linha.fieldByName(q("ALIQUOTA_FUNRURAL")).setValue(1.2);
        linha.fieldByName(q("Inscrição Produtor")).setValue(q("ISENTO"));
        linha.fieldByName(q("NUMERO_CAR")).setValue(q("MS-5002704-0A0A0000000000000000000000000000"));
        // The new record has its key before it is saved. It is read now so that the stored rows
        // can be matched against it after the click.
        const double propriedade = linha.fieldByName(q("ID_PROPRIEDADE_RURAL")).asFloat();
        d.PageControl1->setCurrentWidget(d.tabHistoricoMonitoramento);
        respondePrioridade(true);
        d.btnIntegracaoNicePlanet->click();
        // The service does not know the new farm yet: the refusal is kept, for a stored property.
        const auto r = linhas();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].situacao.toInt(), 3);
        EXPECT_EQ(r[0].propriedade.toDouble(), propriedade);
        // The property is now in the table exactly once, though the test never asked for a save
        // itself.
        EXPECT_EQ(conta(q("select count(*) from quaro_pec.propriedade_rural where id_propriedade_rural = %1")
                            .arg(propriedade)),
                  1);
        // The record has left the insert state, since it exists in the database, but it stays open
        // for editing so that the clerk can go on filling it in.
        EXPECT_EQ(linha.state(), db::DataSetState::Edit);
    });
}

TEST_F(MonitoringTabTest, TheGridIsReadOnlyAndTheResultLinkOpensWithOneClick) {
    insereLinha(60, {}, kPropriedadeA, q("3060"), 2, q("M3060"));
    // The message is bound as parameter 1, which carries its line break into the column unchanged.
    // The second line is what the pop-up check further down depends on.
    database.exec(
        q("update quaro_pec.ordem_compra_monitoramento set link_pdf_resultado = "
          "'https://files.example/M3060.pdf', mensagem = :1 where id_ordem_compra_monitoramento = 60"),
        {{q("1"), q("Primeira linha\nsegunda linha da mensagem")}});
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query& m) {
        ui::DBGrid& grade = *d.grdMonitoramento;
        EXPECT_TRUE(grade.isReadOnly());
        grade.setFocus();
        EXPECT_EQ(listados(m), QList<QString>{q("60")});
        // Insert is the window's "&Novo" (a new property), not the grid's.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> teclas[] = {{Qt::Key_Delete, Qt::NoModifier},
                                                                    {Qt::Key_F2, Qt::NoModifier},
                                                                    {Qt::Key_A, Qt::NoModifier},
                                                                    {Qt::Key_Down, Qt::NoModifier},
                                                                    {Qt::Key_Delete, Qt::ControlModifier}};
        // These keys could delete the record, open a cell editor or, with Down on the last row,
        // append a record in a grid that allowed it. State and list are checked after each one, so
        // a failure names the key that caused it.
        for (const auto& [tecla, modificador] : teclas) {
            QTest::keyClick(&grade, tecla, modificador);
            EXPECT_EQ(m.state(), db::DataSetState::Browse) << tecla;
            EXPECT_EQ(listados(m), QList<QString>{q("60")}) << tecla;
        }
        // The keys alone do not prove that a cell cannot be edited by other means, so the model's
        // own flag is checked for each shown column.
        for (int coluna : grade.shownColumns())
            EXPECT_FALSE(grade.model()->flags(grade.model()->index(0, coluna)) & Qt::ItemIsEditable);

        // The column is found by its field name, so the test does not depend on the column order.
        // If no shown column matches, -1 remains and the assertion below stops the callback.
        int link = -1;
        for (int coluna : grade.shownColumns())
            if (m.field(coluna).fieldName().compare(q("LINK_PDF_RESULTADO"), Qt::CaseInsensitive) == 0)
                link = coluna;
        ASSERT_GE(link, 0);
        const QModelIndex celula = grade.model()->index(0, link);
        // A cell scrolled out of view has no usable place in the viewport, so it is brought into
        // view before its rectangle is taken and clicked.
        grade.scrollTo(celula);
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(celula).center());
        ASSERT_EQ(desk.openedUrls.size(), 1u);
        EXPECT_EQ(desk.openedUrls.back().toString(), q("https://files.example/M3060.pdf"));
        EXPECT_EQ(linhas().size(), 1u);

        // Bands above the titles, and the long message whole in a read-only pop-up.
        const auto& bandas = grade.header()->bands();
        // The three bands are indexed right below, so a different count must stop the callback
        // here.
        ASSERT_EQ(bandas.size(), 3u);
        EXPECT_EQ(bandas[0].caption, q("Solicitação"));
        EXPECT_EQ(bandas[1].caption, q("Monitoramento"));
        EXPECT_TRUE(bandas[2].caption.isEmpty());
        EXPECT_EQ(bandas[0].sections.size(), 4u);
        EXPECT_EQ(bandas[1].sections.size(), 22u);
        // The section number is used next both as a field index of the query and as a model
        // column, so the band must have one before it is read.
        ASSERT_EQ(bandas[2].sections.size(), 1u);
        EXPECT_EQ(m.field(bandas[2].sections[0]).fieldName().toUpper(), q("MENSAGEM"));
        const QModelIndex mensagem = grade.model()->index(0, bandas[2].sections[0]);
        grade.scrollTo(mensagem);
        const QPoint ponto = grade.visualRect(mensagem).center();
        // The single click makes the message cell current, and the double click at the same point
        // then opens its pop-up.
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, ponto);
        QPlainTextEdit* memo = ui::openMemo(grade);
        ASSERT_NE(memo, nullptr);
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->toPlainText(), q("Primeira linha\nsegunda linha da mensagem"));
        // The pop-up is closed before the callback returns, so that it is not left open when the
        // detail window ends.
        memo->close();
    });
}

TEST_F(MonitoringTabTest, TheButtonIsLockedWhenTheUserMayNotUpdate) {
    // Only updating is forbidden; inserting stays allowed. The button is locked all the same,
    // although a first click would insert a row, so the right to update governs it.
    database.exec(
        q("insert into quaro.permissao_usuario (username, no_insert, no_update, no_delete) "
          "values (user, 0, 1, 0)"));
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        EXPECT_FALSE(d.btnIntegracaoNicePlanet->isEnabled());
    });
    // Without a row of permissions the user is not restricted. The window is opened a second time
    // to show the button under the changed rights.
    database.exec(q("delete from quaro.permissao_usuario"));
    naAba([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        EXPECT_TRUE(d.btnIntegracaoNicePlanet->isEnabled());
    });
}

}  // namespace
}  // namespace registry_test
