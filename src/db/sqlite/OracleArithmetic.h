#pragma once
// Oracle's decimal arithmetic on SQLite for numbers (OracleArithmetic.cpp): a + b, a - b, and
// ROUND / TRUNC of a number with any number of places, as SQLite function bodies. The date
// functions call them for operands that are no dates, so that one ORA_ADD, ORA_SUBTRACT,
// ORA_ROUND and ORA_TRUNC serve both.

#include <sqlite3.h>

namespace db::sqlite::oracle {

void decimalAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void decimalSubtract(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void decimalRound(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void decimalTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv);

}  // namespace db::sqlite::oracle
