// Queries: compound selects, the clauses of one select, and Oracle's (+) outer joins rewritten as
// LEFT JOINs. The passes, in the order a query runs through them:
//  1. query(): split at UNION / INTERSECT / MINUS (MINUS becomes EXCEPT), each part a select.
//  2. selectCore(): find each clause (FROM, WHERE, GROUP BY, HAVING, ORDER BY); refuse INTO,
//     CONNECT BY and FOR UPDATE; open a name scope.
//  3. fromItems(): tables and sub-selects of FROM with their aliases, put into the scope first,
//     since the select list and the conditions name them.
//  4. fromAndWhere(): without (+) the FROM list and WHERE pass as they are. With (+): split WHERE
//     into its AND terms, strip the marks, give each marked term to its table as an ON condition,
//     then place the unmarked tables and LEFT JOIN each marked one once the tables its conditions
//     name are placed; the unmarked terms stay in WHERE.
//  5. The select list, GROUP BY, HAVING; ORDER BY adds NULLS LAST / NULLS FIRST as Oracle sorts.

#include "OracleTranslator.h"

#include "db/Errors.h"

#include <QSet>

namespace db::oracle {
namespace {

bool isCompoundWord(const Node& n) {
    return isWord(n, "UNION") || isWord(n, "INTERSECT") || isWord(n, "MINUS") || isWord(n, "EXCEPT");
}

// COUNT(...), SUM(...), ... of this level (not of its sub-selects): rows the level groups, which
// ROWNUM numbers before grouping.
bool containsAggregate(NodeSpan nodes) {
    for (const Node& n : nodes) {
        if (n.group) {
            if (!isQueryGroup(n) && containsAggregate(n.children))
                return true;
            continue;
        }
        for (const char* f : {"COUNT", "SUM", "AVG", "MIN", "MAX"})
            if (isWord(n, f))
                return true;
    }
    return false;
}

bool containsOuterMark(NodeSpan nodes) {
    for (const Node& n : nodes) {
        if (isOuterJoinMark(n))
            return true;
        if (n.group && !isQueryGroup(n) && containsOuterMark(n.children))
            return true;
    }
    return false;
}

// The top-level AND terms of a condition (the AND of BETWEEN ... AND ... excluded). A term that
// is a parenthesised condition without OR is opened up, so "(a = b(+)) AND c" splits too.
void splitConjuncts(NodeSpan nodes, std::vector<NodeSpan>& out) {
    size_t start = 0;
    bool between = false;
    auto push = [&](NodeSpan part) {
        if (part.empty())
            unsupported(QStringLiteral("condição vazia no WHERE"));
        if (part.size() == 1 && part[0].group && !isQueryGroup(part[0]) &&
            containsOuterMark(part[0].children)) {
            splitConjuncts(part[0].children, out);
            return;
        }
        out.push_back(part);
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (isWord(nodes[i], "CASE")) {
            i = matchingEnd(nodes, i);
        } else if (isWord(nodes[i], "BETWEEN")) {
            between = true;
        } else if (isWord(nodes[i], "OR")) {
            unsupported(QStringLiteral("(+) numa condição com OR"));
        } else if (isWord(nodes[i], "AND")) {
            if (between) {
                between = false;
                continue;
            }
            push(nodes.subspan(start, i - start));
            start = i + 1;
        }
    }
    push(nodes.subspan(start));
}

// A copy of a condition without its (+) marks; notes the table each mark belongs to and every
// table qualifier the condition names.
struct OuterCondition {
    Nodes nodes;
    QSet<QString> marked;      // qualifiers followed by (+)
    QSet<QString> qualifiers;  // every qualifier named
};

void stripMarks(NodeSpan nodes, OuterCondition& c, Nodes& out) {
    QString lastQualifier;  // qualifier of the dotted name that ends just before the next node
    bool lastWasColumn = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (isOuterJoinMark(n)) {
            if (!lastWasColumn)
                unsupported(QStringLiteral("(+) em coluna sem o nome ou apelido da tabela"));
            c.marked.insert(lastQualifier);
            lastWasColumn = false;
            continue;
        }
        if (n.group) {
            Node copy;
            copy.group = true;
            copy.token = n.token;
            if (isQueryGroup(n)) {
                copy.children = n.children;
            } else {
                stripMarks(n.children, c, copy.children);
            }
            out.push_back(std::move(copy));
            lastWasColumn = false;
            continue;
        }
        if (isName(n) && !isReserved(n)) {
            // A dotted name: copy it whole, its qualifier is every part but the last.
            QStringList parts{partName(n.token)};
            out.push_back(n);
            size_t j = i + 1;
            while (j + 1 < nodes.size() && isSymbol(nodes[j], ".") && isName(nodes[j + 1])) {
                parts.append(partName(nodes[j + 1].token));
                out.push_back(nodes[j]);
                out.push_back(nodes[j + 1]);
                j += 2;
            }
            i = j - 1;
            lastWasColumn = parts.size() >= 2;
            if (lastWasColumn) {
                parts.removeLast();
                lastQualifier = parts.join(u'.');
                c.qualifiers.insert(lastQualifier);
            }
            continue;
        }
        out.push_back(n);
        lastWasColumn = false;
    }
}

}  // namespace

