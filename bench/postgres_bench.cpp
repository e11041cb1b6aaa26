// Speed of the database layer on PostgreSQL against raw libpq running the same translated
// statement, in the same run: the property listing of every producer over a product database of
// about 100 000 properties (--size N) on a throw-away cluster of its own, every row read; and the
// time to the first row (the grid's first page) against the whole listing.

#include "Targets.h"
#include "ThrowawayCluster.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/oracle/OracleDialect.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/server/ServerDatabase.h"
#include "registry/PropertyListStatements.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>

namespace {

struct Fixture {
    std::unique_ptr<db::postgres::PostgresSession> session;
    std::unique_ptr<db::postgres::PostgresSession> raw;  // a session of its own for raw libpq
    std::unique_ptr<db::Connection> connection;
    QString listing;
    int rows = 0;
};

Fixture* fixture = nullptr;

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

// The translated statement through libpq as a program would run it by hand: parameters apart, the
// rows read in single-row mode, every value looked at.
void RawListing(benchmark::State& state) {
    PGconn* conn = fixture->raw->handle();
    const QByteArray sql = fixture->session->translation(fixture->listing).statements.front().sql;
    const char* zero = "0";
    for (auto _ : state) {
        PQsendQueryParams(conn, sql.constData(), 1, nullptr, &zero, nullptr, nullptr, 0);
        PQsetSingleRowMode(conn);
        int rows = 0;
        size_t bytes = 0;
        while (PGresult* r = PQgetResult(conn)) {
            if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
                ++rows;
                for (int c = 0; c < PQnfields(r); ++c) bytes += size_t(PQgetlength(r, 0, c));
            }
            PQclear(r);
        }
        benchmark::DoNotOptimize(bytes);
        fixture->rows = rows;
    }
}

void LayerFirstRow(benchmark::State& state) {
    for (auto _ : state) {
        db::Query q;
        q.setSql(quaro::registry::listagemPropriedades());
        q.setParam(QStringLiteral("ENTIDADE"), 0.0);
        q.open();
        benchmark::DoNotOptimize(q.eof());
        q.close();
    }
}

BENCHMARK(LayerListing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RawListing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LayerFirstRow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int size = bench::sizeArgument(argc, argv, 100000);
    QString reason;
    if (!testsupport::ThrowawayCluster::available(&reason)) {
        std::printf("PostgreSQL bench skipped: %s\n", reason.toLocal8Bit().constData());
        return 0;
    }
    testsupport::ThrowawayCluster& cluster = testsupport::ThrowawayCluster::shared();
    const QString conninfo = cluster.createDatabase();
    Fixture f;
    fixture = &f;
    f.session = db::postgres::PostgresSession::open(conninfo);
    QElapsedTimer made;
    made.start();
    productdb::server::createServerDatabase(*f.session, size);
    std::printf("server product database of %d properties made in %.1f s\n", size,
                double(made.elapsed()) / 1000);
    f.session->setContext(QStringLiteral("company"), 1);
    f.raw = db::postgres::PostgresSession::open(conninfo);
    f.raw->setContext(QStringLiteral("company"), 1);  // the same session state for both
    f.connection = std::make_unique<db::Connection>(QStringLiteral("Data_Base"));
    f.connection->attach(f.session.get());
    f.listing = quaro::registry::listagemPropriedades().join(QLatin1Char('\n'));

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.times;
    std::printf("\nlisting rows read: %d\n", f.rows);
    if (t.count("LayerListing") && t.count("RawListing"))
        std::printf(
            "database layer / raw libpq on PostgreSQL, listing of every producer: %.3f (target <= 1.25)\n",
            t.at("LayerListing") / t.at("RawListing"));
    if (t.count("LayerListing") && t.count("RawListing"))
        bench::recordTarget("listing of every producer on PostgreSQL, layer / raw libpq",
                            t.at("LayerListing") / t.at("RawListing"), 1.25);
    if (t.count("LayerFirstRow") && t.count("LayerListing"))
        std::printf(
            "first page through the layer: %.1f ms, %.3g of the whole listing through the layer (the "
            "server must not compute every row first)\n",
            t.at("LayerFirstRow"), t.at("LayerFirstRow") / t.at("LayerListing"));
    f.connection->detach();
    return 0;
}
