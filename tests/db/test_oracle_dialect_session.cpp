// The Oracle dialect end to end: statements written as the module writes them run on a session and
// give the results Oracle gives. The built-ins run on every engine; the rest on SQLite.
#include "Engines.h"
#include "SessionStatements.h"
#include "db/Errors.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "db/sqlite/SqliteValues.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace db;
using namespace db::sqlite;
using namespace testing_support;

namespace {

// The rural property listing's tables, reduced to the columns the statements below read.
class OracleDialectSession : public ::testing::Test {
protected:
    // The quoted names hold the schema and the dot as one table name, which the statements reach
    // as QUARO_PEC.X without quotes. The rows have gaps on purpose: property 2 has no postal code,
    // the code of property 3 is not in the CEP table, that of property 4 points to the absent city
    // 99, and entity 2 has no producer row. The expected lists below depend on these gaps.
    // ORA_SEQUENCES is filled but not created here, so it must exist once the session is open.
    void SetUp() override {
        s = SqliteSession::open(QStringLiteral(":memory:"));
        s->executeNative(QStringLiteral(R"(
            CREATE TABLE "QUARO_VEN.ENTIDADE"(ID_ENTIDADE INTEGER PRIMARY KEY, CODIGO_ENTIDADE INTEGER,
                NOME VARCHAR2(60));
            CREATE TABLE "QUARO_PEC.PECUARISTA"(ID_ENTIDADE INTEGER PRIMARY KEY, POSSUI_CNPJ INTEGER);
            CREATE TABLE "QUARO_FIN.CIDADE"(ID_CIDADE INTEGER PRIMARY KEY, DESCRICAO VARCHAR2(60), UF CHAR(2));
            CREATE TABLE "QUARO_FIN.CEP"(CEP VARCHAR2(9) PRIMARY KEY, CODIGO_CIDADE INTEGER, LOGRADOURO TEXT);
            CREATE TABLE "QUARO_PEC.PROPRIEDADE_RURAL"(ID_PROPRIEDADE_RURAL INTEGER PRIMARY KEY,
                ID_ENTIDADE INTEGER, DESCRICAO VARCHAR2(60), CEP VARCHAR2(9), ENDERECO TEXT, NUMERO TEXT,
                INSCRICAO_PRODUTOR TEXT);
            CREATE TABLE "QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO"(CHAVE INTEGER);
            INSERT INTO "QUARO_VEN.ENTIDADE" VALUES (1, 101, 'ZÉ DA SILVA'), (2, 102, 'ANA SOUZA');
            INSERT INTO "QUARO_PEC.PECUARISTA" VALUES (1, 0);
            INSERT INTO "QUARO_FIN.CIDADE" VALUES (10, 'CAMPO GRANDE', 'MS');
            INSERT INTO "QUARO_FIN.CEP" VALUES ('79000-000', 10, 'RUA A'), ('79999-999', 99, 'RUA SEM CIDADE');
            INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL" VALUES
                (1, 1, 'FAZENDA BOA VISTA', '79000-000', 'ESTRADA', '12', 'IE1'),
                (2, 1, 'FAZENDA AURORA', NULL, NULL, NULL, 'IE2'),
                (3, 2, 'SÍTIO ÁGUA CLARA', '01000-000', 'RUA', '3', 'IE3'),
                (4, 2, NULL, '79999-999', NULL, NULL, NULL);
            INSERT INTO "QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO" VALUES (1), (2);
            INSERT INTO ORA_SEQUENCES(NAME, LAST_VALUE) VALUES ('QUARO_PEC.SQ_PROPRIEDADE_RURAL', 41);
        )"));
        // Reads the company that SET_EMPRESA stores; the two share the session's context, so a
        // value set in one statement is seen by the next.
        s->createFunction(
            QStringLiteral("QUARO.PKG_QUARO.GET_EMPRESA"), 0,
            [](SqliteSession& session, const QVariantList&) { return session.context().company; });
        s->createFunction(QStringLiteral("QUARO.PKG_QUARO.SET_EMPRESA"), 1,
                          [](SqliteSession& session, const QVariantList& a) {
                              // value(0) yields an invalid QVariant when the argument is missing,
                              // where indexing would not be allowed.
                              session.context().company = a.value(0);
                              return QVariant();
                          });
        // Counts its calls and deletes nothing; the rows are removed by the DELETE of the block
        // that calls it.
        s->createFunction(QStringLiteral("QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"), 0,
                          [this](SqliteSession&, const QVariantList&) {
                              ++zeroed;
                              return QVariant();
                          });
    }

    std::unique_ptr<SqliteSession> s;
    int zeroed = 0;
};

// The browse window's listing: outer joins through the postal code to the city and to the
// producer row, the producer filter by DECODE, the order inside the sub-select.
const QString kListing = QStringLiteral(
    "SELECT * FROM(SELECT /*PRG# 3397*/ DISTINCT E.NOME PECUARISTA, P.ID_PROPRIEDADE_RURAL, P.ID_ENTIDADE "
    "\"Entidade\", P.DESCRICAO \"Nome\", C.DESCRICAO \"Cidade\", C.UF \"UF\", PEC.POSSUI_CNPJ "
    "FROM QUARO_PEC.PROPRIEDADE_RURAL P, QUARO_FIN.CEP CEP, QUARO_FIN.CIDADE C, QUARO_VEN.ENTIDADE E, "
    "QUARO_PEC.PECUARISTA PEC WHERE P.CEP = CEP.CEP(+) AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+) AND "
    "P.ID_ENTIDADE = DECODE(:ENTIDADE, 0, P.ID_ENTIDADE, :ENTIDADE) AND E.ID_ENTIDADE = P.ID_ENTIDADE AND "
    "E.ID_ENTIDADE = PEC.ID_ENTIDADE (+) ORDER BY E.NOME,P.DESCRICAO)");

// The Oracle built-ins on every engine, with the same expectations.
class OracleBuiltIns : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        QUARO_REQUIRE_ENGINE(GetParam());
        session = openEngine(GetParam());
        s = session.get();
    }

