#pragma once
// Secrets and site settings of an installation (the role password, service credentials). They
// never live in the module's source or in the database rows the module logs: an environment
// variable wins, otherwise the installation's settings file (QUARO_SETTINGS names an INI file;
// by default the system-wide "Quaro/quaro" settings).

#include "db/DatabaseWait.h"

#include <QString>
#include <optional>

namespace quaro {

// `key` is a settings key such as "Database/RolePassword"; the environment variable is the key
// upper-cased with '/' as '_' and the prefix QUARO_ (QUARO_DATABASE_ROLEPASSWORD).
std::optional<QString> installationSetting(const QString& key);

// The bounds of the database waits, in seconds: "Database/LockTimeout" (10), "Database/
// StatementTimeout" (120), "Database/ConnectTimeout" (10); 0 is no bound. A value that is not a
// whole number keeps the default.
db::WaitLimits databaseWaitLimits();

}  // namespace quaro
