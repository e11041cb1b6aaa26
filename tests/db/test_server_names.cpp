// The server's text of the module's Oracle statements, checked on the text alone: each owner a
// schema, each package a schema of its own, every name Oracle folds to upper case in the server's
// lower case and quoted, a name with lower-case letters as written; the result names the server
// gives back are read as Oracle's (Translation::keptLabels names those it could not tell apart).
#include "db/oracle/OracleDialect.h"
#include "db/oracle/SchemaNames.h"
#include "db/postgres/OracleFunctions.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace db::oracle;

namespace {

class ProductCatalogue final : public Catalogue {
public:
    bool isTable(const QString& name) const override {
        static const QSet<QString> tables = {QStringLiteral("QUARO_FIS.EMPRESA"),
                                             QStringLiteral("QUARO_PEC.PROPRIEDADE_RURAL")};
        return tables.contains(name);
    }
    bool isFunction(const QString& name) const override {
        static const QSet<QString> functions = {
            QStringLiteral("QUARO.PKG_QUARO.GET_EMPRESA"), QStringLiteral("QUARO_MAT.CNPJ"),
            QStringLiteral("QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"),
            QStringLiteral("PKG_QUARO.GET_EMPRESA")};
        return functions.contains(name);
    }
};

TEST(ServerNames, OwnersAndPackagesAreSchemasAndNamesFoldToLowerCase) {
    const struct {
        const char* oracle;
        const char* server;
        QStringList kept;
    } cases[] = {
        {"select p.descricao, p.descricao \"Nome\", count(*) total from quaro_pec.propriedade_rural p "
         "where p.id_entidade = :id group by p.descricao order by total",
         "SELECT \"p\".\"descricao\", \"p\".\"descricao\" AS \"Nome\", COUNT(*) AS \"total\" FROM "
         "\"quaro_pec\".\"propriedade_rural\" AS \"p\" WHERE \"p\".\"id_entidade\" = $1 GROUP BY "
         "\"p\".\"descricao\" "
         "ORDER BY \"total\" NULLS LAST",
         {}},
        // Without alias the table's own name qualifies its columns, also with the owner written.
        {"select quaro_pec.propriedade_rural.descricao, propriedade_rural.area_total from "
         "quaro_pec.propriedade_rural",
         "SELECT \"propriedade_rural\".\"descricao\", \"propriedade_rural\".\"area_total\" FROM "
         "\"quaro_pec\".\"propriedade_rural\" AS \"propriedade_rural\"",
         {}},
        // A package's routine in the package's schema, a routine outside one in its owner's.
        {"select quaro.pkg_quaro.get_empresa empresa, pkg_quaro.get_empresa(), quaro_mat.cnpj('1') from dual",
         "SELECT \"pkg_quaro\".\"get_empresa\"() AS \"empresa\", \"pkg_quaro\".\"get_empresa\"() AS "
         "\"pkg_quaro.get_empresa()\", \"quaro_mat\".\"cnpj\"('1') AS \"quaro_mat.cnpj('1')\" FROM \"dual\"",
         {}},
        {"begin quaro_fis.pkg_inconsistencia_contabil.zera_inconsistencia; end;",
         "SELECT \"pkg_inconsistencia_contabil\".\"zera_inconsistencia\"()",
         {}},
        // A sequence beside its tables.
        {"select quaro_pec.sq_propriedade_rural.nextval from dual",
         "SELECT ora_nextval('\"quaro_pec\".\"sq_propriedade_rural\"') AS \"nextval\" FROM \"dual\"",
         {}},
        // Quoted names: one Oracle keeps in upper case is the unquoted one; lower-case letters stay.
        {"select e.\"RAZAO_SOCIAL\", e.\"Nome Fantasia\" \"abc\", x.\"y\" from quaro_fis.empresa e, "
         "(select 1 \"y\" from dual) x",
         "SELECT \"e\".\"razao_social\", \"e\".\"Nome Fantasia\" AS \"abc\", \"x\".\"y\" FROM "
         "\"quaro_fis\".\"empresa\" "
         "AS \"e\", (SELECT 1 AS \"y\" FROM \"dual\") AS \"x\"",
         {QStringLiteral("y"), QStringLiteral("abc")}},
    };
    for (const auto& c : cases) {
        Translation t;
        ASSERT_NO_THROW(
            t = translateOracle(QString::fromUtf8(c.oracle), ProductCatalogue(), db::postgres::dialect()))
            << c.oracle;
        ASSERT_EQ(t.statements.size(), 1u) << c.oracle;
        EXPECT_EQ(t.statements[0].sql.toStdString(), std::string(c.server)) << c.oracle;
        EXPECT_EQ(t.keptLabels, c.kept) << c.oracle;
    }
}

TEST(ServerNames, ResultNamesReadBackAsOraclesNames) {
    const struct {
        const char* oracle;
        const char* server;
    } names[] = {
        {"DESCRICAO", "descricao"}, {"Nome", "Nome"},
        {"COUNT(*)", "count(*)"},   {"NVL(A.X,'Y')", "nvl(a.x,'y')"},
        {"A1#$", "a1#$"},           {"Área", "Área"},
        {"ÁREA", "área"},
    };
    for (const auto& n : names) {
        EXPECT_EQ(lowerCaseName(QString::fromUtf8(n.oracle)), QString::fromUtf8(n.server)) << n.oracle;
        EXPECT_EQ(oracleCaseName(QString::fromUtf8(n.server)), QString::fromUtf8(n.oracle)) << n.oracle;
    }
    EXPECT_EQ(schemaObjectParts(QStringLiteral("QUARO.PKG_QUARO.GET_EMPRESA")),
              (QStringList{QStringLiteral("pkg_quaro"), QStringLiteral("get_empresa")}));
    EXPECT_EQ(schemaObjectParts(QStringLiteral("QUARO_PEC.Talhão")),
              (QStringList{QStringLiteral("quaro_pec"), QStringLiteral("Talhão")}));
}

}  // namespace
