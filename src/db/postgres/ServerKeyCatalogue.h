#pragma once
// The keys and NOT NULL columns of the tables of the database's schemas on the server, for the
// schema-aware rewrites; a table named as the translation writes it ("quaro_pec.cep"). Read in two catalogue
// queries when the session first translates, and again after the session changes the schema.

#include "db/oracle/KeyCatalogue.h"

#include <QHash>

#include <functional>

struct pg_result;

namespace db::postgres {

class ServerKeyCatalogue final : public oracle::KeyCatalogue {
public:
    // Runs a catalogue query: its rows (owned by the caller), or throws db::Error as the session
    // reports a failure (a lost server reads as a lost server).
    using Rows = std::function<pg_result*(const char* sql)>;
    explicit ServerKeyCatalogue(const Rows& rows);

    const Table* table(const QString& name) const override;

private:
    QHash<QString, Table> tables_;  // by "schema.name" as the server keeps them
};

}  // namespace db::postgres
