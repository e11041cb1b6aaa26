// QUARO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG: one row of the integration log per exchange with an
// outside service. Arguments in the package's order: resource key, identifier, key, situation,
// request text, response text, return message, "resolves a pending entry" flag, contingency key.
// The row carries the server time and the session's database user.

#include "db/sqlite/SqliteSession.h"
#include "productdb/detail/Sql.h"
#include "productdb/routines/Routines.h"

namespace productdb::routines {

void registerIntegrationLogRoutine(db::sqlite::SqliteSession& session) {
    session.createFunction(
        QStringLiteral("QUARO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG"), 9,
        [](db::sqlite::SqliteSession& s, const QVariantList& args) {
            const qint64 key = detail::nextSequenceValue(s.handle(), "QUARO_MAT.SQ_INTEGRACAO_LOG");
            detail::Statement insert(
                s.handle(),
                "INSERT INTO \"QUARO_MAT.INTEGRACAO_LOG\" (ID_INTEGRACAO_LOG, DATA_HORA, USUARIO, "
                "ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, "
                "MENSAGEM_RETORNO, RESOLVE_PENDENCIA, ID_BRAVENNAAPI_CONTINGENCIA) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
            insert.bind(1, key);
            insert.bind(2, detail::dateTimeText(s.serverNow()));
            insert.bind(3, s.context().user.trimmed());
            const auto resource = numberArg(args, 0);
            if (resource)
                insert.bind(4, *resource);
            for (int i = 1; i <= 6; ++i) insert.bind(4 + i, textArg(args, i).value_or(QString()));
            insert.bind(11, numberArg(args, 7).value_or(0.0));
            insert.bind(12, numberArg(args, 8).value_or(0.0));
            insert.run();
            return QVariant();
        });
}

}  // namespace productdb::routines
