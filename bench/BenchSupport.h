#pragma once
// What the benchmarks share: a reporter that keeps each benchmark's time for the ratios printed at
// the end, the --size argument, and the rows of a first-column query read straight from SQLite.

#include <benchmark/benchmark.h>

#include "productdb/ProductDatabase.h"

#include <sqlite3.h>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QString>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Counts the paintings of a widget (installed as its event filter).
class PaintWatch : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    // Runs the event loop until the widget has painted again since `before` paintings.
    void untilPainted(int before) const {
        for (int round = 0; paints == before && round < 100; ++round) QApplication::processEvents();
    }
};

// Prints as the console reporter does and keeps every benchmark's real time per iteration (the
// median when it runs repeated).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    double ratio(const std::string& layer, const std::string& raw) const {
        const auto l = times.find(layer), r = times.find(raw);
        return l == times.end() || r == times.end() || r->second <= 0 ? 0.0 : l->second / r->second;
    }
    std::map<std::string, double> times;
};

// The value of "--size N" on the command line, or the default.
inline int sizeArgument(int argc, char** argv, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--size")
            return QByteArray(argv[i + 1]).toInt();
    return fallback;
}

// Steps a translated statement straight on SQLite, binding every parameter to one number, and reads
// up to `limit` rows (every row with -1), touching each value. Returns the rows read.
inline int rawRows(sqlite3* db, const QByteArray& sql, int limit, const double* parameter = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), 0, &stmt, nullptr);
    if (parameter != nullptr)
        for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i)
            sqlite3_bind_double(stmt, i, *parameter);
    int rows = 0;
    size_t bytes = 0;
    while ((limit < 0 || rows < limit) && sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) bytes += size_t(sqlite3_column_bytes(stmt, c));
        ++rows;
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(bytes);
    return rows;
}

// Creates a product database file with the demo registry of about `size` properties.
inline std::unique_ptr<db::sqlite::SqliteSession> buildDemoDatabase(const QString& file, int size) {
    std::printf("Building a product database of about %d properties...\n", size);
    auto session = productdb::openProductDatabase(file);
    productdb::generateDemoData(*session, size);
    return session;
}

}  // namespace bench