    std::unique_ptr<NativeSession> session;
    // Borrowed from `session`, which owns it, so that the tests can write *s as those of the other
    // fixture do.
    NativeSession* s = nullptr;
};

}  // namespace

// Oracle takes empty text and NULL as the same thing, so a join with nothing in it gives NULL,
// while NULL between two texts just vanishes. Numbers turn into text the Oracle way: 12.0 loses
// its decimals, 0.5 loses the zero before the point, and 7 / 2 is 3.5 and not the 3 of an integer
// division.
TEST_P(OracleBuiltIns, ConcatenationReadsNullAsEmpty) {
    struct Case {
        const char* expression;
        QVariant expected;
    } cases[] = {
        {"'' || NULL", QVariant()},
        {"NULL || NULL", QVariant()},
        {"'a' || NULL || 'b'", QStringLiteral("ab")},
        {"12.0 || ' - '", QStringLiteral("12 - ")},
        {"0.5 || ''", QStringLiteral(".5")},
        {"-1.25 || 'x'", QStringLiteral("-1.25x")},
        {"7 / 2 || ''", QStringLiteral("3.5")},
    };
    for (const Case& c : cases) {
        const QVariant v = scalar(
            *s, QStringLiteral("select ") + QString::fromUtf8(c.expression) + QStringLiteral(" v from dual"));
        EXPECT_EQ(v, c.expected) << c.expression;
    }
    // Bound numbers too: the document list writes "code - description".
    EXPECT_EQ(scalar(*s, QStringLiteral("select :c || ' - ' || :d x from dual"),
                     {{QStringLiteral("c"), 12.0}, {QStringLiteral("d"), QStringLiteral("PDF")}}),
              QVariant(QStringLiteral("12 - PDF")));
}

// Positions and lengths count characters, not bytes: 'ação' has length 4 though it takes 6 bytes
// in UTF-8. SUBSTR reads position 0 as 1 and a negative one from the end, so -2 of 'abcdef' is
// 'ef', but -10 lies before the start and gives NULL. A length past the end is cut, as with (5,
// 10) giving 'ef'.
TEST_P(OracleBuiltIns, CharacterFunctionsFollowOracle) {
    struct Case {
        const char* expression;
        // An invalid QVariant means NULL, which is also the answer where other systems give empty
        // text: TRIM of blanks, RPAD to length 0, or a REPLACE that removes everything.
        QVariant expected;
    } cases[] = {
        {"TRIM('  ')", QVariant()},
        {"TRIM('  a b  ')", QStringLiteral("a b")},
        {"LTRIM('xxaxx', 'x')", QStringLiteral("axx")},
        {"RTRIM('ação  ')", QStringLiteral("ação")},
        {"SUBSTR('abcdef', 0, 2)", QStringLiteral("ab")},
        {"SUBSTR('abcdef', 1, 2)", QStringLiteral("ab")},
        {"SUBSTR('abcdef', -2)", QStringLiteral("ef")},
        {"SUBSTR('abcdef', -10)", QVariant()},
        {"SUBSTR('abcdef', 7)", QVariant()},
        {"SUBSTR('abcdef', 2, 0)", QVariant()},
        {"SUBSTR('abcdef', 5, 10)", QStringLiteral("ef")},
        {"SUBSTR('ação', 2, 2)", QStringLiteral("çã")},
        {"SUBSTR(12345, 2, 3)", QStringLiteral("234")},
        {"LENGTH('ação')", 4},
        {"LENGTH('')", QVariant()},
        {"UPPER('ação é')", QStringLiteral("AÇÃO É")},
        {"LOWER('ÁRVORE')", QStringLiteral("árvore")},
        {"UPPER('')", QVariant()},
        {"RPAD(' ', 2)", QStringLiteral("  ")},
        {"RPAD('abc', 2)", QStringLiteral("ab")},
        {"RPAD('a', 0)", QVariant()},
        {"LPAD('7', 3, '0')", QStringLiteral("007")},
        {"LPAD('ção', 5, 'ab')", QStringLiteral("abção")},
        {"NVL('', 'x')", QStringLiteral("x")},
        {"NVL(0, 1)", 0},
        {"INSTR('banana', 'an')", 2},
        {"INSTR('banana', 'an', 1, 2)", 4},
        {"INSTR('banana', 'an', -1)", 4},
        {"INSTR('banana', 'x')", 0},
        {"REPLACE('a-b-c', '-')", QStringLiteral("abc")},
        {"REPLACE('a-b', '-', '+')", QStringLiteral("a+b")},
        {"REPLACE('--', '-')", QVariant()},
        {"CONCAT('a', NULL)", QStringLiteral("a")},
    };
    // INSTR answers 0 when nothing is found. Its third argument is where the search starts,
    // backwards from the end when negative, and its fourth is which match to take: in 'banana'
    // both (1, 2) and (-1) find the 'an' at 4. The total length of a pad includes the text itself,
    // so LPAD('ção', 5, 'ab') adds two characters.
    for (const Case& c : cases) {
        const QVariant v = scalar(
            *s, QStringLiteral("select ") + QString::fromUtf8(c.expression) + QStringLiteral(" v from dual"));
        EXPECT_EQ(v, c.expected) << c.expression;
    }
}

