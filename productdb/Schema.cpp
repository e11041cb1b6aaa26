// Schema installation and step-wise upgrades. Each version is one script of schema/, compiled in
// as a resource; PRAGMA user_version holds the version a file has reached.

#include "db/Errors.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/Municipalities.h"
#include "productdb/ProductDatabase.h"
#include "productdb/detail/Sql.h"

#include <sqlite3.h>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace productdb {
namespace {

// Version N is reached by running kSteps[N - 1]. Never edit a released step: add a new one.
constexpr std::array<const char*, 7> kSteps = {
    ":/productdb/schema/001_product_tables.sql",
    ":/productdb/schema/002_routine_tables.sql",
    ":/productdb/schema/003_postal_code_street_index.sql",
    ":/productdb/schema/004_list_order_indexes.sql",
    ":/productdb/schema/005_column_lengths.sql",
    ":/productdb/schema/006_producer_property_order_index.sql",
    ":/productdb/schema/007_municipality_table.sql",
};
// From this version on the declared text lengths are enforced (enforceColumnLengths()).
constexpr int kColumnLengthsVersion = 5;
// The step that creates the municipality table also loads its rows (data, not a script).
constexpr int kMunicipalityTableVersion = 7;

QByteArray readStep(int version) {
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

QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString sqlText(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Oracle's refusal of an over-long text: ORA-12899 naming the column as the server does,
// "SCHEMA"."TABLE"."COLUMN". (SQLite's RAISE takes only a fixed text, so the actual length the
// server adds is left out.)
QString tooLargeMessage(const QString& table, const QString& column, int maximum) {
    QStringList parts = table.split(u'.');
    parts.append(column);
    for (QString& p : parts) p = u'"' + p + u'"';
    return QStringLiteral("ORA-12899: value too large for column %1 (maximum: %2)")
        .arg(parts.join(u'.'))
        .arg(maximum);
}

// Every text column declared VARCHAR2(n), NVARCHAR2(n) or CHAR(n) refuses a longer value with
// Oracle's error: per table one BEFORE INSERT trigger and one BEFORE UPDATE OF those columns,
// generated from the declared types (dropped and made again, so new columns are covered).
// Lengths count characters, as the product's single-byte server character set does.
void enforceColumnLengths(sqlite3* db) {
    static const QRegularExpression declared(
        QStringLiteral("^\\s*(N?VARCHAR2?|N?CHAR)\\s*\\(\\s*(\\d+)\\s*(BYTE|CHAR)?\\s*\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    {
        detail::Statement list(db,
                               "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                               "'sqlite\\_%' ESCAPE '\\' ORDER BY name");
        while (list.step()) tables.append(list.text(0));
    }
    QByteArray script;
    for (const QString& table : tables) {
        QStringList columns;
        QString checks;
        detail::Statement info(db, "SELECT name, type FROM pragma_table_info(?1)");
        info.bind(1, table);
        while (info.step()) {
            const QRegularExpressionMatch m = declared.match(info.text(1));
            if (!m.hasMatch())
                continue;
            const QString column = info.text(0);
            const int maximum = m.captured(2).toInt();
            columns.append(quoted(column));
            checks += QStringLiteral(" SELECT RAISE(ABORT, %1) WHERE length(NEW.%2) > %3;")
                          .arg(sqlText(tooLargeMessage(table, column, maximum)), quoted(column))
                          .arg(maximum);
        }
        const QString insertTrigger = quoted(QStringLiteral("ORA_12899_INSERT.") + table);
        const QString updateTrigger = quoted(QStringLiteral("ORA_12899_UPDATE.") + table);
        QString sql = QStringLiteral("DROP TRIGGER IF EXISTS %1; DROP TRIGGER IF EXISTS %2;")
                          .arg(insertTrigger, updateTrigger);
        if (!columns.isEmpty())
            sql += QStringLiteral(
                       "CREATE TRIGGER %1 BEFORE INSERT ON %3 FOR EACH ROW BEGIN%4 END;"
                       "CREATE TRIGGER %2 BEFORE UPDATE OF %5 ON %3 FOR EACH ROW BEGIN%4 END;")
                       .arg(insertTrigger, updateTrigger, quoted(table), checks,
                            columns.join(QStringLiteral(", ")));
        script += sql.toUtf8();
    }
    detail::execScript(db, script);
}

}  // namespace

QByteArray schemaStepScript(int version) {
    if (version < 1 || version > latestSchemaVersion())
        throw db::Error(QStringLiteral("Versão de esquema desconhecida: %1").arg(version));
    return readStep(version);
}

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
                detail::execScript(db, readStep(version));
                if (version == kMunicipalityTableVersion)
                    fillMunicipalityTable(db);
            } catch (const db::Error& e) {
                throw db::Error(QStringLiteral("Atualização do esquema para a versão %1 falhou: %2")
                                    .arg(version)
                                    .arg(e.message()));
            }
            detail::execScript(db, QByteArray("PRAGMA user_version = ") + QByteArray::number(version));
        }
        if (current < targetVersion && targetVersion >= kColumnLengthsVersion)
            enforceColumnLengths(db);
    });
}

void installSchema(db::sqlite::SqliteSession& session) {
    upgradeSchema(session, latestSchemaVersion());
}

}  // namespace productdb
