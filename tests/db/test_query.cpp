// The query layer on a real SQLite product database: parameters, navigation, cached updates,
// transactions, the connection hand-over and the paged grid model.

#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Formats.h"
#include "db/KeptRow.h"
#include "db/PackedRow.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "db/SqlLexer.h"
#include "db/sqlite/SqliteSession.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <limits>

using db::Query;

namespace {

// Test fixture: each test starts from the same three items in a database of its own. A Query built
// without a connection name reaches the fixture's connection, so the tests never pass it one.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An in-memory database lives only as long as its session, so what one test writes cannot
        // reach the next.
        session = db::sqlite::SqliteSession::open(QStringLiteral(":memory:"));
        // The dot is inside the quotes, so SQLite sees one table named QUARO_PEC.ITEM. The queries
        // under test write it as quaro_pec.item, schema and table, in Oracle's form.
        session->executeNative(
            QStringLiteral("CREATE TABLE \"QUARO_PEC.ITEM\" (ID NUMERIC PRIMARY KEY, NOME VARCHAR2(40) NOT "
                           "NULL, VALOR NUMERIC);"
                           "INSERT INTO \"QUARO_PEC.ITEM\" VALUES (1,'UM',10),(2,'DOIS',20),(3,'TRES',30);"));
        connection.attach(session.get());
    }

    // Reads the table through a query of its own, so it shows what the database holds and not the
    // cached edits of the query under test. Each row reads ID:NOME:VALOR, as in 1:UM:10; a null
    // VALOR leaves nothing after the last colon, as in 4:QUATRO:.
    QStringList rows() {
        Query q;
        q.setSql(QStringLiteral("select ID, NOME, VALOR from quaro_pec.item order by id"));
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field(0).asString() + QLatin1Char(':') + q.field(1).asString() + QLatin1Char(':') +
                       q.field(2).asString();
        return out;
    }

    // A main query as the list windows keep it: cached, with its three update statements.
    void prepareCached(Query& q) {
        // Leaves the query open on the first row, UM. The modify and delete statements find their
        // row by :OLD_ID, the key as the database holds it, and not by :ID, which carries the
        // edited value.
        q.setSql(QStringList{QStringLiteral("select ID, NOME, VALOR"),
                             QStringLiteral("  from quaro_pec.item"), QStringLiteral(" order by id")});
        q.setCachedUpdates(true);
        q.setUpdateSql(db::UpdateSql{
            {QStringLiteral("insert into quaro_pec.item (ID, NOME, VALOR) values (:ID, :NOME, :VALOR)")},
            {QStringLiteral("update quaro_pec.item set NOME = :NOME, VALOR = :VALOR where ID = :OLD_ID")},
            {QStringLiteral("delete quaro_pec.item where ID = :OLD_ID")}});
        q.open();
    }

    // Members are destroyed in reverse order, so the connection goes first, while the session it
    // was given still exists. Keep the session declared above the connection.
    std::unique_ptr<db::sqlite::SqliteSession> session;
    db::Connection connection{QStringLiteral("Data_Base")};
};

TEST(SqlLexer, FindsOracleParametersOnceAndNeverInsideLiteralsOrComments) {
    // The line break ends the "--" comment, so the WHERE clause after it is read. Names compare
    // without regard to case: :EMPRESA is the same parameter as :Empresa, listed once in its first
    // spelling. A quoted name may hold a space.
    const QString sql = QStringLiteral(
        "select ':nao', a /* :comentario */ from t -- :linha\n"
        " where x = :Empresa and y = :1 and z = :\"Inscrição Produtor\" and w = :Endereço and v = :EMPRESA");
    EXPECT_EQ(db::parameterNames(sql),
              (QStringList{QStringLiteral("Empresa"), QStringLiteral("1"),
                           QStringLiteral("Inscrição Produtor"), QStringLiteral("Endereço")}));
    // The colon of a PL/SQL assignment does not begin a parameter.
    EXPECT_TRUE(db::parameterNames(QStringLiteral("begin x := 1; end;")).isEmpty());
}

