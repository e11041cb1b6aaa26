/*
 * Turns parameter values into the arrays libpq takes and turns the text cells of a result back
 * into values. On the way out, each parameter gets its text or bytes plus a type, and
 * compareOldValuesAsRead may then retype some of them before they are sent. On the way back,
 * fieldType, readValue and packValue branch on the column's type OID, and their cases must agree.
 * Cells are parsed as the server's text format, so results have to be requested in that format. No
 * state is kept between calls.
 */
#include "PostgresValues.h"

#include "db/BoundNumber.h"
#include "db/SqlLexer.h"

#include <libpq-fe.h>
#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace db::postgres {
namespace {

// Type OIDs of the server's built-in types (pg_type.h).
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700,
};

// Drops fractions of a second and writes no zone, so the server takes the clock time exactly as
// the value shows it.
QByteArray dateText(const QDateTime& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
}

}  // namespace

// Without a precision, to_chars yields the fewest digits that round-trip, whatever the locale. It
// may choose exponent form (1e+100), which NUMERIC also accepts, and 64 bytes hold any double in
// this form.
QByteArray shortestText(double d) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, d);
    return QByteArray(buffer, int(r.ptr - buffer));
}

BoundParams bindParams(const std::vector<const QVariant*>& values) {
    BoundParams p;
    const size_t n = values.size();
    // Sized once before the loop: the pointers in `values` refer to these byte arrays, so neither
    // the vector nor its elements may change while the parameters are in use.
    p.storage.resize(n);
    p.types.assign(n, 0);
    p.values.assign(n, nullptr);
    p.lengths.assign(n, 0);
    p.formats.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const QVariant& v = *values[i];
        // A skipped parameter keeps its null pointer, which libpq sends as NULL, and type 0.
        if (v.isNull() || !v.isValid())
            continue;
        QByteArray& s = p.storage[i];
        const BoundNumber number = boundNumber(v);
        switch (number.kind) {
            case BoundNumber::Kind::Integer:
                s = QByteArray::number(number.integer);
                p.types[i] = kInt8;
                break;
            case BoundNumber::Kind::Unsigned:
                s = QByteArray::number(number.unsignedValue);
                // Values above 9223372036854775807 do not fit a signed 64-bit integer, so unsigned
                // ones go as NUMERIC.
                p.types[i] = kNumeric;
                break;
            case BoundNumber::Kind::Real:
                s = shortestText(number.real);
                p.types[i] = kNumeric;
                break;
            case BoundNumber::Kind::NotANumber:
                switch (v.typeId()) {
                    case QMetaType::QDateTime:
                        s = dateText(v.toDateTime());
                        p.types[i] = kTimestamp;
                        break;
                    case QMetaType::QDate:
                        s = dateText(v.toDate().startOfDay());
                        p.types[i] = kTimestamp;
                        break;
                    case QMetaType::QByteArray:
                        s = v.toByteArray();
                        p.types[i] = kBytea;
                        // Raw bytes go in binary format, without escaping. They may contain zeros,
                        // so the server relies on the length set below.
                        p.formats[i] = 1;
                        break;
                    default:
                        s = v.toString().toUtf8();
                        if (s.isEmpty())
                            continue;  // '' is NULL
                        break;         // text: typed by where the statement uses it
                }
                break;
        }
        p.values[i] = s.constData();
        p.lengths[i] = int(s.size());
    }
    return p;
}

// Uses column metadata alone, so it also works on a result without rows. A NUMERIC column is Float
// even though readValue returns its integral cells as integers.
FieldType fieldType(const pg_result* result, int column) {
    switch (PQftype(result, column)) {
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid:
        case kBool:
            return FieldType::Integer;
        case kFloat4:
        case kFloat8:
        case kNumeric:
            return FieldType::Float;
        case kText:
            return PQftable(result, column) != InvalidOid ? FieldType::Memo : FieldType::Text;
        case kBytea:
            return FieldType::Blob;
        case kDate:
        case kTimestamp:
        case kTimestampTz:
            return FieldType::DateTime;
        case kVarchar:
        case kBpchar:
        default:
            return FieldType::Text;
    }
}

