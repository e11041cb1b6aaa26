// The registry's lists and report on a demo database give, through the schema-aware rewrites, the
// rows of their untouched translation in the same order, on every engine. Both texts run on the
// engine itself, each with the same values bound: the same rows, and row by row the same values of
// the columns the statement orders by (rows those leave tied come in no promised order: a plan
// without the de-duplication's sort may give them otherwise).
// QUARO_TEST_DEMO_SIZE sets the demo's size (default 2000; the demo of `make run` is 100 000).

#include "Engines.h"
#include "ThrowawayCluster.h"
#include "db/oracle/SchemaNames.h"
#include "db/oracle/SchemaRewrites.h"
#include "db/postgres/OracleFunctions.h"
#include "db/postgres/PostgresSession.h"
#include "db/postgres/PostgresValues.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "db/sqlite/SqliteValues.h"
#include "forms/TitleSort.h"
#include "productdb/ProductDatabase.h"
#include "productdb/server/ServerDatabase.h"
#include "registry/PropertyListStatements.h"
#include "registry/PropertyReportStatements.h"
#include "search/SearchSql.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string_view>

using testing_support::Engine;

namespace {

// Runs each list twice on one database, once as plainly translated and once as the session itself
// translates it, and checks that both give the same rows in the same order. The plain text comes
// from calling the translator directly with a catalogue that answers from the live session. The
// comparison picks the reader for the session's engine, and the reader reduces each row to two
// hashes, one of the whole row and one of its ordering columns. The test compares the ordering
// hashes in sequence first, and only then sorts the whole-row hashes to compare them as a set with
// duplicates.
template <typename Session>
class Names final : public db::oracle::Catalogue {
public:
    explicit Names(Session& s) : s_(s) {}
    bool isTable(const QString& name) const override { return s_.hasTable(name); }
    bool isFunction(const QString& name) const override { return s_.hasFunction(name); }

private:
    // Borrowed, not owned: the session has to outlive the catalogue, which here lives only for the
    // translation call it is passed to.
    Session& s_;
};

// Rows as hashes of their values' texts (NULL apart from ''), small enough to hold the whole
// report of the large demo: of the whole row, and of the columns the statement orders by.
struct Rows {
    // Filled in step, so entry i of both belongs to row i until the test sorts the first one.
    std::vector<size_t> whole, order;
};

// The positions of the named result columns; every name must be there.
std::vector<int> positions(const QStringList& names, int count, const std::function<QString(int)>& nameOf) {
    // Keeps the order of the names asked for, because the ordering key is built from the columns
    // in that sequence.
    std::vector<int> out;
    for (const QString& name : names) {
        int found = -1;
        // Stops at the first match, so when two result columns share a name the leftmost one
        // counts.
        for (int c = 0; c < count && found < 0; ++c)
            if (nameOf(c) == name)
                found = c;
        EXPECT_GE(found, 0) << "no result column " << name.toStdString();
        out.push_back(found);
    }
    return out;
}

// The closing \x02 keeps neighbouring values apart: "a","bc" and "ab","c" would otherwise both
// become "abc". NULL adds \x01N before it, while an empty string adds nothing. The text pointer
// may be null only when the flag is set, since a string_view cannot be built from a null pointer.
void addValue(std::string& row, const char* text, bool null) {
    row += null ? std::string_view("\x01N", 2) : std::string_view(text);
    row += '\x02';
}

// The values bound to a translation's parameters, in its order.
std::vector<const QVariant*> valuesFor(const db::oracle::Translation& t, const db::ParamValues& params) {
    // Entry k belongs to parameter number k + 1. These are pointers, not copies, so the values
    // they point to must stay alive until both texts have run.
    std::vector<const QVariant*> values;
    for (const QString& name : t.parameters) {
        values.push_back(db::findParam(params, name));
        EXPECT_NE(values.back(), nullptr) << name.toStdString();
    }
    return values;
}

Rows rowsOfSqlite(db::sqlite::SqliteSession& s, const QByteArray& sql,
                  const std::vector<const QVariant*>& values, const QStringList& orderColumns) {
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(s.handle(), sql.constData(), -1, &stmt, nullptr), SQLITE_OK)
        << sqlite3_errmsg(s.handle()) << "\n"
        << sql.constData();
    Rows rows;
    // A failed EXPECT does not leave the function, so a statement that did not prepare has to be
    // stopped here before its columns are asked for.
    if (stmt == nullptr)
        return rows;
    const std::vector<int> order = positions(orderColumns, sqlite3_column_count(stmt), [&](int c) {
        return QString::fromUtf8(sqlite3_column_name(stmt, c));
    });
    // The value is chosen by the number in the parameter's name, not by its position i: "?2" takes
    // values.at(1). A rewritten text may have dropped a parameter, and SQLite reports a gap in the
    // numbering as a null name, which is skipped.
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i)
        if (const char* name = sqlite3_bind_parameter_name(stmt, i))
            db::sqlite::bindValue(stmt, i, *values.at(size_t(QByteArray(name + 1).toInt() - 1)));
    int rc;
    const auto value = [&](std::string& into, int c) {
        addValue(into, reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                 sqlite3_column_type(stmt, c) == SQLITE_NULL);
    };
    // The last return code is kept because an error in mid-read also ends the loop; without the
    // check for SQLITE_DONE it would pass for a shorter result.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string row, key;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) value(row, c);
        for (int c : order) value(key, c);
        rows.whole.push_back(std::hash<std::string>{}(row));
        rows.order.push_back(std::hash<std::string>{}(key));
    }
    EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(s.handle());
    sqlite3_finalize(stmt);
    return rows;
}

