#pragma once
// The product database's SQLite scripts (schema steps, fixtures) as PostgreSQL runs them. The
// scripts are written once, for the embedded engine; the server reads the same tables, views,
// indexes and rows with these differences: Oracle's types by the server's names (VARCHAR2 as
// varchar, DATE as timestamp(0), BLOB as bytea, CLOB as text), each owner a schema of its own
// ("QUARO_PEC.CEP" is quaro_pec.cep, the schema made before its first object; an index named
// alone, in its table's schema), every name in the server's lower case, the sequence table's rows
// as real sequences, binary literals and char() by the server's forms.

#include <QString>

namespace productdb::server {

// Throws db::Error naming a statement of a form it does not know how to carry over.
QString postgresScript(const QString& sqliteScript);

}  // namespace productdb::server
