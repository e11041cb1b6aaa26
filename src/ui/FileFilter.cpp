#include "FileFilter.h"

#include <QStringList>

namespace ui {

QString qtFileFilter(const QString& productFilter) {
    const QStringList parts = productFilter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt reads the patterns from the parentheses that end the entry; a description already
        // ending with them is taken as it is.
        const QString tail = QLatin1Char('(') + patterns + QLatin1Char(')');
        entries << (description.endsWith(tail) ? description : description + QLatin1Char(' ') + tail);
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace ui
