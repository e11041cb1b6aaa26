// The browse window of rural properties opening its list through its own MainTable, against raw
// SQLite running the same translated statement in the same run: the properties of one producer
// with 2 000 of them, and of every producer (about 100 000). The window's grid reads rows in pages,
// so the window is measured until its first rows are painted; the raw side reads the same first
// page, and also the whole result.

#include "db/Connection.h"
#include "db/Query.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "module/ModuleLifecycle.h"
#include "productdb/ProductDatabase.h"
#include "registry/PropriedadeRuralSql.h"
#include "registry/U_PropriedadeRural.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDesktop.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

constexpr int kPagina = 256;       // rows the grid asks for first
constexpr int kDoProdutor = 2000;  // properties of the producer listed alone

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::sqlite::SqliteSession> session;
    std::unique_ptr<quaro::TF_PropriedadeRural> janela;
    double produtor = 0;
    int lidas = 0, total = 0;
};

Fixture* fixture = nullptr;

// Counts the paintings of a widget.
class PaintWatch : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Opens the window's list of a producer (0: every producer) and runs the event loop until the
// grid has painted its first rows.
void abreNaJanela(benchmark::State& state, double entidade) {
    quaro::TF_PropriedadeRural& w = *fixture->janela;
    PaintWatch pinturas;
    w.DBGrid1->viewport()->installEventFilter(&pinturas);
    for (auto _ : state) {
        w.MainTable->close();
        w.MainTable->setParam(QStringLiteral("ENTIDADE"), entidade);
        w.MainTable->open();
        const int antes = pinturas.paints;
        for (int volta = 0; pinturas.paints == antes && volta < 100; ++volta) QApplication::processEvents();
    }
    w.DBGrid1->viewport()->removeEventFilter(&pinturas);
    fixture->lidas = w.MainTable->fetchedCount();
    state.counters["rows read"] = fixture->lidas;
}

int rawRun(double entidade, int limit) {
    sqlite3* db = fixture->session->handle();
    const QByteArray sql =
        fixture->session->translation(quaro::registry::listagemPropriedades().join(QLatin1Char('\n')))
            .statements.front()
            .sql;
    return bench::rawRows(db, sql, limit, &entidade);
}

void rawPage(benchmark::State& state, double entidade, int limit) {
    int rows = 0;
    for (auto _ : state) rows = rawRun(entidade, limit);
    state.counters["rows read"] = rows;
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
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope(desktop);
    quaro::CarregaModulo();
    quaro::DBSync(reinterpret_cast<std::uintptr_t>(f.session.get()));
    f.janela = std::make_unique<quaro::TF_PropriedadeRural>(&quaro::aplicacao());
    f.janela->resize(1024, 600);
    f.janela->show();
    QApplication::processEvents();

    benchmark::RegisterBenchmark("WindowProducer", abreNaJanela, f.produtor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RawProducerPage", rawPage, f.produtor, kPagina)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RawProducerWhole", rawPage, f.produtor, -1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WindowAll", abreNaJanela, 0.0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RawAllPage", rawPage, 0.0, kPagina)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RawAllWhole", rawPage, 0.0, -1)->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto ratio = [&](const char* janela, const char* raw) { return reporter.ratio(janela, raw); };
    std::printf(
        "\nBrowse window opening its list, first rows painted, against raw SQLite (target at most 1.3):\n");
    std::printf("  one producer (%d properties): %.2f against the first page, %.2f against every row\n",
                rawRun(f.produtor, -1), ratio("WindowProducer", "RawProducerPage"),
                ratio("WindowProducer", "RawProducerWhole"));
    std::printf("  every producer (%d properties): %.2f against the first page, %.2f against every row\n",
                rawRun(0.0, -1), ratio("WindowAll", "RawAllPage"), ratio("WindowAll", "RawAllWhole"));
    std::printf("  rows the window had read when painted: %d of the last list\n", f.lidas);
    f.janela.reset();
    quaro::LibExit();
    return 0;
}