// A number's text (a float field as text) keeps its 15 significant digits, without exponent, and
// reads back as the same number.
TEST(Formats, NumbersWriteWithoutExponentAndReadBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2,5"},
        {0.125, "0,125"},
        {-0.0, "0"},
        {1234567.891, "1234567,891"},
        {1e20, "100000000000000000000"},
        {4.000001615e-7, "0,0000004000001615"},
        {5e-34, "0,0000000000000000000000000000000005"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db::formatNumber(c.value), QString::fromLatin1(c.text)) << c.value;
        // For -0.0 the text "0" reads back as positive zero; the check still holds because the two
        // zeros compare equal.
        EXPECT_EQ(db::parseNumber(db::formatNumber(c.value)), c.value) << c.text;
    }
}

// Parameter names match without regard to case: the value is set as ID, the statement says :id and
// then :ID, and it is the same parameter throughout.
TEST_F(QueryTest, ParameterValuesSurviveARewriteOnlyForNamesThatStillOccur) {
    Query q;
    q.setSql(QStringLiteral("select * from quaro_pec.item where id = :id and nome = :nome"));
    q.setParam(QStringLiteral("ID"), 2.0);
    q.setParam(QStringLiteral("nome"), QStringLiteral("DOIS"));
    q.open();
    ASSERT_FALSE(q.isEmpty());
    // The new text still names the id, so its value 2 carries over; nome no longer occurs and is
    // dropped together with its value.
    q.setSql(QStringLiteral("select * from quaro_pec.item where id = :ID"));
    EXPECT_FALSE(q.isActive()) << "rewriting the statement closes the query";
    EXPECT_EQ(q.paramByName(QStringLiteral("id")).value.toDouble(), 2.0);
    EXPECT_EQ(q.findParam(QStringLiteral("nome")), nullptr);
    // Adding the name again makes a fresh parameter: it is null and does not get back the DOIS it
    // held before the rewrite.
    q.addSql(QStringLiteral("and nome = :nome"));
    EXPECT_TRUE(q.paramByName(QStringLiteral("nome")).value.isNull());
    EXPECT_THROW(q.paramByName(QStringLiteral("outro")), db::Error);
}

TEST_F(QueryTest, NavigationAndTypedFields) {
    Query q;
    q.setSql(QStringLiteral("select ID, NOME, VALOR / 4 QUARTO from quaro_pec.item order by id"));
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.fieldByName(QStringLiteral("id")).asInteger(), 1);
    // VALOR / 4 is 10 / 4 = 2.5 on the first row, and a number's text takes a decimal comma.
    EXPECT_EQ(q.fieldByName(QStringLiteral("quarto")).asString(), QStringLiteral("2,5"));
    // last() sets eof at once while the last row stays current and readable. Stepping onto that
    // row with next() does not set it, or the loop in rows() would leave out its last row.
    q.last();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("TRES"));
    q.next();
    // recNo() counts from zero, so the third of three rows is 2.
    EXPECT_EQ(q.recNo(), 2) << "next at the end stays on the last row";
    q.prior();
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("DOIS"));
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_THROW(q.fieldByName(QStringLiteral("NADA")), db::Error);
}

// An expression has no declared type: it takes the type of its first value, also when the first
// rows have none (a grid aligns and formats the column by it).
TEST_F(QueryTest, AnExpressionIsTypedByItsFirstValueEvenAfterEmptyRows) {
    // QUARTO is null for ID 1 and first has a value at ID 2 (20 / 4). NOME3 has one only at ID 3,
    // and NUNCA never has one, so it stays Unknown even after last() has read every row.
    Query q;
    q.setSql(
        QStringLiteral("select case when ID > 1 then VALOR / 4 end QUARTO, "
                       "case when ID = 3 then NOME end NOME3, "
                       "case when ID = 0 then 1 end NUNCA from quaro_pec.item order by id"));
    q.open();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("QUARTO")).isNull());
    q.last();
    EXPECT_EQ(q.fieldByName(QStringLiteral("QUARTO")).dataType(), db::FieldType::Float);
    EXPECT_EQ(q.fieldByName(QStringLiteral("QUARTO")).asString(), QStringLiteral("7,5"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME3")).dataType(), db::FieldType::Text);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NUNCA")).dataType(), db::FieldType::Unknown);

    // A list with no rows: the first number written types the column.
    q.close();
    q.setSql(QStringLiteral("select ID, VALOR + 1 TOTAL from quaro_pec.item where ID = 0"));
    // Cached updates alone let append() add a row here, with no update statements set; the row is
    // never applied, so none is needed.
    q.setCachedUpdates(true);
    q.open();
    q.append();
    EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL")).dataType(), db::FieldType::Unknown);
    q.fieldByName(QStringLiteral("TOTAL")).setValue(12.5);
    EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL")).dataType(), db::FieldType::Float);
}

