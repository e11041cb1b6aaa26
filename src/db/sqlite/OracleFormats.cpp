/*
 * Converts numbers and dates to and from text under Oracle's format models. A number stays a
 * string of decimal digits throughout, split at the point, so no binary rounding enters.
 * formatNumber and parseNumber first let readModel count the positions of the model, then walk the
 * model or the text character by character and compare digit counts with those positions.
 * formatDate cuts its model into elements from a table and prints each from the date. The
 * functions that take a model put Oracle's message into their error argument, which the caller has
 * to test, since an empty result alone does not mean failure.
 */
#include "OracleFormats.h"

#include <algorithm>
#include <array>

namespace db::sqlite::oracle {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Brings a number to one form: no leading zeros before the point, no trailing zeros after it, no
// sign on a zero. 007.50 becomes 7 and 5, and 0.00 becomes two empty strings. formatNumber relies
// on this when it takes the length of the integer digits as the positions they need.
void normalize(DecimalDigits& d) {
    const size_t first = d.integer.find_first_not_of('0');
    d.integer.erase(0, first == std::string::npos ? d.integer.size() : first);
    const size_t last = d.fraction.find_last_not_of('0');
    d.fraction.erase(last == std::string::npos ? 0 : last + 1);
    if (d.isZero())
        d.negative = false;
}

QString invalidModel() {
    return QStringLiteral("ORA-01481: invalid number format model");
}

QString invalidNumber() {
    return QStringLiteral("ORA-01722: invalid number");
}

// A number format model without its FM: where its digits stand.
struct NumberModel {
    QString body;
    bool fillMode = false;
    qsizetype decimalAt = -1;  // index in body of '.' or D
    int integerPositions = 0;
    int fractionPositions = 0;
    int firstZero = 0;  // first integer position printed even when it is a leading zero
    bool hasGroups = false;
};

bool readModel(const QString& model, NumberModel& m) {
    m.body = model;
    if (m.body.startsWith(QLatin1String("FM"), Qt::CaseInsensitive)) {
        m.fillMode = true;
        m.body = m.body.mid(2);
    }
    // -1 stands for "no 0 seen yet" while the loop runs. Without a 0 it becomes integerPositions,
    // a position the integer part never reaches, so no leading zero is forced.
    m.firstZero = -1;
    for (qsizetype i = 0; i < m.body.size(); ++i) {
        const QChar c = m.body[i].toUpper();
        if (c == u'9' || c == u'0') {
            if (m.decimalAt < 0) {
                if (c == u'0' && m.firstZero < 0)
                    m.firstZero = m.integerPositions;
                ++m.integerPositions;
            } else {
                ++m.fractionPositions;
            }
        } else if (c == u'.' || c == u'D') {
            if (m.decimalAt >= 0)
                return false;
            m.decimalAt = i;
        } else if (c == u',' || c == u'G') {
            if (m.decimalAt >= 0 || m.integerPositions == 0)
                return false;
            m.hasGroups = true;
        } else {
            return false;
        }
    }
    if (m.firstZero < 0)
        m.firstZero = m.integerPositions;
    return m.integerPositions + m.fractionPositions > 0;
}

// Oracle's case of a name by the case of the element written: "MON" JAN, "Mon" Jan, "mon" jan.
QString cased(const QString& name, const QString& element) {
    // Expects an element that is not empty and a name in capitals. Only the first two characters
    // of the element count, so "A.m." prints in capitals: its second character is a point.
    if (element[0].isLower())
        return name.toLower();
    if (element.size() > 1 && element[1].isLower())
        return name.left(1) + name.mid(1).toLower();
    return name;
}

// Indexed by month - 1; the first three letters also serve as the MON abbreviation.
const std::array<const char*, 12> kMonths = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                             "MAY",       "JUNE",     "JULY",     "AUGUST",
                                             "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
// Sunday comes first because dayOfWeek returns 1 for it.
const std::array<const char*, 7> kDays = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                          "THURSDAY", "FRIDAY", "SATURDAY"};
// Names are padded to the longest of their kind, unless in fill mode.
constexpr int kMonthWidth = 9;
// WEDNESDAY is the longest day name, as SEPTEMBER is the longest month name, both 9 letters.
constexpr int kDayWidth = 9;

// Date elements, longer before their prefixes.
const std::array<const char*, 25> kDateElements = {
    "HH24", "HH12", "YYYY", "RRRR", "A.M.", "P.M.", "MONTH", "DDD", "YYY", "MON", "DAY", "HH", "MI",
    "SS",   "MM",   "DD",   "YY",   "RR",   "DY",   "AM",    "PM",  "FM",  "Y",   "D",   "Q"};

