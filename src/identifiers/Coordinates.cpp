#include "Coordinates.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cmath>

namespace identifiers {
namespace {

constexpr double kLatitudeMin = -33.75, kLatitudeMax = 5.27;
constexpr double kLongitudeMin = -73.99, kLongitudeMax = -32.41;
// Above this a latitude in Brazil can only be a southern one typed without its minus sign.
constexpr double kLatitudeSignLimit = 5.3;

ReadCoordinate unreadable() {
    ReadCoordinate r;
    r.status = ReadCoordinate::Status::Unreadable;
    return r;
}

// One number of degrees, minutes or seconds: digits with an optional decimal point or comma.
std::optional<double> number(const QString& text, bool integral) {
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+([.,][0-9]+)?$"));
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    if (!(integral ? whole : decimal).match(text).hasMatch())
        return std::nullopt;
    return QString(text).replace(u',', u'.').toDouble();
}

struct Candidate {
    double latitude;
    double longitude;
    bool swapped;
    bool latitudeFlipped;
    bool longitudeFlipped;
};

CoordinateFinding slip(const Candidate& c) {
    const bool flipped = c.latitudeFlipped || c.longitudeFlipped;
    if (c.swapped)
        return flipped ? CoordinateFinding::SwappedAndSignLost : CoordinateFinding::Swapped;
    if (c.latitudeFlipped && c.longitudeFlipped)
        return CoordinateFinding::BothSignsLost;
    return c.latitudeFlipped ? CoordinateFinding::LatitudeSignLost : CoordinateFinding::LongitudeSignLost;
}

}  // namespace

ReadCoordinate readCoordinate(const QString& typed) {
    QString text = typed.trimmed().toUpper();
    if (text.isEmpty())
        return {};
    // The marks as keyboards and receipts give them: º and ˚ for degrees, primes, two apostrophes.
    text.replace(u'º', u'°').replace(u'˚', u'°').replace(u'′', u'\'').replace(u'’', u'\'');
    text.replace(u'″', u'"').replace(QStringLiteral("''"), QStringLiteral("\""));

    ReadCoordinate r;
    int sign = 1;
    // One hemisphere letter, before or after the number.
    static const QRegularExpression hemisphere(QStringLiteral("^([NSEWOL])\\s*|\\s*([NSEWOL])$"));
    if (const QRegularExpressionMatch m = hemisphere.match(text); m.hasMatch()) {
        const QChar letter = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).at(0);
        r.axis = letter == u'N' || letter == u'S' ? Axis::Latitude : Axis::Longitude;
        sign = letter == u'S' || letter == u'W' || letter == u'O' ? -1 : 1;
        r.explicitSign = true;
        text.remove(m.capturedStart(), m.capturedLength());
        text = text.trimmed();
    }
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        if (text.startsWith(u'-'))
            sign = -1;  // a minus sign beside an S or W letter means the same
        r.explicitSign = true;
        text = text.mid(1).trimmed();
    }
    // Degrees, then minutes, then seconds, each followed by its mark or a blank.
    static const QRegularExpression part(QStringLiteral("([0-9]+(?:[.,][0-9]+)?)\\s*([°'\"]?)\\s*"));
    QStringList numbers;
    QStringList marks;
    qsizetype at = 0;
    while (at < text.size()) {
        const QRegularExpressionMatch m = part.match(text, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch() || m.capturedLength() == 0)
            return unreadable();
        numbers << m.captured(1);
        marks << m.captured(2);
        at = m.capturedEnd();
    }
    if (numbers.isEmpty() || numbers.size() > 3)
        return unreadable();
    static const QString kMarks[] = {QStringLiteral("°"), QStringLiteral("'"), QStringLiteral("\"")};
    for (qsizetype i = 0; i < marks.size(); ++i)
        if (!marks[i].isEmpty() && marks[i] != kMarks[i])
            return unreadable();
    double value = 0;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // Only the last part may carry decimals.
        const std::optional<double> n = number(numbers[i], i + 1 < numbers.size());
        if (!n || (i > 0 && *n >= 60))
            return unreadable();
        value += *n / std::pow(60.0, double(i));
    }
    if (value > 180)
        return unreadable();
    r.status = ReadCoordinate::Status::Read;
    r.degrees = sign * value;
    return r;
}

bool isInBrazil(double latitude, double longitude) {
    return latitude >= kLatitudeMin && latitude <= kLatitudeMax && longitude >= kLongitudeMin &&
           longitude <= kLongitudeMax && std::fabs(latitude) < std::fabs(longitude);
}