// After the value come pairs of search and result, with an optional default at the end; without
// it, no match gives NULL, as for DECODE(1, 2, 'two'). Unlike "=", NULL matches NULL here. The
// first search decides how values are compared: against the number 0, the text '0' is converted
// and matches.
TEST_P(OracleBuiltIns, DecodeMatchesNullWithNullAndComparesAsItsFirstSearch) {
    struct Case {
        const char* expression;
        QVariant expected;
    } cases[] = {
        {"DECODE(NULL, NULL, 'n', 'x')", QStringLiteral("n")},
        {"DECODE('', NULL, 'n', 'x')", QStringLiteral("n")},
        {"DECODE(0, NULL, 'n', 'x')", QStringLiteral("x")},
        {"DECODE('0', 0, 'zero', 'x')", QStringLiteral("zero")},
        {"DECODE(1.0, 1, 'one')", QStringLiteral("one")},
        {"DECODE(1, 2, 'two')", QVariant()},
        {"DECODE('A', 'A', '@', 'A')", QStringLiteral("@")},
        {"DECODE('B', 'C', 'c', 'D', 'd', 'other')", QStringLiteral("other")},
    };
    for (const Case& c : cases) {
        const QVariant v = scalar(
            *s, QStringLiteral("select ") + QString::fromUtf8(c.expression) + QStringLiteral(" v from dual"));
        EXPECT_EQ(v, c.expected) << c.expression;
    }
    // The same conversion to a number fails for 'x', and it must be reported instead of counting
    // as no match.
    EXPECT_TRUE(errorOf(*s, QStringLiteral("select decode('x', 0, 1) from dual"))
                    .contains(QStringLiteral("ORA-01722")));
}

