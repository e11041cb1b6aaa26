#pragma once
// Sorting a grid's query by a clicked column title. Statements that can be re-sorted carry the
// marker comment lines of base/StatementMarkers: the ordering is the ORDER BY marker line and
// everything after it, replaced by each new sort.

#include <QString>
#include <QStringList>

namespace db {
class Query;
}

namespace quaro::forms {

// When the WHERE marker is added on a sort.
enum class MarcadorWhere {
    SemOrderBy,      // whenever no ORDER BY marker line was found (simple and record windows)
    AusenteNoTexto,  // only when the statement's text has no WHERE marker at all (list windows)
};

// The statement sorted by `campo` (written as a quoted name, quotes inside doubled), ascending
// unless `direcao` ("ASC"/"DESC") is given.
QStringList ordenaPorCampo(const QStringList& sql, const QString& campo, MarcadorWhere regra,
                           const QString& direcao = QString());

// Rewrites the query's statement that way and opens it again, under the wait cursor. Parameters
// that still occur keep their values; a failing open leaves the query closed with the new text.
void ordenaQuery(db::Query& query, const QString& campo, MarcadorWhere regra,
                 const QString& direcao = QString());

// The older list windows' rule: a statement without the ORDER BY marker is wrapped as
// "SELECT * FROM (" + statement + ") X"; with it, the text before the marker is kept. The marker
// line and the ordering line follow, the direction tagged on the line ("ASC /* ORDER ASC */") so
// that a second click on the same title turns it descending, and any other click ascending.
QStringList ordenaAlternando(const QStringList& sql, const QString& campo);

}  // namespace quaro::forms
