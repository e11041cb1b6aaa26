// The browse window of rural properties opening its list through its own MainTable, against raw
// SQLite in the same run: the properties of one producer with 2 000 of them, and of every producer
// (about 100 000). The window's grid reads rows in pages, so the window is measured until its first
// rows are painted. Two raw sides:
//  - the baseline: the list's statement as translated before the translation knew the file's keys
//    (with its DISTINCT), on a copy of the file at the schema before the list order indexes and
//    without planner statistics - what the window ran on before - to its first row and to its end;
//  - raw SQLite on the statement the window runs now, on the same file (the layer's own cost).
// Also a title click on the every-producer list (property name), the whole list read to its end,
// the resident memory per row it holds then, and the statement plans of both sides.

#include "Targets.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/oracle/SchemaRewrites.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "forms/TitleSort.h"
#include "module/ModuleLifecycle.h"
#include "productdb/ProductDatabase.h"
#include "registry/PropertyListStatements.h"
#include "registry/U_PropriedadeRural.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDesktop.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QTemporaryDir>

#include <QFile>
#include <cstdio>
#include <map>

namespace {

constexpr int kPagina = 256;       // rows the grid asks for first
constexpr int kDoProdutor = 2000;  // properties of the producer listed alone

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::sqlite::SqliteSession> session;
    std::unique_ptr<db::sqlite::SqliteSession> antes;  // the copy at the former schema
    QByteArray sqlAntes;                               // the former translation, verbatim
    std::unique_ptr<quaro::TF_PropriedadeRural> janela;
    QStringList sqlJanela;  // the window's list statement before any title click
    double produtor = 0;
    int lidas = 0, total = 0;
    double bytesPorLinha = 0, propriosPorLinha = 0;
};

Fixture* fixture = nullptr;

// Opens the window's list of a producer (0: every producer) and runs the event loop until the
// grid has painted its first rows.
void abreNaJanela(benchmark::State& state, double entidade) {
    quaro::TF_PropriedadeRural& w = *fixture->janela;
    bench::PaintWatch pinturas;
    w.DBGrid1->viewport()->installEventFilter(&pinturas);
    for (auto _ : state) {
        w.MainTable->close();
        w.MainTable->setParam(QStringLiteral("ENTIDADE"), entidade);
        w.MainTable->open();
        const int antes = pinturas.paints;
        pinturas.untilPainted(antes);
    }
    w.DBGrid1->viewport()->removeEventFilter(&pinturas);
    fixture->lidas = w.MainTable->fetchedCount();
    state.counters["rows read"] = fixture->lidas;
}

// The statement the window runs now for a producer (0: every producer), as the session runs it.
QByteArray sqlAgora(double entidade) {
    const QByteArray sql =
        fixture->session->translation(quaro::registry::listagemPropriedades().join(QLatin1Char('\n')))
            .statements.front()
            .sql;
    const db::oracle::BoundNumberForms formas = db::oracle::formsForBoundNumber(sql);
    if (formas.parameter == 0)
        return sql;
    return entidade == 0 ? formas.forZero : formas.forNumber;
}

int rawRun(double entidade, int limit) {
    return bench::rawRows(fixture->session->handle(), sqlAgora(entidade), limit, &entidade);
}

int baselineRun(double entidade, int limit) {
    return bench::rawRows(fixture->antes->handle(), fixture->sqlAntes, limit, &entidade);
}

void rawPage(benchmark::State& state, double entidade, int limit) {
    int rows = 0;
    for (auto _ : state) rows = rawRun(entidade, limit);
    state.counters["rows read"] = rows;
}

void baseline(benchmark::State& state, double entidade, int limit) {
    int rows = 0;
    for (auto _ : state) rows = baselineRun(entidade, limit);
    state.counters["rows read"] = rows;
}

