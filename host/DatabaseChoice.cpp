/*
 * Fills in either the server or the file of a choice, taking the first source that has a value.
 * The user's demo folder is created only when the search gets as far as the demo database, and a
 * failure there leaves as a db::Error.
 */
#include "DatabaseChoice.h"

#include "base/InstallationSettings.h"
#include "db/Connection.h"
#include "db/Errors.h"

#include <QDir>
#include <QStandardPaths>

namespace host {

QString userDemoDatabase() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw db::Error(QStringLiteral("Não foi possível criar a pasta de dados do usuário %1.").arg(folder));
    return QDir(folder).filePath(QStringLiteral("quaro-demo.db"));
}

DatabaseChoice chooseDatabase(const QString& file, const QString& server) {
    DatabaseChoice choice;
    if (!server.isEmpty()) {
        choice.server = server;
    } else if (!file.isEmpty()) {
        choice.file = file;
    } else if (const auto setting = quaro::installationSetting(QStringLiteral("Database/ServerName"));
               setting && !setting->trimmed().isEmpty()) {
        if (db::isServerConnection(*setting))
            choice.server = *setting;
        else
            choice.file = *setting;
    } else {
        // A setting of only spaces lands here too, as if it were absent.
        choice.file = userDemoDatabase();
    }
    // Applies to a server given on the command line as well; without the setting the password
    // stays empty.
    if (!choice.server.isEmpty())
        choice.password = quaro::installationSetting(QStringLiteral("Database/Password")).value_or(QString());
    return choice;
}

}  // namespace host
