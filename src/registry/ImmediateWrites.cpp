/*
 * Applies a list's cached rows and commits before settling the cache, so a failure keeps them.
 */
#include "ImmediateWrites.h"

#include "db/Connection.h"
#include "db/Query.h"

namespace quaro::registry {

void writeImmediately(db::Query& lista) {
    db::JoinedTransaction transacao(lista.connection());
    lista.applyUpdates();
    transacao.commit();
    lista.commitUpdates();
}

}  // namespace quaro::registry
