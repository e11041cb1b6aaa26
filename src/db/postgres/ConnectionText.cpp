#include "ConnectionText.h"

#include <QRegularExpression>
#include <QStringList>

namespace db::postgres {
namespace {

bool isUrl(const QString& text) {
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

// The password of a URL's user part ("scheme://user:secret@..."), where there is one. The user
// part ends at the last '@' before the query (a password may hold a '/' libpq takes as it is); a
// malformed host ("[127.0.0.1:5432/x") does not move it.
struct UserPart {
    qsizetype passwordStart = -1;  // after the ':'
    qsizetype at = -1;             // the '@'
};

UserPart userPart(const QString& url) {
    UserPart part;
    const qsizetype start = url.indexOf(QLatin1String("://")) + 3;
    const qsizetype query = url.indexOf(u'?', start);
    const qsizetype end = query < 0 ? url.size() : query;
    part.at = url.lastIndexOf(u'@', end - 1);
    if (part.at < start)
        return {};
    const qsizetype colon = url.indexOf(u':', start);
    if (colon >= 0 && colon < part.at)
        part.passwordStart = colon + 1;
    return part;
}

// The query of a URL, split at '&': each "password=..." parameter is a secret.
const QRegularExpression& queryPassword() {
    static const QRegularExpression re(QStringLiteral("(?<=[?&])password=[^&#]*"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A keyword string's "password = value": the value quoted ('...' with \' and \\ inside) or up to
// the next blank.
const QRegularExpression& keywordPassword() {
    static const QRegularExpression re(
        QStringLiteral("(^|\\s)password\\s*=\\s*('(?:[^'\\\\]|\\\\.)*'?|\\S*)\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

QStringList passwordsOf(const QString& conninfo) {
    QStringList secrets;
    if (isUrl(conninfo)) {
        const UserPart part = userPart(conninfo);
        if (part.passwordStart >= 0)
            secrets << conninfo.mid(part.passwordStart, part.at - part.passwordStart);
        for (auto it = queryPassword().globalMatch(conninfo); it.hasNext();)
            secrets << it.next().captured(0).mid(int(sizeof("password=") - 1));
    } else {
        for (auto it = keywordPassword().globalMatch(conninfo); it.hasNext();) {
            QString value = it.next().captured(2);
            if (value.startsWith(u'\'')) {
                value = value.mid(1);
                if (value.endsWith(u'\''))
                    value.chop(1);
            }
            secrets << value;
        }
    }
    secrets.removeAll(QString());
    return secrets;
}

}  // namespace

QString withoutPassword(const QString& conninfo) {
    QString out = conninfo;
    if (isUrl(out)) {
        out.remove(queryPassword());
        // The parameters left around a removed one join again: "?&a=1" -> "?a=1", "a=1&&b=2".
        out.replace(QRegularExpression(QStringLiteral("\\?&+")), QStringLiteral("?"));
        out.replace(QRegularExpression(QStringLiteral("&&+")), QStringLiteral("&"));
        out.remove(QRegularExpression(QStringLiteral("[?&]$")));
        const UserPart part = userPart(out);
        if (part.passwordStart >= 0)
            out.remove(part.passwordStart - 1, part.at - part.passwordStart + 1);
        return out;
    }
    out.replace(keywordPassword(), QStringLiteral("\\1"));
    return out.trimmed();
}

QString withoutSecrets(QString message, const QString& conninfo, const QString& password) {
    if (!conninfo.isEmpty())
        message.replace(conninfo, withoutPassword(conninfo));
    QStringList secrets = passwordsOf(conninfo);
    if (!password.isEmpty())
        secrets << password;
    for (const QString& secret : std::as_const(secrets)) message.replace(secret, QStringLiteral("****"));
    return message;
}

}  // namespace db::postgres
