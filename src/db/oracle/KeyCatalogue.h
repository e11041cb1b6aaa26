#pragma once
// What the schema-aware rewrites (SchemaRewrites.h) may rely on about a database's tables beyond
// their names: which columns can never hold NULL and which column sets are unique keys. Each
// engine reads it from its own catalogue.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace db::oracle {

// What a column holds, as far as Oracle's conversions of a written or compared value care.
enum class ColumnType { Unknown, Text, Number, Date };

class KeyCatalogue {
public:
    // How a column's values meet another column's in `=`: two columns of one kind compare their
    // values as stored; across kinds the engine converts one side first (a text compared with a
    // number is read as a number, so the texts '5', '05' and '5.0' all equal 5).
    enum class ValueKind { Number, Text, Other };

    struct Table {
        QSet<QString> notNull;  // folded column names declared NOT NULL (or a rowid alias)
        // Folded column names whose equality is the same to a unique key and to a join: equal
        // exactly when their stored values are (SQLite's BINARY collation, a deterministic
        // collation on the server).
        QSet<QString> binary;
        QHash<QString, ValueKind> kinds;  // by folded column name
        // Column sets (folded names) no two rows share when every member is non-null: the primary
        // key and the unique indexes that cover the whole table, compare as `binary` says and
        // hold only plain columns.
        std::vector<QStringList> uniqueKeys;
        // Declared types of the columns (folded names), where the engine keeps one.
        QHash<QString, ColumnType> types;
    };

    virtual ~KeyCatalogue() = default;
    // The table (not a view) of that name as the translation writes it, compared folded; nullptr
    // when unknown.
    virtual const Table* table(const QString& name) const = 0;
};

}  // namespace db::oracle
