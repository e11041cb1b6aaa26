// The browse window over a registry far longer than a screen: opened for nobody it reads no property;
// Ctrl+End on every producer's list shows the last properties without reading those before them, and
// the property opened there and saved is the one written, the list staying on it.

#include "CapturedErrors.h"
#include "RegistryFixture.h"
#include "db/Query.h"
#include "db/oracle/OracleDialect.h"
#include "db/oracle/SchemaRewrites.h"
#include "registry/PropertyListStatements.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBGrid.h"
#include "ui/ToolButton.h"

#include <sqlite3.h>
#include <QApplication>
#include <QTest>

using namespace quaro;

namespace registry_test {
namespace {

// Fills the registry with thousands of copies of property 500 and measures how little of it the
// browse window reads. SetUp inserts the copies in bulk through the session's own connection,
// before a window exists. One test then finds the list's prepared statement and reads its step
// counter, while the other goes by the rows the query fetched, edits the last row and checks that
// the list still stands on it after the save.
constexpr int kCopias = 5000;  // more than a list reads whole once counted

class LongListTest : public RegistryTest {
protected:
    // The base SetUp has to run first, as the copies are made from the property 500 it provides.
    void SetUp() override {
        RegistryTest::SetUp();
        // Copies of property A under new keys and names that sort after the others, each with its
        // distance.
        db::sqlite::SqliteSession& s = database.session();
        // Parallel lists: the expression at a position in origem fills the column at the same
        // position in colunas, so both must keep the same order.
        QStringList colunas, origem;
        sqlite3_stmt* stmt = nullptr;
        // The column names come from the table itself, so a column added to the schema is copied
        // without a change here.
        sqlite3_prepare_v2(s.handle(), "SELECT name FROM pragma_table_info('QUARO_PEC.PROPRIEDADE_RURAL')",
                           -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            colunas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        // Only the key and the name are replaced. For g = 1 they are 10001 and 'ZONA 00001', for g
        // = 5000 they are 15000 and 'ZONA 05000'; the zeros in front make text order equal number
        // order.
        for (const QString& c : colunas)
            origem << (c == QLatin1String("ID_PROPRIEDADE_RURAL") ? QStringLiteral("10000 + g")
                       : c == QLatin1String("DESCRICAO")          ? QStringLiteral("printf('ZONA %05d', g)")
                                                                  : c);
        // Each g from 1 to 5000 is joined with the single row 500, giving one copy per number. The
        // column lists go in last and in one arg call, because the '%05d' in origem would be taken
        // for a place marker by a later one.
        s.executeNative(
            QStringLiteral("WITH RECURSIVE n(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM n WHERE g < "
                           "%1) INSERT INTO \"QUARO_PEC.PROPRIEDADE_RURAL\" (%2) SELECT %3 FROM n, "
                           "\"QUARO_PEC.PROPRIEDADE_RURAL\" WHERE ID_PROPRIEDADE_RURAL = 500;"
                           "WITH RECURSIVE n(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM n WHERE g < "
                           "%1) INSERT INTO \"QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA\" SELECT 10000 + g, "
                           "10000 + g, 1, 10, 5 FROM n;")
                .arg(kCopias)
                .arg(colunas.join(u','), origem.join(u',')));
        total = conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural"));
    }

    // All properties, the fixture's own included; it appears in the failure message.
    int total = 0;
};

TEST_F(LongListTest, TheWindowOpenedForNobodyReadsNoProperty) {
    janela = abreJanela();
    ASSERT_TRUE(janela->MainTable->isEmpty());
    db::sqlite::SqliteSession& s = database.session();
    // Statements are found by their text, so the list is first translated to the SQL that SQLite
    // is given.
    const QByteArray lista =
        s.translation(registry::listagemPropriedades().join(QLatin1Char('\n'))).statements.front().sql;
    const QByteArray paraNinguem = db::oracle::formsForBoundNumber(lista).forNull;
    ASSERT_FALSE(paraNinguem.isEmpty()) << "the list has a form for nobody";
    // Stays -1 when no statement matches, which keeps "never run" apart from a run of zero steps.
    int passos = -1;
    // The list may have been prepared on either connection, and the second handle can be null, in
    // which case it is skipped.
    for (sqlite3* db : {s.handle(), s.listHandle()})
        for (sqlite3_stmt* stmt = db ? sqlite3_next_stmt(db, nullptr) : nullptr; stmt;
             stmt = sqlite3_next_stmt(db, stmt))
            if (QByteArray(sqlite3_sql(stmt)) == paraNinguem)
                passos = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 0);
    ASSERT_GE(passos, 0) << "the window ran the list's form for nobody";
    // Visiting a row costs at least one step of SQLite's virtual machine, so a scan of over 5000
    // properties could not stay under 100.
    EXPECT_LT(passos, 100) << "and it read none of the " << total << " properties";
}

TEST_F(LongListTest, CtrlEndShowsTheLastPropertiesAndTheOneOpenedThereIsTheOneSaved) {
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);  // the copies are his
    ui::DBGrid& grade = *janela->DBGrid1;
    db::Query& lista = *janela->MainTable;
    const int dele =
        conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural where id_entidade = %1")
                  .arg(kIdProdutor));
    // The full row count arrives some time after the first rows, so this waits for it, for about a
    // second at most.
    for (int i = 0; i < 100 && grade.model()->rowCount() != dele; ++i) QTest::qWait(10);
    EXPECT_EQ(grade.model()->rowCount(), dele) << "the scroll bar spans the whole list once shown";

