// The priority request window: leaving it any way but "&Solicitar" confirms nothing, every showing
// starts afresh, and the property panel shows only when key list 26 offers a choice.

#include "MonitoringFixture.h"
#include "monitoring/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "ui/DBRadioGroup.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

namespace {

using quaro::TF_OrdemCompraDetalhePrioridadeMonitoramento;

class PriorityWindow : public MonitoringFixture {
protected:
    // Shows the window modally; `leave` acts on it after a remark was typed.
    void run(const std::function<void(TF_OrdemCompraDetalhePrioridadeMonitoramento&)>& leave) {
        // Must be queued before showModal, which runs it while the window is up. Capturing by
        // reference is sound because showModal returns before run does, so leave is still alive.
        desktop.queueModal([&](QDialog&) {
            // Both values are taken before typing, to show what the window looked like on opening
            // rather than what this run added.
            remarkAtStart = window.edtObservacao->toPlainText();
            confirmedAtStart = window.vConfirmaSolicitacao;
            window.edtObservacao->insertPlainText(q("embarque amanhã"));
            leave(window);
            return window.result();
        });
        window.showModal();
    }

    TF_OrdemCompraDetalhePrioridadeMonitoramento window;
    QString remarkAtStart;
    // Starts as true, so the test's expectation of false can't be met on the first run unless the
    // queued action really ran.
    bool confirmedAtStart = true;
};

TEST_F(PriorityWindow, OnlySolicitarConfirmsAndEachShowingStartsAfresh) {
    // These checks come before the first showing and pin the state straight after construction,
    // with "Normal" chosen.
    EXPECT_FALSE(window.vNovaSolicitacao);
    EXPECT_EQ(window.windowTitle(), q("Prioridade Solicitação Monitoramento"));
    EXPECT_EQ(window.btnSolicitar->text(), q("&Solicitar"));
    EXPECT_EQ(window.B_Sair->text(), q("&Cancelar"));
    EXPECT_EQ(window.rdgPrioridade->items(), QStringList({q("Normal"), q("Urgente")}));
    EXPECT_EQ(window.rdgPrioridade->itemIndex(), 0);

    struct Case {
        const char* name;
        std::function<void(TF_OrdemCompraDetalhePrioridadeMonitoramento&)> leave;
        bool confirmed;
    };
    // The order matters. Cancelling right after a confirmed run shows that the flag is reset at
    // each showing, and confirming again at the end shows that the dismissals don't block it. Esc
    // is sent to the remark editor, so it must reach the window from there.
    const std::vector<Case> cases = {
        {"Solicitar", [](auto& w) { w.btnSolicitar->click(); }, true},
        {"Cancelar", [](auto& w) { w.B_Sair->click(); }, false},
        {"Esc", [](auto& w) { QTest::keyClick(w.edtObservacao, Qt::Key_Escape); }, false},
        {"close box",
         [](auto& w) {
             // sendEvent delivers at once and doesn't take ownership, so an event on the stack is
             // fine.
             QCloseEvent close;
             QCoreApplication::sendEvent(&w, &close);
         },
         false},
        {"Solicitar again", [](auto& w) { w.btnSolicitar->click(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chosen before the showing because the priority must survive it, while the remark and the
        // confirmation must not.
        window.rdgPrioridade->setItemIndex(1);
        run(c.leave);
        EXPECT_TRUE(remarkAtStart.isEmpty());
        EXPECT_FALSE(confirmedAtStart);
        EXPECT_EQ(window.vConfirmaSolicitacao, c.confirmed);
        EXPECT_FALSE(window.isVisible());
        // What the caller reads: the priority it set (kept by the showing) and the remark typed.
        EXPECT_EQ(window.Prioridade(), q("1"));
        EXPECT_EQ(window.Observacao(), q("embarque amanhã"));
    }
    EXPECT_TRUE(desktop.messages.empty());
    // One recorded run for each case proves that no showing was skipped or repeated.
    EXPECT_EQ(desktop.modalRuns.size(), cases.size());
    EXPECT_TRUE(service().requests().empty());
}

// Shown, the tool bar lays its two buttons out by tag: "&Solicitar" first, "&Cancelar" right after
// it, neither over the other.
TEST_F(PriorityWindow, TheToolBarShowsSolicitarThenCancelarSideBySide) {
    run([](auto& w) {
        // Measured inside the modal run, since the tool bar lays its buttons out when it is shown.
        const QRect solicitar = w.btnSolicitar->geometry();
        const QRect cancelar = w.B_Sair->geometry();
        EXPECT_FALSE(solicitar.intersects(cancelar));
        // QRect::right() is left + width - 1, so touching neighbours differ by one: a button at 0
        // with width 80 has right() 79, and the next one starts at 80.
        EXPECT_EQ(cancelar.left(), solicitar.right() + 1);
        w.B_Sair->click();
    });
}

TEST_F(PriorityWindow, ThePropertyPanelShowsOnlyWhenListTwentySixOffersAChoice) {
    // This row must stay out of the count. If the window ignored CHAVE, the case with one row
    // would see two and show the panel.
    exec(q("INSERT INTO QUARO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (27, 100)"));  // another list
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool panel;
        QVariant chosen;
    };
    const std::vector<Case> cases = {
        {"no row", {}, false, QVariant()},
        {"one row", {101}, false, 101},
        {"two rows", {100, 101}, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears list 26 only, so the row of list 27 stays in place for every case.
        exec(q("DELETE FROM QUARO.CLAUSULA_IN WHERE CHAVE = 26"));
        for (int key : c.keys)
            exec(QStringLiteral("INSERT INTO QUARO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (26, %1)").arg(key));
        // Starts as the opposite of the expected value, so the check fails if the queued action
        // never ran.
        bool panel = !c.panel;
        QVariant chosen;
        desktop.queueModal([&](QDialog&) {
            // isVisibleTo asks whether the panel would show along with the window, so the answer
            // doesn't depend on the window being on screen.
            panel = window.pnlPropriedade->isVisibleTo(&window);
            // A single property is chosen silently: with only 101 listed the panel stays hidden,
            // yet the key is 101. With 100 and 101 listed, 100 is preselected and the user may
            // change it.
            chosen = window.cmbPropriedade->keyValue();
            window.B_Sair->click();
            return window.result();
        });
        window.showModal();
        EXPECT_EQ(panel, c.panel);
        // Null is tested apart because toInt would turn it into 0 and hide the difference from a
        // real key.
        if (c.chosen.isNull())
            EXPECT_TRUE(chosen.isNull());
        else
            EXPECT_EQ(chosen.toInt(), c.chosen.toInt());
    }
}

TEST_F(PriorityWindow, CaptionsFollowTheModulesLanguageAndThePriorityStaysChosen) {
    // Set before the language changes, since replacing the captions of the radio items could
    // otherwise drop the choice unnoticed.
    window.rdgPrioridade->setItemIndex(1);
    const struct {
        int language;
        const char* title;
        const char* solicitar;
        const char* cancelar;
        const char* urgente;
        const char* observacao;
    } cases[] = {
        {2, "Prioridad de la solicitud de monitoreo", "&Solicitar", "&Cancelar", "Urgente", "Observación"},
        {3, "Monitoring Request Priority", "&Request", "&Cancel", "Urgent", "Remarks"},
        {1, "Prioridade Solicitação Monitoramento", "&Solicitar", "&Cancelar", "Urgente", "Observação"}};
    // The dispatcher is shared beyond this window, and the list ends with language 1, whose
    // captions the first test of this window expects.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The window is neither rebuilt nor shown again, so the new captions must reach the
        // existing controls through this call.
        ui::languageDispatcher().setLanguage(c.language);
        EXPECT_EQ(window.windowTitle(), q(c.title));
        EXPECT_EQ(window.btnSolicitar->text(), q(c.solicitar));
        EXPECT_EQ(window.B_Sair->text(), q(c.cancelar));
        // value(1) gives an empty string if the list is too short, so a lost item fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(window.rdgPrioridade->items().value(1), q(c.urgente));
        EXPECT_EQ(window.grpObservacao->title(), q(c.observacao));
        EXPECT_EQ(window.rdgPrioridade->itemIndex(), 1);
        EXPECT_EQ(window.Prioridade(), q("1"));
    }
}

}  // namespace
