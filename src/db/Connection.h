#pragma once
// The module's database connection. Queries name it by its alias ("Data_Base") rather than
// holding it. It either adopts a session the host hands over (attach/detach, never closing the
// host's session) or logs in by itself from its parameter list.

#include "Driver.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace db {

class Query;

// Whether a SERVER NAME names a PostgreSQL server (a libpq connection string "host=... dbname=..." or
// a URL "postgresql://...") rather than the path of an embedded database file.
bool isServerConnection(const QString& server);

class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(const QString& alias = QStringLiteral("Data_Base"), QObject* parent = nullptr);
    ~Connection() override;

    // The connection registered under an alias, or nullptr.
    static Connection* byAlias(const QString& alias);

    QString alias() const { return alias_; }

    // Ordered "NAME=VALUE" lines. Replacing them is allowed only while the connection is closed.
    const QStringList& params() const { return params_; }
    void setParams(const QStringList& lines);
    // Value of the first line named `name` (names compare case-insensitively), or nothing.
    std::optional<QString> param(const QString& name) const;

    // Adopts a session opened elsewhere; the connection is open on it at once and no login
    // event runs. Detaching closes the connection object, never the session.
    void attach(NativeSession* session);
    void detach();
    bool isAttached() const { return attached_ != nullptr; }

    // Logs in by itself from the parameter list ("SERVER NAME" = database file, "USER NAME")
    // unless a session is attached, then runs afterConnect.
    void open();
    // Closes every query on the connection, then releases the session (an adopted one is only
    // let go).
    void close();
    void closeDataSets();
    bool isConnected() const { return session_ != nullptr; }

    // The session, logging in first when needed.
    NativeSession& session();

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Runs after every login of the connection's own (not on attach).
    std::function<void(Connection&)> afterConnect;

    // How the connection logs in by itself; the SQLite driver is the default.
    using Login = std::function<std::unique_ptr<NativeSession>(const Connection&)>;
    static void setLogin(Login login);

    // Queries register themselves so closing the connection closes them.
    void registerQuery(Query* query) { queries_.insert(query); }
    void unregisterQuery(Query* query) { queries_.remove(query); }

private:
    QString alias_;
    QStringList params_;
    NativeSession* attached_ = nullptr;
    std::unique_ptr<NativeSession> own_;
    NativeSession* session_ = nullptr;
    QSet<Query*> queries_;
};

// Rolls back on scope exit unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection) : connection_(connection) { connection_.startTransaction(); }
    ~Transaction() {
        if (!done_) {
            try {
                connection_.rollback();
            } catch (...) {
                // The original failure is what the caller reports.
            }
        }
    }
    void commit() {
        connection_.commit();
        done_ = true;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& connection_;
    bool done_ = false;
};

// A transaction of its own unless the connection is already in one, which it then joins:
// commit() and the rollback of an unfinished one touch only a transaction it started.
class JoinedTransaction {
public:
    explicit JoinedTransaction(Connection& connection) {
        if (!connection.inTransaction())
            own_.emplace(connection);
    }
    void commit() {
        if (own_)
            own_->commit();
    }

private:
    std::optional<Transaction> own_;
};

}  // namespace db