TEST_F(QueryTest, EmptyTextBindsAsNullAndIntegralNumbersAsIntegers) {
    Query q;
    q.setSql(QStringLiteral("select :code || ' - ' as TXT, nvl(:vazio, 'NULO') as V from dual"));
    // The number 12.0 must be bound as an integer: SQLite would turn a real into the text 12.0,
    // and the result would read "12.0 - ".
    q.setParam(QStringLiteral("code"), 12.0);
    // Empty text is null, as in Oracle, so nvl falls through to its second argument.
    q.setParam(QStringLiteral("vazio"), QString());
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("12 - "));
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("NULO"));
}

TEST_F(QueryTest, CachedEditsReachTheDatabaseOnlyWhenApplied) {
    Query q;
    prepareCached(q);
    q.next();  // DOIS
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("DOIS B"));
    // oldValue() is the value from before the current edit and storedValue() the one the database
    // holds. They agree in a first edit and part in a second: after DOIS B is posted, the old
    // value is DOIS B and the stored one still DOIS.
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).oldValue().toString(), QStringLiteral("DOIS"));
    q.post();
    q.edit();  // a second edit of the cached change: it starts from it, the database still holds DOIS
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).oldValue().toString(), QStringLiteral("DOIS B"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).storedValue().toString(), QStringLiteral("DOIS"));
    q.post();
    q.first();
    q.deleteRecord();  // UM
    q.append();
    // VALOR is left unset, so the new row is written with a null there and reads 4:QUATRO: at the
    // end.
    q.fieldByName(QStringLiteral("ID")).setValue(4.0);
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("QUATRO"));
    q.post();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("NOME")).storedValue().isNull()) << "not written yet";
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1:UM:10"), QStringLiteral("2:DOIS:20"),
                                   QStringLiteral("3:TRES:30")}));

    // The order matters: applyUpdates() sends the cached changes inside the transaction, commit()
    // makes them last, and only then does commitUpdates() clear the cache. Clearing it before the
    // commit would lose the edits if the commit failed.
    db::Transaction t(connection);
    q.applyUpdates();
    t.commit();
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).storedValue().toString(), QStringLiteral("QUATRO"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("2:DOIS B:20"), QStringLiteral("3:TRES:30"),
                                   QStringLiteral("4:QUATRO:")}));
}

TEST_F(QueryTest, AFailingApplyRollsBackAndKeepsTheCacheForARetry) {
    Query q;
    prepareCached(q);
    // Two changes are cached, and the one that succeeds comes first: the update of row 1 is sent
    // before the insert fails, so there is something to undo.
    q.edit();
    q.fieldByName(QStringLiteral("VALOR")).setValue(11.0);
    q.post();
    q.append();
    q.fieldByName(QStringLiteral("ID")).setValue(5.0);  // NOME missing: NOT NULL violation
    q.post();
    {
        // The transaction is left without a commit, so its destructor rolls back at the closing
        // brace. The checks stand after the block because they need that rollback to have
        // happened.
        db::Transaction t(connection);
        EXPECT_THROW(q.applyUpdates(), db::Error);
    }
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(rows().first(), QStringLiteral("1:UM:10")) << "the update applied before the failure is undone";
    EXPECT_TRUE(q.updatesPending());
    // Three fetched rows and the appended one, which the failure did not remove.
    EXPECT_EQ(q.recordCount(), 4);

    // The refused row is still the last one and still an insert. Filling in NOME is enough for the
    // retry to write both changes.
    q.last();
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("CINCO"));
    q.post();
    db::Transaction retry(connection);
    q.applyUpdates();
    retry.commit();
    q.commitUpdates();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1:UM:11"), QStringLiteral("2:DOIS:20"),
                                   QStringLiteral("3:TRES:30"), QStringLiteral("5:CINCO:")}));
}

