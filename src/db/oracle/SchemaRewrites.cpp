// Rewrites of translated queries that rely on the database's keys, as Oracle's optimiser does.
//
// Rule "DISTINCT over a key": a SELECT DISTINCT cannot produce two equal rows, and its
// de-duplication is dropped, when
//   (a) its select list holds, as plain columns, every column of a unique key of one of its FROM
//       tables (the driving table) and those columns are declared NOT NULL;
//   (b) every other FROM table is joined many-to-one: for one of its unique keys, each key column
//       is compared with `=` to a column of a table already known to be many-to-one to the
//       driving table (the driving table first) - in a top-level AND of WHERE for a table of the
//       comma list (or CROSS JOIN, as an engine that reads ON clauses in order writes a comma), in
//       the table's own ON for a LEFT JOIN;
//   (c) the query is a plain one at its level: FROM holds only tables (no sub-select, view or other
//       join kind), no GROUP BY, HAVING, aggregate, window or compound operator, and the conditions
//       read have no top-level OR (an AND inside CASE ... END or of BETWEEN stays in its term).
// Then each driving row yields at most one row (at most one row of each other table matches the
// key its row values fix; a LEFT JOIN adds exactly one), and rows of different driving rows differ
// in the driving key, which is never NULL: the rows are already distinct. Keys and comparisons use
// only columns whose equality is that of their stored values (SQLite's BINARY collation, a
// deterministic one on the server), and each `=` of (b) only columns of one value kind (numbers
// with numbers, texts with texts): across kinds the engine converts one side, and a text key
// compared with a number matches every text that reads as that number ('5', '05', '5.0'), so
// "equal" means the same to the key and to the join.
//
// Besides the work the de-duplication does itself, a DISTINCT sub-select is never merged into the
// query around it, so an ORDER BY there (a grid's title click) could not use an index.
//
// Rule "ORDER BY under an ORDER BY": a query of the form
//   SELECT ... FROM (SELECT ... ORDER BY x) [AS] alias [WHERE ...] ORDER BY y
// drops the sub-select's ORDER BY x when
//   (a) the outer level is plain (no GROUP BY, HAVING, aggregate, window or compound operator) and
//       ends with its own ORDER BY - nothing after it (LIMIT, OFFSET, FETCH, FOR UPDATE);
//   (b) the sub-select is the level's only FROM item and its ORDER BY ends it the same way.
// A sub-select's order is not part of its result: only the outer ORDER BY orders the rows, and
// without an aggregate, a window or a row limit nothing else reads the order the inner sort made
// (rows the outer order leaves tied keep no order on either engine: their sorts are not stable).
// The inner sort was work on every row before the first came out, and it kept the engine from
// merging the sub-select into the query around it, so a grid's title click (the window's own
// statement wrapped with the clicked column's ORDER BY) could not read an index in that order.
//
// Rule "filter by an optional key": a top-level AND term of a WHERE written
//   A.c = ORA_DECODE(?n, 0, A.c, ?n)     (or with its sides swapped)
// - "rows of key :n, or every row when :n is 0" - reads, for a number bound to ?n,
//   - not 0: DECODE returns ?n itself, so the term is `A.c = ?n`;
//   - 0: DECODE returns A.c, as NULL when it is NULL or empty ('' is NULL), and `A.c = A.c` holds
//     exactly when A.c is neither: `+A.c NOT IN ('', x'')`, false for a NULL A.c as the original
//     (as an AND term of a WHERE, false and NULL drop the row alike);
//   - NULL: DECODE returns NULL (NULL matches no search), and `A.c = NULL` holds for no row: the
//     term is the constant `0`, which the engine tests once before it reads any table, so a list
//     opened "for nobody" costs nothing however large the table;
//   any other value (text, a blob) keeps the statement as it is, with DECODE's own comparison and
//   errors. The form is chosen when the statement runs, by the value bound.
// SQLite cannot use an index on A.c through the function call; the first form lets it seek the
// key, the second spares the call per row. The `+` keeps the planner from scanning an index of
// A.c for a condition every row of a NOT NULL column meets.

#include "SchemaRewrites.h"

