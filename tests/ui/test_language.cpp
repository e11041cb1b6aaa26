/*
 * Checks that switching the interface language updates bound labels and the captions of standard
 * message box buttons. Both tests work on the one dispatcher that languageDispatcher() returns, so
 * the fixture puts it back to Portuguese after each test. One test walks a label through valid and
 * out-of-range language numbers; the other builds message boxes and compares their button
 * captions.
 */
#include "ui/LanguageDispatcher.h"
#include "ui/QtDesktop.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

class Language : public ::testing::Test {
protected:
    void TearDown() override { ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::Portuguese); }

    // The box is built but never shown, so no event loop or click is needed. The captions are
    // sorted because button order in a box varies with the platform; "&" sorts before letters,
    // which is why "&Sim" comes ahead of "Cancelar".
    static QStringList buttonTexts(ui::Buttons buttons) {
        const auto box = ui::QtDesktop::buildMessageBox(QStringLiteral("Deseja gravar?"),
                                                        ui::MessageKind::Confirmation, buttons);
        QStringList texts;
        for (QAbstractButton* b : box->buttons()) texts << b->text();
        texts.sort();
        return texts;
    }
};

TEST_F(Language, SwitchingRetranslatesBoundTexts) {
    ui::LanguageDispatcher& d = ui::languageDispatcher();
    QLabel label;
    ui::bindText(&label, "text", "ui", "Confirmação");
    EXPECT_EQ(label.text(), QStringLiteral("Confirmação"));
    // The spy starts after the label is bound, so it counts only the switches made by the loop.
    QSignalSpy changed(&d, &ui::LanguageDispatcher::languageChanged);

    // Each case gives the number asked for, the number that must then be active, and the label
    // text. Numbers outside 1 to 3, here 0 and 7, end up as 1.
    const struct {
        int language;
        int active;
        const char* text;
    } cases[] = {{3, 3, "Confirmation"}, {2, 2, "Confirmación"}, {1, 1, "Confirmação"},
                 {3, 3, "Confirmation"}, {0, 1, "Confirmação"},  {7, 1, "Confirmação"}};
    for (const auto& c : cases) {
        d.setLanguage(c.language);
        EXPECT_EQ(d.language(), c.active) << c.language;
        EXPECT_EQ(label.text(), QString::fromUtf8(c.text)) << c.language;
    }
    EXPECT_EQ(changed.count(), 5);  // 7 after 0 selects Portuguese again: no change
    // A text no catalogue has stays in Portuguese.
    d.setLanguage(3);
    EXPECT_EQ(d.translate("TF_Inexistente", "Fechar a janela"), QStringLiteral("Fechar a janela"));
}

TEST_F(Language, StandardButtonsReadInTheActiveLanguage) {
    ui::LanguageDispatcher& d = ui::languageDispatcher();
    d.setLanguage(1);
    // Button captions come from Qt's own catalogue, so without it the comparisons below would fail
    // for a misleading reason; the test stops here instead.
    ASSERT_TRUE(d.hasToolkitTranslation()) << "qtbase_pt_BR.qm not found";
    EXPECT_EQ(buttonTexts(ui::Buttons::YesNo), (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim")}));
    EXPECT_EQ(buttonTexts(ui::Buttons::YesNoCancel),
              (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim"), QStringLiteral("Cancelar")}));
    EXPECT_EQ(buttonTexts(ui::Buttons::Ok), QStringList{QStringLiteral("OK")});
    d.setLanguage(2);
    EXPECT_EQ(buttonTexts(ui::Buttons::YesNo), (QStringList{QStringLiteral("&No"), QStringLiteral("&Sí")}));
    d.setLanguage(3);
    EXPECT_EQ(buttonTexts(ui::Buttons::YesNo), (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
    EXPECT_EQ(buttonTexts(ui::Buttons::Ok), QStringList{QStringLiteral("OK")});
}

}  // namespace
