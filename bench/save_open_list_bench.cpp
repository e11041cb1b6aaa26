// A property saved as the record window saves it while the every-producer list is open on its
// first page (a browse window left open), against the same save with no list open, in the same
// run, on both engines: the embedded file and a PostgreSQL server (a throw-away cluster of its
// own). A save must neither wait for an open list nor read it aside. Prints both ratios.
//
//   quaro-bench-save-open-list [--size N]

#include "Targets.h"
#include "ThrowawayCluster.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/server/ServerDatabase.h"
#include "registry/PropertyListStatements.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// One engine's session with the one producer's list the record window edits.
struct Engine {
    std::unique_ptr<db::NativeSession> session;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<db::Query> lista;
    int saves = 0;

    void attach(std::unique_ptr<db::NativeSession> s, const QString& alias) {
        session = std::move(s);
        connection = std::make_unique<db::Connection>(alias);
        connection->attach(session.get());
        lista = std::make_unique<db::Query>(nullptr, alias);
        lista->setSql(quaro::registry::listagemPropriedades());
        auto first = session->execute(
            QStringLiteral(
                "select id_entidade from quaro_pec.propriedade_rural where id_propriedade_rural = 1"),
            {});
        QVector<QVariant> row;
        first->fetch(row);
        lista->setParam(QStringLiteral("ENTIDADE"), row.value(0));
        lista->setCachedUpdates(true);
        lista->setUpdateSql(quaro::registry::atualizacaoPropriedades());
        lista->open();
    }
    void detach() {
        lista.reset();
        connection->detach();
        connection.reset();
    }

    // One save of the first property (its name alternates, so every save writes a change).
    void save() {
        lista->first();
        lista->edit();
        lista->fieldByName(QStringLiteral("Nome"))
            .setValue(QStringLiteral("FAZENDA GRAVADA %1").arg(++saves % 2));
        lista->post();
        db::Transaction t(*connection);
        lista->applyUpdates();
        t.commit();
        lista->commitUpdates();
    }

    // The every-producer list as the browse window opens it: its first page read.
    std::unique_ptr<db::Query> openEveryProducersList() const {
        auto all = std::make_unique<db::Query>(nullptr, connection->alias());
        all->setSql(quaro::registry::listagemPropriedades());
        all->setParam(QStringLiteral("ENTIDADE"), 0.0);
        all->open();
        return all;
    }
};

Engine embedded;
Engine server;

void SaveNoList(benchmark::State& state, Engine* e) {
    for (auto _ : state) e->save();
}

void SaveWithListOpen(benchmark::State& state, Engine* e) {
    for (auto _ : state) {
        state.PauseTiming();
        auto all = e->openEveryProducersList();
        state.ResumeTiming();
        e->save();
        state.PauseTiming();
        all.reset();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int size = bench::sizeArgument(argc, argv, 20000);
    QTemporaryDir dir;
    embedded.attach(bench::buildDemoDatabase(dir.filePath(QStringLiteral("save.db")), size),
                    QStringLiteral("Embedded"));
    dynamic_cast<db::sqlite::SqliteSession&>(*embedded.session).context().company = 1;
    benchmark::RegisterBenchmark("EmbeddedSaveNoList", SaveNoList, &embedded)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EmbeddedSaveWithListOpen", SaveWithListOpen, &embedded)
        ->Unit(benchmark::kMillisecond);

    QString reason;
    const bool onServer = testsupport::ThrowawayCluster::available(&reason);
    if (onServer) {
        auto session =
            db::postgres::PostgresSession::open(testsupport::ThrowawayCluster::shared().createDatabase());
        std::printf("Building the same product database on a PostgreSQL server...\n");
        productdb::server::createServerDatabase(*session, size);
        session->setContext(QStringLiteral("company"), 1);
        server.attach(std::move(session), QStringLiteral("Server"));
        benchmark::RegisterBenchmark("ServerSaveNoList", SaveNoList, &server)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ServerSaveWithListOpen", SaveWithListOpen, &server)
            ->Unit(benchmark::kMillisecond);
    } else {
        std::printf("PostgreSQL part skipped: %s\n", reason.toLocal8Bit().constData());
    }

    bench::RatioReporter reporter;
    int bargc = 1;
    benchmark::Initialize(&bargc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "\nA save with the every-producer list open / the same save with no list open (target <= 1.5):\n");
    std::printf("  embedded file: %.2f\n", reporter.ratio("EmbeddedSaveWithListOpen", "EmbeddedSaveNoList"));
    bench::recordTarget("save with the every-producer list open / no list open, embedded file",
                        reporter.ratio("EmbeddedSaveWithListOpen", "EmbeddedSaveNoList"), 1.5);
    if (onServer)
        std::printf("  PostgreSQL server: %.2f\n",
                    reporter.ratio("ServerSaveWithListOpen", "ServerSaveNoList"));
    bench::recordTarget("save with the every-producer list open / no list open, PostgreSQL",
                        onServer ? reporter.ratio("ServerSaveWithListOpen", "ServerSaveNoList") : 0.0, 1.5);
    embedded.detach();
    if (onServer)
        server.detach();
    return 0;
}
