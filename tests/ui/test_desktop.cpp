/*
 * Checks the scripted desktop, which answers from queues and records calls, and the Qt desktop,
 * which opens real dialogs. The scripted tests put their object behind ui::desktop() with a Scope,
 * make the calls, then read what was recorded. The Qt tests call a local QtDesktop directly. Its
 * dialogs block until closed, so each call there is preceded by a zero-delay timer, which fires in
 * the dialog's own event loop, examines the active modal window and closes it.
 */
#include "ui/Desktop.h"
#include "ui/QtDesktop.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <stdexcept>

namespace {

TEST(ScriptedDesktop, AnswersFromItsQueuesAndRecordsTheCalls) {
    ui::ScriptedDesktop scripted;
    const ui::ScriptedDesktop::Scope scope(scripted);
    scripted.queueAnswer(ui::Answer::Yes);
    scripted.queueInput(QStringLiteral("typed"));
    // A queued nullopt is an answer too: the file dialog left without a name. The call is still
    // recorded in fileDialogs under its title.
    scripted.queueFileName(std::nullopt);

    ui::Desktop& d = ui::desktop();
    EXPECT_EQ(d.message(QStringLiteral("Deseja excluir registro?"), ui::MessageKind::Confirmation,
                        ui::Buttons::YesNo),
              ui::Answer::Yes);
    // Nothing queued: an OK box answers Ok, a question answers its way out and is counted.
    EXPECT_EQ(d.message(QStringLiteral("CEP Inválido!!"), ui::MessageKind::Warning, ui::Buttons::Ok),
              ui::Answer::Ok);
    EXPECT_EQ(d.message(QStringLiteral("Gravar?"), ui::MessageKind::Confirmation, ui::Buttons::YesNoCancel),
              ui::Answer::Cancel);
    // Only the YesNoCancel box counts: the first question took the queued Yes, and an OK box asks
    // nothing. All three calls are in messages, whether an answer was queued or not.
    EXPECT_EQ(scripted.unscriptedQuestions, 1);
    ASSERT_EQ(scripted.messages.size(), 3u);
    EXPECT_EQ(scripted.messages[1].text, QStringLiteral("CEP Inválido!!"));
    EXPECT_EQ(scripted.messages[1].kind, ui::MessageKind::Warning);

    EXPECT_EQ(d.inputBox(QStringLiteral("Título"), QStringLiteral("Valor"), QStringLiteral("x")),
              std::optional<QString>(QStringLiteral("typed")));
    // The call before used up the single queued input, so the same call now counts as cancelled;
    // it does not fall back to the proposed "x".
    EXPECT_EQ(d.inputBox(QStringLiteral("Título"), QStringLiteral("Valor"), QStringLiteral("x")),
              std::nullopt);
    EXPECT_EQ(d.saveFileName(QStringLiteral("Salvar"), {}, {}), std::nullopt);
    EXPECT_EQ(scripted.fileDialogs, std::vector<QString>{QStringLiteral("Salvar")});

    d.setClipboardText(QStringLiteral("copiado"));
    EXPECT_EQ(d.clipboardText(), QStringLiteral("copiado"));
}

TEST(ScriptedDesktop, RunsAModalScriptOnTheShownWindow) {
    ui::ScriptedDesktop scripted;
    const ui::ScriptedDesktop::Scope scope(scripted);
    QDialog window;
    window.setObjectName(QStringLiteral("F_Teste"));
    auto* edit = new QLineEdit(&window);
    // The script runs inside runModal while the window is shown, and what it returns becomes the
    // result of runModal. The edit belongs to the window, so the captured pointer stays valid for
    // both runs.
    scripted.queueModal([edit](QDialog& w) {
        EXPECT_TRUE(w.isVisible());
        edit->setText(QStringLiteral("dentro"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ui::desktop().runModal(window), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("dentro"));
    // No script left: the run is cancelled.
    EXPECT_EQ(ui::desktop().runModal(window), QDialog::Rejected);
    EXPECT_EQ(scripted.modalRuns,
              (std::vector<QString>{QStringLiteral("F_Teste"), QStringLiteral("F_Teste")}));
}

TEST(WaitCursor, IsRestoredOnEveryWayOut) {
    ui::ScriptedDesktop scripted;
    const ui::ScriptedDesktop::Scope scope(scripted);
    try {
        const ui::WaitCursor outer;
        const ui::WaitCursor inner;
        EXPECT_EQ(scripted.waitCursorDepth, 2);
        throw std::runtime_error("falha");
    } catch (const std::runtime_error&) {
    }
    // Unwinding destroys inner and outer before the catch body runs, taking the depth from 2 to 0.
    // The shown counter goes up with each cursor and does not come down, so it still reads 2.
    EXPECT_EQ(scripted.waitCursorDepth, 0);
    EXPECT_EQ(scripted.waitCursorShown, 2);
}

TEST(QtDesktop, AMessageDuringTheWaitCursorIsAnsweredWithTheNormalPointer) {
    ui::QtDesktop real;
    std::vector<Qt::CursorShape> seen;
    // Runs while the box is open. Having no override cursor is recorded as an arrow, so lifting
    // the wait cursor and covering it with an arrow both pass. Without the close, message() would
    // not return.
    const auto answer = [&] {
        seen.push_back(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                         : Qt::ArrowCursor);
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    };
    QTimer::singleShot(0, answer);
    EXPECT_EQ(real.message(QStringLiteral("sem espera"), ui::MessageKind::Information, ui::Buttons::Ok),
              ui::Answer::Ok);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no cursor is left behind";
    {
        real.pushWaitCursor();
        QTimer::singleShot(0, answer);
        real.message(QStringLiteral("durante a espera"), ui::MessageKind::Warning, ui::Buttons::Ok);
        // Has to be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor) << "the wait goes on after it";
        real.popWaitCursor();
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(seen, (std::vector<Qt::CursorShape>{Qt::ArrowCursor, Qt::ArrowCursor}));
}

// A short message under a long title opens wide enough for the whole title; the reason typed into
// an input box has room to be read.
TEST(QtDesktop, DialogsAreAsWideAsTheirTitlesAndAnInputBoxHasRoom) {
    ui::QtDesktop real;
    const QString title = QStringLiteral("Informação importante sobre a propriedade rural");
    // The widths start at 0 so that a timer finding no modal window makes the test fail: 0 is
    // neither above 0 + 100 nor at least 400.
    int boxWidth = 0, inputWidth = 0, titleWidth = 0;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            // Measuring the title in the box's own font, made bold, lets the limit follow the
            // fonts of the machine instead of a fixed number of pixels.
            QFont bold = box->font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(title);
            boxWidth = box->width();
            box->close();
        }
    });
    real.message(QStringLiteral("Ok."), ui::MessageKind::Information, ui::Buttons::Ok, title);
    EXPECT_GT(boxWidth, titleWidth + 100);
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            inputWidth = box->width();
            box->close();
        }
    });
    real.inputBox(QStringLiteral("Bloqueio"), QStringLiteral("Motivo"), QString());
    EXPECT_GE(inputWidth, 400);
}

}  // namespace
