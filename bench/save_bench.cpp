// A property saved again and again as the record window saves it (its row edited in the list's
// cache, the modify statement written through db::Query in one transaction, which first checks
// that no other workstation changed the row), against raw SQLite running the same translated
// modify statement with the same values in a transaction of its own, in the same run, on the same
// file. Prints the time ratio.
//
//   quaro-bench-save [--size N]

#include "db/Connection.h"
#include "db/Query.h"
#include "db/SqlLexer.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "db/sqlite/SqliteValues.h"
#include "registry/PropertyListStatements.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::sqlite::SqliteSession> session;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<db::Query> lista;
};

Fixture* fixture = nullptr;

// Alternates the name so that every save writes a change.
QString nome(int i) {
    return QStringLiteral("FAZENDA GRAVADA %1").arg(i % 2);
}

void LayerSave(benchmark::State& state) {
    db::Query& q = *fixture->lista;
    int i = 0;
    for (auto _ : state) {
        q.edit();
        q.fieldByName(QStringLiteral("Nome")).setValue(nome(++i));
        q.post();
        db::Transaction t(*fixture->connection);
        q.applyUpdates();
        t.commit();
        q.commitUpdates();
    }
}

void RawSave(benchmark::State& state) {
    db::Query& q = *fixture->lista;
    const QString modify = fixture->lista->updateSql()->modifySql.join(QLatin1Char('\n'));
    const db::sqlite::Translation& t = fixture->session->translation(modify);
    sqlite3* db = fixture->session->handle();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, t.statements.front().sql.constData(), int(t.statements.front().sql.size()),
                       SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    // The row's values as the layer binds them, taken once: the raw side only steps.
    std::vector<QVariant> values;
    for (const QString& name : t.parameters) {
        const bool old = db::foldName(name).startsWith(QStringLiteral("OLD_"));
        values.push_back(q.fieldByName(old ? name.mid(4) : name).value());
    }
    const int nameIndex = int(t.parameters.indexOf(QStringLiteral("Nome"))) + 1;
    int i = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int p = 1; p <= sqlite3_bind_parameter_count(stmt); ++p) {
            const int index = QByteArray(sqlite3_bind_parameter_name(stmt, p) + 1).toInt();
            db::sqlite::bindValue(stmt, p,
                                  index == nameIndex ? QVariant(nome(++i)) : values[size_t(index - 1)],
                                  db::sqlite::BlobBinding::Copy);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE || sqlite3_changes(db) != 1)
            state.SkipWithError("the raw update failed");
        sqlite3_reset(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(stmt);
}

BENCHMARK(LayerSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawSave)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int size = bench::sizeArgument(argc, argv, 2000);
    Fixture f;
    fixture = &f;
    f.session = bench::buildDemoDatabase(f.dir.filePath(QStringLiteral("save.db")), size);
    f.session->context().company = 1;
    f.connection = std::make_unique<db::Connection>(QStringLiteral("Data_Base"));
    f.connection->attach(f.session.get());
    f.lista = std::make_unique<db::Query>();
    f.lista->setSql(quaro::registry::listagemPropriedades());
    // The producer of the first property.
    QVector<QVariant> primeira;
    f.session
        ->execute(QStringLiteral(
                      "select id_entidade from quaro_pec.propriedade_rural where id_propriedade_rural = 1"),
                  {})
        ->fetch(primeira);
    f.lista->setParam(QStringLiteral("ENTIDADE"), primeira.value(0));
    f.lista->setCachedUpdates(true);
    f.lista->setUpdateSql(quaro::registry::atualizacaoPropriedades());
    f.lista->open();
    if (f.lista->isEmpty()) {
        std::fputs("the demo database has no property 1\n", stderr);
        return 1;
    }

    bench::RatioReporter reporter;
    int bargc = 1;
    benchmark::Initialize(&bargc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "\nSaving one property, the layer (with the check that no other workstation changed it) "
        "against raw SQLite running the modify statement: %.2f\n",
        reporter.ratio("LayerSave", "RawSave"));
    f.lista.reset();
    f.connection.reset();
    return 0;
}
