/*
 * Holds the state list, the IBGE check digit, the municipality table read from CSV and the
 * distance measures. The table is built once from its rows, sorted by code, and then only
 * searched: find relies on that order, while nearestSeat walks all rows. Both return pointers into
 * the table's own storage, so the table must outlive them. Bad CSV input ends in an exception
 * rather than a partly filled table.
 */
#include "Municipalities.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace identifiers {
namespace {

struct State {
    int code;
    const char* letters;
};

// The first two digits of every municipality code of a state.
constexpr State kStates[] = {{11, "RO"}, {12, "AC"}, {13, "AM"}, {14, "RR"}, {15, "PA"}, {16, "AP"},
                             {17, "TO"}, {21, "MA"}, {22, "PI"}, {23, "CE"}, {24, "RN"}, {25, "PB"},
                             {26, "PE"}, {27, "AL"}, {28, "SE"}, {29, "BA"}, {31, "MG"}, {32, "ES"},
                             {33, "RJ"}, {35, "SP"}, {41, "PR"}, {42, "SC"}, {43, "RS"}, {50, "MS"},
                             {51, "MT"}, {52, "GO"}, {53, "DF"}};

// The fields of one CSV line; fields may be quoted ("..." with "" inside).
QStringList csvFields(const QString& line) {
    QStringList fields;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // A doubled quote inside quotes is one literal quote: "a""b" reads as a"b. It must be
            // tested before the closing quote, which starts with the same character.
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                current += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last field has no comma after it, so "a,b," gives three fields and an empty line gives
    // one empty field.
    fields << current;
    return fields;
}

[[noreturn]] void malformed(int line, const char* what) {
    throw std::runtime_error("municipality table, line " + std::to_string(line) + ": " + what);
}

}  // namespace

QString stateLetters(int code) {
    for (const State& s : kStates)
        if (s.code == code)
            return QString::fromLatin1(s.letters);
    return {};
}

// Matches upper-case letters exactly; 0 stands for no state, as no entry has that code.
int stateCode(QStringView letters) {
    for (const State& s : kStates)
        if (letters == QLatin1String(s.letters))
            return s.code;
    return 0;
}

const std::vector<int>& stateCodes() {
    static const std::vector<int> codes = [] {
        std::vector<int> out;
        for (const State& s : kStates) out.push_back(s.code);
        return out;
    }();
    return codes;
}

// Works from the last digit to the first with weights 2, 1, 2, 1, 2, 1. For 355030 the products
// are 0, 3, 0, 5, 10 and 3; 10 counts as 1 + 0, the sum is 12 and the check digit 8.
int ibgeCheckDigit(int firstSixDigits) {
    int sum = 0;
    int weight = 2;  // the last of the six digits weighs 2
    for (int rest = firstSixDigits, n = 0; n < 6; ++n, rest /= 10) {
        const int product = (rest % 10) * weight;
        sum += product / 10 + product % 10;
        weight = weight == 2 ? 1 : 2;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
    return (10 - sum % 10) % 10;
}

bool hasValidIbgeCheckDigit(int code) {
    return code >= 1000000 && code <= 9999999 && ibgeCheckDigit(code / 10) == code % 10;
}

MunicipalityTable::MunicipalityTable(std::vector<Municipality> rows) : rows_(std::move(rows)) {
    std::sort(rows_.begin(), rows_.end(),
              [](const Municipality& a, const Municipality& b) { return a.code < b.code; });
}

MunicipalityTable MunicipalityTable::fromCsv(QByteArrayView csv) {
    if (csv.startsWith("\xEF\xBB\xBF"))
        csv = csv.sliced(3);
    // Lines are cut before quotes are read, so a quoted field has to end on its own line.
    const QStringList lines = QString::fromUtf8(csv).split(u'\n');
    if (lines.isEmpty())
        malformed(1, "no header");
    const QStringList header = csvFields(lines.front().trimmed());
    // Columns are found by name, so their order is free and extra ones do no harm. A missing
    // required column throws with its name; a missing optional one gives -1.
    const auto column = [&](const char* name, bool required) {
        const qsizetype at = header.indexOf(QLatin1String(name));
        if (at < 0 && required)
            malformed(1, name);
        return at;
    };
    const qsizetype code = column("codigo_ibge", true), name = column("nome", true),
                    latitude = column("latitude", true), longitude = column("longitude", true),
                    state = column("codigo_uf", true), capital = column("capital", false);
    std::vector<Municipality> rows;
    rows.reserve(size_t(lines.size()));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Trimming also drops the carriage return of CRLF line ends.
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = csvFields(line);
        // Equal counts keep every column index taken from the header within this row's fields.
        if (f.size() != header.size())
            malformed(int(i + 1), "wrong number of fields");
        bool ok[4] = {};
        Municipality m;
        m.code = f[code].toInt(&ok[0]);
        m.name = f[name];
        m.latitude = f[latitude].toDouble(&ok[1]);
        m.longitude = f[longitude].toDouble(&ok[2]);
        m.stateCode = f[state].toInt(&ok[3]);
        m.capital = capital >= 0 && f[capital] == QLatin1String("1");
        // Only the seven-digit range is required of a code; its check digit is not tested here.
        if (!(ok[0] && ok[1] && ok[2] && ok[3]) || m.code < 1000000 || m.code > 9999999)
            malformed(int(i + 1), "unreadable number");
        rows.push_back(std::move(m));
    }
    return MunicipalityTable(std::move(rows));
}

// The binary search gives the first row whose code is not below the wanted one, which still has to
// be compared for equality.
const Municipality* MunicipalityTable::find(int code) const {
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), code,
                                     [](const Municipality& m, int c) { return m.code < c; });
    return it != rows_.end() && it->code == code ? &*it : nullptr;
}

const Municipality* MunicipalityTable::nearestSeat(double latitude, double longitude) const {
    // An equirectangular measure picks the nearest as well as the great circle does at the
    // distances between neighbouring seats, at a fraction of the cost.
    const double shrink = std::cos(latitude * M_PI / 180.0);
    const Municipality* best = nullptr;
    double bestSquare = 0;
    for (const Municipality& m : rows_) {
        const double dy = m.latitude - latitude;
        // A degree of longitude narrows with the cosine of the latitude, to about 0.87 of its
        // equatorial length at 30 degrees south.
        const double dx = (m.longitude - longitude) * shrink;
        const double square = dx * dx + dy * dy;
        // Squares order like the distances themselves, so no root is needed. On a tie the lower
        // code stays, and only an empty table returns null.
        if (best == nullptr || square < bestSquare) {
            best = &m;
            bestSquare = square;
        }
    }
    return best;
}

// Haversine great-circle distance on a sphere of radius 6371 km, with arguments in degrees; one
// degree of latitude comes to about 111.2 km.
double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double radians = M_PI / 180.0;
    const double dLat = (latitude2 - latitude1) * radians;
    const double dLon = (longitude2 - longitude1) * radians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(latitude1 * radians) *
                                                                   std::cos(latitude2 * radians) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    return 6371.0 * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

}  // namespace identifiers
