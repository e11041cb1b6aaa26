#include "ServerConnection.h"

#include "ConnectionText.h"
#include "PostgresValues.h"
#include "db/Errors.h"

#include <libpq-fe.h>
#include <poll.h>
#include <QElapsedTimer>

namespace db::postgres {
namespace {

// How often a wait looks at the observer (and so how soon a cancel is sent).
constexpr int kWaitSliceMs = 100;
// After a cancel request, how long the server has to answer before the connection is given up.
constexpr qint64 kCancelGraceMs = 3000;

// Waits until the socket is ready for `events` or a slice has passed.
void waitSocket(int socket, short events) {
    pollfd fd{socket, events, 0};
    ::poll(&fd, 1, kWaitSliceMs);
}

bool failed(const PGresult* r) {
    const ExecStatusType status = PQresultStatus(r);
    return status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE || status == PGRES_NONFATAL_ERROR;
}

}  // namespace

ServerConnection::ServerConnection(std::shared_ptr<const ServerAddress> address)
    : address_(std::move(address)),
      prepared_(kPreparedStatements, [this](const QByteArray&, QByteArray& name) {
          // The statement is dropped on the server too; a failure here leaves only a statement
          // the server forgets with the connection.
          PQclear(exec("DEALLOCATE " + name, QStringLiteral("DEALLOCATE")));
      }) {
    connect();
}

ServerConnection::~ServerConnection() {
    PQfinish(conn_);
}

bool ServerConnection::usable() const {
    return conn_ && !lost_ && PQstatus(conn_) == CONNECTION_OK;
}

bool ServerConnection::stillThere() {
    // (A server's last notice and its end may arrive in one read: the end shows on the second.)
    for (int read = 0; read < 2 && usable(); ++read)
        if (PQconsumeInput(conn_) == 0 || PQstatus(conn_) != CONNECTION_OK)
            lost_ = true;
    return usable();
}

QString ServerConnection::errorText() const {
    return withoutSecrets(QString::fromUtf8(conn_ ? PQerrorMessage(conn_) : "").trimmed(), address_->conninfo,
                          address_->password);
}

void ServerConnection::connect() {
    // The connection text expands in place of "dbname": what it sets wins over the default connect
    // time placed before it, and a password given apart comes after it and wins.
    const WaitLimits& limits = address_->limits;
    const QByteArray timeout = QByteArray::number(limits.connectSeconds);
    const QByteArray info = address_->conninfo.toUtf8();
    const QByteArray secret = address_->password.toUtf8();
    const char* keywords[] = {"connect_timeout", "dbname",
                              address_->password.isEmpty() ? nullptr : "password", nullptr};
    const char* values[] = {timeout.constData(), info.constData(), secret.constData(), nullptr};
    PQfinish(std::exchange(conn_, nullptr));
    prepared_.clear();
    lost_ = false;
    conn_ = PQconnectStartParams(keywords, values, 1);
    if (conn_ == nullptr)
        throw Error(
            QStringLiteral("Não foi possível conectar ao servidor de banco de dados: memória insuficiente"));
    // Started asynchronously, libpq leaves the connect time to its caller: the text's own
    // connect_timeout, or the installation's.
    int seconds = limits.connectSeconds;
    if (PQconninfoOption* options = PQconninfo(conn_)) {
        for (PQconninfoOption* o = options; o->keyword; ++o)
            if (qstrcmp(o->keyword, "connect_timeout") == 0 && o->val && *o->val)
                seconds = QByteArray(o->val).toInt();
        PQconninfoFree(options);
    }
    ObservedWait wait(QStringLiteral("conexão com o servidor de banco de dados"));
    QElapsedTimer clock;
    clock.start();
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    QString reason;
    while (PQstatus(conn_) != CONNECTION_BAD && state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
        if (state == PGRES_POLLING_READING || state == PGRES_POLLING_WRITING)
            waitSocket(PQsocket(conn_), state == PGRES_POLLING_READING ? POLLIN : POLLOUT);
        if (seconds > 0 && clock.elapsed() >= qint64(seconds) * 1000) {
            reason = QStringLiteral("o servidor não respondeu em %1 s").arg(seconds);
            break;
        }
        if (wait.cancelRequested(clock.elapsed())) {
            reason = QStringLiteral("cancelado pelo usuário");
            break;
        }
        state = PQconnectPoll(conn_);
    }
    if (reason.isEmpty() && PQstatus(conn_) == CONNECTION_OK)
        return;
    if (reason.isEmpty())
        reason = errorText();
    PQfinish(std::exchange(conn_, nullptr));
    lost_ = true;
    throw Error(QStringLiteral("Não foi possível conectar ao servidor de banco de dados: %1").arg(reason));
}

void ServerConnection::reconnect() {
    try {
        connect();
    } catch (const Error& e) {
        QString reason = e.message();
        reason.remove(QStringLiteral("Não foi possível conectar ao servidor de banco de dados: "));
        throw Error(QStringLiteral("Sem conexão com o servidor de banco de dados: %1").arg(reason));
    }
}

void ServerConnection::refuseWhileBusy() const {
    if (busy_)
        throw Error(QStringLiteral("O banco de dados ainda está respondendo a outro comando desta sessão."));
}

void ServerConnection::sendCancel() {
    if (PGcancel* cancel = PQgetCancel(conn_)) {
        char reason[256];
        PQcancel(cancel, reason, int(sizeof reason));
        PQfreeCancel(cancel);
    }
}

pg_result* ServerConnection::await(const QString& what) {
    struct Busy {
        bool& b;
        explicit Busy(bool& flag) : b(flag) { b = true; }
        ~Busy() { b = false; }
    } busy(busy_);
    lastWaitEnd_ = WaitEnd::Answered;
    ObservedWait wait(what, true);
    QElapsedTimer clock;
    clock.start();
    qint64 cancelledAt = -1;
    const WaitLimits& limits = address_->limits;
    // Past the server's own bound on a statement (and the time to say so), a server that has not
    // answered is not going to.
    const qint64 noAnswerAfter = limits.statementSeconds > 0
                                     ? qint64(limits.statementSeconds + qMax(limits.connectSeconds, 5)) * 1000
                                     : -1;
    const auto keepWaiting = [&] {
        const qint64 elapsed = clock.elapsed();
        if (cancelledAt < 0 && wait.cancelRequested(elapsed)) {
            sendCancel();
            cancelledAt = elapsed;
            lastWaitEnd_ = WaitEnd::Cancelled;
        }
        if ((cancelledAt >= 0 && elapsed - cancelledAt > kCancelGraceMs) ||
            (noAnswerAfter >= 0 && elapsed > noAnswerAfter)) {
            lastWaitEnd_ = WaitEnd::NoAnswer;
            lost_ = true;
            return false;
        }
        return true;
    };
    const int socket = PQsocket(conn_);
    for (int pending = PQflush(conn_); pending != 0; pending = PQflush(conn_)) {
        if (pending < 0 || !keepWaiting()) {
            lost_ = true;
            return nullptr;
        }
        waitSocket(socket, POLLIN | POLLOUT);
        if (PQconsumeInput(conn_) == 0) {
            lost_ = true;
            break;
        }
    }
    while (!lost_ && PQisBusy(conn_)) {
        waitSocket(socket, POLLIN);
        if (PQconsumeInput(conn_) == 0)
            break;  // the results below say why
        if (PQisBusy(conn_) && !keepWaiting())
            return nullptr;
    }
    PGresult* kept = nullptr;
    while (PGresult* r = PQgetResult(conn_)) {
        if (kept && failed(kept)) {
            PQclear(r);
            continue;
        }
        PQclear(kept);
        kept = r;
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT)
            break;  // the caller goes on with the copy
    }
    if (PQstatus(conn_) != CONNECTION_OK)
        lost_ = true;
    return kept;
}

