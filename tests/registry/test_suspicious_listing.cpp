// The listing of the registry's suspicious identifiers: one line per field of a property that fails
// a check, with the reason, every producer in the list's order; checked as the rows are read, so
// its first page is laid out before the registry is read to its end; reached from the browse
// window's popup menu beside "&Imprime".

#include "RegistryFixture.h"
#include "forms/U_Listagem5.h"
#include "forms/U_Preview.h"
#include "module/ModuleLifecycle.h"
#include "productdb/ProductDatabase.h"
#include "registry/SuspiciousIdentifiersListing.h"
#include "registry/U_PropriedadeRural.h"
#include "report/PreviewViewer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

using namespace quaro;

namespace registry_test {
namespace {

// The three CAR numbers set below share this 32-character tail and the municipality code, so they
// differ only in the UF in front.
const QString kChave = QStringLiteral("3457E7D71CFC4DAAB29587924CE28F7B");

// One row of the listing as displayed text. The defaulted equality compares field by field, so
// comparing two vectors of rows checks their number, their order and each column at once.
struct Linha {
    QString codigo, pecuarista, propriedade, uf, campo, valor, problema;
    bool operator==(const Linha&) const = default;
};

// Starts with first(), so each call reads from the beginning and may be repeated on the same
// object; with no finding it returns an empty vector.
std::vector<Linha> le(registry::IdentificadoresSuspeitos& s) {
    std::vector<Linha> linhas;
    const auto t = [&](const char* campo) { return s.displayText(QString::fromLatin1(campo)); };
    // The values fill Linha by position and are all QString, so the order here must follow the
    // members' order: a swapped pair would still compile.
    for (bool ha = s.first(); ha; ha = s.next())
        linhas.push_back({t("ID_PROPRIEDADE_RURAL"), t("PECUARISTA"), t("NOME"), t("UF"), t("CAMPO"),
                          t("VALOR"), t("PROBLEMA")});
    return linhas;
}

class SuspiciousListingTest : public RegistryTest {
protected:
    // The base set-up comes first, because the updates need its database and its properties.
    void SetUp() override {
        RegistryTest::SetUp();
        // `colunas` goes into the statement as it is, so callers write their own SQL quotes.
        // QString::number on a double keeps six significant digits: 502 gives "502", but 1234567
        // would give "1.23457e+06" and match no row.
        const auto poe = [&](double id, const QString& colunas) {
            database.exec(QStringLiteral("update quaro_pec.propriedade_rural set ") + colunas +
                          QStringLiteral(" where id_propriedade_rural = ") + QString::number(id));
        };
        // Only the CAR is wrong here: it says GO while municipality 5002704 is in MS. The NIRF and
        // the coordinates pass, so this property gives one line.
        poe(kPropriedadeA,
            QStringLiteral("numero_car = 'GO-5002704-") + kChave +
                QStringLiteral("', nirf = '0.000.001-9', latitude = '-20.5', longitude = '-54.6'"));
        // The CAR is right this time, but the NIRF ends in 0 where 9 is expected, and latitude and
        // longitude are exchanged: two lines from one property.
        poe(kPropriedadeB,
            QStringLiteral("numero_car = 'MS-5002704-") + kChave +
                QStringLiteral("', nirf = '1234567-0', latitude = '-54.6', longitude = '-20.5'"));
        // Nothing to report here: a NIRF/CIB with letters is accepted too. The property is read
        // and counted but adds no line.
        poe(502,
            QStringLiteral("numero_car = 'MS-5002704-") + kChave + QStringLiteral("', nirf = 'A3N8Z4F-Y'"));
    }
};

TEST_F(SuspiciousListingTest, ListsEachFailingFieldWithItsReasonInTheListsOrder) {
    registry::IdentificadoresSuspeitos s;
    // Within a property the fields come in the order CAR, NIRF/CIB, Coordenadas. VALOR shows the
    // coordinates as stored, latitude first, while the reason gives them exchanged back with six
    // decimals.
    const std::vector<Linha> esperadas = {
        {QStringLiteral("500"), QStringLiteral("JOAO DA SILVA"), QStringLiteral("FAZENDA AURORA"),
         QStringLiteral("MS"), QStringLiteral("CAR"), QStringLiteral("GO-5002704-") + kChave,
         QStringLiteral("a UF GO não confere com o município 5002704, que é de MS")},
        {QStringLiteral("501"), QStringLiteral("JOAO DA SILVA"), QStringLiteral("FAZENDA BOA VISTA"),
         QStringLiteral("MS"), QStringLiteral("NIRF/CIB"), QStringLiteral("1234567-0"),
         QStringLiteral("o dígito verificador seria 9")},
        {QStringLiteral("501"), QStringLiteral("JOAO DA SILVA"), QStringLiteral("FAZENDA BOA VISTA"),
         QStringLiteral("MS"), QStringLiteral("Coordenadas"), QStringLiteral("-54.6 / -20.5"),
         QStringLiteral("latitude e longitude parecem trocadas; seriam -20.500000° e -54.600000°")},
    };
    EXPECT_EQ(le(s), esperadas);
    // Counts properties, not lines. Both are 3 here only because 500 gives one line, 501 two and
    // 502 none. It holds once le() has read to the end.
    EXPECT_EQ(s.propriedadesLidas(), 3);
    // Read again from the start, the same lines.
    EXPECT_EQ(le(s), esperadas);
}

TEST_F(SuspiciousListingTest, TheListingFrameCarriesTitleColumnsAndFindings) {
    // Declared before the frame that reads from it, so it is destroyed after it.
    registry::IdentificadoresSuspeitos s;
    const auto listagem = registry::criaListagemIdentificadoresSuspeitos(s);
    EXPECT_EQ(listagem->titleText(), QStringLiteral("Identificadores Suspeitos"));
    EXPECT_EQ(listagem->columnCount(), 7);
    const report::PageModel& paginas = listagem->producePages();
    // ASSERT, because page(0) below needs a page to exist.
    ASSERT_EQ(paginas.pageCount(), 1);
    // Each entry is a whole text of the page, and contains() compares whole entries, so a cell cut
    // short or merged with another would not match.
    const QStringList textos = paginas.page(0).texts();
    for (const QString& t : {QStringLiteral("Problema"), QStringLiteral("FAZENDA BOA VISTA"),
                             QStringLiteral("o dígito verificador seria 9")})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("SITIO DA MARIA")));
}

