#pragma once
// The IBGE municipality table the product database tools carry (compiled in from data/, with its
// MIT licence shipped beside the data): the rows of QUARO_FIN.MUNICIPIO_IBGE, and the real code,
// name and seat of the demo's cities.

#include "identifiers/Municipalities.h"

struct sqlite3;

namespace productdb {

// The table, read once from the compiled-in CSV.
const identifiers::MunicipalityTable& municipalityTable();

// The municipality of a state ("MT") by its name in any letter case (the registry's upper case
// "SORRISO" finds "Sorriso"); null when the state has no such municipality.
const identifiers::Municipality* findMunicipality(const QString& uf, const QString& name);

// Fills QUARO_FIN.MUNICIPIO_IBGE (which must be empty) with every municipality.
void fillMunicipalityTable(sqlite3* db);

}  // namespace productdb
