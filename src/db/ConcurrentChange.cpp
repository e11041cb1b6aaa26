#include "ConcurrentChange.h"

#include "SqlLexer.h"

#include <QHash>
#include <optional>
#include <vector>

namespace db {
namespace {

// A column the statement writes from one parameter: "NOME = :Nome".
struct Assignment {
    QString column;  // as written, possibly qualified
    QString param;   // the parameter's name as written
};

// An UPDATE or DELETE statement taken apart.
struct Target {
    QString table;     // the table reference as written (with its alias, if any)
    QString tableKey;  // the same folded token by token, without comments, to compare two statements
    std::vector<Assignment> assignments;
    QString where;  // the condition, as written
    bool isDelete = false;
};

bool isWord(const Token& t, const char* word) {
    return t.kind == TokenKind::Identifier && foldName(t.text) == QLatin1String(word);
}

bool isSymbol(const Token& t, const char* symbol) {
    return t.kind == TokenKind::Symbol && t.text == QLatin1String(symbol);
}

// Text of the significant tokens [first, last] as the statement spells it.
QString span(const QString& sql, const std::vector<Token>& tokens, size_t first, size_t last) {
    const qsizetype begin = tokens[first].offset;
    const qsizetype end = tokens[last].offset + tokens[last].text.size();
    return sql.mid(begin, end - begin);
}

// A column reference: names joined by dots ("NOME", "P.NOME", "\"Nome\"").
bool isColumn(const std::vector<Token>& tokens, size_t first, size_t last) {
    for (size_t i = first; i <= last; ++i) {
        const bool name =
            tokens[i].kind == TokenKind::Identifier || tokens[i].kind == TokenKind::QuotedIdentifier;
        if ((i - first) % 2 == 0 ? !name : !isSymbol(tokens[i], "."))
            return false;
    }
    return (last - first) % 2 == 0;
}

void readAssignment(const std::vector<Token>& tokens, size_t first, size_t last, const QString& sql,
                    std::vector<Assignment>& out) {
    size_t equals = first;
    while (equals <= last && !isSymbol(tokens[equals], "=")) ++equals;
    if (equals == first || equals >= last)
        return;
    if (!isColumn(tokens, first, equals - 1) || equals + 1 != last ||
        tokens[last].kind != TokenKind::Parameter)
        return;
    const QString param = parameterName(tokens[last]);
    if (foldName(param).startsWith(QStringLiteral("OLD_")))
        return;  // written from its own start value: nothing a clerk edited
    out.push_back(Assignment{span(sql, tokens, first, equals - 1), param});
}

std::optional<Target> parse(const QString& sql) {
    std::vector<Token> tokens;
    for (Token& t : tokenizeSql(sql))
        if (t.kind != TokenKind::Whitespace && t.kind != TokenKind::Comment)
            tokens.push_back(std::move(t));
    while (!tokens.empty() && isSymbol(tokens.back(), ";")) tokens.pop_back();
    if (tokens.size() < 4)
        return std::nullopt;
    const bool update = isWord(tokens[0], "UPDATE");
    if (!update && !isWord(tokens[0], "DELETE"))
        return std::nullopt;
    size_t tableStart = 1;
    if (!update && isWord(tokens[1], "FROM"))
        tableStart = 2;

    // The clause boundaries at the statement's own level (not inside parentheses).
    size_t set = 0, where = 0;
    std::vector<size_t> commas;
    int depth = 0;
    for (size_t i = tableStart; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (isSymbol(t, "("))
            ++depth;
        else if (isSymbol(t, ")"))
            --depth;
        else if (depth == 0 && isSymbol(t, ";"))
            return std::nullopt;  // more than one statement
        else if (depth == 0 && update && set == 0 && isWord(t, "SET"))
            set = i;
        else if (depth == 0 && where == 0 && isWord(t, "WHERE"))
            where = i;
        else if (depth == 0 && set != 0 && where == 0 && isSymbol(t, ","))
            commas.push_back(i);
    }
    if (where == 0 || where + 1 >= tokens.size() || (update && set == 0))
        return std::nullopt;
    const size_t tableEnd = (update ? set : where) - 1;
    if (tableEnd < tableStart)
        return std::nullopt;

    Target target;
    target.isDelete = !update;
    target.table = span(sql, tokens, tableStart, tableEnd);
    for (size_t i = tableStart; i <= tableEnd; ++i) target.tableKey += foldName(tokens[i].text) + u' ';
    target.where = span(sql, tokens, where + 1, tokens.size() - 1);
    if (update) {
        size_t first = set + 1;
        commas.push_back(where);
        for (size_t comma : commas) {
            if (comma > first)
                readAssignment(tokens, first, comma - 1, sql, target.assignments);
            first = comma + 1;
        }
    }
    return target;
}

// ":OLD_Nome", or the quoted form for a name that needs quotes (":\"OLD_Inscrição Produtor\"").
QString oldParameter(const QString& name) {
    const QString old = QStringLiteral("OLD_") + name;
    bool plain = true;
    for (QChar c : old) plain = plain && (c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#');
    if (plain)
        return QLatin1Char(':') + old;
    return QStringLiteral(":\"") + QString(old).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString buildCheck(const QString& statement, const QString& modifyStatement) {
    const std::optional<Target> target = parse(statement);
    if (!target)
        return {};
    std::vector<Assignment> compared = target->assignments;
    if (target->isDelete && !modifyStatement.isEmpty()) {
        // A delete: the columns the modify statement of the same table writes.
        const std::optional<Target> modify = parse(modifyStatement);
        if (modify && !modify->isDelete && modify->tableKey == target->tableKey)
            compared = modify->assignments;
    }
    if (compared.empty())
        return {};
    // Null-safe equality in the product's dialect, which every engine's front end reads alike.
    QStringList conditions{QStringLiteral("(") + target->where + QStringLiteral(")")};
    for (const Assignment& a : compared) {
        const QString old = oldParameter(a.param);
        conditions << QStringLiteral("(%1 = %2 OR (%1 IS NULL AND %2 IS NULL))").arg(a.column, old);
    }
    const QString lock = compared.front().column;
    return QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3")
        .arg(target->table, lock, conditions.join(QStringLiteral("\n  AND ")));
}

}  // namespace

QString changedByAnotherUserMessage() {
    return QStringLiteral(
        "Registro alterado por outro usuário. Sua alteração não foi gravada e continua na tela; feche e "
        "abra o registro novamente para ver os valores atuais antes de gravar.");
}

QString unchangedRowCheck(const QString& statement, const QString& modifyStatement) {
    // Built once per pair of statements: a grid writes many rows with the same two.
    thread_local QHash<QString, QString> built;
    const QString key = statement + QChar(0) + modifyStatement;
    const auto found = built.constFind(key);
    if (found != built.constEnd())
        return *found;
    return *built.insert(key, buildCheck(statement, modifyStatement));
}

}  // namespace db
