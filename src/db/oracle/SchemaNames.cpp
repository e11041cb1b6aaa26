#include "SchemaNames.h"

namespace db::oracle {
namespace {

bool hasLetter(const QString& name, bool upper) {
    for (const QChar c : name)
        if (upper ? c.isUpper() : c.isLower())
            return true;
    return false;
}

// Letter by letter, so that a name keeps its length (no 'ß' to "SS").
QString mapped(QString name, bool upper) {
    for (QChar& c : name) c = upper ? c.toUpper() : c.toLower();
    return name;
}

}  // namespace

QString lowerCaseName(const QString& oracleName) {
    return hasLetter(oracleName, false) ? oracleName : mapped(oracleName, false);
}

QString oracleCaseName(const QString& engineName) {
    return hasLetter(engineName, true) ? engineName : mapped(engineName, true);
}

QStringList schemaObjectParts(const QString& dottedOracleName) {
    QStringList parts = dottedOracleName.split(u'.');
    if (parts.size() > 2)
        parts = parts.mid(parts.size() - 2);  // a package's routine: the package is its schema
    for (QString& part : parts) part = lowerCaseName(part);
    return parts;
}

}  // namespace db::oracle
