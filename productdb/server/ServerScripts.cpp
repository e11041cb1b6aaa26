#include "productdb/server/ServerScripts.h"

#include "db/Errors.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace productdb::server {
namespace {

// The statements of a script, split at ';' outside literals, quoted names and comments.
QStringList statements(const QString& script) {
    QStringList out;
    QString current;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = script.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? script.size() : end + 1;
            current += script.mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            const qsizetype end = script.indexOf(u'\n', i);
            i = end < 0 ? script.size() : end;
            current += u'\n';
        } else if (c == u';') {
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

// Applies `change` to the text outside literals and quoted names.
QString outsideLiterals(const QString& sql, const std::function<QString(const QString&)>& change) {
    QString out;
    QString plain;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            out += change(plain);
            plain.clear();
            qsizetype end = i + 1;
            while (true) {
                end = sql.indexOf(c, end);
                if (end < 0 || end + 1 >= sql.size() || sql[end + 1] != c)
                    break;
                end += 2;  // a doubled quote inside
            }
            const qsizetype stop = end < 0 ? sql.size() : end + 1;
            const QString quoted = sql.mid(i, stop - i);
            // A binary literal X'..' becomes the server's bytea text.
            if (c == u'\'' && out.endsWith(u'X', Qt::CaseInsensitive) &&
                (out.size() == 1 || !out[out.size() - 2].isLetterOrNumber())) {
                out.chop(1);
                out += QStringLiteral("'\\x") + quoted.mid(1, quoted.size() - 2) + QStringLiteral("'::bytea");
            } else {
                out += quoted;
            }
            i = stop - 1;
        } else {
            plain += c;
        }
    }
    return out + change(plain);
}

// The words of the scripts that are no names: keywords, types, functions.
bool isKeyword(const QString& word) {
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char* w :
             {"CREATE",   "TABLE",    "INDEX",     "VIEW",    "UNIQUE",    "IF",        "NOT",
              "EXISTS",   "AS",       "SELECT",    "FROM",    "WHERE",     "AND",       "OR",
              "NULL",     "PRIMARY",  "KEY",       "DEFAULT", "CHECK",     "IN",        "REFERENCES",
              "ON",       "INSERT",   "INTO",      "VALUES",  "UPDATE",    "SET",       "DELETE",
              "ANALYZE",  "NUMERIC",  "INTEGER",   "INT",     "BIGINT",    "SMALLINT",  "TEXT",
              "VARCHAR",  "VARCHAR2", "NVARCHAR2", "CHAR",    "DATE",      "TIMESTAMP", "BYTEA",
              "BLOB",     "CLOB",     "REAL",      "FLOAT",   "DOUBLE",    "PRECISION", "BETWEEN",
              "IS",       "LIKE",     "CASE",      "WHEN",    "THEN",      "ELSE",      "END",
              "DISTINCT", "ORDER",    "BY",        "GROUP",   "UNION",     "ALL",       "JOIN",
              "LEFT",     "OUTER",    "INNER",     "CROSS",   "ASC",       "DESC",      "CONSTRAINT",
              "FOREIGN",  "SEQUENCE", "START",     "WITH",    "INCREMENT", "MINVALUE",  "TRUE",
              "FALSE",    "CAST",     "ESCAPE",    "CASCADE", "COLLATE",   "HAVING",    "LIMIT"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words.contains(word.toUpper());
}

// Every name that is not quoted becomes quoted, in upper case; a word before "(" is a call.
QString quoteNames(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_$#]*)\\b(\\s*\\()?"));
    QString out;
    qsizetype last = 0;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        // A number's exponent or a word inside a number ("1e5") is no name, nor the X of a
        // binary literal X'..' (the text ends where the literal starts).
        if ((m.capturedStart(1) > 0 && text[m.capturedStart(1) - 1].isDigit()) ||
            (m.capturedEnd(1) == text.size() && name.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0))
            continue;
        out += text.mid(last, m.capturedStart(1) - last);
        if (isKeyword(name) || !m.captured(2).isEmpty())
            out += name;
        else
            out += u'"' + name.toUpper() + u'"';
        last = m.capturedEnd(1);
    }
    return out + text.mid(last);
}