// A click on the property name's title of the every-producer list (ascending and descending in
// turn, as the clicks alternate), until the grid has painted the sorted rows.
void cliqueTitulo(benchmark::State& state) {
    quaro::TF_PropriedadeRural& w = *fixture->janela;
    w.MainTable->close();
    w.MainTable->setSql(fixture->sqlJanela);
    w.MainTable->setParam(QStringLiteral("ENTIDADE"), 0.0);
    w.MainTable->open();
    bench::PaintWatch pinturas;
    w.DBGrid1->viewport()->installEventFilter(&pinturas);
    for (auto _ : state) {
        const int antes = pinturas.paints;
        emit w.DBGrid1->titleClicked(QStringLiteral("Nome"));
        pinturas.untilPainted(antes);
    }
    w.DBGrid1->viewport()->removeEventFilter(&pinturas);
    w.MainTable->close();
    w.MainTable->setSql(fixture->sqlJanela);
}

// Resident memory of the process in bytes: all of it ("VmRSS"), or its own memory without the
// pages of mapped files ("RssAnon"; the database file is read through a memory map, and its pages
// count in VmRSS once touched although they are the system's file cache).
qint64 residente(const QByteArray& field = "VmRSS") {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toLongLong() * 1024;
    return -1;
}

// The every-producer list read to its end by the window's MainTable, and the memory it then holds.
void listaInteira(benchmark::State& state) {
    quaro::TF_PropriedadeRural& w = *fixture->janela;
    for (auto _ : state) {
        w.MainTable->close();
        const qint64 antes = residente(), antesProprios = residente("RssAnon");
        w.MainTable->setParam(QStringLiteral("ENTIDADE"), 0.0);
        w.MainTable->open();
        w.MainTable->last();
        fixture->total = w.MainTable->fetchedCount();
        if (fixture->bytesPorLinha == 0) {  // the first reading: later ones reuse freed memory
            fixture->bytesPorLinha = double(residente() - antes) / std::max(1, fixture->total);
            fixture->propriosPorLinha =
                double(residente("RssAnon") - antesProprios) / std::max(1, fixture->total);
        }
    }
    state.counters["rows read"] = fixture->total;
}

// The names the translation asks the session about.
class Nomes final : public db::sqlite::Catalogue {
public:
    explicit Nomes(const db::sqlite::SqliteSession& s) : s_(s) {}
    bool isTable(const QString& name) const override { return s_.hasTable(name); }
    bool isFunction(const QString& name) const override { return s_.hasFunction(name); }

private:
    const db::sqlite::SqliteSession& s_;
};

void imprimePlano(sqlite3* db, const QByteArray& sql) {
    const QByteArray explain = "EXPLAIN QUERY PLAN " + sql;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, explain.constData(), -1, &stmt, nullptr);
    while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW)
        std::printf("    %s\n", reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    sqlite3_finalize(stmt);
}

// A copy of the file as it was before the list order indexes (and the producer's property order
// index after them): without them and without statistics.
std::unique_ptr<db::sqlite::SqliteSession> copiaAnterior(db::sqlite::SqliteSession& s, const QString& file) {
    s.executeNative(QStringLiteral("VACUUM INTO '") + file + QStringLiteral("'"));
    auto copia = db::sqlite::SqliteSession::open(file);
    productdb::registerRoutines(*copia);
    copia->executeNative(
        QStringLiteral("DROP INDEX \"QUARO_PEC.IX_PROPRIEDADE_RURAL_DESCRICAO\"; DROP INDEX "
                       "\"QUARO_PEC.IX_PROPRIEDADE_RURAL_ENT_DESCR\"; DROP INDEX "
                       "\"QUARO_FIN.IX_CIDADE_DESCRICAO\";"
                       "DROP INDEX \"QUARO_FIS.IX_EMPRESA_RAZAO_SOCIAL\"; DROP TABLE IF EXISTS sqlite_stat1;"
                       "PRAGMA user_version = 3;"));
    // Opened again: a connection keeps the statistics it read when it opened.
    copia = db::sqlite::SqliteSession::open(file);
    productdb::registerRoutines(*copia);
    copia->context().company = 1;
    return copia;
}