    grade.setFocus();
    QTest::keyClick(&grade, Qt::Key_End, Qt::ControlModifier);
    // recNo counts from zero, so the last of dele rows is dele - 1. The steps below rely on this
    // position, hence the assertion.
    ASSERT_EQ(lista.recNo(), dele - 1);
    EXPECT_EQ(grade.currentIndex().row(), dele - 1);
    EXPECT_LE(lista.rowsRead(), 3 * db::Query::kBlockRows) << "the rows before the last ones were not read";
    // Descending order makes the first row of this query the last one of the list; %2 takes an
    // extra condition.
    const QString ordem = QStringLiteral(
        "select P.DESCRICAO from quaro_pec.propriedade_rural P where P.ID_ENTIDADE = %1 %2 order by "
        "P.DESCRICAO desc");
    const double id = lista.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
    // Reads a given row by its number, without moving the list off the current one.
    const auto nome = [&](int row) {
        return lista.value(row, lista.fieldByName(QStringLiteral("Nome")).index());
    };
    EXPECT_EQ(nome(dele - 1), scalar(ordem.arg(kIdProdutor).arg(QString())))
        << "the last in the list's order";
    // Leaving out the last property turns the next to last into the first row of the descending
    // query.
    EXPECT_EQ(nome(dele - 2),
              scalar(ordem.arg(kIdProdutor).arg(QStringLiteral("and P.ID_PROPRIEDADE_RURAL <> %1").arg(id))))
        << "and the one before it";

    noDetalhe(janela->B_Altera, [&](TF_PropriedadeRuralDetalhe& d, db::Query& linha) {
        EXPECT_EQ(linha.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat(), id);
        // A rate that no other property has, so the count further down can show that exactly one
        // row was written.
        linha.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setValue(7.25);
        testing_support::CapturedErrors erros;
        d.B_Grava->click();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(QStringLiteral("; ")).toStdString();
    });
    EXPECT_EQ(scalar(QStringLiteral("select aliquota_funrural from quaro_pec.propriedade_rural where "
                                    "id_propriedade_rural = %1")
                         .arg(id))
                  .toDouble(),
              7.25)
        << "saved (last message: " << ultimaMensagem().toStdString()
        << ", windows shown: " << desk.modalRuns.size() << ")";
    EXPECT_EQ(
        conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural where aliquota_funrural = "
                             "7.25")),
        1)
        << "no other property was written";
    EXPECT_EQ(lista.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat(), id)
        << "the list read again stays on it";
    // The rate plays no part in the order by name, so the saved property is still the last row.
    EXPECT_EQ(lista.recNo(), dele - 1);
}

}  // namespace
}  // namespace registry_test
