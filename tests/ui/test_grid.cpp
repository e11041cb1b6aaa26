#include "CapturedErrors.h"
#include "UiTestSupport.h"
#include "db/Field.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        grid.setDataSource(farms.get());
        grid.setColumns({{QStringLiteral("ID"), QStringLiteral("Código"), 69},
                         {QStringLiteral("NOME"), QStringLiteral("Nome"), 150},
                         {QStringLiteral("VALOR"), {}, 90}});
        grid.resize(500, 300);
        // What a shown grid does as it scrolls: read the rest of the (short) result.
        while (grid.model()->canFetchMore({})) grid.model()->fetchMore({});
    }
    QString title(int fieldIndex) {
        return grid.model()->headerData(fieldIndex, Qt::Horizontal, Qt::DisplayRole).toString();
    }

    uitest::FarmDatabase database;
    std::unique_ptr<db::Query> farms = database.farms();
    ui::DBGrid grid;
};

TEST_F(Grid, ShowsTheListedColumnsInOrderWithTheirTitlesAcrossReopens) {
    for (int round = 0; round < 2; ++round) {
        const std::vector<int> shown = grid.shownColumns();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(farms->field(shown[0]).fieldName(), QStringLiteral("ID"));
        EXPECT_EQ(farms->field(shown[1]).fieldName(), QStringLiteral("NOME"));
        EXPECT_EQ(title(shown[0]), QStringLiteral("Código"));
        EXPECT_EQ(title(shown[2]), QStringLiteral("VALOR"));  // no title: the field's label
        EXPECT_EQ(grid.columnWidth(shown[0]), 69);
        farms->close();
        farms->setSql(QStringLiteral("SELECT NOME, VALOR, ID FROM FAZENDA ORDER BY ID"));
        farms->open();
    }
}

TEST_F(Grid, CurrentRowFollowsTheQueryBothWays) {
    farms->moveTo(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, grid.shownColumns()[1]));
    EXPECT_EQ(farms->recNo(), 1);
    EXPECT_EQ(farms->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BOA VISTA"));
}

TEST_F(Grid, ATitleClickNamesTheColumnsField) {
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicked(&grid, &ui::DBGrid::titleClicked);
    QHeaderView* header = grid.horizontalHeader();
    const int nome = grid.shownColumns()[1];
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(nome) + 10, header->height() / 2));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("NOME"));
}

TEST_F(Grid, RowsTakeTheirColoursAndNumbersTheirDisplayFormat) {
    grid.setRowStyle([](db::Query& q, int row) {
        ui::RowStyle s;
        if (ui::rowValue(q, row, QStringLiteral("Situacao")).toString() == QStringLiteral("B"))
            s.text = Qt::red;
        return s;
    });
    farms->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    const int valor = grid.shownColumns()[2];
    QAbstractItemModel* m = grid.model();
    EXPECT_FALSE(m->data(m->index(0, valor), Qt::ForegroundRole).isValid());
    EXPECT_EQ(m->data(m->index(1, valor), Qt::ForegroundRole).value<QBrush>().color().rgb(),
              QColor(Qt::red).rgb());
    EXPECT_EQ(m->data(m->index(0, valor), Qt::DisplayRole).toString(), QStringLiteral("1.234,50"));
    EXPECT_EQ(m->data(m->index(1, valor), Qt::DisplayRole).toString(), QStringLiteral("0,00"));
}

