#pragma once
// Oracle's names on an engine that keeps the product's objects as a database migrated from Oracle
// keeps them (PostgreSQL): each owner a schema of the same name, each package a schema of its own
// (QUARO.PKG_QUARO.GET_EMPRESA is pkg_quaro.get_empresa, as the usual migration tools lay a
// package out), and every name Oracle folds to upper case in the engine's folding, lower case. A
// name Oracle keeps with lower-case letters (one quoted as "Nome") stays as written.

#include <QString>
#include <QStringList>

namespace db::oracle {

// An Oracle name as Oracle's dictionary holds it ("PROPRIEDADE_RURAL", "Nome") as the engine
// keeps it: without lower-case letters (an unquoted name) in lower case, otherwise as written.
// Letters beyond ASCII fold too ("ÁREA" is "área"), as the migration tools fold them.
QString lowerCaseName(const QString& oracleName);

// The name Oracle gives for a name the engine keeps (a result column's label): one without capital
// letters in upper case, otherwise as it is. The inverse of lowerCaseName, except for an Oracle name
// in lower case only (quoted as "nome"), which the engine cannot tell from an unquoted one.
QString oracleCaseName(const QString& engineName);

// The engine's schema and name (each as lowerCaseName gives it) of an object Oracle names
// "OWNER.NAME", "OWNER.PACKAGE.ROUTINE" (the package's schema and the routine), "PACKAGE.ROUTINE"
// or "NAME" (found in the session's own schemas).
QStringList schemaObjectParts(const QString& dottedOracleName);

}  // namespace db::oracle
