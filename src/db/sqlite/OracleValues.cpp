/*
 * Reads SQLite values the way Oracle would and turns a date written under an Oracle mask into the
 * fixed-width stored form. Numbers become text held by the ValueText object, while text and blobs
 * are viewed in place in SQLite's memory. The UTF-8 helpers count lead bytes, so their positions
 * are characters and not bytes. The date reader walks mask and input with two separate positions,
 * gathers the fields in DateParts, and checks their ranges after both have been read.
 */
#include "OracleValues.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace db::sqlite::oracle {

bool isNullish(sqlite3_value* v) {
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL)
        return true;
    return (type == SQLITE_TEXT || type == SQLITE_BLOB) && sqlite3_value_bytes(v) == 0;
}

std::string oracleNumberText(double d) {
    // A NaN fails both comparisons and so falls through to the last form.
    if (!std::isfinite(d))
        return d > 0 ? "~" : (d < 0 ? "-~" : "NaN");  // Oracle's BINARY_DOUBLE forms
    // The bound stays under the long long maximum of about 9.22e18, because casting a larger
    // double would be undefined. Larger whole numbers go through the digit path below.
    if (d == std::trunc(d) && std::fabs(d) < 9.0e18)
        return std::to_string(static_cast<long long>(d));
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string sci(buf, r.ptr);  // shortest round trip: "-1.2345e-05"
    const size_t e = sci.find('e');
    const int exponent = std::stoi(sci.substr(e + 1));
    // The digits are collected without sign or point, and the exponent then decides where the
    // point goes: 12.5 arrives as "1.25e+01", giving digits "125" and exponent 1.
    std::string digits;
    bool negative = false;
    for (size_t i = 0; i < e; ++i) {
        if (sci[i] == '-')
            negative = true;
        if (sci[i] >= '0' && sci[i] <= '9')
            digits += sci[i];
    }
    // Beyond 40 places the scientific text is returned as it is, which keeps the zero padding
    // below bounded.
    if (exponent > 40 || exponent < -40)
        return std::string(buf, r.ptr);
    std::string out = negative ? "-" : "";
    // With a negative exponent, no zero is written before the point: -0.05 is "-5e-02", so one
    // zero is padded and the result is "-.05".
    if (exponent < 0) {
        out += '.';
        out.append(size_t(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t intDigits = size_t(exponent) + 1;
        // Fewer digits than integer places means a large whole number: 1e20 has the digit "1" and
        // 21 places, so 20 zeros follow.
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits);
            out += '.';
            out += digits.substr(intDigits);
        }
    }
    return out;
}

// For numbers the view points into buffer_, and for text or blobs into memory owned by SQLite, so
// it must not outlive this object or the sqlite3_value. NULL leaves the view empty.
ValueText::ValueText(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            buffer_ = std::to_string(sqlite3_value_int64(v));
            view_ = buffer_;
            break;
        case SQLITE_FLOAT:
            buffer_ = oracleNumberText(sqlite3_value_double(v));
            view_ = buffer_;
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // The pointer is fetched before the byte count because reading the text may convert
            // its encoding, which changes the length. An empty blob gives a null pointer, replaced
            // below by "".
            const auto* p = reinterpret_cast<const char*>(
                sqlite3_value_type(v) == SQLITE_TEXT ? sqlite3_value_text(v) : sqlite3_value_blob(v));
            view_ = std::string_view(p ? p : "", size_t(sqlite3_value_bytes(v)));
            break;
        }
        default:
            break;
    }
}

// Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte "é" adds one.
qsizetype utf8Length(std::string_view s) {
    qsizetype n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// In "éa", index 1 gives byte offset 2. An index at or past the end gives the size in bytes, so
// the result can be passed to substr.
size_t utf8Offset(std::string_view s, qsizetype index) {
    if (index <= 0)
        return 0;
    qsizetype seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == index)
                return i;
            ++seen;
        }
    }
    return s.size();
}

namespace {

// A -1 marks a field that the input did not give, which is told apart from a 0 that it did give.
struct DateParts {
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
    int hour12 = -1;
    int meridian = 0;  // 0 none, 1 AM, 2 PM
};

// Reads up to `maxDigits` digits at `pos`; false when there is no digit.
bool readNumber(const QString& s, qsizetype& pos, int maxDigits, int& value, int& count) {
    value = 0;
    count = 0;
    while (pos < s.size() && count < maxDigits && s[pos].isDigit()) {
        value = value * 10 + s[pos].digitValue();
        ++pos;
        ++count;
    }
    return count > 0;
}

}  // namespace