// 7 in width 2 gives 07, or 7 in fill mode. A value longer than the width is not cut.
QString number(qint64 value, int width, bool fill) {
    const QString digits = QString::number(value);
    return fill ? digits : digits.rightJustified(width, u'0');
}

}  // namespace

// Works on the digits as one string: point is where the fraction starts, keep how many digits
// survive. 12.345 to 2 places has point 2 and keep 4; the next digit, 5, raises 1234 to 1235, so
// 12.35. The sign is not looked at, so halves move away from zero. Negative places cut to the left
// of the point.
DecimalDigits DecimalDigits::rounded(qint64 places, bool truncate) const {
    std::string all = integer + fraction;
    qint64 point = qint64(integer.size());
    qint64 keep = point + places;
    if (keep >= qint64(all.size()))
        return *this;
    // The cut lies more than one digit before the first one, so even rounding cannot leave
    // anything: 12 to -3 places is 0.
    if (keep < 0)
        return {};
    std::string kept = all.substr(0, size_t(keep));
    if (!truncate && all[size_t(keep)] >= '5') {
        qint64 i = qint64(kept.size()) - 1;
        while (i >= 0 && kept[size_t(i)] == '9') kept[size_t(i--)] = '0';
        // All kept digits were 9, or none was kept, and the carry needs a new digit in front.
        // 99.96 to 1 place turns 999 into 1000 with point 3, which is 100. 67 to -2 places keeps
        // nothing, becomes 1 with point 3, and the padding below makes it 100.
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++point;
            ++keep;
        } else {
            ++kept[size_t(i)];
        }
    }
    // Zeros take the place of digits cut before the point: 1234 to -2 places keeps 12 and becomes
    // 1200.
    if (keep < point)
        kept.append(size_t(point - keep), '0');
    DecimalDigits out;
    out.negative = negative;
    out.integer = kept.substr(0, size_t(point));
    out.fraction = kept.substr(size_t(point));
    normalize(out);
    return out;
}

std::string DecimalDigits::text() const {
    if (isZero())
        return "0";
    // A normalized number below 1 has no integer digits, so one half is written .5 and its
    // negative -.5, without a zero before the point.
    std::string out = negative ? "-" : "";
    out += integer;
    if (!fraction.empty())
        out += '.' + fraction;
    return out;
}

// Accepts blanks around the number, a sign, digits with an optional point and an optional
// exponent. Nothing else may remain, and out is written only on success.
bool readDecimal(std::string_view s, DecimalDigits& out) {
    size_t i = 0;
    auto blank = [&](size_t k) {
        return k < s.size() && (s[k] == ' ' || s[k] == '\t' || s[k] == '\n' || s[k] == '\r');
    };
    while (blank(i)) ++i;
    size_t end = s.size();
    while (end > i && blank(end - 1)) --end;
    DecimalDigits d;
    if (i < end && (s[i] == '-' || s[i] == '+'))
        d.negative = s[i++] == '-';
    bool any = false;
    while (i < end && isDigit(s[i])) {
        d.integer += s[i++];
        any = true;
    }
    if (i < end && s[i] == '.') {
        ++i;
        while (i < end && isDigit(s[i])) {
            d.fraction += s[i++];
            any = true;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (!any)
        return false;
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (s[i] == '-' || s[i] == '+'))
            negativeExponent = s[i++] == '-';
        if (i >= end || !isDigit(s[i]))
            return false;
        // The cap keeps the int from overflowing on a long run of exponent digits and bounds the
        // zeros added below.
        int exponent = 0;
        while (i < end && isDigit(s[i])) exponent = std::min(exponent * 10 + (s[i++] - '0'), 100000);
        if (exponent > 200 && !negativeExponent)
            return false;  // past any NUMBER
        std::string all = d.integer + d.fraction;
        // The exponent only moves the point, with zeros filling the gap. 1.5e3 has digits 15 and
        // point 4, so they grow to 1500. 1.5e-3 has point -2, so two zeros go in front and the
        // fraction becomes 0015.
        qint64 point = qint64(d.integer.size()) + (negativeExponent ? -exponent : exponent);
        if (point < 0) {
            all.insert(0, size_t(-point), '0');
            point = 0;
        }
        if (point > qint64(all.size()))
            all.append(size_t(point - qint64(all.size())), '0');
        d.integer = all.substr(0, size_t(point));
        d.fraction = all.substr(size_t(point));
    }
    if (i != end)
        return false;
    normalize(d);
    out = d;
    return true;
}

