// The base window templates: title sorting on the marker comments, Esc, Enter navigation.

#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "forms/C_Consult_Form5.h"
#include "forms/TitleSort.h"
#include "ui/DBGrid.h"
#include "ui/ToolButton.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace quaro;
using forms::MarcadorWhere;

namespace {

// Both markers are compared as whole lines below, so they must match, character for character, the
// lines that ordenaPorCampo looks for and inserts.
const QString W = QStringLiteral("/* Clausula WHERE */");
const QString O = QStringLiteral("/* Clausula ORDER BY */");

TEST(TitleSort, RewritesTheOrderingAfterTheMarkers) {
    // Each case gives a statement as a list of lines and the full list expected back, so an extra,
    // missing or misplaced line fails as well as a wrong ordering.
    const QString select = QStringLiteral("select * from t");
    const struct {
        const char* name;
        QStringList sql;
        QString field;
        MarcadorWhere rule;
        QStringList expected;
    } cases[] = {
        {"first click appends three lines",
         {select},
         QStringLiteral("NOME"),
         MarcadorWhere::SemOrderBy,
         {select, W, O, QStringLiteral("ORDER BY \"NOME\"")}},
        {"second click replaces two",
         {select, W, O, QStringLiteral("ORDER BY \"NOME\"")},
         QStringLiteral("UF"),
         MarcadorWhere::SemOrderBy,
         {select, W, O, QStringLiteral("ORDER BY \"UF\"")}},
        {"an existing ordering is replaced without a WHERE marker",
         {select, O, QStringLiteral("order by 2 desc")},
         QStringLiteral("UF"),
         MarcadorWhere::SemOrderBy,
         {select, O, QStringLiteral("ORDER BY \"UF\"")}},
        {"a quote in the name is doubled",
         {select},
         QStringLiteral("A\"B"),
         MarcadorWhere::SemOrderBy,
         {select, W, O, QStringLiteral("ORDER BY \"A\"\"B\"")}},
        {"a marker on the first line counts as none",
         {O, select},
         QStringLiteral("X"),
         MarcadorWhere::SemOrderBy,
         {O, select, W, O, QStringLiteral("ORDER BY \"X\"")}},
        {"list windows add the WHERE marker only when absent",
         {select, W, QStringLiteral("and x = 1")},
         QStringLiteral("X"),
         MarcadorWhere::AusenteNoTexto,
         {select, W, QStringLiteral("and x = 1"), O, QStringLiteral("ORDER BY \"X\"")}},
    };
    // The cases share this one expectation, so the name is printed to tell which of them failed.
    for (const auto& c : cases)
        EXPECT_EQ(forms::ordenaPorCampo(c.sql, c.field, c.rule), c.expected) << c.name;
    // The optional fourth argument is a direction, written after the closing quote of the column
    // name; left out, as in the table above, nothing follows the name.
    EXPECT_EQ(forms::ordenaPorCampo({select}, QStringLiteral("X"), MarcadorWhere::SemOrderBy,
                                    QStringLiteral("DESC"))
                  .last(),
              QStringLiteral("ORDER BY \"X\" DESC"));
}

class ConsultWindowTest : public ::testing::Test {
protected:
    // Company 1 is 'B' and company 2 is 'A', so ordering by name reverses the ordering by code and
    // a sort shows in the first row.
    ConsultWindowTest() {
        connection.attach(&database.session());
        database.exec(QStringLiteral(
            "insert into quaro_fis.empresa (codigo_empresa, razao_social) values (1, 'B'), (2, 'A')"));
    }
    // Members are destroyed in reverse order, so the connection goes away before the database
    // whose session it was given.
    testing_support::TestDatabase database;
    db::Connection connection{QStringLiteral("Data_Base")};
};

TEST_F(ConsultWindowTest, ClickingATitleSortsTheGridsQueryAndKeepsItsParameters) {
    TF_Consult_Form5 window;
    db::Query q;
    q.setSql(
        QStringLiteral("select codigo_empresa \"Código\", razao_social \"Razão\" from quaro_fis.empresa "
                       "where codigo_empresa > :minimo"));
    // Both codes are above 0, so the bound parameter lets both rows through; the reopened query
    // needs it bound again to return anything.
    q.setParam(QStringLiteral("minimo"), 0.0);
    q.open();
    auto* grid = new ui::DBGrid(window.content());
    grid->setDataSource(&q);
    window.CliqueTitulo(grid, QStringLiteral("Razão"));
    ASSERT_TRUE(q.isActive());
    // Field 1 is the second column, the name: sorting brings company 2, 'A', to the front.
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("A"));
    EXPECT_EQ(q.sql().last(), QStringLiteral("ORDER BY \"Razão\""));
    // The select has no such column, so the database rejects the reopening. By then the ordering
    // line has already been replaced, which the last check relies on.
    EXPECT_THROW(window.CliqueTitulo(grid, QStringLiteral("NaoExiste")), db::Error)
        << "the database error reaches the caller";
    EXPECT_FALSE(q.isActive()) << "a failed reopen leaves the query closed with the new text";
    EXPECT_EQ(q.sql().last(), QStringLiteral("ORDER BY \"NaoExiste\""));
}

TEST(SingleWindow, EscClosesAndEnterMovesToTheNextControl) {
    TF_Consult_Form5 window;
    auto* first = new QLineEdit(window.content());
    auto* memo = new QPlainTextEdit(window.content());
    auto* last = new QLineEdit(window.content());
    QWidget::setTabOrder(first, memo);
    QWidget::setTabOrder(memo, last);
    window.show();
    window.activateWindow();
    // A widget reports focus only while its window is the active one, so the key checks must wait
    // for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(memo->hasFocus());
    // A multi-line editor keeps Return for itself: the focus stays and the text becomes a single
    // line break.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n"));
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("<Inserir um Título>"));
    // The window is closed by now, so isVisible would be false for any child; isVisibleTo asks
    // whether the button itself is hidden.
    EXPECT_FALSE(window.b_grafico->isVisibleTo(&window));
}

}  // namespace
