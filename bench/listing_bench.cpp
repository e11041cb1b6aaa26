// Speed of the database layer against raw SQLite running the same translated statement, in the
// same run: the property listing of every producer over a product database of about 100 000
// properties, every row read. Prints each figure and the ratios the layer is held to.

#include "Targets.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "registry/PropertyListStatements.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

// Sets the database layer against raw SQLite on one shared session and divides the times. The
// benchmark functions receive only their state, so main fills a local fixture, publishes it
// through a global pointer and then runs them. The layer side starts from the Oracle text, the raw
// side from the translation the session gives for it. The reporter keeps one time per function
// name, from which main derives the ratios. Members are destroyed in reverse order: the connection
// goes before the session it borrows, and the session before the folder holding its database.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::sqlite::SqliteSession> session;
    std::unique_ptr<db::Connection> connection;
    QString listing;
    // Written by LayerListing; stays 0 when that benchmark is filtered out.
    int rows = 0;
    int properties = 0;
};

Fixture* fixture = nullptr;

// The query is built inside the loop, so setting the text, binding and opening are timed in every
// pass.
void LayerListing(benchmark::State& state) {
    for (auto _ : state) {
        db::Query q;
        q.setSql(quaro::registry::listagemPropriedades());
        q.setParam(QStringLiteral("ENTIDADE"), 0.0);
        q.open();
        fixture->rows = q.recordCount();
        benchmark::DoNotOptimize(fixture->rows);
    }
    state.counters["rows"] = fixture->rows;
}

void RawListing(benchmark::State& state) {
    sqlite3* db = fixture->session->handle();
    // Translated before the loop, so the raw side pays for preparing and stepping but not for
    // translation.
    const QByteArray sql = fixture->session->translation(fixture->listing).statements.front().sql;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), 0, &stmt, nullptr);
        // SQLite numbers parameters from 1. Each gets 0, matching the ENTIDADE of 0 set by
        // LayerListing, so both sides select the same rows.
        for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) sqlite3_bind_int64(stmt, i, 0);
        int rows = 0;
        size_t bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const int n = sqlite3_column_count(stmt);
            for (int c = 0; c < n; ++c) {
                // Reading each value by its stored type avoids a conversion inside SQLite; a NULL
                // adds nothing.
                switch (sqlite3_column_type(stmt, c)) {
                    case SQLITE_INTEGER:
                        bytes += size_t(sqlite3_column_int64(stmt, c));
                        break;
                    case SQLITE_FLOAT:
                        bytes += size_t(sqlite3_column_double(stmt, c));
                        break;
                    case SQLITE_TEXT:
                    case SQLITE_BLOB:
                        // A text of 5 bytes adds 6: its length, plus 1 for a non-null pointer.
                        // Asking for the pointer makes SQLite deliver the content as well as the
                        // length.
                        bytes +=
                            size_t(sqlite3_column_bytes(stmt, c)) + (sqlite3_column_blob(stmt, c) != nullptr);
                        break;
                    default:
                        break;
                }
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
        // Using the totals keeps the compiler from dropping the column reads as dead work.
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(rows);
    }
}

// SUM of a decimal column (the FUNRURAL rate of every property) as a report sums it: through the
// layer, Oracle's exact decimal sum; raw, SQLite's own floating-point SUM over the same rows.
void LayerDecimalSum(benchmark::State& state) {
    for (auto _ : state) {
        db::Query q;
        q.setSql({QStringLiteral("select sum(aliquota_funrural) total from quaro_pec.propriedade_rural")});
        q.open();
        benchmark::DoNotOptimize(q.field(0).asFloat());
    }
}

void RawFloatingPointSum(benchmark::State& state) {
    sqlite3* db = fixture->session->handle();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        // The quotes make the dotted name a single table name; without them SQLite would look for
        // an attached database called QUARO_PEC.
        sqlite3_prepare_v3(db, "SELECT SUM(ALIQUOTA_FUNRURAL) FROM \"QUARO_PEC.PROPRIEDADE_RURAL\"", -1, 0,
                           &stmt, nullptr);
        // An aggregate without GROUP BY yields exactly one row, even over an empty table, so one
        // step is enough.
        sqlite3_step(stmt);
        benchmark::DoNotOptimize(sqlite3_column_double(stmt, 0));
        sqlite3_finalize(stmt);
    }
}