// Rounds to the fraction positions of the model, lays the integer digits right-aligned into its
// positions, then adds the fraction and the sign. Outside fill mode the result is one character
// longer than the model, the extra one being for the sign.
QString formatNumber(const DecimalDigits& value, const QString& model, QString& error) {
    NumberModel m;
    if (!readModel(model, m)) {
        error = invalidModel();
        return {};
    }
    // The sign is later taken from r, not from value: -0.4 under 99 rounds to 0 and prints without
    // a minus. Rounding comes before the width test because it can add a digit, as 99.6 under 99
    // becomes 100 and prints as ###.
    const DecimalDigits r = value.rounded(m.fractionPositions, false);
    if (qsizetype(r.integer.size()) > m.integerPositions)
        return QString(m.body.size() + 1, u'#');
    // Integer positions left over before the first digit. 12 under 0999 has offset 2, and as
    // firstZero is 0, both are printed as 0; under 9999 they are blanks.
    const int offset = m.integerPositions - int(r.integer.size());
    QString out;
    int position = 0;
    bool started = false;
    // Index in out of the last integer position, which is not always its last character, because a
    // group mark may follow.
    qsizetype lastDigit = -1;
    const qsizetype integerEnd = m.decimalAt < 0 ? m.body.size() : m.decimalAt;
    for (qsizetype i = 0; i < integerEnd; ++i) {
        const QChar c = m.body[i].toUpper();
        if (c == u'9' || c == u'0') {
            if (position >= offset) {
                out += QChar::fromLatin1(r.integer[size_t(position - offset)]);
                started = true;
            } else if (position >= m.firstZero) {
                out += u'0';
                started = true;
            } else {
                out += u' ';
            }
            lastDigit = out.size() - 1;
            ++position;
        } else {
            // A group mark before the first printed digit turns into a blank, which keeps the
            // width: 12 under 9,999 gets four blanks, sign place included.
            out += started ? QChar::fromLatin1(kGroupSeparator) : QChar(u' ');
        }
    }
    // A zero without fraction positions still shows its units digit.
    if (!started && m.fractionPositions == 0 && lastDigit >= 0)
        out[lastDigit] = u'0';
    if (m.decimalAt >= 0) {
        out += QChar::fromLatin1(kDecimalSeparator);
        // The fraction has at most fractionPositions digits after rounding, so this only pads. The
        // loop below takes one digit per model character, as readModel lets nothing but 9 and 0
        // follow the point.
        std::string fraction = r.fraction;
        fraction.resize(size_t(m.fractionPositions), '0');
        int k = 0;
        for (qsizetype i = m.decimalAt + 1; i < m.body.size(); ++i)
            out += QChar::fromLatin1(fraction[size_t(k++)]);
        // The separator itself stays: 5 under FM99.99 loses both zeros but keeps the decimal
        // separator.
        if (m.fillMode) {
            // Fill mode drops the trailing zeros that 9s print; 0s keep theirs.
            for (qsizetype i = m.body.size() - 1; i > m.decimalAt && m.body[i] == u'9' && out.endsWith(u'0');
                 --i)
                out.chop(1);
        }
    }
    // The minus goes directly before the first printed character, after the blanks: -5 under 999
    // is two blanks and -5. A positive number gets a blank instead, so both have the same width.
    if (r.negative) {
        qsizetype first = 0;
        while (first < out.size() && out[first] == u' ') ++first;
        out.insert(first, u'-');
    } else {
        out.prepend(u' ');
    }
    return m.fillMode ? out.trimmed() : out;
}

// Reads text under a model that sets limits rather than exact places. A separator counts only if
// the model has one, and group separators are skipped wherever they stand after the first integer
// digit. out is written only on success.
bool parseNumber(const QString& text, const QString& model, DecimalDigits& out, QString& error) {
    NumberModel m;
    if (!readModel(model, m)) {
        error = invalidModel();
        return false;
    }
    const QString s = text.trimmed();
    DecimalDigits d;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        d.negative = s[i++] == u'-';
    bool fraction = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            (fraction ? d.fraction : d.integer) += char(c.unicode());
        } else if (c == QChar::fromLatin1(kDecimalSeparator) && !fraction && m.decimalAt >= 0) {
            fraction = true;
        } else if (c == QChar::fromLatin1(kGroupSeparator) && !fraction && m.hasGroups &&
                   !d.integer.empty()) {
            continue;
        } else {
            error = invalidNumber();
            return false;
        }
    }
    // Digits are counted before normalize, so leading zeros use up positions: 007 does not fit 99.
    if ((d.integer.empty() && d.fraction.empty()) || qsizetype(d.integer.size()) > m.integerPositions ||
        qsizetype(d.fraction.size()) > m.fractionPositions) {
        error = invalidNumber();
        return false;
    }
    normalize(d);
    out = d;
    return true;
}

