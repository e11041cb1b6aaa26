// quaro-productdb: builds a product database stand-in with demo data.
//
//   quaro-productdb create [--size N] [--seed S] [--postal-codes N] [--force] FILE
//   quaro-productdb create --server CONNINFO [--size N] [--seed S] [--postal-codes N]

#include "db/Errors.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "productdb/server/ServerDatabase.h"

#include <sqlite3.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

void printLine(const QString& text) {
    // The converted bytes live in a temporary that lasts until fprintf returns, so the pointer
    // must not be kept beyond this statement.
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}
void printError(const QString& text) {
    std::fprintf(stderr, "quaro-productdb: %s\n", text.toLocal8Bit().constData());
}

// Returns -1 when the statement cannot be prepared or stepped, so a table that cannot be read
// shows as -1 in the summary instead of ending it. The name is pasted between double quotes and
// becomes one identifier: "QUARO_FIN.CEP" is a single table name with a dot in it, not a schema
// and a table. It is not escaped, so callers pass fixed names as create() does.
qint64 count(db::sqlite::SqliteSession& session, const char* table) {
    const QByteArray sql = QByteArray("SELECT COUNT(*) FROM \"") + table + "\"";
    sqlite3_stmt* stmt = nullptr;
    qint64 n = -1;
    if (sqlite3_prepare_v2(session.handle(), sql.constData(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int64(stmt, 0);
    // Reached on success and failure alike. When the prepare fails stmt stays null, which
    // sqlite3_finalize accepts as a no-op.
    sqlite3_finalize(stmt);
    return n;
}

// The same database on a PostgreSQL server: a schema per owner and per package (refused where those
// schemas hold other objects), the built-ins in the connection's current schema.
int createOnServer(const QString& conninfo, int size, uint seed, qint64 postalCodes) {
    // Started before the connection is opened, so the seconds reported include connecting.
    QElapsedTimer timer;
    timer.start();
    try {
        auto session = db::postgres::PostgresSession::open(conninfo);
        productdb::server::createServerDatabase(*session, size, seed, postalCodes);
        // The version comes from the program's own latest schema step, without asking the session;
        // the file branch in create() reads it back from the database instead.
        printLine(QStringLiteral("Created the product database on the server (schema version %1, size %2, "
                                 "seed %3) in %4 s.")
                      .arg(productdb::latestSchemaVersion())
                      .arg(size)
                      .arg(seed)
                      .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
    } catch (const db::Error& e) {
        // A db::Error from connecting or from creating ends here with exit code 1; code 2 is kept
        // for wrong arguments.
        printError(e.message());
        return 1;
    }
    return 0;
}

// Checks all arguments before it touches a file or a server, so a mistyped number cannot cost an
// existing database. Returns 0 on success, 1 when the work fails and 2 when the command line is
// wrong.
int create(const QCommandLineParser& parser) {
    const QStringList args = parser.positionalArguments();
    const QString server = parser.value(QStringLiteral("server"));
    // The command word is itself a positional argument: "create demo.db" counts two, while "create
    // --server CONNINFO" counts one. A FILE given along with --server therefore makes two and is
    // refused. An empty --server value counts as no server.
    if (args.size() != (server.isEmpty() ? 2 : 1)) {
        printError(QStringLiteral("create needs exactly one FILE, or --server CONNINFO"));
        return 2;
    }
    const QString file = server.isEmpty() ? args.at(1) : QString();
    bool ok = false;
    // An option left out yields the default text set in main, so it passes through the same
    // conversion. A number too large for int, such as 3000000000, clears ok and is refused like a
    // word would be.
    const int size = parser.value(QStringLiteral("size")).toInt(&ok);
    if (!ok || size < 1) {
        printError(QStringLiteral("--size must be a positive number"));
        return 2;
    }
    const uint seed = parser.value(QStringLiteral("seed")).toUInt(&ok);
    if (!ok) {
        printError(QStringLiteral("--seed must be a non-negative number"));
        return 2;
    }
    const qint64 postalCodes = parser.value(QStringLiteral("postal-codes")).toLongLong(&ok);
    if (!ok || postalCodes < 0) {
        printError(QStringLiteral("--postal-codes must be a non-negative number"));
        return 2;
    }
    // Must come before the file handling below, because file is empty when a server is given.
    if (!server.isEmpty())
        return createOnServer(server, size, seed, postalCodes);
    if (QFileInfo::exists(file)) {
        if (!parser.isSet(QStringLiteral("force"))) {
            printError(QStringLiteral("%1 already exists; use --force to replace it").arg(file));
            return 1;
        }
        // SQLite keeps its write-ahead log and shared memory beside the database under these
        // suffixes. They go together with the old file, since a log left behind does not belong to
        // the new database. The first file that cannot be removed stops the run.
        for (const QString& part : {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")}) {
            if (QFileInfo::exists(part) && !QFile::remove(part)) {
                printError(QStringLiteral("cannot remove %1").arg(part));
                return 1;
            }
        }
    }
    QElapsedTimer timer;
    timer.start();
    try {
        // No file exists at this path by now, so opening it starts a new database, which the next
        // call fills.
        auto session = productdb::openProductDatabase(file);
        productdb::generateDemoData(*session, size, seed, postalCodes);
        printLine(QStringLiteral("Created %1 (schema version %2, size %3, seed %4) in %5 s:")
                      .arg(file)
                      .arg(productdb::schemaVersion(*session))
                      .arg(size)
                      .arg(seed)
                      .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
        const char* tables[] = {"QUARO_FIS.EMPRESA",
                                "QUARO_FIN.CIDADE",
                                "QUARO_FIN.CEP",
                                "QUARO_VEN.ENTIDADE",
                                "QUARO_PEC.PECUARISTA",
                                "QUARO_PEC.PROPRIEDADE_RURAL",
                                "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA",
                                "QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE",
                                "QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS",
                                "QUARO_PEC.ORDEM_COMPRA_GADO",
                                "QUARO_PEC.ORDEM_COMPRA_MONITORAMENTO",
                                "QUARO_RH.FUNCIONARIO",
                                "QUARO_MAT.INTEGRACAO_RECURSO"};
        // A width of -42 pads the name on the right and 8 pads the count on the left. The longest
        // name in the list has 40 characters, so the counts line up; a name over 42 would push its
        // count out of line.
        for (const char* table : tables)
            printLine(QStringLiteral("  %1 %2")
                          .arg(QString::fromLatin1(table), -42)
                          .arg(count(*session, table), 8));
        printLine(
            QStringLiteral("Demo user QUARO may block properties; user CONSULTA may only read. The "
                           "monitoring service URL is a placeholder (https://127.0.0.1:8443) without "
                           "credentials."));
    } catch (const db::Error& e) {
        printError(e.message());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quaro-productdb"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds an embedded stand-in of the product database."));
    parser.addHelpOption();
    // Positional arguments declared here only feed the help text. The parser does not enforce
    // them, so main checks the command and create() checks how many there are.
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("create"));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("database file to create"));
    parser.addOption({QStringLiteral("size"), QStringLiteral("Number of rural properties (default 2000)."),
                      QStringLiteral("N"), QStringLiteral("2000")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the demo data (default 1)."),
                      QStringLiteral("S"), QStringLiteral("1")});
    parser.addOption(
        {QStringLiteral("postal-codes"),
         QStringLiteral("Fill the postal code table up to N codes (default 0: only the codes of the "
                        "demo's cities; 1000000 is about the national table)."),
         QStringLiteral("N"), QStringLiteral("0")});
    // Declared without a value name, so it is a plain switch and is read with isSet() rather than
    // value().
    parser.addOption({QStringLiteral("force"), QStringLiteral("Replace FILE when it exists.")});
    parser.addOption({QStringLiteral("server"),
                      QStringLiteral("Create it on a PostgreSQL server instead of a FILE: a libpq connection "
                                     "string or URL (its current schema must be empty)."),
                      QStringLiteral("CONNINFO")});
    // Prints help or reports an unknown option and exits the process by itself, so the lines below
    // run only with options that were declared above.
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty() || args.first() != QStringLiteral("create")) {
        printError(
            QStringLiteral("usage: quaro-productdb create [--size N] [--seed S] [--force] "
                           "(FILE | --server CONNINFO)"));
        return 2;
    }
    return create(parser);
}
