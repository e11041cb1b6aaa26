/*
 * Finds marker lines in a statement kept as a list of lines, and builds ORDER BY lines with a
 * quoted column name.
 */
#include "StatementMarkers.h"

namespace quaro::statement {

int lastLineWith(const QStringList& lines, const QString& marker) {
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines[i].contains(marker))
            return i;
    return -1;
}

QString quotedIdentifier(const QString& name) {
    QString text = name;
    // A column named a"b comes out as "a""b".
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString orderByLine(const QString& column, const QString& direction) {
    QString line = QStringLiteral("ORDER BY ") + quotedIdentifier(column);
    // The direction is appended unquoted, so it must be a plain keyword.
    if (!direction.isEmpty())
        line += QLatin1Char(' ') + direction;
    return line;
}

}  // namespace quaro::statement
