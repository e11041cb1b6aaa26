#pragma once
// The latitude and longitude of a property as clerks type them: decimal degrees with a point or a
// comma, or degrees, minutes and seconds as receipts print them (09°32'01.12" S, 62°26'14.8" O;
// O is "oeste", W and L/E are read too). Each is read to decimal degrees, and the pair is checked
// for lying in Brazil, for the slips that put it elsewhere (the two fields swapped, a lost minus
// sign) and against the seat of the property's municipality.

#include "Municipalities.h"
#include "Severity.h"

#include <QString>
#include <optional>

namespace identifiers {

// What a hemisphere letter says about the axis of a value.
enum class Axis { Unknown, Latitude, Longitude };

struct ReadCoordinate {
    enum class Status { Empty, Read, Unreadable };
    Status status = Status::Empty;
    double degrees = 0;         // negative for south and west
    Axis axis = Axis::Unknown;  // from the hemisphere letter, if one was typed
    bool explicitSign = false;  // the sign was typed (a minus sign or a hemisphere letter)
};

ReadCoordinate readCoordinate(const QString& typed);

enum class CoordinateFinding {
    Empty,               // neither field typed
    Valid,               // in Brazil, and near the municipality's seat when that is known
    Incomplete,          // only one of the two typed
    UnreadableLatitude,  // not a number of degrees, or minutes or seconds of 60 or more
    UnreadableLongitude,
    Swapped,           // each field holds the other's value
    LatitudeSignLost,  // a minus sign missing
    LongitudeSignLost,
    BothSignsLost,
    SwappedAndSignLost,
    OutsideBrazil,  // no slip explains the pair
    FarFromSeat,    // in Brazil, but grossly far from the municipality's seat
};

struct CoordinateVerdict {
    CoordinateFinding finding = CoordinateFinding::Empty;
    Severity severity = Severity::Empty;
    ReadCoordinate latitude;
    ReadCoordinate longitude;
    // What the pair probably should read (the slip undone), for the slips.
    std::optional<double> suggestedLatitude;
    std::optional<double> suggestedLongitude;
    // The property's municipality and the distance of the point (as read, or as suggested for a
    // slip) from its seat; -1 when either is unknown.
    const Municipality* municipality = nullptr;
    double distanceKm = -1;
    // FarFromSeat: the state of the seat nearest to the point, when it is another one.
    QString nearestState;
};

// Mainland Brazil with its oceanic islands, and the rule that holds at every seat: the latitude's
// magnitude is below the longitude's.
bool isInBrazil(double latitude, double longitude);

// Checks the pair. `table` (may be null) and `municipalityCode` (0: unknown) give the seat.
CoordinateVerdict checkCoordinates(const QString& latitude, const QString& longitude,
                                   const MunicipalityTable* table, int municipalityCode);

// Beyond this distance from its municipality's seat a point is looked at twice: it is a finding
// when the seat nearest to it is of another state.
inline constexpr double kSeatDistanceToCompareKm = 250;
// Beyond this no municipality reaches: a finding whatever the nearest seat.
inline constexpr double kSeatDistanceMaximumKm = 800;

}  // namespace identifiers
