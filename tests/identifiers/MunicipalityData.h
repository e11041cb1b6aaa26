#pragma once
// The published municipality and state tables, read once per test program.

#include "identifiers/Municipalities.h"

#include <gtest/gtest.h>
#include <QFile>

namespace identifiers_test {

inline QByteArray readFile(const char* path) {
    QFile f(QString::fromUtf8(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll();
}

inline const identifiers::MunicipalityTable& municipalities() {
    static const identifiers::MunicipalityTable table =
        identifiers::MunicipalityTable::fromCsv(readFile(QUARO_MUNICIPALITIES_CSV));
    return table;
}

}  // namespace identifiers_test
