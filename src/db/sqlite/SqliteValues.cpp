/*
 * Carries values between QVariant and SQLite: into statement parameters and function results, and
 * out of function arguments. Numbers are settled first through boundNumber(), and only what it
 * calls NotANumber goes on to the switch on the variant's type. numberKind() repeats the decisions
 * of bindValue() without a statement, so a change to what binds as NULL or as a number belongs in
 * both. The last functions start from SQLite's text: a column's declaration, or a stored date.
 */
#include "SqliteValues.h"

#include "db/BoundNumber.h"

#include <sqlite3.h>

#include <QDateTime>
#include <algorithm>

#include <cmath>
#include <cstring>

namespace db::sqlite {

int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, BlobBinding blobs) {
    if (value.isNull() || !value.isValid())
        return sqlite3_bind_null(stmt, index);
    const BoundNumber number = boundNumber(value);
    switch (number.kind) {
        case BoundNumber::Kind::Integer:
            return sqlite3_bind_int64(stmt, index, number.integer);
        case BoundNumber::Kind::Unsigned:
            return sqlite3_bind_int64(stmt, index, qint64(number.unsignedValue));
        case BoundNumber::Kind::Real:
            return sqlite3_bind_double(stmt, index, number.real);
        case BoundNumber::Kind::NotANumber:
            break;
    }
    switch (value.typeId()) {
        case QMetaType::QDateTime: {
            const QByteArray text =
                value.toDateTime().toString(QString::fromLatin1(kDateTimeFormat)).toUtf8();
            return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        case QMetaType::QDate: {
            // startOfDay() gives a bare date the same 19-character form as a date with a time: 5
            // March 2024 is bound as "2024-03-05 00:00:00" where that day begins at midnight.
            const QByteArray text =
                value.toDate().startOfDay().toString(QString::fromLatin1(kDateTimeFormat)).toUtf8();
            return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        case QMetaType::QByteArray: {
            if (blobs == BlobBinding::Lend) {
                // The variant keeps the bytes until the statement is finalised.
                const auto* bytes = static_cast<const QByteArray*>(value.constData());
                return sqlite3_bind_blob64(stmt, index, bytes->constData(), sqlite3_uint64(bytes->size()),
                                           SQLITE_STATIC);
            }
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                       SQLITE_TRANSIENT);
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            if (text.isEmpty())
                return sqlite3_bind_null(stmt, index);  // '' is NULL
            return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

// Has to classify a value as bindValue() would bind it: an integer 0 gives Zero, 7 gives Other, an
// empty text gives Null and "abc" gives None.
NumberKind numberKind(const QVariant& value) {
    const BoundNumber number = boundNumber(value);
    switch (number.kind) {
        case BoundNumber::Kind::Integer:
            return number.integer == 0 ? NumberKind::Zero : NumberKind::Other;
        case BoundNumber::Kind::Unsigned:
            return number.unsignedValue == 0 ? NumberKind::Zero : NumberKind::Other;
        case BoundNumber::Kind::Real:
            // NaN is tested first because it does not equal 0 and would otherwise come out as
            // Other.
            if (std::isnan(number.real))
                return NumberKind::Null;  // binds as NULL
            return number.real == 0 ? NumberKind::Zero : NumberKind::Other;
        case BoundNumber::Kind::NotANumber:
            break;
    }
    // As bindValue() decides what binds as NULL.
    if (value.isNull() || !value.isValid())
        return NumberKind::Null;
    switch (value.typeId()) {
        case QMetaType::QDateTime:
        case QMetaType::QDate:
        case QMetaType::QByteArray:
            // Dates and blobs are None whatever they hold: an empty byte array does not become
            // NULL as an empty text does.
            return NumberKind::None;
        default:
            return value.toString().isEmpty() ? NumberKind::Null : NumberKind::None;
    }
}

// Goes by the storage class of the argument, so a date comes out as its text. Text and blobs are
// copied into the variant, since SQLite's pointers do not outlast the function call.
QVariant argumentValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_value_int64(value)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_value_double(value));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                              sqlite3_value_bytes(value)));
        case SQLITE_BLOB:
            return QVariant(
                QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)));
        default:
            return QVariant();
    }
}

