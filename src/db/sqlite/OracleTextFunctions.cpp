// Oracle's built-ins on SQLite that choose among their arguments or work on characters: NVL2,
// COALESCE, GREATEST, LEAST, CHR, ASCII, INITCAP, TRANSLATE. '' is NULL in every argument and in
// every result. CHR and ASCII work on the bytes of the database character set, UTF-8 (AL32UTF8).

#include "FunctionSupport.h"
#include "SqliteSession.h"

#include <cstring>
#include <string>

namespace db::sqlite::oracle {
namespace {

void nvl2(sqlite3_context* ctx, int, sqlite3_value** argv) {
    resultValue(ctx, isNullish(argv[0]) ? argv[2] : argv[1]);
}

void coalesce(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (!isNullish(argv[i]))
            return sqlite3_result_value(ctx, argv[i]);
    sqlite3_result_null(ctx);
}

// GREATEST and LEAST: NULL when any argument is NULL; the first argument's kind decides how all
// compare and what comes back - numbers as numbers (a text that is no number fails), anything
// else as text by its bytes (a date's stored text sorts as the date).
void extreme(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool greatest) {
    for (int i = 0; i < argc; ++i)
        if (isNullish(argv[i]))
            return sqlite3_result_null(ctx);
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        int best = 0;
        double bestValue = 0;
        for (int i = 0; i < argc; ++i) {
            DecimalDigits d;
            if (!numberArg(ctx, argv[i], d))
                return;
            const double value = std::strtod(d.text().c_str(), nullptr);
            if (i == 0 || (greatest ? value > bestValue : value < bestValue)) {
                best = i;
                bestValue = value;
            }
        }
        DecimalDigits d;
        numberArg(ctx, argv[best], d);
        return resultNumber(ctx, d);
    }
    std::string best;
    for (int i = 0; i < argc; ++i) {
        const ValueText t(argv[i]);
        const std::string_view s = t.view();
        const int c = s.compare(best);
        if (i == 0 || (greatest ? c > 0 : c < 0))
            best.assign(s);
    }
    resultText(ctx, best);
}

void greatest(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extreme(ctx, argc, argv, true);
}

void least(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extreme(ctx, argc, argv, false);
}

QString partialCharacter() {
    return QStringLiteral("ORA-29275: partial multibyte character");
}

// Length of the UTF-8 character whose first byte is `c`, 0 when `c` cannot start one.
int utf8Width(unsigned char c) {
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    if ((c & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// CHR(n): the character whose UTF-8 bytes, read as one number, are n (CHR(50089) = 'é').
void chr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]))
        return sqlite3_result_null(ctx);
    DecimalDigits d;
    if (!numberArg(ctx, argv[0], d))
        return;
    const DecimalDigits whole = d.rounded(0, true);
    if (whole.negative || whole.integer.size() > 10)
        return resultError(
            ctx,
            QStringLiteral("ORA-01428: argument '%1' is out of range").arg(QString::fromStdString(d.text())));
    quint64 n = whole.integer.empty() ? 0 : std::stoull(whole.integer);
    if (n > 0xFFFFFFFFu)
        return resultError(
            ctx,
            QStringLiteral("ORA-01428: argument '%1' is out of range").arg(QString::fromStdString(d.text())));
    std::string bytes;
    do {
        bytes.insert(bytes.begin(), char(n & 0xFF));
        n >>= 8;
    } while (n != 0);
    const int width = utf8Width(static_cast<unsigned char>(bytes[0]));
    bool valid = width == int(bytes.size());
    for (size_t i = 1; valid && i < bytes.size(); ++i)
        valid = (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80;
    if (!valid ||
        QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).contains(QChar::ReplacementCharacter))
        return resultError(ctx, partialCharacter());
    sqlite3_result_text64(ctx, bytes.data(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// ASCII(s): the UTF-8 bytes of the first character of s read as one number.
void ascii(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]))
        return sqlite3_result_null(ctx);
    const ValueText t(argv[0]);
    const std::string_view s = t.view();
    const int width = std::max(1, std::min(utf8Width(static_cast<unsigned char>(s[0])), int(s.size())));
    qint64 code = 0;
    for (int i = 0; i < width; ++i) code = code * 256 + static_cast<unsigned char>(s[size_t(i)]);
    sqlite3_result_int64(ctx, code);
}

// INITCAP: each word's first letter upper case, the others lower; words are runs of letters and
// digits.
void initcap(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]))
        return sqlite3_result_null(ctx);
    const QString s = textArg(argv[0]);
    QString out;
    out.reserve(s.size());
    bool inWord = false;
    for (const QChar c : s) {
        out += inWord ? c.toLower() : c.toUpper();
        inWord = c.isLetterOrNumber();
    }
    resultText(ctx, out);
}

// TRANSLATE(s, from, to): each character of `from` becomes the character at its place in `to`, or
// is dropped when `to` is shorter; the first place of a repeated character counts.
void translate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNullish(argv[0]) || isNullish(argv[1]) || isNullish(argv[2]))
        return sqlite3_result_null(ctx);
    const QList<uint> s = textArg(argv[0]).toUcs4();
    const QList<uint> from = textArg(argv[1]).toUcs4();
    const QList<uint> to = textArg(argv[2]).toUcs4();
    QList<uint> out;
    out.reserve(s.size());
    for (const uint c : s) {
        const qsizetype at = from.indexOf(c);
        if (at < 0)
            out.append(c);
        else if (at < to.size())
            out.append(to[at]);
    }
    resultText(ctx, QString::fromUcs4(reinterpret_cast<const char32_t*>(out.constData()), out.size()));
}

}  // namespace

void registerTextFunctions(SqliteSession& session) {
    const int pure = SQLITE_DETERMINISTIC;
    session.createRawFunction(QStringLiteral("ORA_NVL2"), 3, guarded<nvl2>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_COALESCE"), -1, guarded<coalesce>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_GREATEST"), -1, guarded<greatest>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_LEAST"), -1, guarded<least>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_CHR"), 1, guarded<chr>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_ASCII"), 1, guarded<ascii>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_INITCAP"), 1, guarded<initcap>, nullptr, pure);
    session.createRawFunction(QStringLiteral("ORA_TRANSLATE"), 3, guarded<translate>, nullptr, pure);
}

}  // namespace db::sqlite::oracle
