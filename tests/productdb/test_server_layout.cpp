// The product database on a server laid out as a DBA expects it: each Oracle owner a schema, each
// package a schema, every name in the server's lower case, so that psql and any other program of
// the site read quaro_pec.propriedade_rural; a database whose schemas hold another program's
// objects is refused whole. The module's own answers keep Oracle's names on both engines.
#include "Engines.h"
#include "SessionStatements.h"
#include "ThrowawayCluster.h"
#include "db/Errors.h"
#include "db/postgres/PostgresSession.h"
#include "productdb/server/ServerDatabase.h"

#include <gtest/gtest.h>

using namespace testing_support;
using db::postgres::PostgresSession;
using testsupport::ThrowawayCluster;

namespace {

TEST(ServerSchemaLayout, PlainSqlReadsTheProductByOwnerAndPackageSchemas) {
    QUARO_REQUIRE_ENGINE(Engine::PostgreSQL);
    auto server = PostgresSession::open(ThrowawayCluster::shared().createDatabase());
    productdb::server::createServerDatabase(*server, 20, 3);

    const QString count =
        scalar(*server, QStringLiteral("select count(*) from quaro_pec.propriedade_rural")).toString();
    ASSERT_NE(count, QStringLiteral("0"));
    const struct {
        const char* sql;
        QString expected;
    } cases[] = {
        {"SELECT count(*) FROM quaro_pec.propriedade_rural", count},
        {"SELECT count(*) FROM quaro_pec.propriedade_rural p JOIN quaro_ven.entidade e USING (id_entidade)",
         count},
        {"SELECT count(*) > 0 FROM quaro_fin.cep", QStringLiteral("t")},
        {"SELECT count(*) FROM pg_class WHERE relname LIKE '%.%'",
         QStringLiteral("0")},  // no dotted names left
        {"SELECT string_agg(nspname, ',' ORDER BY nspname) FROM pg_namespace "
         "WHERE nspname IN ('quaro', 'quaro_pec', 'quaro_ven', 'quaro_fin', 'quaro_fis', 'quaro_mat', "
         "'pkg_quaro', 'pkg_erro', 'pkg_propriedade_rural_distanc')",
         QStringLiteral(
             "pkg_erro,pkg_propriedade_rural_distanc,pkg_quaro,quaro,quaro_fin,quaro_fis,quaro_mat,"
             "quaro_pec,quaro_ven")},
        {"SELECT set_config('quaro.company', '5', false); SELECT pkg_quaro.get_empresa()",
         QStringLiteral("5")},
        {"SELECT quaro.so_numero('12.345-x')", QStringLiteral("12345X")},
        {"SELECT nextval('quaro_pec.sq_propriedade_rural') > max(id_propriedade_rural) "
         "FROM quaro_pec.propriedade_rural",
         QStringLiteral("t")},
        {"SELECT versao FROM quaro.productdb_versao", QString()},  // any version: the table is there
        // The demo's decimals arrive as typed, without a double's binary leftovers (29.018, not
        // 29.018000000000001).
        {"SELECT count(*) FROM quaro_pec.propriedade_rural WHERE area_propriedade::text ~ '[0-9]{12}' "
         "OR aliquota_funrural::text ~ '[0-9]{12}'",
         QStringLiteral("0")},
    };
    for (const auto& c : cases) {
        QStringList rows;
        ASSERT_NO_THROW(rows = psqlRows(*server, QString::fromUtf8(c.sql))) << c.sql;
        ASSERT_EQ(rows.size(), 1) << c.sql;
        if (!c.expected.isNull()) {
            EXPECT_EQ(rows[0], c.expected) << c.sql;
        }
    }
    // What the module writes, psql reads under the same names.
    scalar(*server, QStringLiteral("select quaro.so_numero('1') from dual"));  // the session is set up
    run(*server, QStringLiteral("update quaro_pec.propriedade_rural set descricao = 'LIDA NO PSQL' "
                                "where id_propriedade_rural = (select min(id_propriedade_rural) "
                                "from quaro_pec.propriedade_rural)"));
    EXPECT_EQ(psqlRows(*server, QStringLiteral("SELECT descricao FROM quaro_pec.propriedade_rural "
                                               "ORDER BY id_propriedade_rural LIMIT 1")),
              QStringList{QStringLiteral("LIDA NO PSQL")});
}

// Schemas the layout would make that already hold objects: the database is refused before
// anything is made, naming what is in the way; schemas made empty beforehand (by a DBA, with their
// grants) are taken.
TEST(ServerSchemaLayout, CreateRefusesSchemasThatHoldOtherObjects) {
    QUARO_REQUIRE_ENGINE(Engine::PostgreSQL);
    const struct {
        const char* before;
        const char* named;  // in the message; nullptr: the creation goes through
    } cases[] = {
        {"CREATE SCHEMA quaro_pec; CREATE TABLE quaro_pec.talhao (id integer)", "quaro_pec: talhao"},
        {"CREATE SCHEMA pkg_quaro; CREATE FUNCTION pkg_quaro.versao() RETURNS int LANGUAGE sql AS $$ SELECT "
         "1 $$",
         "pkg_quaro: versao"},
        {"CREATE SCHEMA quaro_fin; CREATE SEQUENCE quaro_fin.sq_outro", "quaro_fin: sq_outro"},
        {"CREATE SCHEMA quaro_pec; CREATE SCHEMA pkg_erro", nullptr},
    };
    for (const auto& c : cases) {
        auto server = PostgresSession::open(ThrowawayCluster::shared().createDatabase());
        server->executeNative(QString::fromUtf8(c.before));
        if (c.named == nullptr) {
            EXPECT_NO_THROW(productdb::server::installServerSchema(*server)) << c.before;
            EXPECT_EQ(psqlRows(*server, QStringLiteral("SELECT count(*) FROM quaro_pec.propriedade_rural")),
                      QStringList{QStringLiteral("0")});
            continue;
        }
        try {
            productdb::server::installServerSchema(*server);
            ADD_FAILURE() << "created over " << c.before;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.named))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("esquemas vazios ou inexistentes")))
                << e.message().toStdString();
        }
        // Nothing was made, the other program's object is untouched.
        EXPECT_EQ(psqlRows(*server,
                           QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = 'quaro_ven'")),
                  QStringList{QStringLiteral("0")})
            << c.before;
    }
    // An earlier copy of the product is in the way too.
    auto server = PostgresSession::open(ThrowawayCluster::shared().createDatabase());
    productdb::server::installServerSchema(*server);
    EXPECT_THROW(productdb::server::installServerSchema(*server), db::Error);
}

