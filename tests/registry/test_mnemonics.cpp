// In every language, no two enabled buttons, labels, page tabs or shortcut keys of one window share
// a key (an Alt+letter or a menu item's shortcut): a shared one reaches neither from the keyboard.
// And every button of every window, on every page, is reached by the keyboard: Tab walks to it, or
// it answers to a key of its own.

#include "ModuleWindows.h"
#include "RegistryFixture.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/LanguageDispatcher.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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

// The buttons a grid's own keys run (items of the grid's menu, acting while the grid has the focus):
// an editable grid keeps Tab for its columns, so Tab never walks past it to them.
struct KeyOfAGrid {
    const char* button;
    const char* item;
};
constexpr KeyOfAGrid kKeysOfGrids[] = {{"SpeedButton5", "Adiciona2"}, {"SpeedButton7", "Exclui2"}};

// Whether `button` is a part of another control (a tab bar's arrows, a table's corner, a spin
// box's, a combo's or an edit's own button), not a control of the window.
bool partOfAControl(const QAbstractButton* button) {
    for (const QWidget* p = button->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) != nullptr ||
            qobject_cast<const QAbstractItemView*>(p) != nullptr ||
            qobject_cast<const QAbstractSpinBox*>(p) != nullptr ||
            qobject_cast<const QComboBox*>(p) != nullptr || qobject_cast<const QLineEdit*>(p) != nullptr)
            return true;
    return false;
}

// Whether a button answers to a key of its own: its caption's Alt+letter, a shortcut, or the item
// of its grid's menu.
bool hasAKey(QWidget& window, const QAbstractButton& button) {
    if (!mnemonic(button.text()).isNull() || !button.shortcut().isEmpty())
        return true;
    for (const KeyOfAGrid& k : kKeysOfGrids) {
        if (button.objectName() != QLatin1String(k.button))
            continue;
        const auto* item = window.findChild<QAction*>(QLatin1String(k.item));
        return item != nullptr && item->isEnabled() && !item->shortcut().isEmpty();
    }
    return false;
}

// Brings `page` to the front of the page controls it is on.
void traz(QWidget* page) {
    for (QWidget* w = page; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
}

// The next control Tab would stop at after `from` (past a control that keeps Tab for itself).
QWidget* nextTabStop(QWidget* from) {
    QWidget* w = from;
    do {
        w = w->nextInFocusChain();
    } while (w != from && !((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() &&
                            w->isEnabled() && w->window() == from->window()));
    return w;
}

// Walks `window` (shown and active) with Tab on every page of its page controls; returns the
// buttons on screen that neither Tab reached nor a key of their own reaches.
QStringList unreachedButtons(QWidget& window) {
    std::vector<QWidget*> pages{nullptr};  // nullptr: the window as it opened
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        if (tabs->window() == &window)
            for (int i = 0; i < tabs->count(); ++i) pages.push_back(tabs->widget(i));
    QSet<QWidget*> reached;
    QSet<QAbstractButton*> shown;
    for (QWidget* page : pages) {
        traz(page);
        QApplication::processEvents();
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
            if (b->window() == &window && b->isVisible() && b->isEnabled() && !partOfAControl(b))
                shown.insert(b);
        QWidget* start = window.focusWidget();
        if (start == nullptr || start == &window) {
            start = nextTabStop(&window);
            start->setFocus(Qt::TabFocusReason);
        }
        QWidget* at = start;
        for (int step = 0; step < 400; ++step) {
            reached.insert(at);
            QTest::keyClick(at, Qt::Key_Tab);
            if (QApplication::activeWindow() != &window)
                QApplication::setActiveWindow(&window);  // a message the step showed took it
            QWidget* next = window.focusWidget();
            if (next == nullptr || next->window() != &window)
                break;
            if (next == at || at->isAncestorOf(next)) {
                // A control that keeps Tab (an editable grid's columns, its cell editor): the walk
                // goes on past it, as the clerk does with its own keys.
                QWidget* self = at->isAncestorOf(next) ? at : next;
                next = nextTabStop(self);
                next->setFocus(Qt::TabFocusReason);
                next = QApplication::focusWidget();
            }
            if (next == start || next == nullptr)
                break;
            at = next;
        }
    }
    QStringList unreached;
    for (QAbstractButton* b : std::as_const(shown)) {
        if (reached.contains(b) || hasAKey(window, *b))
            continue;
        // A radio button is reached with its group: Tab stops at the checked one, arrows move on.
        if (qobject_cast<QRadioButton*>(b) != nullptr) {
            bool group = false;
            for (QRadioButton* r : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                group = group || reached.contains(r);
            if (group)
                continue;
        }
        unreached << QString::fromLatin1(b->metaObject()->className()) + QLatin1Char('/') +
                         (b->parentWidget() != nullptr ? b->parentWidget()->objectName() : QString()) +
                         QLatin1Char('/') + b->objectName() + QStringLiteral(" \"") + b->text() +
                         QStringLiteral("\" (") + b->toolTip() + QLatin1Char(')');
    }
    unreached.sort();
    return unreached;
}

TEST_F(RegistryTest, EveryButtonOfEveryWindowIsReachedByTabOrAKeyOfItsOwn) {
    int vistas = 0;
    noDetalheDaPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        QApplication::setActiveWindow(&d);
        EXPECT_EQ(unreachedButtons(d).join(QStringLiteral("; ")).toStdString(), "") << "detail window";
        ++vistas;
        desk.queueModal([&](QDialog& documento) {
            QApplication::setActiveWindow(&documento);
            EXPECT_EQ(unreachedButtons(documento).join(QStringLiteral("; ")).toStdString(), "")
                << "document window";
            ++vistas;
            return int(QDialog::Rejected);
        });
        d.btnInserirDocumento->click();
    });
    QApplication::setActiveWindow(janela.get());
    EXPECT_EQ(unreachedButtons(*janela).join(QStringLiteral("; ")).toStdString(), "") << "browse window";
    janela.reset();
    for (const auto& outra : outrasJanelas()) {
        outra->show();
        QApplication::setActiveWindow(outra.get());
        EXPECT_EQ(unreachedButtons(*outra).join(QStringLiteral("; ")).toStdString(), "")
            << outra->metaObject()->className();
        outra->hide();
        ++vistas;
    }
    EXPECT_GE(vistas, 15) << "every window was walked";
}

}  // namespace
}  // namespace registry_test