TEST_P(OracleBuiltIns, DatesAndSessionContext) {
    // Dates are "yyyy-MM-dd hh:mm:ss" text in the database; the cursor reads them as date-times.
    auto date = [&](const char* sql) {
        // Going through toDateTime() means a result that is no date becomes an empty string and
        // fails the comparison.
        return scalar(*s, QString::fromUtf8(sql))
            .toDateTime()
            .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    };
    // The text has slashes where the format has hyphens; the punctuation need not be the same. The
    // day comes first, so this is the first of February.
    EXPECT_EQ(date("select TO_DATE('01/02/2024', 'DD-MM-YYYY') d from dual"),
              QStringLiteral("2024-02-01 00:00:00"));
    // Day, month and hour may have a single digit where the format shows two.
    EXPECT_EQ(date("select to_date('5/3/2024 7:08:09', 'DD/MM/YYYY HH24:MI:SS') d from dual"),
              QStringLiteral("2024-03-05 07:08:09"));
    // Without a format the text is read in the form in which dates are stored.
    EXPECT_EQ(date("select to_date('2024-03-05 07:08:09') d from dual"),
              QStringLiteral("2024-03-05 07:08:09"));
    // RR completes the two-digit year 24 to 2024.
    EXPECT_EQ(date("select to_date('05/03/24', 'DD/MM/RR') d from dual"),
              QStringLiteral("2024-03-05 00:00:00"));
    // Each kind of bad date keeps its own Oracle number: month 13 here, then a day that February
    // lacks, a day that no month has, and text left over after the format is used up.
    EXPECT_TRUE(errorOf(*s, QStringLiteral("select to_date('01/13/2024', 'DD/MM/YYYY') from dual"))
                    .contains(QStringLiteral("ORA-01843")));
    EXPECT_TRUE(errorOf(*s, QStringLiteral("select to_date('31/02/2024', 'DD/MM/YYYY') from dual"))
                    .contains(QStringLiteral("ORA-01839")));
    EXPECT_TRUE(errorOf(*s, QStringLiteral("select to_date('32/01/2024', 'DD/MM/YYYY') from dual"))
                    .contains(QStringLiteral("ORA-01847")));
    EXPECT_TRUE(errorOf(*s, QStringLiteral("select to_date('01/02/2024 x', 'DD/MM/YYYY') from dual"))
                    .contains(QStringLiteral("ORA-01830")));

    // SYSDATE is the session's server clock, which tests may move.
    const qint64 offset = -10 * 24 * 3600;
    // The offset is in seconds: ten days back is -864000.
    setSessionContext(*s, QStringLiteral("clock_offset"), offset);
    const QDateTime read = scalar(*s, QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")).toDateTime();
    ASSERT_TRUE(read.isValid());
    // The two clocks are read at different moments, so up to two minutes of difference is allowed.
    EXPECT_LT(std::abs(read.secsTo(QDateTime::currentDateTime().addSecs(offset))), 120);

    // These context keys feed the statement below. "user" answers for both SESSION_USER and the
    // bare USER, while "os_user" is a separate value; two spellings of the name, JOAO and joao.os,
    // show which one was read.
    for (const auto& [name, value] : {std::pair{"user", "JOAO"},
                                      {"server_host", "srv"},
                                      {"host", "pc1"},
                                      {"db_name", "prod"},
                                      {"os_user", "joao.os"}})
        setSessionContext(*s, QString::fromLatin1(name), QString::fromLatin1(value));
    const Result info = run(
        *s,
        QStringLiteral("SELECT 'SR:'||SYS_CONTEXT('USERENV', 'SERVER_HOST')||' CL:'||SYS_CONTEXT('USERENV', "
                       "'HOST')||' DB:'||"
                       "SYS_CONTEXT('USERENV', 'DB_NAME')||' U:'||SYS_CONTEXT('USERENV', 'OS_USER')||' UC:'||"
                       "SYS_CONTEXT('USERENV', 'SESSION_USER') INFO FROM DUAL"));
    // INFO follows the expression without AS and must still be taken as its alias.
    EXPECT_EQ(info.names, QStringList{QStringLiteral("INFO")});
    EXPECT_EQ(info.rows.at(0).at(0).toString(), QStringLiteral("SR:srv CL:pc1 DB:prod U:joao.os UC:JOAO"));
    EXPECT_EQ(scalar(*s, QStringLiteral("select user \"USER\" from dual")), QVariant(QStringLiteral("JOAO")));
    EXPECT_EQ(scalar(*s, QStringLiteral("select 'Usuário: ' || TRIM(USER) USUARIO from dual")),
              QVariant(QStringLiteral("Usuário: JOAO")));
    // An unknown USERENV attribute is an error, not a NULL that would pass unnoticed into a text.
    EXPECT_TRUE(errorOf(*s, QStringLiteral("select sys_context('USERENV', 'NADA') from dual"))
                    .contains(QStringLiteral("ORA-02003")));
}

// Runs each OracleBuiltIns test once for each engine. GoogleTest puts the returned name into the
// test's name, so engineName must give distinct names made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Engines, OracleBuiltIns, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return std::string(engineName(info.param)); });

// A statement run again reuses what the session prepared for it: each run has its own values
// (no value of the run before stays bound), two runs of one text may read at once, a run that failed
// leaves nothing behind, and a run after the table changed sees the table as it is.
TEST_F(OracleDialectSession, AStatementRunAgainReadsAsIfPreparedAfresh) {
    // The same text serves all the runs below, because reuse depends on the statement being
    // repeated.
    const QString byProducer =
        QStringLiteral("select descricao from quaro_pec.propriedade_rural where id_entidade = :e order by 1");
    const auto names = [&](const QVariant& e) {
        QStringList out;
        for (const auto& row : run(*s, byProducer, {{QStringLiteral("e"), e}}).rows) out << row[0].toString();
        return out;
    };
    EXPECT_EQ(names(1), (QStringList{QStringLiteral("FAZENDA AURORA"), QStringLiteral("FAZENDA BOA VISTA")}));
    // Entity 2 has a property without a description, which sorts last and reads as an empty
    // string.
    EXPECT_EQ(names(2), (QStringList{str("SÍTIO ÁGUA CLARA"), QString()}));
    // No row equals NULL, so the list is empty; had the 2 of the run before stayed bound, two
    // names would come back.
    EXPECT_EQ(names(QVariant()), QStringList());

    // Both cursors are open before either is read. If they shared one prepared statement, binding
    // 2 for the second would change what the first returns.
    auto first = s->execute(byProducer, {{QStringLiteral("e"), 1}});
    auto second = s->execute(byProducer, {{QStringLiteral("e"), 2}});
    QVector<QVariant> a, b;
    ASSERT_TRUE(first->fetch(a));
    ASSERT_TRUE(second->fetch(b));
    EXPECT_EQ(a[0].toString(), QStringLiteral("FAZENDA AURORA"));
    EXPECT_EQ(b[0].toString(), str("SÍTIO ÁGUA CLARA"));
    first.reset();
    second.reset();

    const QString insert = QStringLiteral(
        "insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade) values (:id, 1)");
    // Id 1 is taken, so the insert fails on the primary key. The next run of the same text with id
    // 9 must neither repeat that error nor keep the old id.
    EXPECT_TRUE(errorOf(*s, insert, {{QStringLiteral("id"), 1}}).contains(QStringLiteral("UNIQUE")));
    EXPECT_EQ(run(*s, insert, {{QStringLiteral("id"), 9}}).rows.size(), 0u);
    // The two properties of entity 1 plus the one just inserted, whose description is NULL.
    EXPECT_EQ(names(1).size(), 3);

    const QString all = QStringLiteral("select * from quaro_fin.cidade");
    EXPECT_EQ(run(*s, all).names.size(), 3);
    // Widens the table between two runs of one "select *". A result description kept from the
    // first run would still show three columns.
    s->executeNative(QStringLiteral("ALTER TABLE \"QUARO_FIN.CIDADE\" ADD COLUMN IBGE INTEGER"));
    EXPECT_EQ(run(*s, all).names.size(), 4);
}

TEST_F(OracleDialectSession, ListingKeepsRowsWithoutPostalCodeCityOrProducerRow) {
    // With 0 the DECODE in the listing compares ID_ENTIDADE with itself, which lets every producer
    // through.
    const Result r = run(*s, kListing, {{QStringLiteral("ENTIDADE"), 0}});
    EXPECT_EQ(r.names,
              (QStringList{QStringLiteral("PECUARISTA"), QStringLiteral("ID_PROPRIEDADE_RURAL"),
                           QStringLiteral("Entidade"), QStringLiteral("Nome"), QStringLiteral("Cidade"),
                           QStringLiteral("UF"), QStringLiteral("POSSUI_CNPJ")}));
    ASSERT_EQ(r.rows.size(), 4u);
    // Ordered by producer name, then property name with NULL last, as Oracle sorts.
    QList<int> ids;
    for (const auto& row : r.rows) ids.append(row[1].toInt());
    // ANA SOUZA comes first, with property 3 before the unnamed 4; then ZÉ DA SILVA, with FAZENDA
    // AURORA (2) before FAZENDA BOA VISTA (1).
    EXPECT_EQ(ids, (QList<int>{3, 4, 2, 1}));
    EXPECT_TRUE(r.rows[0][4].isNull());  // postal code missing from the table: no city
    EXPECT_TRUE(r.rows[1][4].isNull());  // postal code whose city is missing
    EXPECT_TRUE(r.rows[0][6].isNull());  // entity without a producer row still lists
    // Property 1 is the one row whose postal code and city are both present.
    EXPECT_EQ(r.rows[3][4].toString(), QStringLiteral("CAMPO GRANDE"));
    // A stored 0, to be told apart from the NULL of an entity that has no producer row.
    EXPECT_EQ(r.rows[3][6].toInt(), 0);
}

TEST_F(OracleDialectSession, ListingProducerFilterByDecode) {
    // The properties listed, in the list's order: every producer's for 0, one producer's otherwise.
    const QList<int> every{3, 4, 2, 1}, ana{3, 4}, ze{2, 1};
    // The same producer is given as a whole number, a floating-point number and a text, and must
    // give the same list each time. NULL matches neither the 0 nor any ID_ENTIDADE and lists
    // nothing, as does the unknown producer 99.
    struct Case {
        QVariant entidade;
        QList<int> properties;
    } cases[] = {{0, every},
                 {0.0, every},
                 {QVariant(), {}},
                 {1, ze},
                 {2.0, ana},
                 {QStringLiteral("0"), every},
                 {QStringLiteral("2"), ana},
                 {99, {}}};
    for (const Case& c : cases) {
        // The parameter is bound in lower case while the statement writes :ENTIDADE, and this one
        // value has to fill both places where it occurs.
        const Result r = run(*s, kListing, {{QStringLiteral("entidade"), c.entidade}});
        QList<int> ids;
        for (const auto& row : r.rows) ids.append(row[1].toInt());
        EXPECT_EQ(ids, c.properties) << c.entidade.toString().toStdString();
    }
}

TEST_F(OracleDialectSession, SearchDialogWrapperSearchesAndSortsByTheCallersAliases) {
    // The whole listing becomes a sub-select, so the outer WHERE and ORDER BY see only its column
    // aliases. "Nome" is quoted and in mixed case, and must reach the outer query exactly so. The
    // comments between the clauses must not disturb the parsing.
    const QString sql = QStringLiteral("SELECT * FROM (\n") + kListing +
                        QStringLiteral(
                            "\n)\n/* Clausula WHERE */\nWHERE Upper(\"Nome\") LIKE '%ÁGUA%'\n"
                            "/* Clausula ORDER BY */\nORDER BY \"Nome\"");
    const Result r = run(*s, sql, {{QStringLiteral("ENTIDADE"), 0}});
    // Only property 3 has ÁGUA in its name; the property without a name drops out because UPPER of
    // NULL is NULL, which LIKE never matches.
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][3].toString(), QStringLiteral("SÍTIO ÁGUA CLARA"));
    // LIKE is case-sensitive, as on the server.
    EXPECT_TRUE(
        run(*s, QStringLiteral("SELECT * FROM quaro_ven.entidade WHERE nome LIKE 'ana%'")).rows.empty());
}

