// QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL. On the server the on-line accounting notes the
// inconsistencies of a rejected operation in the package's session state; here they wait in
// QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND (which tests and tools fill). GRAVA_INCONSISTENCIA moves
// them into QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO, where the report window reads them;
// ZERA_INCONSISTENCIA discards whatever is still pending. Emptying the report table itself is the
// caller's own DELETE.

#include "db/sqlite/SqliteSession.h"
#include "productdb/detail/Sql.h"
#include "productdb/routines/Routines.h"

namespace productdb::routines {

void registerAccountingRoutines(db::sqlite::SqliteSession& session) {
    session.createFunction(
        QStringLiteral("QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"), 0,
        [](db::sqlite::SqliteSession& s, const QVariantList&) {
            detail::Statement publish(
                s.handle(),
                "INSERT INTO \"QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO\" (ID_INCONSISTENCIA, "
                "CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                "SELECT (SELECT COALESCE(MAX(ID_INCONSISTENCIA), 0) FROM "
                "\"QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO\") + ROW_NUMBER() OVER (ORDER BY ID_PENDENCIA), "
                "CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
                "FROM \"QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND\" ORDER BY ID_PENDENCIA");
            publish.run();
            detail::Statement clear(s.handle(), "DELETE FROM \"QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND\"");
            clear.run();
            return QVariant();
        });
    session.createFunction(QStringLiteral("QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"), 0,
                           [](db::sqlite::SqliteSession& s, const QVariantList&) {
                               detail::Statement clear(
                                   s.handle(), "DELETE FROM \"QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND\"");
                               clear.run();
                               return QVariant();
                           });
}

}  // namespace productdb::routines
