#include "ServerKeyCatalogue.h"

#include "PostgresSession.h"
#include "db/Errors.h"
#include "db/SqlLexer.h"

#include <libpq-fe.h>

#include <memory>

namespace db::postgres {
namespace {

// Columns of the tables of every schema but the server's own: table ("schema.name"), column, NOT NULL,
// whether its equality is that of its stored values (no collation, or a deterministic one), and its type's
// category (N numbers, S strings; of a domain, its base type's).
constexpr char kColumns[] =
    "SELECT n.nspname || '.' || c.relname, a.attname, a.attnotnull, "
    "       a.attcollation = 0 OR coalesce((SELECT l.collisdeterministic FROM pg_collation l "
    "                                       WHERE l.oid = a.attcollation), false), "
    "       (SELECT t.typcategory FROM pg_type t "
    "         WHERE t.oid = (SELECT CASE WHEN d.typtype = 'd' THEN d.typbasetype ELSE d.oid END "
    "                          FROM pg_type d WHERE d.oid = a.atttypid)) "
    "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace JOIN pg_attribute a ON a.attrelid = c.oid "
    "WHERE c.relkind IN ('r', 'p') AND a.attnum > 0 AND NOT a.attisdropped "
    "  AND n.nspname NOT IN ('pg_catalog', 'information_schema') AND n.nspname NOT LIKE 'pg\\_toast%' "
    "  AND n.nspname NOT LIKE 'pg\\_temp\\_%' ";

// Key columns of the unique indexes that hold for every row at every moment (valid, checked at
// once, no predicate), in key order: table, index, column (NULL for an expression), and whether the
// column takes part with its type's own equality (default operator class, deterministic or no
// collation).
constexpr char kUniqueKeys[] =
    "SELECT n.nspname || '.' || c.relname, i.indexrelid::text, a.attname, "
    "       (SELECT o.opcdefault FROM pg_opclass o WHERE o.oid = i.indclass[k]) AND "
    "       (i.indcollation[k] = 0 OR coalesce((SELECT l.collisdeterministic FROM pg_collation l "
    "                                           WHERE l.oid = i.indcollation[k]), false)) "
    "FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
    "CROSS JOIN LATERAL generate_series(0, i.indnkeyatts - 1) AS k "
    "LEFT JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = i.indkey[k] AND i.indkey[k] > 0 "
    "WHERE i.indisunique AND i.indisvalid AND i.indimmediate AND i.indpred IS NULL "
    "  AND i.indexprs IS NULL "
    "  AND n.nspname NOT IN ('pg_catalog', 'information_schema') AND n.nspname NOT LIKE 'pg\\_toast%' "
    "  AND n.nspname NOT LIKE 'pg\\_temp\\_%' "
    "ORDER BY 1, 2, k";

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

QString text(const PGresult* r, int row, int column) {
    return QString::fromUtf8(PQgetvalue(r, row, column));
}

bool isTrue(const PGresult* r, int row, int column) {
    return !PQgetisnull(r, row, column) && PQgetvalue(r, row, column)[0] == 't';
}

}  // namespace

ServerKeyCatalogue::ServerKeyCatalogue(const Rows& rows) {
    const Result columns(rows(kColumns));
    for (int row = 0; row < PQntuples(columns.get()); ++row) {
        Table& table = tables_[text(columns.get(), row, 0)];
        const QString column = foldName(text(columns.get(), row, 1));
        if (isTrue(columns.get(), row, 2))
            table.notNull.insert(column);
        if (isTrue(columns.get(), row, 3))
            table.binary.insert(column);
        const QString category = text(columns.get(), row, 4);
        table.kinds.insert(column, category == QLatin1String("N")   ? ValueKind::Number
                                   : category == QLatin1String("S") ? ValueKind::Text
                                                                    : ValueKind::Other);
    }
    const Result keys(rows(kUniqueKeys));
    const int n = PQntuples(keys.get());
    for (int row = 0; row < n;) {
        const QString table = text(keys.get(), row, 0);
        const QString index = text(keys.get(), row, 1);
        QStringList key;
        bool plain = true;
        for (; row < n && text(keys.get(), row, 1) == index; ++row) {
            plain = plain && !PQgetisnull(keys.get(), row, 2) && isTrue(keys.get(), row, 3);
            key << foldName(text(keys.get(), row, 2));
        }
        const auto it = tables_.find(table);
        if (plain && it != tables_.end())
            it->uniqueKeys.push_back(key);
    }
}

const ServerKeyCatalogue::Table* ServerKeyCatalogue::table(const QString& name) const {
    const auto it = tables_.constFind(name);
    return it == tables_.constEnd() ? nullptr : &*it;
}

}  // namespace db::postgres
