// Schema installation and step-wise upgrades. Each version is one script of schema/, compiled in
// as a resource; PRAGMA user_version holds the version a file has reached.

#include "db/Errors.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "productdb/detail/Sql.h"

#include <sqlite3.h>
#include <QFile>
#include <array>

namespace productdb {
namespace {

// Version N is reached by running kSteps[N - 1]. Never edit a released step: add a new one.
constexpr std::array<const char*, 4> kSteps = {
    ":/productdb/schema/001_product_tables.sql",
    ":/productdb/schema/002_routine_tables.sql",
    ":/productdb/schema/003_postal_code_street_index.sql",
    ":/productdb/schema/004_list_order_indexes.sql",
};

QByteArray stepScript(int version) {
    QFile file(QString::fromLatin1(kSteps[size_t(version - 1)]));
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("Script do esquema versão %1 não encontrado (%2)")
                            .arg(version)
                            .arg(file.fileName()));
    return file.readAll();
}

int readVersion(sqlite3* db) {
    detail::Statement version(db, "PRAGMA user_version");
    return version.step() ? int(version.int64(0)) : 0;
}

// Runs `work` atomically: in its own immediate transaction (so that two processes upgrading the
// same file take turns), or inside a savepoint when the caller has a transaction open.
template <typename Work>
void atomically(sqlite3* db, Work work) {
    const bool own = sqlite3_get_autocommit(db) != 0;
    detail::execScript(db, own ? QByteArray("BEGIN IMMEDIATE") : QByteArray("SAVEPOINT PRODUCTDB_SCHEMA"));
    try {
        work();
        detail::execScript(db, own ? QByteArray("COMMIT") : QByteArray("RELEASE PRODUCTDB_SCHEMA"));
    } catch (...) {
        if (own)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        else
            sqlite3_exec(db, "ROLLBACK TO PRODUCTDB_SCHEMA; RELEASE PRODUCTDB_SCHEMA", nullptr, nullptr,
                         nullptr);
        throw;
    }
}

}  // namespace

int latestSchemaVersion() {
    return int(kSteps.size());
}

int schemaVersion(db::sqlite::SqliteSession& session) {
    return readVersion(session.handle());
}

void upgradeSchema(db::sqlite::SqliteSession& session, int targetVersion) {
    sqlite3* db = session.handle();
    if (targetVersion < 0 || targetVersion > latestSchemaVersion())
        throw db::Error(QStringLiteral("Versão de esquema desconhecida: %1").arg(targetVersion));
    atomically(db, [&] {
        const int current = readVersion(db);
        if (current > latestSchemaVersion())
            throw db::Error(QStringLiteral("O banco de dados %1 tem o esquema versão %2, mais novo que o "
                                           "desta instalação (versão %3).")
                                .arg(session.path())
                                .arg(current)
                                .arg(latestSchemaVersion()));
        for (int version = current + 1; version <= targetVersion; ++version) {
            try {
                detail::execScript(db, stepScript(version));
            } catch (const db::Error& e) {
                throw db::Error(QStringLiteral("Atualização do esquema para a versão %1 falhou: %2")
                                    .arg(version)
                                    .arg(e.message()));
            }
            detail::execScript(db, QByteArray("PRAGMA user_version = ") + QByteArray::number(version));
        }
    });
}

void installSchema(db::sqlite::SqliteSession& session) {
    upgradeSchema(session, latestSchemaVersion());
}

}  // namespace productdb
