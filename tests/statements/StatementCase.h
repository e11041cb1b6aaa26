#pragma once
// One SQL statement of a module window as the window runs it, the rows it needs and what the
// product's Oracle server answers. The cases are run by StatementRunner.cpp through the module's
// database layer (db::Connection "Data_Base", db::Query) on a fresh in-memory product database.

#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace db {
class Query;
}

namespace statements {

using Params = std::vector<std::pair<QString, QVariant>>;

struct StatementCase {
    // Which window or flow runs the statement and what the case shows (letters, digits, '_').
    const char* name;
    // The statement lines exactly as the window sets them.
    QStringList sql;
    // The module's own text of the statement, when the module builds it: it must be the same
    // statement apart from line breaks and runs of blanks.
    QStringList module = {};
    Params params = {};
    // Rows the case needs besides the shared fixture (SQLite's own dialect).
    QString fixture = {};
    // Database user of the session (QUARO when empty).
    QString user = {};

    // Expected result of a query: the column names (checked when given) and every row, each
    // row's values joined by " | " (null as "null", numbers as Oracle writes them, dates as
    // "yyyy-MM-dd hh:mm:ss", binary values as "blob:<size>").
    QStringList columns = {};
    // Only these fields (by name) are compared, for statements with many columns.
    QStringList pick = {};
    // The statement gives no order (or ties): the rows are compared as a set.
    bool unordered = false;
    QStringList rows = {};
    // A statement without rows (DML, blocks) is run with execSql; rowsAffected is checked when set.
    bool exec = false;
    std::optional<qint64> affected = {};
    // After the statement: a query (Oracle dialect, through the same layer) and its rows.
    QString after = {};
    QStringList afterRows = {};
    // The statement must fail with a message containing this text. A constraint the database
    // refuses reads in the embedded stand-in's words (`error`); a server answers with the Oracle
    // error code the product's server gives (`oracleError`), when the case names one.
    QString error = {};
    QString oracleError = {};
    // Further checks on the open query, for values that cannot be written down in advance.
    std::function<void(db::Query&)> check = {};
};

inline void PrintTo(const StatementCase& c, std::ostream* os) {
    *os << c.name;
}

// The cases, grouped by the windows that run them.
std::vector<StatementCase> sessionCases();     // data module, shared helpers, error dialog
std::vector<StatementCase> templateCases();    // browse template and the search dialogs' wrappers
std::vector<StatementCase> browseCases();      // rural property browse window, save checks, blocking
std::vector<StatementCase> detailCases();      // detail window, distances, documents, monitoring tab
std::vector<StatementCase> reportCases();      // rural property report
std::vector<StatementCase> monitoringCases();  // monitoring client
std::vector<StatementCase> postalCodeCases();  // postal code lookup and registry
std::vector<StatementCase> accountingCases();  // accounting inconsistency window
std::vector<StatementCase> valueCases();       // Oracle's numbers, conversions, errors and limits
std::vector<StatementCase> builtinCases();     // built-ins, ROWNUM and joins of a filter's criterion

}  // namespace statements