// The text SQLite runs for the values bound: the optional key filter takes the form of its value.
QByteArray sqliteFormFor(const QByteArray& rewritten, const std::vector<const QVariant*>& values) {
    // Parameter numbers start at 1 and 0 means the text has no such filter, hence the early return
    // and the minus one below. A value that is neither null nor a number of either kind keeps the
    // general text.
    const db::oracle::BoundNumberForms forms = db::oracle::formsForBoundNumber(rewritten);
    if (forms.parameter == 0)
        return rewritten;
    switch (db::sqlite::numberKind(*values.at(size_t(forms.parameter - 1)))) {
        case db::sqlite::NumberKind::Zero:
            return forms.forZero;
        case db::sqlite::NumberKind::Other:
            return forms.forNumber;
        case db::sqlite::NumberKind::Null:
            return forms.forNull;
        case db::sqlite::NumberKind::None:
            break;
    }
    return rewritten;
}

// Counterpart of the SQLite reader for the server. Both texts are sent with the full list of
// values, even if the rewritten one uses fewer of them.
Rows rowsOfServer(db::postgres::PostgresSession& s, const QByteArray& sql,
                  const std::vector<const QVariant*>& values, const QStringList& orderColumns) {
    db::postgres::BoundParams bound = db::postgres::bindParams(values);
    // A parameter the text no longer names still needs a type.
    for (size_t k = 0; k < values.size(); ++k) {
        // A plain search for "$1" would also hit "$10" or "$12", so a match counts only if the
        // text ends there or the next character is not a digit. A rejected match moves the search
        // one character on.
        const QByteArray placeholder = '$' + QByteArray::number(qsizetype(k + 1));
        bool named = false;
        for (qsizetype at = sql.indexOf(placeholder); at >= 0 && !named;
             at = sql.indexOf(placeholder, at + 1))
            named =
                at + placeholder.size() >= sql.size() || !std::isdigit(uchar(sql[at + placeholder.size()]));
        if (!named)
            bound.types[k] = 25;  // text
    }
    // The final 0 asks for results as text, which the hashing relies on.
    PGresult* r = PQexecParams(s.handle(), sql.constData(), int(values.size()), bound.types.data(),
                               bound.values.data(), bound.lengths.data(), bound.formats.data(), 0);
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r) << sql.constData();
    Rows rows;
    const std::vector<int> order = positions(orderColumns, PQnfields(r), [&](int c) {
        // The server's name of a result column, read back as the module's reader names it.
        return db::oracle::oracleCaseName(QString::fromUtf8(PQfname(r, c)));
    });
    // PQgetvalue returns an empty string for NULL, so PQgetisnull is what keeps the two apart. A
    // failed query has no tuples, and the loop does not run.
    for (int i = 0; i < PQntuples(r); ++i) {
        std::string row, key;
        for (int c = 0; c < PQnfields(r); ++c) addValue(row, PQgetvalue(r, i, c), PQgetisnull(r, i, c));
        for (int c : order) addValue(key, PQgetvalue(r, i, c), PQgetisnull(r, i, c));
        rows.whole.push_back(std::hash<std::string>{}(row));
        rows.order.push_back(std::hash<std::string>{}(key));
    }
    PQclear(r);
    return rows;
}

