#pragma once
// Statements the module builds in code from pieces, built here the same way.

#include <QStringList>

namespace statements {

// ProximoSequencial: the next value of a sequence.
inline QString proximoSequencial(const QString& sequence) {
    return QStringLiteral("SELECT ") + sequence.trimmed() + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL");
}

// BuscaCampo: one column of the row whose key column equals the text parameter "1".
inline QStringList buscaCampo(const QString& table, const QString& column, const QString& keyColumn,
                              const QString& condition = {}) {
    QStringList sql{QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                    QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1")};
    if (!condition.isEmpty())
        sql << QStringLiteral("AND (") + condition + QLatin1Char(')');
    return sql;
}

// LeConfiguracao: one column of the product's configuration row.
inline QString leConfiguracao(const QString& column) {
    return QStringLiteral("SELECT ") + column + QStringLiteral(" FROM QUARO.CONFIG_QUARO");
}

// The global search dialogs: the caller's statement wrapped as a sub-select with the two marker
// lines, then the word search's WHERE line (after the WHERE marker) and the title click's ORDER BY
// line (after the ORDER BY marker), each when given.
inline QStringList pesquisaGlobal(const QString& sql, const QString& where = {},
                                  const QString& orderBy = {}) {
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"),
                      QStringLiteral("/* Clausula WHERE */")};
    if (!where.isEmpty())
        lines << where;
    lines << QStringLiteral("/* Clausula ORDER BY */");
    if (!orderBy.isEmpty())
        lines << orderBy;
    return lines;
}

}  // namespace statements
