#pragma once
// A PostgreSQL cluster of its own for a test program or a bench: initdb in a temporary folder, a
// server that listens only on a Unix socket in that folder, started on first use and removed when
// the program ends (after a failed test too). Run as root (as CI does), the server runs as the
// unprivileged account "nobody", which owns the folder. Without PostgreSQL's binaries there is no
// cluster: available() says so, and why.

#include <QString>
#include <memory>

class QTemporaryDir;

namespace testsupport {

class ThrowawayCluster {
public:
    // The program's cluster, started on first call. Throws std::runtime_error when it cannot start
    // though the binaries are there.
    static ThrowawayCluster& shared();
    // Whether PostgreSQL's server binaries are installed; otherwise `reason` tells what is missing.
    static bool available(QString* reason = nullptr);

    ~ThrowawayCluster();
    ThrowawayCluster(const ThrowawayCluster&) = delete;
    ThrowawayCluster& operator=(const ThrowawayCluster&) = delete;

    // A new database, empty or a copy of database `fromTemplate` (which nobody may be connected
    // to), and the libpq connection string that reaches it; `name` receives its name.
    QString createDatabase(const QString& fromTemplate = {}, QString* name = nullptr);
    // The connection string of database `name` ("postgres" is always there).
    QString conninfo(const QString& name = QStringLiteral("postgres")) const;

    // Stops the server at once (as a crash or a pulled cable would end it) / starts it again.
    void stop();
    void start();
    bool running() const { return running_; }

private:
    ThrowawayCluster();
    // Runs one of the cluster's binaries (as the server's account when run as root).
    void runTool(const QString& tool, const QStringList& args) const;

    QString bin_;
    std::unique_ptr<QTemporaryDir> dir_;
    bool running_ = false;
    int databases_ = 0;
};

}  // namespace testsupport
