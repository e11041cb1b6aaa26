// Rewrites of translated queries that rely on the database's keys: where each applies and where it must
// not, every statement giving the same rows, in the same order, as its untouched translation.
#include "Engines.h"
#include "db/Errors.h"
#include "db/oracle/SchemaRewrites.h"
#include "db/postgres/OracleFunctions.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "db/sqlite/SqliteValues.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <algorithm>

using namespace db::sqlite;
using db::oracle::formsForBoundNumber;
using db::postgres::PostgresSession;
using testing_support::Engine;

namespace {

// Answers the translator's questions about names from a live session, so a translation made by
// hand sees the same tables and functions as that session. It keeps only a reference: the session
// must outlive it, which holds for the temporaries built inside the translation calls below.
template <typename Session>
class Names final : public Catalogue {
public:
    explicit Names(Session& s) : s_(s) {}
    bool isTable(const QString& name) const override { return s_.hasTable(name); }
    bool isFunction(const QString& name) const override { return s_.hasFunction(name); }

private:
    Session& s_;
};

// Every row of a native statement as text, in the order it comes.
QStringList rowsOf(SqliteSession& s, const QByteArray& sql) {
    // Stays null when the prepare fails. EXPECT_EQ only records the failure and goes on, so the
    // loop below tests the pointer before stepping, and sqlite3_finalize accepts null.
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(s.handle(), sql.constData(), -1, &stmt, nullptr), SQLITE_OK)
        << sqlite3_errmsg(s.handle()) << "\n"
        << sql.constData();
    QStringList rows;
    while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        // The column's type is read before its text, because sqlite3_column_text may convert the
        // value and the type is undefined after that. NULL becomes the word null, which keeps it
        // apart from an empty text.
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            row << (sqlite3_column_type(stmt, c) == SQLITE_NULL
                        ? QStringLiteral("null")
                        : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
        rows << row.join(QStringLiteral(" | "));
    }
    sqlite3_finalize(stmt);
    return rows;
}

// Picks the native interface by the session's real type. The call with a SqliteSession resolves to
// the overload above, so it does not recurse. Any other session must be a PostgresSession, or the
// reference cast throws std::bad_cast. Both branches write a row the same way, with values joined
// by a bar.
QStringList rowsOf(db::NativeSession& session, const QByteArray& sql) {
    if (auto* sqlite = dynamic_cast<SqliteSession*>(&session))
        return rowsOf(*sqlite, sql);
    // The text is already in the server's own dialect, so it goes straight to the connection and
    // past the session's translation. A failed statement yields a result with no tuples: the
    // expectation reports it and the loop adds nothing.
    PGresult* r = PQexec(dynamic_cast<PostgresSession&>(session).handle(), sql.constData());
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r) << sql.constData();
    QStringList rows;
    for (int i = 0; i < PQntuples(r); ++i) {
        QStringList row;
        for (int c = 0; c < PQnfields(r); ++c)
            row << (PQgetisnull(r, i, c) ? QStringLiteral("null") : QString::fromUtf8(PQgetvalue(r, i, c)));
        rows << row.join(QStringLiteral(" | "));
    }
    // A PGresult belongs to the caller and must be cleared, on failure as well.
    PQclear(r);
    return rows;
}

// A query as the engine's translation writes it before the rewrites, and as its session runs it.
struct Translations {
    QByteArray untouched, rewritten;
};
// The untouched text comes from calling the translator directly with the session's names; the
// rewritten one comes from the session's own translation. Comparing the two isolates what the
// schema rules changed. Only the first statement of each translation is taken, so the Oracle text
// passed in must hold a single query.
Translations translationsOf(db::NativeSession& session, const QString& oracle) {
    if (auto* sqlite = dynamic_cast<SqliteSession*>(&session))
        return {translateOracle(oracle, Names<SqliteSession>(*sqlite)).statements.front().sql,
                sqlite->translation(oracle).statements.front().sql};
    auto& pg = dynamic_cast<PostgresSession&>(session);
    // The general translator needs the server's dialect as an argument; the SQLite branch calls
    // the overload in db::sqlite, which takes only the names.
    return {db::oracle::translateOracle(oracle, Names<PostgresSession>(pg), db::postgres::dialect())
                .statements.front()
                .sql,
            pg.translation(oracle).statements.front().sql};
}

