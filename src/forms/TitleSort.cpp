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

QStringList ordenaAlternando(const QStringList& sql, const QString& campo) {
    using namespace statement;
    const QString texto = sql.join(QLatin1Char('\n'));
    const QString ordem = QStringLiteral("ORDER BY ") + quotedIdentifier(campo);
    const QString crescente = QStringLiteral(" ASC ") + kOrderAscMarker;
    const QString direcao =
        texto.contains(ordem + crescente) ? QStringLiteral(" DESC ") + kOrderDescMarker : crescente;
    QStringList linhas;
    const qsizetype marcador = texto.indexOf(kOrderByMarker);
    if (marcador >= 0) {
        // What stands before the marker on its own line stays part of the statement.
        linhas = texto.left(marcador).split(QLatin1Char('\n'));
        if (linhas.last().trimmed().isEmpty())
            linhas.removeLast();
    } else {
        // The closing line of its own: a line comment ending the statement cannot swallow it.
        linhas = sql.isEmpty() ? QStringList{QString()} : sql;
        linhas.first().prepend(QStringLiteral("SELECT * FROM ("));
        linhas << QStringLiteral(") X");
    }
    linhas << kOrderByMarker << ordem + direcao;
    return linhas;
}

void ordenaQuery(db::Query& query, const QString& campo, MarcadorWhere regra, const QString& direcao) {
    ui::WaitCursor espera;
    query.setSql(ordenaPorCampo(query.sql(), campo, regra, direcao));
    query.open();
}

}  // namespace quaro::forms
