#pragma once
// The number of a property in the rural environmental registry (CAR):
// "UF-MMMMMMM-XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", the state's letters, the seven-digit IBGE code of
// the municipality and a 32-character hexadecimal key. Receipts print the key in groups of four
// separated by dots; the number is read upper-cased, without dots and blanks. The key carries no
// documented check digit and is not checked beyond its form.

#include "Municipalities.h"
#include "Severity.h"

#include <QString>

namespace identifiers {

enum class CarFinding {
    Empty,
    Valid,
    BadForm,                 // not UF-7 digits-32 hexadecimal characters
    MissingHyphens,          // the right characters without the two hyphens
    UnknownState,            // the letters are no state
    StateMismatch,           // the letters are a state, the code's prefix another one
    BadMunicipalityDigit,    // the code is in no table and its IBGE check digit fails
    UnknownMunicipality,     // the code's check digit holds but the table has no such municipality
    OtherStateThanProperty,  // a sound number of another state than the property's
};

struct CarVerdict {
    CarFinding finding = CarFinding::Empty;
    Severity severity = Severity::Empty;
    QString normalised;    // upper case, without dots and blanks
    QString suggestion;    // what the number probably should read, when that can be told
    QString letters;       // the state letters typed
    QString codeState;     // the state of the municipality code's prefix
    int municipality = 0;  // the municipality code typed (0 when unreadable)
    QString municipalityName;
    int expectedDigit = -1;  // the IBGE check digit the code should end in
};

QString normaliseCar(const QString& typed);

// Checks a CAR number. `table` (may be null or empty) gives the municipalities; without it the
// municipality code is held to its check digit only. `propertyState` (may be empty) is the state
// of the property's postal code: a sound number of another state warns.
CarVerdict checkCar(const QString& typed, const MunicipalityTable* table, const QString& propertyState = {});

}  // namespace identifiers
