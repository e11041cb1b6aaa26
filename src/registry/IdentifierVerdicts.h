#pragma once
// The checks of a property's identifiers and coordinates (identifiers/) as the registry windows use
// them: the municipality table read from the product database (QUARO_FIN.MUNICIPIO_IBGE), the
// property's municipality by its postal code, every check of one property at once, and the short
// verdicts in the active language (translation context "Identificadores").

#include "identifiers/CarNumber.h"
#include "identifiers/Coordinates.h"
#include "identifiers/RuralPropertyNumbers.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>

namespace quaro::registry {

// The municipalities of the database's IBGE table. A database without the table (a product
// database the module's table has not reached yet) gives an empty table: the CAR is then held to
// its check digit only and no distance is measured.
identifiers::MunicipalityTable leTabelaDeMunicipios();
// The same, read once per database session and shared by the windows and listings (the table is
// reference data that the module never changes).
std::shared_ptr<const identifiers::MunicipalityTable> tabelaDeMunicipios();

// The IBGE code of the city of a postal code, 0 when the code or its city has none.
int municipioDoCep(const QString& cep);

// What a property's row holds of the checked fields.
struct IdentificadoresDaPropriedade {
    QString car;
    QString nirf;
    QString incra;
    QString latitude;
    QString longitude;
    QString uf;         // the state of its postal code's city
    int municipio = 0;  // the IBGE code of that city
};

struct VereditosDaPropriedade {
    identifiers::CarVerdict car;
    identifiers::CibVerdict nirf;
    identifiers::IncraVerdict incra;
    identifiers::CoordinateVerdict coordenadas;

    // Whether a confirmed rule fails for the CAR, the NIRF/CIB or the coordinates (INCRA's rule is
    // not confirmed and never counts).
    bool invalido() const;
    // One line per field among the CAR, the NIRF/CIB and the coordinates that fails a check or
    // warns ("CAR: ...").
    QStringList problemas() const;
};

VereditosDaPropriedade verificaPropriedade(const IdentificadoresDaPropriedade& p,
                                           const identifiers::MunicipalityTable* municipios);

// The short verdicts, in the active language.
QString textoCar(const identifiers::CarVerdict& v);
QString textoNirf(const identifiers::CibVerdict& v);
QString textoIncra(const identifiers::IncraVerdict& v);
// The verdict of the pair as a whole (a slip, outside Brazil, the distance from the seat).
QString textoCoordenadas(const identifiers::CoordinateVerdict& v);

// What one field shows beside it, with the severity its colour follows.
struct VereditoDeCampo {
    QString texto;
    identifiers::Severity gravidade = identifiers::Severity::Empty;
};
// A field of the pair: its reading, or the pair's finding that concerns it.
VereditoDeCampo vereditoLatitude(const identifiers::CoordinateVerdict& v);
VereditoDeCampo vereditoLongitude(const identifiers::CoordinateVerdict& v);

// The colour cue of a verdict: green valid, amber warning, red invalid.
QColor corDoVeredito(identifiers::Severity gravidade);

}  // namespace quaro::registry