TEST_F(OracleDialectSession, PostalCodeListKeepsCodesWithoutCity) {
    // QUARO_FIN.CEP has no alias here, so CEP.CEP must resolve to the column CEP of the table
    // known by the last part of its name. The (+) on the city's side keeps the code that points to
    // city 99.
    const Result r = run(*s, QStringLiteral("SELECT * FROM(\n SELECT CEP.CEP,\n        CEP.LOGRADOURO,\n"
                                            "        CEP.CODIGO_CIDADE,\n        C.DESCRICAO CIDADE\n"
                                            "   FROM QUARO_FIN.CEP,\n        QUARO_FIN.CIDADE C\n"
                                            "  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE (+)\n)"));
    EXPECT_EQ(r.names, (QStringList{QStringLiteral("CEP"), QStringLiteral("LOGRADOURO"),
                                    QStringLiteral("CODIGO_CIDADE"), QStringLiteral("CIDADE")}));
    QStringList rows;
    // Each row becomes one line of text, with NULL spelled out so that it cannot be mistaken for
    // an empty value.
    for (const auto& row : r.rows) {
        QStringList values;
        for (const QVariant& v : row) values << (v.isNull() ? QStringLiteral("null") : v.toString());
        rows << values.join(QStringLiteral(" | "));
    }
    rows.sort();  // the statement gives no order
    EXPECT_EQ(rows, (QStringList{QStringLiteral("79000-000 | RUA A | 10 | CAMPO GRANDE"),
                                 QStringLiteral("79999-999 | RUA SEM CIDADE | 99 | null")}));
}

