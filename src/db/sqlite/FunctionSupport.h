#pragma once
// Internal to the Oracle built-ins on SQLite: writing a function's result, reading its arguments
// as Oracle converts them; the guard that keeps C++ exceptions out of SQLite's C code is
// FunctionGuard.h.

#include "FunctionGuard.h"
#include "OracleDates.h"
#include "OracleFormats.h"
#include "OracleValues.h"

#include <sqlite3.h>

#include <QString>
#include <new>
#include <stdexcept>
#include <string_view>

namespace db::sqlite::oracle {

// A text result; a text of no bytes is NULL, as Oracle has no empty text.
inline void resultText(sqlite3_context* ctx, std::string_view s) {
    if (s.empty()) {
        sqlite3_result_null(ctx);
    } else {
        sqlite3_result_text64(ctx, s.data(), sqlite3_uint64(s.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

inline void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    resultText(ctx, std::string_view(utf8.constData(), size_t(utf8.size())));
}

inline void resultValue(sqlite3_context* ctx, sqlite3_value* v) {
    if (isNullish(v)) {
        sqlite3_result_null(ctx);
    } else {
        sqlite3_result_value(ctx, v);
    }
}

inline void resultError(sqlite3_context* ctx, const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

inline QString textArg(sqlite3_value* v) {
    const ValueText t(v);
    return QString::fromUtf8(t.view().data(), qsizetype(t.view().size()));
}

// A number argument as Oracle converts it: a number as it is, a text when it reads as a number.
// False (and ORA-01722 set as the result) otherwise; the caller has ruled out NULL.
bool numberArg(sqlite3_context* ctx, sqlite3_value* v, DecimalDigits& out);
// A number result: an integer when it is whole and fits, else the nearest double.
void resultNumber(sqlite3_context* ctx, const DecimalDigits& d);

// A date argument: a stored date text. False for anything else.
bool dateArg(sqlite3_value* v, OracleDate& out);
void resultDate(sqlite3_context* ctx, const OracleDate& d);

}  // namespace db::sqlite::oracle

namespace db::sqlite {
class SqliteSession;
namespace oracle {
// The built-ins a filter's free criterion may use, by kind; registerOracleFunctions() calls them.
void registerDateFunctions(SqliteSession& session);
void registerNumberFunctions(SqliteSession& session);
void registerTextFunctions(SqliteSession& session);
}  // namespace oracle
}  // namespace db::sqlite
