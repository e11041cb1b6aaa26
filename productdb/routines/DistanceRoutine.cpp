// quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(property, company, kind):
// the paved ('A') or dirt ('T') kilometres of the property's distance row for that company; NULL
// when the property has no row for the company, so that a listing shows an empty distance rather
// than a false 0. When a property names the company twice, the first row (lowest key) counts.
//
// The property listing calls it twice per row, so the lookup must stay cheap: it reads a covering
// index, and it keeps its prepared lookup as SQLite auxiliary data of the constant kind argument,
// which SQLite releases with the calling statement (so no statement of ours outlives the caller's,
// and none keeps the connection from closing).

#include "db/sqlite/SqliteSession.h"
#include "productdb/routines/Routines.h"

#include <sqlite3.h>
#include <QString>

namespace productdb::routines {
namespace {

constexpr char kName[] = "QUARO_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL";
constexpr char kLookup[] =
    "SELECT DISTANCIA_ASFALTO, DISTANCIA_TERRA FROM \"QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA\" "
    "WHERE ID_PROPRIEDADE_RURAL = ?1 AND CODIGO_EMPRESA = ?2 "
    "ORDER BY ID_PROPRIEDADE_RURAL_DISTANCIA LIMIT 1";

// Column of the lookup for a kind, or -1 for an unknown kind.
int kindColumn(const unsigned char* kind, int bytes) {
    if (bytes != 1 || kind == nullptr)
        return -1;
    if (kind[0] == 'A' || kind[0] == 'a')
        return 0;
    if (kind[0] == 'T' || kind[0] == 't')
        return 1;
    return -1;
}

QString unknownKindMessage(const QString& kind) {
    return QStringLiteral("Tipo de distância inválido: '%1' (use 'A' para asfalto ou 'T' para terra)")
        .arg(kind);
}

void finalizeStatement(void* statement) {
    sqlite3_finalize(static_cast<sqlite3_stmt*>(statement));
}

void nativeDistance(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        sqlite3_value_type(argv[2]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const unsigned char* kind = sqlite3_value_text(argv[2]);
    const int column = kindColumn(kind, sqlite3_value_bytes(argv[2]));
    if (column < 0) {
        const QByteArray message =
            unknownKindMessage(QString::fromUtf8(reinterpret_cast<const char*>(kind))).toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
        return;
    }
    auto* lookup = static_cast<sqlite3_stmt*>(sqlite3_get_auxdata(context, 2));
    const bool cached = lookup != nullptr;
    if (!cached) {
        sqlite3* db = sqlite3_context_db_handle(context);
        if (sqlite3_prepare_v3(db, kLookup, -1, SQLITE_PREPARE_PERSISTENT, &lookup, nullptr) != SQLITE_OK) {
            sqlite3_result_error(context, sqlite3_errmsg(db), -1);
            sqlite3_finalize(lookup);
            return;
        }
    }
    sqlite3_bind_value(lookup, 1, argv[0]);
    sqlite3_bind_value(lookup, 2, argv[1]);
    const int rc = sqlite3_step(lookup);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(context, sqlite3_column_value(lookup, column));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(context);
    else
        sqlite3_result_error(context, sqlite3_errmsg(sqlite3_context_db_handle(context)), -1);
    sqlite3_reset(lookup);
    // Handed to SQLite last: it may release the statement at once when the kind is not constant.
    if (!cached)
        sqlite3_set_auxdata(context, 2, lookup, finalizeStatement);
}

}  // namespace

void registerDistanceRoutine(db::sqlite::SqliteSession& session) {
    session.createRawFunction(QString::fromLatin1(kName), 3, nativeDistance);
}

}  // namespace productdb::routines
