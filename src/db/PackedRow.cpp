/*
 * Packs a row of database values into one byte string and reads it back. A Builder appends each
 * value as a tag byte and its payload; a value with no compact form goes to a side list and leaves
 * its index in the bytes. finish() hands over the row and leaves the builder empty for the next
 * one. Reading walks the bytes from the start, skip() passing over columns and decode() rebuilding
 * values, so the writers and both readers must agree on the payload of each tag.
 */
#include "PackedRow.h"

#include <cstring>
#include <limits>

namespace db {
namespace {

enum Tag : char {
    kNull,
    kInt8,
    kInt16,
    kInt32,
    kInt64,
    kDouble,
    kText,
    kBlob,
    kNullDateTime,  // QDateTime()
    kOther          // index into the row's other values
};

template <typename T>
void put(std::string& out, T value) {
    // Bytes go in the machine's own order and without padding, so a value can start at any
    // address; take() therefore copies it out with memcpy instead of casting the pointer.
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T take(const char*& p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    p += sizeof value;
    return value;
}

// Seven bits a byte, lowest first, the high bit set while more follow: 300 is written as 0xAC
// 0x02, and takeLength() adds 0x2C and 2 << 7 back to 300.
void putLength(std::string& out, quint64 n) {
    while (n >= 0x80) {
        out.push_back(char(n | 0x80));
        n >>= 7;
    }
    out.push_back(char(n));
}

quint64 takeLength(const char*& p) {
    quint64 n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*p++);
        n |= quint64(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0)
            return n;
    }
}

// A blob from this size on is kept out of line, as the one QByteArray every reader of the row
// shares: packed, a stored document went through the builder's buffer, the row's copy and a copy
// per read, several times its size at once.
constexpr size_t kOutOfLineBytes = 64 * 1024;

}  // namespace

void PackedRow::Builder::addNull() {
    data_.push_back(kNull);
}

// The smallest width that holds the value is used: 5 takes two bytes with its tag, 300 takes
// three. decode() widens them all back to qlonglong.
void PackedRow::Builder::addInteger(qint64 value) {
    if (value >= std::numeric_limits<qint8>::min() && value <= std::numeric_limits<qint8>::max()) {
        data_.push_back(kInt8);
        put(data_, qint8(value));
    } else if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max()) {
        data_.push_back(kInt16);
        put(data_, qint16(value));
    } else if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max()) {
        data_.push_back(kInt32);
        put(data_, qint32(value));
    } else {
        data_.push_back(kInt64);
        put(data_, value);
    }
}

void PackedRow::Builder::addDouble(double value) {
    data_.push_back(kDouble);
    put(data_, value);
}

void PackedRow::Builder::addSized(char tag, std::string_view bytes) {
    data_.push_back(tag);
    putLength(data_, bytes.size());
    data_.append(bytes.data(), bytes.size());
}

void PackedRow::Builder::addText(std::string_view utf8) {
    addSized(kText, utf8);
}

void PackedRow::Builder::addBlob(std::string_view bytes) {
    // add() keeps a blob of this size as a variant and does not call back here, because both test
    // the same limit; with different limits the two could call each other without end.
    if (bytes.size() >= kOutOfLineBytes)
        return add(QVariant(QByteArray(bytes.data(), qsizetype(bytes.size()))));  // kept as it is
    addSized(kBlob, bytes);
}

void PackedRow::Builder::addDateTime(const QDateTime& value) {
    if (value.isNull())
        data_.push_back(kNullDateTime);
    else
        add(QVariant(value));
}

void PackedRow::Builder::add(const QVariant& value) {
    if (!value.isValid())
        return addNull();
    // An int or a QDate falls through to the side list, which keeps its type; packed as an
    // integer, an int would come back as qlonglong.
    switch (value.typeId()) {
        case QMetaType::LongLong:
            return addInteger(value.toLongLong());
        case QMetaType::Double:
            return addDouble(value.toDouble());
        case QMetaType::QString: {
            const auto* text = static_cast<const QString*>(value.constData());
            if (text->isEmpty())
                break;  // null and empty differ as QStrings; kept as they are
            const QByteArray utf8 = text->toUtf8();
            return addText({utf8.constData(), size_t(utf8.size())});
        }
        case QMetaType::QByteArray: {
            const auto* bytes = static_cast<const QByteArray*>(value.constData());
            if (bytes->isEmpty() || size_t(bytes->size()) >= kOutOfLineBytes)
                break;  // a large one is shared as it is, not copied
            return addBlob({bytes->constData(), size_t(bytes->size())});
        }
        case QMetaType::QDateTime: {
            if (static_cast<const QDateTime*>(value.constData())->isNull())
                return addDateTime(QDateTime());
            break;
        }
        default:
            break;
    }
    data_.push_back(kOther);
    // Written before the push, so the size is the index the value is about to get.
    putLength(data_, others_.size());
    others_.push_back(value);
}

PackedRow PackedRow::Builder::finish() {
    PackedRow row;
    row.data_ = QByteArray(data_.data(), qsizetype(data_.size()));  // exactly its size
    data_.clear();                                                  // keeps the capacity for the next row
    // The exchange empties the builder's list, so indexes start at 0 again for the next row. A row
    // without such values gets no list, and decode() reads the list only after a kOther tag.
    if (!others_.empty())
        row.others_ = std::make_shared<const std::vector<QVariant>>(std::exchange(others_, {}));
    return row;
}

PackedRow PackedRow::pack(const QVector<QVariant>& values) {
    Builder b;
    for (const QVariant& v : values) b.add(v);
    return b.finish();
}

void PackedRow::skip(const char*& p) {
    switch (*p++) {
        case kInt8:
            p += 1;
            break;
        case kInt16:
            p += 2;
            break;
        case kInt32:
            p += 4;
            break;
        case kInt64:
        case kDouble:
            p += 8;
            break;
        case kText:
        case kBlob: {
            const quint64 n = takeLength(p);
            p += n;
            break;
        }
        case kOther:
            takeLength(p);
            break;
        default:
            break;
    }
}

QVariant PackedRow::decode(const char*& p) const {
    switch (*p++) {
        case kInt8:
            return QVariant(qlonglong(take<qint8>(p)));
        case kInt16:
            return QVariant(qlonglong(take<qint16>(p)));
        case kInt32:
            return QVariant(qlonglong(take<qint32>(p)));
        case kInt64:
            return QVariant(qlonglong(take<qint64>(p)));
        case kDouble:
            return QVariant(take<double>(p));
        case kText: {
            const auto n = qsizetype(takeLength(p));
            const QString text = QString::fromUtf8(p, n);
            p += n;
            return QVariant(text);
        }
        case kBlob: {
            const auto n = qsizetype(takeLength(p));
            QByteArray bytes(p, n);
            p += n;
            return QVariant(bytes);
        }
        case kNullDateTime:
            return QVariant(QDateTime());
        case kOther:
            // Copying the variant shares the data of a QByteArray, so a large blob is not
            // duplicated on each read.
            return (*others_)[size_t(takeLength(p))];
        default:
            return {};
    }
}

QVariant PackedRow::value(int column) const {
    const char* p = data_.constData();
    const char* end = p + data_.size();
    // Values differ in width, so reaching a column means passing those before it. A column past
    // the end gives an invalid variant.
    for (int i = 0; i < column && p < end; ++i) skip(p);
    return p < end ? decode(p) : QVariant();
}

QVector<QVariant> PackedRow::values() const {
    QVector<QVariant> out;
    const char* p = data_.constData();
    const char* end = p + data_.size();
    while (p < end) out.append(decode(p));
    return out;
}

}  // namespace db
