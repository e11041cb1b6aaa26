/*
 * Reads and writes one column of a query's current row and converts between the stored variant and
 * the type a caller asks for. A Field holds no row data: it passes its index to the Query, so the
 * same object gives other values once the query moves to another row. setValue() turns typed text
 * into the column's type before it reaches the query, and the typed readers convert again on each
 * call.
 */
#include "Field.h"

#include "Errors.h"
#include "Formats.h"
#include "Query.h"

namespace db {

Field::Field(Query& query, int index, ColumnInfo info)
    : query_(query), index_(index), info_(std::move(info)) {}

QVariant Field::value() const {
    return query_.currentValue(index_);
}
bool Field::isNull() const {
    return value().isNull();
}
QString Field::asString() const {
    return valueToText(value());
}

double Field::asFloat() const {
    const QVariant v = value();
    if (v.isNull())
        return 0.0;
    // Only null reads as 0: text that is no number, empty text included, throws.
    if (v.typeId() == QMetaType::QString) {
        if (auto number = parseNumber(v.toString()))
            return *number;
        throw Error(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
    }
    return v.toDouble();
}

qint64 Field::asInteger() const {
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    // Text goes through asFloat(), so with the default decimal comma "10,5" is read as 10.5 and
    // rounds to 11.
    if (v.typeId() == QMetaType::QString)
        return qRound64(asFloat());
    return v.toLongLong();
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    // Three text forms are tried in turn: date and time with the year first, date alone with the
    // year first, then the module's own format. A date alone becomes the start of that day.
    const QString text = v.toString();
    QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!parsed.isValid())
        parsed = QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).startOfDay();
    if (!parsed.isValid())
        parsed = parseDateTime(text).value_or(QDateTime());
    if (!parsed.isValid())
        throw Error(QStringLiteral("'%1' não é uma data válida").arg(text));
    return parsed;
}

QByteArray Field::asBytes() const {
    const QVariant v = value();
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
}

QVariant Field::oldValue() const {
    return query_.startValue(index_);
}

QVariant Field::storedValue() const {
    return query_.storedValue(index_);
}

namespace {

// The type a number or a moment written into a field without one gives it.
FieldType typeOfValue(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
            return FieldType::Float;
        case QMetaType::QDateTime:
        case QMetaType::QDate:
            return FieldType::DateTime;
        default:
            return FieldType::Unknown;
    }
}

}  // namespace

void Field::setValue(const QVariant& input) {
    QVariant v = input;
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        v = QVariant();  // '' is null
    // Parsing comes before writeValue(), so text that cannot be read throws while the row still
    // holds its previous value.
    if (!v.isNull() && v.typeId() == QMetaType::QString) {
        const QString text = v.toString();
        if (info_.type == FieldType::Float || info_.type == FieldType::Integer) {
            auto number = parseNumber(text);
            if (!number)
                throw Error(QStringLiteral("'%1' não é um valor numérico válido").arg(text));
            v = *number;
        } else if (info_.type == FieldType::DateTime) {
            auto date = parseDateTime(text);
            if (!date)
                throw Error(QStringLiteral("'%1' não é uma data válida").arg(text));
            v = *date;
        }
    }
    // A null gives no type, so the field stays Unknown until a number or a date is written; from
    // then on text is parsed to that type. Even an integer makes it Float.
    if (info_.type == FieldType::Unknown)
        info_.type = typeOfValue(v);  // an expression of a list with no rows yet
    query_.writeValue(index_, v);
    if (info_.type == FieldType::Memo || info_.type == FieldType::Blob)
        modified_ = true;
}

QString valueToText(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return formatNumber(v.toDouble());
        case QMetaType::QDateTime:
            return formatDateTime(v.toDateTime());
        case QMetaType::QDate:
            return formatDate(v.toDate());
        default:
            return v.toString();
    }
}

}  // namespace db
