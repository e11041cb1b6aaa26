// The identifiers of a demo property as clerks type them: a NIRF (a few already as alphanumeric
// CIBs), the INCRA code, the CAR number (some in the dotted form of the receipts) and the
// coordinates (decimal degrees with a point or a comma, or degrees, minutes and seconds). A
// handful of properties carry the slips a registry collects: a CAR of the wrong state, a NIRF with
// a wrong check digit, swapped coordinates, a lost minus sign, a point in another state.

#include "identifiers/Municipalities.h"
#include "identifiers/RuralPropertyNumbers.h"
#include "productdb/demo/Catalogue.h"
#include "productdb/demo/Generator.h"

#include <cmath>

namespace productdb::demo {
namespace {

// One property in this many carries each kind of slip, at its own remainder.
constexpr qint64 kSlipEvery = 400;
enum Slip : qint64 {
    kCarOfAnotherState = 37,
    kNirfCheckDigit = 137,
    kAnotherStatesPoint = 187,
    kSwappedCoordinates = 237,
    kLostMinusSign = 337,
};

QString nirfOrCib(Random& rng, bool wrongCheck) {
    static const char16_t base32[] = u"0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    QString seven;
    const bool cib = rng.chance(0.06);
    for (int i = 0; i < 7; ++i) seven += cib ? QChar(base32[rng.below(32)]) : QChar(u'0' + rng.below(10));
    if (seven == QLatin1String("0000000"))
        seven[6] = u'1';
    QChar check = identifiers::cibCheckCharacter(seven);
    if (wrongCheck)
        check = check == u'0' ? QChar(u'1') : QChar(check.unicode() - 1);
    if (cib)
        return seven + u'-' + check;
    return seven.left(1) + u'.' + seven.mid(1, 3) + u'.' + seven.mid(4, 3) + u'-' + check;
}

QString incra(Random& rng) {
    // Digits 6 and 12 are placeholders until the check digits are known.
    QString digits = QStringLiteral("950") + rng.digits(2) + u'0' + rng.digits(5) + u'0' + u'0';
    const QString checks = identifiers::incraCheckDigits(digits);
    digits[5] = checks[0];
    digits[11] = checks[1];
    digits[12] = checks[2];
    return digits.left(3) + u'.' + digits.mid(3, 3) + u'.' + digits.mid(6, 3) + u'.' + digits.mid(9, 3) +
           u'-' + digits.mid(12);
}

QString car(Random& rng, const City& city, bool otherState) {
    QString key;
    for (int i = 0; i < 32; ++i) key.append(QChar(u"0123456789ABCDEF"[rng.below(16)]));
    QString letters = u8(states()[size_t(city.state)].uf);
    if (otherState)
        letters = u8(states()[size_t(city.state + 1) % states().size()].uf);
    // Receipts print the key in groups of four; some clerks copy it so.
    if (rng.chance(0.05))
        for (int at = 28; at > 0; at -= 4) key.insert(at, u'.');
    return letters + u'-' + QString::number(city.ibge) + u'-' + key;
}

// Degrees, minutes and seconds as receipts print them: 09°32'01.12" S.
QString dms(double degrees, QChar positive, QChar negative) {
    const double magnitude = std::fabs(degrees);
    int d = int(magnitude);
    int m = int((magnitude - d) * 60);
    double s = std::round(((magnitude - d) * 60 - m) * 6000) / 100;
    if (s >= 60) {
        s = 0;
        if (++m == 60) {
            m = 0;
            ++d;
        }
    }
    return QStringLiteral("%1°%2'%3\" %4")
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 5, 'f', 2, QLatin1Char('0'))
        .arg(degrees < 0 ? negative : positive);
}

}  // namespace

PropertyIdentifiers propertyIdentifiers(Generator& g, qint64 property, const City& city, double latitude,
                                        double longitude) {
    const qint64 slip = property % kSlipEvery;
    PropertyIdentifiers out;
    out.nirf = g.rng.chance(0.9) ? nirfOrCib(g.rng, slip == kNirfCheckDigit) : QString();
    out.incra = incra(g.rng);
    out.hasCar = g.rng.chance(0.85) || slip == kCarOfAnotherState;
    if (out.hasCar)
        out.car = car(g.rng, city, slip == kCarOfAnotherState);

    if (slip == kAnotherStatesPoint) {
        // The seat of the capital of the next state: a point copied from another property.
        const City& other =
            g.cities[size_t(g.citiesOfState[size_t(city.state + 1) % g.citiesOfState.size()][0])];
        latitude = other.latitude;
        longitude = other.longitude;
    }
    const int form = g.rng.below(100);
    if (form < 15) {
        out.latitude = dms(latitude, u'N', u'S');
        out.longitude = dms(longitude, u'L', u'O');
    } else {
        out.latitude = QString::number(latitude, 'f', 6);
        out.longitude = QString::number(longitude, 'f', 6);
        if (form < 25) {
            out.latitude.replace(u'.', u',');
            out.longitude.replace(u'.', u',');
        }
    }
    if (slip == kSwappedCoordinates)
        std::swap(out.latitude, out.longitude);
    else if (slip == kLostMinusSign)
        out.longitude = QString::number(std::fabs(longitude), 'f', 6);
    return out;
}

}  // namespace productdb::demo
