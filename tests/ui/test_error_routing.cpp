/*
 * Checks where an exception ends up when an action runs under ui::guarded or a button handler is
 * connected with ui::onClick. A message goes to the installed error handler, or to an error box on
 * the scripted desktop if there is no handler or the handler itself throws. The fixture collects
 * both, in handled and desktop.messages, and each test compares them with what it expects.
 */
#include "db/Errors.h"
#include "ui/ErrorRouting.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <stdexcept>

namespace {

class ErrorRouting : public ::testing::Test {
protected:
    // The handler outlives a single test and captures this, so it must be removed before the
    // fixture and its list are destroyed.
    void TearDown() override { ui::setErrorHandler({}); }

    ui::ScriptedDesktop desktop;
    // Declared after desktop, so it is destroyed first, while the desktop it refers to still
    // exists.
    ui::ScriptedDesktop::Scope scope{desktop};
    QStringList handled;
    void installHandler() {
        ui::setErrorHandler([this](const QString& message) { handled << message; });
    }
};

TEST_F(ErrorRouting, EachKindOfFailureEndsWhereItBelongs) {
    installHandler();
    struct Case {
        const char* name;
        std::function<void()> action;
        QStringList toHandler;
        int boxes;
        bool completes;
    };
    const Case cases[] = {
        {"database error",
         [] { throw db::Error(QStringLiteral("ORA-00001: restrição exclusiva violada")); },
         {QStringLiteral("ORA-00001: restrição exclusiva violada")},
         0,
         false},
        {"standard exception",
         [] { throw std::runtime_error("disco cheio"); },
         {QStringLiteral("disco cheio")},
         0,
         false},
        {"silent abort", [] { throw db::Abort(); }, {}, 0, false},
        {"not an exception object", [] { throw 42; }, {}, 1, false},
        {"no failure", [] {}, {}, 0, true},
    };
    for (const Case& c : cases) {
        // Both lists are emptied for each case, so the counts stand for one action alone: throwing
        // 42 must give exactly one box and nothing in handled.
        handled.clear();
        desktop.messages.clear();
        const bool completed = ui::guarded(c.action);
        EXPECT_EQ(completed, c.completes) << c.name;
        EXPECT_EQ(handled, c.toHandler) << c.name;
        EXPECT_EQ(int(desktop.messages.size()), c.boxes) << c.name;
    }
}

TEST_F(ErrorRouting, WithoutAHandlerAPlainErrorBoxShowsTheMessage) {
    ui::guarded([] { throw db::Error(QStringLiteral("Tabela não encontrada")); });
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Tabela não encontrada"));
    EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(desktop.messages[0].buttons, ui::Buttons::Ok);
}

TEST_F(ErrorRouting, AFailingHandlerFallsBackToTheRawMessageAndSaysWhyItFailed) {
    ui::setErrorHandler([](const QString&) { throw db::Error(QStringLiteral("conexão perdida")); });
    EXPECT_FALSE(ui::guarded([] { throw db::Error(QStringLiteral("erro original")); }));
    ui::setErrorHandler([](const QString& m) { throw db::Error(m); });  // passes the same error on
    EXPECT_FALSE(ui::guarded([] { throw db::Error(QStringLiteral("erro repassado")); }));
    ui::setErrorHandler([](const QString&) { throw 42; });
    EXPECT_FALSE(ui::guarded([] { throw db::Error(QStringLiteral("erro sem motivo")); }));
    // One box for each failed handler. The handler's own error follows the original after a blank
    // line, but is left out when it has the same text or, as with 42, no text at all.
    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("erro original\n\nconexão perdida"));
    EXPECT_EQ(desktop.messages[1].text, QStringLiteral("erro repassado"));
    EXPECT_EQ(desktop.messages[2].text, QStringLiteral("erro sem motivo"));
}

// Has the two handler shapes onClick accepts: one without arguments, and one that receives the
// sender.
struct Handlers : QObject {
    int clicks = 0;
    void B_NovoClick() {
        ++clicks;
        throw db::Error(QStringLiteral("falhou no clique"));
    }
    void B_ValidaClick(QObject* sender) {
        EXPECT_NE(sender, nullptr);
        throw db::Abort();
    }
};

TEST_F(ErrorRouting, AButtonHandlerThatThrowsNeverReachesTheEventLoop) {
    installHandler();
    Handlers h;
    QPushButton novo, valida;
    ui::onClick(&novo, &h, &Handlers::B_NovoClick);
    ui::onClick(&valida, &h, &Handlers::B_ValidaClick);
    // click() runs the handler before it returns, so an escaping exception would surface right
    // here.
    novo.click();
    valida.click();
    EXPECT_EQ(h.clicks, 1);
    EXPECT_EQ(handled, QStringList{QStringLiteral("falhou no clique")});
}

}  // namespace
