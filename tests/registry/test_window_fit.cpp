// Every text of the module's windows and reports shows whole, in Portuguese, Spanish and English:
// the column titles and band captions of every grid on every page, the items of the drop-down
// lists, and the captions of the report layouts on the printed page.

#include "ModuleWindows.h"
#include "RegistryFixture.h"
#include "accounting/InconsistenciaRelatorio.h"
#include "postalcode/U_Relatorio_Cep.h"
#include "registry/PropertyReportLayouts.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "report/ReportDefinition.h"
#include "ui/DBGrid.h"
#include "ui/GridHeader.h"
#include "ui/LanguageDispatcher.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

using namespace quaro;

namespace registry_test {
namespace {

// Brings `page` to the front of the page controls it is on.
void traz(QWidget* page) {
    // A QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is the stack and
    // its grandparent the tab control. Climbing to the window selects the right tab at each level
    // of nested controls; a null page changes nothing.
    for (QWidget* w = page; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
}

// Class and object name, to find the control in a failure message.
QString nome(const QObject* o) {
    return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(':') + o->objectName();
}

// What of `window`'s grids and drop-down lists is cut, page by page: "where: text".
QStringList cortesDe(QWidget& window) {
    // The null entry stands for the window as it opens, so a window without tabs is measured once
    // too.
    std::vector<QWidget*> paginas{nullptr};
    // findChildren also goes into windows owned by this one; comparing window() leaves their
    // controls out, here and in the loops below.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        if (tabs->window() == &window)
            for (int i = 0; i < tabs->count(); ++i) paginas.push_back(tabs->widget(i));
    QStringList cortes;
    for (QWidget* pagina : paginas) {
        traz(pagina);
        // Lets the page change and its layout take effect, since the widths below are read from
        // the live widgets.
        QApplication::processEvents();
        for (ui::DBGrid* grade : window.findChildren<ui::DBGrid*>()) {
            // A grid on a page behind is skipped now and measured when its page comes to the
            // front. The null test must precede isActive(), which is called through the pointer.
            if (grade->window() != &window || !grade->isVisible() || grade->dataSource() == nullptr ||
                !grade->dataSource()->isActive())
                continue;
            ui::GridHeader* titulos = grade->header();
            const QFontMetrics fm = titulos->fontMetrics();
            // The style's header margin applies on both sides of the text, hence twice.
            const int margem = 2 * titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos);
            for (int coluna : grade->shownColumns()) {
                const QString titulo = grade->titleOf(coluna);
                if (titulos->sectionSize(coluna) < fm.horizontalAdvance(titulo) + margem)
                    cortes << nome(grade) + QStringLiteral(" title: ") + titulo;
            }
            // A band caption is held to the width of the band's own rectangle, not to that of a
            // single column; bands without a caption need no room.
            for (int banda = 0; banda < int(titulos->bands().size()); ++banda) {
                const QString legenda = titulos->bands()[size_t(banda)].caption;
                if (!legenda.isEmpty() &&
                    titulos->bandCaptionRect(banda).width() < fm.horizontalAdvance(legenda) + margem)
                    cortes << nome(grade) + QStringLiteral(" band: ") + legenda;
            }
        }
        for (QComboBox* lista : window.findChildren<QComboBox*>()) {
            if (lista->window() != &window || !lista->isVisible() || lista->count() == 0)
                continue;
            // The widest item decides, not the selected one, so a list passes only if whichever
            // item is chosen would show whole.
            int maior = 0;
            for (int i = 0; i < lista->count(); ++i)
                maior = std::max(maior, lista->fontMetrics().horizontalAdvance(lista->itemText(i)));
            // The style adds the frame and the arrow to the text's size, and may do so differently
            // for an editable list, so the option must describe the real control.
            QStyleOptionComboBox opcao;
            opcao.initFrom(lista);
            opcao.editable = lista->isEditable();
            const int precisa = lista->style()
                                    ->sizeFromContents(QStyle::CT_ComboBox, &opcao,
                                                       QSize(maior, lista->fontMetrics().height()), lista)
                                    .width();
            if (lista->width() < precisa)
                cortes << nome(lista) + QStringLiteral(" item: ") + lista->currentText();
        }
    }
    // A control outside the tabs is seen on each pass, and one on the page first in front at least
    // twice, so the same cut would be listed repeatedly.
    cortes.removeDuplicates();
    return cortes;
}

// Tolerance in millimetres, a little over two pixels at the 300 dpi used below.
constexpr double kFolgaMm = 0.2;

// The captions of a report definition wider than their boxes on the printed page.
QStringList cortesDe(const report::ReportDefinition& d, const QString& relatorio) {
    // Nothing is painted on it: the image only gives the fonts a resolution, so point sizes are
    // measured as on a 300 dpi page rather than on the screen. Qt takes dots per metre: 300 / 25.4
    // * 1000 rounds to 11811.
    QImage pagina(10, 10, QImage::Format_RGB32);
    constexpr double kDpi = 300;
    pagina.setDotsPerMeterX(int(kDpi / 25.4 * 1000 + 0.5));
    pagina.setDotsPerMeterY(int(kDpi / 25.4 * 1000 + 0.5));
    QStringList cortes;
    const auto banda = [&](const report::Band& b) {
        for (const report::Element& e : b.elements) {
            // Only fixed captions on one line are measured: other kinds of element are left out,
            // wrapped text can use further lines, and blank or hidden labels show nothing.
            if (e.kind != report::ElementKind::Label || e.text.trimmed().isEmpty() || e.wordWrap ||
                !e.visible)
                continue;
            // The element's own font if it has one, otherwise the report's.
            const QFontMetricsF fm(QFont(e.hasFont ? e.font : d.font, &pagina));
            // Pixels to millimetres: an advance of 600 is 600 / 300 * 25.4 = 50.8 mm, which is
            // reported for a box of 50 mm but passes in one of 50.7 mm with the tolerance.
            const double mm = fm.horizontalAdvance(e.text) / kDpi * 25.4;
            // The advance counts the last glyph's side bearing, which no ink fills.
            if (mm > e.rect.width() + kFolgaMm)
                cortes << QStringLiteral("%1:%2 \"%3\" needs %4 mm of %5")
                              .arg(relatorio, e.name, e.text)
                              .arg(mm, 0, 'f', 1)
                              .arg(e.rect.width(), 0, 'f', 1);
        }
    };
    // These bands are optional and may be missing from a layout; the detail band and those of a
    // group are plain members and are measured directly.
    for (const auto* b : {&d.titleBand, &d.pageHeader, &d.columnHeader, &d.summary, &d.pageFooter})
        if (b->has_value())
            banda(**b);
    for (const report::Group& g : d.groups) {
        banda(g.header);
        banda(g.footer);
    }
    banda(d.detail);
    return cortes;
}

TEST_F(RegistryTest, EveryGridTitleBandAndListItemShowsWholeInEveryLanguage) {
    for (const int idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        // Set before the windows are built, so their texts and widths are those of this language.
        ui::languageDispatcher().setLanguage(idioma);
        QStringList cortes;
        noDetalheDaPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) { cortes << cortesDe(d); });
        // The main window is still open after the detail has been measured; it is then released,
        // so the next language builds a new one.
        cortes << cortesDe(*janela);
        janela.reset();
        for (const auto& outra : outrasJanelas()) {
            // cortesDe skips whatever is not visible, so a window that was not shown would pass
            // without being measured.
            outra->show();
            cortes << cortesDe(*outra);
            outra->hide();
        }
        EXPECT_TRUE(cortes.isEmpty()) << cortes.join(QLatin1Char('\n')).toStdString();
    }
    // The dispatcher is shared with the other tests, so Portuguese is put back. The checks above
    // are EXPECT, which do not leave the test early, so a cut text does not prevent this.
    ui::languageDispatcher().setLanguage(1);
}

TEST_F(RegistryTest, EveryReportCaptionFitsItsBoxInEveryLanguage) {
    for (const int idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        ui::languageDispatcher().setLanguage(idioma);
        QStringList cortes;
        for (int layout = 1; layout <= 3; ++layout) {
            report::ReportDefinition d;
            // Built anew for each language, since the captions are measured as they stand in the
            // definition.
            montaRelatorioPropriedades(d, layout);
            cortes << cortesDe(d, QStringLiteral("RelatorioPropriedades%1").arg(layout));
        }
        TF_Relatorio_Cep cep(nullptr, nullptr);
        cortes << cortesDe(cep.definition(), QStringLiteral("F_Relatorio_Cep"));
        // This layout is filled into an empty definition like the property ones, while the postal
        // code report supplies its own through definition().
        report::ReportDefinition inconsistencias;
        montaRelatorioInconsistencias(inconsistencias);
        cortes << cortesDe(inconsistencias, QStringLiteral("Inconsistencias"));
        EXPECT_TRUE(cortes.isEmpty()) << cortes.join(QLatin1Char('\n')).toStdString();
    }
    ui::languageDispatcher().setLanguage(1);
}

}  // namespace
}  // namespace registry_test
