#pragma once
// Rewrites of translated queries that only the database's keys make safe (see SchemaRewrites.cpp
// for each rule). The result gives the same rows in the same order as the statement it rewrites.

#include <QByteArray>

namespace db::sqlite {

class SchemaCatalogue;

// Returns `sqliteSql` (a query as the Oracle translation writes it) with every rewrite that
// applies; unchanged when none does or the text is not of a shape the rules read.
QByteArray rewriteForSchema(const QByteArray& sqliteSql, const SchemaCatalogue& catalogue);

}  // namespace db::sqlite
