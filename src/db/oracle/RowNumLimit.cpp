// ROWNUM in a WHERE. Oracle numbers each row the WHERE lets through, 1, 2, ..., before ORDER BY;
// a row whose number fails a ROWNUM condition is dropped and the next candidate gets the same
// number. So a top-level AND term comparing ROWNUM with a number keeps a leading run of rows:
//   ROWNUM <= n   the first floor(n)          ROWNUM < n    the first ceil(n) - 1
//   ROWNUM = n    one row when n is 1, none otherwise
//   ROWNUM >= n   every row when n <= 1, none otherwise (ROWNUM > n: when n < 1)
//   ROWNUM <> n   the first n - 1 when n is a whole number >= 1, every row otherwise
// The engines say that as LIMIT. With an ORDER BY on the same level Oracle numbers the rows before
// sorting them, so which rows it keeps is up to its plan; LIMIT keeps the first ones in the order,
// one of the answers Oracle may give. ROWNUM anywhere else (select list, OR, a parameter) stays
// refused by name.

#include "OracleTranslator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

namespace db::oracle {
namespace {

// The number a ROWNUM term compares with: a number literal, maybe signed.
std::optional<double> literalNumber(NodeSpan nodes) {
    double sign = 1;
    size_t i = 0;
    while (i < nodes.size() && (isSymbol(nodes[i], "-") || isSymbol(nodes[i], "+"))) {
        if (isSymbol(nodes[i], "-"))
            sign = -sign;
        ++i;
    }
    if (i + 1 != nodes.size() || nodes[i].group || nodes[i].token.kind != TokenKind::Number)
        return std::nullopt;
    bool ok = false;
    const double value = nodes[i].token.text.toDouble(&ok);
    return ok ? std::optional<double>(sign * value) : std::nullopt;
}

QString mirrored(const QString& op) {
    if (op == QStringLiteral("<"))
        return QStringLiteral(">");
    if (op == QStringLiteral(">"))
        return QStringLiteral("<");
    if (op == QStringLiteral("<="))
        return QStringLiteral(">=");
    if (op == QStringLiteral(">="))
        return QStringLiteral("<=");
    return op;
}

qint64 wholeRows(double n) {
    if (n <= 0)
        return 0;
    if (n >= double(std::numeric_limits<qint64>::max() / 2))
        return std::numeric_limits<qint64>::max() / 2;
    return qint64(n);
}

// Rows kept by `ROWNUM op n`: -1 for every row.
qint64 rowsKept(const QString& op, double n) {
    if (op == QStringLiteral("<="))
        return wholeRows(std::floor(n));
    if (op == QStringLiteral("<"))
        return wholeRows(std::ceil(n) - 1);
    if (op == QStringLiteral("="))
        return n == 1 ? 1 : 0;
    if (op == QStringLiteral(">="))
        return n <= 1 ? -1 : 0;
    if (op == QStringLiteral(">"))
        return n < 1 ? -1 : 0;
    // <> and !=
    return n >= 1 && n == std::floor(n) ? wholeRows(n - 1) : -1;
}

bool isComparison(const Node& n, QString& op) {
    if (n.group || n.token.kind != TokenKind::Symbol)
        return false;
    op = n.token.text;
    return op == QStringLiteral("<=") || op == QStringLiteral("<") || op == QStringLiteral("=") ||
           op == QStringLiteral(">=") || op == QStringLiteral(">") || op == QStringLiteral("<>") ||
           op == QStringLiteral("!=");
}

// `ROWNUM op n` or `n op ROWNUM`: the rows it keeps, or nullopt when the term is anything else.
std::optional<qint64> rowNumTerm(NodeSpan term) {
    QString op;
    if (term.size() >= 3 && isWord(term[0], "ROWNUM") && isComparison(term[1], op)) {
        if (const auto n = literalNumber(term.subspan(2)))
            return rowsKept(op, *n);
    } else if (term.size() >= 3 && isWord(term.back(), "ROWNUM") && isComparison(term[term.size() - 2], op)) {
        if (const auto n = literalNumber(term.first(term.size() - 2)))
            return rowsKept(mirrored(op), *n);
    }
    return std::nullopt;
}

}  // namespace

Translator::RowLimit Translator::takeRowLimit(NodeSpan where) {
    RowLimit out;
    // The top-level AND terms; with a top-level OR the terms are not separate conditions.
    std::vector<NodeSpan> terms;
    const Node* andWord = nullptr;
    size_t start = 0;
    bool between = false;
    for (size_t i = 0; i < where.size(); ++i) {
        if (isWord(where[i], "CASE")) {
            i = matchingEnd(where, i);
        } else if (isWord(where[i], "OR")) {
            return out;
        } else if (isWord(where[i], "BETWEEN")) {
            between = true;
        } else if (isWord(where[i], "AND")) {
            if (between) {
                between = false;
                continue;
            }
            andWord = &where[i];
            terms.push_back(where.subspan(start, i - start));
            start = i + 1;
        }
    }
    terms.push_back(where.subspan(start));

    auto limitTo = [&out](qint64 rows) {
        out.found = true;
        if (rows >= 0)
            out.rows = out.rows < 0 ? rows : std::min(out.rows, rows);
    };
    // Kept terms; a parenthesised term (the filter dialog writes "(" criterion ")") is searched
    // too, and keeps its other terms in its parentheses.
    std::vector<Nodes> kept;
    for (NodeSpan term : terms) {
        if (const std::optional<qint64> rows = rowNumTerm(term)) {
            limitTo(*rows);
            continue;
        }
        if (term.size() == 1 && term[0].group && !isQueryGroup(term[0])) {
            RowLimit inner = takeRowLimit(term[0].children);
            if (inner.found) {
                limitTo(inner.rows);
                if (!inner.where.empty()) {
                    Node group = term[0];
                    group.children = std::move(inner.where);
                    kept.push_back({std::move(group)});
                }
                continue;
            }
        }
        kept.emplace_back(term.begin(), term.end());
    }
    if (!out.found)
        return out;
    for (Nodes& term : kept) {
        if (!out.where.empty())
            out.where.push_back(*andWord);
        out.where.insert(out.where.end(), std::make_move_iterator(term.begin()),
                         std::make_move_iterator(term.end()));
    }
    return out;
}

}  // namespace db::oracle
