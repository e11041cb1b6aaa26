// The browse window of rural properties on a registry of 100 000 and one of 1 000 000 properties, in
// the same run: the window opened to its empty list, the first rows painted for one producer and for
// every producer, a title click, Ctrl+End on every producer, and the process's own memory after
// Ctrl+End. Each time at the large size is held to 1.5 times the same at the small one; Ctrl+End at
// the large size to a tenth of reading the list to its end (raw SQLite stepping the statement the
// window runs); the memory after Ctrl+End to 100 MB above the window opened empty.
//
//   quaro-bench-scale [--sizes 100000,1000000] [--db-dir DIR]
//
// The demo databases are made once in DIR (build/bench-scale by default) and reused by later runs.

#include "Targets.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/oracle/OracleDialect.h"
#include "db/oracle/SchemaRewrites.h"
#include "db/sqlite/SqliteSession.h"
#include "forms/TitleSort.h"
#include "module/ModuleLifecycle.h"
#include "productdb/ProductDatabase.h"
#include "registry/PropertyListStatements.h"
#include "registry/U_PropriedadeRural.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDesktop.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 5;

// The process's own resident memory in bytes, without the pages of mapped files (the database file
// is read through a memory map; its pages are the system's file cache).
qint64 ownMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').front().toLongLong() * 1024;
    return -1;
}

// Median milliseconds of `runs` runs of `work` (which prepares outside the timed part itself by
// returning the milliseconds it measured).
double median(int runs, const std::function<double()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(work());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Figures {
    int size = 0;
    double emptyWindow = 0, producer = 0, everyone = 0, titleClick = 0, ctrlEnd = 0, readToEnd = 0;
    double ctrlEndUncounted = 0;  // pressed before the list shown was counted: the count included
    double countInSlices = 0;     // the list counted after its first rows were painted
    double memoryAfterEnd = 0;    // MB above the window opened empty
    qint64 rowsRead = 0, rowsHeld = 0;
    int listRows = 0;
};

double paintedAfter(ui::DBGrid& grid, const std::function<void()>& action) {
    bench::PaintWatch paints;
    grid.viewport()->installEventFilter(&paints);
    QElapsedTimer t;
    t.start();
    action();
    paints.untilPainted(0);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    grid.viewport()->removeEventFilter(&paints);
    return ms;
}

void pressCtrlEnd(ui::DBGrid& grid) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(&grid, &press);
}

