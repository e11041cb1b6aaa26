#include "CapturedErrors.h"
#include "UiTestSupport.h"
#include "db/Errors.h"
#include "ui/DBGrid.h"
#include "ui/ToolButton.h"
#include "ui/Window.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A data-entry window: edit, memo, edit, grid in tab order, "&Novo" and "&Sair" buttons, and
// the menu item that makes Esc close it.
struct EntryWindow {
    uitest::FarmDatabase database;
    std::unique_ptr<db::Query> farms = database.farms();
    ui::Window window;
    QLineEdit* first;
    QPlainTextEdit* memo;
    QLineEdit* second;
    ui::DBGrid* grid;
    ui::ToolButton* novo;
    ui::ToolButton* sair;
    int novoClicks = 0;

    explicit EntryWindow(bool escCloses = true) {
        window.setEnterNavigation(true);
        novo = window.addButton(QStringLiteral("B_Novo"), "&Novo", "Cria um novo registro");
        sair = window.addButton(QStringLiteral("B_Sair"), "&Sair", "Fechar a tela");
        QObject::connect(novo, &QAbstractButton::clicked, [this] { ++novoClicks; });
        QObject::connect(sair, &QAbstractButton::clicked, &window, &QWidget::close);
        window.addMenuItem(QStringLiteral("Novo1"), "&Novo", QKeySequence(Qt::Key_Insert), novo);
        if (escCloses)
            window.addMenuItem(QStringLiteral("Sair1"), "&Sair", QKeySequence(Qt::Key_Escape), sair);
        auto* layout = new QVBoxLayout(window.content());
        first = new QLineEdit(window.content());
        memo = new QPlainTextEdit(window.content());
        second = new QLineEdit(window.content());
        grid = new ui::DBGrid(window.content());
        grid->setDataSource(farms.get());
        grid->setColumns({{QStringLiteral("ID"), QStringLiteral("Código")},
                          {QStringLiteral("NOME"), {}},
                          {QStringLiteral("CEP"), {}}});
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(second), static_cast<QWidget*>(grid)})
            layout->addWidget(w);
        window.resize(500, 400);
    }
};

TEST(Window, BuildsTheToolBarStripOfTheTemplates) {
    EntryWindow w;
    QWidget* panel = w.window.findChild<QWidget*>(QStringLiteral("Panel_ToolBar"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(uitest::showActive(w.window));
    EXPECT_EQ(panel->height(), 37);
    EXPECT_NE(w.window.findChild<QWidget*>(QStringLiteral("Panel_TopToolBar")), nullptr);
    EXPECT_NE(w.window.findChild<QWidget*>(QStringLiteral("Bevel_Panel")), nullptr);
    QWidget* bar = w.window.findChild<QWidget*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), 30);
    EXPECT_EQ(w.sair->size(), QSize(65, 26));
    EXPECT_EQ(w.sair->x(), 65);  // placed after "&Novo"
    EXPECT_TRUE(w.sair->font().bold());
    EXPECT_EQ(w.sair->toolTip(), QStringLiteral("Fechar a tela"));
    EXPECT_EQ(w.window.button(QStringLiteral("B_Sair")), w.sair);
    EXPECT_EQ(w.sair->focusPolicy(), Qt::NoFocus);
}

TEST(Window, EnterMovesOnLeavesMemosAloneAndWalksTheGridColumns) {
    EntryWindow w;
    ASSERT_TRUE(uitest::showActive(w.window));

    w.first->setFocus();
    QTest::keyClick(w.first, Qt::Key_Return);
    EXPECT_TRUE(w.memo->hasFocus());

    QTest::keyClicks(w.memo, QStringLiteral("linha"));
    QTest::keyClick(w.memo, Qt::Key_Return);
    QTest::keyClicks(w.memo, QStringLiteral("outra"));
    EXPECT_TRUE(w.memo->hasFocus());
    EXPECT_EQ(w.memo->toPlainText(), QStringLiteral("linha\noutra"));

    w.second->setFocus();
    QTest::keyClick(w.second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(w.grid->hasFocus());

    // Grid: next column each time, from the last back to the first; the focus stays.
    w.grid->setSelectedIndex(0);
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->selectedField(), QStringLiteral("NOME"));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->selectedField(), QStringLiteral("CEP"));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->selectedField(), QStringLiteral("ID"));
    EXPECT_TRUE(w.grid->hasFocus());
}

TEST(Window, EscClosesOnlyAWindowWhoseMenuAsksForIt) {
    for (const bool escCloses : {true, false}) {
        EntryWindow w(escCloses);
        ASSERT_TRUE(uitest::showActive(w.window));
        w.first->setFocus();
        QTest::keyClick(w.first, Qt::Key_Escape);
        EXPECT_EQ(w.window.isVisible(), !escCloses);
    }
}

