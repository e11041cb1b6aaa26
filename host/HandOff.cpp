/*
 * Stores connection parameters through the session that is to be handed over, and delegates
 * password removal to the PostgreSQL connection text code.
 */
#include "HandOff.h"

#include "db/Driver.h"
#include "db/postgres/ConnectionText.h"

namespace host {

void writeConnectionParameters(db::NativeSession& session, const QStringList& lines) {
    int order = 0;
    for (const QString& line : lines) {
        // Only the first '=' separates: "A=b=c" gives "*BDE*A" with "b=c", and a line without one
        // becomes a name with an empty value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = QStringLiteral("*BDE*") + (eq < 0 ? line : line.left(eq));
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        session.execute(
            QStringLiteral("insert into quaro.quaro_session (name, c_value, n_value) values (:n, :c, :o)"),
            {{QStringLiteral("n"), name}, {QStringLiteral("c"), value}, {QStringLiteral("o"), ++order}});
    }
}

QString withoutPassword(const QString& conninfo) {
    return db::postgres::withoutPassword(conninfo);
}

}  // namespace host
