#include "U_Datamodule_Library.h"

#include "InstallationSettings.h"
#include "SharedHelpers.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Formats.h"
#include "db/Query.h"
#include "ui/LanguageDispatcher.h"

namespace quaro {

namespace {

// Settings of the connection's own login (used only when no host session is handed over).
// The server, user and password are the installation's, never the module's.
QStringList designParameters() {
    QStringList params{QStringLiteral("NET PROTOCOL=TNS"),
                       QStringLiteral("OPEN MODE=READ/WRITE"),
                       QStringLiteral("LANGDRIVER=PGNJ8IX2"),
                       QStringLiteral("SQLQRYMODE=SERVER"),
                       QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
                       QStringLiteral("BATCH COUNT=200"),
                       QStringLiteral("ROWSET SIZE=20"),
                       QStringLiteral("BLOBS TO CACHE=64"),
                       QStringLiteral("BLOB SIZE=32"),
                       QStringLiteral("DEFAULT COMPANY=1")};
    if (auto server = installationSetting(QStringLiteral("Database/ServerName")))
        params.prepend(QStringLiteral("SERVER NAME=") + *server);
    if (auto user = installationSetting(QStringLiteral("Database/UserName")))
        params.append(QStringLiteral("USER NAME=") + *user);
    // A server's password, when the site keeps it in the installation settings rather than in
    // libpq's password file.
    if (auto password = installationSetting(QStringLiteral("Database/Password")))
        params.append(QStringLiteral("PASSWORD=") + *password);
    return params;
}

}  // namespace

int idiomaDoParametro(const std::optional<QString>& value) {
    if (!value)
        return 1;
    bool ok = false;
    const int language = value->trimmed().toInt(&ok);
    return ok ? language : 1;
}

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner), siLangDispatcher_Main(ui::languageDispatcher()) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new db::Connection(QStringLiteral("Data_Base"), this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setParams(designParameters());
    Database1->afterConnect = [this](db::Connection& c) { Database1AfterConnect(c); };
    siLangDispatcher_Main.setLanguage(1);
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
    // Releasing the connection lets an adopted session go without closing it.
    Database1->close();
}

void TDataModule_Library::DataModuleCreate() {
    // The dispatcher loads Qt's catalogue for its language from beside the host's executable or
    // from Qt's installation; without one the toolkit keeps its built-in texts.
    siLangDispatcher_Main.setLanguage(siLangDispatcher_Main.language());
}

void TDataModule_Library::AdotaSessaoHospedeiro(db::NativeSession* handle) {
    Database1->closeDataSets();
    Database1->close();
    Database1->attach(handle);
    const QString parametros = LeParametrosSessao();
    Database1->detach();
    QStringList linhas = parametros.split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    Database1->setParams(linhas);
    Database1->attach(handle);
    // The host's session waits no longer than the installation allows while the module uses it.
    db::setWaitLimits(*handle, databaseWaitLimits());
    siLangDispatcher_Main.setLanguage(idiomaDoParametro(Database1->param(QStringLiteral("LANGUAGE"))));
}

void TDataModule_Library::SetEmpresa(double empresa) {
    db::Query q(nullptr, QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("BEGIN QUARO.PKG_QUARO.SET_EMPRESA(:empresa); END;"));
    q.setParam(QStringLiteral("empresa"), empresa);
    q.execSql();
}

void TDataModule_Library::Database1AfterConnect(db::Connection& sender) {
    db::setWaitLimits(sender.session(), databaseWaitLimits());
    db::Query q(nullptr, sender.alias());
    const QString senha = installationSetting(QStringLiteral("Database/RolePassword")).value_or(QString());
    // Written as a quoted name, so no character of the password can read as SQL or a parameter.
    QString quoted = senha;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    q.setSql(QStringLiteral("SET ROLE QUARO_USER IDENTIFIED BY \"") + quoted + QLatin1Char('"'));
    try {
        q.execSql();
    } catch (const db::Error& e) {
        // The statement carries the password: report the failure without it.
        QString message = e.message();
        if (!senha.isEmpty())
            message.replace(senha, QStringLiteral("****"));
        throw db::Error(QStringLiteral("Não foi possível ativar o papel QUARO_USER: ") + message);
    }
    q.setSql(QStringLiteral("BEGIN QUARO.SET_NLS_PARAMETERS; END;"));
    q.execSql();
    const double empresa =
        db::parseNumber(sender.param(QStringLiteral("DEFAULT COMPANY")).value_or(QString())).value_or(1.0);
    q.setSql(QStringLiteral("BEGIN QUARO.PKG_QUARO.SET_EMPRESA(:empresa); END;"));
    q.setParam(QStringLiteral("empresa"), empresa);
    q.execSql();
}

}  // namespace quaro
