// The preview window: produced once per showing, paging keys in the page number field, going to
// a page, zoom choices.

#include "ReportingFixture.h"
#include "forms/NumEdit.h"
#include "forms/U_Listagem5.h"
#include "forms/U_Preview.h"
#include "report/PreviewViewer.h"
#include "ui/DBGrid.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace quaro;

namespace {

class PreviewTest : public ReportingFixture {
protected:
    void SetUp() override {
        addRows(150);  // three pages
        openQuery();
        grid.setDataSource(&query);
        listing.CriaRelatorio(&grid);
        QObject::connect(&listing, &report::Report::produced, [this](int) { ++productions; });
    }
    // Runs the preview with a script that acts on the shown window.
    void run(const std::function<void(TF_Preview&)>& script) {
        desktop.queueModal([&](QDialog& w) {
            auto& preview = static_cast<TF_Preview&>(w);
            preview.resize(800, 600);
            QApplication::setActiveWindow(&preview);
            QApplication::processEvents();
            script(preview);
            return int(QDialog::Accepted);
        });
        preview.Execute(&listing);
    }
    void key(TF_Preview& p, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(p.NumEdit1, Qt::Key(k), m);
    }

    ui::DBGrid grid;
    TF_Listagem5 listing;
    TF_Preview preview;
    int productions = 0;
};

TEST_F(PreviewTest, ProducesTheReportOncePerShowing) {
    for (int showing = 1; showing <= 2; ++showing) {
        run([&](TF_Preview& p) {
            EXPECT_TRUE(p.NumEdit1->hasFocus());
            EXPECT_TRUE(p.Executed);
            p.cbZoom->setFocus();
            p.NumEdit1->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(p.ppViewer1->pageCount(), 3);
            EXPECT_EQ(p.cbZoom->currentIndex(), 0);
            EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 1 de 3"));
        });
        EXPECT_EQ(productions, showing);
    }
    EXPECT_EQ(desktop.modalRuns,
              (std::vector<QString>{QStringLiteral("F_Preview"), QStringLiteral("F_Preview")}));
}

TEST_F(PreviewTest, PagingKeysTurnPagesAtTheEdgesAndScrollInBetween) {
    run([&](TF_Preview& p) {
        report::PreviewViewer& v = *p.ppViewer1;
        QScrollBar& bar = *v.verticalScrollBar();
        p.cbZoomChange(7);  // 100%: a page is taller than the viewer
        ASSERT_GT(bar.maximum(), 0);

        // Page Up at the top of the first page: stays there, scrolled to the bottom.
        key(p, Qt::Key_PageUp);
        EXPECT_EQ(v.absolutePageNo(), 1);
        EXPECT_EQ(bar.value(), bar.maximum());
        // Page Down at the bottom: the next page, at its top.
        key(p, Qt::Key_PageDown);
        EXPECT_EQ(v.absolutePageNo(), 2);
        EXPECT_EQ(bar.value(), 0);
        EXPECT_DOUBLE_EQ(p.NumEdit1->Value(), 2);
        // Page Down in between scrolls by ten steps.
        key(p, Qt::Key_PageDown);
        EXPECT_EQ(v.absolutePageNo(), 2);
        EXPECT_EQ(bar.value(), std::min(bar.maximum(), 10 * bar.singleStep()));
        key(p, Qt::Key_Down);
        EXPECT_EQ(bar.value(), std::min(bar.maximum(), 11 * bar.singleStep()));
        // Page Up in between scrolls back; at the top it turns to the prior page's bottom.
        key(p, Qt::Key_Home);
        EXPECT_EQ(bar.value(), 0);
        key(p, Qt::Key_PageUp);
        EXPECT_EQ(v.absolutePageNo(), 1);
        EXPECT_EQ(bar.value(), bar.maximum());

        key(p, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(v.absolutePageNo(), 3);
        // Page Down at the bottom of the last page: stays on it, scrolled to its top.
        key(p, Qt::Key_End);
        EXPECT_EQ(bar.value(), bar.maximum());
        key(p, Qt::Key_PageDown);
        EXPECT_EQ(v.absolutePageNo(), 3);
        EXPECT_EQ(bar.value(), 0);
        // Shift+Ctrl+Home is not Ctrl alone: it only scrolls.
        key(p, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(v.absolutePageNo(), 3);
        key(p, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(v.absolutePageNo(), 1);
    });
}

TEST_F(PreviewTest, EnterGoesToThePageNumberTyped) {
    run([&](TF_Preview& p) {
        p.NumEdit1->selectAll();
        QTest::keyClicks(p.NumEdit1, QStringLiteral("3"));
        key(p, Qt::Key_Return);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 3);
        // Beyond the last page the viewer stays on the nearest one.
        p.NumEdit1->selectAll();
        QTest::keyClicks(p.NumEdit1, QStringLiteral("99"));
        key(p, Qt::Key_Return);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 3);
        EXPECT_DOUBLE_EQ(p.NumEdit1->Value(), 99) << "the field keeps what was typed";
        // Leaving the field goes to its page as well.
        p.NumEdit1->setValue(2);
        p.cbZoom->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 2);
    });
}

TEST_F(PreviewTest, CtrlGAndCtrlZMoveTheFocusAlsoFromThePageNumberField) {
    run([&](TF_Preview& p) {
        ASSERT_TRUE(p.NumEdit1->hasFocus());
        QTest::keyClicks(p.NumEdit1, QStringLiteral("2"));
        const QString typed = p.NumEdit1->text();
        // Ctrl+Z is the zoom item of the menu, not the field's undo.
        QTest::keyClick(p.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(p.cbZoom->hasFocus());
        EXPECT_EQ(p.NumEdit1->text(), typed);
        EXPECT_EQ(desktop.beeps, 0);
        QTest::keyClick(p.cbZoom, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(p.NumEdit1->hasFocus());
        QTest::keyClick(p.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(p.cbZoom->hasFocus());
    });
}

TEST_F(PreviewTest, TheFirstPageShowsBeforeTheRestIsLaidOut) {
    run([&](TF_Preview& p) {
        report::PreviewViewer& v = *p.ppViewer1;
        // Producing again, without letting events run: only the first page is there.
        v.produce();
        EXPECT_EQ(v.absolutePageNo(), 1);
        EXPECT_EQ(v.pageCount(), 1);
        EXPECT_FALSE(v.producingDone());
        EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 1 de 1 (gerando as páginas...)"));
        // The rest follows between events.
        for (int i = 0; i < 100 && !v.producingDone(); ++i) QApplication::processEvents();
        EXPECT_TRUE(v.producingDone());
        EXPECT_EQ(v.pageCount(), 3);
        EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 1 de 3"));
        // Going to the last page lays out what is missing first.
        v.produce();
        v.lastPage();
        EXPECT_TRUE(v.producingDone());
        EXPECT_EQ(v.absolutePageNo(), 3);
    });
}

TEST_F(PreviewTest, RestoringTheMinimizedWindowIsNoNewShowing) {
    // Counts the show events the window system sends (restoring from minimized sends one).
    struct Spontaneous : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show && e->spontaneous())
                ++shows;
            return false;
        }
    } spontaneous;
    preview.installEventFilter(&spontaneous);
    run([&](TF_Preview& p) {
        p.cbZoom->setCurrentIndex(5);
        p.cbZoomChange(5);  // 50%
        p.ppViewer1->lastPage();
        const Qt::WindowStates state = p.windowState();
        p.setWindowState(state | Qt::WindowMinimized);
        QApplication::processEvents();
        p.setWindowState(state);
        QApplication::processEvents();
        ASSERT_GT(spontaneous.shows, 0);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 3);
        EXPECT_EQ(p.cbZoom->currentIndex(), 5);
        EXPECT_DOUBLE_EQ(p.ppViewer1->zoomPercentage(), 50);
        EXPECT_TRUE(p.Executed);
    });
    EXPECT_EQ(productions, 1);
}

