#pragma once
// The statement rewriting of the search dialogs. A caller's SELECT is wrapped as a sub-select so
// that its column aliases are the names searched and sorted by, followed by the two marker
// comment lines of base/StatementMarkers: a search replaces what lies between the WHERE marker
// and the ORDER BY marker, a title click replaces everything from the ORDER BY marker to the end.
//
// A typed search value only ever reaches the statement as an SQL string literal (quotes doubled),
// so it filters and can never end the literal.

#include <QString>
#include <QStringList>

namespace quaro::search {

// Styles of a search dialog: list only, or list with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// How the typed value and the column are compared.
enum class ModoCaixa { Maiusculas, Minusculas, Identico };

// `valor` enclosed in single quotes with every single quote inside it doubled.
QString literalSql(const QString& valor);
// ASCII letters only (accented letters stay as typed).
QString maiusculasAscii(QString texto);
QString minusculasAscii(QString texto);

// The predicate that follows the column expression for an operator caption ("Contendo",
// "Iniciado", "Finalizado" or a comparison) and a typed value (trimmed).
QString Predicado(const QString& operador, const QString& valor);

// "SELECT * FROM (", the statement, ")", the two markers and, with an order column, its ORDER BY.
QStringList embrulhaPesquisa(const QString& sql, const QString& campoOrdem = QString());

// The WHERE line of a search: WHERE, the column expression by case mode, the predicate.
QString linhaWhere(const QString& coluna, const QString& operador, const QString& texto, ModoCaixa modo);

// The lines with the search's WHERE line between the markers (any earlier one replaced; an
// ordering after the ORDER BY marker stays).
QStringList aplicaPesquisa(const QStringList& linhas, const QString& linhaWhere);

// The lines ordered by `campo` (ascending), keeping a search in force.
QStringList ordenaPesquisa(const QStringList& linhas, const QString& campo);

}  // namespace quaro::search
