// The wait window of a service call: hidden while the call is quick, then shown with what is
// awaited; Esc, "&Cancelar" and the close box give the wait up once; while it exists, the other
// windows paint but take no input.

#include "ui/ServiceWaitWindow.h"
#include "ui/ToolButton.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// A line edit serves as the other window because its text shows whether input arrived, while the
// counter shows whether it was painted.
class PaintCounter final : public QLineEdit {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        QLineEdit::paintEvent(event);
    }
};

TEST(ServiceWaitWindowTest, ShowsOnlyAfterItsDelayAndSaysWhatIsAwaited) {
    int cancels = 0;
    // The last argument is the delay in milliseconds. The check after 30 falls well inside the
    // 150, and the later wait of up to 5000 leaves room for a slow machine.
    ui::ServiceWaitWindow window(
        QStringLiteral("Consultando o CEP 79002-000."), [&] { ++cancels; }, 150);
    QTest::qWait(30);
    EXPECT_FALSE(window.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 5000);
    EXPECT_TRUE(window.isModal());
    EXPECT_EQ(window.lblAguardando->text(), QStringLiteral("Consultando o CEP 79002-000."));
    EXPECT_EQ(window.B_Cancelar->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(cancels, 0);
}

TEST(ServiceWaitWindowTest, EscCancelarAndTheCloseBoxGiveTheWaitUpOnce) {
    // Each way acts on a window passed in, so the same action can be repeated on it.
    const std::pair<const char*, std::function<void(ui::ServiceWaitWindow&)>> ways[] = {
        {"Esc", [](ui::ServiceWaitWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Alt+C", [](ui::ServiceWaitWindow& w) { QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier); }},
        {"button", [](ui::ServiceWaitWindow& w) { w.B_Cancelar->click(); }},
        {"close box", [](ui::ServiceWaitWindow& w) { w.close(); }},
    };
    for (const auto& [name, give] : ways) {
        SCOPED_TRACE(name);
        int cancels = 0;
        ui::ServiceWaitWindow window(
            QStringLiteral("Aguardando."), [&] { ++cancels; }, 0);
        // Even with a delay of 0 the test runs the event loop until the window is up, since the
        // keys are meant for a visible window.
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 5000);
        give(window);
        // The repeat must change nothing: the callback count stays at 1 and the button is already
        // disabled. For the close box, this also means that closing neither hides the window nor
        // reports a second cancel.
        give(window);
        EXPECT_EQ(cancels, 1);
        EXPECT_TRUE(window.cancelled());
        EXPECT_FALSE(window.B_Cancelar->isEnabled());
        EXPECT_TRUE(window.isVisible()) << "it goes with the wait, not before";
    }
}

TEST(ServiceWaitWindowTest, OtherWindowsPaintButTakeNoInputMeanwhile) {
    PaintCounter other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    {
        // The long delay keeps the window hidden throughout this block, which proves that input is
        // blocked by its existence and not by its being visible.
        ui::ServiceWaitWindow window(
            QStringLiteral("Aguardando."), [] {}, 10'000);
        QTest::keyClicks(&other, QStringLiteral("abc"));
        QTest::mouseDClick(&other, Qt::LeftButton);
        // Showing the window has already painted it, so the count restarts here. update() only
        // schedules a paint, and the wait below runs the event loop that delivers it.
        other.paints = 0;
        other.update();
        QTRY_VERIFY_WITH_TIMEOUT(other.paints > 0, 5000);
        EXPECT_TRUE(other.text().isEmpty());
        EXPECT_FALSE(window.isVisible()) << "not before its delay";
    }
    // The wait window was destroyed at the end of the block, so the same keys now reach the edit.
    QTest::keyClicks(&other, QStringLiteral("abc"));
    EXPECT_EQ(other.text(), QStringLiteral("abc")) << "input goes through once the wait is over";
}

}  // namespace
