// The Oracle built-ins the product's statements use, registered on each session under the names
// the translation writes (ORA_NVL, ORA_DECODE, ...). They run once per row of large listings, so
// they are written on SQLite's C API. Oracle's rules kept throughout: '' is NULL (an empty result
// is NULL), positions count characters, numbers read as Oracle writes them.

#include "FunctionGuard.h"
#include "FunctionSupport.h"
#include "OracleDialect.h"
#include "OracleValues.h"
#include "SqliteSession.h"
#include "db/Errors.h"
#include "db/SqlLexer.h"

#include <sqlite3.h>

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace db::sqlite {
namespace {

using oracle::guarded;
using oracle::isNullish;
using oracle::resultError;
using oracle::resultText;
using oracle::resultValue;
using oracle::textArg;
using oracle::utf8Length;
using oracle::utf8Offset;
using oracle::ValueText;

// Oracle's longest text value in SQL (a VARCHAR2 of 4 000 bytes). A built-in that would build a
// longer text fails (or, as RPAD and LPAD do on the server, stops at the cap) before it allocates.
// An argument already longer is a CLOB read from a column: its result is bounded by SQLite's own
// length limit instead.
constexpr size_t kMaxText = 4000;

size_t textLimit(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        const int type = sqlite3_value_type(argv[i]);
        if ((type == SQLITE_TEXT || type == SQLITE_BLOB) && size_t(sqlite3_value_bytes(argv[i])) > kMaxText)
            return size_t(sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1));
    }
    return kMaxText;
}

void tooLong(sqlite3_context* ctx) {
    resultError(ctx, QStringLiteral("ORA-01489: result of string concatenation is too long"));
}

SqliteSession& sessionOf(sqlite3_context* ctx) {
    return *static_cast<SqliteSession*>(sqlite3_user_data(ctx));
}

// An integer argument as Oracle takes it (fractions truncated); false for NULL. Positions, lengths
// and counts far past any text mean the same as the largest one, so the value is saturated at
// +-2^40: every sum of it with a text length stays far inside 64 bits.
constexpr qint64 kIntegerArgLimit = qint64(1) << 40;

bool integerArg(sqlite3_value* v, qint64& out) {
    if (isNullish(v))
        return false;
    const int type = sqlite3_value_numeric_type(v);
    if (type == SQLITE_INTEGER) {
        out = std::clamp<qint64>(sqlite3_value_int64(v), -kIntegerArgLimit, kIntegerArgLimit);
        return true;
    }
    const double d = std::trunc(sqlite3_value_double(v));
    if (std::isnan(d))
        return false;
    out = qint64(std::clamp(d, -double(kIntegerArgLimit), double(kIntegerArgLimit)));
    return true;
}

// ---- NVL, DECODE, || -------------------------------------------------------------------------

void nvl(sqlite3_context* ctx, int, sqlite3_value** argv) {
    resultValue(ctx, isNullish(argv[0]) ? argv[1] : argv[0]);
}

// A number for DECODE's numeric comparison; false (and Oracle's error) when the text is not one.
bool decodeNumber(sqlite3_context* ctx, sqlite3_value* v) {
    const int type = sqlite3_value_numeric_type(v);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return true;
    resultError(ctx, QStringLiteral("ORA-01722: invalid number"));
    return false;
}

bool decodeEqual(sqlite3_value* a, sqlite3_value* b, bool numeric) {
    if (numeric) {
        if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER)
            return sqlite3_value_int64(a) == sqlite3_value_int64(b);
        return sqlite3_value_double(a) == sqlite3_value_double(b);
    }
    const ValueText x(a);
    const ValueText y(b);
    return x.view() == y.view();
}

