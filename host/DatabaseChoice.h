#pragma once
// Which product database the host opens. The command line wins (--server, then --db); without
// either, the installation's Database/ServerName setting (a server's connection string or a
// database file); without that, the demo database in the user's own data folder, so that a host
// started from a menu, whatever its working folder, never writes beside it.

#include <QString>

namespace host {

struct DatabaseChoice {
    QString server;    // a libpq connection string or URL; empty for a file
    QString file;      // an embedded database file; empty for a server
    QString password;  // a server's password from the installation settings (never from the command line)
};

// `file` and `server` are the command line's values (empty when not given).
DatabaseChoice chooseDatabase(const QString& file, const QString& server);

// The demo database of the user running the host: <AppDataLocation>/quaro-demo.db (its folder is
// made when missing).
QString userDemoDatabase();

}  // namespace host
