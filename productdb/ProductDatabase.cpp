/*
 * Puts a product database session together from its parts: the schema and the groups of stored
 * routines. openProductDatabase() applies both to one session, while installOnEveryOpen() passes
 * only registerRoutines() to the open hook, so the hook itself installs no schema.
 */
#include "productdb/ProductDatabase.h"

#include "db/sqlite/SqliteSession.h"
#include "productdb/routines/Routines.h"

namespace productdb {

void registerRoutines(db::sqlite::SqliteSession& session) {
    routines::registerSessionRoutines(session);
    routines::registerErrorMessageRoutine(session);
    routines::registerDistanceRoutine(session);
    routines::registerNumberRoutines(session);
    routines::registerIntegrationLogRoutine(session);
    routines::registerAccountingRoutines(session);
}

void installOnEveryOpen() {
    db::sqlite::SqliteSession::setOpenHook(&registerRoutines);
}

std::unique_ptr<db::sqlite::SqliteSession> openProductDatabase(const QString& path) {
    auto session = db::sqlite::SqliteSession::open(path);
    // If this or the next call throws, the unique_ptr destroys the session and the caller receives
    // none.
    installSchema(*session);
    registerRoutines(*session);
    return session;
}

}  // namespace productdb