TEST_F(OracleDialectSession, ResultNamesFollowOracle) {
    // A column without an alias takes the text of its expression in capitals and without blanks,
    // even inside a literal: 'x' || 'y' is named 'X'||'Y'. A plain column loses its table prefix,
    // and an unquoted alias turns to capitals.
    const Result r =
        run(*s, QStringLiteral("select count(1), max(p.descricao) maior, p.id_entidade, "
                               "user \"USER\", sysdate, 'x' || 'y' from quaro_pec.propriedade_rural p "
                               "group by p.id_entidade order by 3"));
    EXPECT_EQ(r.names,
              (QStringList{QStringLiteral("COUNT(1)"), QStringLiteral("MAIOR"), QStringLiteral("ID_ENTIDADE"),
                           QStringLiteral("USER"), QStringLiteral("SYSDATE"), QStringLiteral("'X'||'Y'")}));
}

TEST_F(OracleDialectSession, SequencesNeverHandOutANumberTwice) {
    const QString next = QStringLiteral("SELECT QUARO_PEC.SQ_PROPRIEDADE_RURAL.NEXTVAL SEQUENCIAL FROM DUAL");
    // SetUp stored 41 as the last value handed out.
    EXPECT_EQ(scalar(*s, next).toInt(), 42);
    // The number 43 is taken inside a transaction that is undone. The rollback also undoes the
    // stored counter, so reading the row alone would give 43 once more; what was handed out has to
    // be remembered apart from it.
    s->beginTransaction();
    EXPECT_EQ(scalar(*s, next).toInt(), 43);
    s->rollback();
    // The row went back to 42 with the rollback; Oracle would not give 43 again, nor do we.
    EXPECT_EQ(scalar(*s, next).toInt(), 44);
    EXPECT_TRUE(errorOf(*s, QStringLiteral("SELECT QUARO_PEC.SQ_NADA.NEXTVAL SEQUENCIAL FROM DUAL"))
                    .contains(QStringLiteral("ORA-02289: sequence does not exist")));
}

