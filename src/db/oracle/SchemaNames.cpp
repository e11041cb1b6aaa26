#include "SchemaNames.h"

namespace db::oracle {
namespace {

// The engines fold unquoted names in ASCII only; so does the mapping.
bool hasAscii(const QString& name, char16_t from, char16_t to) {
    for (const QChar c : name)
        if (c.unicode() >= from && c.unicode() <= to)
            return true;
    return false;
}

QString shifted(QString name, char16_t from, char16_t to, int by) {
    for (QChar& c : name)
        if (c.unicode() >= from && c.unicode() <= to)
            c = QChar(c.unicode() + by);
    return name;
}

}  // namespace

QString lowerCaseName(const QString& oracleName) {
    return hasAscii(oracleName, u'a', u'z') ? oracleName : shifted(oracleName, u'A', u'Z', 32);
}

QString oracleCaseName(const QString& engineName) {
    return hasAscii(engineName, u'A', u'Z') ? engineName : shifted(engineName, u'a', u'z', -32);
}

QStringList schemaObjectParts(const QString& dottedOracleName) {
    QStringList parts = dottedOracleName.split(u'.');
    if (parts.size() > 2)
        parts = parts.mid(parts.size() - 2);  // a package's routine: the package is its schema
    for (QString& part : parts) part = lowerCaseName(part);
    return parts;
}

}  // namespace db::oracle
