// The generation-5 key search over a list of about 200 000 entities, against raw SQLite running
// the same final statement in the same run: opening the dialog until its first rows can be shown,
// and a "Contendo" search. The dialog reads rows in pages, so neither waits for the whole result;
// the raw side prepares the translated statement and reads either the same first page of rows or
// every row of it.

#include "Targets.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "search/C_PesquisaGlobal5.h"
#include "ui/ScriptedDesktop.h"
#include "ui/ToolButton.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

constexpr int kEntidades = 200000;
constexpr int kPagina = 256;  // rows the grid asks for first
const QString kSql = QStringLiteral(
    "select id_entidade \"Entidade\", nome \"Nome\", cpf_cnpj \"CPF/CNPJ\" from quaro_ven.entidade");

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::sqlite::SqliteSession> session;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<quaro::TF_PesquisaGlobal5> dialog;
    ui::ScriptedDesktop desktop;
    QStringList finalOpen, finalSearch;
};

Fixture* fixture = nullptr;

// Reads up to `limit` rows of a statement (every row with -1), touching each value.
int rawRun(const QStringList& oracleLines, int limit) {
    sqlite3* db = fixture->session->handle();
    const QByteArray sql =
        fixture->session->translation(oracleLines.join(QLatin1Char('\n'))).statements.front().sql;
    return bench::rawRows(db, sql, limit);
}

// Opens the dialog; the script reads the first page as the grid would and cancels.
void DialogOpen(benchmark::State& state) {
    quaro::TF_PesquisaGlobal5& d = *fixture->dialog;
    int rows = 0;
    for (auto _ : state) {
        fixture->desktop.queueModal([&](QDialog&) {
            d.Query->fetchMore(kPagina - d.Query->fetchedCount());
            rows = d.Query->fetchedCount();
            fixture->finalOpen = d.Query->sql();
            return int(QDialog::Rejected);
        });
        d.Open(kSql, 1, 2, 3, quaro::search::pgWordSearch);
    }
    state.counters["rows"] = rows;
}

// The grid's first page only: what any window must at least read before it can paint.
void RawOpen(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) rows = rawRun(fixture->finalOpen, kPagina);
    state.counters["rows"] = rows;
}

// The whole final statement run to its end.
void RawOpenWhole(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) rows = rawRun(fixture->finalOpen, -1);
    state.counters["rows"] = rows;
}

// Inside an open dialog: a "Contendo" search and its first page.
void DialogSearch(benchmark::State& state) {
    quaro::TF_PesquisaGlobal5& d = *fixture->dialog;
    int rows = 0;
    fixture->desktop.queueModal([&](QDialog&) {
        d.Word_Search->setText(QStringLiteral("SILVA"));
        for (auto _ : state) {
            d.B_Localiza->click();
            d.Query->fetchMore(kPagina - d.Query->fetchedCount());
            rows = d.Query->fetchedCount();
        }
        fixture->finalSearch = d.Query->sql();
        return int(QDialog::Rejected);
    });
    d.Open(kSql, 1, 2, 3, quaro::search::pgWordSearch);
    state.counters["rows"] = rows;
}

void RawSearch(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) rows = rawRun(fixture->finalSearch, kPagina);
    state.counters["rows"] = rows;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    Fixture f;
    fixture = &f;
    const QString path = f.dir.filePath(QStringLiteral("bench.db"));
    f.session = productdb::openProductDatabase(path);
    // 200 000 entities, one in seven a "SILVA".
    f.session->executeNative(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
        QString::number(kEntidades) +
        QStringLiteral(") INSERT INTO \"QUARO_VEN.ENTIDADE\" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ) "
                       "SELECT i, i, CASE i % 7 WHEN 0 THEN 'JOSE DA SILVA ' ELSE 'MARIA SOUZA ' END || i, "
                       "printf('%011d', i) FROM n"));
    f.connection = std::make_unique<db::Connection>(QStringLiteral("Data_Base"));
    f.connection->attach(f.session.get());
    ui::ScriptedDesktop::Scope scope(f.desktop);
    f.dialog = std::make_unique<quaro::TF_PesquisaGlobal5>();

    benchmark::RegisterBenchmark("DialogOpen", DialogOpen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RawOpen", RawOpen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RawOpenWhole", RawOpenWhole)->Unit(benchmark::kMillisecond);
    // A search takes under a millisecond, where a busy moment of the machine weighs: each side is
    // measured five times and the ratio taken between the medians.
    benchmark::RegisterBenchmark("DialogSearch", DialogSearch)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("RawSearch", RawSearch)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto ratio = [&](const char* layer, const char* raw) { return reporter.ratio(layer, raw); };
    std::printf("\nSearch dialog over %d entities, first page of %d rows, against raw SQLite:\n", kEntidades,
                kPagina);
    std::printf("  open    ratio %.2f against the whole statement run to its end (target at most 1.3)\n",
                ratio("DialogOpen", "RawOpenWhole"));
    bench::recordTarget("search dialog opened / raw SQLite's whole statement",
                        ratio("DialogOpen", "RawOpenWhole"), 1.3);
    std::printf(
        "  open    ratio %.2f against reading only the first page (window shown and rows "
        "converted for the grid)\n",
        ratio("DialogOpen", "RawOpen"));
    std::printf("  search  ratio %.2f (\"Contendo\")\n", ratio("DialogSearch", "RawSearch"));
    f.dialog.reset();
    f.connection.reset();
    return 0;
}
