#pragma once
// What other processes rely on from a SQLite database file in WAL mode, kept while sessions of
// this process have it open, and a witness that tells when the process's own locks were lost.
//
// SQLite's unix VFS locks with POSIX record locks. They belong to the process, and the system
// drops all of them as soon as any descriptor of the file is closed anywhere in the process (a
// file dialog reading the file to guess its type is enough). Without them, another process that
// closes its connection believes it is the last one, checkpoints and deletes the write-ahead log,
// and one that opens next resets the shared-memory index: this process would go on writing into a
// deleted log no one else reads, and fault on the truncated index. So the guard
// - holds locks of its own open file descriptions, which only closing the guard's own descriptors
//   drops: a read lock on the database file's shared-lock bytes, so that no other connection gets
//   the exclusive lock that deleting the log needs, and one on the index's "dead man switch"
//   byte, so that no other connection takes itself for the first and resets the index;
// - keeps a witness on each file: a lock of the process, like SQLite's, on a byte chosen at
//   random that nothing else locks. It goes exactly when SQLite's go, and the guard sees it
//   through a lock test of its own descriptor (a process's own locks never conflict with its own
//   requests, but they do with those of an open file description). A session asks intact()
//   before writing and refuses to write once it is gone.
// One guard per file serves every session of the process on it. Its own locks go when the last
// of them leaves (so that SQLite's close can checkpoint and remove the log as usual) and its
// descriptors close only after that session's connection has closed, when the process holds no
// lock on the file that closing them could drop. Where the system has no open file description
// locks (they are Linux's), there is no guard; Windows' file locks belong to handles and do not
// have the fault.

#include "db/DatabaseFiles.h"

#include <QString>
#include <memory>

namespace db::sqlite {

class FileLockGuard {
public:
    // The guard of the database file `databasePath`, whose connection is in WAL mode and has its
    // log and index open; the same guard for every session of the process on that file. Null
    // where the system cannot guard a file, or when the files cannot be opened for it.
    static std::shared_ptr<FileLockGuard> join(const QString& databasePath);
    ~FileLockGuard();
    FileLockGuard(const FileLockGuard&) = delete;
    FileLockGuard& operator=(const FileLockGuard&) = delete;

    // False from the moment the process's locks on the database or its index are found gone.
    bool intact();
    // Called by a session just before it closes its connection.
    void leave();

private:
    struct Files;  // the descriptors, their witness byte and the files' registrations
    explicit FileLockGuard(std::unique_ptr<Files> files);
    void holdOwnLocks();
    void releaseOwnLocks();

    std::unique_ptr<Files> files_;
    int sessions_ = 0;
    bool lost_ = false;
};

}  // namespace db::sqlite
