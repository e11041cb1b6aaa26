#pragma once
// The product database stand-in on a PostgreSQL server: the same schema (tables, views, indexes,
// real sequences), the stored routines as server functions, the Oracle built-ins, and the same demo
// data as the embedded database, for trials of the module with several workstations on one
// server. Like the embedded stand-in, it is for the host, the tools and the tests, never for the
// module (in production the database is the customer's).

#include <QString>
#include <QtGlobal>

namespace db::postgres {
class PostgresSession;
}
namespace db::sqlite {
class SqliteSession;
}

namespace productdb::server {

// Creates the product's layout as a database migrated from Oracle keeps it: each owner a schema
// (quaro, quaro_pec, ...), each package a schema (pkg_quaro, ...), names in lower case; the Oracle
// built-ins the server lacks (ora_*) and DUAL in the session's current schema. Refuses (db::Error)
// a database where any of those schemas already holds an object. The schema runs in one
// transaction.
void installServerSchema(db::postgres::PostgresSession& session);

// Copies every row of an embedded product database (of the latest schema version) into the
// server's tables, and the sequences' positions. The server's tables must be empty.
void copyRows(db::sqlite::SqliteSession& from, db::postgres::PostgresSession& to);

// installServerSchema, then the demo data of generateDemoData (same size and seed, same rows).
void createServerDatabase(db::postgres::PostgresSession& session, int size, quint32 seed = 1,
                          qint64 postalCodes = 0);

}  // namespace productdb::server
