#include "productdb/server/ServerDatabase.h"

#include "db/Errors.h"
#include "db/oracle/SchemaNames.h"
#include "db/postgres/OracleFunctions.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "productdb/detail/Sql.h"
#include "productdb/server/ServerRoutines.h"
#include "productdb/server/ServerScripts.h"

#include <sqlite3.h>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace productdb::server {
namespace {

// A table or sequence Oracle names "OWNER.NAME" as the server keeps it: "owner"."name".
QString serverObject(const QString& oracleName) {
    QStringList parts = db::oracle::schemaObjectParts(oracleName);
    for (QString& part : parts) part = u'"' + part.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return parts.join(u'.');
}

QString quotedName(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The schemas a script makes ("CREATE SCHEMA IF NOT EXISTS name").
QStringList schemasMadeBy(const QString& script) {
    static const QRegularExpression made(QStringLiteral("CREATE SCHEMA IF NOT EXISTS \"?([a-z0-9_]+)\"?"));
    QStringList out;
    for (auto it = made.globalMatch(script); it.hasNext();) {
        const QString schema = it.next().captured(1);
        if (!out.contains(schema))
            out << schema;
    }
    return out;
}

// Refuses a database whose product schemas already hold objects of their own: the layout is made
// whole or not at all, never mixed into objects of another program (or an earlier copy).
void refuseOccupiedSchemas(db::postgres::PostgresSession& session, const QStringList& schemas) {
    QString list;
    for (const QString& schema : schemas)
        list += (list.isEmpty() ? QStringLiteral("'") : QStringLiteral(", '")) + schema + u'\'';
    // The server says it (a raised message reads as it is), naming a few objects of each schema.
    session.executeNative(
        QStringLiteral("DO $$\nDECLARE\n    occupied text;\nBEGIN\n"
                       "    SELECT string_agg(held, '; ' ORDER BY held) INTO occupied FROM (\n"
                       "        SELECT n.nspname || ': ' || array_to_string((array_agg(o.name ORDER BY "
                       "o.name))[1:5], ', ')\n"
                       "               || CASE WHEN count(*) > 5 THEN ', ...' ELSE '' END AS held\n"
                       "          FROM pg_namespace n\n"
                       "          JOIN (SELECT relnamespace AS ns, relname::text AS name FROM pg_class\n"
                       "                UNION ALL SELECT pronamespace, proname::text FROM pg_proc\n"
                       "                UNION ALL SELECT t.typnamespace, t.typname::text FROM pg_type t\n"
                       "                 WHERE t.typrelid = 0 AND NOT EXISTS (SELECT 1 FROM pg_type e WHERE "
                       "e.typarray = t.oid)) o\n"
                       "            ON o.ns = n.oid\n"
                       "         WHERE n.nspname IN (%1) GROUP BY n.nspname) s;\n"
                       "    IF occupied IS NOT NULL THEN\n"
                       "        RAISE EXCEPTION 'O banco de dados já tem objetos nos esquemas que a criação "
                       "faria (%). A criação "
                       "precisa desses esquemas vazios ou inexistentes: use um banco de dados novo, ou "
                       "remova-os antes.', occupied;\n"
                       "    END IF;\nEND $$")
            .arg(list));
}

}  // namespace

namespace {

void copyTables(sqlite3* db, const QStringList& tables, db::postgres::PostgresSession& to) {
    for (const QString& table : tables) {
        to.executeNative(QStringLiteral("DELETE FROM ") + serverObject(table));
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
                  "CREATE TABLE quaro.productdb_versao (versao numeric NOT NULL);\n"
                  "INSERT INTO quaro.productdb_versao VALUES (%1);\nCOMMIT;\n")
                  .arg(latestSchemaVersion());
    refuseOccupiedSchemas(session, schemasMadeBy(script) + schemasMadeBy(routinesScript()));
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
                         .arg(serverObject(sequences.text(0)).replace(u'\'', QStringLiteral("''")))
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