CoordinateVerdict checkCoordinates(const QString& latitude, const QString& longitude,
                                   const MunicipalityTable* table, int municipalityCode) {
    CoordinateVerdict v;
    v.latitude = readCoordinate(latitude);
    v.longitude = readCoordinate(longitude);
    v.municipality = table != nullptr && municipalityCode != 0 ? table->find(municipalityCode) : nullptr;
    const auto done = [&](CoordinateFinding f, Severity s) {
        v.finding = f;
        v.severity = s;
        return v;
    };
    using Status = ReadCoordinate::Status;
    if (v.latitude.status == Status::Unreadable)
        return done(CoordinateFinding::UnreadableLatitude, Severity::Invalid);
    if (v.longitude.status == Status::Unreadable)
        return done(CoordinateFinding::UnreadableLongitude, Severity::Invalid);
    if (v.latitude.status == Status::Empty && v.longitude.status == Status::Empty)
        return v;
    if (v.latitude.status == Status::Empty || v.longitude.status == Status::Empty)
        return done(CoordinateFinding::Incomplete, Severity::Warning);

    const auto distance = [&](double lat, double lon) {
        return v.municipality == nullptr
                   ? -1.0
                   : distanceKm(lat, lon, v.municipality->latitude, v.municipality->longitude);
    };
    // Whether a point is grossly far from the municipality's seat; names the nearer state.
    const auto far = [&](double lat, double lon, QString* nearerState) {
        const double d = distance(lat, lon);
        if (d <= kSeatDistanceToCompareKm)
            return false;
        const Municipality* nearest = table->nearestSeat(lat, lon);
        const bool otherState = nearest != nullptr && nearest->stateCode != v.municipality->stateCode;
        if (otherState && nearerState != nullptr)
            *nearerState = stateLetters(nearest->stateCode);
        return otherState || d > kSeatDistanceMaximumKm;
    };

    // Every slip that brings the pair into Brazil: the fields swapped, a minus sign lost (only
    // where the typed value carried no sign of its own), or both. A hemisphere letter that names
    // the other axis leaves only the swapped readings.
    const double typedLat = v.latitude.degrees, typedLon = v.longitude.degrees;
    const bool lettersSwapped = v.latitude.axis == Axis::Longitude || v.longitude.axis == Axis::Latitude;
    std::vector<Candidate> candidates;
    for (const bool swapped : {false, true}) {
        if (lettersSwapped && !swapped)
            continue;
        const ReadCoordinate& asLat = swapped ? v.longitude : v.latitude;
        const ReadCoordinate& asLon = swapped ? v.latitude : v.longitude;
        for (const bool flipLat : {false, true}) {
            for (const bool flipLon : {false, true}) {
                if ((flipLat && (asLat.explicitSign || asLat.degrees <= 0)) ||
                    (flipLon && (asLon.explicitSign || asLon.degrees <= 0)))
                    continue;
                const Candidate c{flipLat ? -asLat.degrees : asLat.degrees,
                                  flipLon ? -asLon.degrees : asLon.degrees, swapped, flipLat, flipLon};
                if (isInBrazil(c.latitude, c.longitude))
                    candidates.push_back(c);
            }
        }
    }
    const bool asTypedInBrazil = !lettersSwapped && isInBrazil(typedLat, typedLon);
    if (asTypedInBrazil) {
        v.distanceKm = distance(typedLat, typedLon);
        QString nearerState;
        if (v.municipality == nullptr || !far(typedLat, typedLon, &nearerState))
            return done(CoordinateFinding::Valid, Severity::Valid);
        // Far from the seat: a slip that lands near it explains the pair better (a northern
        // latitude of Roraima or Amapá typed for a southern one, the fields swapped).
        for (const Candidate& c : candidates) {
            if (!c.swapped && !c.latitudeFlipped && !c.longitudeFlipped)
                continue;
            if (distance(c.latitude, c.longitude) <= kSeatDistanceToCompareKm) {
                v.suggestedLatitude = c.latitude;
                v.suggestedLongitude = c.longitude;
                v.distanceKm = distance(c.latitude, c.longitude);
                return done(slip(c), Severity::Invalid);
            }
        }
        v.nearestState = nearerState;
        return done(CoordinateFinding::FarFromSeat, Severity::Invalid);
    }
    if (candidates.empty())
        return done(CoordinateFinding::OutsideBrazil, Severity::Invalid);
    // The slip that lands nearest the seat; without a seat, the first (fewest changes).
    const Candidate* best = &candidates.front();
    if (v.municipality != nullptr)
        for (const Candidate& c : candidates)
            if (distance(c.latitude, c.longitude) < distance(best->latitude, best->longitude))
                best = &c;
    v.suggestedLatitude = best->latitude;
    v.suggestedLongitude = best->longitude;
    v.distanceKm = distance(best->latitude, best->longitude);
    return done(slip(*best), Severity::Invalid);
}

}  // namespace identifiers
