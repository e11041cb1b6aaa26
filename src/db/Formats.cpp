/*
 * Turns numbers and dates into text and back by the settings in moduleFormats(), not by the
 * process's default locale. The formatters write a value in one form, while the parsers accept
 * several and return nothing instead of throwing when the text fits none. Callers share one
 * mutable settings object, so a change to it affects the formatting and parsing that follow.
 */
#include "Formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace db {

FormatSettings& moduleFormats() {
    static FormatSettings settings;
    return settings;
}

QString formatNumber(double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e'))) {
        // Written without exponent, with as many decimals as its 15 significant digits need.
        const int exponent = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
        // 1.5e-7 has exponent -7, so 14 + 7 = 21 decimals are written, enough for 15 digits from
        // the seventh decimal on; the zeros are cut below to leave 0.00000015.
        text = QString::number(value, 'f', std::max(15, 14 - exponent));
    }
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    // Swapped in last, because the steps above look for '.'.
    text.replace(QLatin1Char('.'), moduleFormats().decimalSeparator);
    return text;
}

namespace {

// "1.234.567" with the thousand separator between groups of exactly three digits.
bool isGrouped(const QString& integral, QChar separator) {
    const QStringList groups = integral.split(separator);
    if (groups.size() < 2)
        return false;
    // Only lengths are checked here: "1.234" passes, "12.34" does not. Letters are left for the
    // conversion in parseNumber() to refuse.
    for (qsizetype i = 0; i < groups.size(); ++i) {
        QString g = groups[i];
        if (i == 0 && (g.startsWith(QLatin1Char('-')) || g.startsWith(QLatin1Char('+'))))
            g = g.mid(1);
        if (g.isEmpty() || g.size() > 3 || (i > 0 && g.size() != 3))
            return false;
    }
    return true;
}

}  // namespace

std::optional<double> parseNumber(const QString& input) {
    const FormatSettings& f = moduleFormats();
    QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype decimal =
        f.decimalSeparator == QLatin1Char('.') ? -1 : text.lastIndexOf(f.decimalSeparator);
    QString integral = decimal >= 0 ? text.left(decimal) : text;
    const QString fraction = decimal >= 0 ? text.mid(decimal + 1) : QString();
    // With the default separators "1.234,5" loses its dot and gives 1234.5, "1.234" gives 1234,
    // and "10.5" keeps its dot as a decimal point. "12.34,5" is refused, since a dot before a
    // comma must mark thousands.
    if (integral.contains(f.thousandSeparator)) {
        if (isGrouped(integral, f.thousandSeparator))
            integral.remove(f.thousandSeparator);
        else if (decimal >= 0 || f.thousandSeparator != QLatin1Char('.') ||
                 integral.count(QLatin1Char('.')) > 1)
            return std::nullopt;
        // else: one '.' and no decimal comma reads as a decimal point
    }
    text = decimal >= 0 ? integral + QLatin1Char('.') + fraction : integral;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString formatDate(const QDate& date) {
    return date.toString(moduleFormats().shortDateFormat);
}

std::optional<QDate> parseTypedDate(const QString& text) {
    static const QRegularExpression separated(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    const QString typed = text.trimmed();
    QRegularExpressionMatch m = separated.match(typed);
    if (!m.hasMatch())
        m = digits.match(typed);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // The patterns check only the layout of the digits; "31/02/2026" matches one and is turned
    // down here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString formatDateTime(const QDateTime& value) {
    if (!value.isValid())
        return {};
    QString text = formatDate(value.date());
    if (value.time() != QTime(0, 0))
        text += QLatin1Char(' ') + value.time().toString(moduleFormats().longTimeFormat);
    return text;
}

std::optional<QDateTime> parseDateTime(const QString& input) {
    const QString text = input.trimmed();
    const FormatSettings& f = moduleFormats();
    const QString patterns[] = {QString(f.shortDateFormat + QLatin1Char(' ') + f.longTimeFormat),
                                QString(f.shortDateFormat + QStringLiteral(" hh:mm")), f.shortDateFormat};
    // fromString() must match the whole text, so each accepted length needs its own pattern:
    // "31/12/2026 14:30" fails the first for want of seconds and fits the second.
    for (const QString& pattern : patterns) {
        const QDateTime value = QDateTime::fromString(text, pattern);
        if (value.isValid())
            return value;
    }
    return std::nullopt;
}

}  // namespace db
