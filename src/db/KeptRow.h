#pragma once
// A list read again keeps its current row on the same record: a clerk who opened a record from a
// list, closed its window and pressed delete must delete the record the list still shows selected,
// not the first row of the re-read list. The record is told apart by the list's key, the columns
// its update statements find their row by (the "OLD_" parameters of the delete statement, else of
// the modify statement's WHERE clause), or the key fields a list names itself.
//
// When a query closes, the current row's key is kept with the statement and the parameter values;
// when it opens again with the same statement and values, the row with that key becomes the
// current one. A different statement or other values (another property, a new sort) start on the
// first row, as before.

#include "UpdateSql.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

// The key fields the update statements use to find their row, in order of first occurrence;
// empty when the statements name none.
QStringList keyFieldsOf(const UpdateSql& statements);

struct KeptRow {
    QString statement;
    QVector<QVariant> params;
    QStringList keyFields;
    QVector<QVariant> keyValues;

    // Whether a re-read of `statement` with `params` is the same list.
    bool sameList(const QString& otherStatement, const QVector<QVariant>& otherParams) const;
    // Whether a row holding `values` (of keyFields, in order) is the kept record.
    bool sameRecord(const QVector<QVariant>& values) const;
};

}  // namespace db
