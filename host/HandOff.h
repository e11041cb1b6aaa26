#pragma once
// What the host leaves for the module before handing over its session: its connection
// parameters as "*BDE*" rows of the hand-off table, in the same session.

#include <QStringList>

namespace db::sqlite {
class SqliteSession;
}

namespace host {

// Writes each "NAME=VALUE" line as a row named "*BDE*NAME", ordered as given.
void writeConnectionParameters(db::sqlite::SqliteSession& session, const QStringList& lines);

}  // namespace host
