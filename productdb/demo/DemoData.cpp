/*
 * Fills an empty database with demo rows in one unit of work, so that a failure leaves none of
 * them behind. The schema is installed first, then the tables are checked for existing rows, and
 * then the writers run in sequence on one shared Generator. Sequences and planner statistics come
 * last because both are derived from the rows just written.
 */
#include "db/Errors.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "productdb/demo/Generator.h"

#include <sqlite3.h>

namespace productdb {
namespace {

bool hasRows(sqlite3* db, const char* sql) {
    detail::Statement query(db, sql);
    return query.step();
}

// Moves every sequence past the keys the demo used, so that new rows continue after them.
void advanceSequences(sqlite3* db) {
    // A table whose new keys come from a sequence needs a line here if the demo writes rows to it.
    const struct {
        const char* sequence;
        const char* key;
        const char* table;
    } sequences[] = {
        {"QUARO_PEC.SQ_PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL", "QUARO_PEC.PROPRIEDADE_RURAL"},
        {"QUARO_PEC.SQ_HIST_BLOQUEIO_PROPRIEDADE", "SEQUENCIAL_HISTORICO_BLOQUEIO",
         "QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE"},
        {"QUARO_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA", "ID_PROPRIEDADE_RURAL_DISTANCIA",
         "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA"},
        {"QUARO_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS", "ID_PROPRIEDADE_RURAL_DOCTOS",
         "QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS"},
        {"QUARO_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO", "ID_ORDEM_COMPRA_MONITORAMENTO",
         "QUARO_PEC.ORDEM_COMPRA_MONITORAMENTO"},
        {"QUARO_FIN.SQ_CIDADE", "ID_CIDADE", "QUARO_FIN.CIDADE"},
    };
    for (const auto& s : sequences) {
        // Column and table names cannot be bound as parameters, so they are joined in from the
        // constants above. The quotes make the dotted name a single identifier. COALESCE is needed
        // because the two-argument MAX yields NULL if either side is NULL, as for an empty table.
        // The outer MAX never lowers a sequence: 500 stays 500 when the highest key is 350.
        const QByteArray sql =
            QByteArray("UPDATE ORA_SEQUENCES SET LAST_VALUE = MAX(LAST_VALUE, (SELECT COALESCE(MAX(") +
            s.key + "), 0) FROM \"" + s.table + "\")) WHERE NAME = ?1";
        detail::Statement update(db, sql.constData());
        update.bindUtf8(1, QByteArray(s.sequence));
        update.run();
    }
}

}  // namespace

void generateDemoData(db::sqlite::SqliteSession& session, int size, quint32 seed, qint64 postalCodes) {
    if (size < 1)
        throw db::Error(QStringLiteral("O tamanho dos dados de demonstração deve ser ao menos 1."));
    // The checks below query these tables, so they must exist by then. This runs before the
    // transaction opens, and the rollback below does not undo it.
    installSchema(session);
    sqlite3* db = session.handle();
    if (hasRows(db, "SELECT 1 FROM \"QUARO_VEN.ENTIDADE\" LIMIT 1") ||
        hasRows(db, "SELECT 1 FROM \"QUARO_PEC.PROPRIEDADE_RURAL\" LIMIT 1") ||
        hasRows(db, "SELECT 1 FROM \"QUARO_FIS.EMPRESA\" LIMIT 1"))
        throw db::Error(QStringLiteral("O banco de dados %1 já contém dados; os dados de demonstração só são "
                                       "gerados num banco vazio.")
                            .arg(session.path()));
    // Autocommit is off while the caller has a transaction open, and SQLite refuses a nested
    // BEGIN. A savepoint is used then, and the final commit stays with the caller.
    const bool own = sqlite3_get_autocommit(db) != 0;
    detail::execScript(db, own ? QByteArray("BEGIN IMMEDIATE") : QByteArray("SAVEPOINT PRODUCTDB_DEMO"));
    try {
        // The writers share this object and its random stream, so changing their order changes the
        // data even for the same seed.
        demo::Generator g(db, size, seed);
        demo::writeReferenceData(g);
        demo::writeCities(g);
        demo::writeEntities(g);
        demo::writeProperties(g);
        demo::writeMorePostalCodes(g, postalCodes, seed);
        advanceSequences(db);
        // Statistics of the loaded tables, so the planner reads the lists through their indexes.
        detail::execScript(db, QByteArray("ANALYZE"));
        detail::execScript(db, own ? QByteArray("COMMIT") : QByteArray("RELEASE PRODUCTDB_DEMO"));
    } catch (...) {
        // The results are ignored so that the original exception is the one passed on. ROLLBACK TO
        // undoes the changes but keeps the savepoint open, hence the RELEASE.
        if (own)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        else
            sqlite3_exec(db, "ROLLBACK TO PRODUCTDB_DEMO; RELEASE PRODUCTDB_DEMO", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace productdb
