#pragma once
// What the translation may rely on about a database's tables beyond their names: which columns
// can never hold NULL and which column sets are unique keys. Read from the file's own schema once
// and read again only when the schema changes (SQLite's schema version moves on every DDL).

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db::sqlite {

class SchemaCatalogue {
public:
    struct Table {
        QSet<QString> notNull;  // folded column names declared NOT NULL (or a rowid alias)
        QSet<QString> binary;   // folded column names that compare with the BINARY collation
        // Column sets (folded names) no two rows share when every member is non-null: the primary
        // key and the unique indexes that cover the whole table, compare with BINARY and hold only
        // plain columns.
        std::vector<QStringList> uniqueKeys;
    };

    explicit SchemaCatalogue(sqlite3* db) : db_(db) {}
    ~SchemaCatalogue();
    SchemaCatalogue(const SchemaCatalogue&) = delete;
    SchemaCatalogue& operator=(const SchemaCatalogue&) = delete;

    // The table (not a view) of that name, names compared as folded; nullptr when unknown.
    // Rereads the schema when it changed since the last call.
    const Table* table(const QString& name) const;
    // SQLite's schema version at the last read; -1 before the first.
    int version() const { return version_; }
    // Rereads when the schema changed; returns true when it did.
    bool refresh() const;

private:
    void load() const;

    sqlite3* db_;
    // "PRAGMA schema_version", prepared once: it is read before every statement the session runs.
    mutable sqlite3_stmt* versionStatement_ = nullptr;
    mutable int version_ = -1;
    mutable QHash<QString, Table> tables_;
};

}  // namespace db::sqlite