// One change of each kind is cached: UM is edited, DOIS deleted and a row appended. Cancelling has
// to restore the old text, bring the deleted row back in its place and drop the new one.
TEST_F(QueryTest, CancellingTheCacheRestoresTheRowsAsFetched) {
    Query q;
    prepareCached(q);
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("MUDOU"));
    q.post();
    q.next();
    q.deleteRecord();
    q.append();
    q.fieldByName(QStringLiteral("ID")).setValue(9.0);
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("NOVO"));
    q.post();
    q.cancelUpdates();
    EXPECT_FALSE(q.updatesPending());
    QStringList seen;
    for (q.first(); !q.eof(); q.next()) seen << q.field(1).asString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("UM"), QStringLiteral("DOIS"), QStringLiteral("TRES")}));
}

TEST_F(QueryTest, WithoutCacheAPostWritesAtOnceAndAMissingRowIsAnError) {
    Query q;
    prepareCached(q);
    // With the cache switched off, post() runs the modify statement itself, with no applyUpdates()
    // to follow.
    q.setCachedUpdates(false);
    q.edit();
    // Text given to a numeric field is read with the decimal comma, so this stores 12.5.
    q.fieldByName(QStringLiteral("VALOR")).setValue(QStringLiteral("12,5"));
    q.post();
    EXPECT_EQ(rows().first(), QStringLiteral("1:UM:12,5"));

    // The row is removed behind the query's back. The query still shows it as its second row, but
    // the update by its ID now finds nothing.
    session->executeNative(QStringLiteral("DELETE FROM \"QUARO_PEC.ITEM\" WHERE ID = 2"));
    q.next();
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("SUMIU"));
    EXPECT_THROW(q.post(), db::Error) << "an update that finds no row must not read as saved";
    // The query stays in Edit after the failed post, so what was typed is not thrown away.
    EXPECT_EQ(q.state(), db::DataSetState::Edit);
}

TEST_F(QueryTest, ReadOnlyQueriesRefuseEdits) {
    // Neither cached updates nor update statements are set, so an edit would have nowhere to go
    // and both ways of starting one are refused.
    Query q;
    q.setSql(QStringLiteral("select * from quaro_pec.item"));
    q.open();
    EXPECT_THROW(q.edit(), db::Error);
    EXPECT_THROW(q.field(1).setValue(QStringLiteral("X")), db::Error);
}

TEST_F(QueryTest, DetachingNeverClosesTheAdoptedSessionAndClosesTheQueries) {
    Query q;
    q.setSql(QStringLiteral("select * from quaro_pec.item"));
    q.open();
    // Parameters can be changed only while the connection is not connected; the same kind of call
    // is accepted after detach().
    EXPECT_THROW(connection.setParams({QStringLiteral("LANGUAGE=3")}), db::Error);
    connection.detach();
    EXPECT_FALSE(q.isActive());
    EXPECT_FALSE(connection.isConnected());
    // The same name is given twice in different case. Names are compared without case and the
    // first one wins, so LANGUAGE is 3.
    connection.setParams({QStringLiteral("LANGUAGE=3"), QStringLiteral("language=2")});
    EXPECT_EQ(connection.param(QStringLiteral("Language")).value(), QStringLiteral("3"));
    connection.attach(session.get());
    session->executeNative(QStringLiteral("SELECT 1"));  // the session is still usable
    // The query was closed by detach() but kept its statement, so it opens again once a session is
    // attached.
    q.open();
    EXPECT_TRUE(q.isActive());
}

TEST(Connection, LogsInByItselfFromItsParametersAndRunsTheConnectEvent) {
    QTemporaryDir dir;
    db::Connection c(QStringLiteral("Proprio"));
    // No session is attached here: the connection opens its own from these parameters when the
    // first query on it opens. SERVER NAME is the path of the database file.
    c.setParams({QStringLiteral("SERVER NAME=") + dir.filePath(QStringLiteral("p.db")),
                 QStringLiteral("USER NAME=fulano")});
    QString seenUser;
    // The handler queries the very connection that is being opened, found by its name, so the
    // connection must already be usable when the event runs. User names read in upper case, as on
    // Oracle: fulano becomes FULANO.
    c.afterConnect = [&](db::Connection& conn) {
        Query q(nullptr, QStringLiteral("Proprio"));
        q.setSql(QStringLiteral("select user \"USER\" from dual"));
        q.open();
        seenUser = q.field(0).asString();
        (void)conn;
    };
    Query q(nullptr, QStringLiteral("Proprio"));
    q.setSql(QStringLiteral("select 1 X from dual"));
    q.open();
    EXPECT_EQ(seenUser, QStringLiteral("FULANO"));
}

