/*
 * Builds search statements as lists of lines and edits them by position. The wrapping step places
 * the two markers after the caller's SELECT, and the search and sort steps look up the last line
 * holding each marker, then return a changed copy of the list. Because each step replaces only its
 * own part, a filter and an ordering can be applied in either order and repeated without piling
 * up.
 */
#include "SearchSql.h"

#include "base/StatementMarkers.h"

namespace quaro::search {

using statement::kOrderByMarker;
using statement::kWhereMarker;
using statement::lastLineWith;
using statement::quotedIdentifier;

// The value O'Neil becomes 'O''Neil'.
QString literalSql(const QString& valor) {
    QString texto = valor;
    texto.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

// 32 is the distance between the two cases in ASCII: "ação" becomes "AçãO".
QString maiusculasAscii(QString texto) {
    for (QChar& c : texto)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return texto;
}

QString minusculasAscii(QString texto) {
    for (QChar& c : texto)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return texto;
}

// The value " ab " gives LIKE '%ab%' for "Contendo" and LIKE 'ab%' for "Iniciado". Any other
// operator is written unchanged before the literal, as in = 'ab'.
QString Predicado(const QString& operador, const QString& valor) {
    const QString v = valor.trimmed();
    const QString porCento = QStringLiteral("%");
    if (operador == QLatin1String("Contendo"))
        return QStringLiteral("LIKE ") + literalSql(porCento + v + porCento);
    if (operador == QLatin1String("Iniciado"))
        return QStringLiteral("LIKE ") + literalSql(v + porCento);
    if (operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE ") + literalSql(porCento + v);
    return operador + QLatin1Char(' ') + literalSql(v);
}

QStringList embrulhaPesquisa(const QString& sql, const QString& campoOrdem) {
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kWhereMarker,
                       kOrderByMarker};
    // Without an order column the ORDER BY marker stays as the last line, ready for a later sort.
    if (!campoOrdem.isEmpty())
        linhas << statement::orderByLine(campoOrdem.trimmed());
    return linhas;
}

QString linhaWhere(const QString& coluna, const QString& operador, const QString& texto, ModoCaixa modo) {
    const QString nome = quotedIdentifier(coluna);
    QString expressao = nome;
    QString valor = texto;
    // Column and value must be folded the same way, or they could not match: "ana" is compared as
    // 'ANA' with Upper of the column.
    if (modo == ModoCaixa::Maiusculas) {
        expressao = QStringLiteral("Upper(") + nome + QLatin1Char(')');
        valor = maiusculasAscii(texto);
    } else if (modo == ModoCaixa::Minusculas) {
        expressao = QStringLiteral("Lower(") + nome + QLatin1Char(')');
        valor = minusculasAscii(texto);
    }
    return QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + Predicado(operador, valor);
}

QStringList aplicaPesquisa(const QStringList& linhas, const QString& linhaWhere) {
    QStringList novas = linhas;
    int w = lastLineWith(novas, kWhereMarker);
    const int o = lastLineWith(novas, kOrderByMarker);
    // The second test also covers a missing ORDER BY marker, whose negative index is below w.
    if (w < 0 || o < w) {
        // A statement without its markers gets them at the end.
        w = int(novas.size());
        novas << kOrderByMarker;
    } else {
        novas.remove(w, o - w);
    }
    novas.insert(w, kWhereMarker);
    novas.insert(w + 1, linhaWhere);
    return novas;
}

QStringList ordenaPesquisa(const QStringList& linhas, const QString& campo) {
    QStringList novas = linhas;
    const int o = lastLineWith(novas, kOrderByMarker);
    if (o >= 0)
        novas = novas.mid(0, o);
    novas << kOrderByMarker << statement::orderByLine(campo);
    return novas;
}

}  // namespace quaro::search
