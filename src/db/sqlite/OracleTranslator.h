#pragma once
// Internal to the Oracle dialect translation: turns the statement tree of one Oracle statement into
// SQLite text. Expressions (names, built-ins, parameters, concatenation) live in
// OracleTranslator.cpp, queries and outer joins in OuterJoinRewrite.cpp, the select list's result
// names in SelectListNames.cpp.

#include "OracleDialect.h"
#include "OracleSyntax.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace db::sqlite::oracle {

// A table of a FROM clause as later parts of the statement may name it.
struct SourceName {
    QString key;        // folded: the alias, or the table's own name ("CEP", "QUARO_FIN.CEP")
    QString qualifier;  // what the translated text qualifies its columns with
};

class Translator {
public:
    Translator(const Catalogue& catalogue, QStringList& parameters)
        : catalogue_(catalogue), parameters_(parameters) {}

    // SELECT ... (with UNION/INTERSECT/MINUS and ORDER BY).
    QString query(NodeSpan nodes);
    // Any expression or list of expressions (commas, keywords and operators pass through).
    QString expression(NodeSpan nodes);
    // INSERT, UPDATE, DELETE.
    QString insert(NodeSpan nodes);
    QString update(NodeSpan nodes);
    QString deleteStatement(NodeSpan nodes);
    // A procedure call inside a BEGIN ... END block: "name(args)" or "name".
    QString procedureCall(NodeSpan nodes);

private:
    struct Scope {
        std::vector<SourceName> sources;
    };
    struct FromItem {
        NodeSpan nodes;
        QString text;  // translated, with the alias
        std::vector<QString> keys;
    };

    QString selectCore(NodeSpan nodes);
    QString selectList(NodeSpan nodes);
    QString orderBy(NodeSpan nodes);
    std::vector<FromItem> fromItems(NodeSpan nodes);
    QString fromAndWhere(NodeSpan from, NodeSpan where, bool hasWhere);

    // A table named by a statement; `alias` is the alias written after it (may be empty). Returns
    // the translated table reference, with an alias when other parts may name it without schema.
    QString tableReference(NodeSpan chain, const QString& alias, std::vector<QString>* keys);
    QString parameter(const Token& t);

    // Resolution of a dotted name at `i` (advanced past it, and past a call's arguments).
    enum class NameKind { Column, Table, Function, Sequence, Pseudo, Star };
    struct Resolved {
        QString text;
        NameKind kind;
        bool isDate = false;
    };
    Resolved resolveName(NodeSpan nodes, size_t& i);
    Resolved call(const QString& name, const Node& args, bool schemaObject);
    bool isPlainColumn(NodeSpan nodes);
    QString columnQualifier(const QString& tableName) const;

    const Catalogue& catalogue_;
    QStringList& parameters_;
    QHash<QString, int> parameterIndex_;
    std::vector<Scope> scopes_;
    int depth_ = 0;  // nested expression() calls: parentheses and CASE
};

}  // namespace db::sqlite::oracle
