#pragma once
// The SQLite back end of the Oracle dialect: how SQLite spells what the shared front end reads
// (db/oracle/OracleDialect.h), and the Oracle built-ins registered as SQLite functions.

#include "db/oracle/OracleDialect.h"

namespace db::sqlite {

class SqliteSession;

using ::db::oracle::Catalogue;
using ::db::oracle::TranslatedStatement;
using ::db::oracle::Translation;

// The built-ins as the ORA_ functions registerOracleFunctions() installs, parameters as ?N.
const ::db::oracle::EngineDialect& sqliteDialect();

// translateOracle for SQLite.
inline Translation translateOracle(const QString& oracleSql, const Catalogue& catalogue) {
    return ::db::oracle::translateOracle(oracleSql, catalogue, sqliteDialect());
}

// Registers the Oracle built-ins the product's statements use (NVL, DECODE, SYSDATE, USER, ...).
void registerOracleFunctions(SqliteSession& session);
// Registers Oracle's decimal arithmetic (+ - * /, ROUND, TRUNC, SUM, AVG); part of the above.
void registerOracleArithmetic(SqliteSession& session);

}  // namespace db::sqlite