// A query's result names as Oracle gives them, whatever case the engine keeps names in: unquoted
// names and expressions in upper case, quoted aliases as written, through stars and sub-selects.
class ResultNames : public ::testing::TestWithParam<Engine> {};

TEST_P(ResultNames, AreOraclesOnEveryEngine) {
    QUARO_REQUIRE_ENGINE(GetParam());
    auto s = openProductEngine(GetParam(), QString());
    const struct {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"select dummy, d.dummy, dummy \"abc\", dummy \"Nome\", dummy x, nvl(dummy, 'y') from dual d",
         {"DUMMY", "DUMMY", "abc", "Nome", "X", "NVL(DUMMY,'Y')"}},
        {"select d.* from dual d", {"DUMMY"}},
        {"select * from (select dummy \"abc\", dummy, dummy total from dual) s where s.total = 'X' order by "
         "total",
         {"abc", "DUMMY", "TOTAL"}},
        {"select e.codigo_empresa, e.* from quaro_fis.empresa e where rownum <= 1",
         {"CODIGO_EMPRESA", "CODIGO_EMPRESA", "RAZAO_SOCIAL", "NOME_FANTASIA", "CGC", "CIDADE", "UF",
          "LOGOTIPO"}},
        {"select count(*), max(d.dummy) maior from dual d", {"COUNT(*)", "MAIOR"}},
    };
    for (const auto& c : cases) {
        Result r;
        ASSERT_NO_THROW(r = run(*s, QString::fromUtf8(c.sql))) << c.sql;
        EXPECT_EQ(r.names, c.names) << c.sql;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ResultNames, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return std::string(engineName(info.param)); });

}  // namespace
