// EXTRACT(field FROM date). Oracle's DATE carries year, month and day for EXTRACT; an hour, minute
// or second is only extracted from a TIMESTAMP, which the product's tables do not hold, so those
// fields fail as Oracle fails them for a DATE.

#include "OracleTranslator.h"

#include "db/Errors.h"

namespace db::oracle {

QString Translator::extract(const Node& args) {
    const NodeSpan a(args.children);
    if (a.size() < 3 || !isWord(a[1], "FROM") || a[0].group || a[0].token.kind != TokenKind::Identifier)
        unsupported(QStringLiteral("EXTRACT sem a forma EXTRACT(campo FROM data)"));
    const QString field = foldName(a[0].token.text);
    if (field == QStringLiteral("HOUR") || field == QStringLiteral("MINUTE") ||
        field == QStringLiteral("SECOND") || field.startsWith(QStringLiteral("TIMEZONE_")))
        throw Error(QStringLiteral("ORA-30076: invalid extract field for extract source"));
    if (field != QStringLiteral("YEAR") && field != QStringLiteral("MONTH") && field != QStringLiteral("DAY"))
        unsupported(QStringLiteral("EXTRACT de ") + field);
    if (dialect_.extract.isEmpty())
        unsupported(QStringLiteral("função EXTRACT"));
    return expand(dialect_.extract, {u'\'' + field + u'\'', expression(a.subspan(2))});
}

}  // namespace db::oracle
