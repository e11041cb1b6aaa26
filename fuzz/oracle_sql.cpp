// A statement a user can type (the free criterion of a filter goes through the same path): the
// Oracle dialect translation, then the translated statement run on an in-memory product database
// with a little demo data, so the built-in functions run on real values. Every parameter gets a
// value (text, number or NULL in turn). Refusals are db::Error; anything else escaping, a crash,
// a leak or undefined behaviour is a finding. Each input runs inside a savepoint that is rolled
// back, so inputs do not change each other's database.

#include "FuzzInput.h"
#include "db/Errors.h"
#include "db/SqlLexer.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"

#include <sqlite3.h>
#include <QCoreApplication>

namespace {

int& progressSteps() {
    static int steps = 0;
    return steps;
}

db::sqlite::SqliteSession& session() {
    static int argc = 1;
    static char name[] = "fuzz_oracle_sql";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);  // the schema scripts are Qt resources
    static std::unique_ptr<db::sqlite::SqliteSession> s = [] {
        auto opened = productdb::openProductDatabase(QStringLiteral(":memory:"));
        productdb::generateDemoData(*opened, 5);
        // A statement may be slow (a cross join of every table); the fuzzer wants quick runs, so a
        // statement stops after this many virtual machine steps.
        sqlite3_progress_handler(
            opened->handle(), 1000, [](void* steps) { return ++*static_cast<int*>(steps) > 2000 ? 1 : 0; },
            &progressSteps());
        return opened;
    }();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    db::sqlite::SqliteSession& s = session();
    const QString sql = fuzz::text(data, size);
    db::ParamValues params;
    const QVariant values[] = {QStringLiteral("A"), 1, QVariant(), 2.5, QStringLiteral("79000-000")};
    int k = 0;
    for (const QString& name : db::parameterNames(sql)) params.push_back({name, values[k++ % 5]});
    s.executeNative(QStringLiteral("SAVEPOINT FUZZ"));
    progressSteps() = 0;
    try {
        auto cursor = s.execute(sql, params);
        QVector<QVariant> row;
        for (int rows = 0; cursor && rows < 1000 && cursor->fetch(row); ++rows) {
        }
    } catch (const db::Error&) {
    }
    s.executeNative(QStringLiteral("ROLLBACK TO FUZZ; RELEASE FUZZ"));
    return 0;
}
