// Session routines of QUARO and QUARO.PKG_QUARO: national-language settings, the session's
// current company and the user's insert/update/delete restrictions.

#include "db/sqlite/SqliteSession.h"
#include "productdb/detail/Sql.h"
#include "productdb/routines/Routines.h"

namespace productdb::routines {
namespace {

using db::sqlite::SqliteSession;

// 1 when the session's user has the restriction, 0 otherwise (also for a user without a row).
QVariant restriction(SqliteSession& session, const char* sql) {
    detail::Statement query(session.handle(), sql);
    query.bind(1, session.context().user.trimmed().toUpper());
    if (query.step() && !query.isNull(0))
        return QVariant(qlonglong(query.int64(0)));
    return QVariant(qlonglong(0));
}

}  // namespace

void registerSessionRoutines(SqliteSession& session) {
    // The embedded database has no language settings of its own; dates and numbers keep their
    // fixed text forms. The procedure exists so that the login sequence runs as on the server.
    session.createFunction(QStringLiteral("QUARO.SET_NLS_PARAMETERS"), 0,
                           [](SqliteSession&, const QVariantList&) { return QVariant(); });

    session.createFunction(QStringLiteral("QUARO.PKG_QUARO.GET_EMPRESA"), 0,
                           [](SqliteSession& s, const QVariantList&) { return s.context().company; });

    session.createFunction(QStringLiteral("QUARO.PKG_QUARO.SET_EMPRESA"), 1,
                           [](SqliteSession& s, const QVariantList& args) {
                               const auto company = numberArg(args, 0);
                               s.context().company = company ? numberValue(*company) : QVariant();
                               return QVariant();
                           });

    session.createFunction(QStringLiteral("QUARO.PKG_QUARO.GET_NO_INSERT"), 0,
                           [](SqliteSession& s, const QVariantList&) {
                               return restriction(s,
                                                  "SELECT NO_INSERT FROM \"QUARO.PERMISSAO_USUARIO\" "
                                                  "WHERE USERNAME = ?1");
                           });
    session.createFunction(QStringLiteral("QUARO.PKG_QUARO.GET_NO_UPDATE"), 0,
                           [](SqliteSession& s, const QVariantList&) {
                               return restriction(s,
                                                  "SELECT NO_UPDATE FROM \"QUARO.PERMISSAO_USUARIO\" "
                                                  "WHERE USERNAME = ?1");
                           });
    session.createFunction(QStringLiteral("QUARO.PKG_QUARO.GET_NO_DELETE"), 0,
                           [](SqliteSession& s, const QVariantList&) {
                               return restriction(s,
                                                  "SELECT NO_DELETE FROM \"QUARO.PERMISSAO_USUARIO\" "
                                                  "WHERE USERNAME = ?1");
                           });
}

}  // namespace productdb::routines