TEST(Window, AcceleratorsAndMenuShortcutsClickEnabledButtonsOnly) {
    EntryWindow w;
    ASSERT_TRUE(uitest::showActive(w.window));
    w.first->setFocus();
    QTest::keyClick(w.first, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(w.novoClicks, 1);
    QTest::keyClick(w.first, Qt::Key_Insert);
    EXPECT_EQ(w.novoClicks, 2);
    w.novo->setEnabled(false);
    QTest::keyClick(w.first, Qt::Key_Insert);
    QTest::keyClick(w.first, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(w.novoClicks, 2);
    EXPECT_EQ(w.first->text(), QString()) << "the letter of a disabled button is not typed";
    QAction* item = w.window.menuItem(QStringLiteral("Novo1"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_Insert));
}

TEST(Window, OpensCentredOnTheScreenWithOrWithoutAnOwner) {
    // An owner in the screen's corner, shown or hidden: the window still opens on the screen's centre.
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    const struct {
        const char* name;
        QWidget* owner;
        bool ownerShown;
    } cases[] = {
        {"no owner", nullptr, false}, {"shown owner", &owner, true}, {"hidden owner", &owner, false}};
    for (const auto& c : cases) {
        owner.setVisible(c.ownerShown);
        ui::Window window(c.owner);
        window.resize(300, 200);
        window.show();
        QApplication::processEvents();
        ASSERT_NE(window.screen(), nullptr);
        const QPoint centre = window.screen()->availableGeometry().center();
        // Under a window manager the frame is drawn after the window is placed: its title bar may
        // shift the centre by its own height at most.
        const int decoration = window.frameGeometry().height() - window.height();
        EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 1 + decoration) << c.name;
        window.hide();
    }
}

// A show handler that fails is reported once through the error routing from inside Qt's show
// event; the window is shown all the same and keeps working.
TEST(Window, AFailingShowHandlerIsReportedOnceAndTheWindowStaysUsable) {
    struct FailingWindow : ui::Window {
        int shows = 0;
        void shown() override {
            ++shows;
            throw db::Error(QStringLiteral("show handler failed"));
        }
    };
    testing_support::CapturedErrors errors;
    FailingWindow window;
    auto* edit = new QLineEdit(window.content());
    (new QVBoxLayout(window.content()))->addWidget(edit);
    window.resize(300, 200);
    ASSERT_TRUE(uitest::showActive(window));
    EXPECT_EQ(errors, QStringList{QStringLiteral("show handler failed")});
    EXPECT_TRUE(window.isVisible());
    QTest::keyClicks(edit, QStringLiteral("ok"));
    EXPECT_EQ(edit->text(), QStringLiteral("ok"));
    window.hide();
    window.show();
    EXPECT_EQ(window.shows, 2);
    EXPECT_EQ(errors.size(), 2);
}

// A disabled tool bar button is drawn greyed, not in the navy of an enabled one.
TEST(Window, DisabledToolBarButtonsAreDrawnDisabled) {
    EntryWindow w;
    ASSERT_TRUE(uitest::showActive(w.window));
    const QImage enabled = w.novo->grab().toImage();
    w.novo->setEnabled(false);
    const QImage disabled = w.novo->grab().toImage();
    const auto hasNavy = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(0, 0, 128))
                    return true;
        return false;
    };
    EXPECT_TRUE(hasNavy(enabled));
    EXPECT_FALSE(hasNavy(disabled));
}

}  // namespace

