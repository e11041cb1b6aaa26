/*
 * Rewrites a SQLite schema script as PostgreSQL text, from string to string, without touching a
 * database. postgresScript cuts the script into statements and sends each down one path: sequence
 * bookkeeping becomes real sequences, statements with no counterpart are refused, and the rest has
 * its names, types and literals translated by outsideLiterals and types. Schemas are written out
 * ahead of the first created object that needs them. No state passes from one call to the next, so
 * a schema may be announced again by a later script.
 */
#include "productdb/server/ServerScripts.h"

#include "db/Errors.h"
#include "db/oracle/SchemaNames.h"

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
        // A literal or quoted name is copied whole, so a ';' or "--" inside it neither splits nor
        // cuts the statement. A doubled quote needs no case here: 'it''s' is read as two literals
        // side by side and comes out unchanged.
        if (c == u'\'' || c == u'"') {
            const qsizetype end = script.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? script.size() : end + 1;
            current += script.mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            // The comment is dropped but a line break takes its place, so the words before and
            // after it stay apart. i stops on the script's own line break, which the loop's ++i
            // then passes.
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
    // The last statement may come without its ';'.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

// Whether a quoted name is an object with its owner ("QUARO_PEC.CEP"), not a name that holds a dot.
bool hasOwner(const QString& name) {
    // The part before the dot must be upper case and start with a letter, and something other than
    // a second dot must follow: "QUARO_PEC.CEP" has an owner, "Obs.Item" does not and stays one
    // name.
    static const QRegularExpression owner(QStringLiteral("^[A-Z][A-Z0-9_$#]*\\.[^.]"));
    return owner.match(name).hasMatch();
}

// A name the scripts quote, Oracle's "OWNER.NAME" or "NAME", as the server keeps it:
// "owner"."name" (db/oracle/SchemaNames.h).
QString serverObject(const QString& oracleName) {
    QStringList parts = hasOwner(oracleName) ? db::oracle::schemaObjectParts(oracleName)
                                             : QStringList{db::oracle::lowerCaseName(oracleName)};
    for (QString& part : parts) part = u'"' + part.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return parts.join(u'.');
}

// Applies `change` to the text outside literals and quoted names; a quoted name becomes the
// server's.
QString outsideLiterals(const QString& sql, const std::function<QString(const QString&)>& change) {
    QString out;
    QString plain;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // The plain text is translated and appended before the quoted part is looked at,
            // because the X'..' test below reads the end of out. It also means that change sees
            // one stretch at a time and cannot match across a literal.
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
                // X'00FF' becomes '\x00FF'::bytea. The X is still bare at the end of out because
                // quoteNames leaves an X that ends its text unquoted.
                out.chop(1);
                out += QStringLiteral("'\\x") + quoted.mid(1, quoted.size() - 2) + QStringLiteral("'::bytea");
            } else if (c == u'"') {
                out += serverObject(
                    quoted.mid(1, quoted.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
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
    // A word missing here is taken for a name and quoted, so a keyword new to the schema scripts
    // has to be added. DATE, BLOB and CLOB must stay listed: the rules in types() turn these bare
    // words into server types.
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

// Every name that is not quoted becomes quoted as the server keeps it (lower case, so that no
// word the server reserves is read as one); a word before "(" is a call.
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
            out += u'"' + db::oracle::lowerCaseName(name.toUpper()) + u'"';
        // Stops after the word, not after the "(" the pattern may have taken in, so the spaces and
        // parenthesis are copied with the next stretch.
        last = m.capturedEnd(1);
    }
    return out + text.mid(last);
}

QString types(const QString& text) {
    // Each rule works on the result of the ones before it. hex(zeroblob(n)) has to precede
    // zeroblob(n), which would otherwise rewrite the inner call and leave a hex() around it;
    // hex(zeroblob(16)) becomes repeat('00', 16), 32 zeros. DATE becomes timestamp(0) because
    // Oracle's DATE carries a time of day to the second, and PostgreSQL's date has none.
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
    // Names are quoted before the rules run. The other way round, quoteNames would also see the
    // 'hex' literal that the zeroblob rule writes and put double quotes inside it.
    QString out = quoteNames(text);
    for (const auto& [pattern, replacement] : rules) out.replace(pattern, replacement);
    return out;
}

// The result keeps its double quotes in both uses: as an identifier in CREATE SEQUENCE, and inside
// the string given to setval, which PostgreSQL reads as an object name by the same quoting rules.
QString sequenceName(const QString& literal) {
    return serverObject(literal);
}

// The owners (schemas) of the quoted names "OWNER.NAME" of a statement, outside its literals.
QStringList owners(const QString& statement) {
    QStringList out;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement[i];
        if (c != u'\'' && c != u'"')
            continue;
        const qsizetype end = statement.indexOf(c, i + 1);
        if (end < 0)
            break;
        const qsizetype dot = statement.indexOf(u'.', i + 1);
        // The dot has to lie inside this very name, since the search for it runs on past the
        // closing quote. Literals are stepped over whole, so 'QUARO.X' adds no owner.
        if (c == u'"' && dot > i + 1 && dot < end && hasOwner(statement.mid(i + 1, end - i - 1))) {
            const QString owner = db::oracle::lowerCaseName(statement.mid(i + 1, dot - i - 1));
            if (!out.contains(owner))
                out << owner;
        }
        i = end;
    }
    return out;
}

// Oracle names an index with its owner; the server keeps an index in its table's schema, under
// its name alone.
QString indexNameAlone(const QString& statement) {
    // CREATE INDEX "QUARO.IX_A" ON "QUARO.A" becomes CREATE INDEX "IX_A" ON "QUARO.A"; PostgreSQL
    // accepts no schema on a new index's name. Other statements come back unchanged.
    static const QRegularExpression index(
        QStringLiteral(
            "^(CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?)\"[^\".]+\\.([^\"]+)\""),
        QRegularExpression::CaseInsensitiveOption);
    QString out = statement;
    return out.replace(index, QStringLiteral("\\1\"\\2\""));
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
        // LAST_VALUE is the number already used, so ('QUARO.SQ_A', 41, 1) starts at 42; a row
        // without a step counts by 1. MINVALUE 0 replaces the server's default minimum of 1, under
        // which a later setval to a LAST_VALUE of 0 would fail.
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
    static const QRegularExpression creates(QStringLiteral("^CREATE\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString out;
    // Each owner a schema, made before the first object of its own.
    QStringList schemas;
    // Appends to out at once, so the schema precedes the statement about to be added.
    // installServerSchema finds the schemas to check by this exact wording.
    const auto schemasOf = [&](const QString& statement) {
        for (const QString& owner : owners(statement)) {
            if (schemas.contains(owner))
                continue;
            schemas << owner;
            out += QStringLiteral("CREATE SCHEMA IF NOT EXISTS \"%1\";\n").arg(owner);
        }
    };
    for (const QString& original : statements(sqliteScript)) {
        const QString statement = indexNameAlone(original);
        if (sequenceTable.match(statement).hasMatch())
            continue;
        if (sequenceRows.match(statement).hasMatch()) {
            // Sequence names stand in single quotes, which owners() skips, so they are wrapped in
            // double quotes for it.
            static const QRegularExpression name(QStringLiteral("\\(\\s*'([^']+)'"));
            QString names;
            for (auto it = name.globalMatch(statement); it.hasNext();)
                names += u'"' + it.next().captured(1) + u'"';
            schemasOf(names);
            out += createSequences(statement);
            continue;
        }
        if (creates.match(statement).hasMatch())
            schemasOf(statement);
        if (const QRegularExpressionMatch m = sequenceUpdate.match(statement); m.hasMatch()) {
            // The next number handed out is LAST_VALUE + 1, as from the sequence table.
            out +=
                QStringLiteral("SELECT setval('%1', %2);\n").arg(sequenceName(m.captured(2)), m.captured(1));
            continue;
        }
        // Must come after the sequence check, because INSERT OR IGNORE INTO ORA_SEQUENCES matches
        // this pattern too. Throwing stops the installation instead of silently leaving out part
        // of the schema.
        if (sqliteOnly.match(statement).hasMatch())
            throw db::Error(QStringLiteral("Comando do SQLite sem forma no servidor: ") + statement.left(80));
        // CREATE TABLE "QUARO.A" (ID_A NUMERIC, DATA DATE) comes out as CREATE TABLE "quaro"."a"
        // ("id_a" NUMERIC, "data" timestamp(0)), with the ';' that statements() took off put back.
        out += outsideLiterals(statement, types) + QStringLiteral(";\n");
    }
    return out;
}

}  // namespace productdb::server
