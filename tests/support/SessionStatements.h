#pragma once
// Running Oracle-dialect statements straight on a database session (no connection or query of
// the module in between), for the tests of the database layer and of the product database.

#include "db/Driver.h"
#include "db/Errors.h"
#include "db/sqlite/SqliteSession.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QVector>
#include <vector>

namespace testing_support {

struct Result {
    QStringList names;
    std::vector<QVector<QVariant>> rows;
};

inline Result run(db::NativeSession& s, const QString& sql, const db::ParamValues& params = {}) {
    auto cursor = s.execute(sql, params);
    Result r;
    for (int i = 0; i < cursor->columnCount(); ++i) r.names.append(cursor->column(i).name);
    QVector<QVariant> row;
    while (cursor->fetch(row)) r.rows.push_back(row);
    return r;
}

inline QVariant scalar(db::NativeSession& s, const QString& sql, const db::ParamValues& params = {}) {
    const Result r = run(s, sql, params);
    EXPECT_EQ(r.rows.size(), 1u) << sql.toStdString();
    return r.rows.empty() ? QVariant() : r.rows[0].value(0);
}

// The message of the error a statement raises, or "<no error>".
inline QString errorOf(db::NativeSession& s, const QString& sql, const db::ParamValues& params = {}) {
    try {
        run(s, sql, params);
    } catch (const db::Error& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

inline QString str(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace testing_support
