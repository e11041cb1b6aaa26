#include "DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace db {
namespace {

// A file's identity without opening it: device and inode where the system has them, else the
// canonical path. Empty when there is no such file.
QString identity(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QString::number(qulonglong(st.st_dev)) + QLatin1Char(':') + QString::number(qulonglong(st.st_ino));
#else
    return QFileInfo(path).canonicalFilePath();
#endif
}

struct Registry {
    QMutex mutex;
    QHash<QString, int> files;  // identity -> registrations
};

// Never destroyed: a session a program keeps in a static object ends after the static objects of
// this library, and still unregisters its file.
Registry& registry() {
    static auto* r = new Registry;
    return *r;
}

}  // namespace

bool isOpenDatabaseFile(const QString& path) {
    const QString id = identity(path);
    if (id.isEmpty())
        return false;
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    return r.files.contains(id);
}

DatabaseFileRegistration::DatabaseFileRegistration(const QString& path) : identity_(identity(path)) {
    if (identity_.isEmpty())
        return;
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    ++r.files[identity_];
}

DatabaseFileRegistration::~DatabaseFileRegistration() {
    if (identity_.isEmpty())
        return;
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    const auto it = r.files.find(identity_);
    if (it != r.files.end() && --*it <= 0)
        r.files.erase(it);
}

}  // namespace db
