// The parameter lexer every statement goes through: the tokens cover the text exactly, in order,
// each at its offset, and every parameter token names a parameter.

#include "FuzzInput.h"
#include "db/SqlLexer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = fuzz::text(data, size);
    const std::vector<db::Token> tokens = db::tokenizeSql(sql);
    QString joined;
    for (const db::Token& t : tokens) {
        if (t.offset != joined.size() || t.text.isEmpty())
            std::abort();  // a token out of place, or one of no characters
        joined += t.text;
        if (t.kind == db::TokenKind::Parameter)
            (void)db::parameterName(t);
    }
    if (joined != sql)
        std::abort();  // the tokens lose or invent text
    const QStringList names = db::parameterNames(sql);
    for (const QString& n : names) (void)db::foldName(n);
    return 0;
}