TEST_F(PreviewTest, TheZoomListShowsTheZoomTheViewerStartsWith) {
    // A designed report starts at page width; a listing's own preview at the whole page.
    run([&](TF_Preview& p) {
        EXPECT_EQ(p.ppViewer1->zoomSetting(), report::PreviewViewer::ZoomSetting::PageWidth);
        EXPECT_EQ(p.cbZoom->currentText(), QStringLiteral("Largura da Página"));
    });
    desktop.queueModal([&](QDialog& w) {
        auto& p = static_cast<TF_Preview&>(w);
        EXPECT_EQ(p.ppViewer1->zoomSetting(), report::PreviewViewer::ZoomSetting::WholePage);
        EXPECT_EQ(p.cbZoom->currentText(), QStringLiteral("Página Inteira"));
        return int(QDialog::Accepted);
    });
    listing.Preview();
    EXPECT_EQ(desktop.modalRuns.size(), 2u);
}

TEST_F(PreviewTest, PagingAndZoomSitInTheirCaptionedGroupsOnTheToolBar) {
    run([&](TF_Preview& p) {
        const QWidget* faixa = p.toolBarPanel();
        const struct {
            QGroupBox* grupo;
            const char* titulo;
            std::vector<QWidget*> controles;
        } grupos[] = {
            {p.GB_Paginacao, "Paginação", {p.B_Primeira, p.B_Anterior, p.NumEdit1, p.B_Proxima, p.B_Ultima}},
            {p.GB_Zoom, "Zoom", {p.cbZoom}},
        };
        int direita = p.B_Imprime->geometry().right();
        for (const auto& g : grupos) {
            ASSERT_NE(g.grupo, nullptr);
            EXPECT_EQ(g.grupo->title(), QString::fromUtf8(g.titulo));
            EXPECT_TRUE(g.grupo->isVisible());
            // Side by side after the caption buttons, inside the strip above its bottom line.
            const QRect r = g.grupo->geometry();
            EXPECT_EQ(g.grupo->parentWidget(), faixa);
            EXPECT_GT(r.left(), direita) << g.titulo;
            EXPECT_GE(r.top(), 0);
            EXPECT_LE(r.bottom(), faixa->height() - 3) << g.titulo;
            direita = r.right();
            for (QWidget* c : g.controles) {
                EXPECT_EQ(c->parentWidget(), g.grupo) << c->objectName().toStdString();
                EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
                EXPECT_TRUE(g.grupo->contentsRect().contains(c->geometry())) << c->objectName().toStdString();
            }
        }
        EXPECT_LT(direita, p.width());
    });
}

