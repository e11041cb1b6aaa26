// Result names of a select list as Oracle gives them: an unquoted alias in upper case, a quoted
// alias as written, a column under its own name, any other expression under its text in upper
// case without blanks ("COUNT(1)"). SQLite would keep an alias's case and name an expression by
// its text as written, so every alias and every expression gets an explicit quoted name. An engine
// that keeps names in lower case (EngineDialect::ownersAsSchemas) names them as it keeps them, so
// that an outer query reads a sub-select's columns by their names; its reader gives the results
// Oracle's names back (oracleCaseName, Translation::keptLabels).

#include "OracleTranslator.h"
#include "SchemaNames.h"

namespace db::oracle {
namespace {

// Whether a node can be the last of an expression, so that a name after it is an alias.
bool endsExpression(const Node& n) {
    if (n.group)
        return true;
    switch (n.token.kind) {
        case TokenKind::Identifier:
            return !isReserved(n) || isWord(n, "END") || isWord(n, "NULL");
        case TokenKind::QuotedIdentifier:
        case TokenKind::String:
        case TokenKind::Number:
        case TokenKind::Parameter:
            return true;
        default:
            return false;
    }
}

bool isStar(NodeSpan item) {
    return !item.empty() && isSymbol(item.back(), "*") &&
           (item.size() == 1 || isSymbol(item[item.size() - 2], "."));
}

}  // namespace

void Translator::keepLabel(const QString& label) {
    if (dialect_.ownersAsSchemas && oracleCaseName(lowerCaseName(label)) != label &&
        !keptLabels_.contains(label))
        keptLabels_.append(label);
}

QString Translator::selectList(NodeSpan nodes) {
    QStringList out;
    for (NodeSpan item : splitAtSymbol(nodes, ",")) {
        if (item.empty())
            unsupported(QStringLiteral("item vazio na lista do SELECT"));
        const size_t n = item.size();
        const Node& last = item[n - 1];
        NodeSpan expr = item;
        QString alias;
        if (n >= 2 && isName(last) && !isReserved(last)) {
            const Node& before = item[n - 2];
            if (isWord(before, "AS")) {
                if (n == 2)
                    unsupported(QStringLiteral("AS sem expressão"));
                expr = item.first(n - 2);
                alias = partName(last.token);
            } else if (!isSymbol(before, ".") && endsExpression(before)) {
                expr = item.first(n - 1);
                alias = partName(last.token);
            }
        }
        QString text = expression(expr);
        const bool plain = alias.isEmpty() && !isStar(expr) && isPlainColumn(expr);
        if (plain)
            keepLabel(partName(expr.back().token));
        if (alias.isEmpty() && !isStar(expr) && !plain) {
            // Oracle names a sequence's value after the pseudo-column alone.
            const bool sequence = expr.size() >= 3 && isSymbol(expr[expr.size() - 2], ".") &&
                                  (isWord(expr.back(), "NEXTVAL") || isWord(expr.back(), "CURRVAL"));
            alias = sequence ? partName(expr.back().token) : oracleExpressionName(expr);
        }
        if (!alias.isEmpty()) {
            text += QStringLiteral(" AS ") + nameText(alias);
            keepLabel(alias);
        }
        out.append(text);
    }
    return out.join(QStringLiteral(", "));
}

}  // namespace db::oracle
