// The orders the lists ask for are read through an index on the demo database: the engine streams
// the first rows instead of sorting the whole table before showing any (EXPLAIN QUERY PLAN holds
// no temporary sort for the leading order key; one producer's list none at all).

#include "base/StatementMarkers.h"
#include "db/oracle/SchemaRewrites.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "forms/TitleSort.h"
#include "productdb/ProductDatabase.h"
#include "registry/DetailStatements.h"
#include "registry/PropertyListStatements.h"
#include "registry/SuspiciousIdentifiersListing.h"
#include "search/SearchSql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Which text of a statement with an optional key filter the plan is asked of.
enum class KeyFilter { AsTranslated, Zero, OneKey };

// The plan lines of a translated statement.
QStringList plan(db::sqlite::SqliteSession& s, const QStringList& oracle,
                 KeyFilter filter = KeyFilter::AsTranslated) {
    const QByteArray translated = s.translation(oracle.join(QLatin1Char('\n'))).statements.front().sql;
    const db::oracle::BoundNumberForms forms = db::oracle::formsForBoundNumber(translated);
    QByteArray sql = "EXPLAIN QUERY PLAN ";
    if (filter == KeyFilter::AsTranslated || forms.parameter == 0)
        sql += translated;
    else
        sql += filter == KeyFilter::Zero ? forms.forZero : forms.forNumber;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(s.handle(), sql.constData(), -1, &stmt, nullptr), SQLITE_OK)
        << sqlite3_errmsg(s.handle());
    QStringList lines;
    while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    sqlite3_finalize(stmt);
    return lines;
}

TEST(OrderPlans, ListsAndSearchDialogsReadTheirOrdersThroughAnIndex) {
    auto s = productdb::openProductDatabase(QStringLiteral(":memory:"));
    productdb::generateDemoData(*s, 3000);
    const QStringList listagem = quaro::registry::listagemPropriedades();
    struct Case {
        const char* name;
        QStringList sql;
        const char* index;  // the index the plan reads the rows through
        KeyFilter filter = KeyFilter::AsTranslated;
        // The temporary sort the plan may not hold: none for the leading order key, or none at all.
        const char* sort = "USE TEMP B-TREE FOR ORDER BY";
    };
    const Case cases[] = {
        {"every producer, by producer name", listagem, "IX_ENTIDADE_NOME"},
        {"every producer (code 0), by producer name", listagem, "IX_ENTIDADE_NOME", KeyFilter::Zero},
        // One producer's properties come out of the index in property name order: nothing sorted.
        {"one producer, by property name", listagem, "IX_PROPRIEDADE_RURAL_ENT_DESCR", KeyFilter::OneKey,
         "USE TEMP B-TREE"},
        {"title click on the property name", quaro::forms::ordenaAlternando(listagem, QStringLiteral("Nome")),
         "IX_PROPRIEDADE_RURAL_DESCRICAO"},
        {"producer search",
         quaro::search::embrulhaPesquisa(quaro::registry::pesquisaPecuaristas(), QStringLiteral("Nome")),
         "IX_ENTIDADE_NOME"},
        {"postal code search",
         quaro::search::embrulhaPesquisa(quaro::registry::pesquisaCeps(), QStringLiteral("Logradouro")),
         "IX_CEP_LOGRADOURO"},
        {"city search",
         quaro::search::embrulhaPesquisa(
             QStringLiteral(
                 "select id_cidade \"Código\", descricao \"Descrição\", uf \"UF\" from quaro_fin.cidade"),
             QStringLiteral("Descrição")),
         "IX_CIDADE_DESCRICAO"},
        // The listing of suspicious identifiers checks the rows as they come: it must not wait
        // for a sort of the whole registry.
        {"suspicious identifiers, by producer name", quaro::registry::propriedadesParaConferencia(),
         "IX_ENTIDADE_NOME"},
        {"company search",
         quaro::search::embrulhaPesquisa(quaro::registry::pesquisaEmpresas(), QStringLiteral("Razão Social")),
         "IX_EMPRESA_RAZAO_SOCIAL"},
    };
    for (const Case& c : cases) {
        const QStringList lines = plan(*s, c.sql, c.filter);
        const QString text = lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QLatin1String(c.index))) << c.name << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String(c.sort))) << c.name << "\n" << text.toStdString();
    }
}

}  // namespace
