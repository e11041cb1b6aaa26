/*
 * Turns a statement's token list into a tree by recursive descent and gives the translation passes
 * their tests and helpers on its nodes. Tokens are consumed through one index shared by all
 * recursion levels, and each opening parenthesis becomes a group filled by the nested call.
 * Splitting and END matching look at a single level, so a comma or END inside parentheses does not
 * disturb them. Failures leave as db::Error exceptions.
 */
#include "OracleSyntax.h"

#include "db/Errors.h"

#include <QSet>

namespace db::oracle {
namespace {

// Entries must have the form foldName() returns, because isReserved() looks words up by it. The
// set is built once, on the first call.
const QSet<QString>& reservedWords() {
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char* w :
             {"SELECT", "FROM",   "WHERE",     "AND",     "OR",       "NOT",     "IN",    "EXISTS",
              "IS",     "NULL",   "LIKE",      "BETWEEN", "AS",       "ON",      "JOIN",  "LEFT",
              "RIGHT",  "FULL",   "INNER",     "OUTER",   "CROSS",    "NATURAL", "USING", "UNION",
              "ALL",    "MINUS",  "INTERSECT", "EXCEPT",  "DISTINCT", "UNIQUE",  "ORDER", "BY",
              "GROUP",  "HAVING", "CASE",      "WHEN",    "THEN",     "ELSE",    "END",   "INSERT",
              "INTO",   "VALUES", "UPDATE",    "SET",     "DELETE",   "ASC",     "DESC",  "NULLS",
              "ESCAPE", "WITH",   "PRIOR",     "CONNECT", "START",    "FOR",     "OVER",  "PARTITION",
              "ANY",    "SOME",   "BEGIN",     "DECLARE", "RETURNING"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

// Reads one level, advancing the caller's index. "a (b) c" gives three nodes at depth 0: a, a
// group holding b, and c.
Nodes parseLevel(const std::vector<Token>& tokens, size_t& i, int depth) {
    const bool nested = depth > 0;
    Nodes out;
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        if (t.kind == TokenKind::Whitespace || t.kind == TokenKind::Comment) {
            ++i;
            continue;
        }
        if (t.kind == TokenKind::Symbol && t.text == u'(') {
            Node g;
            g.group = true;
            g.token = t;
            ++i;
            // Checked before recursing: with a limit of 100, the 100th open parenthesis is
            // accepted and the 101st throws.
            if (depth + 1 > kMaxNesting)
                tooDeep();
            g.children = parseLevel(tokens, i, depth + 1);
            out.push_back(std::move(g));
            continue;
        }
        if (t.kind == TokenKind::Symbol && t.text == u')') {
            if (!nested)
                throw Error(QStringLiteral("Comando SQL com parênteses desbalanceados: ')' sem '('"));
            // Consumes the closing parenthesis so the caller resumes after it; otherwise the
            // caller would take it as its own.
            ++i;
            return out;
        }
        out.push_back(Node{false, t, {}});
        ++i;
    }
    if (nested)
        throw Error(QStringLiteral("Comando SQL com parênteses desbalanceados: '(' sem ')'"));
    return out;
}

}  // namespace

Nodes parseNodes(const QString& sql) {
    const std::vector<Token> tokens = tokenizeSql(sql);
    size_t i = 0;
    return parseLevel(tokens, i, 0);
}

QString tooDeepMessage() {
    return QStringLiteral(
        "Construção SQL não suportada: parênteses, subconsultas ou CASE aninhados em níveis "
        "demais");
}

void tooDeep() {
    throw Error(tooDeepMessage());
}

void unsupported(const QString& construct) {
    throw Error(QStringLiteral("Construção SQL não suportada: ") + construct);
}

void unknownObject(const QString& name) {
    throw Error(QStringLiteral("Objeto desconhecido no banco de dados: ") + name);
}

bool isWord(const Node& n, const char* upperWord) {
    // Quoted identifiers never match, so a column named "SELECT" in quotes is not taken for the
    // keyword.
    return !n.group && n.token.kind == TokenKind::Identifier &&
           n.token.text.compare(QLatin1String(upperWord), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const Node& n, const char* symbol) {
    // A group's token is its opening parenthesis, so without the group test a whole group would
    // pass as the symbol "(".
    return !n.group && n.token.kind == TokenKind::Symbol && n.token.text == QLatin1String(symbol);
}

bool isName(const Node& n) {
    return !n.group && (n.token.kind == TokenKind::Identifier || n.token.kind == TokenKind::QuotedIdentifier);
}

bool isReserved(const Node& n) {
    return !n.group && n.token.kind == TokenKind::Identifier &&
           reservedWords().contains(foldName(n.token.text));
}

bool isOuterJoinMark(const Node& n) {
    return n.group && n.children.size() == 1 && isSymbol(n.children[0], "+");
}

bool isJoinWord(const Node& n) {
    return isWord(n, "JOIN") || isWord(n, "LEFT") || isWord(n, "RIGHT") || isWord(n, "FULL") ||
           isWord(n, "INNER") || isWord(n, "CROSS") || isWord(n, "NATURAL") || isWord(n, "OUTER");
}

bool isQueryGroup(const Node& n) {
    return n.group && !n.children.empty() &&
           (isWord(n.children[0], "SELECT") || isWord(n.children[0], "WITH"));
}

// Returns one part more than there are separators: "a," gives a and an empty span, and empty input
// gives one empty span. The parts are views, so the nodes must outlive them.
std::vector<NodeSpan> splitAtSymbol(NodeSpan nodes, const char* symbol) {
    std::vector<NodeSpan> parts;
    size_t start = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (isSymbol(nodes[i], symbol)) {
            parts.push_back(nodes.subspan(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(nodes.subspan(start));
    return parts;
}

// `caseIndex` must point at the CASE itself, which raises the depth to 1. For CASE ... CASE ...
// END END the depth runs 1, 2, 1, 0, and the second END is returned.
size_t matchingEnd(NodeSpan nodes, size_t caseIndex) {
    int depth = 0;
    for (size_t i = caseIndex; i < nodes.size(); ++i) {
        if (isWord(nodes[i], "CASE"))
            ++depth;
        if (isWord(nodes[i], "END") && --depth == 0)
            return i;
    }
    unsupported(QStringLiteral("CASE sem END"));
}

QString partName(const Token& t) {
    if (t.kind == TokenKind::QuotedIdentifier) {
        QString inner = t.text.mid(1);
        // The closing quote is removed only if present; then doubled quotes become single, so
        // "a""b" yields a"b.
        if (inner.endsWith(u'"'))
            inner.chop(1);
        return inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return t.text.toUpper();
}

QString quoteIdentifier(const QString& name) {
    QString escaped = name;
    // Doubling inner quotes keeps them from ending the identifier: a"b becomes "a""b".
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

// Recurses into groups and puts their parentheses back: nvl( a, 0 ) gives NVL(A,0). Quoted
// identifiers keep their case and quotes.
QString oracleExpressionName(NodeSpan nodes) {
    QString out;
    for (const Node& n : nodes) {
        if (n.group) {
            out += u'(' + oracleExpressionName(n.children) + u')';
        } else if (n.token.kind == TokenKind::QuotedIdentifier) {
            out += n.token.text;
        } else {
            out += n.token.text.toUpper();
        }
    }
    return out;
}

}  // namespace db::oracle