TEST_F(OracleDialectSession, BlocksRunStatementsAndProcedures) {
    // The company is bound as 7.0, as a floating-point field would give it, and must read back as
    // 7 below.
    run(*s, QStringLiteral("BEGIN QUARO.PKG_QUARO.SET_EMPRESA(:empresa); END;"),
        {{QStringLiteral("empresa"), 7.0}});
    // The function is called in mixed case and without parentheses, as Oracle allows for one
    // without arguments.
    EXPECT_EQ(scalar(*s, QStringLiteral("select QUARO.PKG_QUARO.Get_Empresa EMPRESA from dual")).toInt(), 7);

    // The pieces are joined without line breaks, so the block ends in "CONTABILIZACAO;END;" and
    // the statements are separated by their semicolons alone. The procedure has no parentheses and
    // the DELETE has no FROM; both are valid Oracle.
    run(*s, QStringLiteral("BEGIN") +
                QStringLiteral("  QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
                QStringLiteral("  DELETE QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;"));
    EXPECT_EQ(zeroed, 1);
    // The table started with two rows, so 0 shows that the second statement of the block ran too.
    EXPECT_EQ(
        scalar(*s, QStringLiteral("select count(*) n from quaro_fis.inconsistencia_contabilizacao")).toInt(),
        0);

    // Texts with nothing to run: comment-only update statements and the role of a self login.
    EXPECT_EQ(s->execute(QStringLiteral("/* inserido para permitir alterar */"), {})->rowsAffected(), 0);
    EXPECT_EQ(s->execute(QStringLiteral("SET ROLE QUARO_USER IDENTIFIED BY x"), {})->rowsAffected(), 0);
}

TEST_F(OracleDialectSession, DmlWithQuotedAndAccentedParameters) {
    // The parameter names are the hard part: one is quoted and contains a blank, two have accents,
    // and :Nome is bound as NOME. The id is bound as 2.0 and must still match the integer key 2.
    const auto done = s->execute(
        QStringLiteral("update QUARO_PEC.PROPRIEDADE_RURAL set INSCRICAO_PRODUTOR = :\"Inscrição Produtor\", "
                       "DESCRICAO = :Nome, ENDERECO = :Endereço, NUMERO = :Número "
                       "where ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL"),
        {{QStringLiteral("Inscrição Produtor"), QStringLiteral("IE9")},
         {QStringLiteral("NOME"), QStringLiteral("FAZENDA NOVA")},
         {QStringLiteral("Endereço"), QStringLiteral("RODOVIA")},
         {QStringLiteral("Número"), QStringLiteral("1")},
         {QStringLiteral("OLD_ID_PROPRIEDADE_RURAL"), 2.0}});
    EXPECT_EQ(done->rowsAffected(), 1);
    // The address and number of property 2 were NULL before, so "RODOVIA, 1" can only come from
    // the two accented parameters.
    const Result r =
        run(*s, QStringLiteral("select inscricao_produtor, descricao, endereco || ', ' || numero e "
                               "from quaro_pec.propriedade_rural where id_propriedade_rural = 2"));
    EXPECT_EQ(r.rows.at(0), (QVector<QVariant>{QStringLiteral("IE9"), QStringLiteral("FAZENDA NOVA"),
                                               QStringLiteral("RODOVIA, 1")}));
    // Again a DELETE without FROM; property 4 exists, so one row is reported.
    EXPECT_EQ(
        s->execute(QStringLiteral("delete quaro_pec.propriedade_rural where id_propriedade_rural = :id"),
                   {{QStringLiteral("id"), 4}})
            ->rowsAffected(),
        1);
}

// Two families of messages are told apart: a construct that is not supported, and an object that
// does not exist, whose name is given in capitals however it was typed.
TEST_F(OracleDialectSession, UnsupportedAndUnknownNamesFailNamingThem) {
    struct Case {
        const char* sql;
        const char* message;
    } cases[] = {
        {"select rownum from dual", "Construção SQL não suportada: ROWNUM"},
        {"select 1 from dual a natural join dual b", "Construção SQL não suportada: NATURAL JOIN"},
        {"select to_timestamp(sysdate) from dual", "Construção SQL não suportada: função TO_TIMESTAMP"},
        {"select * from dual for update", "Construção SQL não suportada: FOR UPDATE"},
        {"begin x := 1; end;", "Construção SQL não suportada: atribuição PL/SQL (:=)"},
        {"declare x number; begin null; end;", "Construção SQL não suportada: bloco PL/SQL com DECLARE"},
        {"begin if 1 = 1 then null; end if; end;", "Construção SQL não suportada: IF"},
        {"select * from quaro_pec.nao_existe", "Objeto desconhecido no banco de dados: QUARO_PEC.NAO_EXISTE"},
        {"begin quaro.pkg_nada.faz(1); end;", "Objeto desconhecido no banco de dados: QUARO.PKG_NADA.FAZ"},
        {"select quaro.pkg_quaro.get_nada from dual",
         "Objeto desconhecido no banco de dados: QUARO.PKG_QUARO.GET_NADA"},
        {"select a.x from dual a, dual b where a.x(+) = b.y(+)",
         "Construção SQL não suportada: (+) em mais de uma tabela na mesma condição"},
        {"select 1 from dual a, dual b where a.x = b.x(+) or a.x = 1",
         "Construção SQL não suportada: (+) numa condição com OR"},
        {"select 1 from dual; select 2 from dual",
         "Construção SQL não suportada: vários comandos separados por ';'"},
        {"truncate table dual", "Construção SQL não suportada: TRUNCATE"},
    };
    for (const Case& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        try {
            // The error must come from execute() itself, before any row is fetched.
            s->execute(sql, {});
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const Error& e) {
            // Only the beginning is compared, so a message may go on after the construct's name.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.message().toStdString();
            // The error carries the statement as the caller wrote it, not the text it was
            // translated into.
            EXPECT_EQ(e.statement(), sql);
        }
    }
}

// Statements a user can type into a free criterion: deep nesting fails by name, built-ins never
// build more than Oracle's 4 000 bytes of text, and integer arguments far past any text saturate.
TEST_F(OracleDialectSession, HostileStatementsFailCleanlyOrSaturate) {
    // nested(2, "(", "1", ")") builds "select ((1)) v from dual".
    const auto nested = [](int levels, const char* open, const char* inner, const char* close) {
        QString sql = QStringLiteral("select ");
        for (int k = 0; k < levels; ++k) sql += QString::fromUtf8(open);
        sql += QString::fromUtf8(inner);
        for (int k = 0; k < levels; ++k) sql += QString::fromUtf8(close);
        return sql + QStringLiteral(" v from dual");
    };
    // Only the beginning of the message, as the loop below compares with startsWith.
    const QString tooDeep = QStringLiteral("Construção SQL não suportada: parênteses, subconsultas ou CASE");
    struct Failing {
        // One row puts the nesting into a WHERE clause, where mid(7) cuts off the seven characters
        // of "select ". The ORA-01489 rows pass 4 000 bytes in different ways: 3 000 + 3 000 by
        // "||", 4 000 + 1 by CONCAT, and by REPLACE, whose innermost call alone would turn 4 000
        // characters into 40 000.
        QString sql;
        QString message;
    } failing[] = {
        {nested(5000, "(", "1", ")"), tooDeep},
        {nested(5000, "nvl(", "1", ", 0)"), tooDeep},
        {nested(2000, "(select ", "1", " from dual)"), tooDeep},
        {nested(5000, "case when 1 = 1 then ", "1", " end"), tooDeep},
        {QStringLiteral("select 1 from dual where ") + nested(5000, "(", "1 = 1", ")").mid(7), tooDeep},
        {QStringLiteral("select rpad('x', 3000, 'y') || rpad('x', 3000, 'y') from dual"),
         QStringLiteral("ORA-01489")},
        {QStringLiteral("select concat(rpad('x', 4000, 'y'), 'z') from dual"), QStringLiteral("ORA-01489")},
        {QStringLiteral("select replace(replace(replace(rpad('x', 4000, 'x'), 'x', 'xxxxxxxxxx'), 'x', "
                        "'xxxxxxxxxx'), 'x', 'xxxxxxxxxx') from dual"),
         QStringLiteral("ORA-01489")},
        {QStringLiteral("select instr('abc', 'b', 1, -1e30) from dual"),
         QStringLiteral("ORA-01428: argument '-1000000000000000000000000000000' is out of range")},
    };
    for (const Failing& c : failing)
        EXPECT_TRUE(errorOf(*s, c.sql).startsWith(c.message))
            << c.sql.left(80).toStdString() << " -> " << errorOf(*s, c.sql).left(200).toStdString();
    // Ordinary nesting has to keep working, so the limit must not fall to 50 plain parentheses or
    // fewer.
    for (int levels : {20, 50}) EXPECT_EQ(scalar(*s, nested(levels, "(", "1", ")")), QVariant(1)) << levels;
    // Function calls use up the limit faster than plain parentheses: the same 50 levels that pass
    // above are refused when each is an nvl().
    EXPECT_TRUE(errorOf(*s, nested(50, "nvl(", "1", ", 0)")).startsWith(tooDeep));

    // Values such as 1e30 do not fit a 64-bit integer and must stop at its limit instead of
    // wrapping to the other sign. In the pad with 'ç', one byte for the x and 1 999 letters of two
    // bytes make 3 999, so the length is 2 000 and one more letter would not fit. The REPLACE from
    // 400 to 4 000 characters just reaches the limit and is still accepted.
    struct Case {
        const char* expression;
        QVariant expected;
    } cases[] = {
        // Oracle's RPAD and LPAD stop at 4 000 bytes, whole characters only.
        {"LENGTH(RPAD('x', 100000000000))", 4000},
        {"LENGTH(LPAD('x', 9223372036854775807, 'ab'))", 4000},
        {"LENGTH(RPAD('x', 5000, 'ç'))", 2000},
        {"LENGTH(RPAD('x', 1e30))", 4000},
        {"RPAD('x', -9223372036854775807)", QVariant()},
        {"LENGTH(REPLACE(RPAD('x', 400, 'x'), 'x', 'xxxxxxxxxx'))", 4000},
        {"SUBSTR('abc', 2, 9223372036854775807)", QStringLiteral("bc")},
        {"SUBSTR('abc', 2, 1e30)", QStringLiteral("bc")},
        {"SUBSTR('abc', 1e30)", QVariant()},
        {"SUBSTR('abc', -1e30)", QVariant()},
        {"SUBSTR('abc', -9223372036854775808, 2)", QVariant()},
        {"SUBSTR('abc', 1, -1e30)", QVariant()},
        {"INSTR('abc', 'bc', 9223372036854775807)", 0},
        {"INSTR('abc', 'bc', -9223372036854775807)", 0},
        {"INSTR('abc', 'b', 1, 1e30)", 0},
        {"INSTR('abc', 'b', 1e30)", 0},
    };
    for (const Case& c : cases) {
        const QString sql =
            QStringLiteral("select ") + QString::fromUtf8(c.expression) + QStringLiteral(" v from dual");
        EXPECT_EQ(scalar(*s, sql), c.expected) << c.expression << " " << errorOf(*s, sql).toStdString();
    }
    // A pad of bytes (a file's column) reads as its hexadecimal text; a text pad of no whole
    // character pads with nothing and gives NULL, as the empty pad does.
    const QString padded = QStringLiteral("select rpad('x', 5, :p) v from dual");
    // The one byte reads as "80"; four places are left after the x, so it is used twice.
    EXPECT_EQ(scalar(*s, padded, {{QStringLiteral("p"), QByteArray("\x80")}}),
              QVariant(QStringLiteral("x8080")));
    // The cast stores the byte as text, although alone it is not a valid UTF-8 character. That is
    // what separates this case from the bytes bound above.
    s->executeNative(
        QStringLiteral("CREATE TABLE PAD(P TEXT); INSERT INTO PAD VALUES (CAST(X'80' AS TEXT))"));
    EXPECT_EQ(scalar(*s, QStringLiteral("select rpad('x', 5, p) v from pad")), QVariant());
}

// Stored dates are read digit by digit; the result is the one Qt's format parser gives.
TEST(StoredDates, ReadAsQtsParserReadsThem) {
    // Besides readable dates, the list holds near misses: 29 February in a year that is not a leap
    // year, month 13, hour 24, year 0, letters, other separators and a sign in place of a digit.
    for (const char* text :
         {"2024-02-29 23:59:58", "1999-12-31 00:00:00", "2023-02-29 10:00:00", "2024-13-01 10:00:00",
          "2024-01-01 24:00:00", "0000-01-01 00:00:00", "abcd-01-01 00:00:00", "2024/01/01 10:00:00",
          "2024-01-01T10:00:00", "+024-01-01 10:00:00", "2024-01-01"}) {
        const QString t = QString::fromLatin1(text);
        // A text of ten characters is a date alone and stands for the start of that day. The
        // expected value is computed by Qt and not written down, so the two readers are compared
        // on refusals as well.
        const QDateTime expected = t.size() == 10
                                       ? QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).startOfDay()
                                       : QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const QDateTime read = db::sqlite::parseDateTime(t);
        EXPECT_EQ(read, expected) << text;
        EXPECT_EQ(read.isValid(), expected.isValid()) << text;
        // Two QDateTime values are equal when they mean the same moment, so a different time
        // specification would not show in the first comparison.
        EXPECT_EQ(read.timeSpec(), expected.timeSpec()) << text;
    }
}