// DECODE(expr, search1, result1, ..., [default]). NULL matches NULL. The first search value
// decides the comparison, as in Oracle: a number compares numerically, anything else as text.
void decode(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_value* expr = argv[0];
    const bool exprNull = isNullish(expr);
    const int firstType = sqlite3_value_type(argv[1]);
    const bool numeric = firstType == SQLITE_INTEGER || firstType == SQLITE_FLOAT ||
                         (isNullish(argv[1]) && (sqlite3_value_type(expr) == SQLITE_INTEGER ||
                                                 sqlite3_value_type(expr) == SQLITE_FLOAT));
    if (numeric && !exprNull && !decodeNumber(ctx, expr))
        return;
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        sqlite3_value* search = argv[i];
        const bool searchNull = isNullish(search);
        if (exprNull || searchNull) {
            if (exprNull && searchNull)
                return resultValue(ctx, argv[i + 1]);
            continue;
        }
        if (numeric && !decodeNumber(ctx, search))
            return;
        if (decodeEqual(expr, search, numeric))
            return resultValue(ctx, argv[i + 1]);
    }
    if (i < argc)
        return resultValue(ctx, argv[i]);
    sqlite3_result_null(ctx);
}

// a || b || ...: NULL reads as ''; the result is NULL only when it is empty.
void concat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    size_t total = 0;
    for (int i = 0; i < argc; ++i) {
        if (isNullish(argv[i]))
            continue;
        const int type = sqlite3_value_type(argv[i]);
        total += type == SQLITE_TEXT || type == SQLITE_BLOB ? size_t(sqlite3_value_bytes(argv[i])) : 0;
    }
    if (total > textLimit(ctx, argc, argv))
        return tooLong(ctx);
    std::string out;
    out.reserve(total);
    for (int i = 0; i < argc; ++i) {
        if (isNullish(argv[i]))
            continue;
        const ValueText t(argv[i]);
        out.append(t.view());
    }
    if (out.size() > textLimit(ctx, argc, argv))
        return tooLong(ctx);
    resultText(ctx, std::string_view(out));
}

// ---- character functions ---------------------------------------------------------------------

size_t charLength(std::string_view s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// A pad stored as bytes (a RAW or a file's column) reads as its hexadecimal text, as Oracle
// converts a RAW to text.
std::string hexText(sqlite3_value* v) {
    static const char digits[] = "0123456789ABCDEF";
    const auto* p = static_cast<const unsigned char*>(sqlite3_value_blob(v));
    const size_t n = size_t(sqlite3_value_bytes(v));
    std::string out;
    out.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        out += digits[p[i] >> 4];
        out += digits[p[i] & 0xF];
    }
    return out;
}

// RPAD/LPAD(s, width[, pad]). On the server the result stops at the longest text SQL holds, as
// many whole characters as fit; a pad of no whole character pads with nothing and gives NULL, as
// the empty pad (NULL) does.
void pad(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left) {
    qint64 width = 0;
    if (isNullish(argv[0]) || !integerArg(argv[1], width) || (argc > 2 && isNullish(argv[2])) || width < 1)
        return sqlite3_result_null(ctx);
    const ValueText s(argv[0]);
    const std::string_view text = s.view();
    const qsizetype length = utf8Length(text);
    if (length >= width)
        return resultText(ctx, text.substr(0, utf8Offset(text, width)));
    std::string padBuffer = " ";
    std::string_view padText = padBuffer;
    std::unique_ptr<ValueText> padValue;
    if (argc > 2 && sqlite3_value_type(argv[2]) == SQLITE_BLOB) {
        padBuffer = hexText(argv[2]);
        padText = padBuffer;
    } else if (argc > 2) {
        padValue = std::make_unique<ValueText>(argv[2]);
        padText = padValue->view();
    }
    // The pad's characters; bytes before its first character start none and are left out.
    std::vector<std::string_view> chars;
    for (size_t i = 0; i < padText.size();) {
        const size_t n = charLength(padText, i);
        if ((static_cast<unsigned char>(padText[i]) & 0xC0) != 0x80)
            chars.push_back(padText.substr(i, n));
        i += n;
    }
    if (chars.empty())
        return sqlite3_result_null(ctx);
    // Whole characters up to the width, or up to the bytes the cap leaves.
    const size_t limit = textLimit(ctx, argc, argv);
    const size_t room = limit > text.size() ? limit - text.size() : 0;
    std::string filler;
    for (qint64 k = 0; k < width - length; ++k) {
        const std::string_view c = chars[size_t(k) % chars.size()];
        if (filler.size() + c.size() > room)
            break;
        filler.append(c);
    }
    std::string out = left ? filler + std::string(text) : std::string(text) + filler;
    resultText(ctx, std::string_view(out));
}

void rpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    pad(ctx, argc, argv, false);
}
void lpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    pad(ctx, argc, argv, true);
}

// Whether the UTF-8 character at `s[i]` (of `len` bytes) is one of `set`.
bool inSet(std::string_view set, std::string_view ch) {
    return set.find(ch) != std::string_view::npos;
}

void trimWith(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool leading, bool trailing) {
    if (isNullish(argv[0]) || (argc > 1 && isNullish(argv[1])))
        return sqlite3_result_null(ctx);
    const ValueText s(argv[0]);
    std::string_view text = s.view();
    std::string setBuffer = " ";
    std::string_view set = setBuffer;
    std::unique_ptr<ValueText> setText;
    if (argc > 1) {
        setText = std::make_unique<ValueText>(argv[1]);
        set = setText->view();
    }
    if (leading) {
        size_t i = 0;
        while (i < text.size()) {
            const size_t n = charLength(text, i);
            if (!inSet(set, text.substr(i, n)))
                break;
            i += n;
        }
        text.remove_prefix(i);
    }
    if (trailing) {
        while (!text.empty()) {
            size_t start = text.size() - 1;
            while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
            if (!inSet(set, text.substr(start)))
                break;
            text.remove_suffix(text.size() - start);
        }
    }
    resultText(ctx, text);
}

void trim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimWith(ctx, argc, argv, true, true);
}
void ltrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimWith(ctx, argc, argv, true, false);
}
void rtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimWith(ctx, argc, argv, false, true);
}

// SUBSTR(s, position[, length]): position 0 reads as 1, a negative one counts from the end.
void substr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    qint64 position = 0;
    qint64 count = 0;
    if (isNullish(argv[0]) || !integerArg(argv[1], position))
        return sqlite3_result_null(ctx);
    if (argc > 2 && (!integerArg(argv[2], count) || count < 1))
        return sqlite3_result_null(ctx);
    const ValueText s(argv[0]);
    const std::string_view text = s.view();
    const qsizetype length = utf8Length(text);
    if (position == 0)
        position = 1;
    if (position < 0)
        position = length + position + 1;
    if (position < 1 || position > length)
        return sqlite3_result_null(ctx);
    const size_t begin = utf8Offset(text, position - 1);
    const size_t end =
        argc > 2 ? utf8Offset(text, qsizetype(std::min<qint64>(length, position - 1 + count))) : text.size();
    resultText(ctx, text.substr(begin, end - begin));
}

// LENGTH counts characters of a text and bytes of a binary value (a stored file), as Oracle's.
void length(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_BLOB)
        return sqlite3_result_int64(ctx, sqlite3_value_bytes(argv[0]));
    const ValueText s(argv[0]);
    sqlite3_result_int64(ctx, utf8Length(s.view()));
}

void changeCase(sqlite3_context* ctx, sqlite3_value* v, bool upper) {
    if (isNullish(v))
        return sqlite3_result_null(ctx);
    const ValueText s(v);
    std::string text(s.view());
    bool ascii = true;
    for (char& c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (upper && c >= 'a' && c <= 'z')
            c = char(c - 32);
        if (!upper && c >= 'A' && c <= 'Z')
            c = char(c + 32);
    }
    if (ascii)
        return resultText(ctx, std::string_view(text));
    const QString q = QString::fromUtf8(s.view().data(), qsizetype(s.view().size()));
    resultText(ctx, upper ? q.toUpper() : q.toLower());
}