QString types(const QString& text) {
    static const QList<std::pair<QRegularExpression, QString>> rules = {
        {QRegularExpression(QStringLiteral("\\bN?VARCHAR2\\s*\\("),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("varchar(")},
        {QRegularExpression(QStringLiteral("\\bDATE\\b"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("timestamp(0)")},
        {QRegularExpression(QStringLiteral("\\bBLOB\\b"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("bytea")},
        {QRegularExpression(QStringLiteral("\\bCLOB\\b"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("text")},
        {QRegularExpression(QStringLiteral("\\bchar\\s*\\(\\s*(\\d+)\\s*\\)\\s*(?=\\|\\||,|\\))"),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("chr(\\1)")},
        {QRegularExpression(QStringLiteral("\\bhex\\s*\\(\\s*zeroblob\\s*\\(\\s*(\\d+)\\s*\\)\\s*\\)"),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("repeat('00', \\1)")},
        {QRegularExpression(QStringLiteral("\\bzeroblob\\s*\\(\\s*(\\d+)\\s*\\)"),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("decode(repeat('00', \\1), 'hex')")},
    };
    QString out = quoteNames(text);
    for (const auto& [pattern, replacement] : rules) out.replace(pattern, replacement);
    return out;
}

QString sequenceName(const QString& literal) {
    return u'"' + literal + u'"';
}

// INSERT [OR IGNORE] INTO ORA_SEQUENCES (NAME, LAST_VALUE, INCREMENT_BY) VALUES ('N', last, step), ...
QString createSequences(const QString& statement) {
    static const QRegularExpression row(
        QStringLiteral("\\(\\s*'([^']+)'\\s*,\\s*(-?\\d+)\\s*(?:,\\s*(-?\\d+)\\s*)?\\)"));
    QString out;
    auto it =
        row.globalMatch(statement.mid(statement.indexOf(QStringLiteral("VALUES"), 0, Qt::CaseInsensitive)));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qint64 last = m.captured(2).toLongLong();
        const qint64 step = m.captured(3).isEmpty() ? 1 : m.captured(3).toLongLong();
        out += QStringLiteral("CREATE SEQUENCE IF NOT EXISTS %1 INCREMENT BY %2 MINVALUE 0 START WITH %3;\n")
                   .arg(sequenceName(m.captured(1)))
                   .arg(step)
                   .arg(last + step);
    }
    return out;
}

}  // namespace

QString postgresScript(const QString& sqliteScript) {
    static const QRegularExpression sequenceTable(
        QStringLiteral("^CREATE TABLE IF NOT EXISTS ORA_SEQUENCES\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sequenceRows(
        QStringLiteral("^INSERT\\s+(OR\\s+IGNORE\\s+)?INTO\\s+ORA_SEQUENCES\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sequenceUpdate(
        QStringLiteral(
            "^UPDATE\\s+ORA_SEQUENCES\\s+SET\\s+LAST_VALUE\\s*=\\s*(-?\\d+)\\s+WHERE\\s+NAME\\s*=\\s*'("
            "[^']+)'$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sqliteOnly(QStringLiteral("^(PRAGMA|CREATE\\s+TRIGGER|INSERT\\s+OR)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString out;
    for (const QString& statement : statements(sqliteScript)) {
        if (sequenceTable.match(statement).hasMatch())
            continue;
        if (sequenceRows.match(statement).hasMatch()) {
            out += createSequences(statement);
            continue;
        }
        if (const QRegularExpressionMatch m = sequenceUpdate.match(statement); m.hasMatch()) {
            // The next number handed out is LAST_VALUE + 1, as from the sequence table.
            out +=
                QStringLiteral("SELECT setval('%1', %2);\n").arg(sequenceName(m.captured(2)), m.captured(1));
            continue;
        }
        if (sqliteOnly.match(statement).hasMatch())
            throw db::Error(QStringLiteral("Comando do SQLite sem forma no servidor: ") + statement.left(80));
        out += outsideLiterals(statement, types) + QStringLiteral(";\n");
    }
    return out;
}

}  // namespace productdb::server
