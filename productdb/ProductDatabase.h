#pragma once
// The embedded stand-in of the product's database: schema, stored routines and demo data on an
// SQLite session. Tests, the module host and the tools use it; the module itself never does (in
// production the database is the customer's).

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace db::sqlite {
class SqliteSession;
}

namespace productdb {

// Creates the schema in an empty database, or upgrades an older one step by step; an existing
// file keeps its data. Runs in one transaction (or a savepoint inside the caller's). Fails for a
// file whose schema is newer than this build knows.
void installSchema(db::sqlite::SqliteSession& session);
int latestSchemaVersion();
// The script of one schema step (1 ... latestSchemaVersion()), in SQLite's dialect.
QByteArray schemaStepScript(int version);
// The schema version of the session's database; 0 for a database without the product schema.
int schemaVersion(db::sqlite::SqliteSession& session);
// Upgrades to exactly `targetVersion` (between the current and the latest version).
void upgradeSchema(db::sqlite::SqliteSession& session, int targetVersion);

// Registers the product's stored routines on the session under their Oracle names (folded upper
// case, dotted): QUARO.SET_NLS_PARAMETERS, QUARO.PKG_QUARO.GET_EMPRESA / SET_EMPRESA /
// GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE, QUARO.PKG_ERRO.MENSAGEM_ERRO,
// QUARO_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL, QUARO_MAT.CNPJ,
// QUARO.FORMATA_CNPJ, QUARO.FORMATA_CPF, QUARO.SO_NUMERO,
// QUARO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG and QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL
// .GRAVA_INCONSISTENCIA / ZERA_INCONSISTENCIA. Registering needs no schema; calling does.
void registerRoutines(db::sqlite::SqliteSession& session);

// Makes every session opened from now on in this process get the routines (through the
// session's process-wide open hook). For the host and the tests, never for the module.
void installOnEveryOpen();

// Opens (creating when missing) a product database: session, schema, routines.
std::unique_ptr<db::sqlite::SqliteSession> openProductDatabase(const QString& path);

// Fills an empty product database with deterministic demo data: the same size and seed give the
// same rows. `size` is the number of rural properties; producers, entities, postal codes,
// distances, block history, documents, purchase orders and monitoring rows scale with it. Runs in
// one transaction. Fails when the database already holds entities or properties. `postalCodes`
// above the codes the cities get anyway fills the postal code table up to that many rows (a
// national table is about a million); the other rows stay the same.
void generateDemoData(db::sqlite::SqliteSession& session, int size, quint32 seed = 1, qint64 postalCodes = 0);

}  // namespace productdb
