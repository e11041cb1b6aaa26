#pragma once
// How the filter builders write a typed value into a criterion, by the type of its column: a
// text column gets an SQL string literal (quotes doubled), a date column a TO_DATE of the date
// read as dd/mm/yyyy, and any other column the number as typed. A value that is not a number
// where a number is expected is written as a string literal too, so whatever the user types stays
// a value and the database decides whether it compares.

#include "db/Driver.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace quaro::search {

// A date typed as day/month/four-digit year, with or without the slashes, or nothing.
std::optional<QDate> readFilterDate(const QString& texto);

// The value formatted for a column of `tipo`; nothing when a date column gets text that is not a
// date (the caller shows its date message).
std::optional<QString> formatFilterValue(db::FieldType tipo, const QString& valor);

// The list of "DENTRO": the typed text split on commas, each item trimmed and formatted by the
// column's type, inside parentheses. Nothing when an item of a date column is not a date.
std::optional<QString> formatFilterList(db::FieldType tipo, const QString& lista);

}  // namespace quaro::search
