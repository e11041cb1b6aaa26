/*
 * Keeps connections findable by alias and puts one session, either adopted from a host or opened
 * by the login function, behind the single pointer session_. Work that needs the database goes
 * through session(), which logs in on first use. Closing runs in a fixed order: queries first,
 * then the session.
 */
#include "Connection.h"

#include "Errors.h"
#include "Query.h"
#include "SqlLexer.h"
#include "postgres/PostgresSession.h"
#include "sqlite/SqliteSession.h"

#include <QHash>

namespace db {
namespace {

// Connections by alias; the newest one of an alias answers while it lives.
QHash<QString, QList<Connection*>>& registry() {
    static QHash<QString, QList<Connection*>> connections;
    return connections;
}

// The connection's own login: SERVER NAME is a database file (SQLite) or a PostgreSQL server. The
// password of a server comes from PASSWORD (the installation's setting) or libpq's password file;
// no message repeats it.
std::unique_ptr<NativeSession> ownLogin(const Connection& c) {
    const QString file = c.param(QStringLiteral("SERVER NAME")).value_or(QString());
    if (file.isEmpty())
        throw Error(QStringLiteral("Conexão %1 sem o parâmetro SERVER NAME (arquivo do banco de dados).")
                        .arg(c.alias()));
    const std::optional<QString> user = c.param(QStringLiteral("USER NAME"));
    if (isServerConnection(file)) {
        auto session =
            postgres::PostgresSession::open(file, c.param(QStringLiteral("PASSWORD")).value_or(QString()));
        if (user && !user->isEmpty())
            session->setContext(QStringLiteral("user"), foldName(*user));
        return session;
    }
    auto session = sqlite::SqliteSession::open(file);
    if (user && !user->isEmpty())
        session->context().user = foldName(*user);
    return session;
}

Connection::Login& login() {
    static Connection::Login fn = ownLogin;
    return fn;
}

}  // namespace

bool isServerConnection(const QString& server) {
    // An equals sign anywhere selects the server, so "host=db1 dbname=x" is a libpq string, and
    // the path of a database file must not contain one.
    return server.startsWith(QLatin1String("postgresql://")) ||
           server.startsWith(QLatin1String("postgres://")) || server.contains(QLatin1Char('='));
}

Connection::Connection(const QString& alias, QObject* parent) : QObject(parent), alias_(alias) {
    registry()[foldName(alias_)].append(this);
}

Connection::~Connection() {
    close();
    auto it = registry().find(foldName(alias_));
    if (it == registry().end())
        return;
    it.value().removeAll(this);
    if (it.value().isEmpty())
        registry().erase(it);
}

Connection* Connection::byAlias(const QString& alias) {
    const QList<Connection*> connections = registry().value(foldName(alias));
    return connections.isEmpty() ? nullptr : connections.last();
}

void Connection::setLogin(Login fn) {
    // An empty function restores the built-in login.
    login() = fn ? std::move(fn) : Login(ownLogin);
}

void Connection::setParams(const QStringList& lines) {
    if (isConnected())
        throw Error(QStringLiteral("Não é possível alterar os parâmetros de uma conexão aberta."));
    params_ = lines;
}

std::optional<QString> Connection::param(const QString& name) const {
    const QString wanted = foldName(name);
    for (const QString& line : params_) {
        // Splits at the first equals sign only, so "SERVER NAME=host=db1 dbname=x" yields
        // "host=db1 dbname=x". A line without one counts as present with an empty value, unlike a
        // missing name.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? line : line.left(eq);
        if (foldName(key) == wanted)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return std::nullopt;
}

void Connection::attach(NativeSession* session) {
    if (session == nullptr)
        throw Error(QStringLiteral("Sessão de banco de dados inválida."));
    if (isConnected())
        close();
    attached_ = session;
    session_ = session;
}

void Connection::detach() {
    // Does nothing to a connection that logged in by itself; close() ends that one.
    if (attached_ == nullptr)
        return;
    closeDataSets();
    attached_ = nullptr;
    session_ = nullptr;
}

void Connection::open() {
    if (isConnected())
        return;
    // If the login throws, nothing has been assigned yet and the connection stays closed.
    own_ = login()(*this);
    // Set before afterConnect runs, so the callback can call session() without entering open()
    // again.
    session_ = own_.get();
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            // A login whose set-up failed is no login.
            session_ = nullptr;
            own_.reset();
            throw;
        }
    }
}

void Connection::close() {
    // Queries close while session_ still points to a live session; resetting own_ destroys the
    // connection's own one, whereas an adopted one is merely forgotten.
    closeDataSets();
    attached_ = nullptr;
    session_ = nullptr;
    own_.reset();
}

void Connection::closeDataSets() {
    // Walks a copy, so a query that registers or unregisters during the loop cannot disturb the
    // iteration.
    for (Query* q : QSet<Query*>(queries_)) q->close();
}

NativeSession& Connection::session() {
    if (!isConnected())
        open();
    return *session_;
}

void Connection::startTransaction() {
    session().beginTransaction();
}
void Connection::commit() {
    session().commit();
}
void Connection::rollback() {
    // Unlike startTransaction() and commit(), this never logs in: on a closed connection there is
    // nothing to undo.
    if (isConnected())
        session_->rollback();
}
bool Connection::inTransaction() const {
    return isConnected() && session_->inTransaction();
}

}  // namespace db
