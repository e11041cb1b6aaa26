// Reports at scale, each case in a child process of its own so its peak memory is its own:
//  - an automatic listing of 2 000 pages written to PDF (pages per second, peak memory), with a
//    500-page run beside it to show that memory does not follow the number of pages;
//  - the spreadsheet export of 100 000 rows x 20 columns through the report parameter template
//    against a raw libxlsxwriter loop writing the same cells from the same table in the same run
//    (the ratio the export is held to is 1.3), with a 25 000-row run for the memory comparison.
// Peak memory is reported as the process peak and as the growth over the peak after the query's
// rows were read (the query keeps the rows it read; the writers must not add to that).

#include "Targets.h"
#include "ToolHelp.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"
#include "forms/C_Print_Form5.h"
#include "productdb/ProductDatabase.h"
#include "report/Listing.h"
#include "ui/ScriptedDesktop.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Processor time of the whole process (every thread), in seconds: on a shared machine it moves
// less with the other work than the elapsed time does.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A table of `rows` rows: 10 floating-point, 5 integer, 3 text and 2 date columns.
void fillTable(db::sqlite::SqliteSession& s, int rows) {
    QString cols = QStringLiteral("ID INTEGER");
    QString values = QStringLiteral("x");
    for (int i = 1; i < 10; ++i) {
        cols += QStringLiteral(", F%1 NUMBER").arg(i);
        values += QStringLiteral(", x * %1.25").arg(i);
    }
    for (int i = 1; i <= 5; ++i) {
        cols += QStringLiteral(", I%1 INTEGER").arg(i);
        values += QStringLiteral(", x % %1").arg(i * 97);
    }
    for (int i = 1; i <= 3; ++i) {
        cols += QStringLiteral(", T%1 VARCHAR2(40)").arg(i);
        values += QStringLiteral(", 'TEXTO ' || x || ' COLUNA %1'").arg(i);
    }
    for (int i = 1; i <= 2; ++i) {
        cols += QStringLiteral(", D%1 DATE").arg(i);
        values += QStringLiteral(", datetime('2024-01-01', '+' || (x % 365) || ' days')");
    }
    s.executeNative(QStringLiteral("CREATE TABLE \"QUARO.BENCH\" (%1);").arg(cols));
    s.executeNative(
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                       "INSERT INTO \"QUARO.BENCH\" SELECT %2 FROM n;")
            .arg(rows)
            .arg(values));
}

struct Session {
    QTemporaryDir dir;
    std::unique_ptr<db::sqlite::SqliteSession> session;
    db::Connection connection{QStringLiteral("Data_Base")};
    explicit Session(int rows) {
        session = productdb::openProductDatabase(dir.filePath(QStringLiteral("bench.db")));
        fillTable(*session, rows);
        connection.attach(session.get());
    }
};

void openAll(db::Query& q) {
    q.setSql(QStringLiteral("select * from quaro.bench order by id"));
    q.open();
    q.recordCount();
}