void ExecutionOnly(benchmark::State& state) {
    // One execution of the statement up to its first row: what a cached translation is set against.
    for (auto _ : state) {
        auto cursor = fixture->session->execute(fixture->listing, {{QStringLiteral("ENTIDADE"), 0.0}});
        benchmark::DoNotOptimize(cursor.get());
    }
}

void CachedTranslation(benchmark::State& state) {
    // Only the address of the result is used, so no copy of the translation is timed.
    for (auto _ : state) benchmark::DoNotOptimize(&fixture->session->translation(fixture->listing));
}

// Calls the translator directly instead of asking the session, so every pass translates the whole
// text again. The catalogue answers name lookups from the open session and needs its pointer set
// before the first call.
void FreshTranslation(benchmark::State& state) {
    struct Catalogue final : db::sqlite::Catalogue {
        db::sqlite::SqliteSession* s;
        bool isTable(const QString& n) const override { return s->hasTable(n); }
        bool isFunction(const QString& n) const override { return s->hasFunction(n); }
    } catalogue;
    catalogue.s = fixture->session.get();
    for (auto _ : state) benchmark::DoNotOptimize(db::sqlite::translateOracle(fixture->listing, catalogue));
}

}  // namespace

// With aggregates only, the reporter receives no single runs and keeps the median of the three
// repetitions. Both sides of a ratio need the same unit, because the stored times are already
// converted to it.
BENCHMARK(LayerListing)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(RawListing)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(LayerDecimalSum)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RawFloatingPointSum)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ExecutionOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(CachedTranslation)->Unit(benchmark::kMicrosecond);
BENCHMARK(FreshTranslation)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int size = bench::sizeArgument(argc, argv, 100000);
    Fixture f;
    fixture = &f;
    const QString file = f.dir.filePath(QStringLiteral("bench.db"));
    // The session returned here is dropped at once; the benchmarks use one opened afresh on the
    // finished file.
    bench::buildDemoDatabase(file, size);
    f.session = productdb::openProductDatabase(file);
    f.session->context().company = 1;
    f.connection = std::make_unique<db::Connection>(QStringLiteral("Data_Base"));
    f.connection->attach(f.session.get());
    f.listing = quaro::registry::listagemPropriedades().join(QLatin1Char('\n'));
    // A limit of -1 counts every row, giving the real number of properties where the size argument
    // is only approximate.
    f.properties = bench::rawRows(f.session->handle(), "SELECT 1 FROM \"QUARO_PEC.PROPRIEDADE_RURAL\"", -1);

    // Removes the library's own options from argv. The --size option stays there unreported.
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.times;
    std::printf("\nlisting rows read: %d\n", f.rows);
    // A benchmark filter can leave either side out, and at() would throw for a missing name, so
    // both are checked first.
    if (t.count("LayerListing") && t.count("RawListing"))
        std::printf("database layer / raw SQLite, listing of every producer: %.3f (target <= 1.25)\n",
                    t.at("LayerListing") / t.at("RawListing"));
    if (t.count("LayerListing") && t.count("RawListing"))
        bench::recordTarget("listing of every producer, layer / raw SQLite",
                            t.at("LayerListing") / t.at("RawListing"), 1.25);
    if (t.count("LayerDecimalSum") && t.count("RawFloatingPointSum"))
        std::printf("sum of a decimal column over %d rows, layer / raw: %.3f (target <= 2.0)\n", f.properties,
                    t.at("LayerDecimalSum") / t.at("RawFloatingPointSum"));
    if (t.count("LayerDecimalSum") && t.count("RawFloatingPointSum"))
        bench::recordTarget("sum of a decimal column, layer / raw SQLite's floating-point sum",
                            t.at("LayerDecimalSum") / t.at("RawFloatingPointSum"), 2.0);
    // Three significant digits keep a tiny ratio readable: 0.000123 would print as 0.000 with
    // %.3f.
    if (t.count("CachedTranslation") && t.count("ExecutionOnly"))
        std::printf("cached translation / statement execution to the first row: %.3g\n",
                    t.at("CachedTranslation") / t.at("ExecutionOnly"));
    if (t.count("FreshTranslation") && t.count("ExecutionOnly"))
        std::printf("fresh translation / statement execution to the first row: %.3g\n",
                    t.at("FreshTranslation") / t.at("ExecutionOnly"));
    f.connection->detach();
    return 0;
}
