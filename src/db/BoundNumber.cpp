/*
 * Sorts a bound value by its QVariant type into a signed integer, an unsigned integer, a real or
 * not a number, and moves whole-valued floating point over to the integer side.
 */
#include "BoundNumber.h"

#include <cmath>

namespace db {

BoundNumber boundNumber(const QVariant& value) {
    BoundNumber n;
    if (value.isNull() || !value.isValid())
        return n;
    switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Char:
            n.kind = BoundNumber::Kind::Integer;
            n.integer = value.toLongLong();
            break;
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            n.kind = BoundNumber::Kind::Unsigned;
            n.unsignedValue = value.toULongLong();
            break;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = value.toDouble();
            // The bound sits just below 2^53 (about 9.007e15), so the cast to qint64 is exact:
            // 12.0 becomes the integer 12, while 12.5 and 1e16 stay Real.
            if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
                n.kind = BoundNumber::Kind::Integer;
                n.integer = qint64(d);
            } else {
                n.kind = BoundNumber::Kind::Real;
                n.real = d;
            }
            break;
        }
        default:
            break;
    }
    return n;
}

}  // namespace db
