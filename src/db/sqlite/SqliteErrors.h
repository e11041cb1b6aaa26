#pragma once
// The message of a statement SQLite refused, with Oracle's error first where Oracle has one for the
// cause (a key, NOT NULL, CHECK or foreign key constraint), so the product's error message routine,
// which reads Oracle's codes, names the same cause on every engine. SQLite's own text follows on
// the next line for support.

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace db::sqlite {

// `statement` is the text SQLite ran (it tells an INSERT from an UPDATE or a DELETE).
QString statementErrorMessage(sqlite3* db, const QByteArray& statement);

}  // namespace db::sqlite
