// Banded titles and long-text pop-ups of the data grid.

#include "UiTestSupport.h"
#include "db/Field.h"
#include "ui/DBGrid.h"
#include "ui/GridHeader.h"
#include "ui/GridMemos.h"

#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class GridBands : public ::testing::Test {
protected:
    void SetUp() override {
        grid.setDataSource(farms.get());
        grid.setColumns({{QStringLiteral("ID"), QStringLiteral("Código"), 69},
                         {QStringLiteral("NOME"), QStringLiteral("Nome"), 150},
                         {QStringLiteral("OBS"), QStringLiteral("Observação"), 90}});
        grid.resize(500, 300);
    }
    // A band's sections are logical columns, which match the field indexes that logical() returns.
    // at() throws for a band that does not exist.
    std::vector<int> sectionsOf(int band) { return grid.header()->bands().at(size_t(band)).sections; }
    // As the user double-clicks: the first click, then the second one that makes it double.
    void doubleClick(const QPoint& at) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    }
    // Looked up at each call because the index depends on the statement: ID moves to 3 once the
    // query reads OBS, NOME, VALOR, ID.
    int logical(const char* field) { return farms->fieldByName(QString::fromLatin1(field)).index(); }

    uitest::FarmDatabase database;
    // The order of these members matters: the grid is destroyed before the query it shows, and the
    // query before the database.
    std::unique_ptr<db::Query> farms = database.farms();
    ui::DBGrid grid;
};

TEST_F(GridBands, BandsStandOverTheirColumnsAcrossReopensAndOnlyTitlesSort) {
    // Height with a single row of titles, taken before any band exists; it is the measure for the
    // band height and for the header after the bands are removed.
    const int plain = grid.header()->sizeHint().height();
    EXPECT_TRUE(grid.header()->bands().empty());
    // The numbers count columns in the order they are shown: the first band takes ID and NOME, the
    // second, without a caption, takes OBS.
    grid.setBands({{QStringLiteral("Fazenda"), 2}, {QString(), 1}});
    EXPECT_GT(grid.header()->sizeHint().height(), plain) << "a second row of titles";
    EXPECT_EQ(grid.header()->bandHeight(), plain);
    // The second round sees the reordered statement, where the first band must hold sections 3 and
    // 1 instead of the original ones. VALOR is read too but belongs to no band.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(grid.header()->bands().size(), 2u);
        EXPECT_EQ(grid.header()->bands()[0].caption, QStringLiteral("Fazenda"));
        EXPECT_EQ(sectionsOf(0), (std::vector<int>{logical("ID"), logical("NOME")}));
        EXPECT_EQ(sectionsOf(1), (std::vector<int>{logical("OBS")}));
        // The statement's columns change order: the bands follow their fields.
        farms->close();
        farms->setSql(QStringLiteral("SELECT OBS, NOME, VALOR, ID FROM FAZENDA ORDER BY ID"));
        farms->open();
    }

    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    ui::GridHeader& header = *grid.header();
    EXPECT_GE(header.height(), header.bandHeight() * 2);
    const QRect fazenda = header.bandRect(0);
    // The widths given in SetUp, 219 together, must survive the reopening. ID and NOME are no
    // longer neighbours in the statement, so one rectangle covers them only because the grid keeps
    // its own column order.
    EXPECT_EQ(fazenda.width(), 69 + 150);
    EXPECT_EQ(fazenda.left(), header.sectionViewportPosition(logical("ID")));
    EXPECT_EQ(header.bandAt(fazenda.center()), 0);

    QSignalSpy clicked(&grid, &ui::DBGrid::titleClicked);
    const int nome = header.sectionViewportPosition(logical("NOME")) + 10;
    // Both clicks have the same x and differ only in height: this one hits the middle of the band
    // row, the next lies one band height lower, in the title row.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(nome, header.bandHeight() / 2));
    EXPECT_EQ(clicked.count(), 0) << "a band is no title";
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(nome, header.bandHeight() + header.bandHeight() / 2));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("NOME"));

    grid.setBands({});
    EXPECT_EQ(grid.header()->sizeHint().height(), plain);
}

TEST_F(GridBands, ADoubleClickOnALongTextOpensItWholeAndReadOnly) {
    const QString texto = QStringLiteral("Primeira linha do parecer\nsegunda linha\nterceira linha");
    farms->first();
    farms->edit();
    farms->fieldByName(QStringLiteral("OBS")).setValue(texto);
    farms->post();
    ui::setMemoColumn(grid, QStringLiteral("OBS"));
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    // Another column opens nothing.
    const QModelIndex nome = grid.model()->index(0, logical("NOME"));
    doubleClick(grid.visualRect(nome).center());
    // A null result means that no pop-up is open, so the one found after the next double click
    // must come from the OBS cell.
    EXPECT_EQ(ui::openMemo(grid), nullptr);

    const QModelIndex obs = grid.model()->index(0, logical("OBS"));
    doubleClick(grid.visualRect(obs).center());
    QPlainTextEdit* memo = ui::openMemo(grid);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), texto);
    EXPECT_TRUE(memo->isReadOnly());
    // The key goes straight to the pop-up, so neither its text nor the field behind it may change.
    QTest::keyClicks(memo, QStringLiteral("x"));
    EXPECT_EQ(memo->toPlainText(), texto);
    EXPECT_EQ(farms->fieldByName(QStringLiteral("OBS")).asString(), texto);
    // Escape ends the pop-up, so memo is not used after this; the check asks the grid again
    // instead.
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_EQ(ui::openMemo(grid), nullptr);
}

}  // namespace