void upper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    changeCase(ctx, argv[0], true);
}
void lower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    changeCase(ctx, argv[0], false);
}

// INSTR(s, sub[, position[, occurrence]]): 1-based character position of the occurrence, 0 when
// absent; a negative position searches backwards from that many characters before the end.
void instr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (isNullish(argv[i]))
            return sqlite3_result_null(ctx);
    qint64 position = 1;
    qint64 occurrence = 1;
    if ((argc > 2 && !integerArg(argv[2], position)) || (argc > 3 && !integerArg(argv[3], occurrence)))
        return sqlite3_result_null(ctx);
    if (occurrence < 1) {
        const ValueText written(argv[3]);
        return resultError(
            ctx, QStringLiteral("ORA-01428: argument '%1' is out of range")
                     .arg(QString::fromUtf8(written.view().data(), qsizetype(written.view().size()))));
    }
    if (position == 0)
        return sqlite3_result_int64(ctx, 0);
    const ValueText s(argv[0]);
    const ValueText f(argv[1]);
    const QList<uint> text = QString::fromUtf8(s.view().data(), qsizetype(s.view().size())).toUcs4();
    const QList<uint> sub = QString::fromUtf8(f.view().data(), qsizetype(f.view().size())).toUcs4();
    const qsizetype n = text.size();
    const qsizetype m = sub.size();
    auto matchAt = [&](qsizetype at) {
        if (at < 0 || at + m > n)
            return false;
        for (qsizetype k = 0; k < m; ++k)
            if (text[at + k] != sub[k])
                return false;
        return true;
    };
    qint64 found = 0;
    if (position > 0) {
        for (qsizetype at = qsizetype(position - 1); at + m <= n; ++at)
            if (matchAt(at) && ++found == occurrence)
                return sqlite3_result_int64(ctx, at + 1);
    } else {
        for (qsizetype at = n + qsizetype(position); at >= 0; --at)
            if (matchAt(at) && ++found == occurrence)
                return sqlite3_result_int64(ctx, at + 1);
    }
    sqlite3_result_int64(ctx, 0);
}

// REPLACE(s, from[, to]): a NULL `from` leaves s as it is, a NULL `to` removes `from`.
void replace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNullish(argv[0]))
        return sqlite3_result_null(ctx);
    const ValueText s(argv[0]);
    if (isNullish(argv[1]))
        return resultText(ctx, s.view());
    const ValueText f(argv[1]);
    std::unique_ptr<ValueText> t;
    std::string_view to;
    if (argc > 2 && !isNullish(argv[2])) {
        t = std::make_unique<ValueText>(argv[2]);
        to = t->view();
    }
    const std::string_view text = s.view();
    const std::string_view from = f.view();
    // The size of the result first: a REPLACE that multiplies its text fails before it allocates.
    size_t hits = 0;
    for (size_t hit = 0; (hit = text.find(from, hit)) != std::string_view::npos; hit += from.size()) ++hits;
    if (text.size() - hits * from.size() + hits * to.size() > textLimit(ctx, argc, argv))
        return tooLong(ctx);
    std::string out;
    out.reserve(text.size() - hits * from.size() + hits * to.size());
    size_t at = 0;
    for (size_t hit; (hit = text.find(from, at)) != std::string_view::npos; at = hit + from.size()) {
        out.append(text.substr(at, hit - at));
        out.append(to);
    }
    out.append(text.substr(at));
    resultText(ctx, std::string_view(out));
}

// ---- session values --------------------------------------------------------------------------

void user(sqlite3_context* ctx, int, sqlite3_value**) {
    resultText(ctx, sessionOf(ctx).context().user);
}

void sysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    resultText(ctx, sessionOf(ctx).serverNow().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void sysContext(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]) || isNullish(argv[1]))
        return sqlite3_result_null(ctx);
    if (textArg(argv[0]).toUpper() != QStringLiteral("USERENV"))
        return sqlite3_result_null(ctx);
    const SessionContext& c = sessionOf(ctx).context();
    const QString key = textArg(argv[1]).toUpper();
    if (key == QStringLiteral("SESSION_USER") || key == QStringLiteral("CURRENT_USER") ||
        key == QStringLiteral("CURRENT_SCHEMA"))
        return resultText(ctx, c.user);
    if (key == QStringLiteral("DB_NAME") || key == QStringLiteral("INSTANCE_NAME"))
        return resultText(ctx, c.dbName);
    if (key == QStringLiteral("HOST"))
        return resultText(ctx, c.clientHost);
    if (key == QStringLiteral("SERVER_HOST"))
        return resultText(ctx, c.serverHost);
    if (key == QStringLiteral("OS_USER"))
        return resultText(ctx, c.osUser);
    if (key == QStringLiteral("TERMINAL"))
        return resultText(ctx, c.terminal);
    resultError(ctx, QStringLiteral("ORA-02003: invalid USERENV parameter"));
}

void toDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNullish(argv[0]) || (argc > 1 && isNullish(argv[1])))
        return sqlite3_result_null(ctx);
    QString error;
    const QString date = oracle::oracleToDate(textArg(argv[0]), argc > 1 ? textArg(argv[1]) : QString(),
                                              sessionOf(ctx).serverNow().date(), error);
    if (!error.isEmpty())
        return resultError(ctx, error);
    resultText(ctx, date);
}

// A value written into a DATE column: a text read as Oracle reads it in the session's forms
// (stored "YYYY-MM-DD HH24:MI:SS" or "DD/MM/YYYY [HH24:MI:SS]"), with Oracle's error for a text that
// is no date; a number is no date at all.
void asDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return resultError(ctx,
                           QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
    QString error;
    const QString date =
        oracle::oracleToDate(textArg(argv[0]), QString(), sessionOf(ctx).serverNow().date(), error);
    if (!error.isEmpty())
        return resultError(ctx, error);
    resultText(ctx, date);
}

// ---- sequences -------------------------------------------------------------------------------

// Oracle hands out a sequence number once, whatever becomes of the transaction that drew it. The
// table row rolls back with the transaction, so the session also remembers the highest number it
// drew and never hands it out again, even after a rollback.
struct SequenceState {
    QHash<QString, qint64> highest;
};

void nextval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* state = static_cast<SequenceState*>(sqlite3_user_data(ctx));
    if (isNullish(argv[0]))
        return resultError(ctx, QStringLiteral("ORA-02289: sequence does not exist"));
    const QString name = foldName(textArg(argv[0]).trimmed());
    sqlite3* db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* stmt = nullptr;
    static const char* sql =
        "UPDATE ORA_SEQUENCES SET LAST_VALUE = (CASE WHEN INCREMENT_BY >= 0 "
        "THEN MAX(LAST_VALUE, COALESCE(?2, LAST_VALUE)) ELSE MIN(LAST_VALUE, COALESCE(?2, LAST_VALUE)) END) "
        "+ INCREMENT_BY WHERE NAME = ?1 RETURNING LAST_VALUE";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return resultError(ctx, QString::fromUtf8(sqlite3_errmsg(db)));
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    const auto seen = state->highest.constFind(name);
    if (seen != state->highest.constEnd())
        sqlite3_bind_int64(stmt, 2, *seen);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const qint64 value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        state->highest.insert(name, value);
        return sqlite3_result_int64(ctx, value);
    }
    const QString message = rc == SQLITE_DONE ? QStringLiteral("ORA-02289: sequence does not exist")
                                              : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    resultError(ctx, message);
}