TEST(Durability, ACommittedSaveSurvivesAndAFailedOneLeavesNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("d.db"));
    {
        // The block ends the first session, so the checks after it read what reached the file and
        // not anything held in memory.
        auto s = db::sqlite::SqliteSession::open(file);
        s->executeNative(QStringLiteral("CREATE TABLE \"QUARO.T\" (ID NUMERIC PRIMARY KEY)"));
        db::Connection c(QStringLiteral("Dur"));
        c.attach(s.get());
        Query q(nullptr, QStringLiteral("Dur"));
        q.setSql(QStringLiteral("insert into quaro.t values (:id)"));
        {
            db::Transaction t(c);
            q.setParam(QStringLiteral("id"), 1.0);
            q.execSql();
            t.commit();
        }
        {
            // The insert of 2 succeeds and the repeated key 1 fails. Without a commit, the end of
            // the block undoes both, so 2 must not be found later.
            db::Transaction t(c);
            q.setParam(QStringLiteral("id"), 2.0);
            q.execSql();
            q.setParam(QStringLiteral("id"), 1.0);
            EXPECT_THROW(q.execSql(), db::Error);
        }
        Query mode(nullptr, QStringLiteral("Dur"));
        mode.setSql(QStringLiteral("select 1 X from dual"));  // the session is fine after the rollback
        mode.open();
    }
    auto reopened = db::sqlite::SqliteSession::open(file);
    db::Connection c(QStringLiteral("Dur2"));
    c.attach(reopened.get());
    Query q(nullptr, QStringLiteral("Dur2"));
    // Count and maximum together settle it: one row whose id is 1 means the first save lasted and
    // the 2 is gone.
    q.setSql(QStringLiteral("select count(*) N, max(id) M from quaro.t"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 1);
    EXPECT_EQ(q.field(1).asInteger(), 1);
}

TEST_F(QueryTest, TheGridModelReadsInPagesAndFollowsTheCache) {
    // Adds the IDs 10 to 1009, which is 1000 rows; with the fixture's three, the list has 1003.
    session->executeNative(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 1009)"
                       " INSERT INTO \"QUARO_PEC.ITEM\" SELECT i, 'N' || i, i FROM n;"));
    Query q;
    prepareCached(q);
    db::QueryModel model(&q);
    model.setPageSize(100);
    // With pages of 100 rows the model must not have read the whole list yet; the loop then asks
    // for pages until none are left.
    EXPECT_LT(model.rowCount(), 1003);
    while (model.canFetchMore({})) model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 1003);
    // Rows count from zero, so 1002 is the last one, ID 1009; column 1 is NOME.
    EXPECT_EQ(model.data(model.index(1002, 1), Qt::DisplayRole).toString(), QStringLiteral("N1009"));
    q.first();
    q.deleteRecord();
    // A cached delete leaves the model at once, although nothing has been written, and cancelling
    // brings the row back.
    EXPECT_EQ(model.rowCount(), 1002);
    q.cancelUpdates();
    EXPECT_EQ(model.rowCount(), 1003);
}

TEST_F(QueryTest, ARollbackKeepsTheRowsAnOpenGridIsShowing) {
    session->executeNative(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 2009)"
                       " INSERT INTO \"QUARO_PEC.ITEM\" SELECT i, 'N' || i, i FROM n;"));
    Query list;
    list.setSql(QStringLiteral("select * from quaro_pec.item order by id"));
    // The list is opened but not read to its end. Its 2003 rows (2000 added and the fixture's
    // three) are counted only after the rollback, so rows not yet fetched must survive it too.
    list.open();
    connection.startTransaction();
    Query write;
    write.setSql(QStringLiteral("update quaro_pec.item set valor = 0"));
    write.execSql();
    connection.rollback();
    EXPECT_EQ(list.recordCount(), 2003);
}

}  // namespace

