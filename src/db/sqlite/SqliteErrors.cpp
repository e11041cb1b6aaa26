#include "SqliteErrors.h"

#include <sqlite3.h>

namespace db::sqlite {
namespace {

bool startsWith(const QByteArray& statement, const char* keyword) {
    return statement.trimmed().left(int(qstrlen(keyword))).toUpper() == keyword;
}

// "T.C" of SQLite's "... constraint failed: T.C" (several columns: "T.A, T.B").
QString detail(const QString& raw) {
    const qsizetype colon = raw.indexOf(QLatin1String(": "));
    return colon < 0 ? QString() : raw.mid(colon + 2);
}

// ("SCHEMA"."TABLE"."COLUMN") as Oracle names a column, from "SCHEMA.TABLE.COLUMN".
QString oracleColumn(const QString& dotted) {
    return QStringLiteral("(\"") + QString(dotted).replace(u'.', QStringLiteral("\".\"")) +
           QStringLiteral("\")");
}

QString oracleMessage(int code, const QString& raw, const QByteArray& statement) {
    switch (code) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return QStringLiteral("ORA-00001: unique constraint (%1) violated").arg(detail(raw));
        case SQLITE_CONSTRAINT_NOTNULL:
            if (startsWith(statement, "UPDATE"))
                return QStringLiteral("ORA-01407: cannot update %1 to NULL").arg(oracleColumn(detail(raw)));
            return QStringLiteral("ORA-01400: cannot insert NULL into %1").arg(oracleColumn(detail(raw)));
        case SQLITE_CONSTRAINT_CHECK:
            return QStringLiteral("ORA-02290: check constraint (%1) violated").arg(detail(raw));
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            // SQLite does not say which side failed: a delete leaves children behind, an insert or
            // update names a parent that does not exist.
            if (startsWith(statement, "DELETE"))
                return QStringLiteral("ORA-02292: integrity constraint violated - child record found");
            return QStringLiteral("ORA-02291: integrity constraint violated - parent key not found");
        default:
            return {};
    }
}

}  // namespace

QString statementErrorMessage(sqlite3* db, const QByteArray& statement) {
    const QString raw = QString::fromUtf8(sqlite3_errmsg(db));
    const QString oracle = oracleMessage(sqlite3_extended_errcode(db), raw, statement);
    return oracle.isEmpty() ? raw : oracle + u'\n' + raw;
}

}  // namespace db::sqlite