// seq.CURRVAL: the value this session drew last; Oracle's error before its first NEXTVAL.
void currval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto* state = static_cast<const SequenceState*>(sqlite3_user_data(ctx));
    if (isNullish(argv[0]))
        return resultError(ctx, QStringLiteral("ORA-02289: sequence does not exist"));
    const QString name = foldName(textArg(argv[0]).trimmed());
    const auto drawn = state->highest.constFind(name);
    if (drawn != state->highest.constEnd())
        return sqlite3_result_int64(ctx, *drawn);
    sqlite3* db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM ORA_SEQUENCES WHERE NAME = ?1", -1, &stmt, nullptr) !=
        SQLITE_OK)
        return resultError(ctx, QString::fromUtf8(sqlite3_errmsg(db)));
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    const bool exists = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    resultError(
        ctx,
        exists ? QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session").arg(name)
               : QStringLiteral("ORA-02289: sequence does not exist"));
}

void deleteSequenceState(void* p) {
    delete static_cast<SequenceState*>(p);
}

}  // namespace

const ::db::oracle::EngineDialect& sqliteDialect() {
    static const ::db::oracle::EngineDialect dialect = [] {
        ::db::oracle::EngineDialect d;
        d.parameterPrefix = QStringLiteral("?");
        for (const char* name :
             {"NVL", "DECODE", "RPAD", "LPAD", "TRIM", "LTRIM", "RTRIM", "SUBSTR", "LENGTH", "UPPER", "LOWER",
              "TO_DATE", "SYS_CONTEXT", "INSTR", "REPLACE", "CONCAT",
              // the built-ins of FunctionSupport.h's registrations
              "NVL2", "COALESCE", "TO_CHAR", "TO_NUMBER", "TRUNC", "ROUND", "ADD_MONTHS", "MONTHS_BETWEEN",
              "LAST_DAY", "MOD", "ABS", "SIGN", "CEIL", "FLOOR", "POWER", "GREATEST", "LEAST", "CHR", "ASCII",
              "INITCAP", "TRANSLATE"})
            d.builtIns.insert(QString::fromLatin1(name),
                              QStringLiteral("ORA_%1(%*)").arg(QLatin1String(name)));
        d.concat = QStringLiteral("ORA_CONCAT(%*)");
        d.user = QStringLiteral("ORA_USER()");
        d.sysdate = QStringLiteral("ORA_SYSDATE()");
        d.nextval = QStringLiteral("ORA_NEXTVAL('%1')");
        d.currval = QStringLiteral("ORA_CURRVAL('%1')");
        d.toNumber = QStringLiteral("ORA_AS_NUMBER(%1)");
        d.toDate = QStringLiteral("ORA_AS_DATE(%1)");
        d.procedureCall = QStringLiteral("SELECT %1");
        d.arithmetic = {QStringLiteral("ORA_ADD(%1, %2)"), QStringLiteral("ORA_SUBTRACT(%1, %2)"),
                        QStringLiteral("ORA_MULTIPLY(%1, %2)"), QStringLiteral("ORA_DIVIDE(%1, %2)")};
        d.numericFunctions = {{QStringLiteral("SUM"), QStringLiteral("ORA_SUM")},
                              {QStringLiteral("AVG"), QStringLiteral("ORA_AVG")},
                              {QStringLiteral("ROUND"), QStringLiteral("ORA_ROUND")},
                              {QStringLiteral("TRUNC"), QStringLiteral("ORA_TRUNC")}};
        d.extract = QStringLiteral("ORA_EXTRACT(%1, %2)");
        return d;
    }();
    return dialect;
}

