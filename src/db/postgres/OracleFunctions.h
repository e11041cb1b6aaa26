#pragma once
// The PostgreSQL back end of the Oracle dialect: how the server spells what the shared front end
// reads (db/oracle/OracleDialect.h), and the server functions that give the built-ins the server
// lacks Oracle's results.

#include "db/oracle/OracleDialect.h"

namespace db::postgres {

class PostgresSession;

// Parameters as $N; NVL as COALESCE, DECODE as CASE, || as CONCAT (which reads NULL as ''), an
// empty text result as NULL; the rest through the ora_ functions installOracleFunctions() creates.
const ::db::oracle::EngineDialect& dialect();

// Creates (or replaces) the ora_ functions and the one-row DUAL table in the session's current
// schema. Run once per database by whoever creates its schema; it needs no superuser.
void installOracleFunctions(PostgresSession& session);

}  // namespace db::postgres
