// quaro-host: opens (or creates) a product database, hands its session to the rural property
// module and opens the rural property window, as the product's main program does.

#include "DatabaseChoice.h"
#include "HandOff.h"
#include "ModuleLibrary.h"
#include "db/SqlLexer.h"
#include "db/postgres/PostgresSession.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

// Reads the options, opens one session on either a PostgreSQL server or a file, and lends that
// session to the module as an integer handle. The connection parameters are written before the
// module receives the handle, the window is opened after dbSync, and libExit comes once the window
// call, or the event loop of a modeless window, has returned. The session stays owned here
// throughout and is used once more after libExit. A std::exception thrown inside the try block
// ends in one handler, which reports the reason and returns 1.
int main(int argc, char** argv) {
    // Stands outside the try block because the handler at the end may still show a message box,
    // which needs a live QApplication.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quaro-host"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Module host of the rural property module"));
    parser.addHelpOption();
    const QCommandLineOption dbOption(
        QStringLiteral("db"),
        QStringLiteral(
            "Product database file (created with demo data when missing). Without --db or --server: "
            "the installation setting Database/ServerName, else quaro-demo.db in the user's data "
            "folder."),
        QStringLiteral("file"));
    const QCommandLineOption userOption(QStringLiteral("user"),
                                        QStringLiteral("Database user of the session."),
                                        QStringLiteral("user"), QStringLiteral("QUARO"));
    const QCommandLineOption companyOption(QStringLiteral("company"),
                                           QStringLiteral("Current company (plant) code."),
                                           QStringLiteral("code"), QStringLiteral("1"));
    const QCommandLineOption languageOption(
        QStringLiteral("language"), QStringLiteral("Interface language: 1 Portuguese, 2 Spanish, 3 English."),
        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
                                        QStringLiteral("Properties in a new demo database."),
                                        QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption modelessOption(QStringLiteral("modeless"),
                                            QStringLiteral("Open the window modeless."));
    const QCommandLineOption closeOption(
        QStringLiteral("close-after-open"),
        QStringLiteral(
            "With --modeless: name the open windows on stderr and close them once the event loop runs "
            "(a scripted start, as the package test does)."));
    // defaultPath() runs while the option is being built, so it is called even when --module is
    // given.
    const QCommandLineOption moduleOption(QStringLiteral("module"),
                                          QStringLiteral("Path of the module library."),
                                          QStringLiteral("path"), host::ModuleLibrary::defaultPath());
    const QCommandLineOption serverOption(
        QStringLiteral("server"),
        QStringLiteral("PostgreSQL server holding the product database instead of a file: a libpq connection "
                       "string or URL (quaro-productdb create --server makes one)."),
        QStringLiteral("conninfo"));
    parser.addOptions({dbOption, serverOption, userOption, companyOption, languageOption, sizeOption,
                       modelessOption, closeOption, moduleOption});
    // On --help or an unknown option, process() ends the program itself and nothing below runs.
    parser.process(app);
    QTextStream err(stderr);

    try {
        const host::DatabaseChoice database =
            host::chooseDatabase(parser.value(dbOption), parser.value(serverOption));
        // A non-empty server decides the branch; database.file is read only when the server is
        // empty.
        const QString& server = database.server;
        QString serverName;
        // Holds the base type so that both branches can fill it. Each sets user and company
        // through its concrete type first, before the pointer is moved in here.
        std::unique_ptr<db::NativeSession> session;
        if (!server.isEmpty()) {
            auto remote = db::postgres::PostgresSession::open(server, database.password);
            remote->setContext(QStringLiteral("user"), db::foldName(parser.value(userOption)));
            remote->setContext(QStringLiteral("company"), parser.value(companyOption).toDouble());
            serverName = host::withoutPassword(server);
            session = std::move(remote);
        } else {
            const QString& file = database.file;
            // Must be asked before the open, which can create the file. An existing file, even an
            // empty one, gets no demo data.
            const bool existed = QFileInfo::exists(file);
            auto embedded = productdb::openProductDatabase(file);
            if (!existed) {
                err << "quaro-host: creating demo database " << file << '\n';
                productdb::generateDemoData(*embedded, parser.value(sizeOption).toInt());
            }
            embedded->context().user = db::foldName(parser.value(userOption));
            embedded->context().company = parser.value(companyOption).toDouble();
            serverName = file;
            session = std::move(embedded);
        }

        // User and company go in as typed, whereas the session context above holds the folded user
        // name and the company as a number.
        host::writeConnectionParameters(*session,
                                        {QStringLiteral("SERVER NAME=") + serverName,
                                         QStringLiteral("USER NAME=") + parser.value(userOption),
                                         QStringLiteral("LANGUAGE=") + parser.value(languageOption),
                                         QStringLiteral("DEFAULT COMPANY=") + parser.value(companyOption)});

        // Declared after session, so it is destroyed first, also when an exception leaves the
        // block.
        host::ModuleLibrary module(parser.value(moduleOption));
        // The integer is the address of a db::NativeSession, so the receiver must cast it back to
        // exactly that type. Ownership does not move.
        module.dbSync(reinterpret_cast<std::uintptr_t>(session.get()));
        if (module.hasPropertyWindow()) {
            const bool modal = !parser.isSet(modelessOption);
            module.exFPropriedadeRural(modal);
            if (!modal) {
                // The zero timer fires only once app.exec() below is running. Capturing err by
                // reference works because it outlives the loop.
                if (parser.isSet(closeOption))
                    QTimer::singleShot(0, &app, [&err] {
                        for (QWidget* window : QApplication::topLevelWidgets())
                            if (window->isVisible())
                                err << "quaro-host: open window \"" << window->windowTitle() << "\"\n";
                        QApplication::closeAllWindows();
                        // With no visible window there is nothing to close that could end the
                        // loop, so quit() is called explicitly.
                        QCoreApplication::quit();
                    });
                // Without --close-after-open, Qt's default ends this loop when the last window
                // closes. The modal path skips it and goes on to libExit().
                app.exec();
            }
        } else {
            err << "quaro-host: this module build has no rural property window yet\n";
        }
        module.libExit();

        // The host's own session outlives the module's use of it.
        auto count =
            session->execute(QStringLiteral("select count(*) N from quaro_pec.propriedade_rural"), {});
        QVector<QVariant> row;
        // The count query yields one row. Were row left empty, value(0) would be an invalid
        // QVariant and print as 0.
        count->fetch(row);
        err << "quaro-host: session still open, " << row.value(0).toLongLong() << " rural properties\n";
    } catch (const std::exception& e) {
        const QString reason = QString::fromUtf8(e.what());
        err << "quaro-host: " << reason << '\n';
        // Started from a menu nobody reads standard error: the reason shows in a window too,
        // except in a scripted start, which never waits for a person.
        if (!parser.isSet(closeOption))
            QMessageBox::critical(nullptr, QStringLiteral("Quaro"), reason);
        return 1;
    }
    return 0;
}