QString Translator::query(NodeSpan nodes) {
    if (nodes.empty())
        unsupported(QStringLiteral("consulta vazia"));
    if (isWord(nodes[0], "WITH"))
        unsupported(QStringLiteral("WITH"));
    QString out;
    size_t start = 0;
    bool compound = false;
    for (size_t i = 0; i < nodes.size() && !compound; ++i) {
        if (isWord(nodes[i], "CASE"))
            i = matchingEnd(nodes, i);
        else
            compound = isCompoundWord(nodes[i]);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (isWord(nodes[i], "CASE")) {
            i = matchingEnd(nodes, i);
            continue;
        }
        if (!isCompoundWord(nodes[i]))
            continue;
        out += selectCore(nodes.subspan(start, i - start), true);
        // Oracle's MINUS is SQLite's EXCEPT.
        out += isWord(nodes[i], "MINUS") ? QStringLiteral(" EXCEPT") : u' ' + foldName(nodes[i].token.text);
        if (i + 1 < nodes.size() && isWord(nodes[i + 1], "ALL")) {
            out += QStringLiteral(" ALL");
            ++i;
        }
        out += u' ';
        start = i + 1;
    }
    out += selectCore(nodes.subspan(start), compound);
    return out;
}

QString Translator::selectCore(NodeSpan nodes, bool compoundMember) {
    if (nodes.empty())
        unsupported(QStringLiteral("consulta vazia"));
    if (!isWord(nodes[0], "SELECT")) {
        if (nodes[0].group)
            unsupported(QStringLiteral("consulta entre parênteses num UNION"));
        unsupported(oracleExpressionName(nodes.first(1)));
    }
    size_t from = 0, where = 0, group = 0, having = 0, order = 0;
    for (size_t i = 1; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (isWord(n, "CASE")) {
            i = matchingEnd(nodes, i);
        } else if (isWord(n, "FROM") && from == 0) {
            from = i;
        } else if (isWord(n, "WHERE") && where == 0) {
            where = i;
        } else if (isWord(n, "GROUP") && group == 0) {
            group = i;
        } else if (isWord(n, "HAVING") && having == 0) {
            having = i;
        } else if (isWord(n, "ORDER") && order == 0) {
            order = i;
        } else if (isWord(n, "INTO")) {
            unsupported(QStringLiteral("SELECT ... INTO"));
        } else if (isWord(n, "CONNECT") || isWord(n, "START")) {
            unsupported(QStringLiteral("CONNECT BY / START WITH"));
        } else if (isWord(n, "FOR")) {
            unsupported(QStringLiteral("FOR UPDATE"));
        }
    }
    // Each clause runs to the next clause that is present.
    const std::vector<size_t> marks = [&] {
        std::vector<size_t> m;
        for (size_t p : {from, where, group, having, order})
            if (p)
                m.push_back(p);
        m.push_back(nodes.size());
        return m;
    }();
    auto clause = [&](size_t at, size_t skip) -> NodeSpan {
        size_t end = nodes.size();
        for (size_t m : marks)
            if (m > at && m < end)
                end = m;
        return nodes.subspan(at + skip, end - at - skip);
    };
    if ((group && (group + 1 >= nodes.size() || !isWord(nodes[group + 1], "BY"))) ||
        (order && (order + 1 >= nodes.size() || !isWord(nodes[order + 1], "BY"))))
        unsupported(QStringLiteral("GROUP/ORDER sem BY"));

    size_t listStart = 1;
    QString head = QStringLiteral("SELECT ");
    if (nodes.size() > 1 && (isWord(nodes[1], "DISTINCT") || isWord(nodes[1], "UNIQUE"))) {
        head += QStringLiteral("DISTINCT ");
        listStart = 2;
    } else if (nodes.size() > 1 && isWord(nodes[1], "ALL")) {
        listStart = 2;
    }
    size_t listEnd = nodes.size();
    for (size_t m : marks)
        if (m < listEnd)
            listEnd = m;

    // Oracle numbers the rows as the WHERE lets them through: ROWNUM <= n keeps the first n, which
    // the engines say as LIMIT n.
    const RowLimit limit = where ? takeRowLimit(clause(where, 1)) : RowLimit{};
    const NodeSpan whereTerms = limit.found ? NodeSpan(limit.where) : (where ? clause(where, 1) : NodeSpan{});
    const bool hasWhere = !whereTerms.empty();
    if (limit.rows >= 0) {
        const bool grouped = group || having || head != QStringLiteral("SELECT ") ||
                             containsAggregate(nodes.subspan(listStart, listEnd - listStart));
        if (grouped || compoundMember)
            unsupported(
                QStringLiteral("ROWNUM com GROUP BY, DISTINCT, função de grupo ou UNION no mesmo SELECT"));
    }

    scopes_.emplace_back();
    // FROM first: the select list and the conditions name its tables.
    const QString fromText = from
                                 ? fromAndWhere(clause(from, 1), whereTerms, hasWhere)
                                 : (hasWhere ? QStringLiteral("WHERE ") + expression(whereTerms) : QString());
    QString out = head + selectList(nodes.subspan(listStart, listEnd - listStart));
    if (!fromText.isEmpty())
        out += u' ' + fromText;
    if (group)
        out += QStringLiteral(" GROUP BY ") + expression(clause(group, 2));
    if (having)
        out += QStringLiteral(" HAVING ") + expression(clause(having, 1));
    if (order)
        out += QStringLiteral(" ORDER BY ") + orderBy(clause(order, 2));
    if (limit.rows >= 0)
        out += QStringLiteral(" LIMIT ") + QString::number(limit.rows);
    scopes_.pop_back();
    return out;
}