TEST_F(SuspiciousListingTest, ThePopupMenuOffersItBesidePrintAndPreviewsIt) {
    janela = abreJanela();
    const QList<QAction*> itens = janela->popupMenu()->actions();
    const qsizetype imprime = itens.indexOf(janela->menuItem(QStringLiteral("Imprime1")));
    // indexOf gives -1 for an item that is not in the menu; going on would compare the menu's
    // first item instead of the one after print.
    ASSERT_GE(imprime, 0);
    EXPECT_EQ(itens.value(imprime + 1), janela->IdentificadoresSuspeitos1);
    EXPECT_EQ(janela->IdentificadoresSuspeitos1->text(), QStringLiteral("Identificadores S&uspeitos"));
    // No producer chosen: the registry-wide listing is there all the same.
    EXPECT_TRUE(janela->IdentificadoresSuspeitos1->isEnabled());
    // Kept outside the handler, so the texts can be checked after the preview has closed.
    QStringList primeiraPagina;
    // Queued before the shortcut is sent, because the preview runs while the key press is being
    // handled.
    desk.queueModal([&](QDialog& d) {
        auto& preview = static_cast<TF_Preview&>(d);
        QApplication::setActiveWindow(&preview);
        // Pages arrive as events are processed, so this waits for the first one, giving up after
        // 20 rounds so that a missing page cannot hang the test.
        for (int i = 0; i < 20 && preview.ppViewer1->report()->pages().pageCount() == 0; ++i)
            QApplication::processEvents();
        // Without a page the list stays empty, and the checks on its texts fail instead of page(0)
        // being read out of range.
        if (preview.ppViewer1->report()->pages().pageCount() > 0)
            primeiraPagina = preview.ppViewer1->report()->pages().page(0).texts();
        return int(QDialog::Accepted);
    });
    QTest::keySequence(janela.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // back() on an empty list is undefined, so the test stops here if no dialog ran.
    ASSERT_EQ(desk.modalRuns.size(), 1u);
    EXPECT_EQ(desk.modalRuns.back(), QStringLiteral("F_Preview"));
    EXPECT_TRUE(primeiraPagina.contains(QStringLiteral("Identificadores Suspeitos")));
    EXPECT_TRUE(primeiraPagina.contains(QStringLiteral("FAZENDA AURORA")));
}

// The module on a demo registry, for the listing's first page before the registry is read.
class SuspiciousListingOnADemoTest : public ::testing::Test {
protected:
    // This fixture does not derive from RegistryTest, so it starts the module itself: session
    // context and data first, then the module, then the database handle.
    void SetUp() override {
        testing_support::setSessionContext(database.native(), QStringLiteral("company"), 1);
        productdb::generateDemoData(database.session(), 4000, 5);
        quaro::CarregaModulo();
        quaro::DBSync(database.handle());
    }
    // Runs before the members are destroyed, so the module is shut down while its database still
    // exists.
    void TearDown() override { quaro::LibExit(); }

    testing_support::TestDatabase database;
    ui::ScriptedDesktop desk;
    // Refers to `desk`, so it is declared after it and is released first.
    ui::ScriptedDesktop::Scope escopo{desk};
};

TEST_F(SuspiciousListingOnADemoTest, TheFirstPageIsLaidOutBeforeTheRegistryIsRead) {
    registry::IdentificadoresSuspeitos s;
    const auto listagem = registry::criaListagemIdentificadoresSuspeitos(s);
    listagem->beginPages();
    // Asks for one page only, so reading should stop soon after it is filled.
    listagem->producePagesUntil(1);
    EXPECT_GE(listagem->pages().pageCount(), 1);
    EXPECT_FALSE(listagem->pagesComplete());
    EXPECT_GT(s.propriedadesLidas(), 0);
    // Half the registry is a loose bound: it does not depend on how many rows fit a page, yet
    // fails if everything is read first.
    EXPECT_LT(s.propriedadesLidas(), 4000 / 2) << "the checks run on each row as it is read";
    // Read to the end, every deliberate slip of the demo is listed (one property in 400 each).
    listagem->endPages();
    // first() starts the reading over and the count with it: the registry was already read for the
    // pages, yet the total is 4000, not 8000.
    int linhas = 0;
    for (bool ha = s.first(); ha; ha = s.next()) ++linhas;
    EXPECT_EQ(s.propriedadesLidas(), 4000);
    // One in 400 of 4000 properties is 10 for each kind of slip, so 45 lines need several kinds to
    // be found. It is a lower bound, not an exact count.
    EXPECT_GE(linhas, 45);
}

}  // namespace
}  // namespace registry_test
