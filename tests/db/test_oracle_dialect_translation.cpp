// Translation of the module's Oracle statements into SQLite text, checked on the text alone.
#include "db/Errors.h"
#include "db/sqlite/OracleDialect.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace db::sqlite;

namespace {

class FakeCatalogue final : public Catalogue {
public:
    QSet<QString> tables{QStringLiteral("DUAL")};
    QSet<QString> functions;
    bool isTable(const QString& name) const override { return tables.contains(name); }
    bool isFunction(const QString& name) const override { return functions.contains(name); }
};

}  // namespace

TEST(OracleDialectTranslation, Smoke) {
    FakeCatalogue c;
    const Translation t = translateOracle(QStringLiteral("select 1 from dual"), c);
    ASSERT_EQ(t.statements.size(), 1u);
}
