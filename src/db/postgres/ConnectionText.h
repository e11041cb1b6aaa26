#pragma once
// A libpq connection text (keyword string "host=x password=y" or URL
// "postgresql://user:secret@host/db?password=z") as it may be written down: in a message, a log
// or the host's hand-off table. The password never is, whatever the text's form, even a text
// libpq refuses (a malformed URL, whose refusal repeats the whole text).

#include <QString>

namespace db::postgres {

// The text without its passwords; every other option stays as written, in its place.
QString withoutPassword(const QString& conninfo);

// `message` (libpq's or the server's) with every trace of the connection's secrets removed: the
// connection text as echoed is replaced by its form without password, and the passwords it holds
// (and `password`, given apart) are masked wherever they still appear.
QString withoutSecrets(QString message, const QString& conninfo, const QString& password = {});

}  // namespace db::postgres
