// Coordinates as typed: decimal degrees and degrees-minutes-seconds read to decimal degrees, the
// pair in Brazil, swapped fields and lost minus signs named, the distance from the seat of the
// property's municipality.
#include "MunicipalityData.h"
#include "identifiers/Coordinates.h"

using namespace identifiers;
using identifiers_test::municipalities;

namespace {
constexpr int kSorriso = 5107925;   // seat -12.5425, -55.7211
constexpr int kBoaVista = 1400100;  // seat 2.82384, -60.6753 (north of the equator)
}  // namespace

TEST(ReadCoordinate, Cases) {
    using Status = ReadCoordinate::Status;
    const struct {
        const char* typed;
        Status status;
        double degrees;
        Axis axis;
    } cases[] = {
        {"", Status::Empty, 0, Axis::Unknown},
        {"-12.5425", Status::Read, -12.5425, Axis::Unknown},
        {"-12,5425", Status::Read, -12.5425, Axis::Unknown},
        {"12.5", Status::Read, 12.5, Axis::Unknown},
        {"+12.5", Status::Read, 12.5, Axis::Unknown},
        // The receipts' forms.
        {"09°32'01.12\" S", Status::Read, -(9 + 32 / 60.0 + 1.12 / 3600), Axis::Latitude},
        {"62°26'14.8\" O", Status::Read, -(62 + 26 / 60.0 + 14.8 / 3600), Axis::Longitude},
        {"62°26'14.8\" W", Status::Read, -(62 + 26 / 60.0 + 14.8 / 3600), Axis::Longitude},
        {"62°26'14,8\"W", Status::Read, -(62 + 26 / 60.0 + 14.8 / 3600), Axis::Longitude},
        {"s 9º 32' 1.12''", Status::Read, -(9 + 32 / 60.0 + 1.12 / 3600), Axis::Latitude},
        {"9 32 1.12 S", Status::Read, -(9 + 32 / 60.0 + 1.12 / 3600), Axis::Latitude},
        {"-9°32.5'", Status::Read, -(9 + 32.5 / 60.0), Axis::Unknown},
        {"2°49' N", Status::Read, 2 + 49 / 60.0, Axis::Latitude},
        {"35° L", Status::Read, 35, Axis::Longitude},
        // Minutes and seconds stay below 60; only the last part carries decimals.
        {"09°60'01\" S", Status::Unreadable, 0, Axis::Unknown},
        {"09°32'61\" S", Status::Unreadable, 0, Axis::Unknown},
        {"09.5°32' S", Status::Unreadable, 0, Axis::Unknown},
        {"09'32° S", Status::Unreadable, 0, Axis::Unknown},
        {"abc", Status::Unreadable, 0, Axis::Unknown},
        {"-12.5.3", Status::Unreadable, 0, Axis::Unknown},
        {"S", Status::Unreadable, 0, Axis::Unknown},
        {"1°2'3\"4", Status::Unreadable, 0, Axis::Unknown},
        {"200", Status::Unreadable, 0, Axis::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ReadCoordinate r = readCoordinate(QString::fromUtf8(c.typed));
        EXPECT_EQ(r.status, c.status);
        if (c.status == Status::Read) {
            EXPECT_NEAR(r.degrees, c.degrees, 1e-9);
            EXPECT_EQ(r.axis, c.axis);
        }
    }
}

TEST(Coordinates, PairCases) {
    const struct {
        const char* latitude;
        const char* longitude;
        int municipality;
        CoordinateFinding finding;
        Severity severity;
        double suggestedLatitude, suggestedLongitude;  // 0: no suggestion
    } cases[] = {
        {"", "", kSorriso, CoordinateFinding::Empty, Severity::Empty, 0, 0},
        {"-12.55", "", kSorriso, CoordinateFinding::Incomplete, Severity::Warning, 0, 0},
        {"-12.55", "-55.70", kSorriso, CoordinateFinding::Valid, Severity::Valid, 0, 0},
        {"12°33'00\" S", "55°42'00\" O", kSorriso, CoordinateFinding::Valid, Severity::Valid, 0, 0},
        {"-12,55", "-55,70", 0, CoordinateFinding::Valid, Severity::Valid, 0, 0},
        {"x", "-55.70", kSorriso, CoordinateFinding::UnreadableLatitude, Severity::Invalid, 0, 0},
        {"-12.55", "55°99'", kSorriso, CoordinateFinding::UnreadableLongitude, Severity::Invalid, 0, 0},
        // The fields swapped, by magnitude and by hemisphere letters.
        {"-55.70", "-12.55", kSorriso, CoordinateFinding::Swapped, Severity::Invalid, -12.55, -55.70},
        {"55°42' O", "12°33' S", kSorriso, CoordinateFinding::Swapped, Severity::Invalid, -12.55, -55.70},
        {"-55.70", "-12.55", 0, CoordinateFinding::Swapped, Severity::Invalid, -12.55, -55.70},
        // Lost minus signs.
        {"-12.55", "55.70", kSorriso, CoordinateFinding::LongitudeSignLost, Severity::Invalid, -12.55,
         -55.70},
        {"12.55", "-55.70", kSorriso, CoordinateFinding::LatitudeSignLost, Severity::Invalid, -12.55, -55.70},
        {"12.55", "55.70", kSorriso, CoordinateFinding::BothSignsLost, Severity::Invalid, -12.55, -55.70},
        {"55.70", "12.55", kSorriso, CoordinateFinding::SwappedAndSignLost, Severity::Invalid, -12.55,
         -55.70},
        // North of the equator a positive latitude is right; the lost sign shows only against the
        // seat.
        {"2.80", "-60.70", kBoaVista, CoordinateFinding::Valid, Severity::Valid, 0, 0},
        {"2.80", "-55.70", kSorriso, CoordinateFinding::FarFromSeat, Severity::Invalid, 0, 0},
        {"12.55", "-55.70", 0, CoordinateFinding::LatitudeSignLost, Severity::Invalid, -12.55, -55.70},
        // A latitude with an explicit sign keeps it.
        {"+12.55", "-55.70", 0, CoordinateFinding::OutsideBrazil, Severity::Invalid, 0, 0},
        // Far away in the Pacific, in Asia: no slip brings them to Brazil. (A point whose swap
        // lands in Brazil is named swapped, wherever it was.)
        {"-40.0", "-80.0", kSorriso, CoordinateFinding::OutsideBrazil, Severity::Invalid, 0, 0},
        {"60.0", "100.0", kSorriso, CoordinateFinding::OutsideBrazil, Severity::Invalid, 0, 0},
        {"-40.0", "-20.0", kSorriso, CoordinateFinding::Swapped, Severity::Invalid, -20.0, -40.0},
        // In Brazil, but in another state than the municipality's (Goiânia for Sorriso).
        {"-16.68", "-49.26", kSorriso, CoordinateFinding::FarFromSeat, Severity::Invalid, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " / " + c.longitude);
        const CoordinateVerdict v = checkCoordinates(
            QString::fromUtf8(c.latitude), QString::fromUtf8(c.longitude), &municipalities(), c.municipality);
        EXPECT_EQ(v.finding, c.finding);
        EXPECT_EQ(v.severity, c.severity);
        EXPECT_EQ(v.suggestedLatitude.has_value(), c.suggestedLatitude != 0);
        if (v.suggestedLatitude && c.suggestedLatitude != 0) {
            EXPECT_NEAR(*v.suggestedLatitude, c.suggestedLatitude, 1e-9);
            EXPECT_NEAR(*v.suggestedLongitude, c.suggestedLongitude, 1e-9);
        }
    }
}

TEST(Coordinates, TheDistanceFromTheSeatIsMeasuredAndAGrossMismatchNamed) {
    CoordinateVerdict v =
        checkCoordinates(QStringLiteral("-12.55"), QStringLiteral("-55.70"), &municipalities(), kSorriso);
    ASSERT_NE(v.municipality, nullptr);
    EXPECT_EQ(v.municipality->name, QStringLiteral("Sorriso"));
    EXPECT_NEAR(v.distanceKm, 2.5, 1.5);
    // 200 km from the seat and still nearer its own state's seats: a large municipality, no finding.
    v = checkCoordinates(QStringLiteral("-11.0"), QStringLiteral("-56.5"), &municipalities(), kSorriso);
    EXPECT_EQ(v.finding, CoordinateFinding::Valid);
    EXPECT_GT(v.distanceKm, 150);
    // Goiânia's coordinates for a property of Sorriso: another state.
    v = checkCoordinates(QStringLiteral("-16.68"), QStringLiteral("-49.26"), &municipalities(), kSorriso);
    EXPECT_EQ(v.finding, CoordinateFinding::FarFromSeat);
    EXPECT_EQ(v.nearestState, QStringLiteral("GO"));
    EXPECT_GT(v.distanceKm, 600);
    // Without a known municipality there is nothing to compare with.
    v = checkCoordinates(QStringLiteral("-16.68"), QStringLiteral("-49.26"), &municipalities(), 9999999);
    EXPECT_EQ(v.finding, CoordinateFinding::Valid);
    EXPECT_LT(v.distanceKm, 0);
}

TEST(Coordinates, EverySeatIsAValidPointOfItsMunicipalityAndItsSwapIsNamed) {
    for (const Municipality& m : municipalities().rows()) {
        const QString lat = QString::number(m.latitude, 'f', 6), lon = QString::number(m.longitude, 'f', 6);
        ASSERT_EQ(checkCoordinates(lat, lon, &municipalities(), m.code).finding, CoordinateFinding::Valid)
            << m.code;
        ASSERT_EQ(checkCoordinates(lon, lat, &municipalities(), m.code).finding, CoordinateFinding::Swapped)
            << m.code;
    }
}
