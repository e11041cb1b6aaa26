// In every language, no two buttons or page tabs of one window share an Alt+letter: a shared one
// reaches neither from the keyboard.

#include "RegistryFixture.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/LanguageDispatcher.h"

#include <QAbstractButton>
#include <QMap>
#include <QTabBar>

using namespace quaro;

namespace registry_test {
namespace {

// The letter after a single '&' of a caption, lower case; none when the caption has no mnemonic.
QChar mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// Captions of `window` (not of the windows it owns) sharing a mnemonic, as "letter: caption, caption".
std::string sharedMnemonics(QWidget& window) {
    QMap<QChar, QStringList> captions;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->window() == &window && button->isVisibleTo(&window) && button->isEnabled() &&
            !mnemonic(button->text()).isNull())
            captions[mnemonic(button->text())] << button->text();
    for (QTabBar* tabs : window.findChildren<QTabBar*>())
        if (tabs->window() == &window && tabs->isVisibleTo(&window))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && !mnemonic(tabs->tabText(i)).isNull())
                    captions[mnemonic(tabs->tabText(i))] << tabs->tabText(i);
    QStringList shared;
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        if (it.value().size() > 1)
            shared << QString(it.key()) + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return shared.join(QStringLiteral("; ")).toStdString();
}

TEST_F(RegistryTest, NoTwoCaptionsOfAWindowShareAnAltLetterInAnyLanguage) {
    for (const int idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        ui::languageDispatcher().setLanguage(idioma);
        naNova([&](TF_PropriedadeRuralDetalhe& detalhe, db::Query&) {
            EXPECT_EQ(sharedMnemonics(*janela), "") << "browse window";
            EXPECT_EQ(sharedMnemonics(detalhe), "") << "detail window";
        });
        janela.reset();
    }
    ui::languageDispatcher().setLanguage(1);
}

}  // namespace
}  // namespace registry_test
