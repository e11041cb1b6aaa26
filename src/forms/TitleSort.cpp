#include "TitleSort.h"

#include "base/StatementMarkers.h"
#include "db/Query.h"
#include "ui/Desktop.h"

namespace quaro::forms {

QStringList ordenaPorCampo(const QStringList& sql, const QString& campo, MarcadorWhere regra,
                           const QString& direcao) {
    using namespace statement;
    int marcador = lastLineWith(sql, kOrderByMarker);
    if (marcador == 0)
        marcador = -1;  // a marker on the first line counts as none
    QStringList linhas = marcador > 0 ? sql.mid(0, marcador) : sql;

    const bool semWhere =
        regra == MarcadorWhere::SemOrderBy ? marcador < 0 : lastLineWith(sql, kWhereMarker) < 0;
    if (semWhere)
        linhas << kWhereMarker;
    linhas << kOrderByMarker << orderByLine(campo, direcao);
    return linhas;
}

void ordenaQuery(db::Query& query, const QString& campo, MarcadorWhere regra, const QString& direcao) {
    ui::WaitCursor espera;
    query.setSql(ordenaPorCampo(query.sql(), campo, regra, direcao));
    query.open();
}

}  // namespace quaro::forms
