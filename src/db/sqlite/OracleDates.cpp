/*
 * Reads and writes the stored date text and does calendar arithmetic on it. Day and time steps go
 * through a count of seconds from 0001-01-01 00:00:00, so carries over midnight, month ends and
 * year ends come out of the count; month steps work on year * 12 + month instead. A result can
 * land outside years 1 to 9999, so addDays, addMonths and truncDate test it with inRange and
 * report the failure to their caller.
 */
#include "OracleDates.h"

#include <cmath>
#include <cstdio>

namespace db::sqlite::oracle {
namespace {

constexpr qint64 kDay = 86400;

// Days from 0001-01-01 of a civil date (Howard Hinnant's days_from_civil, shifted).
qint64 daysFromCivil(int y, int m, int d) {
    // The year is counted from March, so that a leap day falls at its very end; January and
    // February belong to the year before. For 0001-01-01 y becomes 0 and both doy and doe are 306,
    // which the last line takes off again.
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0001-01-01 is day 0
}

// Inverse of daysFromCivil, with the same March-based year and eras of 400 years. Day 0 becomes
// 306, which gives yoe 0, mp 10, d 1 and m 1. January and February add the year back, so m must be
// set before y.
void civilFromDays(qint64 z, int& y, int& m, int& d) {
    z += 306;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

// Does not check the length of s; readStoredDate has done so before it calls.
bool digits(std::string_view s, size_t at, size_t n, int& out) {
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

bool isLastDay(const OracleDate& d) {
    return d.day == daysInMonth(d.year, d.month);
}

}  // namespace

bool readStoredDate(std::string_view s, OracleDate& out) {
    if (s.size() != 10 && s.size() != 19)
        return false;
    OracleDate d;
    if (!digits(s, 0, 4, d.year) || s[4] != '-' || !digits(s, 5, 2, d.month) || s[7] != '-' ||
        !digits(s, 8, 2, d.day))
        return false;
    if (s.size() == 19 && (s[10] != ' ' || !digits(s, 11, 2, d.hour) || s[13] != ':' ||
                           !digits(s, 14, 2, d.minute) || s[16] != ':' || !digits(s, 17, 2, d.second)))
        return false;
    // The month is tested before daysInMonth, which uses it as an index. 2023-02-29 fails here,
    // 2024-02-29 passes.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysInMonth(d.year, d.month) || d.hour > 23 ||
        d.minute > 59 || d.second > 59)
        return false;
    out = d;
    return true;
}

std::string storedDateText(const OracleDate& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return buf;
}

qint64 toSeconds(const OracleDate& d) {
    return daysFromCivil(d.year, d.month, d.day) * kDay + d.hour * 3600 + d.minute * 60 + d.second;
}

OracleDate fromSeconds(qint64 seconds) {
    // Division truncates toward zero, so a negative count needs a borrow: -1 gives days 0 and rest
    // -1, corrected to day -1 and 86399, the last second of the day before.
    qint64 days = seconds / kDay;
    qint64 rest = seconds % kDay;
    if (rest < 0) {
        rest += kDay;
        --days;
    }
    OracleDate d;
    civilFromDays(days, d.year, d.month, d.day);
    d.hour = int(rest / 3600);
    d.minute = int(rest / 60 % 60);
    d.second = int(rest % 60);
    return d;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

int dayOfWeek(const OracleDate& d) {
    // 0001-01-01 was a Monday.
    const qint64 days = daysFromCivil(d.year, d.month, d.day);
    // Adding 7 keeps the remainder non-negative for days before day 0. Day 0 itself gives 1 + 1 =
    // 2, Monday.
    return int(((days + 1) % 7 + 7) % 7) + 1;
}

int dayOfYear(const OracleDate& d) {
    return int(daysFromCivil(d.year, d.month, d.day) - daysFromCivil(d.year, 1, 1)) + 1;
}

QString yearRangeError() {
    return QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
}

bool inRange(const OracleDate& d) {
    return d.year >= 1 && d.year <= 9999;
}

bool addDays(const OracleDate& d, double days, OracleDate& out) {
    // Rounding absorbs the binary error of fractions such as 1.0 / 24, which has to give 3600
    // seconds. The test below refuses NaN and infinity and keeps the cast to qint64 within its
    // range.
    const double seconds = std::round(days * double(kDay));
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12 * double(kDay))
        return false;
    out = fromSeconds(toSeconds(d) + qint64(seconds));
    return inRange(out);
}

double daysBetween(const OracleDate& a, const OracleDate& b) {
    return double(toSeconds(a) - toSeconds(b)) / double(kDay);
}

bool addMonths(const OracleDate& d, qint64 months, OracleDate& out) {
    // A move of more than 10000 years leaves years 1 to 9999 from any date within them.
    if (months > 12 * 10000 || months < -12 * 10000)
        return false;
    // 2024-01 plus 1 month gives index 24289: year 2024, remainder 1, so February. A negative
    // index needs floor division, hence the - 11.
    const qint64 index = qint64(d.year) * 12 + (d.month - 1) + months;
    out = d;
    out.year = int(index >= 0 ? index / 12 : (index - 11) / 12);
    out.month = int(index - qint64(out.year) * 12) + 1;
    if (!inRange(out))
        return false;
    // 2024-01-31 plus 1 month becomes 29 February, and 2024-02-29 plus 1 month 31 March. truncDate
    // passes one object as both d and out, so d already shows the new month here; its day is 1
    // then, and neither test applies.
    const int last = daysInMonth(out.year, out.month);
    if (isLastDay(d) || out.day > last)
        out.day = last;
    return true;
}

double monthsBetween(const OracleDate& a, const OracleDate& b) {
    const double months = double(a.year - b.year) * 12 + double(a.month - b.month);
    // Time of day plays no part in these two cases: 2024-03-31 and 2024-02-29 are exactly 1 month
    // apart.
    if (a.day == b.day || (isLastDay(a) && isLastDay(b)))
        return months;
    // Oracle counts the rest in months of 31 days, time of day included.
    const double dayA = a.day + (a.hour * 3600 + a.minute * 60 + a.second) / double(kDay);
    const double dayB = b.day + (b.hour * 3600 + b.minute * 60 + b.second) / double(kDay);
    // At midnight, 2024-03-15 and 2024-02-10 give 1 + 5 / 31, about 1.161.
    return months + (dayA - dayB) / 31.0;
}

OracleDate lastDay(const OracleDate& d) {
    OracleDate out = d;
    out.day = daysInMonth(d.year, d.month);
    return out;
}

// Each branch cuts d to the start of its unit and, when rounding, moves on one unit from the half.
// The error is set but never cleared, so the caller passes it empty and tests it before using the
// date.
OracleDate truncDate(const OracleDate& d, const QString& format, bool round, QString& error) {
    const QString f = format.isEmpty() ? QStringLiteral("DD") : format.trimmed().toUpper();
    OracleDate t = d;
    auto startOfDay = [](OracleDate x) {
        x.hour = x.minute = x.second = 0;
        return x;
    };
    auto plusDays = [](const OracleDate& x, qint64 n) { return fromSeconds(toSeconds(x) + n * kDay); };
    if (f == QStringLiteral("DD") || f == QStringLiteral("DDD") || f == QStringLiteral("J")) {
        t = startOfDay(d);
        if (round && d.hour >= 12)
            t = plusDays(t, 1);
    } else if (f == QStringLiteral("MM") || f == QStringLiteral("MON") || f == QStringLiteral("MONTH") ||
               f == QStringLiteral("RM")) {
        t = startOfDay(d);
        t.day = 1;
        // For December 9999 addMonths returns false but has already put year 10000 into t, which
        // the inRange test at the end reports.
        if (round && d.day >= 16)
            addMonths(t, 1, t);
    } else if (f == QStringLiteral("YYYY") || f == QStringLiteral("SYYYY") || f == QStringLiteral("YEAR") ||
               f == QStringLiteral("SYEAR") || f == QStringLiteral("YYY") || f == QStringLiteral("YY") ||
               f == QStringLiteral("Y")) {
        t = startOfDay(d);
        t.day = 1;
        t.month = 1;
        if (round && d.month >= 7)
            ++t.year;
    } else if (f == QStringLiteral("Q")) {
        t = startOfDay(d);
        t.day = 1;
        t.month = (d.month - 1) / 3 * 3 + 1;
        // 16 May has t.month 4 and inQuarter 1, so it rounds up to 1 July; 15 May goes back to 1
        // April.
        const int inQuarter = d.month - t.month;  // 0, 1, 2
        if (round && (inQuarter == 2 || (inQuarter == 1 && d.day >= 16)))
            addMonths(t, 3, t);
    } else if (f == QStringLiteral("D") || f == QStringLiteral("DY") || f == QStringLiteral("DAY")) {
        // Goes back to Sunday. Wednesday noon is 3.5 days past it and rounds to the next one.
        t = plusDays(startOfDay(d), -(dayOfWeek(d) - 1));
        if (round && daysBetween(d, t) >= 3.5)
            t = plusDays(t, 7);
    } else if (f == QStringLiteral("HH") || f == QStringLiteral("HH12") || f == QStringLiteral("HH24")) {
        t.minute = t.second = 0;
        // Added as seconds, so that 23:30 carries into the next day.
        if (round && d.minute >= 30)
            t = fromSeconds(toSeconds(t) + 3600);
    } else if (f == QStringLiteral("MI")) {
        t.second = 0;
        if (round && d.second >= 30)
            t = fromSeconds(toSeconds(t) + 60);
    } else {
        error = QStringLiteral("ORA-01899: bad precision specifier");
        return d;
    }
    if (!inRange(t))
        error = yearRangeError();
    return t;
}

}  // namespace db::sqlite::oracle
