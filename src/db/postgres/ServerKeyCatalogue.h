#pragma once
// The keys and NOT NULL columns of the tables in the session's schema on the server, for the
// schema-aware rewrites. Read in two catalogue queries when the session first translates, and
// again after the session changes the schema.

#include "db/oracle/KeyCatalogue.h"

#include <QHash>

struct pg_conn;

namespace db::postgres {

class ServerKeyCatalogue final : public oracle::KeyCatalogue {
public:
    // Reads the catalogue over `conn`, which must be free. Throws db::Error on failure.
    explicit ServerKeyCatalogue(pg_conn* conn);

    const Table* table(const QString& name) const override;

private:
    QHash<QString, Table> tables_;  // by folded name
};

}  // namespace db::postgres