Figures measure(const QString& file, int size) {
    Figures f;
    f.size = size;
    auto session = productdb::openProductDatabase(file);
    session->context().company = 1;
    double producer = 0;  // the producer of the lowest key
    {
        auto c = session->execute(
            QStringLiteral("SELECT MIN(ID_ENTIDADE) X FROM QUARO_PEC.PROPRIEDADE_RURAL"), {});
        QVector<QVariant> row;
        if (c->fetch(row))
            producer = row[0].toDouble();
    }
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope(desktop);
    quaro::CarregaModulo();
    quaro::DBSync(reinterpret_cast<std::uintptr_t>(session.get()));

    // The window as the host opens it: built, its list opened for nobody, painted.
    std::unique_ptr<quaro::TF_PropriedadeRural> w;
    f.emptyWindow = median(kRuns, [&] {
        w.reset();
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        w = std::make_unique<quaro::TF_PropriedadeRural>(&quaro::aplicacao());
        w->resize(1024, 600);
        bench::PaintWatch paints;
        w->DBGrid1->viewport()->installEventFilter(&paints);
        w->show();
        paints.untilPainted(0);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        w->DBGrid1->viewport()->removeEventFilter(&paints);
        return ms;
    });
    QApplication::processEvents();
    const qint64 emptyMemory = ownMemory();
    ui::DBGrid& grid = *w->DBGrid1;
    db::Query& list = *w->MainTable;
    const QStringList statement = list.sql();
    const auto openFor = [&](double producerId) {
        list.close();
        list.setSql(statement);
        list.setParam(QStringLiteral("ENTIDADE"), producerId);
        list.open();
    };
    f.producer = median(kRuns, [&] { return paintedAfter(grid, [&] { openFor(producer); }); });
    f.everyone = median(kRuns, [&] { return paintedAfter(grid, [&] { openFor(0.0); }); });
    f.titleClick = median(kRuns, [&] {
        openFor(0.0);
        QApplication::processEvents();
        return paintedAfter(grid, [&] { Q_EMIT grid.titleClicked(QStringLiteral("Nome")); });
    });
    // Ctrl+End on the every-producer list as the clerk meets it: shown, and counted once its
    // first rows were painted. Then pressed at once on the list just opened, before it was counted.
    f.ctrlEndUncounted = median(kRuns, [&] {
        openFor(0.0);
        return paintedAfter(grid, [&] { pressCtrlEnd(grid); });
    });
    f.ctrlEnd = median(kRuns, [&] {
        openFor(0.0);
        QElapsedTimer counting;
        counting.start();
        while ((list.countPending() || !list.sizeKnown()) && counting.elapsed() < 600000)
            QApplication::processEvents();
        f.countInSlices = double(counting.nsecsElapsed()) / 1e6;
        return paintedAfter(grid, [&] { pressCtrlEnd(grid); });
    });
    f.listRows = list.knownCount();
    f.rowsRead = list.rowsRead();
    f.rowsHeld = list.rowsHeld();
    if (list.recNo() != list.knownCount() - 1)
        std::printf("  (Ctrl+End left the list on row %d of %d)\n", list.recNo() + 1, list.knownCount());
    QApplication::processEvents();
    f.memoryAfterEnd = double(ownMemory() - emptyMemory) / (1024.0 * 1024.0);

    // Reading the whole list: raw SQLite stepping the every-producer statement the window runs.
    const QByteArray translated =
        session->translation(quaro::registry::listagemPropriedades().join(QLatin1Char('\n')))
            .statements.front()
            .sql;
    const db::oracle::BoundNumberForms forms = db::oracle::formsForBoundNumber(translated);
    const QByteArray everyone = forms.parameter == 0 ? translated : forms.forZero;
    // The count's plan (what the list's size costs).
    {
        const QByteArray count =
            "EXPLAIN QUERY PLAN SELECT COUNT(*) FROM (" + db::oracle::withoutResultOrder(everyone) + ")";
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(session->handle(), count.constData(), -1, &stmt, nullptr);
        std::printf("  plan of the count:\n");
        while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW)
            std::printf("    %s\n", reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        sqlite3_finalize(stmt);
    }
    QElapsedTimer t;
    t.start();
    const double zero = 0;
    bench::rawRows(session->handle(), everyone, -1, &zero);
    f.readToEnd = double(t.nsecsElapsed()) / 1e6;

    w.reset();
    quaro::LibExit();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> sizes{100000, 1000000};
    QString dir = QStringLiteral("build/bench-scale");
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--sizes") {
            sizes.clear();
            for (const QByteArray& s : QByteArray(argv[i + 1]).split(',')) sizes.push_back(s.toInt());
        } else if (QByteArray(argv[i]) == "--db-dir") {
            dir = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    QDir().mkpath(dir);
    std::vector<Figures> all;
    for (int size : sizes) {
        const QString file = QDir(dir).filePath(QStringLiteral("registry-%1.db").arg(size));
        if (!QFileInfo::exists(file))
            bench::buildDemoDatabase(file, size);
        std::printf("Registry of %d properties (%s):\n", size, qPrintable(file));
        all.push_back(measure(file, size));
        const Figures& f = all.back();
        std::printf(
            "  window opened to its empty list %.1f ms; first rows painted: one producer %.1f ms, every "
            "producer "
            "%.1f ms; title click %.1f ms\n"
            "  Ctrl+End on every producer (%d rows) %.1f ms (%.1f ms pressed before the list was counted), "
            "%lld "
            "rows read, %lld held; the list read to its end (raw SQLite) %.1f ms\n"
            "  own memory after Ctrl+End: %.1f MB above the window opened empty; counted once its first rows "
            "were "
            "painted in %.0f ms (the window waits meanwhile)\n",
            f.emptyWindow, f.producer, f.everyone, f.titleClick, f.listRows, f.ctrlEnd, f.ctrlEndUncounted,
            qlonglong(f.rowsRead), qlonglong(f.rowsHeld), f.readToEnd, f.memoryAfterEnd, f.countInSlices);
        bench::recordTarget(
            "scale " + std::to_string(size) + ": own memory after Ctrl+End above the empty window, MB",
            std::max(f.memoryAfterEnd, 0.001), 100);
    }
    if (all.size() >= 2) {
        const Figures& small = all.front();
        const Figures& large = all.back();
        const auto grows = [&](const char* what, double a, double b) {
            const double ratio = a > 0 ? b / a : 0;
            std::printf("  %s: %.2f\n", what, ratio);
            bench::recordTarget(std::string("scale ") + std::to_string(large.size) + "/" +
                                    std::to_string(small.size) + ": " + what,
                                ratio, 1.5);
        };
        std::printf("\nTimes at %d properties against %d (target at most 1.5):\n", large.size, small.size);
        grows("window opened to its empty list", small.emptyWindow, large.emptyWindow);
        grows("first rows, one producer", small.producer, large.producer);
        grows("first rows, every producer", small.everyone, large.everyone);
        grows("title click", small.titleClick, large.titleClick);
        grows("Ctrl+End, every producer", small.ctrlEnd, large.ctrlEnd);
        std::printf("  (Ctrl+End pressed before the list was counted, the count included: %.2f)\n",
                    small.ctrlEndUncounted > 0 ? large.ctrlEndUncounted / small.ctrlEndUncounted : 0);
    }
    const Figures& large = all.back();
    const double endRatio = large.readToEnd > 0 ? large.ctrlEnd / large.readToEnd : 0;
    const double uncountedRatio = large.readToEnd > 0 ? large.ctrlEndUncounted / large.readToEnd : 0;
    std::printf(
        "Ctrl+End at %d properties against the list read to its end: %.3f (target at most 0.1); "
        "pressed before the list was counted: %.3f\n",
        large.size, endRatio, uncountedRatio);
    bench::recordTarget("scale " + std::to_string(large.size) +
                            ": Ctrl+End before the list was counted / the list read to its end",
                        uncountedRatio, 0.1);
    bench::recordTarget("scale " + std::to_string(large.size) + ": Ctrl+End / the list read to its end",
                        endRatio, 0.1);
    return 0;
}