// Tables with keys of every kind the rules read, and rows that a wrong rewrite would show.
void loadFixture(db::NativeSession& s) {
    // The rows are chosen so that a wrong rewrite shows. Two entities are both called ANA,
    // property 1 has three history rows and two distances of 10 km, and CODIGO is unique but null
    // in three rows. Postal code 79999-999 points to a missing city, and properties 4 and 5 have a
    // null and an unknown postal code, so the outer joins meet gaps. Changing a row here can
    // change the expected lists written out further down.
    testing_support::executeNative(s, QStringLiteral(R"(
        CREATE TABLE "QUARO_VEN.ENTIDADE"(ID_ENTIDADE NUMERIC NOT NULL PRIMARY KEY, NOME VARCHAR2(60) NOT NULL);
        CREATE TABLE "QUARO_FIN.CIDADE"(ID_CIDADE NUMERIC NOT NULL PRIMARY KEY, DESCRICAO VARCHAR2(60));
        CREATE TABLE "QUARO_FIN.CEP"(CEP VARCHAR2(9) NOT NULL PRIMARY KEY, CODIGO_CIDADE NUMERIC);
        CREATE TABLE "QUARO_PEC.PROPRIEDADE_RURAL"(ID_PROPRIEDADE_RURAL NUMERIC NOT NULL PRIMARY KEY,
            ID_ENTIDADE NUMERIC NOT NULL, DESCRICAO VARCHAR2(60), CEP VARCHAR2(9), CODIGO NUMERIC UNIQUE);
        CREATE TABLE "QUARO_PEC.HISTORICO"(SEQ NUMERIC NOT NULL PRIMARY KEY, ID_PROPRIEDADE_RURAL NUMERIC,
            TIPO VARCHAR2(1));
        CREATE TABLE "QUARO_PEC.DISTANCIA"(ID_PROPRIEDADE_RURAL NUMERIC NOT NULL, EMPRESA NUMERIC NOT NULL,
            KM NUMERIC, PRIMARY KEY (ID_PROPRIEDADE_RURAL, EMPRESA));
        CREATE VIEW "QUARO_PEC.V_PROPRIEDADE" AS SELECT * FROM "QUARO_PEC.PROPRIEDADE_RURAL";
        INSERT INTO "QUARO_VEN.ENTIDADE" VALUES (1, 'ANA'), (2, 'ANA'), (3, 'BRUNO');
        INSERT INTO "QUARO_FIN.CIDADE" VALUES (10, 'CAMPO GRANDE'), (11, 'CAMPO GRANDE');
        INSERT INTO "QUARO_FIN.CEP" VALUES ('79000-000', 10), ('79001-000', 11), ('79999-999', 99);
        INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL" VALUES
            (1, 1, 'FAZENDA', '79000-000', NULL), (2, 1, 'FAZENDA', '79001-000', NULL),
            (3, 2, 'SITIO', '79999-999', 7), (4, 3, NULL, NULL, 8), (5, 3, NULL, '01000-000', NULL);
        INSERT INTO "QUARO_PEC.HISTORICO" VALUES (1, 1, 'B'), (2, 1, 'D'), (3, 1, 'B'), (4, 3, 'B');
        INSERT INTO "QUARO_PEC.DISTANCIA" VALUES (1, 1, 10), (1, 2, 10), (2, 1, 5);
        INSERT INTO "QUARO_FIN.CIDADE" VALUES (5, 'CINCO');
        INSERT INTO "QUARO_FIN.CEP" VALUES ('5', 5), ('05', 5), ('5.0', 5), (' 5', 5), ('5e0', 5);)"));
}

// Every row of a statement run through the session with its parameters, or its error.
QStringList rowsThroughSession(db::NativeSession& s, const QString& sql, const db::ParamValues& params) {
    QStringList rows;
    // An error thrown by execute or by a later fetch is caught here, and rows gathered before it
    // are discarded. The result is then one line starting with "error: ", which cannot be confused
    // with an empty result.
    try {
        const auto cursor = s.execute(sql, params);
        QVector<QVariant> row;
        while (cursor->fetch(row)) {
            QStringList values;
            for (const QVariant& v : row) values << (v.isNull() ? QStringLiteral("null") : v.toString());
            rows << values.join(QStringLiteral(" | "));
        }
    } catch (const db::Error& e) {
        rows = QStringList{QStringLiteral("error: ") + e.message()};
    }
    return rows;
}

// One query and what is expected of its rewritten text. The name appears only in failure messages,
// and acrossKinds defaults to false so that most cases can leave it out.
struct RewriteCase {
    const char* name;
    const char* sql;
    bool dropsDistinct;
    // A text column compared with a number: SQLite reads the text as a number, as Oracle does; the
    // server refuses the comparison (it converts neither side by itself), so it runs only there.
    bool acrossKinds = false;
};

// The rules on every engine, on the statement each engine's translation writes, over the fixture.
class RewriteOnEngine : public ::testing::TestWithParam<Engine> {
protected:
    // Google Test builds a new fixture object for each test and engine, so the tables are loaded
    // again each time. The engine requirement stands before the session is opened because the
    // later steps depend on that engine.
    void SetUp() override {
        QUARO_REQUIRE_ENGINE(GetParam());
        s = testing_support::openEngine(GetParam());
        loadFixture(*s);
    }

    std::unique_ptr<db::NativeSession> s;
};

// DISTINCT is redundant when the select list holds a key that cannot be null and each other table
// is joined on its whole key by a condition that must hold: a driving row then appears at most
// once. The cases that must not apply each break one part of that reasoning.
TEST_P(RewriteOnEngine, DistinctIsDroppedOnlyOverAKeyOfTheDrivingTable) {
    // Worked from the fixture: without DISTINCT, the history join would list property 1 three
    // times, and the join on half of the composite key would give "1 | 10" twice. The list without
    // a key has five joined rows but three distinct ones, as ANA with FAZENDA and BRUNO with null
    // each come twice. For the nullable unique key, properties 1 and 2 both give a null code with
    // entity 1, so five rows become four.
    const RewriteCase cases[] = {
        // ---- applies ----
        {"key with a many-to-one inner join",
         "select distinct p.id_propriedade_rural, e.nome from quaro_pec.propriedade_rural p, "
         "quaro_ven.entidade e "
         "where e.id_entidade = p.id_entidade order by e.nome, p.id_propriedade_rural",
         true},
        {"key with a chain of outer joins on their keys",
         "select distinct p.id_propriedade_rural id, c.descricao from quaro_pec.propriedade_rural p, "
         "quaro_fin.cep cep, quaro_fin.cidade c where p.cep = cep.cep(+) and cep.codigo_cidade = "
         "c.id_cidade(+) "
         "order by c.descricao, id",
         true},
        {"inside a sub-select the outer query sorts",
         "select * from (select distinct e.nome pecuarista, p.id_propriedade_rural, p.descricao "
         "from quaro_pec.propriedade_rural p, quaro_ven.entidade e where p.id_entidade = e.id_entidade "
         "and p.id_propriedade_rural > 1) order by pecuarista, descricao, id_propriedade_rural",
         true},
        {"a select-list expression beside the key",
         "select distinct p.id_propriedade_rural, nvl(p.descricao, 'SEM NOME') nome, "
         "(select count(*) from quaro_pec.historico h where h.id_propriedade_rural = p.id_propriedade_rural) "
         "n "
         "from quaro_pec.propriedade_rural p order by 2, 1",
         true},
        {"a condition with CASE and BETWEEN beside the joins (DECODE is a CASE on the server)",
         "select distinct p.id_propriedade_rural, e.nome from quaro_pec.propriedade_rural p, "
         "quaro_ven.entidade e where p.id_entidade = decode(0, 0, p.id_entidade, 0) and "
         "e.id_entidade = p.id_entidade and p.id_propriedade_rural between 1 and 4 order by 1",
         true},
        // ---- must not apply ----
        {"a join that multiplies rows (history of a property)",
         "select distinct p.id_propriedade_rural, p.descricao from quaro_pec.propriedade_rural p, "
         "quaro_pec.historico h where h.id_propriedade_rural = p.id_propriedade_rural order by 1",
         false},
        {"a join on part of a composite key",
         "select distinct p.id_propriedade_rural, d.km from quaro_pec.propriedade_rural p, "
         "quaro_pec.distancia d "
         "where d.id_propriedade_rural = p.id_propriedade_rural order by 1, 2",
         false},
        {"a select list without a key",
         "select distinct e.nome, p.descricao from quaro_pec.propriedade_rural p, quaro_ven.entidade e "
         "where e.id_entidade = p.id_entidade order by 1, 2",
         false},
        {"a unique key that may be null",
         "select distinct p.codigo, p.id_entidade from quaro_pec.propriedade_rural p order by 1, 2", false},
        {"the key only inside an expression",
         "select distinct p.id_propriedade_rural * 0 z, e.nome from quaro_pec.propriedade_rural p, "
         "quaro_ven.entidade e where e.id_entidade = p.id_entidade order by 1, 2",
         false},
        {"a join condition under OR",
         "select distinct p.id_propriedade_rural, e.nome from quaro_pec.propriedade_rural p, "
         "quaro_ven.entidade e "
         "where e.id_entidade = p.id_entidade or e.id_entidade = 3 order by 1, 2",
         false},
        {"a join only inside a CASE",
         "select distinct p.id_propriedade_rural, e.nome from quaro_pec.propriedade_rural p, "
         "quaro_ven.entidade e "
         "where case when e.id_entidade = p.id_entidade and 1 = 1 then 1 else 0 end = 1 order by 1, 2",
         false},
        {"a view, whose keys are not known",
         "select distinct v.id_propriedade_rural, v.descricao from quaro_pec.v_propriedade v order by 1",
         false},
        {"a sub-select in FROM",
         "select distinct x.id_propriedade_rural from (select p.id_propriedade_rural from "
         "quaro_pec.propriedade_rural p, quaro_pec.historico h where h.id_propriedade_rural = "
         "p.id_propriedade_rural) x order by 1",
         false},
        {"an aggregate",
         "select distinct count(*) n, max(p.id_propriedade_rural) m from quaro_pec.propriedade_rural p",
         false},
        {"grouped rows",
         "select distinct p.id_entidade, count(*) n from quaro_pec.propriedade_rural p group by "
         "p.id_entidade "
         "order by 1",
         false},
        {"a text key compared with a number ('5', '05', '5.0', ' 5' and '5e0' all read as 5)",
         "select distinct c.id_cidade, c.descricao from quaro_fin.cidade c, quaro_fin.cep cep "
         "where cep.cep = c.id_cidade order by 1",
         false, true},
        {"a number key compared with a text",
         "select distinct cep.cep, c.descricao from quaro_fin.cep cep, quaro_fin.cidade c "
         "where c.id_cidade = cep.cep order by 1",
         false, true},
    };
    for (const RewriteCase& c : cases) {
        // PostgreSQL has no comparison between a text and a numeric column, so these cases would
        // fail there before any rule could be judged.
        if (c.acrossKinds && GetParam() != Engine::SQLite)
            continue;
        const auto [untouched, rewritten] = translationsOf(*s, QString::fromUtf8(c.sql));
        // The search is case-sensitive and covers the whole statement, so it also finds a DISTINCT
        // inside a sub-select. It relies on the translation writing the two keywords in capitals
        // with one space between them.
        EXPECT_EQ(!rewritten.contains("SELECT DISTINCT"), c.dropsDistinct) << c.name << "\n"
                                                                           << rewritten.constData();
        // Without this check, a translation that spelled the clause differently would make the
        // cases expecting a dropped DISTINCT pass with no rewrite at all. ASSERT ends the test
        // here, as the remaining comparisons would prove nothing.
        ASSERT_TRUE(untouched.contains("SELECT DISTINCT")) << c.name;
        // Across kinds the session compares the text as a number, as Oracle does, and the fixture's
        // postal codes that are no number make the statement fail with ORA-01722 there, while the
        // bare translation compares as SQLite does: the rows are compared where the kinds agree.
        if (c.acrossKinds)
            continue;
        // The untouched statement supplies the expected rows, and they must not be empty, since
        // two empty lists would agree whatever the rewrite did. The lists are compared position by
        // position, so a changed order fails just like a missing or repeated row.
        const QStringList expected = rowsOf(*s, untouched);
        EXPECT_FALSE(expected.isEmpty()) << c.name;
        EXPECT_EQ(rowsOf(*s, rewritten), expected) << c.name;
    }
}

// An inner ORDER BY is wasted work once the outer query sorts the rows itself. In both cases that
// apply, the outer order is on the property's key, so there are no ties the inner order could
// settle. The others lack an outer order, aggregate the rows, or join the sub-select to a table.
TEST_P(RewriteOnEngine, ASubSelectsOrderIsDroppedOnlyUnderAnOrderThatDecidesAlone) {
    struct Case {
        const char* name;
        const char* sql;
        bool dropsInnerOrder;
    } cases[] = {
        // ---- applies ----
        {"a grid's title click over the window's ordered statement",
         "select * from (select p.id_propriedade_rural, p.descricao nome from "
         "quaro_pec.propriedade_rural p "
         "order by p.descricao desc, p.id_propriedade_rural) order by id_propriedade_rural desc",
         true},
        {"an aliased sub-select with a condition around it",
         "select x.id_propriedade_rural from (select p.id_propriedade_rural, p.cep from "
         "quaro_pec.propriedade_rural p order by p.cep) x where x.id_propriedade_rural > 1 order by 1",
         true},
        // ---- must not apply ----
        {"no order of its own around it: the inner order is the list's order",
         "select * from (select p.id_propriedade_rural from quaro_pec.propriedade_rural p "
         "order by 1 desc)",
         false},
        {"an aggregate around it (one that reads the rows in the order they come would see another order)",
         "select max(id_propriedade_rural) ids from (select p.id_propriedade_rural from "
         "quaro_pec.propriedade_rural p order by 1 desc) order by 1",
         false},
        {"the sub-select beside a table",
         "select x.id_propriedade_rural, e.nome from (select p.id_propriedade_rural, p.id_entidade "
         "from quaro_pec.propriedade_rural p order by 1 desc) x, quaro_ven.entidade e "
         "where e.id_entidade = x.id_entidade order by 1",
         false},
    };
    for (const Case& c : cases) {
        const auto [untouched, rewritten] = translationsOf(*s, QString::fromUtf8(c.sql));
        // The outer ORDER BY remains after the rewrite, so looking for the words would not tell
        // the texts apart. The occurrences are counted instead: for the title click they must fall
        // from two to one.
        EXPECT_EQ(rewritten.count("ORDER BY") < untouched.count("ORDER BY"), c.dropsInnerOrder)
            << c.name << "\n"
            << rewritten.constData();
        const QStringList expected = rowsOf(*s, untouched);
        EXPECT_FALSE(expected.isEmpty()) << c.name;
        EXPECT_EQ(rowsOf(*s, rewritten), expected) << c.name;
    }
}

// Rewrites may remove a parameter's only use (the filter's form for 0, a dropped inner ORDER BY):
// the statement still takes every parameter, each with its own value, wherever it stands.
TEST_P(RewriteOnEngine, EveryParameterStaysBindableWithItsOwnValue) {
    // DECODE makes the filter optional: for :k = 0 the column is compared with itself, and for
    // another value with :k. ID_ENTIDADE is NOT NULL, so 0 lets each property through here. The
    // limit stands after the filter and must keep its own value when a use of :k disappears.
    const QString afterTheFilter = QStringLiteral(
        "select p.id_propriedade_rural from quaro_pec.propriedade_rural p "
        "where p.id_entidade = decode(:k, 0, p.id_entidade, :k) and p.id_propriedade_rural < :lim order by "
        "1");
    // The same filter with its sides swapped and another parameter ahead of it, so :k is no longer
    // the first parameter. A form that assumed a fixed position would mix up :min and :k.
    const QString beforeTheFilter = QStringLiteral(
        "select p.id_propriedade_rural from quaro_pec.propriedade_rural p "
        "where p.id_propriedade_rural > :min and decode(:k, 0, p.id_entidade, :k) = p.id_entidade order by "
        "1");
    // Two optional filters between a floor and a ceiling: four parameters, of which either
    // filter's may be 0 on its own. This shows whether settling one filter disturbs the values of
    // the other three.
    const QString twoFilters = QStringLiteral(
        "select p.id_propriedade_rural from quaro_pec.propriedade_rural p "
        "where p.id_propriedade_rural >= :min and p.id_entidade = decode(:e, 0, p.id_entidade, :e) "
        "and p.id_propriedade_rural = decode(:p, 0, p.id_propriedade_rural, :p) "
        "and p.id_propriedade_rural <= :max order by 1");
    // The only use of :ord is in the inner ORDER BY. When the outer order makes that clause
    // disappear, the caller still passes the parameter, and :skip must still receive its own
    // value.
    const QString innerOrder = QStringLiteral(
        "select * from (select p.id_propriedade_rural id, p.descricao from quaro_pec.propriedade_rural p "
        "order by decode(:ord, 1, p.descricao, p.cep)) x where x.id <> :skip order by 1");
    // Brings both rules together: the filter on :k may change form while the clause holding the
    // only :ord is dropped, with :skip between them.
    const QString filterUnderInnerOrder = QStringLiteral(
        "select * from (select p.id_propriedade_rural id from quaro_pec.propriedade_rural p "
        "where p.id_entidade = decode(:k, 0, p.id_entidade, :k) and p.id_propriedade_rural <> :skip "
        "order by decode(:ord, 1, p.descricao, p.cep)) order by 1");
    // Builds a named parameter. The names are passed in capitals although the queries write them
    // in small letters.
    const auto v = [](const char* name, const QVariant& value) {
        return db::ParamValue{QString::fromLatin1(name), value};
    };
    // The expected rows are written out from the fixture. With MIN 4 and K 3, producer 3 owns
    // properties 4 and 5, and only 5 lies above the floor; were the two values swapped, no row
    // would come. With E 3 and P 2 the list is empty, because property 2 belongs to producer 1.
    const struct {
        const char* name;
        QString sql;
        db::ParamValues params;
        QStringList rows;
    } cases[] = {
        {"every producer, below a limit", afterTheFilter, {v("K", 0), v("LIM", 4)}, {"1", "2", "3"}},
        {"one producer, below a limit", afterTheFilter, {v("K", 3), v("LIM", 5)}, {"4"}},
        {"another producer, a lower limit", afterTheFilter, {v("K", 1.0), v("LIM", 2)}, {"1"}},
        {"above a floor, every producer", beforeTheFilter, {v("MIN", 3), v("K", 0)}, {"4", "5"}},
        {"above a floor, one producer", beforeTheFilter, {v("MIN", 4), v("K", 3)}, {"5"}},
        {"no key fixed",
         twoFilters,
         {v("MIN", 1), v("E", 0), v("P", 0), v("MAX", 5)},
         {"1", "2", "3", "4", "5"}},
        {"the first key fixed", twoFilters, {v("MIN", 2), v("E", 1), v("P", 0), v("MAX", 5)}, {"2"}},
        {"the second key fixed", twoFilters, {v("MIN", 1), v("E", 0), v("P", 4), v("MAX", 5)}, {"4"}},
        {"keys that exclude each other", twoFilters, {v("MIN", 1), v("E", 3), v("P", 2), v("MAX", 5)}, {}},
        {"no key fixed, a ceiling",
         twoFilters,
         {v("MIN", 1), v("E", 0), v("P", 0), v("MAX", 3)},
         {"1", "2", "3"}},
        {"an order parameter the outer order replaces",
         innerOrder,
         {v("ORD", 1), v("SKIP", 3)},
         {"1 | FAZENDA", "2 | FAZENDA", "4 | null", "5 | null"}},
        {"the same, other values",
         innerOrder,
         {v("ORD", 2), v("SKIP", 1)},
         {"2 | FAZENDA", "3 | SITIO", "4 | null", "5 | null"}},
        {"a filter and an order parameter, every producer",
         filterUnderInnerOrder,
         {v("K", 0), v("SKIP", 2), v("ORD", 1)},
         {"1", "3", "4", "5"}},
        {"a filter and an order parameter, one producer",
         filterUnderInnerOrder,
         {v("K", 1), v("SKIP", 2), v("ORD", 1)},
         {"1"}},
    };
    for (const auto& c : cases) {
        const auto [untouched, rewritten] = translationsOf(*s, c.sql);
        // A parameter number of 0 is read as "no such filter in this statement". SQLite numbers
        // its parameters from 1, so 0 cannot collide with a real one.
        const bool filterRewritten = formsForBoundNumber(rewritten).parameter != 0;
        const bool orderDropped = rewritten.count("ORDER BY") < untouched.count("ORDER BY");
        // The statement meets a rule on this engine (the server folds DECODE itself).
        EXPECT_TRUE(orderDropped || filterRewritten || GetParam() == Engine::PostgreSQL) << c.name;
        // The Oracle text goes through the session with its parameters, so this covers
        // translation, choice of form and binding together. A binding error arrives as an error
        // line and therefore fails even the case that expects no rows.
        EXPECT_EQ(rowsThroughSession(*s, c.sql, c.params), c.rows) << c.name << "\n" << rewritten.constData();
    }
}

// Runs each TEST_P above once per engine. The tests declared with TEST further down open their own
// SQLite database in memory and are not repeated.
INSTANTIATE_TEST_SUITE_P(Engines, RewriteOnEngine, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) {
                             // Google Test builds the test's name from this text, so it must be
                             // unique for each engine and hold only letters, digits and
                             // underscores.
                             return std::string(testing_support::engineName(info.param));
                         });