TEST_F(PreviewTest, ZoomChoices) {
    run([&](TF_Preview& p) {
        report::PreviewViewer& v = *p.ppViewer1;
        const double width = v.zoomPercentage();
        p.cbZoomChange(1);
        EXPECT_EQ(v.zoomSetting(), report::PreviewViewer::ZoomSetting::WholePage);
        EXPECT_LT(v.zoomPercentage(), width);
        p.cbZoomChange(2);
        EXPECT_DOUBLE_EQ(v.zoomPercentage(), 100);
        p.cbZoomChange(4);
        EXPECT_DOUBLE_EQ(v.zoomPercentage(), 25);
        p.cbZoomChange(0);
        EXPECT_DOUBLE_EQ(v.zoomPercentage(), width);
        EXPECT_TRUE(p.NumEdit1->hasFocus());
    });
}

TEST_F(PreviewTest, FormTextsFollowTheModuleLanguage) {
    // The texts of C_Preview.ui come from the module's own translators, not the application's;
    // a language change retranslates them and leaves what the window set at run time alone.
    preview.cbZoom->setCurrentIndex(4);
    preview.L_Status->setText(QStringLiteral("Página 2 de 3"));
    const struct {
        int language;
        const char* grupo;
        const char* dica;
        const char* zoom;
    } casos[] = {{2, "Paginación", "Ir a la página ...", "Ancho de la página"},
                 {3, "Paging", "Go to page ...", "Page Width"},
                 {1, "Paginação", "Ir para a página ...", "Largura da Página"}};
    for (const auto& c : casos) {
        ui::languageDispatcher().setLanguage(c.language);
        EXPECT_EQ(preview.GB_Paginacao->title(), QString::fromUtf8(c.grupo)) << c.language;
        EXPECT_EQ(preview.NumEdit1->toolTip(), QString::fromUtf8(c.dica)) << c.language;
        EXPECT_EQ(preview.cbZoom->itemText(0), QString::fromUtf8(c.zoom)) << c.language;
        EXPECT_EQ(preview.cbZoom->currentIndex(), 4) << c.language;
        EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 2 de 3")) << c.language;
    }
}

}  // namespace