namespace {

// A statement that fails on a later row (here a conversion error at ITEM 3): the failure comes
// once, where it happened, and the result ends with the rows before it; reading on neither
// repeats the error nor starts the statement over (which would list rows twice).
TEST_F(QueryTest, AStatementFailingOnALaterRowFailsOnceAndEndsAfterTheRowsBeforeIt) {
    Query q;
    q.setSql(
        QStringLiteral("select ID, to_date(case when ID >= 3 then 'x' else '01/01/2020' end, 'DD/MM/YYYY') "
                       "as DIA from quaro_pec.item order by id"));
    q.open();
    // Counting reads every row and so meets the error at ID 3. The second count must neither throw
    // again nor restart: it gives the two rows before the failure.
    EXPECT_THROW(q.recordCount(), db::Error);
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_TRUE(q.allFetched());
    QStringList ids;
    for (q.first(); !q.eof(); q.next()) ids << q.field(0).asString();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

}  // namespace

namespace {

// A cached row is an update to write only while it differs from what the database holds: posted
// unchanged, or edited back to its stored values, nothing is pending and nothing is written.
TEST_F(QueryTest, ACachedRowPostedUnchangedOrEditedBackHasNothingToWrite) {
    Query q;
    prepareCached(q);
    q.edit();
    q.post();
    EXPECT_FALSE(q.updatesPending()) << "posted unchanged";

    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("OUTRO"));
    q.post();
    EXPECT_TRUE(q.updatesPending());

    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("UM"));
    // The text 10 is given for a stored number 10. The row must still count as unchanged, so the
    // comparison is by the field's value and not by how it was typed.
    q.fieldByName(QStringLiteral("VALOR")).setValue(QStringLiteral("10"));
    q.post();
    EXPECT_FALSE(q.updatesPending()) << "edited back to the stored values";

    q.edit();
    // After going back to nothing pending, a real change to the same row must still be noticed and
    // written.
    q.fieldByName(QStringLiteral("VALOR")).setValue(11);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(rows().at(0), QStringLiteral("1:UM:11"));
}

TEST_F(QueryTest, ACurrentRowWrittenAloneWithTheNoOpStatementTakesTheStoredValuesAndKeepsOtherEdits) {
    Query q;
    prepareCached(q);
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("UM LOCAL"));
    q.post();
    session->executeNative(QStringLiteral("UPDATE \"QUARO_PEC.ITEM\" SET NOME = 'DOIS NOVO' WHERE ID = 2"));

    // The row is refreshed as a list window does it: the statement that changes nothing stands
    // in for the modify statement while the database's values are copied in.
    q.moveTo(1);
    // A copy is taken because the statements are replaced below and must be put back afterwards.
    const db::UpdateSql proprias = *q.updateSql();
    db::UpdateSql semEfeito = proprias;
    // The statement changes nothing but still finds a row. That matters, because an update that
    // finds none is an error.
    semEfeito.modifySql = QStringList{QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")};
    q.setUpdateSql(semEfeito);
    q.edit();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("DOIS NOVO"));
    // Writes the current row alone, straight from its open edit. Its values become the stored
    // ones, while the edit of the first row stays in the cache.
    q.applyCurrentRow();
    // The real statements must be back before applyUpdates(), or the first row's edit would run as
    // the statement without effect and be lost.
    q.setUpdateSql(proprias);
    EXPECT_EQ(q.state(), db::DataSetState::Browse);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("DOIS NOVO"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).storedValue().toString(), QStringLiteral("DOIS NOVO"));
    ASSERT_TRUE(q.updatesPending()) << "the first row's edit is still to be written";

    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1:UM LOCAL:10"), QStringLiteral("2:DOIS NOVO:20"),
                                   QStringLiteral("3:TRES:30")}));

    // A row the database no longer has: the write fails and the edit stays cached for the user.
    session->executeNative(QStringLiteral("DELETE FROM \"QUARO_PEC.ITEM\" WHERE ID = 3"));
    q.moveTo(2);
    q.edit();
    q.fieldByName(QStringLiteral("VALOR")).setValue(31);
    EXPECT_THROW(q.applyCurrentRow(), db::Error);
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asInteger(), 31);
}

}  // namespace

