#pragma once
// The result of a statement that returns no rows, for every driver.

#include "Driver.h"

namespace db {

class DoneCursor final : public Cursor {
public:
    explicit DoneCursor(qint64 affected) : affected_(affected) {}
    int columnCount() const override { return 0; }
    const ColumnInfo& column(int) const override { return none_; }
    bool fetch(QVector<QVariant>&) override { return false; }
    qint64 rowsAffected() const override { return affected_; }

private:
    qint64 affected_;
    ColumnInfo none_;
};

}  // namespace db
