// The postal code registry's list on a national-size table (1 000 000 codes by default), against
// raw SQLite running the same translated statements in the same run: opening the list until its
// grid has painted the first rows, against reading the same first page; and a title click on
// "Logradouro" until the sorted rows are painted, against running the sorted statement to its
// first page.
//
//   quaro-bench-postalcode [--postal-codes N] [benchmark options]

#include "Targets.h"
#include "db/Query.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "forms/TitleSort.h"
#include "module/ModuleLifecycle.h"
#include "postalcode/U_CepCadastro.h"
#include "productdb/ProductDatabase.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDesktop.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Times opening and sorting the postal code list at three depths: in the real window until its
// grid paints, through a query without a grid, and in raw SQLite. All three use one session and
// start from the statement taken from the window. The session must exist before the module is
// bound to it, and the module must be loaded before the window is created; the end of main undoes
// this in reverse. Ratios are looked up by the names given at registration, so those strings must
// agree.
constexpr int kPagina = 256;  // rows the grid asks for first

struct Fixture {
    std::unique_ptr<db::sqlite::SqliteSession> session;
    std::unique_ptr<quaro::TF_CepCadastro> janela;
    QStringList lista;  // the list's own statement
};

Fixture* fixture = nullptr;

void abreNaJanela(benchmark::State& state) {
    quaro::TF_CepCadastro& w = *fixture->janela;
    bench::PaintWatch pinturas;
    // A scrolling view receives its paint events on the viewport, so the counter is installed
    // there and not on the grid.
    w.DBGrid1->viewport()->installEventFilter(&pinturas);
    for (auto _ : state) {
        w.Q_Cep->close();
        // Restores the unsorted text, so the figure does not depend on a sort made earlier in the
        // same window.
        w.Q_Cep->setSql(fixture->lista);
        w.Q_Cep->open();
        // The count is read after opening, so only a later painting ends the wait, which gives up
        // after 100 rounds.
        pinturas.untilPainted(pinturas.paints);
    }
    w.DBGrid1->viewport()->removeEventFilter(&pinturas);
    state.counters["rows read"] = w.Q_Cep->fetchedCount();
}

void ordenaNaJanela(benchmark::State& state) {
    quaro::TF_CepCadastro& w = *fixture->janela;
    bench::PaintWatch pinturas;
    w.DBGrid1->viewport()->installEventFilter(&pinturas);
    for (auto _ : state) {
        state.PauseTiming();
        w.Q_Cep->setSql(fixture->lista);  // every click is the first on the title: ascending
        state.ResumeTiming();
        // Taken before the click: if it was 7 and handling the click already painted once, the
        // count is 8 and the wait ends at once.
        const int antes = pinturas.paints;
        Q_EMIT w.DBGrid1->titleClicked(QStringLiteral("LOGRADOURO"));
        pinturas.untilPainted(antes);
    }
    w.DBGrid1->viewport()->removeEventFilter(&pinturas);
    state.counters["rows read"] = w.Q_Cep->fetchedCount();
}

// The database layer alone: the list's query opened and its first page read, no grid.
void abreNaCamada(benchmark::State& state, bool ordenada) {
    db::Query q;
    // The sorted text comes from the same function as in rawPagina, so both sides run the same
    // ordering. It is made once, outside the timing.
    q.setSql(ordenada ? quaro::forms::ordenaAlternando(fixture->lista, QStringLiteral("LOGRADOURO"))
                      : fixture->lista);
    for (auto _ : state) {
        q.close();
        q.open();
        // Leaves one row to the opening: 1 + 255 makes the 256 rows that rawPagina also reads.
        q.fetchMore(kPagina - 1);
    }
    state.counters["rows read"] = q.fetchedCount();
}

QByteArray traduzido(const QStringList& sql) {
    return fixture->session->translation(sql.join(QLatin1Char('\n'))).statements.front().sql;
}

void rawPagina(benchmark::State& state, bool ordenada) {
    const QByteArray sql =
        traduzido(ordenada ? quaro::forms::ordenaAlternando(fixture->lista, QStringLiteral("LOGRADOURO"))
                           : fixture->lista);
    int rows = 0;
    // Each pass prepares, steps and finalizes the statement again; a table with fewer than 256
    // rows ends it sooner.
    for (auto _ : state) rows = bench::rawRows(fixture->session->handle(), sql, kPagina);
    state.counters["rows read"] = rows;
}

// The first occurrence wins. A name standing last without a value gives the default, and a value
// that is not a number gives 0.
qint64 argumento(int argc, char** argv, const char* nome, qint64 padrao) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == nome)
            return QByteArray(argv[i + 1]).toLongLong();
    return padrao;
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 codigos = argumento(argc, argv, "--postal-codes", 1000000);
    benchmark::Initialize(&argc, argv);

    Fixture f;
    fixture = &f;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db"));
    {
        std::printf("Building a product database with %lld postal codes...\n", codigos);
        auto session = productdb::openProductDatabase(file);
        productdb::generateDemoData(*session, 200, 1, codigos);
    }
    f.session = productdb::openProductDatabase(file);
    f.session->context().company = 1;
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope(desktop);
    quaro::CarregaModulo();
    // Passes the session as a plain address; the fixture keeps ownership and must outlive the
    // module's use of it.
    quaro::DBSync(reinterpret_cast<std::uintptr_t>(f.session.get()));
    f.janela = std::make_unique<quaro::TF_CepCadastro>(&quaro::aplicacao());
    // Copied before any benchmark replaces or sorts the window's statement.
    f.lista = f.janela->Q_Cep->sql();
    // A fixed size keeps the number of visible rows, and so the painting work, equal between runs.
    f.janela->resize(800, 600);
    f.janela->show();
    QApplication::processEvents();

    benchmark::RegisterBenchmark("WindowOpen", abreNaJanela)->Unit(benchmark::kMillisecond);
    // The last argument is forwarded as ordenada, letting one function serve both the plain and
    // the sorted benchmark.
    benchmark::RegisterBenchmark("LayerOpenPage", abreNaCamada, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RawOpenPage", rawPagina, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WindowSortLogradouro", ordenaNaJanela)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LayerSortLogradouroPage", abreNaCamada, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RawSortLogradouroPage", rawPagina, true)->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf(
        "\nPostal code list on %lld codes, first rows painted, against raw SQLite's first page "
        "(target at most 1.3):\n",
        codigos);
    std::printf("  opening the list: %.2f (the database layer alone, no grid: %.2f)\n",
                reporter.ratio("WindowOpen", "RawOpenPage"), reporter.ratio("LayerOpenPage", "RawOpenPage"));
    std::printf("  sorting by Logradouro: %.2f (the database layer alone, no grid: %.2f)\n",
                reporter.ratio("WindowSortLogradouro", "RawSortLogradouroPage"),
                reporter.ratio("LayerSortLogradouroPage", "RawSortLogradouroPage"));
    // When a filter left one side out, ratio gives 0.0, which is recorded as n/a and not as a met
    // target.
    bench::recordTarget("postal code list opened, first rows painted / raw SQLite's first page",
                        reporter.ratio("WindowOpen", "RawOpenPage"), 1.3);
    bench::recordTarget("postal code list sorted by street, first rows painted / raw SQLite's",
                        reporter.ratio("WindowSortLogradouro", "RawSortLogradouroPage"), 1.3);
    // Without this the window would live until the fixture is destroyed, after the module has been
    // shut down.
    f.janela.reset();
    quaro::LibExit();
    return 0;
}
