#include "productdb/server/ServerDatabase.h"

#include "db/Errors.h"
#include "db/postgres/OracleFunctions.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "productdb/detail/Sql.h"
#include "productdb/server/ServerRoutines.h"
#include "productdb/server/ServerScripts.h"

#include <sqlite3.h>
#include <QHash>
#include <QTemporaryDir>

namespace productdb::server {
namespace {

QString quotedName(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

namespace {

void copyTables(sqlite3* db, const QStringList& tables, db::postgres::PostgresSession& to) {
    for (const QString& table : tables) {
        to.executeNative(QStringLiteral("DELETE FROM ") + quotedName(table));
        QStringList columns;
        {
            detail::Statement info(db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
            info.bind(1, table);
            while (info.step()) columns << info.text(0);
        }
        const QByteArray select = QString(QStringLiteral("SELECT * FROM ") + quotedName(table)).toUtf8();
        detail::Statement rows(db, select.constData());
        to.copyRows(table, columns, [&](QVector<QVariant>& row) {
            if (!rows.step())
                return false;
            row.resize(columns.size());
            for (int i = 0; i < columns.size(); ++i) row[i] = rows.value(i);
            return true;
        });
    }
}

}  // namespace

void installServerSchema(db::postgres::PostgresSession& session) {
    QString script = QStringLiteral("BEGIN;\n");
    for (int version = 1; version <= latestSchemaVersion(); ++version)
        script += postgresScript(QString::fromUtf8(schemaStepScript(version)));
    // The version the embedded database keeps in PRAGMA user_version.
    script += QStringLiteral(
                  "CREATE TABLE \"QUARO.PRODUCTDB_VERSAO\" (\"VERSAO\" numeric NOT NULL);\n"
                  "INSERT INTO \"QUARO.PRODUCTDB_VERSAO\" VALUES (%1);\nCOMMIT;\n")
                  .arg(latestSchemaVersion());
    try {
        db::postgres::installOracleFunctions(session);
        session.executeNative(script);
    } catch (const db::Error& e) {
        try {
            session.executeNative(QStringLiteral("ROLLBACK"));
        } catch (const db::Error&) {
            // Not in a transaction any more: the failure below is the one to report.
        }
        throw db::Error(QStringLiteral("Criação do esquema no servidor falhou: ") + e.message());
    }
    installRoutines(session);
}

void copyRows(db::sqlite::SqliteSession& from, db::postgres::PostgresSession& to) {
    sqlite3* db = from.handle();
    QStringList tables;
    {
        detail::Statement list(
            db,
            "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
            "'sqlite\\_%' ESCAPE '\\' AND name NOT IN ('DUAL', 'ORA_SEQUENCES') ORDER BY name");
        while (list.step()) tables << list.text(0);
    }
    // Parents before children, so that every foreign key finds its row.
    QHash<QString, QStringList> parents;
    for (const QString& table : tables) {
        detail::Statement keys(db, "SELECT DISTINCT \"table\" FROM pragma_foreign_key_list(?1)");
        keys.bind(1, table);
        while (keys.step())
            if (keys.text(0) != table)
                parents[table] << keys.text(0);
    }
    QStringList ordered;
    while (ordered.size() < tables.size()) {
        const qsizetype before = ordered.size();
        for (const QString& table : tables) {
            if (ordered.contains(table))
                continue;
            bool ready = true;
            for (const QString& parent : parents.value(table)) ready = ready && ordered.contains(parent);
            if (ready)
                ordered << table;
        }
        if (ordered.size() == before)
            throw db::Error(
                QStringLiteral("Chaves estrangeiras em ciclo entre as tabelas do banco de dados."));
    }
    tables = ordered;
    // One transaction: the rows all arrive or none. The rows the schema scripts seed (the error
    // messages) are in the embedded database too, and come over with the rest.
    to.executeNative(QStringLiteral("BEGIN"));
    try {
        copyTables(db, tables, to);
    } catch (...) {
        try {
            to.executeNative(QStringLiteral("ROLLBACK"));
        } catch (const db::Error&) {
            // The copy's own failure is the one to report.
        }
        throw;
    }
    to.executeNative(QStringLiteral("COMMIT"));
    detail::Statement sequences(db, "SELECT NAME, LAST_VALUE FROM ORA_SEQUENCES ORDER BY NAME");
    QString positions;
    while (sequences.step())
        positions += QStringLiteral("SELECT setval('%1', %2);\n")
                         .arg(quotedName(sequences.text(0)).replace(u'\'', QStringLiteral("''")))
                         .arg(sequences.int64(1));
    to.executeNative(positions + QStringLiteral("ANALYZE;"));
}

void createServerDatabase(db::postgres::PostgresSession& session, int size, quint32 seed,
                          qint64 postalCodes) {
    // The demo rows are made by the one generator, on an embedded database, then carried over.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw db::Error(
            QStringLiteral("Não foi possível criar uma pasta temporária para os dados de demonstração."));
    {
        auto embedded = openProductDatabase(folder.filePath(QStringLiteral("demo.db")));
        generateDemoData(*embedded, size, seed, postalCodes);
        installServerSchema(session);
        copyRows(*embedded, session);
    }
}

}  // namespace productdb::server
