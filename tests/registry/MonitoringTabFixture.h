#pragma once
// The monitoring tab of property A's detail window against the monitoring stand-in: the rows of
// the request table as stored, the priority window's scripted answers and the list shown.

#include "MonitoringStandIn.h"
#include "RegistryFixture.h"
#include "db/Query.h"
#include "monitoring/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBRadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/ToolButton.h"

#include <QPlainTextEdit>

namespace registry_test {

// Literals are read as UTF-8 whatever the machine's locale, which keeps accented text intact.
inline QString textoDe(const char* text) {
    return QString::fromUtf8(text);
}

// One request row as the table holds it.
struct Linha {
    double id = 0;
    // A null column is left as an invalid QVariant, so a test can tell it from an empty text or a
    // zero.
    QVariant idSolicitacao, situacao, usuario, dataSolicitacao, mensagem, idMonitoramento,
        situacaoMonitoramento, bioma, dataConclusao, dataMonitoramento, dataPartida, link, propriedade;
};

class MonitoringTabTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        servico = std::make_unique<testing_support::MonitoringStandIn>(database);
        servico->configure(servico->url());
        // Property A is known at the service through its producer and its farm code.
        database.exec(
            textoDe("update quaro_pec.pecuarista set id_integracao = 'PEC-10' where id_entidade = 10"));
        database.exec(
            textoDe("update quaro_pec.propriedade_rural set numero_car = "
                    "'MS-5002704-AAAA0000000000000000000000000000', "
                    "codigo_fazenda_integracao = 'FAZ-500' where id_propriedade_rural = 500"));
    }
    void TearDown() override {
        RegistryTest::TearDown();
        servico.reset();
    }

    // Runs `passos` in the detail window of property A, on the monitoring tab.
    void naAba(const PassosNoDetalhe& passos) {
        // The two member pointers pick the tab to show and the dataset that belongs to it.
        naPaginaDaPropriedadeA(&quaro::TF_PropriedadeRuralDetalhe::tabHistoricoMonitoramento,
                               &quaro::TF_PropriedadeRuralDetalhe::Q_Monitoramento, passos);
    }

    // The next showing of the priority window: the priority and remark chosen, then `confirma`
    // leaves it with "&Solicitar" (else with "&Cancelar").
    void respondePrioridade(bool confirma, int prioridade = 0, const QString& observacao = {}) {
        // Captures by copy, because the script runs later, when the window is shown and this
        // call's arguments are gone. It returns the result that the click left in the window.
        desk.queueModal([=](QDialog& w) {
            auto& p = static_cast<quaro::TF_OrdemCompraDetalhePrioridadeMonitoramento&>(w);
            // Checked before anything is chosen: a priority or remark left from an earlier showing
            // would otherwise go out with the next request.
            EXPECT_EQ(p.rdgPrioridade->itemIndex(), 0) << "the first item at each showing";
            EXPECT_TRUE(p.edtObservacao->toPlainText().isEmpty());
            p.rdgPrioridade->setItemIndex(prioridade);
            p.edtObservacao->insertPlainText(observacao);
            (confirma ? p.btnSolicitar : p.B_Sair)->click();
            return p.result();
        });
    }

    // Stores a request as if made elsewhere: the user is 'OUTRO', which sets it apart from
    // requests made in the window. The sequence is only ever raised: after rows 50 and then 40 it
    // stays at 50 at least, so the next key is above both.
    void insereLinha(double id, const QVariant& ordem, const QVariant& propriedade,
                     const QString& solicitacao, const QVariant& situacao,
                     const QVariant& idMonitoramento = {}) {
        database.exec(
            textoDe("insert into quaro_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, "
                    "id_ordem_compra_gado, id_propriedade_rural, id_solicitacao, situacao_solicitacao, "
                    "id_monitoramento, usuario_solicitacao) values (:1, :2, :3, :4, :5, :6, 'OUTRO')"),
            {{textoDe("1"), id},
             {textoDe("2"), ordem},
             {textoDe("3"), propriedade},
             {textoDe("4"), solicitacao},
             {textoDe("5"), situacao},
             {textoDe("6"), idMonitoramento}});
        // New keys come after the rows a test puts in.
        database.exec(textoDe("update ora_sequences set last_value = :1 where name = "
                              "'QUARO_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO' and last_value < :1"),
                      {{textoDe("1"), id}});
    }

    std::vector<Linha> linhas() {
        // A query of its own, not the window's dataset, so it shows what was stored even where the
        // list was not refreshed.
        db::Query t(nullptr, QStringLiteral("Data_Base"));
        t.setSql(textoDe(
            "select id_ordem_compra_monitoramento, id_solicitacao, situacao_solicitacao, "
            "usuario_solicitacao, data_solicitacao, mensagem, id_monitoramento, situacao_monitoramento, "
            "bioma, data_conclusao, data_monitoramento, data_cadastro_partida, link_pdf_resultado, "
            "id_propriedade_rural from quaro_pec.ordem_compra_monitoramento "
            "order by id_ordem_compra_monitoramento desc"));
        t.open();
        std::vector<Linha> r;
        for (; !t.eof(); t.next()) {
            Linha l;
            l.id = t.field(0).asFloat();
            // The order must follow the select list, because the loop below pairs them by
            // position. Column 0 is the key, so entry i takes column i + 1: entry 5,
            // idMonitoramento, takes column 6, id_monitoramento. A new column needs its place in
            // both and a higher loop bound.
            QVariant* campos[] = {&l.idSolicitacao,
                                  &l.situacao,
                                  &l.usuario,
                                  &l.dataSolicitacao,
                                  &l.mensagem,
                                  &l.idMonitoramento,
                                  &l.situacaoMonitoramento,
                                  &l.bioma,
                                  &l.dataConclusao,
                                  &l.dataMonitoramento,
                                  &l.dataPartida,
                                  &l.link,
                                  &l.propriedade};
            for (int i = 0; i < 13; ++i)
                *campos[i] = t.field(i + 1).isNull() ? QVariant() : t.field(i + 1).value();
            r.push_back(l);
        }
        return r;
    }

    // Gives the keys in the order the list shows them. It moves the dataset's own cursor and
    // leaves it on the first row, not on the one that was current before.
    static QList<QString> listados(db::Query& m) {
        QList<QString> ids;
        for (m.first(); !m.eof(); m.next())
            ids << m.fieldByName(textoDe("ID_ORDEM_COMPRA_MONITORAMENTO")).asString();
        m.first();
        return ids;
    }

    static QString dica(quaro::TF_PropriedadeRuralDetalhe& d) { return d.btnIntegracaoNicePlanet->toolTip(); }

    // The name the database gives the session's user, to compare with the user stored in a
    // request.
    QString usuarioBanco() { return scalar(textoDe("select user from dual")).toString(); }

    // Held by pointer because it can be built only in SetUp, once `database` is ready, and must be
    // gone before the next test.
    std::unique_ptr<testing_support::MonitoringStandIn> servico;
};

}  // namespace registry_test
