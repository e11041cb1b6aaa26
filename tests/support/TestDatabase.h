#pragma once
// A fresh product database (schema and stored routines, no demo data) for one test: in memory, or in
// a file that a second session opens too.

#include "Engines.h"
#include "db/Driver.h"
#include "db/sqlite/SqliteSession.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace testing_support {

class TestDatabase {
public:
    explicit TestDatabase(const QString& path = QStringLiteral(":memory:"));
    // The embedded session (a test that reopened on a server has none).
    db::sqlite::SqliteSession& session();
    // The session on whichever engine the database lives.
    db::NativeSession& native() { return *native_; }
    std::uintptr_t handle() { return reinterpret_cast<std::uintptr_t>(native_.get()); }
    // Replaces the (still empty) database by a fresh product database on `engine`.
    void reopen(Engine engine);

    // Runs one statement of the product's dialect on the session.
    void exec(const QString& sql, const db::ParamValues& params = {});
    // The first column of the first row, or null.
    QVariant scalar(const QString& sql, const db::ParamValues& params = {});

private:
    std::unique_ptr<db::NativeSession> native_;
    db::sqlite::SqliteSession* sqlite_ = nullptr;
};

}  // namespace testing_support