TEST_F(Grid, AnEditableGridWritesThroughTheQuery) {
    const int nome = grid.shownColumns()[1];
    QAbstractItemModel* m = grid.model();
    EXPECT_FALSE(m->flags(m->index(0, nome)).testFlag(Qt::ItemIsEditable));
    grid.setReadOnly(false);
    ASSERT_TRUE(m->flags(m->index(1, nome)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(m->setData(m->index(1, nome), QStringLiteral("NOVA"), Qt::EditRole));
    EXPECT_EQ(farms->recNo(), 1);
    EXPECT_EQ(farms->state(), db::DataSetState::Edit);
    EXPECT_EQ(m->data(m->index(1, nome), Qt::DisplayRole).toString(), QStringLiteral("NOVA"));
    grid.setCurrentIndex(m->index(0, nome));  // leaving the row posts it
    EXPECT_EQ(farms->state(), db::DataSetState::Browse);
    EXPECT_TRUE(farms->updatesPending());
}

// A row being inserted is a row of the grid where it will stand, showing what was typed; cancelling
// takes it away, posting keeps it there as an ordinary row, and moving off it posts it.
TEST_F(Grid, TheRowBeingInsertedIsShownWhereItWillStand) {
    const int nome = grid.shownColumns()[1];
    QAbstractItemModel* m = grid.model();
    const auto nomeNaLinha = [&](int row) {
        return m->data(m->index(row, nome), Qt::DisplayRole).toString();
    };
    grid.setReadOnly(false);
    for (const bool posta : {false, true}) {
        farms->moveTo(1);
        farms->insert();
        ASSERT_EQ(m->rowCount(), 4);
        EXPECT_EQ(grid.currentIndex().row(), 1) << "the grid stands on the new row";
        EXPECT_TRUE(m->setData(m->index(1, nome), QStringLiteral("NOVA"), Qt::EditRole));
        EXPECT_EQ(farms->state(), db::DataSetState::Insert) << "typing in the new row keeps inserting";
        farms->fieldByName(QStringLiteral("ID")).setValue(10);
        EXPECT_EQ(nomeNaLinha(1), QStringLiteral("NOVA"));
        EXPECT_EQ(nomeNaLinha(2), QStringLiteral("BOA VISTA"));
        if (posta)
            farms->post();
        else
            farms->cancel();
        ASSERT_EQ(m->rowCount(), posta ? 4 : 3);
        EXPECT_EQ(nomeNaLinha(1), posta ? QStringLiteral("NOVA") : QStringLiteral("BOA VISTA"));
        EXPECT_EQ(farms->recNo(), 1);
        EXPECT_EQ(grid.currentIndex().row(), 1);
    }

    farms->append();
    EXPECT_EQ(m->rowCount(), 5);
    EXPECT_EQ(grid.currentIndex().row(), 4);
    farms->fieldByName(QStringLiteral("ID")).setValue(11);
    grid.setCurrentIndex(m->index(0, nome));  // leaving the new row posts it
    EXPECT_EQ(farms->state(), db::DataSetState::Browse);
    EXPECT_EQ(farms->recNo(), 0);
    EXPECT_EQ(m->rowCount(), 5);
    EXPECT_EQ(farms->value(4, 0).toInt(), 11);
}

}  // namespace

// Qt's view alone reads further rows only while the last row's first column is on screen; a grid
// whose first column is hidden must still fill its visible area, and read the rest as it scrolls,
// also around a row being inserted.
TEST(GridReading, FillsTheVisibleAreaWithItsFirstColumnHiddenAndReadsOnAroundANewRow) {
    uitest::FarmDatabase database;
    db::Query insert;
    insert.setSql(QStringLiteral("INSERT INTO FAZENDA (ID, NOME) VALUES (:ID, :NOME)"));
    for (int id = 4; id <= 600; ++id) {
        insert.setParam(QStringLiteral("ID"), id);
        insert.setParam(QStringLiteral("NOME"), QStringLiteral("FAZENDA %1").arg(id));
        insert.execSql();
    }
    std::unique_ptr<db::Query> farms = database.farms();
    ui::DBGrid grid;
    grid.setDataSource(farms.get());
    grid.setColumns(
        {{QStringLiteral("ID"), {}, -1, false}, {QStringLiteral("NOME"), QStringLiteral("Nome"), 150}});
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();

    const int rows = grid.model()->rowCount();
    EXPECT_GE(rows, grid.viewport()->height() / grid.rowHeight(0));
    EXPECT_LT(rows, 600);

    // Rows read while a row is being inserted come after it, and the new row keeps its place.
    QAbstractItemModel* m = grid.model();
    const auto nome = [&](int row) { return m->data(m->index(row, 1), Qt::DisplayRole).toString(); };
    farms->moveTo(2);
    farms->insert();
    farms->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("NOVA"));
    ASSERT_EQ(m->rowCount(), rows + 1);
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    ASSERT_GT(m->rowCount(), rows + 1);
    EXPECT_EQ(m->rowCount(), farms->fetchedCount() + 1);
    EXPECT_EQ(nome(2), QStringLiteral("NOVA"));
    EXPECT_EQ(nome(3), QStringLiteral("AGUA LIMPA"));
    EXPECT_EQ(nome(m->rowCount() - 1), farms->value(farms->fetchedCount() - 1, 1).toString());
    farms->cancel();
    EXPECT_EQ(m->rowCount(), farms->fetchedCount());
    EXPECT_EQ(nome(2), QStringLiteral("AGUA LIMPA"));
}