QString columnName(const pg_result* result, int column) {
    return QString::fromUtf8(PQfname(result, column));
}

QVariant readValue(const pg_result* result, int row, int column) {
    if (PQgetisnull(result, row, column))
        return {};
    const char* text = PQgetvalue(result, row, column);
    const int length = PQgetlength(result, row, column);
    switch (PQftype(result, column)) {
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid: {
            qlonglong value = 0;
            std::from_chars(text, text + length, value);
            return QVariant(value);
        }
        case kBool:
            return QVariant(qlonglong(text[0] == 't' ? 1 : 0));
        case kNumeric: {
            // Integral values (keys, codes, flags: most of a listing) as integers, read in place.
            const char* end = text + length;
            // "12.00" has only zeros after the point and becomes the integer 12; "12.50" becomes
            // the double 12.5. With no point the range is empty and counts as integral.
            const char* point = std::find(text, end, '.');
            const bool integral =
                std::all_of(point == end ? end : point + 1, end, [](char c) { return c == '0'; });
            if (integral) {
                qlonglong whole = 0;
                // Fails for a whole number beyond 64 bits, such as 99999999999999999999, and for
                // NaN; both then fall through to the double below.
                if (std::from_chars(text, point, whole).ec == std::errc())
                    return QVariant(whole);
            }
            double d = 0;
            std::from_chars(text, end, d);
            return QVariant(d);
        }
        case kFloat4:
        case kFloat8:
            return QVariant(QByteArray::fromRawData(text, length).toDouble());
        case kBytea: {
            size_t size = 0;
            // libpq allocates the decoded buffer, so the bytes are copied into `out` before it is
            // released with PQfreemem.
            unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
            QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(size));
            PQfreemem(bytes);
            return QVariant(out);
        }
        case kDate:
            return QVariant(QDate::fromString(QString::fromLatin1(text, length), QStringLiteral("yyyy-MM-dd"))
                                .startOfDay());
        case kTimestamp:
        case kTimestampTz: {
            // "yyyy-MM-dd hh:mm:ss[.ffffff][+zz]": Oracle's DATE keeps whole seconds.
            return QVariant(QDateTime::fromString(QString::fromLatin1(text, std::min(length, 19)),
                                                  QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        }
        default: {
            if (length == 0)
                return {};  // Oracle has no empty text
            return QVariant(QString::fromUtf8(text, length));
        }
    }
}

void compareOldValuesAsRead(BoundParams& bound, const QStringList& names) {
    for (size_t i = 0; i < bound.types.size() && i < size_t(names.size()); ++i) {
        // Only the declared type changes; the text stays, and the server parses it back to the
        // same double. Integers bound as 64-bit, NULLs and other types are left alone.
        if (bound.types[i] == kNumeric && foldName(names[qsizetype(i)]).startsWith(QLatin1String("OLD_")))
            bound.types[i] = kFloat8;
    }
}

void packValue(const pg_result* result, int row, int column, PackedRow::Builder& into) {
    if (PQgetisnull(result, row, column)) {
        into.addNull();
        return;
    }
    switch (PQftype(result, column)) {
        case kVarchar:
        case kBpchar:
        case kText: {
            const int length = PQgetlength(result, row, column);
            if (length == 0)
                into.addNull();  // Oracle has no empty text
            else
                into.addText(std::string_view(PQgetvalue(result, row, column), size_t(length)));
            return;
        }
        default: {
            // The packed form follows the value, not the column: in one NUMERIC column, "12.00" is
            // packed as an integer and "12.50" as a double. Dates and bytes take the general path.
            const QVariant value = readValue(result, row, column);
            if (value.typeId() == QMetaType::LongLong)
                into.addInteger(value.toLongLong());
            else if (value.typeId() == QMetaType::Double)
                into.addDouble(value.toDouble());
            else
                into.add(value);
        }
    }
}

}  // namespace db::postgres
