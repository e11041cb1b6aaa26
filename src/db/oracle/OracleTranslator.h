#pragma once
// Internal to the Oracle dialect translation: turns the statement tree of one Oracle statement into
// the text of the engine its EngineDialect describes. Expressions (names, built-ins, parameters,
// concatenation) live in OracleTranslator.cpp, queries and outer joins in OuterJoinRewrite.cpp, the select
// list's result names in SelectListNames.cpp.

#include "OracleDialect.h"
#include "OracleSyntax.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace db::oracle {

// A table of a FROM clause as later parts of the statement may name it.
struct SourceName {
    QString key;         // folded: the alias, or the table's own name ("CEP", "QUARO_FIN.CEP")
    QString qualifier;   // what the translated text qualifies its columns with
    QString table = {};  // folded name of the table it stands for; empty for a sub-select
};

// Writes a dialect template with the translated arguments: "%*" all of them, "%N" the N-th,
// "%,N" a comma and the N-th when there is one.
QString expand(const QString& spelling, const QStringList& args);

class Translator {
public:
    Translator(const Catalogue& catalogue, const EngineDialect& dialect, QStringList& parameters)
        : catalogue_(catalogue), dialect_(dialect), parameters_(parameters) {}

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
    // Each statement of a block is a statement of its own (its sequences are drawn again).
    void beginStatement() { drawnSequences_.clear(); }
    // Result names of the statements that the engine's reader must keep as they are.
    const QStringList& keptLabels() const { return keptLabels_; }

private:
    struct Scope {
        std::vector<SourceName> sources;
    };
    struct FromItem {
        NodeSpan nodes;
        QString text;  // translated, with the alias
        std::vector<QString> keys;
        bool joined = false;  // tables joined by ANSI JOINs
    };

    QString selectCore(NodeSpan nodes, bool compoundMember = false);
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
        ColumnType type = ColumnType::Unknown;
    };
    Resolved resolveName(NodeSpan nodes, size_t& i);
    // The declared type of a column named alone (`source` empty) or through a FROM table's name.
    ColumnType columnType(const QString& source, const QString& column) const;
    // A value written into a column of `table`, converted as Oracle converts it for the column.
    QString writtenValue(const QString& table, NodeSpan column, const QString& value) const;
    // UPDATE's SET list, each value converted for its column.
    QString assignments(NodeSpan nodes, const QString& table);
    Resolved call(const QString& name, const Node& args, bool schemaObject);
    bool isPlainColumn(NodeSpan nodes);
    QString columnQualifier(const QString& tableName) const;

    // A name as the engine stores it, quoted; a part of a dotted name as written in the source.
    QString quoted(const QString& name) const;
    // A name the statement gives (an alias, a result name) as the engine keeps it, quoted.
    QString nameText(const QString& oracleName) const;
    // A schema object ("QUARO_PEC.CEP", "QUARO.PKG_QUARO.GET_EMPRESA") as the engine names it.
    QString objectText(const QString& oracleName) const;
    // Notes a result name the engine's reader must keep as it is (Translation::keptLabels).
    void keepLabel(const QString& label);
    QString partText(const Token& t) const;
    QString builtIn(const QString& name, const QString& spelling, const Node& args);
    QString decodeAsCase(const Node& args);
    // EXTRACT(field FROM date), in DateExtract.cpp.
    QString extract(const Node& args);
    // ANSI joins of one FROM item (a JOIN b ON ..., USING (...)), in AnsiJoins.cpp; `single`
    // translates one table or sub-select with its alias.
    FromItem joinedFromItem(NodeSpan part);
    FromItem singleFromItem(NodeSpan part);
    // ROWNUM <= n in a WHERE, in RowNumLimit.cpp: when `found`, the WHERE without its ROWNUM
    // terms, and the number of rows they let through (-1: every row).
    struct RowLimit {
        bool found = false;
        Nodes where;
        qint64 rows = -1;
    };
    RowLimit takeRowLimit(NodeSpan where);

    const Catalogue& catalogue_;
    const EngineDialect& dialect_;
    QStringList& parameters_;
    QHash<QString, int> parameterIndex_;
    QStringList keptLabels_;
    QSet<QString> drawnSequences_;  // sequences whose NEXTVAL the statement already draws
    std::vector<Scope> scopes_;
    int depth_ = 0;
    int subqueries_ =
        0;  // names made up for sub-selects of FROM lists  // nested expression() calls: parentheses and CASE
};

}  // namespace db::oracle