QString Translator::orderBy(NodeSpan nodes) {
    QStringList items;
    for (NodeSpan item : splitAtSymbol(nodes, ",")) {
        if (item.empty())
            unsupported(QStringLiteral("ORDER BY com item vazio"));
        // An explicit NULLS FIRST / NULLS LAST ends the item; its words are keywords, never names.
        const size_t n = item.size();
        const bool explicitNulls = n >= 3 && isWord(item[n - 2], "NULLS") &&
                                   (isWord(item[n - 1], "FIRST") || isWord(item[n - 1], "LAST"));
        const NodeSpan sorted = explicitNulls ? item.first(n - 2) : item;
        for (const Node& word : sorted)
            if (isWord(word, "NULLS"))
                unsupported(QStringLiteral("NULLS sem FIRST ou LAST no fim do item do ORDER BY"));
        QString text = expression(sorted);
        // Oracle sorts NULL as the highest value: last ascending, first descending. SQLite sorts
        // it as the lowest.
        if (explicitNulls)
            text +=
                isWord(item[n - 1], "FIRST") ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST");
        else
            text +=
                isWord(item.back(), "DESC") ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST");
        items.append(text);
    }
    return items.join(QStringLiteral(", "));
}

std::vector<Translator::FromItem> Translator::fromItems(NodeSpan nodes) {
    std::vector<FromItem> items;
    for (NodeSpan part : splitAtSymbol(nodes, ",")) {
        if (part.empty())
            unsupported(QStringLiteral("FROM com item vazio"));
        bool joined = false;
        for (const Node& n : part) joined = joined || isJoinWord(n) || isWord(n, "ON") || isWord(n, "USING");
        items.push_back(joined ? joinedFromItem(part) : singleFromItem(part));
    }
    return items;
}

Translator::FromItem Translator::singleFromItem(NodeSpan part) {
    FromItem item;
    item.nodes = part;
    size_t j = 0;
    QString alias;
    if (part[0].group) {
        if (!isQueryGroup(part[0]))
            unsupported(QStringLiteral("FROM com parênteses sem consulta"));
        j = 1;
    } else {
        while (j < part.size() && (j % 2 == 0 ? isName(part[j]) : isSymbol(part[j], "."))) ++j;
        if (j % 2 == 0)
            unsupported(QStringLiteral("referência de tabela ") + oracleExpressionName(part));
    }
    size_t k = j;
    if (k < part.size() && isWord(part[k], "AS"))
        ++k;
    if (k < part.size() && isName(part[k]) && !isReserved(part[k])) {
        alias = partName(part[k].token);
        ++k;
    }
    if (k != part.size())
        unsupported(QStringLiteral("FROM: ") + oracleExpressionName(part.subspan(k)));
    if (part[0].group) {
        item.text = u'(' + query(part[0].children) + u')';
        if (!alias.isEmpty()) {
            item.text += QStringLiteral(" AS ") + nameText(alias);
            item.keys.push_back(alias);
            scopes_.back().sources.push_back({alias, nameText(alias)});
        } else if (dialect_.namesSubqueries) {
            item.text +=
                QStringLiteral(" AS ") + nameText(QStringLiteral("ORA_SUBQUERY_%1").arg(++subqueries_));
        }
    } else {
        item.text = tableReference(part.first(j), alias, &item.keys);
    }
    return item;
}

