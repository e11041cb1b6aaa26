// A product database migrated from Oracle with the usual tools: a schema per owner, a schema per
// package, tables and columns created unquoted (so in lower case), sequences beside the tables. The
// module opens it as it is: a list reads it, a save writes it (the concurrent-change check and a
// sequence's next value included), a package routine answers, and a plain SQL client reads what
// the module wrote under the names it knows.
#include "Engines.h"
#include "SessionStatements.h"
#include "ThrowawayCluster.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "db/postgres/OracleFunctions.h"
#include "db/postgres/PostgresSession.h"

#include <gtest/gtest.h>

using namespace db;
using namespace db::postgres;
using namespace testing_support;
using testsupport::ThrowawayCluster;

namespace {

// As a migration tool writes it: plain SQL, nothing quoted, a package as a schema.
constexpr char kMigratedDatabase[] = R"(
CREATE SCHEMA quaro;
CREATE SCHEMA quaro_ven;
CREATE SCHEMA quaro_pec;
CREATE SCHEMA pkg_quaro;
CREATE TABLE quaro_ven.entidade (id_entidade numeric(10) PRIMARY KEY, nome varchar(60) NOT NULL);
CREATE TABLE quaro_pec.propriedade_rural (
    id_propriedade_rural numeric(10) PRIMARY KEY,
    id_entidade numeric(10) NOT NULL REFERENCES quaro_ven.entidade,
    descricao varchar(60),
    area_total numeric(14, 4),
    data_cadastro timestamp(0));
CREATE SEQUENCE quaro_pec.sq_propriedade_rural START WITH 500;
INSERT INTO quaro_ven.entidade VALUES (1, 'ANA PRODUTORA'), (2, 'BRUNO');
INSERT INTO quaro_pec.propriedade_rural VALUES
    (10, 1, 'SANTA ROSA', 265.744, '2024-05-02 10:00:00'),
    (11, 2, 'BOA VISTA', 12.3, NULL);
CREATE FUNCTION pkg_quaro.get_no_insert() RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT 0::numeric $$;
CREATE FUNCTION quaro.so_numero(t text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT regexp_replace(t, '[^0-9]', '', 'g') $$;
)";

TEST(ServerLayout, TheModuleListsAndSavesInADatabaseLaidOutByAMigrationTool) {
    QUARO_REQUIRE_ENGINE(Engine::PostgreSQL);
    auto s = PostgresSession::open(ThrowawayCluster::shared().createDatabase());
    s->executeNative(QString::fromUtf8(kMigratedDatabase));
    installOracleFunctions(*s);  // the built-ins the server lacks, in the schema of the module's own

    // The routines by their Oracle names: a package's and an owner's.
    EXPECT_EQ(scalar(*s, QStringLiteral("select quaro.pkg_quaro.get_no_insert() from dual")).toInt(), 0);
    EXPECT_EQ(scalar(*s, QStringLiteral("select quaro.so_numero('12.3-4') n from dual")).toString(),
              QStringLiteral("1234"));

    Connection connection(QStringLiteral("Data_Base"));
    connection.attach(s.get());
    Query q;
    q.setSql(
        QStringLiteral("select p.id_propriedade_rural, p.descricao, p.area_total, e.nome produtor "
                       "from quaro_pec.propriedade_rural p, quaro_ven.entidade e "
                       "where p.id_entidade = e.id_entidade order by p.descricao"));
    q.setCachedUpdates(true);
    q.setUpdateSql(UpdateSql{
        {QStringLiteral(
            "insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, "
            "area_total) values (quaro_pec.sq_propriedade_rural.nextval, 1, :DESCRICAO, :AREA_TOTAL)")},
        {QStringLiteral(
            "update quaro_pec.propriedade_rural set descricao = :DESCRICAO, area_total = :AREA_TOTAL "
            "where id_propriedade_rural = :OLD_ID_PROPRIEDADE_RURAL")},
        {}});
    q.open();
    QStringList listed;
    for (q.first(); !q.eof(); q.next())
        listed << q.fieldByName(QStringLiteral("DESCRICAO")).asString() + u'/' +
                      q.fieldByName(QStringLiteral("PRODUTOR")).asString();
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("BOA VISTA/BRUNO"), QStringLiteral("SANTA ROSA/ANA PRODUTORA")}));

    // The migrated row (an exact decimal another program wrote) saves, and a new one is added.
    q.first();
    q.next();
    q.edit();
    q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("SANTA ROSA II"));
    q.post();
    q.append();
    q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("NOVA"));
    q.fieldByName(QStringLiteral("AREA_TOTAL")).setValue(1.63);
    q.post();
    {
        Transaction transaction(connection);
        ASSERT_NO_THROW(q.applyUpdates());
        transaction.commit();
    }
    q.commitUpdates();
    q.close();
    connection.detach();

    EXPECT_EQ(
        psqlRows(*s, QStringLiteral("SELECT id_propriedade_rural, descricao, area_total "
                                    "FROM quaro_pec.propriedade_rural ORDER BY 1")),
        (QStringList{QStringLiteral("10 | SANTA ROSA II | 265.7440"),
                     QStringLiteral("11 | BOA VISTA | 12.3000"), QStringLiteral("500 | NOVA | 1.6300")}));
}

}  // namespace