// A fetched row kept compactly gives back each value as the cursor gave it: same type, same value.
TEST(PackedRow, GivesBackEveryValueWithItsType) {
    // The values cover integers from one byte up to the smallest 64-bit number, negative zero,
    // null and empty text, bytes with a zero among them, and times in local time and in UTC. The 7
    // is milliseconds, which must not be dropped.
    const QDateTime local(QDate(2024, 2, 29), QTime(23, 59, 58, 7));
    const QVector<QVariant> values{
        QVariant(),
        QVariant(qlonglong(0)),
        QVariant(qlonglong(-128)),
        QVariant(qlonglong(40000)),
        QVariant(qlonglong(-3000000000LL)),
        QVariant(std::numeric_limits<qlonglong>::min()),
        QVariant(2.5),
        QVariant(-0.0),
        QVariant(QStringLiteral("Fazenda São João")),
        QVariant(QString(200, QChar(u'x'))),
        QVariant(QString()),
        QVariant(QStringLiteral("")),
        QVariant(QByteArray("\0\1\2", 3)),
        QVariant(local),
        QVariant(QDateTime()),
        QVariant(QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC)),
        QVariant(7),  // an int is not a column value of the cursor: kept as it is
        QVariant(true),
    };
    const db::PackedRow row = db::PackedRow::pack(values);
    const QVector<QVariant> back = row.values();
    ASSERT_EQ(back.size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        // Each value is read both ways, alone by its index and as part of the whole row.
        for (const QVariant& v : {row.value(i), back[i]}) {
            // The type is checked separately because QVariant compares numbers of different types
            // by value: an int 7 equals a 64-bit 7.
            EXPECT_EQ(v.typeId(), values[i].typeId()) << i;
            EXPECT_EQ(v, values[i]) << i;
            EXPECT_EQ(v.isNull(), values[i].isNull()) << i;
        }
    }
    // Negative zero equals zero, so the comparison above cannot see a lost sign.
    EXPECT_TRUE(std::signbit(back[7].toDouble()));
    // An index one past the last value gives an invalid QVariant instead of reading beyond the
    // row.
    EXPECT_FALSE(row.value(int(values.size())).isValid());
}