// The first column of every row of a native statement.
QVariantList coluna(db::sqlite::SqliteSession& s, const QString& sql) {
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(s.handle(), texto.constData(), int(texto.size()), &stmt, nullptr);
    QVariantList valores;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        valores << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return valores;
}

// Gives one producer kDoProdutor properties, copying other producers' rows under new keys.
double produtorComMuitasPropriedades(db::sqlite::SqliteSession& s) {
    const QString tabela = QStringLiteral("\"QUARO_PEC.PROPRIEDADE_RURAL\"");
    const double produtor =
        coluna(s, QStringLiteral("SELECT MIN(ID_ENTIDADE) FROM ") + tabela).value(0).toDouble();
    const int tem = coluna(s, QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                                  QStringLiteral(" WHERE ID_ENTIDADE = ") + QString::number(produtor))
                        .value(0)
                        .toInt();
    QStringList colunas;
    for (const QVariant& c : coluna(s, QStringLiteral("SELECT name FROM pragma_table_info('QUARO_PEC."
                                                      "PROPRIEDADE_RURAL')")))
        colunas << c.toString();
    QStringList origem = colunas;
    origem.replaceInStrings(QStringLiteral("ID_PROPRIEDADE_RURAL"),
                            QStringLiteral("ID_PROPRIEDADE_RURAL + (SELECT MAX(ID_PROPRIEDADE_RURAL) FROM ") +
                                tabela + QLatin1Char(')'));
    origem[colunas.indexOf(QStringLiteral("ID_ENTIDADE"))] = QString::number(produtor);
    s.executeNative(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas.join(u',') +
                    QStringLiteral(") SELECT ") + origem.join(u',') + QStringLiteral(" FROM ") + tabela +
                    QStringLiteral(" WHERE ID_ENTIDADE <> ") + QString::number(produtor) +
                    QStringLiteral(" LIMIT ") + QString::number(std::max(0, kDoProdutor - tem)));
    return produtor;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int size = bench::sizeArgument(argc, argv, 100000);
    benchmark::Initialize(&argc, argv);

    Fixture f;
    fixture = &f;
    const QString file = f.dir.filePath(QStringLiteral("bench.db"));
    f.produtor = produtorComMuitasPropriedades(*bench::buildDemoDatabase(file, size));
    f.session = productdb::openProductDatabase(file);
    f.session->context().company = 1;
    f.antes = copiaAnterior(*f.session, f.dir.filePath(QStringLiteral("antes.db")));
    f.sqlAntes = db::sqlite::translateOracle(quaro::registry::listagemPropriedades().join(QLatin1Char('\n')),
                                             Nomes(*f.antes))
                     .statements.front()
                     .sql;
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope(desktop);
    quaro::CarregaModulo();
    quaro::DBSync(reinterpret_cast<std::uintptr_t>(f.session.get()));
    f.janela = std::make_unique<quaro::TF_PropriedadeRural>(&quaro::aplicacao());
    f.janela->resize(1024, 600);
    f.janela->show();
    QApplication::processEvents();
    f.sqlJanela = f.janela->MainTable->sql();

    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("WindowProducer", abreNaJanela, f.produtor)->Unit(ms);
    benchmark::RegisterBenchmark("BaselineProducerFirst", baseline, f.produtor, 1)->Unit(ms);
    benchmark::RegisterBenchmark("RawProducerPage", rawPage, f.produtor, kPagina)->Unit(ms);
    benchmark::RegisterBenchmark("WindowAll", abreNaJanela, 0.0)->Unit(ms);
    benchmark::RegisterBenchmark("BaselineAllFirst", baseline, 0.0, 1)->Unit(ms);
    benchmark::RegisterBenchmark("RawAllPage", rawPage, 0.0, kPagina)->Unit(ms);
    benchmark::RegisterBenchmark("WindowTitleClick", cliqueTitulo)->Unit(ms);
    benchmark::RegisterBenchmark("WindowAllWhole", listaInteira)->Unit(ms)->Iterations(2);
    benchmark::RegisterBenchmark("BaselineAllWhole", baseline, 0.0, -1)->Unit(ms);
    benchmark::RegisterBenchmark("RawAllWhole", rawPage, 0.0, -1)->Unit(ms);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto ratio = [&](const char* janela, const char* raw) { return reporter.ratio(janela, raw); };
    std::printf(
        "\nBrowse window against the former statement on the former file, raw SQLite to its first row:\n");
    std::printf("  every producer (%d properties), first rows painted: %.3f (target at most 0.1)\n",
                rawRun(0.0, -1), ratio("WindowAll", "BaselineAllFirst"));
    std::printf("  one producer (%d properties), first rows painted: %.3f (target at most 0.5)\n",
                rawRun(f.produtor, -1), ratio("WindowProducer", "BaselineProducerFirst"));
    std::printf("  title click on the property name, every producer: %.3f (target at most 0.3)\n",
                ratio("WindowTitleClick", "BaselineAllFirst"));
    std::printf(
        "  every producer read to its end: %.3f against the former first row (target at most 1.0), "
        "%.3f against the former statement read to its end\n",
        ratio("WindowAllWhole", "BaselineAllFirst"), ratio("WindowAllWhole", "BaselineAllWhole"));
    bench::recordTarget("browse window, every producer, first rows / former first row",
                        ratio("WindowAll", "BaselineAllFirst"), 0.1);
    bench::recordTarget("browse window, one producer, first rows / former first row",
                        ratio("WindowProducer", "BaselineProducerFirst"), 0.5);
    bench::recordTarget("browse window, title click / former first row",
                        ratio("WindowTitleClick", "BaselineAllFirst"), 0.3);
    bench::recordTarget("browse window, every producer read to its end / former first row",
                        ratio("WindowAllWhole", "BaselineAllFirst"), 1.0);
    std::printf("Browse window against raw SQLite on the statement it runs now, same file:\n");
    std::printf("  first page: one producer %.2f, every producer %.2f; every producer to its end %.2f\n",
                ratio("WindowProducer", "RawProducerPage"), ratio("WindowAll", "RawAllPage"),
                ratio("WindowAllWhole", "RawAllWhole"));
    std::printf("  rows the window had read when painted: %d of the last list\n", f.lidas);
    std::printf(
        "Resident memory per row of the every-producer list read to its end (%d rows): %.0f bytes "
        "(target at most 1024); the process's own memory without mapped file pages: %.0f bytes\n",
        f.total, f.bytesPorLinha, f.propriosPorLinha);
    bench::recordTarget("browse window, resident bytes per row read to the end (every producer)",
                        f.bytesPorLinha, 1024);
    std::printf("\nPlan before (former statement, former file):\n");
    imprimePlano(f.antes->handle(), f.sqlAntes);
    std::printf("Plan now (every producer):\n");
    imprimePlano(f.session->handle(), sqlAgora(0.0));
    std::printf("Plan before (one producer, today's statement without the optional key filter's forms):\n");
    imprimePlano(f.session->handle(),
                 f.session->translation(quaro::registry::listagemPropriedades().join(QLatin1Char('\n')))
                     .statements.front()
                     .sql);
    std::printf("Plan now (one producer):\n");
    imprimePlano(f.session->handle(), sqlAgora(f.produtor));
    std::printf("Plan now (title click on the property name):\n");
    imprimePlano(f.session->handle(),
                 f.session
                     ->translation(quaro::forms::ordenaAlternando(quaro::registry::listagemPropriedades(),
                                                                  QStringLiteral("Nome"))
                                       .join(QLatin1Char('\n')))
                     .statements.front()
                     .sql);
    f.janela.reset();
    quaro::LibExit();
    return 0;
}