namespace {

// The view reads the next page from inside Qt; a statement failing there is reported once through
// the error routing, the rows read before it stay, and the grid goes on working.
TEST(GridReading, AStatementFailingOnALaterPageIsReportedOnceAndTheGridStaysUsable) {
    testing_support::CapturedErrors errors;
    uitest::FarmDatabase database;
    std::unique_ptr<db::Query> numbers = database.numbersFailingAt(1000, 401);
    ui::DBGrid grid;
    grid.setDataSource(numbers.get());
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    for (int i = 0; i < 10; ++i) {  // the clerk keeps scrolling down past the failure
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_EQ(grid.model()->rowCount(), 400);
    EXPECT_FALSE(grid.model()->canFetchMore({}));
    EXPECT_EQ(grid.model()->index(399, 0).data().toInt(), 400);

    grid.setCurrentIndex(grid.model()->index(10, 0));
    EXPECT_EQ(numbers->recNo(), 10);
    EXPECT_EQ(numbers->fieldByName(QStringLiteral("N")).asInteger(), 11);

    numbers->close();  // reopening reads again, and fails again, once
    numbers->open();
    while (grid.model()->canFetchMore({})) grid.model()->fetchMore({});
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(grid.model()->rowCount(), 400);
}

// Ctrl+End and Ctrl+Home move to the last and first row and keep the column.
TEST_F(Grid, ControlEndAndControlHomeGoToTheLastAndFirstRow) {
    ASSERT_TRUE(uitest::showActive(grid));
    grid.setCurrentIndex(grid.model()->index(0, grid.shownColumns()[1]));
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(farms->recNo(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(grid.currentIndex().column(), grid.shownColumns()[1]);
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(farms->recNo(), 0);
    EXPECT_EQ(grid.currentIndex().column(), grid.shownColumns()[1]);
}

// Down from the last row of an editable grid starts a new row, posting the row being typed first;
// on a new row nothing was typed into it does nothing, and a read-only grid never starts one.
TEST_F(Grid, DownFromTheLastRowStartsANewRowAfterPostingTheOneBeingTyped) {
    ASSERT_TRUE(uitest::showActive(grid));
    const int id = farms->fieldByName(QStringLiteral("ID")).index();
    grid.setCurrentIndex(grid.model()->index(2, id));
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(farms->state(), db::DataSetState::Browse) << "read-only";
    EXPECT_EQ(grid.model()->rowCount(), 3);

    grid.setReadOnly(false);
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(farms->state(), db::DataSetState::Insert);
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.currentIndex().row(), 3);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.model()->rowCount(), 4) << "nothing typed: no second new row";

    QTest::keyClicks(&grid, QStringLiteral("7"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &grid);
    QTest::keyClicks(editor, QStringLiteral("1"));
    QTest::keyClick(editor, Qt::Key_Down);  // with the cell editor still open
    EXPECT_EQ(farms->state(), db::DataSetState::Insert);
    EXPECT_EQ(grid.model()->rowCount(), 5);
    EXPECT_EQ(farms->value(3, id).toInt(), 71) << "the typed row was posted";
    EXPECT_EQ(grid.currentIndex().row(), 4);
}

// A row posted while a cell editor is still open (Ctrl+S, a tool bar key) is posted with what the
// editor holds: the checks before posting and the written row see the typed value.
TEST_F(Grid, PostingTheRowFirstWritesTheOpenCellEditor) {
    grid.setReadOnly(false);
    ASSERT_TRUE(uitest::showActive(grid));
    const int nome = farms->fieldByName(QStringLiteral("NOME")).index();
    QString seenBeforePost;
    farms->beforePost = [&](db::Query& q) {
        seenBeforePost = q.fieldByName(QStringLiteral("NOME")).asString();
    };
    grid.setCurrentIndex(grid.model()->index(1, nome));
    grid.edit(grid.currentIndex());
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->parentWidget(), grid.viewport());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("BOA ESPERANCA"));

    farms->post();
    EXPECT_EQ(seenBeforePost, QStringLiteral("BOA ESPERANCA"));
    EXPECT_EQ(farms->state(), db::DataSetState::Browse);
    EXPECT_EQ(farms->value(1, nome).toString(), QStringLiteral("BOA ESPERANCA"));
    EXPECT_TRUE(editor.isNull() || !editor->isVisible()) << "the editor is closed";
}

// Enter and Tab in an editable grid stop only at the columns the user can type into, going round
// the row; what was typed lands in the cell it was typed into, also with the editor still open.
TEST_F(Grid, EnterAndTabSkipReadOnlyColumnsAndGoRoundTheRow) {
    grid.column(QStringLiteral("NOME"))->readOnly = true;
    grid.setReadOnly(false);
    ASSERT_TRUE(uitest::showActive(grid));
    const int id = farms->fieldByName(QStringLiteral("ID")).index();
    const int valor = farms->fieldByName(QStringLiteral("VALOR")).index();
    grid.setCurrentIndex(grid.model()->index(0, id));
    const auto typeInto = [&](int column, const QString& text, Qt::Key leave) {
        EXPECT_EQ(grid.currentIndex().column(), column);
        QTest::keyClicks(&grid, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, &grid) << "the first key opens the editor";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, leave);
        EXPECT_TRUE(grid.hasFocus()) << "the editor is closed";
    };
    typeInto(id, QStringLiteral("71"), Qt::Key_Return);
    typeInto(valor, QStringLiteral("20"), Qt::Key_Tab);
    typeInto(id, QStringLiteral("72"), Qt::Key_Enter);
    EXPECT_EQ(farms->fieldByName(QStringLiteral("ID")).asInteger(), 72);
    EXPECT_EQ(farms->fieldByName(QStringLiteral("VALOR")).asFloat(), 20.0);
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid.currentIndex().column(), id) << "back from the value to the code";
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid.currentIndex().column(), valor) << "and round to the last";
    EXPECT_EQ(grid.currentIndex().row(), 0) << "never on to another row";

    grid.setReadOnly(true);  // a read-only grid stops at every column
    grid.selectNextColumn();
    EXPECT_EQ(grid.currentIndex().column(), id);
    grid.selectNextColumn();
    EXPECT_EQ(grid.currentIndex().column(), farms->fieldByName(QStringLiteral("NOME")).index());
}

