#pragma once
// The marker comments that the module's re-sortable and searchable statements carry, and the
// quoting of the column names those rewrites put into them. Each window family rewrites around
// the markers by its own rule (forms/TitleSort, search/SearchSql, the first search dialog); they
// all find the markers and quote names here, so the marker texts live in one place.
//
// A statement is a list of lines: "/* Clausula WHERE */" starts the part a search or filter
// replaces, "/* Clausula ORDER BY */" starts the ordering a title click replaces. The oldest
// search dialog instead tags the direction of its ordering ("/* ORDER ASC */", "/* ORDER DESC */")
// to know which way a second click on the same title turns it.

#include <QString>
#include <QStringList>

namespace quaro::statement {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");
inline const QString kOrderAscMarker = QStringLiteral("/* ORDER ASC */");
inline const QString kOrderDescMarker = QStringLiteral("/* ORDER DESC */");

// Index of the last line containing `marker`, or -1.
int lastLineWith(const QStringList& lines, const QString& marker);

// `name` as a double-quoted identifier, double quotes inside it doubled, so a column title can
// never end the name early.
QString quotedIdentifier(const QString& name);

// "ORDER BY" and the quoted column, followed by `direction` ("ASC"/"DESC") when one is given.
QString orderByLine(const QString& column, const QString& direction = QString());

}  // namespace quaro::statement
