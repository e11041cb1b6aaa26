// quaro-sql: runs one statement of the product's dialect through the module's database layer
// and prints the result as a table (or the number of rows changed). For engineers and support.

#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/SqlLexer.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// The caller picks stream and exit code: help that was asked for goes to standard output with 0, a
// wrong command line to standard error with 2.
int usage(QTextStream& stream, int code) {
    stream << "usage: quaro-sql (--db FILE | --server CONNINFO) [--user U] [--company N]\n"
              "                 [--param NAME=VALUE ...]\n"
              "                 [--param-text NAME=VALUE ...] \"STATEMENT\"\n"
              "  --param: a plain decimal number without leading zeros (1, -20, 2.5) binds as a\n"
              "  number; anything else (01310100, 1e3, nan, ' 7') binds as the text exactly as given;\n"
              "  NAME= binds NULL. --param-text always binds the text. Every parameter the statement\n"
              "  names must be given.\n";
    return code;
}

// A plain decimal number binds as a number: an integer that fits 64 bits, or a decimal of at most
// 15 significant digits (exact as a double). Anything else keeps its text, digit for digit:
// codes with leading zeros, exponents, nan/inf and surrounding blanks are no numbers.
QVariant typedValue(const QString& text) {
    // An invalid QVariant stands for NULL. For --company it also means that main leaves the
    // session's own company alone.
    if (text.isEmpty())
        return {};
    // The integer part is either a lone 0 or starts with 1 to 9, so "0.5" matches and "01310100"
    // does not. A plus sign does not match either. The pattern is built once, on the first call.
    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?$"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch())
        return text;
    bool ok = false;
    // Group 2 is the fraction with its dot; zero length means an integer. One beyond 64 bits, such
    // as 9223372036854775808, fails the conversion and stays text instead of being rounded.
    if (m.capturedLength(2) == 0) {
        const qlonglong integer = text.toLongLong(&ok);
        return ok ? QVariant(integer) : QVariant(text);
    }
    // Counts significant digits by dropping the sign, the dot and then the leading zeros:
    // "-0.0025" becomes "00025" and then "25", two digits. Trailing zeros do count, so "1.50" has
    // three.
    QString digits = text;
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    if (digits.size() > 15)
        return text;
    // The C locale fixes the dot as decimal separator, whatever the system's settings are.
    const double number = QLocale::c().toDouble(text, &ok);
    return ok ? QVariant(number) : QVariant(text);
}

