#pragma once
// The keys and NOT NULL columns of a SQLite file's tables, for the schema-aware rewrites. Read
// from the file's own schema once and read again only when the schema changes (SQLite's schema
// version moves on every DDL).

#include "db/oracle/KeyCatalogue.h"

#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace db::sqlite {

class SchemaCatalogue final : public oracle::KeyCatalogue {
public:
    explicit SchemaCatalogue(sqlite3* db) : db_(db) {}
    ~SchemaCatalogue() override;
    SchemaCatalogue(const SchemaCatalogue&) = delete;
    SchemaCatalogue& operator=(const SchemaCatalogue&) = delete;

    // Rereads the schema when it changed since the last call.
    const Table* table(const QString& name) const override;
    // SQLite's schema version at the last read; -1 before the first.
    int version() const { return version_; }
    // Reads the schema version, and the schema again when it changed.
    void refresh() const;

private:
    void load() const;

    sqlite3* db_;
    // "PRAGMA schema_version", prepared once: it is read before every statement the session runs.
    mutable sqlite3_stmt* versionStatement_ = nullptr;
    mutable int version_ = -1;
    mutable QHash<QString, Table> tables_;
};

}  // namespace db::sqlite
