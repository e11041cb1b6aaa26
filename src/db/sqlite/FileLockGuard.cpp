#include "FileLockGuard.h"

#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRecursiveMutex>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace db::sqlite {

struct FileLockGuard::Files {
    int database = -1;
    int index = -1;  // the -shm file; -1 when it could not be opened
    qint64 witness = 0;
    // Where the system refused the witness (a file system without record locks), nothing tells a
    // loss, and the file's writes go on as SQLite's own locks allow.
    bool databaseWitnessed = false;
    bool indexWitnessed = false;
    std::unique_ptr<DatabaseFileRegistration> registrations[3];  // database, log, index
    QString key;

    ~Files() {
#ifdef Q_OS_UNIX
        // Only ever after the last connection of the process on the file has closed.
        if (database >= 0)
            ::close(database);
        if (index >= 0)
            ::close(index);
#endif
    }
};

namespace {

// Recursive: the last owner of a guard may let it go while the registry is being read.
// Neither is ever destroyed: a session kept in a static object lets its guard go at exit, after
// the static objects of this library.
QRecursiveMutex& guardsMutex() {
    static auto* m = new QRecursiveMutex;
    return *m;
}

QHash<QString, std::weak_ptr<FileLockGuard>>& guards() {
    static auto* g = new QHash<QString, std::weak_ptr<FileLockGuard>>;
    return *g;
}

#if defined(F_OFD_SETLK)

// The lock bytes of SQLite's unix VFS (part of its documented file format): the range every
// reader of the database file read-locks and a writer of the file itself must lock exclusively,
// and the "dead man switch" byte of the -shm index, after its eight lock bytes from offset 120.
constexpr off_t kSharedFirst = 0x40000000 + 2;
constexpr off_t kSharedSize = 510;
constexpr off_t kIndexSwitch = 120 + 8;

QString fileKey(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QString::number(qulonglong(st.st_dev)) + QLatin1Char(':') + QString::number(qulonglong(st.st_ino));
}

bool lockRange(int fd, int command, short type, off_t start, off_t length) {
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = start;
    l.l_len = length;
    l.l_pid = 0;  // required by the open file description commands
    return ::fcntl(fd, command, &l) == 0;
}

// Whether the process still holds its witness lock on `fd`'s file: asked as the guard's own open
// file description, the process's lock conflicts with a write lock on the byte.
bool witnessed(int fd, qint64 witness) {
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = off_t(witness);
    l.l_len = 1;
    l.l_pid = 0;
    if (::fcntl(fd, F_OFD_GETLK, &l) != 0)
        return false;
    return l.l_type != F_UNLCK && l.l_pid == ::getpid();
}

int openForLocks(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

#endif

}  // namespace

std::shared_ptr<FileLockGuard> FileLockGuard::join(const QString& databasePath) {
#if defined(F_OFD_SETLK)
    // Nothing is opened for a file the process already guards: closing a second descriptor of it
    // would drop the very locks this is about.
    const QString key = fileKey(databasePath);
    if (key.isEmpty())
        return nullptr;
    const QMutexLocker lock(&guardsMutex());
    if (std::shared_ptr<FileLockGuard> guard = guards().value(key).lock()) {
        if (guard->sessions_++ == 0)
            guard->holdOwnLocks();
        return guard;
    }
    auto files = std::make_unique<Files>();
    files->key = key;
    files->database = openForLocks(databasePath);
    if (files->database < 0)
        return nullptr;
    files->index = openForLocks(databasePath + QStringLiteral("-shm"));
    // Far beyond any byte SQLite locks, and different for every guard.
    files->witness = qint64(1) << 40 | qint64(QRandomGenerator::system()->bounded(1u << 30));
    files->databaseWitnessed = lockRange(files->database, F_SETLK, F_RDLCK, off_t(files->witness), 1);
    files->indexWitnessed =
        files->index >= 0 && lockRange(files->index, F_SETLK, F_RDLCK, off_t(files->witness), 1);
    files->registrations[0] = std::make_unique<DatabaseFileRegistration>(databasePath);
    files->registrations[1] =
        std::make_unique<DatabaseFileRegistration>(databasePath + QStringLiteral("-wal"));
    files->registrations[2] =
        std::make_unique<DatabaseFileRegistration>(databasePath + QStringLiteral("-shm"));
    std::shared_ptr<FileLockGuard> guard(new FileLockGuard(std::move(files)));
    guard->sessions_ = 1;
    guard->holdOwnLocks();
    guards().insert(key, guard);
    return guard;
#else
    Q_UNUSED(databasePath);
    return nullptr;
#endif
}

FileLockGuard::FileLockGuard(std::unique_ptr<Files> files) : files_(std::move(files)) {}

FileLockGuard::~FileLockGuard() {
    const QMutexLocker lock(&guardsMutex());
    const auto it = guards().constFind(files_->key);
    if (it != guards().constEnd() && it->expired())
        guards().erase(it);
    releaseOwnLocks();
}

void FileLockGuard::holdOwnLocks() {
#if defined(F_OFD_SETLK)
    // A read lock is refused only while another connection holds the exclusive lock for a moment
    // (closing, or recovering the index); the witness still tells a loss then.
    lockRange(files_->database, F_OFD_SETLK, F_RDLCK, kSharedFirst, kSharedSize);
    if (files_->index >= 0)
        lockRange(files_->index, F_OFD_SETLK, F_RDLCK, kIndexSwitch, 1);
#endif
}

void FileLockGuard::releaseOwnLocks() {
#if defined(F_OFD_SETLK)
    lockRange(files_->database, F_OFD_SETLK, F_UNLCK, kSharedFirst, kSharedSize);
    if (files_->index >= 0)
        lockRange(files_->index, F_OFD_SETLK, F_UNLCK, kIndexSwitch, 1);
#endif
}

bool FileLockGuard::intact() {
#if defined(F_OFD_SETLK)
    const QMutexLocker lock(&guardsMutex());
    if (!lost_ && ((files_->databaseWitnessed && !witnessed(files_->database, files_->witness)) ||
                   (files_->indexWitnessed && !witnessed(files_->index, files_->witness))))
        lost_ = true;
#endif
    return !lost_;
}

void FileLockGuard::leave() {
    const QMutexLocker lock(&guardsMutex());
    if (--sessions_ == 0)
        releaseOwnLocks();
}

}  // namespace db::sqlite
