#pragma once
// Tokenizer for Oracle-style SQL text as the module writes it: identifiers (plain, quoted, with
// accented letters), string literals, numbers, bind parameters (":name", ":1", ":\"Quoted Name\""),
// comments and punctuation. Both the query layer (to find the parameters of a statement) and the
// dialect translation read statements through it, so they agree on what is a parameter.

#include <QString>
#include <QStringList>
#include <vector>

namespace db {

enum class TokenKind {
    Identifier,        // unquoted word: letters (any script), digits, _, $, #
    QuotedIdentifier,  // "Any Text" (text holds the raw token, quotes included)
    String,            // 'text' with '' inside (raw token)
    Number,            // 12, 12.5, .5, 1e3
    Parameter,         // :name / :1 / :"Quoted" (text holds the raw token)
    Comment,           // -- to end of line, or /* ... */
    Whitespace,
    Symbol  // one punctuation character, or the pairs || <= >= <> != :=
};

struct Token {
    TokenKind kind;
    QString text;  // exactly as it stands in the statement
    qsizetype offset = 0;
};

// Splits the whole text; never fails (an unterminated literal or comment runs to the end).
std::vector<Token> tokenizeSql(const QString& sql);

// The parameter name a Parameter token stands for, as written: ":Nome" -> "Nome", ":1" -> "1",
// ":\"Inscrição Produtor\"" -> "Inscrição Produtor". Names compare through foldName(), so
// ":empresa" and ":EMPRESA" are one parameter, as the database sees them.
QString parameterName(const Token& token);

// The distinct parameter names of a statement in order of first occurrence (first spelling kept).
QStringList parameterNames(const QString& sql);

// Folds a name the way the database compares unquoted names: ASCII letters to upper case.
QString foldName(const QString& name);

}  // namespace db
