#include "SchemaCatalogue.h"

#include "db/Errors.h"
#include "db/SqlLexer.h"

#include <sqlite3.h>

namespace db::sqlite {
namespace {

using oracle::ColumnType;

// Rows of a statement with one text parameter; every column read as UTF-8 text (NULL as empty).
std::vector<QStringList> rows(sqlite3* db, const char* sql, const QString& parameter = {}) {
    sqlite3_stmt* stmt = nullptr;
    // A failed prepare leaves the statement null, so there is nothing to finalize before throwing.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errmsg(db)), QString::fromUtf8(sql));
    const QByteArray p = parameter.toUtf8();
    if (sqlite3_bind_parameter_count(stmt) > 0)
        sqlite3_bind_text(stmt, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
    std::vector<QStringList> out;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
        out.push_back(row);
    }
    sqlite3_finalize(stmt);
    return out;
}

// The affinity SQLite gives a column of that declared type (its documented rules, in their order):
// a number compared with a text column converts the text; two columns of one affinity compare
// their values as stored.
oracle::KeyCatalogue::ValueKind valueKind(const QString& declared) {
    using Kind = oracle::KeyCatalogue::ValueKind;
    // The result can differ from declaredType: DATE contains none of the names tested here and
    // gives Number, although its declared type is Date.
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return Kind::Number;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
        type.contains(QLatin1String("TEXT")))
        return Kind::Text;
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return Kind::Other;
    return Kind::Number;  // REAL, FLOA, DOUB, and NUMERIC for every other name
}

// The type a column was declared with, by the names the product database and Oracle use.
ColumnType declaredType(const QString& declared) {
    // Prefix tests let a length or precision through, as in NUMBER(10,2), while the names compared
    // whole must match exactly.
    const QString type = declared.toUpper();
    if (type.startsWith(QLatin1String("NUMBER")) || type.startsWith(QLatin1String("NUMERIC")) ||
        type.startsWith(QLatin1String("DECIMAL")) || type.startsWith(QLatin1String("INT")) ||
        type == QLatin1String("REAL") || type.startsWith(QLatin1String("FLOAT")) ||
        type.startsWith(QLatin1String("DOUBLE")))
        return ColumnType::Number;
    if (type == QLatin1String("DATE") || type.startsWith(QLatin1String("TIMESTAMP")) ||
        type == QLatin1String("DATETIME"))
        return ColumnType::Date;
    if (type.contains(QLatin1String("CHAR")) || type == QLatin1String("TEXT") ||
        type == QLatin1String("CLOB"))
        return ColumnType::Text;
    return ColumnType::Unknown;
}

// No collation name counts as BINARY, which is SQLite's default.
bool isBinary(const QString& collation) {
    return collation.isEmpty() || collation.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Finalizing a null statement does nothing, so a catalogue that was never refreshed needs no
// special case. The connection is borrowed and stays open.
SchemaCatalogue::~SchemaCatalogue() {
    sqlite3_finalize(versionStatement_);
}

void SchemaCatalogue::refresh() const {
    if (versionStatement_ == nullptr &&
        sqlite3_prepare_v3(db_, "PRAGMA schema_version", -1, SQLITE_PREPARE_PERSISTENT, &versionStatement_,
                           nullptr) != SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errmsg(db_)), QStringLiteral("PRAGMA schema_version"));
    const int version =
        sqlite3_step(versionStatement_) == SQLITE_ROW ? sqlite3_column_int(versionStatement_, 0) : -1;
    // Resetting at once ends the read, so the kept statement does not hold a transaction open
    // between calls.
    sqlite3_reset(versionStatement_);
    if (version == version_)
        return;
    load();
    // The version is recorded after the load, so if loading throws, the next call tries again and
    // does not trust a half-filled map.
    version_ = version;
}

// The pointer refers into the map and lasts until the next reload, which any later lookup may
// trigger after a schema change. An unknown name gives null.
const SchemaCatalogue::Table* SchemaCatalogue::table(const QString& name) const {
    refresh();
    const auto it = tables_.constFind(foldName(name));
    return it == tables_.constEnd() ? nullptr : &*it;
}

void SchemaCatalogue::load() const {
    tables_.clear();
    // The escape makes the underscore literal; unescaped it would match any character and also
    // hide a table named "sqlitedata".
    for (const QStringList& t : rows(db_,
                                     "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                                     "'sqlite\\_%' ESCAPE '\\'")) {
        const QString name = t.value(0);
        Table table;
        const QByteArray tableUtf8 = name.toUtf8();
        // The query orders by pk, the column's position within the key, so a composite key is
        // collected in key order. Columns outside the key have pk 0.
        QStringList primaryKey;
        QString rowidAlias;
        // cid, name, type, notnull, dflt_value, pk
        for (const QStringList& c : rows(db_,
                                         "SELECT cid, name, type, \"notnull\", dflt_value, pk FROM "
                                         "pragma_table_info(?1) ORDER BY pk",
                                         name)) {
            const QString column = foldName(c.value(1));
            table.types.insert(column, declaredType(c.value(2)));
            const QByteArray columnUtf8 = c.value(1).toUtf8();
            const char* collation = nullptr;
            sqlite3_table_column_metadata(db_, "main", tableUtf8.constData(), columnUtf8.constData(), nullptr,
                                          &collation, nullptr, nullptr, nullptr);
            if (isBinary(QString::fromUtf8(collation ? collation : "")))
                table.binary.insert(column);
            table.kinds.insert(column, valueKind(c.value(2)));
            if (c.value(3) == QLatin1String("1"))
                table.notNull.insert(column);
            // Key membership does not add the column to notNull, because SQLite allows NULL in an
            // ordinary primary key.
            if (c.value(5).toInt() > 0) {
                primaryKey << column;
                // The type must be exactly INTEGER: a column declared INT PRIMARY KEY is not the
                // rowid, and its key arrives through the index list below.
                if (c.value(2).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                    rowidAlias = column;
            }
        }
        // A single INTEGER PRIMARY KEY is the rowid itself: unique and never NULL, with no index.
        if (primaryKey.size() == 1 && primaryKey.front() == rowidAlias) {
            table.notNull.insert(rowidAlias);
            table.uniqueKeys.push_back(primaryKey);
        }
        // seq, name, unique, origin, partial
        for (const QStringList& index :
             rows(db_, "SELECT name, \"unique\", partial FROM pragma_index_list(?1)", name)) {
            // A partial index guarantees uniqueness only among the rows it covers, so it cannot
            // stand as a key of the whole table.
            if (index.value(1) != QLatin1String("1") || index.value(2) != QLatin1String("0"))
                continue;
            // The filter on key leaves out the columns SQLite appends to an index entry to find
            // its row; they are not part of the unique key.
            QStringList key;
            bool plain = true;
            // cid (-2 an expression), name, coll, key
            for (const QStringList& part :
                 rows(db_, "SELECT cid, name, coll FROM pragma_index_xinfo(?1) WHERE key = 1",
                      index.value(0))) {
                // One expression, rowid or non-binary part disqualifies the whole key. Dropping
                // just that part would be wrong: a unique index on (a, lower(b)) does not make a
                // unique.
                plain = plain && part.value(0).toInt() >= 0 && isBinary(part.value(2));
                key << foldName(part.value(1));
            }
            if (plain && !key.isEmpty())
                table.uniqueKeys.push_back(key);
        }
        tables_.insert(foldName(name), table);
    }
}

}  // namespace db::sqlite
