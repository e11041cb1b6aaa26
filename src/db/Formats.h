#pragma once
// The module's own formatting settings: Brazilian digits and separators, short date
// "dd/mm/yyyy". Every format and parse of the module goes through them; the host's process-wide
// defaults (QLocale::setDefault and the like) are never touched.

#include <QChar>
#include <QDateTime>
#include <QString>
#include <optional>

namespace db {

struct FormatSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy");  // Qt pattern of "dd/mm/yyyy"
    QString longTimeFormat = QStringLiteral("hh:mm:ss");
};

// The settings of this module (one instance per loaded module).
FormatSettings& moduleFormats();

// A number as the module writes it in text: up to 15 significant digits, no thousand separators,
// the module's decimal separator ("10", "10,5", "0,125").
QString formatNumber(double value);
// Reads a number written with the module's decimal separator (or a plain '.'); thousand
// separators are accepted. Empty or malformed text gives nothing.
std::optional<double> parseNumber(const QString& text);

QString formatDate(const QDate& date);
// A date as a clerk types it: day, month and four-digit year separated by "/" ("31/12/2026",
// "1/2/2026") or the eight digits without separators ("31122026"). Blanks around it are ignored;
// anything else, or a day the calendar does not have, gives nothing.
std::optional<QDate> parseTypedDate(const QString& text);
// Short date, then the time unless it is midnight.
QString formatDateTime(const QDateTime& value);
// Reads "dd/mm/yyyy" with an optional " hh:mm[:ss]".
std::optional<QDateTime> parseDateTime(const QString& text);

}  // namespace db
