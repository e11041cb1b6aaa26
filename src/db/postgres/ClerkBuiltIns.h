#pragma once
// Internal to the PostgreSQL back end: the Oracle built-ins a filter's free criterion may use
// (date arithmetic and date functions, TO_CHAR, TO_NUMBER, TRUNC, ROUND, the number and text
// functions). dialect() and installOracleFunctions() take them from here.

#include "db/oracle/OracleDialect.h"

namespace db::postgres {

class PostgresSession;

void addClerkBuiltIns(::db::oracle::EngineDialect& dialect);
void installClerkFunctions(PostgresSession& session);

// Run on each connection: the session's schemas come before pg_catalog, so that the date
// operators installClerkFunctions() creates (date - date in days) are the ones a statement meets.
// Running it again on a connection changes nothing.
extern const char* const kCatalogueLast;

}  // namespace db::postgres