// Raw Qt over raw SQLite: the same rows and columns read with sqlite3 and each cell written with one
// QPainter::drawText on a QPdfWriter set up as the listing's, a row of six cells 4.5 mm high, a page
// number under each page; no header, footer, formats or layout. Returns the seconds it took.
double rawPdf(db::sqlite::SqliteSession& s, const QString& path, int rowsPerPage) {
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    painter.setFont(QFont(QFont(QStringLiteral("Arial"), 10), &writer));
    const double dots = 600 / 25.4, cellWidth = 110 * 25.4 / 96 * dots, rowHeight = 4.5 * dots;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(s.handle(), "SELECT ID, F1, F2, I1, T1, D1 FROM \"QUARO.BENCH\" ORDER BY ID", -1, &st,
                       nullptr);
    int row = 0, page = 1;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (row == rowsPerPage) {
            painter.drawText(QRectF(10 * dots, 285 * dots, 190 * dots, rowHeight), Qt::AlignRight,
                             QString::number(page++));
            writer.newPage();
            row = 0;
        }
        for (int c = 0; c < 6; ++c)
            painter.drawText(QRectF(10 * dots + c * (cellWidth + 10 * 25.4 / 96 * dots),
                                    (30 + row * 4.5) * dots, cellWidth, rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
        ++row;
    }
    sqlite3_finalize(st);
    painter.end();
    return t.nsecsElapsed() / 1e9;
}

void pdfListing(int pages) {
    const int rowsPerPage = 54;  // 4.5 mm rows between the generation-5 listing's header and footer
    Session s(pages * rowsPerPage);
    db::Query q;
    openAll(q);
    const long afterRead = peakKb();
    report::ListingReport listing(report::Generation::Fifth, true);
    listing.setQuery(&q);
    for (const char* f : {"ID", "F1", "F2", "I1", "T1", "D1"})
        listing.addColumn(
            {QString::fromLatin1(f), QString::fromLatin1(f), 110, Qt::AlignLeft, Qt::AlignLeft});
    listing.setTitle(QStringLiteral("Listagem de desempenho"));
    QElapsedTimer t;
    t.start();
    const double cpuBefore = cpuSeconds();
    // QUARO_BENCH_PDF_DIR keeps the document (to compare two builds' output); otherwise it goes
    // with the temporary directory.
    const QString keep = qEnvironmentVariable("QUARO_BENCH_PDF_DIR");
    const QString name = QStringLiteral("listagem-%1.pdf").arg(pages);
    const int produced = listing.writePdf(keep.isEmpty() ? s.dir.filePath(name) : QDir(keep).filePath(name));
    const double seconds = t.nsecsElapsed() / 1e9, cpu = cpuSeconds() - cpuBefore;
    std::printf(
        "pdf listing      %5d pages  %7.2f s  %7.1f pages/s  (processor %6.2f s)  peak %6ld KB  growth over "
        "rows "
        "read %6ld KB\n",
        produced, seconds, produced / seconds, cpu, peakKb(), peakKb() - afterRead);
    const double raw = rawPdf(*s.session, s.dir.filePath(QStringLiteral("raw.pdf")), rowsPerPage);
    std::printf("  raw Qt drawText per cell over raw SQLite  %7.2f s  %7.1f pages/s  listing / raw %5.2f\n",
                raw, pages / raw, seconds / raw);
}

void xlsxExport(int rows) {
    Session s(rows);
    // Raw libxlsxwriter over raw SQLite: the same rows, the same typed cells, the same sheets.
    QElapsedTimer t;
    t.start();
    {
        const QByteArray path = s.dir.filePath(QStringLiteral("raw.xlsx")).toUtf8();
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
        lxw_format* dateFormat = workbook_add_format(wb);
        format_set_num_format(dateFormat, "dd/mm/yyyy");
        lxw_format* intFormat = workbook_add_format(wb);
        format_set_num_format(intFormat, "0");
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Relatório");
        workbook_add_worksheet(wb, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(s.session->handle(), "SELECT * FROM \"QUARO.BENCH\" ORDER BY ID", -1, &st,
                           nullptr);
        const int n = sqlite3_column_count(st);
        for (int c = 0; c < n; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), sqlite3_column_name(st, c), nullptr);
        lxw_row_t r = 1;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                if (c < 10)
                    worksheet_write_number(ws, r, lxw_col_t(c), sqlite3_column_double(st, c), nullptr);
                else if (c < 15)
                    worksheet_write_number(ws, r, lxw_col_t(c), double(sqlite3_column_int64(st, c)),
                                           intFormat);
                else if (c < 18)
                    worksheet_write_string(ws, r, lxw_col_t(c),
                                           reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                           nullptr);
                else {
                    const QDateTime d = QDateTime::fromString(
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))),
                        QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                    lxw_datetime dt{d.date().year(), d.date().month(), d.date().day(), 0, 0, 0};
                    worksheet_write_datetime(ws, r, lxw_col_t(c), &dt, dateFormat);
                }
            }
            ++r;
        }
        sqlite3_finalize(st);
        workbook_close(wb);
    }
    const double raw = t.nsecsElapsed() / 1e9;

    ui::ScriptedDesktop desktop;  // answers No to "open the spreadsheet?"
    const ui::ScriptedDesktop::Scope scope(desktop);
    quaro::TF_Print_Form5 form;
    t.restart();
    db::Query q;
    openAll(q);
    const long afterRead = peakKb();
    form.exportar_excel2(&q, s.dir.filePath(QStringLiteral("export.xlsx")));
    const double layer = t.nsecsElapsed() / 1e9;
    std::printf(
        "xlsx export    %7d rows x 20  export %6.2f s  raw %6.2f s  ratio %5.2f (target <= 1.30)  "
        "peak %6ld KB  growth over rows read %6ld KB%s\n",
        rows, layer, raw, layer / raw, peakKb(), peakKb() - afterRead,
        desktop.messages.size() == 1 ? "" : "  EXPORT FAILED");
    bench::recordTarget("xlsx export, layer / raw libxlsxwriter",
                        desktop.messages.size() == 1 ? layer / raw : 0.0, 1.3);
}

// Runs a case in a child process with its own Qt application, so peaks do not mix.
void isolated(const std::function<void()>& bench) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        int argc = 1;
        char name[] = "quaro-bench-report";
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

}  // namespace

int main(int argc, char** argv) {
    if (bench::answeredHelp(argc, argv,
                            "usage: quaro-bench-report [pdf|xlsx]\n"
                            "  Times the PDF listing and the spreadsheet export against the raw libraries;\n"
                            "  `pdf` or `xlsx` runs only that case.\n"))
        return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (only.isEmpty() || only == "pdf") {
        isolated([] { pdfListing(500); });
        isolated([] { pdfListing(2000); });
    }
    if (only.isEmpty() || only == "xlsx") {
        isolated([] { xlsxExport(25000); });
        isolated([] { xlsxExport(100000); });
    }
    return 0;
}