// The rows of a translated statement with one value bound to all its parameters, or its error.
QStringList runUntouched(SqliteSession& s, const QByteArray& sql, const QVariant& value) {
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(s.handle(), sql.constData(), -1, &stmt, nullptr), SQLITE_OK)
        << sql.constData();
    // SQLite parameters are numbered from 1. Binding the one value at each position works whether
    // the translation shares a number between the uses of :k or gives them separate ones. A
    // statement without parameters skips the loop.
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) bindValue(stmt, i, value);
    QStringList rows;
    int rc;
    // Only the first column is kept, which is enough because the queries put their identifying
    // column there. The last return code is kept too, since it tells a finished statement from a
    // failed one.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    // A failure replaces the rows read so far with the single word error. runThroughSession does
    // the same, so the two lists agree when both ways fail, whatever their messages say.
    if (rc != SQLITE_DONE)
        rows = QStringList{QStringLiteral("error")};
    sqlite3_finalize(stmt);
    return rows;
}

// The counterpart of runUntouched: the Oracle text goes through the session, with the value passed
// once under the name K. It also keeps only the first column, so the two results can be compared
// directly.
QStringList runThroughSession(SqliteSession& s, const QString& sql, const QVariant& value) {
    QStringList rows;
    try {
        const auto cursor = s.execute(sql, {{QStringLiteral("K"), value}});
        QVector<QVariant> row;
        while (cursor->fetch(row)) rows << row.front().toString();
    } catch (const db::Error&) {
        rows = QStringList{QStringLiteral("error")};
    }
    return rows;
}

