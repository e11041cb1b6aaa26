// quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(property, company, kind):
// the paved ('A') or dirt ('T') kilometres of the property's distance row for that company; NULL
// when the property has no row for the company, so that a listing shows an empty distance rather
// than a false 0. When a property names the company twice, the first row (lowest key) counts.
//
// The property listing calls it twice per row, so the lookup must stay cheap: it reads a covering
// index, and it keeps its prepared lookup as SQLite auxiliary data of the constant kind argument,
// which SQLite releases with the calling statement (so no statement of ours outlives the caller's,
// and none keeps the connection from closing). The listing's second call asks for the other kind
// of the same property and company: it takes both kilometres from the row the first call read,
// as long as nothing can have changed since (see LastRow).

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

// The distance row of the connection's last lookup, both kilometres, for the next call with the
// same property and company. It is used only while the database cannot have changed since it was
// read: in a read transaction on the main database at both calls (so no write of this connection
// is pending or made by the calling statement), with the file's data version as it was (SQLite
// changes it with every commit of this connection and whenever a read transaction starts on a file
// that another connection changed). Keys are compared only when both are integers; any other call
// looks up its row.
class LastRow {
public:
    LastRow() = default;
    LastRow(const LastRow&) = delete;
    LastRow& operator=(const LastRow&) = delete;
    ~LastRow() { clear(); }

    // Whether the row for these keys is at hand; `result` then answers the call.
    bool holds(sqlite3* db, sqlite3_value* property, sqlite3_value* company) const {
        unsigned int version = 0;
        return valid_ && sqlite3_value_type(property) == SQLITE_INTEGER &&
               sqlite3_value_type(company) == SQLITE_INTEGER && sqlite3_value_int64(property) == property_ &&
               sqlite3_value_int64(company) == company_ && unchanged(db, version) && version == dataVersion_;
    }

    void result(sqlite3_context* context, int column) const {
        if (found_)
            sqlite3_result_value(context, values_[column]);
        else
            sqlite3_result_null(context);
    }

    // Keeps the lookup's answer (its current row when `found`) when a later call may reuse it.
    void keep(sqlite3* db, sqlite3_value* property, sqlite3_value* company, sqlite3_stmt* lookup,
              bool found) {
        clear();
        unsigned int version = 0;
        if (sqlite3_value_type(property) != SQLITE_INTEGER || sqlite3_value_type(company) != SQLITE_INTEGER ||
            !unchanged(db, version))
            return;
        if (found) {
            values_[0] = sqlite3_value_dup(sqlite3_column_value(lookup, 0));
            values_[1] = sqlite3_value_dup(sqlite3_column_value(lookup, 1));
            if (values_[0] == nullptr || values_[1] == nullptr)
                return clear();
        }
        found_ = found;
        property_ = sqlite3_value_int64(property);
        company_ = sqlite3_value_int64(company);
        dataVersion_ = version;
        valid_ = true;
    }

    void clear() {
        sqlite3_value_free(values_[0]);
        sqlite3_value_free(values_[1]);
        values_[0] = values_[1] = nullptr;
        valid_ = false;
    }

private:
    // Whether a read transaction, and no write transaction, is open on the main database;
    // `version` gets the data version of what it reads.
    static bool unchanged(sqlite3* db, unsigned int& version) {
        return sqlite3_txn_state(db, "main") == SQLITE_TXN_READ &&
               sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK;
    }

    bool valid_ = false;
    bool found_ = false;
    sqlite3_int64 property_ = 0, company_ = 0;
    unsigned int dataVersion_ = 0;
    sqlite3_value* values_[2] = {nullptr, nullptr};
};

void destroyLastRow(void* p) {
    delete static_cast<LastRow*>(p);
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
    sqlite3* db = sqlite3_context_db_handle(context);
    auto* last = static_cast<LastRow*>(sqlite3_user_data(context));
    if (last->holds(db, argv[0], argv[1])) {
        last->result(context, column);
        return;
    }
    auto* lookup = static_cast<sqlite3_stmt*>(sqlite3_get_auxdata(context, 2));
    const bool cached = lookup != nullptr;
    if (!cached) {
        if (sqlite3_prepare_v3(db, kLookup, -1, SQLITE_PREPARE_PERSISTENT, &lookup, nullptr) != SQLITE_OK) {
            sqlite3_result_error(context, sqlite3_errmsg(db), -1);
            sqlite3_finalize(lookup);
            return;
        }
    }
    sqlite3_bind_value(lookup, 1, argv[0]);
    sqlite3_bind_value(lookup, 2, argv[1]);
    const int rc = sqlite3_step(lookup);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        last->keep(db, argv[0], argv[1], lookup, rc == SQLITE_ROW);
        if (rc == SQLITE_ROW)
            sqlite3_result_value(context, sqlite3_column_value(lookup, column));
        else
            sqlite3_result_null(context);
    } else {
        last->clear();
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
    }
    sqlite3_reset(lookup);
    // Handed to SQLite last: it may release the statement at once when the kind is not constant.
    if (!cached)
        sqlite3_set_auxdata(context, 2, lookup, finalizeStatement);
}

}  // namespace

void registerDistanceRoutine(db::sqlite::SqliteSession& session) {
    session.createRawFunction(QString::fromLatin1(kName), 3, nativeDistance, new LastRow, 0, destroyLastRow);
}

}  // namespace productdb::routines