// Needs an open query and reads it from its current row to the end. All rows are held in memory
// before the first line is printed, because a column's width is known only after its last value; a
// very large result costs memory accordingly.
void printTable(db::Query& q, QTextStream& out) {
    std::vector<QStringList> rows;
    QStringList header;
    for (int i = 0; i < q.fieldCount(); ++i) header << q.field(i).fieldName();
    std::vector<qsizetype> widths;
    for (const QString& h : header) widths.push_back(h.size());
    for (; !q.eof(); q.next()) {
        QStringList row;
        for (int i = 0; i < q.fieldCount(); ++i) {
            // Binary values are shown by their size only, as their bytes could garble the
            // terminal.
            QString text = q.field(i).dataType() == db::FieldType::Blob
                               ? QStringLiteral("<%1 bytes>").arg(q.field(i).asBytes().size())
                               : q.field(i).asString();
            // Done before the width is measured, so that a value with line breaks stays on one
            // output line and its two-character "\n" is counted.
            text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            widths[size_t(i)] = std::max(widths[size_t(i)], text.size());
            row << text;
        }
        rows.push_back(row);
    }
    auto line = [&](const QStringList& cells) {
        for (int i = 0; i < cells.size(); ++i)
            out << (i ? " | " : "") << cells[i].leftJustified(widths[size_t(i)]);
        out << '\n';
    };
    line(header);
    QStringList rule;
    // The joint "-+-" is as wide as the " | " between cells, so each plus falls under a bar:
    // widths 2 and 5 give "---+------", with both marks in the fourth column.
    for (qsizetype w : widths) rule << QString(w, QLatin1Char('-'));
    out << rule.join(QStringLiteral("-+-")) << '\n';
    for (const QStringList& r : rows) line(r);
    out << "(" << rows.size() << (rows.size() == 1 ? " row)\n" : " rows)\n");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    if (app.arguments().contains(QStringLiteral("--help")) || app.arguments().contains(QStringLiteral("-h")))
        return usage(out, 0);
    QString file, server, user, statement;
    QVariant company;
    std::vector<std::pair<QString, QVariant>> params;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that comes last without its value fails its own branch and falls through to
        // the "--" branch, which prints the usage.
        const bool hasValue = i + 1 < args.size();
        if (a == QStringLiteral("--db") && hasValue) {
            file = args[++i];
        } else if (a == QStringLiteral("--server") && hasValue) {
            server = args[++i];
        } else if (a == QStringLiteral("--user") && hasValue) {
            user = args[++i];
        } else if (a == QStringLiteral("--company") && hasValue) {
            company = typedValue(args[++i]);
        } else if ((a == QStringLiteral("--param") || a == QStringLiteral("--param-text")) && hasValue) {
            const QString p = args[++i];
            const qsizetype eq = p.indexOf(QLatin1Char('='));
            // Refuses both a missing "=" and an empty name. The split is at the first "=", so
            // "A=B=C" gives the name A and the value "B=C".
            if (eq <= 0)
                return usage(err, 2);
            const QString value = p.mid(eq + 1);
            params.emplace_back(p.left(eq),
                                a == QStringLiteral("--param") ? typedValue(value) : QVariant(value));
        } else if (a.startsWith(QStringLiteral("--"))) {
            return usage(err, 2);
        } else if (statement.isEmpty()) {
            // The whole statement must be one shell argument; a second plain argument is refused
            // below. A statement that begins with "--" would be read as an option.
            statement = a;
        } else {
            return usage(err, 2);
        }
    }
    // The two tests are equal when both or neither of --db and --server are given, so exactly one
    // target gets past this line.
    if (file.isEmpty() == server.isEmpty() || statement.isEmpty())
        return usage(err, 2);
    // A parameter left out would bind NULL and, in an UPDATE, erase what it sets.
    for (const QString& name : db::parameterNames(statement)) {
        // Names are compared folded, so a parameter matches whatever spelling folds to the same
        // name.
        const bool given = std::any_of(params.begin(), params.end(), [&](const auto& p) {
            return db::foldName(p.first) == db::foldName(name);
        });
        if (!given) {
            err << "quaro-sql: parameter :" << name << " not given (--param " << name << "=VALUE)\n";
            return 2;
        }
    }
    // Opening a path that does not exist creates a database, which is how quaro-productdb makes
    // one. Without this test a mistyped path would leave a new file behind.
    if (server.isEmpty() && !QFileInfo::exists(file)) {
        err << "quaro-sql: " << file << ": no such database file\n";
        return 1;
    }
    try {
        std::unique_ptr<db::NativeSession> session;
        if (server.isEmpty()) {
            // Kept under its concrete type until the context is set, then moved into the common
            // session pointer.
            auto embedded = productdb::openProductDatabase(file);
            if (!user.isEmpty())
                embedded->context().user = db::foldName(user);
            if (company.isValid())
                embedded->context().company = company;
            session = std::move(embedded);
        } else {
            // CONNINFO: a libpq connection string or URL; its options (sslmode, ...) pass as given.
            auto remote = db::postgres::PostgresSession::open(server);
            if (!user.isEmpty())
                remote->setContext(QStringLiteral("user"), db::foldName(user));
            if (company.isValid())
                remote->setContext(QStringLiteral("company"), company);
            session = std::move(remote);
        }
        db::Connection connection(QStringLiteral("Data_Base"));
        // Attached by raw pointer: the session stays owned by the variable above, which is
        // declared before the connection and so is destroyed after it.
        connection.attach(session.get());
        db::Query q;
        q.setSql(statement.split(QLatin1Char('\n')));
        for (const auto& [name, value] : params) q.setParam(name, value);
        // The first word decides how the statement runs: "  select * from t" gives "SELECT".
        // Statements starting with SELECT, WITH or a parenthesis are opened and printed as rows;
        // the others are executed and report a count.
        const QString head =
            statement.trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).toUpper();
        if (head == QStringLiteral("SELECT") || head == QStringLiteral("WITH") ||
            head.startsWith(QLatin1Char('('))) {
            q.open();
            printTable(q, out);
        } else {
            q.execSql();
            out << q.rowsAffected() << (q.rowsAffected() == 1 ? " row changed\n" : " rows changed\n");
        }
        connection.detach();
    } catch (const db::Error& e) {
        err << "quaro-sql: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