QString Translator::fromAndWhere(NodeSpan from, NodeSpan where, bool hasWhere) {
    std::vector<FromItem> items = fromItems(from);
    bool joined = false;
    for (const FromItem& item : items) joined = joined || item.joined;
    if (joined && hasWhere && containsOuterMark(where))
        unsupported(QStringLiteral("(+) junto com JOIN na sintaxe ANSI"));
    if (!hasWhere || !containsOuterMark(where)) {
        QStringList texts;
        for (const FromItem& item : items) texts.append(item.text);
        // A JOIN's ON may name the tables listed before it by a comma, which an engine that reads
        // ON clauses in order does not see through a comma.
        QString out =
            QStringLiteral("FROM ") + texts.join(joined ? dialect_.tableListSeparator : QStringLiteral(", "));
        if (hasWhere)
            out += QStringLiteral(" WHERE ") + expression(where);
        return out;
    }

    // Oracle's outer join: every condition with (+) on a table's columns joins that table to the
    // others, keeping the rows of the others without a match. In SQLite it becomes the ON clause
    // of a LEFT JOIN of that table, placed after the tables its conditions name.
    std::vector<NodeSpan> conjuncts;
    splitConjuncts(where, conjuncts);
    auto itemOf = [&](const QString& qualifier) -> int {
        for (size_t k = 0; k < items.size(); ++k)
            for (const QString& key : items[k].keys)
                if (key == qualifier)
                    return int(k);
        return -1;
    };
    std::vector<std::vector<Nodes>> on(items.size());
    std::vector<QSet<int>> needs(items.size());
    std::vector<Nodes> remaining;
    for (NodeSpan conjunct : conjuncts) {
        OuterCondition c;
        stripMarks(conjunct, c, c.nodes);
        if (c.marked.isEmpty()) {
            remaining.push_back(std::move(c.nodes));
            continue;
        }
        if (c.marked.size() > 1)
            unsupported(QStringLiteral("(+) em mais de uma tabela na mesma condição"));
        const QString outerName = *c.marked.begin();
        const int outer = itemOf(outerName);
        if (outer < 0)
            unsupported(QStringLiteral("(+) em tabela fora do FROM: ") + outerName);
        for (const QString& q : c.qualifiers) {
            const int other = itemOf(q);
            if (other >= 0 && other != outer)
                needs[size_t(outer)].insert(other);
        }
        on[size_t(outer)].push_back(std::move(c.nodes));
    }

    QStringList inner;
    std::vector<bool> placed(items.size(), false);
    for (size_t k = 0; k < items.size(); ++k) {
        if (on[k].empty()) {
            inner.append(items[k].text);
            placed[k] = true;
        }
    }
    if (inner.isEmpty())
        unsupported(QStringLiteral("(+) em todas as tabelas do FROM"));
    QString out = QStringLiteral("FROM ") + inner.join(dialect_.tableListSeparator);
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t k = 0; k < items.size(); ++k) {
            if (placed[k])
                continue;
            bool ready = true;
            for (int need : needs[k]) ready = ready && placed[size_t(need)];
            if (!ready)
                continue;
            QStringList conditions;
            for (const Nodes& cond : on[k]) conditions.append(expression(cond));
            out += QStringLiteral(" LEFT JOIN ") + items[k].text + QStringLiteral(" ON ") +
                   conditions.join(QStringLiteral(" AND "));
            placed[k] = true;
            progress = true;
        }
    }
    for (size_t k = 0; k < items.size(); ++k)
        if (!placed[k])
            unsupported(QStringLiteral("junções externas (+) em ciclo"));
    if (!remaining.empty()) {
        QStringList conditions;
        for (const Nodes& cond : remaining) conditions.append(expression(cond));
        out += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    return out;
}

}  // namespace db::oracle