QString oracleToDate(const QString& textIn, const QString& maskIn, const QDate& now, QString& error) {
    const QString text = textIn.trimmed();
    QString mask = maskIn;
    if (mask.isEmpty()) {
        // The length test comes first so that the two index reads stay inside short input.
        const bool stored = text.size() >= 10 && text[4] == u'-' && text[7] == u'-';
        mask = stored ? QStringLiteral("YYYY-MM-DD HH24:MI:SS") : QStringLiteral("DD/MM/YYYY HH24:MI:SS");
    }
    const QString m = mask.toUpper();
    DateParts d;
    qsizetype tp = 0;
    qsizetype mp = 0;
    auto skipSeparators = [&] {
        while (tp < text.size() && !text[tp].isLetterOrNumber()) ++tp;
    };
    struct Element {
        const char* name;
        int digits;
    };
    // The first match wins, so a longer name must stand before its own prefix: with HH ahead of
    // HH24, the "24" would be left in the mask and rejected.
    static const Element elements[] = {{"HH24", 2}, {"HH12", 2}, {"YYYY", 4}, {"RRRR", 4},
                                       {"YY", 2},   {"RR", 2},   {"MM", 2},   {"DD", 2},
                                       {"HH", 2},   {"MI", 2},   {"SS", 2}};
    while (mp < m.size()) {
        const QChar c = m[mp];
        if (!c.isLetterOrNumber()) {
            if (c == u'"') {  // quoted literal text in the mask
                const qsizetype close = m.indexOf(u'"', mp + 1);
                const qsizetype len = close < 0 ? m.size() - mp - 1 : close - mp - 1;
                // Quoted text is passed over by length without being compared, so tp may end up
                // beyond the input; later reads test for that. An unclosed quote takes the rest of
                // the mask.
                tp += len;
                mp = close < 0 ? m.size() : close + 1;
                continue;
            }
            // Oracle matches any punctuation in the input against punctuation in the mask.
            ++mp;
            skipSeparators();
            continue;
        }
        if (m.mid(mp, 2) == QStringLiteral("FX")) {
            mp += 2;
            continue;
        }
        // Either marker in the mask accepts either word in the input.
        if (m.mid(mp, 2) == QStringLiteral("AM") || m.mid(mp, 2) == QStringLiteral("PM")) {
            mp += 2;
            skipSeparators();
            const QString word = text.mid(tp, 2).toUpper();
            if (tp >= text.size())
                continue;
            if (word == QStringLiteral("AM") || word == QStringLiteral("PM")) {
                d.meridian = word == QStringLiteral("AM") ? 1 : 2;
                tp += 2;
            } else {
                error = QStringLiteral("ORA-01855: AM/A.M. or PM/P.M. required");
                return {};
            }
            continue;
        }
        const Element* found = nullptr;
        for (const Element& e : elements) {
            if (m.mid(mp, qsizetype(qstrlen(e.name))) == QLatin1String(e.name)) {
                found = &e;
                break;
            }
        }
        if (!found) {
            error = QStringLiteral("ORA-01821: date format not recognized");
            return {};
        }
        const QLatin1String name(found->name);
        mp += name.size();
        skipSeparators();
        if (tp >= text.size())
            continue;  // input ended: the rest takes its defaults
        int value = 0;
        int count = 0;
        // The digit limit is what separates fields written without punctuation: "20240305" under
        // YYYYMMDD reads 2024, then 03, then 05.
        if (!readNumber(text, tp, found->digits, value, count)) {
            error =
                QStringLiteral("ORA-01858: a non-numeric character was found where a numeric was expected");
            return {};
        }
        if (name == QLatin1String("YYYY") || name == QLatin1String("RRRR")) {
            // With RRRR, one or two digits choose the century by value: 49 becomes 2049 and 50
            // becomes 1950. Longer years are taken as written.
            d.year = (count <= 2 && name == QLatin1String("RRRR"))
                         ? (value < 50 ? 2000 + value : 1900 + value)
                         : value;
        } else if (name == QLatin1String("YY")) {
            d.year = now.year() / 100 * 100 + value;
        } else if (name == QLatin1String("RR")) {
            d.year = value < 50 ? 2000 + value : 1900 + value;
        } else if (name == QLatin1String("MM")) {
            d.month = value;
        } else if (name == QLatin1String("DD")) {
            d.day = value;
        } else if (name == QLatin1String("HH24")) {
            d.hour = value;
        } else if (name == QLatin1String("HH") || name == QLatin1String("HH12")) {
            d.hour12 = value;
        } else if (name == QLatin1String("MI")) {
            d.minute = value;
        } else if (name == QLatin1String("SS")) {
            d.second = value;
        }
    }
    // Trailing punctuation is tolerated, but any letter or digit left over is an error.
    skipSeparators();
    if (tp < text.size()) {
        error = QStringLiteral("ORA-01830: date format picture ends before converting entire input string");
        return {};
    }
    if (d.hour12 >= 0) {
        if (d.hour12 < 1 || d.hour12 > 12) {
            error = QStringLiteral("ORA-01849: hour must be between 1 and 12");
            return {};
        }
        // The modulo turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and 3
        // PM is 15. A 12-hour field replaces an HH24 value, and without a marker it counts as
        // morning.
        d.hour = d.hour12 % 12 + (d.meridian == 2 ? 12 : 0);
    }
    const int year = d.year < 0 ? now.year() : d.year;
    const int month = d.month < 0 ? now.month() : d.month;
    const int day = d.day < 0 ? 1 : d.day;
    // The order matters: year and month must be valid before QDate is asked for the month's
    // length. 29 February 2023 passes the test against 31 and fails the one against 28.
    if (year < 1 || year > 9999) {
        error = QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    } else if (month < 1 || month > 12) {
        error = QStringLiteral("ORA-01843: not a valid month");
    } else if (day < 1 || day > 31) {
        error = QStringLiteral("ORA-01847: day of month must be between 1 and last day of month");
    } else if (day > QDate(year, month, 1).daysInMonth()) {
        error = QStringLiteral("ORA-01839: date not valid for month specified");
    } else if (d.hour > 23) {
        error = QStringLiteral("ORA-01850: hour must be between 0 and 23");
    } else if (d.minute > 59) {
        error = QStringLiteral("ORA-01851: minutes must be between 0 and 59");
    } else if (d.second > 59) {
        error = QStringLiteral("ORA-01852: seconds must be between 0 and 59");
    }
    // The error text itself is the failure flag and is not cleared on entry, so the caller must
    // pass it in empty.
    if (!error.isEmpty())
        return {};
    // Zero padding gives each field a fixed width, so comparing the stored texts also compares the
    // dates.
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(d.hour, 2, 10, QLatin1Char('0'))
        .arg(d.minute, 2, 10, QLatin1Char('0'))
        .arg(d.second, 2, 10, QLatin1Char('0'));
}

}  // namespace db::sqlite::oracle