// Takes quoted text, punctuation or one element per round. For 2024-03-05, "DD Month" gives 05 and
// March padded to 9 characters, while "FMDD Month" gives 5 March.
QString formatDate(const OracleDate& date, const QString& model, QString& error) {
    QString out;
    bool fill = false;
    qsizetype i = 0;
    while (i < model.size()) {
        const QChar c = model[i];
        if (c == u'"') {
            const qsizetype end = model.indexOf(u'"', i + 1);
            if (end < 0) {
                error = QStringLiteral("ORA-01821: date format not recognized");
                return {};
            }
            out += model.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (QStringLiteral(" -/,.;:").contains(c)) {
            out += c;
            ++i;
            continue;
        }
        QString element;
        // The first match wins, so the order of the table decides: DDD is taken whole instead of
        // as DD and D. element keeps the spelling of the model, from which cased takes the case of
        // the name.
        for (const char* e : kDateElements) {
            const QLatin1String name(e);
            if (model.mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                element = model.mid(i, name.size());
                break;
            }
        }
        if (element.isEmpty()) {
            error = QStringLiteral("ORA-01821: date format not recognized");
            return {};
        }
        i += element.size();
        const QString e = element.toUpper();
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const int hour12 = date.hour % 12 == 0 ? 12 : date.hour % 12;
        // FM prints nothing; it switches padding off for the elements after it, and a second FM
        // switches it on again.
        if (e == QStringLiteral("FM")) {
            fill = !fill;
        } else if (e == QStringLiteral("YYYY") || e == QStringLiteral("RRRR")) {
            out += number(date.year, 4, fill);
        } else if (e == QStringLiteral("YYY")) {
            out += number(date.year % 1000, 3, fill);
        } else if (e == QStringLiteral("YY") || e == QStringLiteral("RR")) {
            out += number(date.year % 100, 2, fill);
        } else if (e == QStringLiteral("Y")) {
            out += number(date.year % 10, 1, fill);
        } else if (e == QStringLiteral("MM")) {
            out += number(date.month, 2, fill);
        } else if (e == QStringLiteral("DD")) {
            out += number(date.day, 2, fill);
        } else if (e == QStringLiteral("DDD")) {
            out += number(dayOfYear(date), 3, fill);
        } else if (e == QStringLiteral("D")) {
            out += number(dayOfWeek(date), 1, fill);
        } else if (e == QStringLiteral("Q")) {
            out += number((date.month - 1) / 3 + 1, 1, fill);
        } else if (e == QStringLiteral("HH24")) {
            out += number(date.hour, 2, fill);
        } else if (e == QStringLiteral("HH") || e == QStringLiteral("HH12")) {
            out += number(hour12, 2, fill);
        } else if (e == QStringLiteral("MI")) {
            out += number(date.minute, 2, fill);
        } else if (e == QStringLiteral("SS")) {
            out += number(date.second, 2, fill);
        } else if (e == QStringLiteral("AM") || e == QStringLiteral("PM")) {
            // The hour decides which half of the day is printed, not whether the model says AM or
            // PM.
            out += cased(QLatin1String(date.hour < 12 ? "AM" : "PM"), element);
        } else if (e == QStringLiteral("A.M.") || e == QStringLiteral("P.M.")) {
            out += cased(QLatin1String(date.hour < 12 ? "A.M." : "P.M."), element);
        } else if (e == QStringLiteral("MONTH")) {
            const QString name = cased(QLatin1String(kMonths[size_t(date.month - 1)]), element);
            out += fill ? name : name.leftJustified(kMonthWidth);
        } else if (e == QStringLiteral("MON")) {
            out += cased(QLatin1String(kMonths[size_t(date.month - 1)]).left(3), element);
        } else if (e == QStringLiteral("DAY")) {
            const QString name = cased(QLatin1String(kDays[size_t(dayOfWeek(date) - 1)]), element);
            out += fill ? name : name.leftJustified(kDayWidth);
        } else if (e == QStringLiteral("DY")) {
            out += cased(QLatin1String(kDays[size_t(dayOfWeek(date) - 1)]).left(3), element);
        }
    }
    return out;
}

}  // namespace db::sqlite::oracle