namespace {

// A list read again after the window that edited its row closed stays on that record, found by
// the key of its update statements, so the row shown selected is the one a delete then takes. A
// different list (statement or parameter values), a record gone, or a re-read nobody asked to
// keep start on the first row.
TEST_F(QueryTest, AReReadKeepsTheCurrentRecordByKeyOnlyForTheSameList) {
    const struct {
        const char* name;
        std::function<void(Query&)> between;  // what happens between the close and the open
        bool keep;                            // keepRecordOnReread() before the close
        double expected;                      // ID of the current row after the open
    } cases[] = {
        {"SameList", [](Query&) {}, true, 3},
        {"NotAsked", [](Query&) {}, false, 1},
        {"OtherWorkstationAddedRowsBeforeIt",
         [this](Query&) {
             // The new ID 0 passes the filter and moves ID 3 from the third place to the fourth,
             // so finding it again proves the search goes by key and not by position.
             session->executeNative(QStringLiteral("INSERT INTO \"QUARO_PEC.ITEM\" VALUES (0,'ZERO',0)"));
         },
         true, 3},
        {"RecordGone",
         [this](Query&) {
             session->executeNative(QStringLiteral("DELETE FROM \"QUARO_PEC.ITEM\" WHERE ID = 3"));
         },
         true, 1},
        {"OtherParameterValue", [](Query& q) { q.setParam(QStringLiteral("minimo"), 1.0); }, true, 1},
        {"OtherStatement",
         [](Query& q) {
             // Ordered by name, DOIS comes first, so the expected ID 2 is simply the first row of
             // the changed list.
             QStringList sql = q.sql();
             sql.last() = QStringLiteral(" order by nome");
             q.setSql(sql);
         },
         true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database and some of them change it, so each begins by putting the
        // three rows back.
        session->executeNative(
            QStringLiteral("DELETE FROM \"QUARO_PEC.ITEM\";"
                           "INSERT INTO \"QUARO_PEC.ITEM\" VALUES (1,'UM',10),(2,'DOIS',20),"
                           "(3,'TRES',30);"));
        Query q;
        q.setSql(QStringList{QStringLiteral("select ID, NOME, VALOR from quaro_pec.item"),
                             QStringLiteral(" where id >= :minimo"), QStringLiteral(" order by id")});
        q.setParam(QStringLiteral("minimo"), 0.0);
        q.setCachedUpdates(true);
        // The delete statement alone is enough: its :OLD_ID names the key by which the record is
        // found again.
        q.setUpdateSql(db::UpdateSql{{}, {}, {QStringLiteral("delete quaro_pec.item where ID = :OLD_ID")}});
        db::QueryModel model(&q);
        q.open();
        q.moveTo(2);
        ASSERT_EQ(q.field(0).asFloat(), 3);
        if (c.keep)
            q.keepRecordOnReread();
        q.close();
        c.between(q);
        std::vector<int> moves;
        // Connected after the close, so only moves made by the coming open are recorded. A list
        // that starts on row 0 must report none.
        QObject::connect(&q, &Query::currentChanged, [&](int row) { moves.push_back(row); });
        q.open();
        EXPECT_EQ(q.field(0).asFloat(), c.expected);
        EXPECT_EQ(model.currentModelRow(), q.recNo()) << "the grid's model follows";
        EXPECT_EQ(moves.empty(), q.recNo() == 0) << "a grid hears of the move";
        // The wish is used up by the re-read: the next one starts on the first row.
        q.close();
        q.open();
        EXPECT_EQ(q.recNo(), 0);
    }
}

// The key a list is told apart by comes from its update statements: the "OLD_" parameters of the
// delete statement, else those of the modify statement's WHERE clause.
TEST(KeptRow, TheKeyFieldsAreThoseTheUpdateStatementsFindTheirRowBy) {
    // The delete statement has keys, ID and SEQ, so the modify statement's X is not looked at.
    EXPECT_EQ(
        db::keyFieldsOf(db::UpdateSql{{},
                                      {QStringLiteral("update t set A = :A where X = :OLD_X")},
                                      {QStringLiteral("delete t where ID = :OLD_ID and SEQ = :OLD_SEQ")}}),
        (QStringList{QStringLiteral("ID"), QStringLiteral("SEQ")}));
    // Without a delete statement the modify statement decides. OLD_B stands in its SET part and is
    // only a value to write, so X alone is the key.
    EXPECT_EQ(
        db::keyFieldsOf(db::UpdateSql{
            {}, {QStringLiteral("update t set A = :A, B = (select :OLD_B from dual) where X = :OLD_X")}, {}}),
        QStringList{QStringLiteral("X")});
    // Statements that hold nothing but a comment give no key.
    EXPECT_TRUE(db::keyFieldsOf(db::UpdateSql{{},
                                              {QStringLiteral("/* inserido para permitir alterar */")},
                                              {QStringLiteral("/* inserido para permitir excluir */")}})
                    .isEmpty());
}

TEST(Formats, ATypedDateIsReadWithOrWithoutItsSeparators) {
    // Day comes before month, so 1/2/2026 is 1 February. Without separators exactly eight digits
    // are needed, and seven or nine are refused. Days that do not exist, such as 29 February 2025,
    // and two-digit years are refused too.
    const struct {
        const char* typed;
        QDate expected;  // invalid: not a date
    } cases[] = {
        {"31/12/2026", QDate(2026, 12, 31)},
        {"31122026", QDate(2026, 12, 31)},
        {" 1/2/2026 ", QDate(2026, 2, 1)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"29022025", QDate()},
        {"31/04/2026", QDate()},
        {"3112202", QDate()},
        {"311220261", QDate()},
        {"31122026xy", QDate()},
        {"31/12/26", QDate()},
        {"", QDate()},
        {"00/00/0000", QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> read = db::parseTypedDate(QString::fromLatin1(c.typed));
        // An invalid QDate in the table stands for "refused", so a result must be present exactly
        // when the expected date is valid.
        EXPECT_EQ(read.has_value(), c.expected.isValid()) << c.typed;
        if (read) {
            EXPECT_EQ(*read, c.expected) << c.typed;
        }
    }
}

}  // namespace
