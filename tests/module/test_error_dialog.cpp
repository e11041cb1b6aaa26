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
    QString shown;
    desktop.queueModal([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        return int(QDialog::Accepted);
    });
    QPushButton button;
    ui::onClick(&button, &button,
                [] { throw db::Error(QStringLiteral("UNIQUE constraint failed: QUARO_PEC.X.ID")); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, QStringLiteral("UNIQUE constraint failed: QUARO_PEC.X.ID"))
        << "the raw text is not what the user reads";
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("UNIQUE constraint failed: QUARO_PEC.X.ID"));
}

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
    QString shown = QStringLiteral("unset");
    desktop.queueModal([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        return int(QDialog::Accepted);
    });
    F_Erro->Translate(QStringLiteral("ORA-99999: qualquer"));
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("ORA-99999: qualquer"));
}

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
