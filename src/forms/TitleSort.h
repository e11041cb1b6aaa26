#pragma once
// Sorting a grid's query by a clicked column title. Statements that can be re-sorted carry the
// marker comment lines "/* Clausula WHERE */" and "/* Clausula ORDER BY */": the ordering is the
// ORDER BY marker line and everything after it, replaced by each new sort.

#include <QString>
#include <QStringList>

namespace db {
class Query;
}

namespace quaro::forms {

inline const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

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

}  // namespace quaro::forms
