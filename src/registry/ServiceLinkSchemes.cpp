/*
 * Reads the SMGEO address from the integration table to decide whether http joins https in the
 * list.
 */
#include "ServiceLinkSchemes.h"

#include "db/Query.h"

#include <QUrl>

namespace quaro::registry {

QStringList serviceLinkSchemes() {
    QStringList schemes{QStringLiteral("https")};
    db::Query q;
    q.setSql({QStringLiteral("select /*PRG#3398*/ i.url"),
              QStringLiteral("  from quaro_mat.integracao_api i"),
              QStringLiteral(" where upper(i.nome) = 'SMGEO'")});
    const db::ClosesAtEnd fecha(q);
    q.open();
    // No row, an empty address or any other scheme leaves https alone; only the first row counts.
    if (!q.isEmpty() && QUrl(q.fieldByName(QStringLiteral("URL")).asString().trimmed()).scheme().toLower() ==
                            QLatin1String("http"))
        schemes << QStringLiteral("http");
    return schemes;
}

}  // namespace quaro::registry
