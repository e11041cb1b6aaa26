// ANSI joins in a FROM item: `a [INNER] JOIN b ON ...`, `LEFT | RIGHT | FULL [OUTER] JOIN ... ON`,
// `... JOIN b USING (c, ...)` and `CROSS JOIN`. Both engines read them as Oracle does, so each
// table keeps its translation (schema table, alias, sub-select) and the ON conditions are
// translated expressions. NATURAL JOIN, a join without its condition, a join group in
// parentheses and Oracle's (+) beside ANSI joins are refused by name.

#include "OracleTranslator.h"

namespace db::oracle {
namespace {

// The end of the table (or sub-select) and alias that starts at `from`: the next join word, ON
// or USING at this level.
size_t sourceEnd(NodeSpan part, size_t from) {
    size_t j = from;
    while (j < part.size() && !isJoinWord(part[j]) && !isWord(part[j], "ON") && !isWord(part[j], "USING"))
        ++j;
    return j;
}

// The join operator at `i` as the engines write it; `i` is moved past it.
QString joinKind(NodeSpan part, size_t& i, bool& needsCondition) {
    needsCondition = true;
    auto word = [&](const char* w) { return i < part.size() && isWord(part[i], w); };
    QString kind;
    if (word("NATURAL"))
        unsupported(QStringLiteral("NATURAL JOIN"));
    if (word("CROSS")) {
        kind = QStringLiteral("CROSS JOIN");
        needsCondition = false;
        ++i;
    } else if (word("INNER") || word("JOIN")) {
        kind = QStringLiteral("INNER JOIN");
        if (word("INNER"))
            ++i;
    } else if (word("LEFT") || word("RIGHT") || word("FULL")) {
        kind = foldName(part[i].token.text) + QStringLiteral(" JOIN");
        ++i;
        if (word("OUTER"))
            ++i;
    } else {
        unsupported(QStringLiteral("JOIN: ") + oracleExpressionName(part.subspan(i)));
    }
    if (!word("JOIN"))
        unsupported(QStringLiteral("JOIN: ") + oracleExpressionName(part.subspan(i)));
    ++i;
    return kind;
}

}  // namespace

Translator::FromItem Translator::joinedFromItem(NodeSpan part) {
    size_t end = sourceEnd(part, 0);
    if (end == 0)
        unsupported(QStringLiteral("JOIN sem a tabela à esquerda"));
    FromItem item = singleFromItem(part.first(end));
    item.nodes = part;
    item.joined = true;
    size_t i = end;
    while (i < part.size()) {
        bool needsCondition = true;
        const QString kind = joinKind(part, i, needsCondition);
        end = sourceEnd(part, i);
        if (end == i)
            unsupported(QStringLiteral("JOIN sem tabela"));
        const FromItem right = singleFromItem(part.subspan(i, end - i));
        item.text += u' ' + kind + u' ' + right.text;
        item.keys.insert(item.keys.end(), right.keys.begin(), right.keys.end());
        i = end;
        const bool on = i < part.size() && isWord(part[i], "ON");
        const bool usingColumns = i < part.size() && isWord(part[i], "USING");
        if (!needsCondition) {
            if (on || usingColumns)
                unsupported(QStringLiteral("CROSS JOIN com ON ou USING"));
            continue;
        }
        if (on) {
            size_t condEnd = i + 1;
            while (condEnd < part.size() && !isJoinWord(part[condEnd])) {
                if (isWord(part[condEnd], "CASE"))
                    condEnd = matchingEnd(part, condEnd);
                ++condEnd;
            }
            if (condEnd == i + 1)
                unsupported(QStringLiteral("JOIN com ON vazio"));
            item.text += QStringLiteral(" ON ") + expression(part.subspan(i + 1, condEnd - i - 1));
            i = condEnd;
        } else if (usingColumns) {
            if (i + 1 >= part.size() || !part[i + 1].group || part[i + 1].children.empty())
                unsupported(QStringLiteral("USING sem a lista de colunas"));
            QStringList columns;
            for (NodeSpan column : splitAtSymbol(part[i + 1].children, ",")) {
                if (column.size() != 1 || !isName(column[0]) || isReserved(column[0]))
                    unsupported(QStringLiteral("USING com algo que não é uma coluna"));
                columns.append(partText(column[0].token));
            }
            item.text += QStringLiteral(" USING (") + columns.join(QStringLiteral(", ")) + u')';
            i += 2;
        } else {
            unsupported(QStringLiteral("JOIN sem ON ou USING"));
        }
    }
    return item;
}

}  // namespace db::oracle
