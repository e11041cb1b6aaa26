#include "ThrowawayCluster.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QVersionNumber>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace testsupport {
namespace {

constexpr const char* kAccount = "nobody";

// The bin folder of the newest PostgreSQL installed the Debian way, or empty.
QString serverBinaries() {
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QString best;
    QVersionNumber bestVersion;
    for (const QString& version : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString bin = root.filePath(version + QStringLiteral("/bin"));
        if (!QFile::exists(bin + QStringLiteral("/initdb")) ||
            !QFile::exists(bin + QStringLiteral("/pg_ctl")))
            continue;
        const QVersionNumber v = QVersionNumber::fromString(version);
        if (best.isEmpty() || v > bestVersion) {
            best = bin;
            bestVersion = v;
        }
    }
    return best;
}

bool runningAsRoot() {
    return geteuid() == 0;
}

ThrowawayCluster* sharedCluster = nullptr;

void stopSharedCluster() {
    delete sharedCluster;
    sharedCluster = nullptr;
}

// A shell that waits for this process to end, however it ends (a crash included), then stops the
// server and removes the folder. It reads its standard input, a pipe whose writing end only this
// process holds (closed on exec, so the server never inherits it): the read returns at its end.
void startReaper(const QString& stopCommand, const QString& folder) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot create the reaper's pipe");
    const QByteArray script =
        ("read _; " + stopCommand + " >/dev/null 2>&1; rm -rf '" + folder + "'").toLocal8Bit();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start the reaper");
    if (pid == 0) {
        // Only async-signal-safe calls until exec.
        dup2(fds[0], 0);
        setsid();  // outside the test's process group: a signal to the group leaves it running
        execl("/bin/sh", "sh", "-c", script.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[0]);  // the writing end stays open, unwritten, for the life of this process
}

}  // namespace

bool ThrowawayCluster::available(QString* reason) {
    if (!serverBinaries().isEmpty())
        return true;
    if (reason)
        *reason = QStringLiteral(
            "PostgreSQL server binaries not found under /usr/lib/postgresql/*/bin "
            "(scripts/setup-deps installs them)");
    return false;
}

ThrowawayCluster& ThrowawayCluster::shared() {
    static std::once_flag once;
    std::call_once(once, [] {
        sharedCluster = new ThrowawayCluster();
        // Static destructors of a test program run after every test, passed or failed.
        std::atexit(stopSharedCluster);
    });
    return *sharedCluster;
}

ThrowawayCluster::ThrowawayCluster() : bin_(serverBinaries()), dir_(std::make_unique<QTemporaryDir>()) {
    if (bin_.isEmpty())
        throw std::runtime_error("PostgreSQL server binaries not found");
    if (!dir_->isValid())
        throw std::runtime_error("cannot create the cluster's temporary folder");
    if (runningAsRoot()) {
        // The server refuses to run as root: the folder becomes the unprivileged account's.
        const passwd* account = getpwnam(kAccount);
        if (account == nullptr)
            throw std::runtime_error("account 'nobody' not found to run the test server");
        if (chown(QFile::encodeName(dir_->path()).constData(), account->pw_uid, account->pw_gid) != 0)
            throw std::runtime_error("cannot hand the cluster's folder to 'nobody'");
    }
    const QString data = dir_->filePath(QStringLiteral("data"));
    QString stop = bin_ + QStringLiteral("/pg_ctl -D '") + data + QStringLiteral("' -m immediate -w stop");
    if (runningAsRoot())
        stop = QStringLiteral("setpriv --reuid=%1 --regid=%2 --clear-groups -- ")
                   .arg(QLatin1String(kAccount))
                   .arg(getpwnam(kAccount)->pw_gid) +
               stop;
    startReaper(stop, dir_->path());
    runTool(QStringLiteral("initdb"),
            {QStringLiteral("-D"), dir_->filePath(QStringLiteral("data")), QStringLiteral("-U"),
             QStringLiteral("quaro"), QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
             QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")});
    start();
}

ThrowawayCluster::~ThrowawayCluster() {
    if (running_) {
        try {
            stop();
        } catch (...) {
            // The folder goes away below; a server left would die with its files.
        }
    }
    // QTemporaryDir removes the folder (root may remove the account's files).
}

void ThrowawayCluster::runTool(const QString& tool, const QStringList& args) const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString program = bin_ + u'/' + tool;
    if (runningAsRoot()) {
        QStringList wrapped = {QStringLiteral("--reuid=") + QLatin1String(kAccount),
                               QStringLiteral("--regid=") + QString::number(getpwnam(kAccount)->pw_gid),
                               QStringLiteral("--clear-groups"), QStringLiteral("--"), program};
        wrapped += args;
        p.start(QStringLiteral("setpriv"), wrapped);
    } else {
        p.start(program, args);
    }
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(
            (tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll())).toStdString());
}

void ThrowawayCluster::start() {
    // Only the socket in the folder: no TCP port, so clusters of parallel test programs never meet.
    // fsync off: the data is thrown away anyway.
    runTool(QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), dir_->filePath(QStringLiteral("data")), QStringLiteral("-l"),
             dir_->filePath(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("-o"),
             QStringLiteral("-k %1 -c listen_addresses= -F -c max_connections=40").arg(dir_->path()),
             QStringLiteral("start")});
    running_ = true;
}

void ThrowawayCluster::stop() {
    running_ = false;
    runTool(QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), dir_->filePath(QStringLiteral("data")), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

QString ThrowawayCluster::conninfo(const QString& name) const {
    return QStringLiteral("host=%1 user=quaro dbname=%2").arg(dir_->path(), name);
}

QString ThrowawayCluster::createDatabase(const QString& fromTemplate, QString* name) {
    const QString created = QStringLiteral("test_%1").arg(++databases_);
    QStringList args{QStringLiteral("-h"), dir_->path(), QStringLiteral("-U"), QStringLiteral("quaro")};
    if (!fromTemplate.isEmpty())
        args << QStringLiteral("-T") << fromTemplate;
    runTool(QStringLiteral("createdb"), args << created);
    if (name)
        *name = created;
    return conninfo(created);
}

}  // namespace testsupport
