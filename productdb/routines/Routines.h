#pragma once
// Registration of the product's stored routines on a session, one group per file. Each routine is
// registered under its Oracle name, folded to upper case and dotted.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace db::sqlite {
class SqliteSession;
}

namespace productdb::routines {

void registerSessionRoutines(db::sqlite::SqliteSession& session);      // NLS, company, permissions
void registerErrorMessageRoutine(db::sqlite::SqliteSession& session);  // PKG_ERRO.MENSAGEM_ERRO
void registerDistanceRoutine(db::sqlite::SqliteSession& session);      // distance package
void registerNumberRoutines(db::sqlite::SqliteSession& session);       // CNPJ, formatting, SO_NUMERO
void registerIntegrationLogRoutine(db::sqlite::SqliteSession& session);
void registerAccountingRoutines(db::sqlite::SqliteSession& session);

// Argument access with Oracle's view of values: null and the empty string are both "no value".
// A text that is not a number fails as Oracle does (ORA-01722).
std::optional<QString> textArg(const QVariantList& args, int index);
std::optional<double> numberArg(const QVariantList& args, int index);

// QUARO.SO_NUMERO: the digits (and the letters of an alphanumeric CNPJ) of a registration.
QString onlyNumber(const QString& text);

// A number as the database returns it: integral values as integers.
QVariant numberValue(double value);

}  // namespace productdb::routines
