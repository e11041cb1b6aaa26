#pragma once
// Rewrites of translated queries that only the database's keys make safe (see SchemaRewrites.cpp
// for each rule). The result gives the same rows in the same order as the statement it rewrites.

#include <QByteArray>

namespace db::oracle {

class KeyCatalogue;

// Returns `translatedSql` (a query as the Oracle translation writes it for any engine) with every
// rewrite that applies; unchanged when none does or the text is not of a shape the rules read.
QByteArray rewriteForSchema(const QByteArray& translatedSql, const KeyCatalogue& catalogue);

// Forms of a translated query for the number bound to one of its parameters (rule "filter by an
// optional key", read in the form of an engine that computes DECODE as a function and numbers
// its parameters ?n; an engine that writes DECODE as CASE folds a bound value itself): `forZero` when it is
// 0, `forNumber` for any other number, `forNull` when the value binds as NULL (the query reads no row);
// `parameter` is 0 when the query has no term the rule reads, and any other value runs the query as it is.
struct BoundNumberForms {
    int parameter = 0;  // 1-based, as ?n
    QByteArray forZero, forNumber, forNull;
};
BoundNumberForms formsForBoundNumber(const QByteArray& sqliteSql);

// The ORDER BY that orders a translated query's result - of its own level, or of the one sub-select a
// level without its own order reads from - dropped (for a count: the engine then need not sort, nor
// keep joins whose columns the count does not read), or reversed term by term (ASC and DESC, NULLS
// FIRST and LAST swapped): the same rows, last first. The text comes back unchanged, or empty when
// reversed, where it has no such ORDER BY or its order also picks the rows (LIMIT, FETCH).
QByteArray withoutResultOrder(const QByteArray& translatedSql);
QByteArray withResultOrderReversed(const QByteArray& translatedSql);

}  // namespace db::oracle
