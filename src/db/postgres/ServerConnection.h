#pragma once
// One connection to a PostgreSQL server as a session uses it. Connecting is bounded (the
// installation's connect time; never libpq's unbounded PQreset); every command is sent and its
// answer awaited on the socket, so that a wait longer than about a second reaches the wait
// observer (the wait cursor and a cancel, which sends the server's cancel request) and a server
// that stops answering is given up instead of freezing the window. Each statement text is
// prepared once, and the session keeps a bounded number of them: the least recently used is
// deallocated on the server when a new one needs the room.

#include "db/DatabaseWait.h"
#include "db/LruCache.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace db::postgres {

struct BoundParams;

// Where and how to connect, shared by a session's connections.
struct ServerAddress {
    QString conninfo;
    QString password;  // given apart from the connection text; empty: libpq's password file
    WaitLimits limits;
};

class ServerConnection {
public:
    // Connects within the connect time. Throws db::Error naming the reason (without secrets).
    explicit ServerConnection(std::shared_ptr<const ServerAddress> address);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    pg_conn* handle() const { return conn_; }
    const ServerAddress& address() const { return *address_; }
    // Connected, and nothing has shown the connection to be lost.
    bool usable() const;
    // Reads what the server sent while the connection was idle (its end, a notice), without
    // waiting; false when the connection turned out lost.
    bool stillThere();
    void markLost() { lost_ = true; }
    // Connects anew within the connect time (the server's state of the old one is gone). Throws
    // db::Error with "Sem conexão com o servidor de banco de dados: <reason>".
    void reconnect();
    // libpq's last message, without the connection's secrets.
    QString errorText() const;

    // How the last awaited command ended when it did not end by the server's own answer.
    enum class WaitEnd { Answered, Cancelled, NoAnswer };
    WaitEnd lastWaitEnd() const { return lastWaitEnd_; }

    // Sends a command (several allowed) and awaits its answer: the first failed result, or the
    // last; nullptr when the connection failed. The caller owns the result.
    pg_result* exec(const QByteArray& command, const QString& what);
    // Runs `text` prepared for `params`' types (preparing it on first use). A failure to prepare
    // is returned as the result.
    pg_result* execPrepared(const QByteArray& text, const BoundParams& params, const QString& what);
    std::size_t preparedCount() const { return prepared_.size(); }
    // A command is being awaited (the wait window lets the event loop run meanwhile).
    bool busy() const { return busy_; }

    // Statements a connection keeps prepared at most.
    static constexpr std::size_t kPreparedStatements = 256;

private:
    void connect();
    // Awaits the answer to what was just sent (see exec()).
    pg_result* await(const QString& what);
    void sendCancel();
    void refuseWhileBusy() const;

    std::shared_ptr<const ServerAddress> address_;
    pg_conn* conn_ = nullptr;
    bool lost_ = false;
    bool busy_ = false;
    WaitEnd lastWaitEnd_ = WaitEnd::Answered;
    LruCache<QByteArray, QByteArray> prepared_;  // text and parameter types -> statement name
    quint64 preparedNames_ = 0;
};

}  // namespace db::postgres
