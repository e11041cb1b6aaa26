#pragma once
// Internal to the Oracle dialect translation: the statement as a tree of tokens and parenthesised
// groups (whitespace and comments dropped), and the small helpers the translation passes share.

#include "db/SqlLexer.h"

#include <QString>
#include <span>
#include <vector>

namespace db::oracle {

struct Node {
    bool group = false;
    Token token;                 // the token; for a group, the opening parenthesis
    std::vector<Node> children;  // a group's content, without its parentheses
};
using Nodes = std::vector<Node>;
using NodeSpan = std::span<const Node>;

// Builds the tree of a statement. Throws db::Error on unbalanced parentheses.
// Deepest nesting of parentheses (sub-queries, calls, groups) and CASE the translation takes;
// deeper statements fail as unsupported (the server has its limits too) instead of recursing
// without bound. parseNodes() refuses deeper parentheses, the translator deeper CASE. SQLite's
// parser stops earlier for some constructs ("parser stack overflow"): the session reports that
// with the same message.
constexpr int kMaxNesting = 100;
QString tooDeepMessage();
[[noreturn]] void tooDeep();

Nodes parseNodes(const QString& sql);

[[noreturn]] void unsupported(const QString& construct);
[[noreturn]] void unknownObject(const QString& name);

// Word tests on unquoted identifiers (ASCII case-insensitive).
bool isWord(const Node& n, const char* upperWord);
bool isSymbol(const Node& n, const char* symbol);
bool isName(const Node& n);  // identifier or quoted identifier
// A reserved word of the SQL the module writes: never an alias, a column or a function name.
bool isReserved(const Node& n);
// The group "(+)" of an Oracle outer join.
bool isOuterJoinMark(const Node& n);
// A word that starts or continues an ANSI join (JOIN, LEFT, RIGHT, FULL, INNER, CROSS, NATURAL, OUTER).
bool isJoinWord(const Node& n);
// A group whose content is a query.
bool isQueryGroup(const Node& n);

// Splits at the given symbol (",", ";") at this level.
std::vector<NodeSpan> splitAtSymbol(NodeSpan nodes, const char* symbol);
// Position of the END closing the CASE at `caseIndex`; throws when missing.
size_t matchingEnd(NodeSpan nodes, size_t caseIndex);

// The name a part of a dotted name stands for: unquoted parts upper-cased, quoted parts as written.
QString partName(const Token& t);
QString quoteIdentifier(const QString& name);

// The column name Oracle gives an expression without alias: its text in upper case, blanks removed.
QString oracleExpressionName(NodeSpan nodes);

}  // namespace db::oracle
