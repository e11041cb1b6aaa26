#pragma once
// Internal to the Oracle built-ins on SQLite: Oracle's DATE as the embedded database stores it
// ('yyyy-MM-dd hh:mm:ss' text) and the calendar rules of its date functions (ADD_MONTHS,
// MONTHS_BETWEEN, LAST_DAY, TRUNC and ROUND by a format, date arithmetic in days).

#include <QString>
#include <QtGlobal>
#include <string>
#include <string_view>

namespace db::sqlite::oracle {

struct OracleDate {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A stored date: "yyyy-MM-dd hh:mm:ss" or "yyyy-MM-dd" (midnight). False for any other text.
bool readStoredDate(std::string_view text, OracleDate& out);
std::string storedDateText(const OracleDate& d);

// Seconds since 0001-01-01 00:00:00 (proleptic Gregorian, as Oracle's DATE after 1582 and the
// engines' dates throughout) and back.
qint64 toSeconds(const OracleDate& d);
OracleDate fromSeconds(qint64 seconds);
int daysInMonth(int year, int month);
// 1 = Sunday ... 7 = Saturday: the first day of the week of the AMERICA territory.
int dayOfWeek(const OracleDate& d);
int dayOfYear(const OracleDate& d);

// Oracle's DATE holds years 1 to 9999 here (the engines hold none before year 1); past them:
// ORA-01841.
QString yearRangeError();
bool inRange(const OracleDate& d);

// date + days (fractions are hours, minutes, seconds; rounded to the second). False past the range.
bool addDays(const OracleDate& d, double days, OracleDate& out);
double daysBetween(const OracleDate& a, const OracleDate& b);  // a - b
// ADD_MONTHS: the same day n months later; the last day of a month (or a day the target month
// lacks) gives the target month's last day. False past the range.
bool addMonths(const OracleDate& d, qint64 months, OracleDate& out);
double monthsBetween(const OracleDate& a, const OracleDate& b);
OracleDate lastDay(const OracleDate& d);

// TRUNC / ROUND of a date by a format ("DD" when empty): sets `error` to Oracle's message for a
// format it does not take.
OracleDate truncDate(const OracleDate& d, const QString& format, bool round, QString& error);

}  // namespace db::sqlite::oracle
