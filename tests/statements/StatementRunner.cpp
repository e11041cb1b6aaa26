// Runs every case of the statement table on every engine: a fresh product database with the
// shared fixture and the case's own rows (in memory on SQLite, a copy of a template database on
// the program's throw-away PostgreSQL cluster), the module's connection "Data_Base" attached to it, and the
// statement set, bound and run through a db::Query exactly as the window does.

#include "StatementCase.h"
#include "StatementFixture.h"

#include "Engines.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"
#include "registry/PropertyListStatements.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace statements {
namespace {

using testing_support::Engine;
using testing_support::engineName;
using testing_support::executeNative;
using testing_support::openProductEngine;
using testing_support::setSessionContext;

// Turns one field value into the text that the cases' rows are written in. The null test comes
// before the type switch because a null QVariant would otherwise convert to an empty string or a
// zero, and a case could not tell null from those. Types without a branch of their own, such as
// integers and texts, use QVariant's own conversion.
QString render(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QStringLiteral("null");
    switch (v.typeId()) {
        case QMetaType::Double: {
            const double d = v.toDouble();
            // A whole number drops its fraction: 10.0 reads "10" and a negative zero reads "0".
            // The bound of 1e15 keeps the cast inside the range of qint64 and inside the whole
            // numbers a double holds exactly; larger values and infinities go to the general
            // format below.
            if (d == std::trunc(d) && std::fabs(d) < 1e15)
                return QString::number(qint64(d));
            // Fifteen significant digits hide binary noise: a double of 0.30000000000000004 reads
            // "0.3". The leading zero stays here, whereas a number the SQL itself turned into text
            // reads ".3", so the two forms are not interchangeable in a case's rows.
            return QString::number(d, 'g', 15);
        }
        // The time is written even at midnight, so a date column that arrives as QDateTime must be
        // expected as "2024-02-01 00:00:00"; a value that arrives as QDate has no time part.
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        // Binary content is compared by its size in bytes alone; a case that cares about the bytes
        // themselves needs a check function.
        case QMetaType::QByteArray:
            return QStringLiteral("blob:%1").arg(v.toByteArray().size());
        default:
            return v.toString();
    }
}

// Reads the whole result from the first row, wherever the cursor stood, and leaves the cursor at
// the end. With an empty pick the values follow the column order; otherwise they follow the order
// of the names in pick, so a case must write its rows in that same order. A single picked column
// gives a row without a separator, such as "100".
QStringList readRows(db::Query& q, const QStringList& pick = {}) {
    QStringList rows;
    for (q.first(); !q.eof(); q.next()) {
        QStringList values;
        if (pick.isEmpty())
            for (int i = 0; i < q.fieldCount(); ++i) values << render(q.field(i).value());
        else
            for (const QString& name : pick) values << render(q.fieldByName(name).value());
        rows << values.join(QStringLiteral(" | "));
    }
    return rows;
}

// Takes its own copy, so the case's expected rows keep their order. Sorting keeps duplicates: a
// row returned twice but listed once still fails the comparison.
QStringList sorted(QStringList rows) {
    rows.sort();
    return rows;
}

std::string describe(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Holds the product session and the connection for one test, and attaches the first to the second.
// GoogleTest creates a new object for each test, so no rows or session settings carry over in
// these members. TearDown detaches before the members are destroyed, while the session the
// connection points to still exists.
class ProductSession : public ::testing::Test {
protected:
    void SetUp() override { open(Engine::SQLite); }
    void TearDown() override { connection.detach(); }

    // The engine is opened with the shared rows first, the session's context values are set next,
    // and the connection is attached last, so a query cannot reach the session before it is
    // complete. A new context value that statements read belongs between the opening and the
    // attach.
    void open(Engine engine) {
        QUARO_REQUIRE_ENGINE(engine);
        session = openProductEngine(engine, QString::fromUtf8(kSharedFixture));
        setSessionContext(*session, QStringLiteral("company"), 1);
        setSessionContext(*session, QStringLiteral("db_name"), QStringLiteral("quarodb"));
        setSessionContext(*session, QStringLiteral("server_host"), QStringLiteral("srv-oracle"));
        setSessionContext(*session, QStringLiteral("host"), QStringLiteral("estacao-07"));
        setSessionContext(*session, QStringLiteral("os_user"), QStringLiteral("operador"));
        connection.attach(session.get());
    }

    // Owns the session, while the connection is given a plain pointer to it. It is declared before
    // the connection because members are destroyed in reverse order, so the connection goes first
    // and the session outlives it.
    std::unique_ptr<db::NativeSession> session;
    // The queries in these tests are not handed this connection; they depend on the database layer
    // to find it, so it has to be attached before one of them is opened.
    db::Connection connection{QStringLiteral("Data_Base")};
};

// Every case runs on every engine with the same expectations.
class StatementTest : public ProductSession,
                      public ::testing::WithParamInterface<std::tuple<Engine, StatementCase>> {
protected:
    // Replaces the base SetUp instead of calling it, so a PostgreSQL case does not open a SQLite
    // database first.
    void SetUp() override { open(std::get<0>(GetParam())); }
};

// A statement's text apart from line breaks, runs of blanks and the windows' program tags
// ("/*PRG# 3397*/"), which the module adds to its statements after the opening keyword.
std::string normalized(const QStringList& lines) {
    static const QRegularExpression tag(QStringLiteral("/\\*\\s*PRG#[^*]*\\*/"));
    return lines.join(QLatin1Char(' ')).remove(tag).simplified().toStdString();
}

// Prepares the session for the case, runs the statement once, and then follows one of two paths:
// an expected error ends the test inside the catch, while a success goes on to the columns, the
// rows or the affected count, and last the follow-up query.
TEST_P(StatementTest, GivesOraclesResult) {
    const StatementCase& c = std::get<1>(GetParam());
    // A difference in the text is recorded without stopping the test, so the result is checked as
    // well. What runs below is the case's own sql, not the module's text.
    if (!c.module.isEmpty()) {
        EXPECT_EQ(normalized(c.module), normalized(c.sql)) << "the module's text differs";
    }
    // These rows go in after the shared fixture and straight to the engine, so they may refer to
    // shared rows and must not reuse their keys.
    if (!c.fixture.isEmpty())
        executeNative(*session, c.fixture);
    // Set after open has filled the context, so it replaces the user for this case; an empty user
    // leaves the session as it was opened.
    if (!c.user.isEmpty())
        setSessionContext(*session, QStringLiteral("user"), c.user);

    db::Query q;
    q.setSql(c.sql);
    for (const auto& [name, value] : c.params) q.setParam(name, value);
    // Adds the statement's text to every failure reported from here to the end of the test,
    // including those of the follow-up query.
    SCOPED_TRACE(describe(c.sql));

    // The try covers the run alone. An error raised later, while rows are read, is not matched
    // against the case's expected text but fails the test as an uncaught exception.
    try {
        if (c.exec)
            q.execSql();
        else
            q.open();
    } catch (const db::Error& e) {
        // A case that names no error must not fail, so the test stops here and shows the
        // database's message.
        ASSERT_FALSE(c.error.isEmpty()) << "failed: " << e.message().toStdString();
        const bool server = std::get<0>(GetParam()) != Engine::SQLite;
        // The server's own code applies when the engine is not SQLite and the case gives one. A
        // case with just error "ORA-01476" therefore expects that text on both engines.
        const QString expected = server && !c.oracleError.isEmpty() ? c.oracleError : c.error;
        EXPECT_TRUE(e.message().contains(expected)) << e.message().toStdString();
        // After an expected error there is no result to read, so the rows and the follow-up query
        // of such a case are not looked at.
        return;
    }
    ASSERT_TRUE(c.error.isEmpty()) << "succeeded, expected the error " << c.error.toStdString();

    if (!c.exec) {
        // The names are compared in column order and cover the full result, even when pick narrows
        // the values compared below.
        if (!c.columns.isEmpty()) {
            QStringList names;
            for (int i = 0; i < q.fieldCount(); ++i) names << q.field(i).fieldName();
            EXPECT_EQ(names, c.columns);
        }
        // A check function replaces the row comparison, so rows given beside it are ignored.
        // Without one, an empty rows list is itself an expectation: the query must return nothing.
        if (c.check)
            c.check(q);
        else if (c.unordered)
            EXPECT_EQ(sorted(readRows(q, c.pick)), sorted(c.rows));
        else
            EXPECT_EQ(readRows(q, c.pick), c.rows);
        q.close();
    } else if (c.affected) {
        // The optional tells "not checked" from "checked against zero": a case with affected = 0
        // does reach this line.
        EXPECT_EQ(q.rowsAffected(), *c.affected);
    }

    // A second query on the same session, so it sees the statement's changes and its sequence
    // state; currval, for example, needs the nextval that ran before it. Its rows are compared in
    // order, so a query returning several needs its own ORDER BY.
    if (!c.after.isEmpty()) {
        db::Query after;
        after.setSql(c.after);
        after.open();
        EXPECT_EQ(readRows(after), c.afterRows) << c.after.toStdString();
    }
}

// The property list as the browse window keeps it: its edits cached and written by its update
// statements, valued from the list's field names (quoted and accented aliases, OLD_ values).
TEST_F(ProductSession, PropertyListWritesItsCachedRowsThroughItsUpdateStatements) {
    db::Query list;
    list.setSql(quaro::registry::listagemPropriedades());
    // With cached updates, post and deleteRecord below change the list alone; the table is written
    // when applyUpdates runs.
    list.setCachedUpdates(true);
    list.setUpdateSql(quaro::registry::atualizacaoPropriedades());
    // Property 100, which belongs to entity 10, is found with this value, so zero does not narrow
    // the list to a single entity.
    list.setParam(QStringLiteral("ENTIDADE"), 0.0);
    list.open();
    // Scans from the first row and returns with the cursor on the match, ready for edit or
    // deleteRecord. The lambda must return void because FAIL is a plain return statement.
    // Comparing doubles with == is exact here, as the ids are small whole numbers.
    auto goTo = [&](double id) {
        for (list.first(); !list.eof(); list.next())
            if (list.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat() == id)
                return;
        FAIL() << "no row " << id;
    };
    auto set = [&](const char* field, const QVariant& value) {
        list.fieldByName(QString::fromUtf8(field)).setValue(value);
    };

    // Bairro and the flags are left alone, so the row read back at the end must still show ZONA
    // RURAL and 1 for CURRAL_APARTACAO beside the new values.
    goTo(100);
    list.edit();
    set("Nome", QStringLiteral("FAZENDA SANTA LUZIA II"));
    set("Inscrição Produtor", QStringLiteral("283456789"));
    set("Endereço", QStringLiteral("ESTRADA MS-010"));
    set("Cidade", QStringLiteral("COMPUTADA"));  // shown only, never written
    set("SITUACAO_BLOQUEIO", QStringLiteral("D"));
    set("NUMERO_MATRICULA", QStringLiteral("M-100"));
    list.post();

    // Fields not set here are inserted empty: the address and NUMERO_MATRICULA of row 105 read
    // null at the end.
    list.append();
    set("ID_PROPRIEDADE_RURAL", 105.0);
    set("Entidade", 12.0);
    set("Inscrição Produtor", QStringLiteral("ISENTO"));
    set("Nome", QStringLiteral("RETIRO NOVO"));
    set("Bairro", QStringLiteral("SEM BAIRRO"));
    set("ALIQUOTA_FUNRURAL", 1.0);
    set("TIPO_ESTABELECIMENTO", QStringLiteral("C"));
    for (const char* flag : {"HABILITADO_UE", "CURRAL_APARTACAO", "AVICULTURA", "PECUARIA_LEITE"})
        set(flag, 0.0);
    list.post();

    // The append left the cursor on the new row, so the list is searched again. The deleted row
    // has to be one without dependent rows: deleting property 100 is refused with ORA-02292.
    goTo(103);
    list.deleteRecord();

    // The order matters: the cached rows are written inside the transaction, the transaction is
    // committed, and the list gives up its cache last. If writing or committing throws,
    // commitUpdates is not reached and the edits are still pending in the list.
    db::Transaction transaction(connection);
    list.applyUpdates();
    transaction.commit();
    list.commitUpdates();

    // Reads the table itself through a separate query, so the values cannot come from the list's
    // cache. Row 103 is asked for as well, and its absence from the expected rows proves the
    // delete.
    db::Query table;
    table.setSql(
        QStringLiteral("select ID_PROPRIEDADE_RURAL, ID_ENTIDADE, INSCRICAO_PRODUTOR, DESCRICAO, ENDERECO, "
                       "BAIRRO, CURRAL_APARTACAO, NUMERO_MATRICULA from quaro_pec.propriedade_rural "
                       "where id_propriedade_rural in (100, 103, 105) order by 1"));
    table.open();
    EXPECT_EQ(readRows(table),
              (QStringList{
                  "100 | 10 | 283456789 | FAZENDA SANTA LUZIA II | ESTRADA MS-010 | ZONA RURAL | 1 | M-100",
                  "105 | 12 | ISENTO | RETIRO NOVO | null | SEM BAIRRO | 0 | null"}));
}

// GoogleTest accepts letters, digits and underscores in these names and requires them to be unique
// within a suite. The engine prefix separates the two runs of one case; two cases of the same
// group must not share a name.
std::string caseName(const ::testing::TestParamInfo<std::tuple<Engine, StatementCase>>& info) {
    return std::string(engineName(std::get<0>(info.param))) + '_' + std::get<1>(info.param).name;
}

// Pairs each case with each engine, so a list of ten cases gives twenty tests. An engine added to
// the values here runs all the groups without any change to the cases.
auto onEveryEngine(std::vector<StatementCase> cases) {
    return ::testing::Combine(::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                              ::testing::ValuesIn(cases));
}

// A group runs only if it is instantiated here, under a prefix of its own. GoogleTest calls the
// case functions while it is being initialised from main, after static initialisation, so they can
// use string constants that their files build at startup.
INSTANTIATE_TEST_SUITE_P(Sessao, StatementTest, onEveryEngine(sessionCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Templates, StatementTest, onEveryEngine(templateCases()), caseName);
INSTANTIATE_TEST_SUITE_P(PropriedadeRural, StatementTest, onEveryEngine(browseCases()), caseName);
INSTANTIATE_TEST_SUITE_P(PropriedadeRuralDetalhe, StatementTest, onEveryEngine(detailCases()), caseName);
INSTANTIATE_TEST_SUITE_P(RPropriedadeRural, StatementTest, onEveryEngine(reportCases()), caseName);
INSTANTIATE_TEST_SUITE_P(NicePlanetAPI, StatementTest, onEveryEngine(monitoringCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Cep, StatementTest, onEveryEngine(postalCodeCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Contabilizacao, StatementTest, onEveryEngine(accountingCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Valores, StatementTest, onEveryEngine(valueCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Criterio, StatementTest, onEveryEngine(builtinCases()), caseName);

}  // namespace
}  // namespace statements
