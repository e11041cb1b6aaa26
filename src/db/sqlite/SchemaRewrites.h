#pragma once
// Rewrites of translated queries that only the database's keys make safe (see SchemaRewrites.cpp
// for each rule). The result gives the same rows in the same order as the statement it rewrites.

#include <QByteArray>

namespace db::sqlite {

class SchemaCatalogue;

// Returns `sqliteSql` (a query as the Oracle translation writes it) with every rewrite that
// applies; unchanged when none does or the text is not of a shape the rules read.
QByteArray rewriteForSchema(const QByteArray& sqliteSql, const SchemaCatalogue& catalogue);

// Forms of a translated query for the number bound to one of its parameters (rule "filter by an
// optional key"): `forZero` when it is 0, `forNumber` for any other number; `parameter` is 0 when
// the query has no term the rule reads, and any other value runs the query as it is.
struct BoundNumberForms {
    int parameter = 0;  // 1-based, as ?n
    QByteArray forZero, forNumber;
};
BoundNumberForms formsForBoundNumber(const QByteArray& sqliteSql);

}  // namespace db::sqlite