struct Compared {
    Rows untouched, rewritten;
    bool rewrites = false;  // whether any rule changed the text
};

// The values are laid out once, from the untouched translation's parameter order, and serve both
// texts, so a rewrite must keep the parameter numbers it still uses. Only the first statement of
// each translation is run. A session of neither engine makes the reference cast below throw.
Compared compare(db::NativeSession& session, const QString& sql, const db::ParamValues& params,
                 const QStringList& order) {
    if (auto* sqlite = dynamic_cast<db::sqlite::SqliteSession*>(&session)) {
        const db::oracle::Translation untouched =
            db::sqlite::translateOracle(sql, Names<db::sqlite::SqliteSession>(*sqlite));
        const std::vector<const QVariant*> values = valuesFor(untouched, params);
        const QByteArray rewritten = sqliteFormFor(sqlite->translation(sql).statements.front().sql, values);
        const QByteArray plain = untouched.statements.front().sql;
        // The texts are compared after the form for the bound value has been chosen, so a
        // difference brought in by that choice counts as a rewrite too.
        return {rowsOfSqlite(*sqlite, plain, values, order), rowsOfSqlite(*sqlite, rewritten, values, order),
                rewritten != plain};
    }
    auto& server = dynamic_cast<db::postgres::PostgresSession&>(session);
    const db::oracle::Translation untouched = db::oracle::translateOracle(
        sql, Names<db::postgres::PostgresSession>(server), db::postgres::dialect());
    const std::vector<const QVariant*> values = valuesFor(untouched, params);
    const QByteArray rewritten = server.translation(sql).statements.front().sql;
    const QByteArray plain = untouched.statements.front().sql;
    return {rowsOfServer(server, plain, values, order), rowsOfServer(server, rewritten, values, order),
            rewritten != plain};
}

// An unset or non-numeric variable reads as 0, so "abc", "0" and "-5" all end up at 2000.
int demoSize() {
    const int size = qEnvironmentVariableIntValue("QUARO_TEST_DEMO_SIZE");
    return size > 0 ? size : 2000;
}

// Runs once per engine, each time on a newly filled database of its own.
class RewrittenLists : public ::testing::TestWithParam<Engine> {
protected:
    // The engine check comes before any database is opened. The session is filled through its own
    // type, then moved into the base pointer, and the context is set last because it needs that
    // pointer.
    void SetUp() override {
        QUARO_REQUIRE_ENGINE(GetParam());
        if (GetParam() == Engine::SQLite) {
            auto s = productdb::openProductDatabase(QStringLiteral(":memory:"));
            productdb::generateDemoData(*s, demoSize());
            session = std::move(s);
        } else {
            auto s =
                db::postgres::PostgresSession::open(testsupport::ThrowawayCluster::shared().createDatabase());
            productdb::server::createServerDatabase(*s, demoSize());
            session = std::move(s);
        }
        testing_support::setSessionContext(*session, QStringLiteral("company"), 1);
    }

    std::unique_ptr<db::NativeSession> session;
};

