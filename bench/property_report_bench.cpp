// The rural property report on the demo database (about 100 000 properties), through its own
// window, each case in a child process of its own so its peak memory is its own:
//  - the time until the preview shows its first page ("&Visualiza" clicked to page 1 painted),
//    against raw SQLite running the same translated report statement to its first row, in the
//    same run (the ratio the report is held to is 1.5);
//  - layout 1 ("Dados Gerais") over every producer to PDF: pages per second and peak memory, with a
//    run over about a quarter of the producers beside it. The report query keeps the rows it read,
//    so the rows are read first and the growth of the peak while the PDF is written is shown on
//    its own: it must not follow the number of pages.
// Usage: quaro-bench-property-report [--size N] [--db FILE] (FILE: an existing demo database).

#include "Targets.h"
#include "ToolHelp.h"
#include "base/ModuleObjects.h"
#include "db/Query.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "forms/U_Preview.h"
#include "module/ModuleLifecycle.h"
#include "productdb/ProductDatabase.h"
#include "registry/PropertyReportStatements.h"
#include "registry/U_RPropriedadeRural.h"
#include "report/PreviewViewer.h"
#include "report/Report.h"
#include "ui/ScriptedDesktop.h"
#include "ui/ToolButton.h"

#include "BenchSupport.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QString databaseFile;

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The module loaded on the demo database with the report window, as the browse window creates it.
struct Module {
    std::unique_ptr<db::sqlite::SqliteSession> session;
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope{desktop};
    std::unique_ptr<quaro::TF_RPropriedadeRural> janela;
    Module() {
        session = productdb::openProductDatabase(databaseFile);
        session->context().company = 1;
        quaro::CarregaModulo();
        quaro::DBSync(reinterpret_cast<std::uintptr_t>(session.get()));
        janela = std::make_unique<quaro::TF_RPropriedadeRural>(&quaro::aplicacao());
        janela->show();
        QApplication::processEvents();
    }
    ~Module() {
        janela.reset();
        quaro::LibExit();
    }
};

// Raw SQLite: the translated report statement for every producer, up to its first row.
double rawFirstRow() {
    auto session = productdb::openProductDatabase(databaseFile);
    session->context().company = 1;
    const QByteArray sql =
        session->translation(quaro::registry::relatorioPropriedades().join(QLatin1Char('\n')))
            .statements.front()
            .sql;
    const double zero = 0;
    QElapsedTimer t;
    t.start();
    const int rows = bench::rawRows(session->handle(), sql, 1, &zero);
    const double seconds = t.nsecsElapsed() / 1e9;
    if (rows != 1)
        std::printf("  raw statement returned no row\n");
    return seconds;
}

// "&Visualiza" on layout 1 for every producer, until the preview paints its first page.
double firstPreviewPage() {
    Module m;
    QElapsedTimer t;
    double seconds = 0;
    // Times the first paint of the viewer showing page 1 (the page is laid out, its drawing starts).
    struct FirstPaint : QObject {
        QElapsedTimer& timer;
        double& at;
        FirstPaint(QElapsedTimer& t, double& s) : timer(t), at(s) {}
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::Paint && at == 0)
                if (auto* viewer = qobject_cast<report::PreviewViewer*>(watched->parent()))
                    if (viewer->absolutePageNo() == 1)
                        at = timer.nsecsElapsed() / 1e9;
            return false;
        }
    } watch(t, seconds);
    m.desktop.queueModal([&](QDialog& d) {
        auto& preview = static_cast<quaro::TF_Preview&>(d);
        preview.ppViewer1->viewport()->installEventFilter(&watch);
        QApplication::setActiveWindow(&preview);
        while (seconds == 0) {
            QApplication::processEvents();
            preview.ppViewer1->viewport()->repaint();
        }
        return int(QDialog::Accepted);
    });
    t.start();
    m.janela->B_Visualiza->click();
    return seconds;
}

void timeToFirstPage() {
    rawFirstRow();  // warms the file cache for both sides
    std::vector<double> raw, preview;
    for (int i = 0; i < 3; ++i) {
        raw.push_back(rawFirstRow());
        preview.push_back(firstPreviewPage());
    }
    const double r = median(raw), p = median(preview);
    std::printf(
        "first preview page, every producer: preview %.3f s, raw SQLite first row %.3f s, "
        "ratio %.2f (target <= 1.50)\n",
        p, r, p / r);
    bench::recordTarget("property report, first preview page / raw SQLite's first row", p / r, 1.5);
}

// Layout 1 to PDF for producers up to the code `finalCode` (0: every one).
void pdfLayoutOne(double finalCode) {
    Module m;
    QTemporaryDir dir;
    m.janela->edtPecuaristaFinal->setValue(finalCode);
    db::Query& q = *m.janela->q_PropriedadeRural;
    q.close();
    q.open();
    const int rows = q.recordCount();
    const long afterRead = peakKb();
    int pages = 0;
    QObject::connect(m.janela->ppReport1, &report::Report::produced, [&](int n) { pages = n; });
    const QString path = dir.filePath(QStringLiteral("relacao.pdf"));
    QElapsedTimer t;
    t.start();
    m.janela->exportar_pdf(m.janela->ppReport1, path);
    const double seconds = t.nsecsElapsed() / 1e9;
    std::printf(
        "layout 1 to PDF  %6d properties  %5d pages  %7.2f s  %6.1f pages/s  peak %7ld KB  "
        "growth while writing %6ld KB  file %lld KB\n",
        rows, pages, seconds, pages / seconds, peakKb(), peakKb() - afterRead, QFileInfo(path).size() / 1024);
}

// Runs a case in a child process with its own Qt application, so peaks do not mix.
void isolated(const std::function<void()>& bench) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        int argc = 1;
        char name[] = "quaro-bench-property-report";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        bench();
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("  (case failed, status %d)\n", status);
}

// The code below which about a quarter of the producers lie.
double quarterCode() {
    auto session = productdb::openProductDatabase(databaseFile);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        session->handle(),
        "SELECT E.CODIGO_ENTIDADE FROM \"QUARO_VEN.ENTIDADE\" E JOIN \"QUARO_PEC.PECUARISTA\" P "
        "ON P.ID_ENTIDADE = E.ID_ENTIDADE ORDER BY 1 LIMIT 1 OFFSET "
        "(SELECT COUNT(*) / 4 FROM \"QUARO_PEC.PECUARISTA\")",
        -1, &st, nullptr);
    double code = 0;
    if (sqlite3_step(st) == SQLITE_ROW)
        code = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    if (bench::answeredHelp(
            argc, argv,
            "usage: quaro-bench-property-report [--db FILE] [--size N]\n"
            "  Times the rural property report against the raw library on a demo database.\n"))
        return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--db")
            databaseFile = QString::fromLocal8Bit(argv[i + 1]);
    if (databaseFile.isEmpty()) {
        databaseFile = dir.filePath(QStringLiteral("bench.db"));
        bench::buildDemoDatabase(databaseFile, bench::sizeArgument(argc, argv, 100000));
    }
    isolated(timeToFirstPage);
    const double quarter = quarterCode();
    isolated([quarter] { pdfLayoutOne(quarter); });
    isolated([] { pdfLayoutOne(0); });
    return 0;
}
