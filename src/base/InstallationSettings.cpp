/*
 * Resolves one setting at a time, asking the environment and then the INI file on each call, and
 * builds the database wait limits from three such lookups.
 */
#include "InstallationSettings.h"

#include <QSettings>
#include <QtGlobal>
#include <memory>

namespace quaro {

std::optional<QString> installationSetting(const QString& key) {
    QString variable = QStringLiteral("QUARO_") + key.toUpper();
    variable.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QByteArray env = qgetenv(variable.toLatin1().constData());
    // A variable set to an empty text counts as absent, and the file is still consulted.
    if (!env.isEmpty())
        return QString::fromUtf8(env);

    const QString file = qEnvironmentVariable("QUARO_SETTINGS");
    auto settings = file.isEmpty()
                        ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope,
                                                      QStringLiteral("Quaro"), QStringLiteral("quaro"))
                        : std::make_unique<QSettings>(file, QSettings::IniFormat);
    const QVariant value = settings->value(key);
    // Only a missing key gives nullopt; a key present with an empty value gives an empty string.
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

db::WaitLimits databaseWaitLimits() {
    db::WaitLimits limits;
    const auto read = [](const QString& key, int& seconds) {
        bool ok = false;
        const int value = installationSetting(key).value_or(QString()).trimmed().toInt(&ok);
        // Missing, negative or non-numeric text leaves the default in place: " 30 " sets 30, "-5"
        // changes nothing.
        if (ok && value >= 0)
            seconds = value;
    };
    read(QStringLiteral("Database/LockTimeout"), limits.lockSeconds);
    read(QStringLiteral("Database/StatementTimeout"), limits.statementSeconds);
    read(QStringLiteral("Database/ConnectTimeout"), limits.connectSeconds);
    return limits;
}

}  // namespace quaro
