// The error dialog: errors escaping a window's handler reach it with the database's translation.

#include "ModuleFixture.h"
#include "db/Errors.h"
#include "module/U_Erro.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/ScriptedDesktop.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace quaro;

namespace {

// Puts a scripted desktop in place of the real one. It is installed after the module is loaded and
// taken out before the module exits; the member itself is destroyed only after TearDown, so the
// global pointer is cleared while the object still exists.
class ErrorDialogTest : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        ui::setDesktop(&desktop);
    }
    void TearDown() override {
        ui::setDesktop(nullptr);
        ModuleFixture::TearDown();
    }
    ui::ScriptedDesktop desktop;
};

TEST_F(ErrorDialogTest, AnErrorFromAButtonHandlerShowsTheDatabaseTranslation) {
    const QString raw = QStringLiteral("UNIQUE constraint failed: QUARO_PEC.X.ID");
    const auto showsAfterAClick = [&] {
        QString shown;
        // The answer must be queued before the click, because the dialog runs modally inside it.
        // The callback plays the user: it copies the memo's text and closes the dialog with
        // Accepted.
        desktop.queueModal([&](QDialog& dialog) {
            shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            return int(QDialog::Accepted);
        });
        QPushButton button;
        // The throw leaves the handler inside onClick, which is the path under test.
        ui::onClick(&button, &button, [&] { throw db::Error(raw); });
        QTest::mouseClick(&button, Qt::LeftButton);
        return shown;
    };
    // The product's own translation of that message, as the database gives it.
    const QString translated =
        database
            .scalar(QStringLiteral("select quaro.pkg_erro.mensagem_erro(:m) from dual"),
                    {{QStringLiteral("m"), raw}})
            .toString();
    // Without a non-empty translation that differs from the raw text, a dialog that merely
    // repeated the raw text would pass the comparison below.
    ASSERT_FALSE(translated.isEmpty());
    ASSERT_NE(translated, raw);
    EXPECT_EQ(showsAfterAClick(), translated);
    EXPECT_EQ(F_Erro->sMensagemTecnica, raw);

    // Whatever the database answers for the raw text is what the user reads, its lines included.
    QVariantList asked;
    // Replaces the one-argument database function for this test's database and records what it is
    // called with.
    database.session().createFunction(
        QStringLiteral("QUARO.PKG_ERRO.MENSAGEM_ERRO"), 1,
        [&](db::sqlite::SqliteSession&, const QVariantList& args) {
            asked << args;
            return QVariant(QStringLiteral("Registro já cadastrado.\nConfira o código."));
        });
    EXPECT_EQ(showsAfterAClick(), QStringLiteral("Registro já cadastrado.\nConfira o código."));
    // Exactly one entry: the database is asked once for the error, with the text unchanged.
    EXPECT_EQ(asked, QVariantList{raw});
}

// Abort ends the handler quietly, so neither a modal run nor a message may be recorded.
TEST_F(ErrorDialogTest, ASilentAbortShowsNothing) {
    QPushButton button;
    ui::onClick(&button, &button, [] { throw db::Abort(); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(desktop.modalRuns.empty());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ErrorDialogTest, ANullTranslationShowsAnEmptyMessageAndKeepsTheRawText) {
    database.session().createFunction(
        QStringLiteral("QUARO.PKG_ERRO.MENSAGEM_ERRO"), 1,
        [](db::sqlite::SqliteSession&, const QVariantList&) { return QVariant(); });
    // The start value tells an empty memo apart from a callback that did not run.
    QString shown = QStringLiteral("unset");
    desktop.queueModal([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        return int(QDialog::Accepted);
    });
    F_Erro->Translate(QStringLiteral("ORA-99999: qualquer"));
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("ORA-99999: qualquer"));
}

// The copy joins the lines with CR LF and puts two blank lines between the sections. An empty memo
// adds no line of its own: its heading is followed directly by those two blank lines.
TEST_F(ErrorDialogTest, TheTechnicalCopyIsLaidOutLineByLine) {
    F_Erro->Memo1->setPlainText(QStringLiteral("Linha 1\nLinha 2"));
    F_Erro->sMensagemTecnica = QStringLiteral("ORA-00001");
    F_Erro->Copiarinformaestcnicas1Click();
    EXPECT_EQ(desktop.clipboardText(),
              QStringLiteral("****** Mensagem Exibida ******\r\nLinha 1\r\nLinha 2\r\n\r\n\r\n"
                             "****** Mensagem Técnica ******\r\nORA-00001\r\n"));
    F_Erro->Memo1->clear();
    F_Erro->Copiarinformaestcnicas1Click();
    EXPECT_EQ(desktop.clipboardText(), QStringLiteral("****** Mensagem Exibida ******\r\n\r\n\r\n"
                                                      "****** Mensagem Técnica ******\r\nORA-00001\r\n"));
}

TEST_F(ErrorDialogTest, OkAndFecharCloseTheDialog) {
    F_Erro->show();
    F_Erro->SpeedButton1->click();
    EXPECT_EQ(F_Erro->result(), int(QDialog::Accepted));
    EXPECT_FALSE(F_Erro->isVisible());
}

}  // namespace
