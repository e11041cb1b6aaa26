/*
 * Opens an embedded product database for a test and runs statements on it; a reopen on a server
 * engine replaces that session.
 */
#include "TestDatabase.h"

#include "db/Errors.h"
#include "productdb/ProductDatabase.h"

namespace testing_support {

TestDatabase::TestDatabase(const QString& path) {
    auto session = productdb::openProductDatabase(path);
    // Taken before the move, which leaves `session` empty; native_ is the owner.
    sqlite_ = session.get();
    native_ = std::move(session);
}

db::sqlite::SqliteSession& TestDatabase::session() {
    if (sqlite_ == nullptr)
        throw db::Error(QStringLiteral("Banco de teste num servidor: sem sessão embutida."));
    return *sqlite_;
}

void TestDatabase::reopen(Engine engine) {
    if (engine == Engine::SQLite)
        return;
    // The assignment destroys the embedded session, so sqlite_ must be cleared or session() would
    // return a dangling reference.
    native_ = openProductEngine(engine, {});
    sqlite_ = nullptr;
}

void TestDatabase::exec(const QString& sql, const db::ParamValues& params) {
    native_->execute(sql, params);
}

QVariant TestDatabase::scalar(const QString& sql, const db::ParamValues& params) {
    auto cursor = native_->execute(sql, params);
    QVector<QVariant> row;
    return cursor->fetch(row) && !row.isEmpty() ? row.first() : QVariant();
}

}  // namespace testing_support
