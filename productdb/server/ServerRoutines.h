#pragma once
// The product's stored routines as server functions (PL/pgSQL), under the same Oracle names the
// embedded database registers (productdb/routines): session, permissions, error messages,
// distances, registration numbers, integration log and accounting inconsistencies.

namespace db::postgres {
class PostgresSession;
}

namespace productdb::server {

// Creates or replaces the functions in the session's current schema. The tables they read must
// exist (the schema is installed first).
void installRoutines(db::postgres::PostgresSession& session);

}  // namespace productdb::server
