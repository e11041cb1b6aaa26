#pragma once
// The IBGE municipality table as the identifier checks read it: the seven-digit code of every
// municipality with its name, state and the coordinates of its seat, the 27 states with their
// two-digit code prefixes, and the IBGE check digit of a municipality code.
//
// The table itself is data (the product database keeps a copy; tests read the published CSV);
// nothing here fetches it.

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace identifiers {

struct Municipality {
    int code = 0;  // seven digits, the last one the check digit
    QString name;
    int stateCode = 0;  // the first two digits of the code (the state's IBGE code)
    double latitude = 0;
    double longitude = 0;
    bool capital = false;
};

// The state's letters ("MT") for its two-digit IBGE code (51), empty when no state has it.
QString stateLetters(int stateCode);
// The two-digit IBGE code of a state's letters (upper case), 0 when the letters name no state.
int stateCode(QStringView letters);
// Every state's two-digit code, in code order.
const std::vector<int>& stateCodes();

// The 7th digit of a municipality code from its first six: weights 1,2,1,2,1,2, a product of 10 or
// more counts as the sum of its digits, check = (10 - sum mod 10) mod 10.
int ibgeCheckDigit(int firstSixDigits);
bool hasValidIbgeCheckDigit(int code);

class MunicipalityTable {
public:
    MunicipalityTable() = default;
    explicit MunicipalityTable(std::vector<Municipality> rows);

    // Reads the published CSV (header with at least codigo_ibge, nome, latitude, longitude,
    // codigo_uf; capital optional; a UTF-8 byte order mark is skipped). Throws std::runtime_error
    // naming the line on a malformed row.
    static MunicipalityTable fromCsv(QByteArrayView csv);

    bool isEmpty() const { return rows_.empty(); }
    size_t size() const { return rows_.size(); }
    const std::vector<Municipality>& rows() const { return rows_; }
    const Municipality* find(int code) const;
    // The seat nearest to a point, null on an empty table.
    const Municipality* nearestSeat(double latitude, double longitude) const;

private:
    std::vector<Municipality> rows_;  // by code
};

// Great-circle distance in kilometres between two points in decimal degrees.
double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace identifiers
