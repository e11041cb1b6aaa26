/*
 * Writes integration log entries through a stored procedure. The constructor prepares one query
 * with the procedure call, and each inserirLog call fills its parameters and runs it again. The
 * object holds that query for its whole life, so calls on one object share its parameter values
 * and must not overlap.
 */
#include "U_DMBravennaAPI.h"

#include "U_NicePlanetAPI_Registros.h"
#include "db/Query.h"

namespace quaro {

TDMBravennaAPI::TDMBravennaAPI(const QString& databaseName)
    : Q_InsereLog(std::make_unique<db::Query>(nullptr, databaseName)) {
    Q_InsereLog->setSql(QStringList{
        QStringLiteral("begin"),
        QStringLiteral("  quaro_mat.pkg_integracao_log.inserir_log(:p_id_integracao_recurso,"),
        QStringLiteral("                                           :p_identificador,"),
        QStringLiteral("                                           :p_chave,"),
        QStringLiteral("                                           :p_situacao,"),
        QStringLiteral("                                           :p_jsonEnvio,"),
        QStringLiteral("                                           :p_jsonRetorno,"),
        QStringLiteral("                                           :p_mensagemRetorno,"),
        QStringLiteral("                                           :p_resolve_pendencia,"),
        QStringLiteral("                                           :p_id_bravennaapi_contingencia);"),
        QStringLiteral("end;")});
}

// Defined here, where db::Query is a complete type, as deleting the query requires.
TDMBravennaAPI::~TDMBravennaAPI() = default;

// Sets all nine parameters on every call, so nothing from an earlier entry carries over into the
// next. An error from the database is not caught here and reaches the caller.
void TDMBravennaAPI::inserirLog(double idIntegracaoRecurso, const QString& identificador,
                                const QString& chave, const TResultado& resultado) {
    db::Query& q = *Q_InsereLog;
    q.setParam(QStringLiteral("p_id_integracao_recurso"), idIntegracaoRecurso);
    q.setParam(QStringLiteral("p_identificador"), identificador);
    q.setParam(QStringLiteral("p_chave"), chave);
    q.setParam(QStringLiteral("p_situacao"), resultado.situacaoIntegracao);
    q.setParam(QStringLiteral("p_jsonEnvio"), resultado.jsonEnvio);
    q.setParam(QStringLiteral("p_jsonRetorno"), resultado.jsonRetorno);
    q.setParam(QStringLiteral("p_mensagemRetorno"), resultado.mensagemRetorno);
    // The last two parameters are fixed at 0 for every entry, whatever the result says.
    q.setParam(QStringLiteral("p_resolve_pendencia"), 0);
    q.setParam(QStringLiteral("p_id_bravennaapi_contingencia"), 0);
    q.execSql();
}

}  // namespace quaro
