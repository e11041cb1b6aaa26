#pragma once
// The number a bound value carries, as every engine receives it. Keys and codes travel through the
// windows as floating point; an integral one (within the doubles' exact range) goes to the engine
// as an integer, so "code || ' - '" reads "12 - " as on the product's server.

#include <QVariant>

namespace db {

struct BoundNumber {
    enum class Kind { NotANumber, Integer, Unsigned, Real };
    Kind kind = Kind::NotANumber;
    qint64 integer = 0;         // Integer
    quint64 unsignedValue = 0;  // Unsigned: an unsigned type's value, which may not fit an integer
    double real = 0;            // Real: not integral, out of the exact range, infinite or NaN
};

// NotANumber for a null value and for what is not a number (texts, dates, bytes).
BoundNumber boundNumber(const QVariant& value);

}  // namespace db