#include "KeyCatalogue.h"
#include "OracleSyntax.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace db::oracle {
namespace {

struct ColumnRef {
    QString table;   // folded alias
    QString column;  // folded column name
    bool operator==(const ColumnRef&) const = default;
};

QString nameOf(const Node& n) {
    return foldName(partName(n.token));
}

// `A.c` exactly.
std::optional<ColumnRef> columnRef(NodeSpan nodes) {
    if (nodes.size() == 3 && isName(nodes[0]) && !isReserved(nodes[0]) && isSymbol(nodes[1], ".") &&
        isName(nodes[2]))
        return ColumnRef{nameOf(nodes[0]), nameOf(nodes[2])};
    return std::nullopt;
}

// `A.c = B.d` exactly.
std::optional<std::pair<ColumnRef, ColumnRef>> equality(NodeSpan nodes) {
    if (nodes.size() != 7 || !isSymbol(nodes[3], "="))
        return std::nullopt;
    const auto left = columnRef(nodes.subspan(0, 3));
    const auto right = columnRef(nodes.subspan(4, 3));
    if (!left || !right)
        return std::nullopt;
    return std::make_pair(*left, *right);
}

// The top-level AND terms of a condition; nullopt when it is not a conjunction (a top-level OR).
// An AND inside CASE ... END, or the one of BETWEEN ... AND, belongs to that expression; AND binds
// tighter than OR and looser than NOT and the comparisons, so the other ANDs split the terms.
std::optional<std::vector<NodeSpan>> conjuncts(NodeSpan nodes) {
    std::vector<NodeSpan> out;
    size_t start = 0;
    bool between = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (isWord(nodes[i], "OR"))
            return std::nullopt;
        if (isWord(nodes[i], "CASE")) {
            i = matchingEnd(nodes, i);
            continue;
        }
        if (isWord(nodes[i], "BETWEEN")) {
            between = true;
            continue;
        }
        if (isWord(nodes[i], "AND") && std::exchange(between, false))
            continue;
        if (isWord(nodes[i], "AND")) {
            out.push_back(nodes.subspan(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(nodes.subspan(start));
    return out;
}

struct Source {
    QString alias;  // folded
    const KeyCatalogue::Table* table = nullptr;
    bool leftJoin = false;
    std::vector<NodeSpan> on;  // a LEFT JOIN's ON terms
};

// The clause keywords of one query level.
struct Clauses {
    size_t select = 0, from = 0, where = 0, end = 0;  // where == end: none
    bool plain = true;                                // no GROUP BY, HAVING, compound, window
};

Clauses clausesOf(NodeSpan nodes) {
    Clauses c;
    c.end = nodes.size();
    bool seenFrom = false, seenWhere = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (isWord(n, "UNION") || isWord(n, "INTERSECT") || isWord(n, "EXCEPT") || isWord(n, "GROUP") ||
            isWord(n, "HAVING") || isWord(n, "OVER") || isWord(n, "WINDOW"))
            c.plain = false;
        if (!seenFrom && isWord(n, "FROM")) {
            c.from = i;
            seenFrom = true;
        } else if (seenFrom && !seenWhere && isWord(n, "WHERE")) {
            c.where = i;
            seenWhere = true;
        } else if (seenFrom && (isWord(n, "ORDER") || isWord(n, "LIMIT")) && c.end == nodes.size()) {
            c.end = i;
        }
    }
    if (!seenFrom)
        c.plain = false;
    if (!seenWhere)
        c.where = c.end;
    return c;
}

// The FROM list as tables, or nullopt when it holds anything else.
std::optional<std::vector<Source>> sources(NodeSpan from, const KeyCatalogue& catalogue) {
    std::vector<Source> out;
    size_t i = 0;
    bool left = false;
    while (i < from.size()) {
        if (!isName(from[i]) || isReserved(from[i]))
            return std::nullopt;
        Source s;
        s.leftJoin = left;
        // A table's name, or its schema and name ("quaro_pec"."cep" on an engine that keeps each
        // owner as a schema).
        QString table = partName(from[i].token);
        s.alias = nameOf(from[i]);
        ++i;
        if (i + 1 < from.size() && isSymbol(from[i], ".") && isName(from[i + 1])) {
            table += u'.' + partName(from[i + 1].token);
            s.alias = nameOf(from[i + 1]);
            i += 2;
        }
        s.table = catalogue.table(table);
        if (s.table == nullptr)
            return std::nullopt;
        if (i < from.size() && isWord(from[i], "AS"))
            ++i;
        if (i < from.size() && isName(from[i]) && !isReserved(from[i]))
            s.alias = nameOf(from[i++]);
        if (left) {
            if (i >= from.size() || !isWord(from[i], "ON"))
                return std::nullopt;
            const size_t start = ++i;
            while (i < from.size() && !isSymbol(from[i], ",") && !isWord(from[i], "LEFT") &&
                   !isWord(from[i], "JOIN") && !isWord(from[i], "INNER") && !isWord(from[i], "CROSS"))
                ++i;
            const auto terms = conjuncts(from.subspan(start, i - start));
            if (!terms)
                return std::nullopt;
            s.on = *terms;
        }
        out.push_back(s);
        if (i == from.size())
            break;
        if (isSymbol(from[i], ",") && !left) {
            ++i;
        } else if (isWord(from[i], "CROSS") && i + 1 < from.size() && isWord(from[i + 1], "JOIN") && !left) {
            i += 2;  // a comma as an engine that reads ON clauses in order writes it
        } else if (isWord(from[i], "LEFT") && i + 1 < from.size() && isWord(from[i + 1], "JOIN")) {
            left = true;
            i += 2;
        } else {
            return std::nullopt;  // another join kind, or a comma after a LEFT JOIN
        }
    }
    return out;
}

bool isAggregate(const Node& n) {
    for (const char* f :
         {"COUNT", "SUM", "AVG", "MIN", "MAX", "TOTAL", "GROUP_CONCAT", "STRING_AGG", "ARRAY_AGG", "LISTAGG"})
        if (isWord(n, f))
            return true;
    return false;
}

// An aggregate, a window or a row number anywhere in the expressions of this level (its own
// sub-selects aside): something that reads the rows as a whole, or in the order they come.
bool readsRowsTogether(NodeSpan nodes) {
    for (const Node& n : nodes) {
        if (isAggregate(n) || isWord(n, "OVER") || isWord(n, "ROWNUM"))
            return true;
        if (n.group && !isQueryGroup(n) && readsRowsTogether(n.children))
            return true;
    }
    return false;
}

// Rule "DISTINCT over a key" (see the top of the file) on one query level whose first nodes are
// SELECT DISTINCT.
bool distinctIsRedundant(NodeSpan nodes, const KeyCatalogue& catalogue) {
    const Clauses c = clausesOf(nodes);
    if (!c.plain)
        return false;
    const auto from = sources(nodes.subspan(c.from + 1, c.where - c.from - 1), catalogue);
    if (!from)
        return false;
    std::vector<NodeSpan> where;
    if (c.where < c.end) {
        const auto terms = conjuncts(nodes.subspan(c.where + 1, c.end - c.where - 1));
        if (!terms)
            return false;
        where = *terms;
    }
    if (readsRowsTogether(nodes.subspan(2, c.from - 2)))
        return false;
    // The select list's plain columns.
    std::vector<ColumnRef> selected;
    for (NodeSpan item : splitAtSymbol(nodes.subspan(2, c.from - 2), ",")) {
        if (item.size() >= 3)
            if (const auto ref = columnRef(item.subspan(0, 3));
                ref && (item.size() == 3 || isWord(item[3], "AS") || (item.size() == 4 && isName(item[3]))))
                selected.push_back(*ref);
    }
    const auto find = [&](const QString& alias) -> const Source* {
        for (const Source& s : *from)
            if (s.alias == alias)
                return &s;
        return nullptr;
    };
    const auto binaryColumn = [&](const ColumnRef& r) {
        const Source* s = find(r.table);
        return s != nullptr && s->table->binary.contains(r.column);
    };
    // Both sides of `=` compared as stored, without converting either.
    const auto sameKind = [&](const ColumnRef& a, const ColumnRef& b) {
        const Source* sa = find(a.table);
        const Source* sb = find(b.table);
        if (sa == nullptr || sb == nullptr)
            return false;
        const auto ka = sa->table->kinds.constFind(a.column);
        const auto kb = sb->table->kinds.constFind(b.column);
        return ka != sa->table->kinds.constEnd() && kb != sb->table->kinds.constEnd() && *ka == *kb;
    };
    for (const Source& driving : *from) {
        if (driving.leftJoin)
            continue;
        const bool keyed = std::any_of(
            driving.table->uniqueKeys.begin(), driving.table->uniqueKeys.end(), [&](const QStringList& key) {
                return std::all_of(key.begin(), key.end(), [&](const QString& col) {
                    return driving.table->notNull.contains(col) &&
                           std::find(selected.begin(), selected.end(), ColumnRef{driving.alias, col}) !=
                               selected.end();
                });
            });
        if (!keyed)
            continue;
        QSet<QString> reached{driving.alias};
        for (bool grew = true; grew;) {
            grew = false;
            for (const Source& s : *from) {
                if (reached.contains(s.alias))
                    continue;
                const std::vector<NodeSpan>& terms = s.leftJoin ? s.on : where;
                // The key column of `s` a term fixes from an already reached table.
                const auto fixedBy = [&](const QString& col) {
                    for (NodeSpan term : terms) {
                        const auto eq = equality(term);
                        if (!eq)
                            continue;
                        for (const auto& [mine, other] : {*eq, std::make_pair(eq->second, eq->first)})
                            if (mine == ColumnRef{s.alias, col} && other.table != s.alias &&
                                reached.contains(other.table) && binaryColumn(mine) && binaryColumn(other) &&
                                sameKind(mine, other))
                                return true;
                    }
                    return false;
                };
                const bool manyToOne = std::any_of(
                    s.table->uniqueKeys.begin(), s.table->uniqueKeys.end(),
                    [&](const QStringList& key) { return std::all_of(key.begin(), key.end(), fixedBy); });
                if (manyToOne) {
                    reached.insert(s.alias);
                    grew = true;
                }
            }
        }
        if (reached.size() == qsizetype(from->size()))
            return true;
    }
    return false;
}

struct Cut {
    qsizetype offset, length;
};

// Offset just past the parenthesis closing the one at `open`.
qsizetype afterClosing(const QString& text, qsizetype open) {
    int depth = 0;
    for (const Token& t : tokenizeSql(text.mid(open))) {
        if (t.kind != TokenKind::Symbol)
            continue;
        if (t.text == u'(')
            ++depth;
        else if (t.text == u')' && --depth == 0)
            return open + t.offset + 1;
    }
    return text.size();
}

// Offset just past a node (past its closing parenthesis for a group).
qsizetype endOf(const Node& n, const QString& text) {
    return n.group ? afterClosing(text, n.token.offset) : n.token.offset + n.token.text.size();
}

// Whether the ORDER BY at `order` is the last clause of its level: nothing picks rows or locks
// them by that order (LIMIT, OFFSET, FETCH, FOR UPDATE).
bool orderByEndsTheLevel(NodeSpan nodes, size_t order) {
    for (size_t i = order; i < nodes.size(); ++i)
        if (isWord(nodes[i], "LIMIT") || isWord(nodes[i], "OFFSET") || isWord(nodes[i], "FETCH") ||
            isWord(nodes[i], "FOR"))
            return false;
    return true;
}

// Rule "ORDER BY under an ORDER BY" (see the top of the file) on one query level: the cut of the
// ORDER BY of the sub-select it reads from, when the rule applies.
std::optional<Cut> innerOrderBy(NodeSpan nodes, const QString& text) {
    const Clauses c = clausesOf(nodes);
    if (!c.plain || c.end == nodes.size() || !isWord(nodes[c.end], "ORDER") ||
        !orderByEndsTheLevel(nodes, c.end))
        return std::nullopt;
    if (readsRowsTogether(nodes.subspan(0, c.end)))
        return std::nullopt;
    const NodeSpan from = nodes.subspan(c.from + 1, c.where - c.from - 1);
    const bool aliased = (from.size() == 2 || (from.size() == 3 && isWord(from[1], "AS"))) &&
                         isName(from.back()) && !isReserved(from.back());
    if (from.empty() || !isQueryGroup(from[0]) || !(from.size() == 1 || aliased))
        return std::nullopt;
    const NodeSpan inner = from[0].children;
    const Clauses ic = clausesOf(inner);
    if (ic.end == inner.size() || !isWord(inner[ic.end], "ORDER") || !orderByEndsTheLevel(inner, ic.end))
        return std::nullopt;
    const qsizetype begin = inner[ic.end].token.offset;
    return Cut{begin, endOf(inner.back(), text) - begin};
}

void collect(NodeSpan nodes, const QString& text, const KeyCatalogue& catalogue, std::vector<Cut>& cuts) {
    if (nodes.size() > 2 && isWord(nodes[0], "SELECT") && isWord(nodes[1], "DISTINCT") &&
        distinctIsRedundant(nodes, catalogue))
        cuts.push_back({nodes[1].token.offset, nodes[1].token.text.size()});
    if (!nodes.empty() && isWord(nodes[0], "SELECT"))
        if (const auto cut = innerOrderBy(nodes, text))
            cuts.push_back(*cut);
    for (const Node& n : nodes)
        if (n.group)
            collect(n.children, text, catalogue, cuts);
}

// The parameter `?n` exactly, as its number; 0 otherwise.
int parameterNumber(NodeSpan nodes) {
    if (nodes.size() != 2 || !isSymbol(nodes[0], "?") || nodes[1].token.kind != TokenKind::Number)
        return 0;
    bool ok = false;
    const int n = nodes[1].token.text.toInt(&ok);
    return ok ? n : 0;
}

struct OptionalKeyFilter {
    qsizetype offset, length;  // the whole term
    QString column;            // `A.c` as written
    int parameter;
};

// Rule "filter by an optional key" (see the top of the file) on one AND term.
std::optional<OptionalKeyFilter> optionalKeyFilter(NodeSpan term, const QString& text) {
    if (term.size() != 6 || (!isSymbol(term[3], "=") && !isSymbol(term[2], "=")))
        return std::nullopt;
    const bool columnFirst = isSymbol(term[3], "=");
    const NodeSpan columnNodes = columnFirst ? term.subspan(0, 3) : term.subspan(3, 3);
    const NodeSpan call = columnFirst ? term.subspan(4, 2) : term.subspan(0, 2);
    const auto column = columnRef(columnNodes);
    if (!column || !isWord(call[0], "ORA_DECODE") || !call[1].group)
        return std::nullopt;
    const std::vector<NodeSpan> args = splitAtSymbol(call[1].children, ",");
    const int parameter = args.size() == 4 ? parameterNumber(args[0]) : 0;
    const auto isZero = [](NodeSpan n) {
        return n.size() == 1 && n[0].token.kind == TokenKind::Number && n[0].token.text == u'0';
    };
    if (parameter == 0 || parameterNumber(args[3]) != parameter || !isZero(args[1]) ||
        columnRef(args[2]) != column)
        return std::nullopt;
    const qsizetype begin = term.front().token.offset;
    const qsizetype end = columnFirst ? afterClosing(text, call[1].token.offset)
                                      : term.back().token.offset + term.back().token.text.size();
    const qsizetype columnBegin = columnNodes.front().token.offset;
    const qsizetype columnEnd = columnNodes.back().token.offset + columnNodes.back().token.text.size();
    return OptionalKeyFilter{begin, end - begin, text.mid(columnBegin, columnEnd - columnBegin), parameter};
}

void collectFilters(NodeSpan nodes, const QString& text, std::vector<OptionalKeyFilter>& out) {
    if (!nodes.empty() && isWord(nodes[0], "SELECT")) {
        const Clauses c = clausesOf(nodes);
        if (c.where < c.end)
            if (const auto terms = conjuncts(nodes.subspan(c.where + 1, c.end - c.where - 1)))
                for (NodeSpan term : *terms)
                    if (const auto filter = optionalKeyFilter(term, text))
                        out.push_back(*filter);
    }
    for (const Node& n : nodes)
        if (n.group)
            collectFilters(n.children, text, out);
}

// The level whose ORDER BY orders the query's result and the position of that ORDER BY in it;
// nullopt when the result's order is not one such clause.
std::optional<std::pair<NodeSpan, size_t>> resultOrder(NodeSpan level) {
    for (int depth = 0; depth < 16; ++depth) {
        if (level.empty() || !isWord(level[0], "SELECT"))
            return std::nullopt;
        const Clauses c = clausesOf(level);
        if (c.end < level.size()) {
            if (!isWord(level[c.end], "ORDER") || !orderByEndsTheLevel(level, c.end))
                return std::nullopt;
            return std::make_pair(level, c.end);
        }
        // No order of its own: a plain level over one sub-select keeps that one's order.
        if (!c.plain || readsRowsTogether(level.subspan(0, c.from)))
            return std::nullopt;
        const NodeSpan from = level.subspan(c.from + 1, c.where - c.from - 1);
        const bool aliased = (from.size() == 2 || (from.size() == 3 && isWord(from[1], "AS"))) &&
                             isName(from.back()) && !isReserved(from.back());
        if (from.empty() || !isQueryGroup(from[0]) || !(from.size() == 1 || aliased))
            return std::nullopt;
        level = from[0].children;
    }
    return std::nullopt;
}

// One ORDER BY term reversed: its direction turned, and an explicit NULLS placement swapped.
QString reversedTerm(NodeSpan term, const QString& text) {
    size_t end = term.size();
    QString nulls;
    if (end >= 2 && isWord(term[end - 2], "NULLS") &&
        (isWord(term[end - 1], "FIRST") || isWord(term[end - 1], "LAST"))) {
        nulls =
            isWord(term[end - 1], "FIRST") ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
        end -= 2;
    }
    QString direction = QStringLiteral(" DESC");
    if (end >= 2 && (isWord(term[end - 1], "ASC") || isWord(term[end - 1], "DESC"))) {
        direction = isWord(term[end - 1], "DESC") ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
        --end;
    }
    if (end == 0)
        throw std::runtime_error("empty ORDER BY term");
    const qsizetype begin = term[0].token.offset;
    return text.mid(begin, endOf(term[end - 1], text) - begin) + direction + nulls;
}

}  // namespace

QByteArray withoutResultOrder(const QByteArray& translatedSql) {
    const QString text = QString::fromUtf8(translatedSql);
    try {
        const Nodes nodes = parseNodes(text);
        const auto order = resultOrder(nodes);
        if (!order)
            return translatedSql;
        const auto& [level, at] = *order;
        const qsizetype begin = level[at].token.offset;
        QString cut = text;
        cut.remove(begin, endOf(level.back(), text) - begin);
        return cut.toUtf8();
    } catch (...) {
        return translatedSql;
    }
}

QByteArray withResultOrderReversed(const QByteArray& translatedSql) {
    const QString text = QString::fromUtf8(translatedSql);
    try {
        const Nodes nodes = parseNodes(text);
        const auto order = resultOrder(nodes);
        if (!order)
            return {};
        const auto& [level, at] = *order;
        if (at + 2 >= level.size() || !isWord(level[at + 1], "BY"))
            return {};
        QStringList terms;
        for (NodeSpan term : splitAtSymbol(level.subspan(at + 2), ",")) terms << reversedTerm(term, text);
        const qsizetype begin = level[at].token.offset;
        QString reversed = text;
        reversed.replace(begin, endOf(level.back(), text) - begin,
                         QStringLiteral("ORDER BY ") + terms.join(u','));
        return reversed.toUtf8();
    } catch (...) {
        return {};
    }
}

BoundNumberForms formsForBoundNumber(const QByteArray& sqliteSql) {
    const QString text = QString::fromUtf8(sqliteSql);
    std::vector<OptionalKeyFilter> filters;
    try {
        collectFilters(parseNodes(text), text, filters);
    } catch (...) {
        return {};
    }
    if (filters.empty())
        return {};
    // The filters of one parameter: the form is chosen by one bound value.
    const int parameter = filters.front().parameter;
    std::erase_if(filters, [&](const OptionalKeyFilter& f) { return f.parameter != parameter; });
    std::sort(filters.begin(), filters.end(),
              [](const OptionalKeyFilter& a, const OptionalKeyFilter& b) { return a.offset > b.offset; });
    QString zero = text, number = text, null = text;
    for (const OptionalKeyFilter& f : filters) {
        zero.replace(f.offset, f.length, QStringLiteral("+%1 NOT IN ('', x'')").arg(f.column));
        number.replace(f.offset, f.length, QStringLiteral("%1 = ?%2").arg(f.column).arg(parameter));
        null.replace(f.offset, f.length, QStringLiteral("0"));
    }
    return {parameter, zero.toUtf8(), number.toUtf8(), null.toUtf8()};
}

QByteArray rewriteForSchema(const QByteArray& translatedSql, const KeyCatalogue& catalogue) {
    QString text = QString::fromUtf8(translatedSql);
    Nodes nodes;
    try {
        nodes = parseNodes(text);
    } catch (...) {
        return translatedSql;
    }
    std::vector<Cut> cuts;
    try {
        collect(nodes, text, catalogue, cuts);
    } catch (...) {
        return translatedSql;
    }
    if (cuts.empty())
        return translatedSql;
    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.offset > b.offset; });
    for (const Cut& c : cuts) text.remove(c.offset, c.length);
    return text.toUtf8();
}

}  // namespace db::oracle