// A grid given no widths (a search dialog's) shares its width: every column as wide as its
// title and values, the text columns taking what is left; a width the user drags stays.
TEST(GridWithoutWidths, ColumnsShareTheGridAndTextColumnsTakeTheRest) {
    uitest::FarmDatabase database;
    std::unique_ptr<db::Query> farms = database.farms();
    ui::DBGrid grid;
    grid.setDataSource(farms.get());
    grid.resize(700, 300);
    ASSERT_TRUE(uitest::showActive(grid));
    QApplication::processEvents();
    const int id = farms->fieldByName(QStringLiteral("ID")).index();
    const int nome = farms->fieldByName(QStringLiteral("NOME")).index();
    const auto total = [&] {
        int sum = 0;
        for (int column : grid.shownColumns()) sum += grid.columnWidth(column);
        return sum;
    };
    EXPECT_EQ(total(), grid.viewport()->width()) << "no empty half";
    EXPECT_GT(grid.columnWidth(nome), 3 * grid.columnWidth(id)) << "the name gets the rest";
    EXPECT_GE(grid.columnWidth(id), grid.horizontalHeader()->sectionSizeHint(id)) << "its title fits";

    farms->close();
    farms->open();
    QApplication::processEvents();
    EXPECT_EQ(total(), grid.viewport()->width()) << "fitted again at every opening";
}

}  // namespace
