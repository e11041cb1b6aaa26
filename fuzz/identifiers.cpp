// A property's identifiers and coordinates as a clerk may type anything into them: every text is
// judged or refused, never crashes; a coordinate read is a finite number of degrees within 180; a
// suggested pair lies in Brazil.

#include "FuzzInput.h"
#include "identifiers/CarNumber.h"
#include "identifiers/Coordinates.h"
#include "identifiers/RuralPropertyNumbers.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QByteArray> parts = fuzz::split(data, size, 2);
    const QString first = QString::fromUtf8(parts[0]);
    const QString second = QString::fromUtf8(parts[1]);

    (void)identifiers::checkCar(first, nullptr, second);
    (void)identifiers::checkCib(first);
    (void)identifiers::checkIncra(first);
    const identifiers::ReadCoordinate r = identifiers::readCoordinate(first);
    if (r.status == identifiers::ReadCoordinate::Status::Read &&
        (!std::isfinite(r.degrees) || std::fabs(r.degrees) > 180))
        std::abort();  // a coordinate read is a number of degrees
    const identifiers::CoordinateVerdict v = identifiers::checkCoordinates(first, second, nullptr, 0);
    if (v.suggestedLatitude && !identifiers::isInBrazil(*v.suggestedLatitude, *v.suggestedLongitude))
        std::abort();  // what a slip undone should read lies in Brazil
    return 0;
}