// Makes exactly one sqlite3_result call on each path. An empty text becomes NULL here too, so a
// function's result follows the same Oracle rule as a bound parameter.
void setResult(sqlite3_context* context, const QVariant& value) {
    if (value.isNull() || !value.isValid()) {
        sqlite3_result_null(context);
        return;
    }
    // A number as it would be bound (BoundNumber): an integral double is an integer.
    const BoundNumber number = boundNumber(value);
    switch (number.kind) {
        case BoundNumber::Kind::Integer:
            sqlite3_result_int64(context, number.integer);
            return;
        case BoundNumber::Kind::Unsigned:
            sqlite3_result_int64(context, qint64(number.unsignedValue));
            return;
        case BoundNumber::Kind::Real:
            sqlite3_result_double(context, number.real);
            return;
        case BoundNumber::Kind::NotANumber:
            break;
    }
    switch (value.typeId()) {
        case QMetaType::QDateTime: {
            const QByteArray text =
                value.toDateTime().toString(QString::fromLatin1(kDateTimeFormat)).toUtf8();
            sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            return;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            if (text.isEmpty())
                sqlite3_result_null(context);
            else
                sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

FieldType typeFromDeclaration(const char* declaredType) {
    if (declaredType == nullptr || *declaredType == '\0')
        return FieldType::Unknown;
    // The first match wins, so the order counts: "LONG VARCHAR" is Memo through LONG before CHAR
    // is looked for, while "varchar2(60)" passes the memo, blob and date tests and ends as Text.
    const QByteArray t = QByteArray(declaredType).toUpper();
    if (t.contains("CLOB") || t.contains("LONG") || t == "MEMO")
        return FieldType::Memo;
    if (t.contains("BLOB") || t.contains("RAW"))
        return FieldType::Blob;
    if (t.startsWith("DATE") || t.startsWith("TIMESTAMP"))
        return FieldType::DateTime;
    if (t.contains("CHAR") || t.contains("TEXT"))
        return FieldType::Text;
    // These names must match whole: "INTEGER" is Integer, but "NUMBER(10)" and "INT(4)" fall
    // through to Float.
    if (t == "INTEGER" || t == "INT" || t == "SMALLINT" || t == "BIGINT")
        return FieldType::Integer;
    return FieldType::Float;  // NUMBER, NUMERIC, REAL, FLOAT, DECIMAL
}

// Tests the shape, not the ranges: "2024-13-45" passes, and parseDateTime() then returns an
// invalid value for it.
bool looksLikeDateTime(const char* s, int n) {
    if (n != 10 && n != 19)
        return false;
    static const char kShape[] = "dddd-dd-dd dd:dd:dd";
    for (int i = 0; i < n; ++i) {
        const bool digit = s[i] >= '0' && s[i] <= '9';
        // A 'd' asks for a digit, anything else for that very character. With n = 10 the loop
        // stops before the blank at index 10, so a bare date is held against "dddd-dd-dd".
        if (kShape[i] == 'd' ? !digit : s[i] != kShape[i])
            return false;
    }
    return true;
}

QDateTime parseDateTime(const QString& text) {
    // The stored form read digit by digit: Qt's format parser costs several times the rest of a
    // row. Anything else, and a time the clocks skip, goes through the parser as before.
    if (text.size() == 19) {
        // Reads `count` digits from position `at`, or gives -1 at the first other character:
        // digits(5, 2) of "2024-03-05 14:07:09" is 3.
        const auto digits = [&](int at, int count) {
            int n = 0;
            for (int i = at; i < at + count; ++i) {
                const char16_t c = text[i].unicode();
                if (c < u'0' || c > u'9')
                    return -1;
                n = n * 10 + (c - u'0');
            }
            return n;
        };
        const int parts[] = {digits(0, 4),  digits(5, 2),  digits(8, 2),
                             digits(11, 2), digits(14, 2), digits(17, 2)};
        const QDate date(parts[0], parts[1], parts[2]);
        const QTime time(parts[3], parts[4], parts[5]);
        // The test for negative parts is needed beside isValid(): QDate accepts negative years, so
        // the -1 of an unreadable year would pass as one. The separators, which digits() never
        // looked at, are compared here.
        if (std::all_of(std::begin(parts), std::end(parts), [](int n) { return n >= 0; }) &&
            text[4] == u'-' && text[7] == u'-' && text[10] == u' ' && text[13] == u':' && text[16] == u':' &&
            date.isValid() && time.isValid()) {
            const QDateTime local(date, time);
            // A local time inside the gap of a clock change can come back moved; comparing it with
            // what was read catches that and leaves the text to the parser below.
            if (local.isValid() && local.date() == date && local.time() == time)
                return local;
        }
    }
    if (text.size() == 10)
        return QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).startOfDay();
    // Text of another length, or one that does not fit the format, gives an invalid QDateTime and
    // no exception, so the caller has to test isValid().
    return QDateTime::fromString(text, QString::fromLatin1(kDateTimeFormat));
}

}  // namespace db::sqlite
