// Entry of the Oracle dialect translation: sorts a statement into query, DML, anonymous block or
// session command, and hands its parts to the translator (see docs/sqlite-notes.md). A block runs
// as its statements one by one; the session makes them one statement to the server.

#include "OracleDialect.h"

#include "OracleSyntax.h"
#include "OracleTranslator.h"
#include "db/Errors.h"

namespace db::oracle {
namespace {

bool containsSymbol(NodeSpan nodes, const char* symbol) {
    for (const Node& n : nodes)
        if (isSymbol(n, symbol))
            return true;
    return false;
}

TranslatedStatement dml(Translator& tr, NodeSpan nodes) {
    tr.beginStatement();
    if (isWord(nodes[0], "INSERT"))
        return {tr.insert(nodes).toUtf8(), false};
    if (isWord(nodes[0], "UPDATE"))
        return {tr.update(nodes).toUtf8(), false};
    return {tr.deleteStatement(nodes).toUtf8(), false};
}

bool isDml(const Node& n) {
    return isWord(n, "INSERT") || isWord(n, "UPDATE") || isWord(n, "DELETE");
}

// BEGIN stmt; stmt; END; -- the statements one by one, a procedure call as a SELECT of the
// function the procedure is registered as. Anything else PL/SQL is refused by name.
void block(Translator& tr, NodeSpan nodes, Translation& out) {
    std::vector<NodeSpan> parts = splitAtSymbol(nodes.subspan(1), ";");
    const NodeSpan tail = parts.back();
    if (tail.empty() || !isWord(tail[0], "END") || tail.size() > 2 || (tail.size() == 2 && !isName(tail[1])))
        unsupported(QStringLiteral("bloco PL/SQL sem END no final"));
    parts.pop_back();
    for (NodeSpan part : parts) {
        if (part.empty())
            continue;
        const Node& first = part[0];
        if (containsSymbol(part, ":="))
            unsupported(QStringLiteral("atribuição PL/SQL (:=)"));
        if (part.size() == 1 && isWord(first, "NULL"))
            continue;
        if (isDml(first)) {
            out.statements.push_back(dml(tr, part));
        } else if (isWord(first, "SELECT")) {
            unsupported(QStringLiteral("SELECT ... INTO em bloco PL/SQL"));
        } else if (isName(first) && !isReserved(first) && !isWord(first, "IF") && !isWord(first, "LOOP") &&
                   !isWord(first, "WHILE") && !isWord(first, "EXCEPTION") && !isWord(first, "RAISE") &&
                   !isWord(first, "RETURN") && !isWord(first, "EXECUTE") && !isWord(first, "COMMIT") &&
                   !isWord(first, "ROLLBACK") && !isWord(first, "EXIT") && !isWord(first, "GOTO") &&
                   !isWord(first, "OPEN") && !isWord(first, "FETCH") && !isWord(first, "CLOSE")) {
            out.statements.push_back({tr.procedureCall(part).toUtf8(), false});
        } else {
            unsupported(first.group ? QStringLiteral("( em bloco PL/SQL") : first.token.text.toUpper());
        }
    }
}

}  // namespace

Translation translateOracle(const QString& oracleSql, const Catalogue& catalogue,
                            const EngineDialect& dialect) {
    try {
        Translation out;
        Nodes nodes = parseNodes(oracleSql);
        // A trailing ";" (and SQL*Plus's "/" after a block) ends the text, nothing more.
        while (!nodes.empty() &&
               (isSymbol(nodes.back(), ";") ||
                (isSymbol(nodes.back(), "/") && nodes.size() > 1 && isSymbol(nodes[nodes.size() - 2], ";"))))
            nodes.pop_back();
        if (nodes.empty())
            return out;  // only comments: nothing to run

        Translator tr(catalogue, dialect, out.parameters);
        const NodeSpan all(nodes);
        const Node& first = nodes[0];
        if (isWord(first, "BEGIN")) {
            block(tr, all, out);
            return out;
        }
        if (isWord(first, "DECLARE"))
            unsupported(QStringLiteral("bloco PL/SQL com DECLARE"));
        // SET ROLE enables the product's role on the Oracle server; the module's tables need no role
        // on the engines it runs on, so there is nothing to run. The statement carries a password: it is
        // never echoed.
        if (isWord(first, "SET") && nodes.size() > 1 && isWord(nodes[1], "ROLE"))
            return out;
        if (containsSymbol(all, ";"))
            unsupported(QStringLiteral("vários comandos separados por ';'"));
        if (isWord(first, "SELECT")) {
            out.statements.push_back({tr.query(all).toUtf8(), true});
            out.keptLabels = tr.keptLabels();
        } else if (isDml(first)) {
            out.statements.push_back(dml(tr, all));
        } else if (first.group) {
            unsupported(QStringLiteral("comando iniciado por parênteses"));
        } else {
            unsupported(first.token.text.toUpper());
        }
        return out;
    } catch (const Error& e) {
        if (!e.statement().isEmpty())
            throw;
        throw Error(e.message(), oracleSql);
    }
}

}  // namespace db::oracle
