#pragma once
// Several workstations on one registry: a cached edit may only be written over the row it was
// made from. The rule, applied when cached updates are written:
//
//   A modify or delete statement rewrites its row only while the row still holds, in the
//   database, the values the edit started from: the row the statement's WHERE clause finds, with
//   each column its SET clause writes from a parameter (column = :FIELD) still equal to the
//   field's value as fetched (:OLD_FIELD; NULL equals NULL; compared by the engine, so a number
//   or a date reads as the engine stores it). A delete compares the columns the modify statement
//   of the same table writes. A row the statement no longer finds was deleted by another user.
//   Either way the save is refused with changedByAnotherUserMessage() and the edit stays cached.
//
// The check runs in the writing transaction just before the statement, as an UPDATE that sets one
// compared column to itself under the statement's WHERE clause plus the comparisons: one row
// affected means the row is unchanged and now locked by this transaction, so a second writer
// waits for it and then finds the row changed (on SQLite the transaction holds the write lock
// from its start already). Columns written from expressions (SYSDATE, USER, NVL(:X, 0)) are not
// compared; they are not values a clerk edits.

#include <QString>

namespace db {

// "Registro alterado por outro usuário. …": the one text of a save refused by the rule above.
QString changedByAnotherUserMessage();

// The check statement for a modify or delete statement, in the same dialect and with the same
// parameter names plus "OLD_" + the name of each compared field. `modifyStatement` is the modify
// statement of the same update object (for a delete: the columns it writes are the ones compared).
// Empty when there is nothing to compare, or when the statement is not one UPDATE or DELETE with a
// WHERE clause (a block, a procedure call): the rows it affects are then the only check.
QString unchangedRowCheck(const QString& statement, const QString& modifyStatement);

}  // namespace db