TEST_P(RewrittenLists, GiveTheRowsOfTheirUntouchedTranslationInTheSameOrder) {
    const QString listagem = quaro::registry::listagemPropriedades().join(QLatin1Char('\n'));
    // A producer with properties, and the range of codes the report reads.
    const auto scalar = [&](const char* sql) {
        // Gives the first column of the first row, or a null value when there is no row.
        const auto cursor = session->execute(QString::fromLatin1(sql), {});
        QVector<QVariant> row;
        return cursor->fetch(row) ? row.front() : QVariant();
    };
    // Taken from the property table, so this producer has at least one property and the list for
    // it cannot come out empty. The list filters by this id, whereas the report's range below is
    // given in entity codes.
    const QVariant producer = scalar("select max(id_entidade) from quaro_pec.propriedade_rural");
    const QVariant firstCode = scalar("select min(codigo_entidade) from quaro_ven.entidade");
    // The join makes the upper end the code of an entity that owns a property, so the range
    // starting at the smallest code has something to find.
    const QVariant someCode = scalar(
        "select max(e.codigo_entidade) from quaro_ven.entidade e, quaro_pec.propriedade_rural p "
        "where p.id_entidade = e.id_entidade");
    const auto p = [](const char* name, const QVariant& value) {
        return db::ParamValue{QString::fromLatin1(name), value};
    };
    const QStringList byProducerAndProperty{QStringLiteral("PECUARISTA"), QStringLiteral("Nome")};
    const QStringList reportOrder{QStringLiteral("NOME"), QStringLiteral("NOME_PROPRIEDADE")};
    const struct {
        const char* name;
        QString sql;
        db::ParamValues params;
        QStringList order;  // the result columns the statement orders by
    } cases[] = {
        {"every producer's properties", listagem, {p("ENTIDADE", 0)}, byProducerAndProperty},
        {"one producer's properties", listagem, {p("ENTIDADE", producer)}, byProducerAndProperty},
        {"every producer's, sorted by property name",
         quaro::forms::ordenaAlternando(quaro::registry::listagemPropriedades(), QStringLiteral("Nome"))
             .join(QLatin1Char('\n')),
         {p("ENTIDADE", 0)},
         {QStringLiteral("Nome")}},
        {"one producer's, sorted by city",
         quaro::forms::ordenaAlternando(quaro::registry::listagemPropriedades(), QStringLiteral("Cidade"))
             .join(QLatin1Char('\n')),
         {p("ENTIDADE", producer)},
         {QStringLiteral("Cidade")}},
        {"the producer search",
         quaro::search::embrulhaPesquisa(quaro::registry::pesquisaPecuaristas(), QStringLiteral("Nome"))
             .join(QLatin1Char('\n')),
         {},
         {QStringLiteral("Nome")}},
        {"the report, every producer",
         quaro::registry::relatorioPropriedades().join(QLatin1Char('\n')),
         {p("PECUARISTA_INICIAL", 0), p("PECUARISTA_FINAL", 0)},
         reportOrder},
        {"the report, a range of producers",
         quaro::registry::relatorioPropriedades().join(QLatin1Char('\n')),
         {p("PECUARISTA_INICIAL", firstCode), p("PECUARISTA_FINAL", someCode)},
         reportOrder},
    };
    bool anyRewritten = false;
    for (const auto& c : cases) {
        Compared r = compare(*session, c.sql, c.params, c.order);
        anyRewritten = anyRewritten || r.rewrites;
        // Two empty results would agree on everything and prove nothing.
        EXPECT_FALSE(r.untouched.whole.empty()) << c.name;
        // Has to be an ASSERT: the mismatch call below takes no end for its second range and would
        // read past it if the rewritten result were shorter.
        ASSERT_EQ(r.rewritten.whole.size(), r.untouched.whole.size()) << c.name;
        const auto differs =
            std::mismatch(r.untouched.order.begin(), r.untouched.order.end(), r.rewritten.order.begin());
        EXPECT_TRUE(differs.first == r.untouched.order.end())
            << c.name << ": the order differs at row " << (differs.first - r.untouched.order.begin())
            << " of " << r.untouched.order.size();
        // Rows tied on the ordering columns may swap places, so whole rows are compared after
        // sorting. Repeats still count: a,a,b and a,b,b have equal size but differ. The order
        // check must already be done, as sorting breaks the link between the two vectors.
        std::sort(r.untouched.whole.begin(), r.untouched.whole.end());
        std::sort(r.rewritten.whole.begin(), r.rewritten.whole.end());
        EXPECT_TRUE(r.untouched.whole == r.rewritten.whole) << c.name << ": other rows";
    }
    // One changed text among the cases is enough; a single list that no rule touches is not a
    // failure.
    EXPECT_TRUE(anyRewritten) << "no rule applied to the lists: nothing was compared";
}

INSTANTIATE_TEST_SUITE_P(Engines, RewrittenLists, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) {
                             // Becomes part of the test's name, where GoogleTest accepts only
                             // letters, digits and underscores.
                             return std::string(testing_support::engineName(info.param));
                         });

}  // namespace
