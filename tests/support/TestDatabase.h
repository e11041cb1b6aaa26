#pragma once
// A fresh product database (schema and stored routines, no demo data) for one test: in memory, or in
// a file that a second session opens too.

#include "db/Driver.h"
#include "db/sqlite/SqliteSession.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace testing_support {

class TestDatabase {
public:
    explicit TestDatabase(const QString& path = QStringLiteral(":memory:"));
    db::sqlite::SqliteSession& session() { return *session_; }
    std::uintptr_t handle() { return reinterpret_cast<std::uintptr_t>(session_.get()); }

    // Runs one statement of the product's dialect on the session.
    void exec(const QString& sql, const db::ParamValues& params = {});
    // The first column of the first row, or null.
    QVariant scalar(const QString& sql, const db::ParamValues& params = {});

private:
    std::unique_ptr<db::sqlite::SqliteSession> session_;
};

}  // namespace testing_support