// The filter may be replaced only where it is a term that must hold by itself, because there a
// null and a false condition both reject the row. The test checks where the form is offered and
// that the session's rows match the untouched translation for each value.
TEST(SchemaRewrites, FilterByAnOptionalKeyTakesTheFormOfTheBoundValue) {
    auto s = SqliteSession::open(QStringLiteral(":memory:"));
    // SQLite keeps a text that is no number as text even in a NUMERIC column, and a blob as a
    // blob. Column C therefore holds all five storage classes: integer, real, text, blob and NULL.
    s->executeNative(QStringLiteral(R"(
        CREATE TABLE "QUARO_PEC.T"(ID NUMERIC NOT NULL PRIMARY KEY, C NUMERIC, D NUMERIC);
        INSERT INTO "QUARO_PEC.T" VALUES (1, 3, 1), (2, 0, 2), (3, NULL, 3), (4, '', 4), (5, 2.5, 5),
            (6, 'abc', 6), (7, x'', 7), (8, 3, 8);)"));
    // Under NOT with :k = 0, row 3 has a null C: the comparison is null, its negation is null too,
    // and the row stays out. A form giving false there would let the row in. With the constant 3
    // as default, binding 2.5 must find rows 1 and 8, not row 5, so that default cannot be treated
    // as the parameter.
    const struct {
        const char* name;
        const char* sql;
        bool applies;
    } cases[] = {
        // ---- applies ----
        {"the browse window's filter",
         "select t.id from quaro_pec.t t where t.c = decode(:k, 0, t.c, :k) order by 1", true},
        {"sides swapped, beside another term",
         "select t.id from quaro_pec.t t where t.id > 1 and decode(:k, 0, t.c, :k) = t.c order by 1", true},
        {"inside a sub-select",
         "select * from (select t.id from quaro_pec.t t where t.c = decode(:k, 0, t.c, :k) and t.id < 8) "
         "order "
         "by 1",
         true},
        // ---- must not apply ----
        {"under OR",
         "select t.id from quaro_pec.t t where t.c = decode(:k, 0, t.c, :k) or t.id = 1 order by 1", false},
        {"under NOT, where NULL and false differ",
         "select t.id from quaro_pec.t t where not (t.c = decode(:k, 0, t.c, :k)) order by 1", false},
        {"another column in the default",
         "select t.id from quaro_pec.t t where t.c = decode(:k, 0, t.d, :k) order by 1", false},
        {"another search value",
         "select t.id from quaro_pec.t t where t.c = decode(:k, 1, t.c, :k) order by 1", false},
        {"a constant instead of the parameter",
         "select t.id from quaro_pec.t t where t.c = decode(:k, 0, t.c, 3) order by 1", false},
    };
    // Covers whole and fractional numbers, three spellings of zero, null, texts with and without a
    // number, and a boolean. The value's type matters as well as its size, which is why 3, 3.0 and
    // the text 3 are separate entries.
    const QVariant values[] = {
        0, 0.0, -0.0, 3, 3.0, 2.5, QVariant(), QString(), QStringLiteral("3"), QStringLiteral("abc"), false};
    for (const auto& c : cases) {
        const QString oracle = QString::fromUtf8(c.sql);
        const QByteArray untouched = translateOracle(oracle, Names<SqliteSession>(*s)).statements.front().sql;
        // Whether a rule applies is judged once per statement, before a value is known. The form
        // to run depends on the bound value, which the loop below varies.
        EXPECT_EQ(formsForBoundNumber(s->translation(oracle).statements.front().sql).parameter != 0,
                  c.applies)
            << c.name;
        for (const QVariant& v : values)
            EXPECT_EQ(runThroughSession(*s, oracle, v), runUntouched(*s, untouched, v))
                << c.name << " with " << v.toString().toStdString() << " (" << v.typeName() << ")";
    }
}

// A list's tail is read in its order reversed, and its count without its order: the same rows, last
// first, and as many; where the order is not one plain clause the reversed form is refused.
TEST(SchemaRewrites, TheResultOrderReversedGivesTheRowsLastFirstAndDroppedKeepsTheCount) {
    auto s = SqliteSession::open(QStringLiteral(":memory:"));
    s->executeNative(QStringLiteral(R"(
        CREATE TABLE "QUARO_PEC.T"(ID NUMERIC NOT NULL PRIMARY KEY, C NUMERIC, D VARCHAR2(10));
        INSERT INTO "QUARO_PEC.T" VALUES (1, 3, 'b'), (2, NULL, 'a'), (3, 1, NULL), (4, 3, 'a'), (5, NULL, 'c');)"));
    // Each ordered query ends in a unique column or sorts unique groups, so its sequence has no
    // ties and its exact reverse is defined. For C ascending with nulls last, D descending with
    // nulls first, then ID, the rows come as 3, 1, 4, 5, 2. The reverse, 2, 5, 4, 1, 3, needs both
    // the directions and the places of the nulls turned round.
    const struct {
        const char* sql;
        bool reversible;
    } cases[] = {
        {"select t.id from quaro_pec.t t order by t.id", true},
        {"select t.id from quaro_pec.t t order by t.c desc, t.id", true},
        {"select t.id from quaro_pec.t t order by t.c asc nulls last, t.d desc nulls first, t.id", true},
        {"select * from (select t.id, t.c from quaro_pec.t t where t.id > 1 order by t.c, t.id)", true},
        {"select * from (select t.id, t.d from quaro_pec.t t order by t.d, t.id) x where x.id < 5", true},
        {"select * from (select t.id from quaro_pec.t t order by nvl(t.c, 9) * 2, t.id) x order by 1 desc",
         true},
        {"select t.id from quaro_pec.t t", false},
        {"select t.id from quaro_pec.t t where rownum <= 3 order by t.id", false},
        {"select t.c, count(*) from quaro_pec.t t group by t.c order by t.c", true},
    };
    for (const auto& c : cases) {
        const QByteArray sql = s->translation(QString::fromUtf8(c.sql)).statements.front().sql;
        // These statements have no parameters, so the null value passed along is never bound.
        QStringList forward = runUntouched(*s, sql, QVariant());
        const QByteArray reversed = db::oracle::withResultOrderReversed(sql);
        // An empty text is how the function refuses. That must happen exactly for the query
        // without an order and the one limited by ROWNUM; the row comparison is then skipped.
        EXPECT_EQ(!reversed.isEmpty(), c.reversible) << c.sql;
        if (!reversed.isEmpty()) {
            std::reverse(forward.begin(), forward.end());
            EXPECT_EQ(runUntouched(*s, reversed, QVariant()), forward) << c.sql << "\n"
                                                                       << reversed.constData();
        }
        // Dropping the order is checked for each query, including those whose order cannot be
        // reversed.
        const QByteArray unordered = db::oracle::withoutResultOrder(sql);
        QStringList all = runUntouched(*s, unordered, QVariant()),
                    expected = runUntouched(*s, sql, QVariant());
        // Without an ORDER BY the rows may come in any sequence, so both lists are sorted before
        // the comparison. Duplicates survive the sort, so a lost or repeated row still shows.
        all.sort();
        expected.sort();
        EXPECT_EQ(all, expected) << c.sql << "\n" << unordered.constData();
    }
}

// Whether DISTINCT can go depends on keys that may change while the session is open. The same text
// is therefore translated before a key exists, while it exists and after it is gone.
TEST(SchemaRewrites, AreMadeAgainForTheSchemaTheStatementRunsOn) {
    auto s = SqliteSession::open(QStringLiteral(":memory:"));
    s->executeNative(QStringLiteral(R"(
        CREATE TABLE "QUARO_PEC.A"(ID NUMERIC NOT NULL PRIMARY KEY, X NUMERIC);
        CREATE TABLE "QUARO_PEC.B"(ID NUMERIC NOT NULL, Y NUMERIC);
        INSERT INTO "QUARO_PEC.A" VALUES (1, 1);
        INSERT INTO "QUARO_PEC.B" VALUES (1, 5);)"));
    const QString sql = QStringLiteral(
        "select distinct a.id, b.y from quaro_pec.a a, quaro_pec.b b where b.id = a.id order by 1");
    // B.ID is NOT NULL but not unique yet, so one A row could meet several B rows and DISTINCT has
    // to stay. This first call also makes the session translate the text before the schema
    // changes.
    EXPECT_TRUE(s->translation(sql).statements.front().sql.contains("DISTINCT"));
    // B.ID becomes a key: the cached translation is dropped and the rule now applies.
    s->executeNative(QStringLiteral("CREATE UNIQUE INDEX \"QUARO_PEC.UX_B\" ON \"QUARO_PEC.B\" (ID)"));
    // A unique index on a NOT NULL column serves as a key just as a declared primary key does:
    // each A row now meets at most one B row.
    EXPECT_FALSE(s->translation(sql).statements.front().sql.contains("DISTINCT"));
    // And no longer once the key is gone and a second B row of the same A row comes in.
    s->executeNative(
        QStringLiteral("DROP INDEX \"QUARO_PEC.UX_B\"; INSERT INTO \"QUARO_PEC.B\" VALUES (1, 5)"));
    // The query is executed this time rather than only translated, so a stale translation would
    // show in the rows. B now holds (1, 5) twice, and the join without DISTINCT would return "1 |
    // 5" two times instead of once.
    const auto cursor = s->execute(sql, {});
    QVector<QVariant> row;
    int rows = 0;
    while (cursor->fetch(row)) ++rows;
    EXPECT_EQ(rows, 1);
}

}  // namespace
