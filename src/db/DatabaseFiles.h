#pragma once
// The files an open session of this process keeps under the database engine's locks (an embedded
// database file and its companions). On POSIX systems a process's record locks on a file are
// dropped as soon as ANY descriptor of that file is closed anywhere in the process, so no code of
// the module may open such a file itself: whoever opens or writes a file a user chose asks here
// first. Files are told apart by device and inode, so another spelling of the path or a link to
// the file is recognised too.

#include <QString>

namespace db {

// True when `path` is one of the files an open session keeps locked. Never opens the file.
bool isOpenDatabaseFile(const QString& path);

// A driver's registration of such a file, from construction to destruction. Several
// registrations of one file are counted. A path that does not exist registers nothing.
class DatabaseFileRegistration {
public:
    explicit DatabaseFileRegistration(const QString& path);
    ~DatabaseFileRegistration();
    DatabaseFileRegistration(const DatabaseFileRegistration&) = delete;
    DatabaseFileRegistration& operator=(const DatabaseFileRegistration&) = delete;

private:
    QString identity_;  // taken at registration: the file may be gone when this ends
};

}  // namespace db
