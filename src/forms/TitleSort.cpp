#include "TitleSort.h"

#include "db/Query.h"
#include "ui/Desktop.h"

namespace quaro::forms {

QStringList ordenaPorCampo(const QStringList& sql, const QString& campo, MarcadorWhere regra,
                           const QString& direcao) {
    QStringList linhas = sql;
    int marcador = -1;
    for (int i = int(linhas.size()) - 1; i >= 0; --i) {
        if (linhas[i].contains(kMarcadorOrderBy)) {
            marcador = i;
            break;
        }
    }
    if (marcador == 0)
        marcador = -1;  // a marker on the first line counts as none
    if (marcador > 0)
        linhas = linhas.mid(0, marcador);

    const bool semWhere = regra == MarcadorWhere::SemOrderBy
                              ? marcador < 0
                              : !sql.join(QLatin1Char('\n')).contains(kMarcadorWhere);
    if (semWhere)
        linhas << kMarcadorWhere;

    QString nome = campo;
    nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    QString ordem = QStringLiteral("ORDER BY \"") + nome + QLatin1Char('"');
    if (!direcao.isEmpty())
        ordem += QLatin1Char(' ') + direcao;
    linhas << kMarcadorOrderBy << ordem;
    return linhas;
}

void ordenaQuery(db::Query& query, const QString& campo, MarcadorWhere regra, const QString& direcao) {
    ui::WaitCursor espera;
    query.setSql(ordenaPorCampo(query.sql(), campo, regra, direcao));
    query.open();
}

}  // namespace quaro::forms
