#include "TestDatabase.h"

#include "productdb/ProductDatabase.h"

namespace testing_support {

TestDatabase::TestDatabase(const QString& path) : session_(productdb::openProductDatabase(path)) {}

void TestDatabase::exec(const QString& sql, const db::ParamValues& params) {
    session_->execute(sql, params);
}

QVariant TestDatabase::scalar(const QString& sql, const db::ParamValues& params) {
    auto cursor = session_->execute(sql, params);
    QVector<QVariant> row;
    return cursor->fetch(row) && !row.isEmpty() ? row.first() : QVariant();
}

}  // namespace testing_support