namespace {

// A window opens wide enough to read its tool bar, every tab caption of its page control and the
// titles and cut values of the grid in front; the grid on a page behind does not widen it.
TEST(WindowFit, OpensWideEnoughForTabsToolBarAndTheGridInFront) {
    uitest::FarmDatabase database;
    std::unique_ptr<db::Query> farms = database.farms();
    std::unique_ptr<db::Query> behind = database.farms();
    ui::Window window;
    for (const char* caption : {"&Primeiro", "&Segundo", "&Terceiro", "&Quarto", "Q&uinto"})
        window.addButton(QString::fromLatin1(caption).remove(QLatin1Char('&')), caption, "");
    auto* layout = new QVBoxLayout(window.content());
    auto* tabs = new QTabWidget;
    layout->addWidget(tabs);
    auto* grid = new ui::DBGrid;
    grid->setDataSource(farms.get());
    grid->setColumns({{QStringLiteral("ID"), QStringLiteral("Código da propriedade"), 20},
                      {QStringLiteral("NOME"), QStringLiteral("Nome"), 30}});
    tabs->addTab(grid, QStringLiteral("Dados Gerais"));
    auto* far = new ui::DBGrid;
    far->setDataSource(behind.get());
    std::vector<ui::GridColumn> wide;
    for (const char* field : {"ID", "NOME", "VALOR", "CEP", "FLAG", "SITUACAO"})
        wide.push_back({QString::fromLatin1(field), {}, 400});
    far->setColumns(wide);
    tabs->addTab(far, QStringLiteral("Histórico Monitoramento"));
    for (const char* caption : {"Dados Complementares", "Caracterização do Sistema Produtivo", "Destino"})
        tabs->addTab(new QWidget, QString::fromUtf8(caption));
    window.resize(300, 200);
    window.show();
    // Under a window manager the fitted size arrives with the manager's configure event.
    (void)QTest::qWaitFor([&] { return tabs->tabBar()->width() >= tabs->tabBar()->sizeHint().width(); },
                          2000);

    EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->tabBar()->width()) << "no tab behind the arrows";
    EXPECT_GE(window.minimumWidth(), window.button(QStringLiteral("Quinto"))->geometry().right());
    EXPECT_LT(window.width(), 6 * 400) << "the grid behind scrolls";
    EXPECT_LE(window.frameGeometry().width(), window.screen()->availableGeometry().width());
    const int id = farms->fieldByName(QStringLiteral("ID")).index();
    const int nome = farms->fieldByName(QStringLiteral("NOME")).index();
    EXPECT_GE(grid->columnWidth(id),
              grid->fontMetrics().horizontalAdvance(QStringLiteral("Código da propriedade")));
    EXPECT_GT(grid->columnWidth(nome), grid->fontMetrics().horizontalAdvance(QStringLiteral("SANTA RITA")))
        << "names are not cut";
}

}  // namespace

namespace {

// On a page control, Ctrl+Tab and Ctrl+Shift+Tab change the page from inside a grid, editable or
// not; Tab leaves a read-only grid for the button beside it, while an editable one keeps Tab for
// its columns. Enter walks on past the buttons, which Tab stops at.
TEST(WindowKeys, CtrlTabChangesThePageFromAGridAndTabLeavesAReadOnlyGrid) {
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "read-only");
        uitest::FarmDatabase database;
        std::unique_ptr<db::Query> farms = database.farms();
        ui::Window window;
        window.setEnterNavigation(true);
        auto* layout = new QVBoxLayout(window.content());
        auto* tabs = new QTabWidget;
        layout->addWidget(tabs);
        auto* page = new QWidget;
        auto* pageLayout = new QHBoxLayout(page);
        auto* grid = new ui::DBGrid;
        grid->setDataSource(farms.get());
        grid->setReadOnly(!editable);
        auto* button = new QToolButton;
        button->setFocusPolicy(Qt::TabFocus);
        pageLayout->addWidget(grid);
        pageLayout->addWidget(button);
        tabs->addTab(page, QStringLiteral("Lista"));
        auto* second = new QWidget;
        auto* secondLayout = new QVBoxLayout(second);
        auto* before = new QLineEdit;
        auto* after = new QLineEdit;
        auto* beside = new QToolButton;
        beside->setFocusPolicy(Qt::TabFocus);
        secondLayout->addWidget(before);
        secondLayout->addWidget(beside);
        secondLayout->addWidget(after);
        tabs->addTab(second, QStringLiteral("Dados"));
        ASSERT_TRUE(uitest::showActive(window));

        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget() == button, !editable);
        EXPECT_EQ(QApplication::focusWidget() == grid, editable);

        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), 1);
        tabs->setCurrentIndex(0);
        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(tabs->currentIndex(), 1);

        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), after) << "Enter passes the button by";
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), beside) << "Tab stops at it";
    }
}

// A window activated while another one stands modal over it (the window manager's pick after an
// outside viewer closed) hands the activation, and so the keys, to the modal window.
TEST(WindowKeys, ActivatingAWindowUnderAModalOneActivatesTheModalOne) {
    ui::Window owner;
    auto* field = new QLineEdit(owner.content());
    (void)field;
    ASSERT_TRUE(uitest::showActive(owner));
    ui::Window modal;
    modal.setWindowModality(Qt::ApplicationModal);
    auto* edit = new QLineEdit(modal.content());
    modal.show();
    QApplication::setActiveWindow(&modal);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.isActiveWindow(); }, 2000));

    owner.activateWindow();
    QApplication::setActiveWindow(&owner);
    EXPECT_TRUE(QTest::qWaitFor([&] { return modal.isActiveWindow(); }, 2000))
        << "the keys go to the window the clerk is working in";
    EXPECT_EQ(QApplication::focusWidget(), edit);
    modal.hide();
}

}  // namespace
