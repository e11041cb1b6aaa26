#include "HandOff.h"

#include "db/Driver.h"

#include <QRegularExpression>

namespace host {

void writeConnectionParameters(db::NativeSession& session, const QStringList& lines) {
    int order = 0;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = QStringLiteral("*BDE*") + (eq < 0 ? line : line.left(eq));
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        session.execute(
            QStringLiteral("insert into quaro.quaro_session (name, c_value, n_value) values (:n, :c, :o)"),
            {{QStringLiteral("n"), name}, {QStringLiteral("c"), value}, {QStringLiteral("o"), ++order}});
    }
}

QString withoutPassword(const QString& conninfo) {
    static const QRegularExpression keyword(
        QStringLiteral("\\bpassword\\s*=\\s*('([^'\\\\]|\\\\.)*'|\\S+)\\s*"));
    static const QRegularExpression url(QStringLiteral("^(postgres(ql)?://[^:/@?]*):[^@/?]*@"));
    static const QRegularExpression query(QStringLiteral("([?&])password=[^&]*&?"));
    QString out = conninfo;
    out.remove(keyword);
    out.replace(url, QStringLiteral("\\1@"));
    out.replace(query, QStringLiteral("\\1"));
    return out.trimmed();
}

}  // namespace host
