// In every language, no two enabled buttons, labels, page tabs or shortcut keys of one window share
// a key (an Alt+letter or a menu item's shortcut): a shared one reaches neither from the keyboard.

#include "ModuleWindows.h"
#include "RegistryFixture.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/LanguageDispatcher.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QMenu>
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

// Keys of `window` (not of the windows it owns) taken twice, as "key: caption, caption".
std::string sharedKeys(QWidget& window) {
    QMap<QString, QStringList> keys;
    const auto add = [&](const QString& caption) {
        if (const QChar letter = mnemonic(caption); !letter.isNull())
            keys[QStringLiteral("Alt+") + letter.toUpper()] << caption;
    };
    const auto ownsVisible = [&](QWidget* w) { return w->window() == &window && w->isVisibleTo(&window); };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (ownsVisible(button) && button->isEnabled())
            add(button->text());
    for (QLabel* label : window.findChildren<QLabel*>())
        if (ownsVisible(label) && label->buddy() != nullptr && label->buddy()->isEnabled())
            add(label->text());
    for (QTabBar* tabs : window.findChildren<QTabBar*>())
        if (ownsVisible(tabs))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && tabs->isTabVisible(i))
                    add(tabs->tabText(i));
    for (QAction* action : window.findChildren<QAction*>()) {
        // A popup menu's item acts for the window the menu belongs to; a control's own item only
        // while that control has the focus, where it takes the key from the window's (a grid's
        // "Ins" adds a row there, the window's "Ins" starts a record elsewhere).
        const QObject* parent = action->parent();
        while (qobject_cast<const QMenu*>(parent) != nullptr) parent = parent->parent();
        const auto* owner = qobject_cast<const QWidget*>(parent);
        if (owner == nullptr || owner->window() != &window || !action->isEnabled() ||
            action->shortcut().isEmpty())
            continue;
        QString scope;
        if (action->shortcutContext() != Qt::WindowShortcut) {
            for (const QObject* o : action->associatedObjects())
                if (qobject_cast<const QWidget*>(o) != nullptr && qobject_cast<const QMenu*>(o) == nullptr)
                    scope = o->objectName() + QLatin1Char(' ');
            if (scope.isEmpty())
                continue;  // a template's menu no control of this window uses: its keys act nowhere
        }
        keys[scope + action->shortcut().toString()] << action->text();
    }
    QStringList shared;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (it.value().size() > 1)
            shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return shared.join(QStringLiteral("; ")).toStdString();
}

// Checks `raiz` and the dialogs it owns; returns how many windows it checked.
int semTeclasRepetidas(QWidget& raiz) {
    std::vector<QWidget*> janelas{&raiz};
    for (QWidget* w : raiz.findChildren<QWidget*>())
        if (w->isWindow() && qobject_cast<QDialog*>(w) != nullptr)
            janelas.push_back(w);
    for (QWidget* janela : janelas) EXPECT_EQ(sharedKeys(*janela), "") << janela->metaObject()->className();
    return int(janelas.size());
}

TEST_F(RegistryTest, NoTwoKeysOfAnyWindowAreSharedInAnyLanguage) {
    for (const int idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        ui::languageDispatcher().setLanguage(idioma);
        int vistas = 0;
        naNova([&](TF_PropriedadeRuralDetalhe&, db::Query&) { vistas += semTeclasRepetidas(*janela); });
        janela.reset();
        for (const auto& outra : outrasJanelas()) vistas += semTeclasRepetidas(*outra);
        EXPECT_GE(vistas, 20) << "every window was seen";
    }
    ui::languageDispatcher().setLanguage(1);
}

}  // namespace
}  // namespace registry_test
