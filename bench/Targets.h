#pragma once
// A figure a benchmark holds to its target. Each bench prints its figures as it always did and
// records the ones with a target here: a line "name<TAB>figure<TAB>target" appended to the file
// the environment variable QUARO_BENCH_TARGETS names (nothing without it). `make bench` ends with
// scripts/bench-verdict, which prints every recorded figure in one table and fails when one misses
// its target. A figure that could not be measured is recorded as "n/a" and does not fail.

#include <QByteArray>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <string>

namespace bench {

// `figure` must be at most `atMost` (ratios and memory multiples; lower is better).
inline void recordTarget(const std::string& name, double figure, double atMost) {
    const QByteArray path = qgetenv("QUARO_BENCH_TARGETS");
    if (path.isEmpty())
        return;
    std::FILE* file = std::fopen(path.constData(), "a");
    if (file == nullptr)
        return;
    if (std::isfinite(figure) && figure > 0)
        std::fprintf(file, "%s\t%.3f\t%g\n", name.c_str(), figure, atMost);
    else
        std::fprintf(file, "%s\tn/a\t%g\n", name.c_str(), atMost);
    std::fclose(file);
}

}  // namespace bench
