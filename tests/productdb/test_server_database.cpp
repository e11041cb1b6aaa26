// The product database on a server holds what the embedded one holds: the same demo rows for the
// same size and seed, the sequences going on after them, and the routines answering alike.
#include "Engines.h"
#include "SessionStatements.h"
#include "ThrowawayCluster.h"
#include "db/postgres/PostgresSession.h"
#include "productdb/ProductDatabase.h"
#include "productdb/server/ServerDatabase.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Both databases get size 60 and seed 7 but are filled through different entry points, so the rows
// can agree only if generation depends on nothing but these two numbers.
TEST(ServerDatabase, HoldsTheEmbeddedDemoRowsAndGoesOnFromThem) {
    QUARO_REQUIRE_ENGINE(Engine::PostgreSQL);
    auto server =
        db::postgres::PostgresSession::open(testsupport::ThrowawayCluster::shared().createDatabase());
    productdb::server::createServerDatabase(*server, 60, 7);
    auto embedded = productdb::openProductDatabase(QStringLiteral(":memory:"));
    productdb::generateDemoData(*embedded, 60, 7);
    // The company is session state, set on each engine in its own way; both need the same one
    // before any routine that reads it is compared.
    setSessionContext(*server, QStringLiteral("company"), 1);
    embedded->context().company = 1;

    // Each statement gives a single row, so no row order can differ between the engines; counts,
    // sums and extremes together stand for the contents. NEXTVAL shows that both sequences go on
    // from the same key.
    const char* statements[] = {
        "select count(*), sum(id_propriedade_rural), max(descricao) from quaro_pec.propriedade_rural",
        "select count(*), sum(distancia_asfalto) from quaro_pec.propriedade_rural_distancia",
        "select count(*), max(nome) from quaro_ven.entidade",
        "select count(*) from quaro_pec.propriedade_rural_documentos",
        "select count(*) from quaro.mensagem_erro_padrao",
        "select count(*), max(nome), min(codigo_municipio_ibge), max(uf) from quaro_fin.municipio_ibge",
        "select quaro.formata_cnpj(cgc), quaro_mat.cnpj(cgc) from quaro_fis.empresa where codigo_empresa = 1",
        "select "
        "sum(quaro_pec.pkg_propriedade_rural_distanc.distancia_propriedade_rural(id_propriedade_rural, "
        "1, 'A')) from quaro_pec.propriedade_rural",
        "SELECT QUARO_PEC.SQ_PROPRIEDADE_RURAL.NEXTVAL FROM DUAL",
    };
    for (const char* sql : statements) {
        const Result s = run(*server, QString::fromUtf8(sql));
        const Result e = run(*embedded, QString::fromUtf8(sql));
        ASSERT_EQ(s.rows.size(), 1u) << sql;
        // Values are compared as text, because the two engines may hand over the same number in
        // different types.
        for (int c = 0; c < e.rows[0].size(); ++c)
            EXPECT_EQ(s.rows[0][c].toString(), e.rows[0][c].toString()) << sql << " column " << c;
    }
}

}  // namespace