pg_result* ServerConnection::exec(const QByteArray& command, const QString& what) {
    refuseWhileBusy();
    if (!usable() || PQsendQuery(conn_, command.constData()) == 0) {
        lost_ = lost_ || PQstatus(conn_) != CONNECTION_OK;
        return nullptr;
    }
    return await(what);
}

pg_result* ServerConnection::execPrepared(const QByteArray& text, const BoundParams& params,
                                          const QString& what) {
    refuseWhileBusy();
    QByteArray key = text;
    key.append('\0');
    for (unsigned int type : params.types) key += QByteArray::number(type) + ',';
    const QByteArray* known = prepared_.find(key);
    QByteArray name = known ? *known : QByteArray();
    if (name.isEmpty()) {
        if (!usable())
            return nullptr;
        name = "ora_" + QByteArray::number(++preparedNames_);
        if (PQsendPrepare(conn_, name.constData(), text.constData(), int(params.types.size()),
                          params.types.data()) == 0)
            return nullptr;
        PGresult* r = await(what);
        if (r == nullptr || PQresultStatus(r) != PGRES_COMMAND_OK)
            return r;
        PQclear(r);
        prepared_.insert(key, name);
    }
    if (!usable() ||
        PQsendQueryPrepared(conn_, name.constData(), int(params.values.size()), params.values.data(),
                            params.lengths.data(), params.formats.data(), 0) == 0)
        return nullptr;
    return await(what);
}

}  // namespace db::postgres
