#pragma once
// What the host leaves for the module before handing over its session: its connection
// parameters as "*BDE*" rows of the hand-off table, in the same session.

#include <QStringList>

namespace db {
class NativeSession;
}

namespace host {

// Writes each "NAME=VALUE" line as a row named "*BDE*NAME", ordered as given.
void writeConnectionParameters(db::NativeSession& session, const QStringList& lines);

// A server's connection string or URL without its password, as it may be written down.
QString withoutPassword(const QString& conninfo);

}  // namespace host