void registerOracleFunctions(SqliteSession& session) {
    // DUAL has exactly one row, as on the server; ORA_SEQUENCES holds the sequences.
    session.executeNative(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS DUAL(DUMMY VARCHAR2(1));"
        "INSERT INTO DUAL(DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL);"
        "CREATE TRIGGER IF NOT EXISTS DUAL_ONE_ROW_INSERT BEFORE INSERT ON DUAL "
        "BEGIN SELECT RAISE(ABORT, 'ORA-01031: insufficient privileges'); END;"
        "CREATE TRIGGER IF NOT EXISTS DUAL_ONE_ROW_DELETE BEFORE DELETE ON DUAL "
        "BEGIN SELECT RAISE(ABORT, 'ORA-01031: insufficient privileges'); END;"
        "CREATE TABLE IF NOT EXISTS ORA_SEQUENCES(NAME TEXT PRIMARY KEY, LAST_VALUE INTEGER NOT NULL, "
        "INCREMENT_BY INTEGER NOT NULL DEFAULT 1);"));

    SqliteSession* self = &session;
    const int pure = SQLITE_DETERMINISTIC;
    struct Entry {
        const char* name;
        int nArgs;
        SqliteSession::RawFunction fn;
        int flags;
    };
    const Entry entries[] = {
        {"ORA_NVL", 2, guarded<nvl>, pure},
        {"ORA_DECODE", -1, guarded<decode>, pure},
        {"ORA_CONCAT", -1, guarded<concat>, pure},
        {"ORA_RPAD", 2, guarded<rpad>, pure},
        {"ORA_RPAD", 3, guarded<rpad>, pure},
        {"ORA_LPAD", 2, guarded<lpad>, pure},
        {"ORA_LPAD", 3, guarded<lpad>, pure},
        {"ORA_TRIM", 1, guarded<trim>, pure},
        {"ORA_LTRIM", 1, guarded<ltrim>, pure},
        {"ORA_LTRIM", 2, guarded<ltrim>, pure},
        {"ORA_RTRIM", 1, guarded<rtrim>, pure},
        {"ORA_RTRIM", 2, guarded<rtrim>, pure},
        {"ORA_SUBSTR", 2, guarded<substr>, pure},
        {"ORA_SUBSTR", 3, guarded<substr>, pure},
        {"ORA_LENGTH", 1, guarded<length>, pure},
        {"ORA_UPPER", 1, guarded<upper>, pure},
        {"ORA_LOWER", 1, guarded<lower>, pure},
        {"ORA_INSTR", 2, guarded<instr>, pure},
        {"ORA_INSTR", 3, guarded<instr>, pure},
        {"ORA_INSTR", 4, guarded<instr>, pure},
        {"ORA_REPLACE", 2, guarded<replace>, pure},
        {"ORA_REPLACE", 3, guarded<replace>, pure},
        // These read the session (clock, user, context), which changes between statements.
        {"ORA_TO_DATE", 1, guarded<toDate>, 0},
        {"ORA_TO_DATE", 2, guarded<toDate>, 0},
        {"ORA_AS_DATE", 1, guarded<asDate>, 0},
        {"ORA_USER", 0, guarded<user>, 0},
        {"ORA_SYSDATE", 0, guarded<sysdate>, 0},
        {"ORA_SYS_CONTEXT", 2, guarded<sysContext>, 0},
    };
    for (const Entry& e : entries)
        session.createRawFunction(QString::fromLatin1(e.name), e.nArgs, e.fn, self, e.flags);
    registerOracleArithmetic(session);

    oracle::registerDateFunctions(session);
    oracle::registerNumberFunctions(session);
    oracle::registerTextFunctions(session);

    // The sequence state lives as long as the connection: SQLite frees it when it closes.
    // (SQLite also frees it when the registration fails.)
    auto* sequences = new SequenceState;
    if (sqlite3_create_function_v2(session.handle(), "ORA_NEXTVAL", 1, SQLITE_UTF8, sequences,
                                   guarded<nextval>, nullptr, nullptr, deleteSequenceState) != SQLITE_OK ||
        sqlite3_create_function_v2(session.handle(), "ORA_CURRVAL", 1, SQLITE_UTF8, sequences,
                                   guarded<currval>, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errmsg(session.handle())));
}

}  // namespace db::sqlite
