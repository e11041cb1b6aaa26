#pragma once
// A real SQLite database in memory with a small table of farms, attached as the module's
// connection "Data_Base", for the toolkit tests.

#include "db/Connection.h"
#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"

#include <QWidget>
#include <memory>

namespace uitest {

class FarmDatabase {
public:
    FarmDatabase();
    ~FarmDatabase();
    FarmDatabase(const FarmDatabase&) = delete;
    FarmDatabase& operator=(const FarmDatabase&) = delete;

    // The farms ordered by ID, open, with cached edits:
    //   1 SANTA RITA  CEP 12345-678  VALOR 1234.5  FLAG 1  SITUACAO 'D'
    //   2 BOA VISTA   no CEP         VALOR 0       FLAG 0  SITUACAO 'B'
    //   3 AGUA LIMPA  CEP 70000-000  VALOR -2.005  FLAG null SITUACAO null
    std::unique_ptr<db::Query> farms();
    // The farms' expiry dates, open, with cached edits: SANTA RITA 30/06/2025, the others none.
    std::unique_ptr<db::Query> farmDates();
    // Open over the numbers 1..total (column N) and a date column that fails to convert from the
    // row `failingRow` on: the statement runs fine until its cursor reaches that row.
    std::unique_ptr<db::Query> numbersFailingAt(int total, int failingRow);

private:
    std::unique_ptr<db::sqlite::SqliteSession> session_;
    std::unique_ptr<db::Connection> connection_;
};

// Shows a top-level widget and waits until it is the active window (shortcuts need that).
bool showActive(QWidget& window);

}  // namespace uitest
