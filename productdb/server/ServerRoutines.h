#pragma once
// The product's stored routines as server functions (PL/pgSQL), under the same Oracle names the
// embedded database registers (productdb/routines), laid out as a database migrated from Oracle
// keeps them: session, permissions, error messages,
// distances, registration numbers, integration log and accounting inconsistencies.

#include <QString>

namespace db::postgres {
class PostgresSession;
}

namespace productdb::server {

// The script that creates or replaces the functions: each package's in a schema of the package's
// name, a routine outside a package in its owner's schema.
QString routinesScript();

// Runs routinesScript(). The tables the functions read must exist (the schema is installed first).
void installRoutines(db::postgres::PostgresSession& session);

}  // namespace productdb::server
