#pragma once
// The statements that write a query's cached changes back: one each for inserted, modified and
// deleted rows. Parameters name fields of the row; "OLD_" + name reads the value as fetched.

#include <QStringList>

namespace db {

struct UpdateSql {
    QStringList insertSql;
    QStringList modifySql;
    QStringList deleteSql;
};

}  // namespace db
