// Expressions of one Oracle statement turned into the engine's text, and the INSERT, UPDATE, DELETE
// and procedure call statements (queries are in OuterJoinRewrite.cpp). An expression runs through:
//  1. expression(): token by token into a list of atoms. '' becomes NULL, each distinct parameter
//     name one numbered placeholder, a group translates inside (a sub-select as a query), CASE
//     recurses, USER and SYSDATE become calls, refused words and operators fail with their name.
//  2. resolveName(): a dotted name becomes a sequence's NEXTVAL, a table, a column qualified as
//     its table is named in scope, or a call; schema objects must be in the catalogue.
//  3. call(): an Oracle built-in becomes the engine dialect's spelling of it (argument count
//     checked), a catalogue routine its quoted name, a function every engine shares passes as is.
//  4. Folder: runs of +, - and || are rebuilt left to right at Oracle's precedence, the || parts
//     as one concatenation of the dialect, and every division divides reals.
// Statements: INSERT loses the table's alias; DELETE gets its FROM; a procedure call becomes the
// dialect's call statement of its function.

#include "OracleTranslator.h"

#include "SchemaNames.h"
#include "db/Errors.h"

#include <QSet>

namespace db::oracle {
namespace {

struct BuiltIn {
    int minArgs;
    int maxArgs;
    bool isDate = false;
};

// Oracle built-ins the statements may call, with Oracle's argument counts; each engine dialect
// spells every one of them.
const QHash<QString, BuiltIn>& builtIns() {
    static const QHash<QString, BuiltIn> table = {
        {QStringLiteral("NVL"), {2, 2}},
        {QStringLiteral("DECODE"), {3, 255}},
        {QStringLiteral("RPAD"), {2, 3}},
        {QStringLiteral("LPAD"), {2, 3}},
        {QStringLiteral("TRIM"), {1, 1}},
        {QStringLiteral("LTRIM"), {1, 2}},
        {QStringLiteral("RTRIM"), {1, 2}},
        {QStringLiteral("SUBSTR"), {2, 3}},
        {QStringLiteral("LENGTH"), {1, 1}},
        {QStringLiteral("UPPER"), {1, 1}},
        {QStringLiteral("LOWER"), {1, 1}},
        {QStringLiteral("TO_DATE"), {1, 2, true}},
        {QStringLiteral("SYS_CONTEXT"), {2, 2}},
        {QStringLiteral("INSTR"), {2, 4}},
        {QStringLiteral("REPLACE"), {2, 3}},
        {QStringLiteral("CONCAT"), {2, 2}},
        // What a clerk may write into a filter's free criterion.
        {QStringLiteral("NVL2"), {3, 3}},
        {QStringLiteral("COALESCE"), {2, 255}},
        {QStringLiteral("TO_CHAR"), {1, 2}},
        {QStringLiteral("TO_NUMBER"), {1, 2}},
        {QStringLiteral("TRUNC"), {1, 2}},
        {QStringLiteral("ROUND"), {1, 2}},
        {QStringLiteral("ADD_MONTHS"), {2, 2, true}},
        {QStringLiteral("MONTHS_BETWEEN"), {2, 2}},
        {QStringLiteral("LAST_DAY"), {1, 1, true}},
        {QStringLiteral("MOD"), {2, 2}},
        {QStringLiteral("ABS"), {1, 1}},
        {QStringLiteral("SIGN"), {1, 1}},
        {QStringLiteral("CEIL"), {1, 1}},
        {QStringLiteral("FLOOR"), {1, 1}},
        {QStringLiteral("POWER"), {2, 2}},
        {QStringLiteral("GREATEST"), {1, 255}},
        {QStringLiteral("LEAST"), {1, 255}},
        {QStringLiteral("CHR"), {1, 1}},
        {QStringLiteral("ASCII"), {1, 1}},
        {QStringLiteral("INITCAP"), {1, 1}},
        {QStringLiteral("TRANSLATE"), {3, 3}},
    };
    return table;
}

}  // namespace

QString expand(const QString& spelling, const QStringList& args) {
    QString out;
    out.reserve(spelling.size() + 16 * args.size());
    for (qsizetype i = 0; i < spelling.size(); ++i) {
        const QChar c = spelling[i];
        if (c != u'%' || i + 1 >= spelling.size()) {
            out += c;
            continue;
        }
        const QChar next = spelling[i + 1];
        if (next == u'*') {
            out += args.join(QStringLiteral(", "));
            ++i;
        } else if (next.isDigit()) {
            const qsizetype n = next.digitValue();
            if (n >= 1 && n <= args.size())
                out += args[n - 1];
            ++i;
        } else if (next == u',' && i + 2 < spelling.size() && spelling[i + 2].isDigit()) {
            const qsizetype n = spelling[i + 2].digitValue();
            if (n >= 1 && n <= args.size())
                out += QStringLiteral(", ") + args[n - 1];
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// Functions whose meaning is Oracle's on every engine: passed through unchanged (SUM and AVG under
// the name the engine computes them by, EngineDialect::numericFunctions; ROUND, TRUNC, ABS and
// COALESCE are built-ins of the table above).
const QSet<QString>& sameInBoth() {
    static const QSet<QString> names = {QStringLiteral("COUNT"), QStringLiteral("SUM"),
                                        QStringLiteral("AVG"),   QStringLiteral("MIN"),
                                        QStringLiteral("MAX"),   QStringLiteral("NULLIF")};
    return names;
}

// Oracle words the translation refuses rather than let an engine read them some other way.
const QSet<QString>& refusedWords() {
    static const QSet<QString> words = {QStringLiteral("ROWNUM"),
                                        QStringLiteral("LEVEL"),
                                        QStringLiteral("CONNECT"),
                                        QStringLiteral("PRIOR"),
                                        QStringLiteral("START"),
                                        QStringLiteral("MERGE"),
                                        QStringLiteral("PIVOT"),
                                        QStringLiteral("UNPIVOT"),
                                        QStringLiteral("MODEL"),
                                        QStringLiteral("SYSTIMESTAMP"),
                                        QStringLiteral("CURRENT_DATE"),
                                        QStringLiteral("CURRENT_TIME"),
                                        QStringLiteral("CURRENT_TIMESTAMP"),
                                        QStringLiteral("LOCALTIMESTAMP"),
                                        QStringLiteral("OVER"),
                                        QStringLiteral("RETURNING"),
                                        QStringLiteral("INTERVAL"),
                                        QStringLiteral("DATE"),
                                        QStringLiteral("TIMESTAMP"),
                                        QStringLiteral("FOR"),
                                        QStringLiteral("ANY"),
                                        QStringLiteral("SOME"),
                                        QStringLiteral("BEGIN"),
                                        QStringLiteral("DECLARE"),
                                        QStringLiteral("WITH"),
                                        QStringLiteral("INTO")};
    return words;
}

bool isSchema(const Token& t) {
    static const QSet<QString> schemas = {QStringLiteral("QUARO"),     QStringLiteral("QUARO_PEC"),
                                          QStringLiteral("QUARO_VEN"), QStringLiteral("QUARO_FIN"),
                                          QStringLiteral("QUARO_FIS"), QStringLiteral("QUARO_RH"),
                                          QStringLiteral("QUARO_MAT")};
    return schemas.contains(partName(t));
}

enum class AtomKind { Operand, Concat, Plus, Minus, Times, Divide, Other };
struct Atom {
    QString text;
    AtomKind kind;
    bool isDate = false;
    ColumnType type = ColumnType::Unknown;  // of an operand: a literal's, a column's
    bool literal = false;                   // a text literal ('a')
};

bool isComparison(const Atom& a) {
    return a.kind == AtomKind::Other && (a.text == QStringLiteral("=") || a.text == QStringLiteral("<>") ||
                                         a.text == QStringLiteral("!=") || a.text == QStringLiteral("<") ||
                                         a.text == QStringLiteral(">") || a.text == QStringLiteral("<=") ||
                                         a.text == QStringLiteral(">="));
}

// Oracle compares two text literals (CHAR values) blank-padded: 'a ' = 'a'. Trailing blanks of
// both are dropped, which gives the same answer; a literal of blanks only stays a text ('').
QString withoutTrailingBlanks(const QString& literal) {
    qsizetype end = literal.size() - 1;  // the closing quote
    while (end > 1 && literal[end - 1] == u' ') --end;
    return literal.left(end) + u'\'';
}

// Oracle reads `a || b` with NULL as '' (NULL only when every part is NULL), at the precedence of
// + and -, left to right; the engines' || gives NULL for any NULL part and may bind tighter than
// +. Runs of terms joined by +, - and || are therefore rebuilt left to right, and the || parts
// become one concatenation as the dialect writes it. Oracle divides numbers exactly; the engines
// divide integers as integers, so every division is made to divide reals.
// Oracle's LIKE has no escape character unless the statement names one; an engine with a default
// escape (the server's is '\') would read "LIKE 'C:\%'" otherwise. Each LIKE without its own
// ESCAPE gets `escape` after its pattern: the pattern's operands and the arithmetic and || between
// them, up to the next other word or symbol.
void giveLikeAnEscape(std::vector<Atom>& atoms, const QString& escape) {
    for (size_t i = 0; i < atoms.size(); ++i) {
        if (atoms[i].kind != AtomKind::Other || atoms[i].text != QLatin1String("LIKE"))
            continue;
        size_t end = i + 1;
        while (end < atoms.size() && atoms[end].kind != AtomKind::Other) ++end;
        if (end < atoms.size() && atoms[end].text == QLatin1String("ESCAPE"))
            continue;
        atoms.insert(atoms.begin() + qsizetype(end),
                     {Atom{QStringLiteral("ESCAPE"), AtomKind::Other}, Atom{escape, AtomKind::Operand}});
        i = end + 1;
    }
}

class Folder {
public:
    Folder(const std::vector<Atom>& atoms, const EngineDialect& dialect) : a_(atoms), dialect_(dialect) {}

    QString run() {
        std::vector<Piece> pieces;
        size_t k = 0;
        while (k < a_.size()) {
            size_t p = k;
            Term first;
            if (!term(p, first)) {
                if (a_[k].kind == AtomKind::Concat)
                    unsupported(QStringLiteral("|| sem operando à esquerda"));
                pieces.push_back({a_[k].text, false, ColumnType::Unknown, false, isComparison(a_[k])});
                ++k;
                continue;
            }
            struct Next {
                AtomKind op;
                Term term;
            };
            std::vector<Next> rest;
            while (p < a_.size() && (a_[p].kind == AtomKind::Plus || a_[p].kind == AtomKind::Minus ||
                                     a_[p].kind == AtomKind::Concat)) {
                size_t q = p + 1;
                Term t;
                if (!term(q, t)) {
                    if (a_[p].kind == AtomKind::Concat)
                        unsupported(QStringLiteral("|| sem operando à direita"));
                    break;
                }
                rest.push_back({a_[p].kind, t});
                p = q;
            }
            bool concat = false;
            bool anyDate = first.isDate;
            for (const Next& piece : rest) {
                anyDate = anyDate || piece.term.isDate;
                concat = concat || piece.op == AtomKind::Concat;
            }
            if (!concat) {
                // + and - go through the engine's spelling of Oracle's arithmetic, which also reads
                // date + days, date - days and date - date (in days) as Oracle does.
                QString acc = first.text;
                for (const Next& piece : rest) acc = combine(piece.op, acc, piece.term.text);
                if (rest.empty())
                    pieces.push_back({acc, true, first.type, first.literal});
                else
                    pieces.push_back({acc, true, anyDate ? ColumnType::Date : ColumnType::Number});
            } else {
                QStringList parts;
                QString acc = first.text;
                for (const Next& piece : rest) {
                    if (piece.op == AtomKind::Concat) {
                        if (parts.isEmpty())
                            parts.append(acc);
                        parts.append(piece.term.text);
                        continue;
                    }
                    const QString left = parts.isEmpty() ? acc : concatenation(parts);
                    parts.clear();
                    acc = combine(piece.op, left, piece.term.text);
                    if (decimalSpelling(piece.op).isEmpty())
                        acc = u'(' + acc + u')';
                }
                pieces.push_back({parts.isEmpty() ? acc : concatenation(parts), true,
                                  parts.isEmpty() ? ColumnType::Number : ColumnType::Text});
            }
            k = p;
        }
        convertComparisons(pieces);
        QString out;
        for (const Piece& piece : pieces) append(out, piece.text);
        return out;
    }

private:
    struct Term {
        QString text;
        bool isDate = false;
        ColumnType type = ColumnType::Unknown;
        bool literal = false;
    };
    // One part of the folded expression: a run of terms (an operand of a comparison) or an atom
    // between runs (a keyword, a comparison, a comma).
    struct Piece {
        QString text;
        bool isRun = false;
        ColumnType type = ColumnType::Unknown;
        bool literal = false;
        bool comparison = false;
    };

    // Oracle compares a text with a number as numbers (converting the text, ORA-01722 when it is
    // none), and two text literals blank-padded.
    void convertComparisons(std::vector<Piece>& pieces) const {
        for (size_t i = 1; i + 1 < pieces.size(); ++i) {
            if (!pieces[i].comparison || !pieces[i - 1].isRun || !pieces[i + 1].isRun)
                continue;
            Piece& left = pieces[i - 1];
            Piece& right = pieces[i + 1];
            if (left.literal && right.literal) {
                left.text = withoutTrailingBlanks(left.text);
                right.text = withoutTrailingBlanks(right.text);
            } else if (!dialect_.toNumber.isEmpty() && left.type == ColumnType::Number &&
                       right.type == ColumnType::Text) {
                right.text = expand(dialect_.toNumber, {right.text});
            } else if (!dialect_.toNumber.isEmpty() && left.type == ColumnType::Text &&
                       right.type == ColumnType::Number) {
                left.text = expand(dialect_.toNumber, {left.text});
            }
        }
    }

    static void append(QString& out, const QString& s) {
        if (!out.isEmpty() && s != QStringLiteral(","))
            out += u' ';
        out += s;
    }

    // [signs] operand { (*|/) [signs] operand }
    bool term(size_t& p, Term& out) const {
        size_t q = p;
        QString text = signs(q);
        if (q >= a_.size() || a_[q].kind != AtomKind::Operand)
            return false;
        const bool signed_ = !text.isEmpty();
        text += a_[q].text;
        out.isDate = a_[q].isDate;
        out.type = signed_ ? ColumnType::Number : a_[q].type;
        out.literal = !signed_ && a_[q].literal;
        ++q;
        while (q < a_.size() && (a_[q].kind == AtomKind::Times || a_[q].kind == AtomKind::Divide)) {
            size_t r = q + 1;
            const QString s = signs(r);
            if (r >= a_.size() || a_[r].kind != AtomKind::Operand)
                break;
            text = combine(a_[q].kind, text, s + a_[r].text);
            out.type = ColumnType::Number;
            out.literal = false;
            q = r + 1;
        }
        out.text = text;
        p = q;
        return true;
    }

    // The engine's spelling of Oracle's decimal operation, when it has one.
    const QString& decimalSpelling(AtomKind op) const {
        const EngineDialect::Arithmetic& a = dialect_.arithmetic;
        switch (op) {
            case AtomKind::Plus:
                return a.add;
            case AtomKind::Minus:
                return a.subtract;
            case AtomKind::Times:
                return a.multiply;
            default:
                return a.divide;
        }
    }

    // left op right, as the engine computes Oracle's decimal result; with the engine's own
    // operators a division divides reals, since Oracle's 7 / 2 is 3.5.
    QString combine(AtomKind op, const QString& left, const QString& right) const {
        const QString& spelling = decimalSpelling(op);
        if (!spelling.isEmpty())
            return expand(spelling, {left, right});
        switch (op) {
            case AtomKind::Plus:
                return left + QStringLiteral(" + ") + right;
            case AtomKind::Minus:
                return left + QStringLiteral(" - ") + right;
            case AtomKind::Times:
                return left + QStringLiteral(" * ") + right;
            default:
                return left + QStringLiteral(" * 1.0 / ") + right;
        }
    }

    // Unary signs, each followed by a blank so that "- -1" never reads as a comment.
    QString signs(size_t& q) const {
        QString s;
        while (q < a_.size() && (a_[q].kind == AtomKind::Plus || a_[q].kind == AtomKind::Minus)) {
            s += a_[q].text + u' ';
            ++q;
        }
        return s;
    }

    QString concatenation(QStringList parts) const {
        if (!dialect_.concatPart.isEmpty())
            for (QString& part : parts) part = expand(dialect_.concatPart, {part});
        return expand(dialect_.concat, parts);
    }

    const std::vector<Atom>& a_;
    const EngineDialect& dialect_;
};

}  // namespace

QString Translator::quoted(const QString& name) const {
    return quoteIdentifier(name);
}

QString Translator::nameText(const QString& oracleName) const {
    return quoted(dialect_.ownersAsSchemas ? lowerCaseName(oracleName) : oracleName);
}

QString Translator::objectText(const QString& oracleName) const {
    if (!dialect_.ownersAsSchemas)
        return quoted(oracleName);
    QStringList parts = schemaObjectParts(oracleName);
    for (QString& part : parts) part = quoted(part);
    return parts.join(u'.');
}

// A part of a dotted name as the translated text writes it: unquoted names in Oracle's upper case
// (the engine folds them as it folds every unquoted name), quoted ones as the engine stores them;
// with owners as schemas, every part quoted as the engine keeps it.
QString Translator::partText(const Token& t) const {
    if (dialect_.ownersAsSchemas)
        return nameText(partName(t));
    if (t.kind == TokenKind::QuotedIdentifier)
        return t.text;
    return t.text.toUpper();
}

QString Translator::parameter(const Token& t) {
    const QString name = parameterName(t);
    const QString key = foldName(name);
    int index = parameterIndex_.value(key, 0);
    if (index == 0) {
        parameters_.append(name);
        index = int(parameters_.size());
        parameterIndex_.insert(key, index);
    }
    return dialect_.parameterPrefix + QString::number(index);
}

QString Translator::columnQualifier(const QString& tableName) const {
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        for (const SourceName& s : scope->sources) {
            if (s.key == tableName)
                return s.qualifier;
        }
    }
    return objectText(tableName);
}

QString Translator::expression(NodeSpan nodes) {
    // Parentheses are bounded by the parser; CASE nests without them.
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) {
            if (d > kMaxNesting)
                tooDeep();
            ++d;
        }
        ~Depth() { --d; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(depth_);
    std::vector<Atom> atoms;
    atoms.reserve(nodes.size());
    size_t i = 0;
    while (i < nodes.size()) {
        const Node& n = nodes[i];
        if (n.group) {
            if (isOuterJoinMark(n))
                unsupported(QStringLiteral("(+) fora de uma condição de junção do WHERE"));
            const QString inner = isQueryGroup(n) ? query(n.children) : expression(n.children);
            atoms.push_back({u'(' + inner + u')', AtomKind::Operand});
            ++i;
            continue;
        }
        const Token& t = n.token;
        switch (t.kind) {
            case TokenKind::String:
                // Oracle reads the empty literal as NULL.
                if (t.text == QStringLiteral("''"))
                    atoms.push_back({QStringLiteral("NULL"), AtomKind::Operand});
                else
                    atoms.push_back({t.text, AtomKind::Operand, false, ColumnType::Text, true});
                ++i;
                break;
            case TokenKind::Number:
                atoms.push_back({t.text, AtomKind::Operand, false, ColumnType::Number});
                ++i;
                break;
            case TokenKind::Parameter:
                atoms.push_back({parameter(t), AtomKind::Operand});
                ++i;
                break;
            case TokenKind::QuotedIdentifier: {
                const Resolved r = resolveName(nodes, i);
                atoms.push_back({r.text, AtomKind::Operand, r.isDate, r.type});
                break;
            }
            case TokenKind::Identifier: {
                const QString word = foldName(t.text);
                const bool dotted = i + 1 < nodes.size() && isSymbol(nodes[i + 1], ".");
                if (i + 1 < nodes.size() && !nodes[i + 1].group &&
                    nodes[i + 1].token.kind == TokenKind::String &&
                    nodes[i + 1].token.offset == t.offset + t.text.size())
                    unsupported(QStringLiteral("literal ") + word + QStringLiteral("'...'"));
                if (word == QStringLiteral("CASE")) {
                    const size_t end = matchingEnd(nodes, i);
                    atoms.push_back({QStringLiteral("CASE ") + expression(nodes.subspan(i + 1, end - i - 1)) +
                                         QStringLiteral(" END"),
                                     AtomKind::Operand});
                    i = end + 1;
                } else if (refusedWords().contains(word)) {
                    unsupported(word);
                } else if (word == QStringLiteral("NULL")) {
                    atoms.push_back({word, AtomKind::Operand});
                    ++i;
                } else if (word == QStringLiteral("UNIQUE")) {
                    atoms.push_back({QStringLiteral("DISTINCT"), AtomKind::Other});
                    ++i;
                } else if (isReserved(n)) {
                    if (word == QStringLiteral("ALL") && i + 1 < nodes.size() && nodes[i + 1].group)
                        unsupported(QStringLiteral("ALL (subconsulta)"));
                    atoms.push_back({word, AtomKind::Other});
                    ++i;
                } else if (word == QStringLiteral("USER") && !dotted) {
                    atoms.push_back({dialect_.user, AtomKind::Operand});
                    ++i;
                } else if (word == QStringLiteral("SYSDATE") && !dotted) {
                    atoms.push_back({dialect_.sysdate, AtomKind::Operand, true});
                    ++i;
                } else {
                    const Resolved r = resolveName(nodes, i);
                    atoms.push_back({r.text, AtomKind::Operand, r.isDate, r.type});
                }
                break;
            }
            case TokenKind::Symbol: {
                const QString& s = t.text;
                AtomKind kind = AtomKind::Other;
                QString text = s;
                if (s == QStringLiteral("||")) {
                    kind = AtomKind::Concat;
                } else if (s == QStringLiteral("+")) {
                    kind = AtomKind::Plus;
                } else if (s == QStringLiteral("-")) {
                    kind = AtomKind::Minus;
                } else if (s == QStringLiteral("*")) {
                    kind = AtomKind::Times;
                } else if (s == QStringLiteral("/")) {
                    kind = AtomKind::Divide;
                } else if (s == QStringLiteral("=")) {
                    if (i + 1 < nodes.size() && isSymbol(nodes[i + 1], ">"))
                        unsupported(QStringLiteral("notação nomeada de parâmetros (=>)"));
                } else if (s == QStringLiteral("^") && i + 1 < nodes.size() && isSymbol(nodes[i + 1], "=")) {
                    text = QStringLiteral("<>");
                    ++i;
                } else if (s != QStringLiteral(",") && s != QStringLiteral("<>") &&
                           s != QStringLiteral("!=") && s != QStringLiteral("<") &&
                           s != QStringLiteral(">") && s != QStringLiteral("<=") &&
                           s != QStringLiteral(">=")) {
                    unsupported(QStringLiteral("símbolo '") + s + u'\'');
                }
                atoms.push_back({text, kind});
                ++i;
                break;
            }
            case TokenKind::Comment:
            case TokenKind::Whitespace:
                ++i;
                break;
        }
    }
    if (!dialect_.likeWithoutEscape.isEmpty())
        giveLikeAnEscape(atoms, dialect_.likeWithoutEscape);
    return Folder(atoms, dialect_).run();
}

Translator::Resolved Translator::resolveName(NodeSpan nodes, size_t& i) {
    std::vector<const Token*> parts{&nodes[i].token};
    size_t j = i + 1;
    bool star = false;
    while (j + 1 < nodes.size() && isSymbol(nodes[j], ".")) {
        const Node& next = nodes[j + 1];
        if (isName(next)) {
            parts.push_back(&next.token);
            j += 2;
        } else if (isSymbol(next, "*")) {
            star = true;
            j += 2;
            break;
        } else {
            break;
        }
    }
    const bool hasArgs = j < nodes.size() && nodes[j].group && !isOuterJoinMark(nodes[j]);
    const Node* args = hasArgs ? &nodes[j] : nullptr;
    i = hasArgs ? j + 1 : j;

    QStringList names;
    for (const Token* p : parts) names.append(partName(*p));
    const QString full = names.join(u'.');
    const bool schemaFirst = parts.size() >= 2 && isSchema(*parts[0]);
    auto written = [&](size_t from, size_t to) {
        QStringList out;
        for (size_t k = from; k < to; ++k) out.append(partText(*parts[k]));
        return out.join(u'.');
    };

    if (star) {
        if (schemaFirst && parts.size() == 2)
            return {columnQualifier(full) + QStringLiteral(".*"), NameKind::Star};
        return {written(0, parts.size()) + QStringLiteral(".*"), NameKind::Star};
    }
    if (parts.size() >= 2 && parts.back()->kind == TokenKind::Identifier) {
        const QString last = names.back();
        if (last == QStringLiteral("NEXTVAL") || last == QStringLiteral("CURRVAL")) {
            if (hasArgs)
                unsupported(last + QStringLiteral(" com argumentos"));
            const QString sequence = names.mid(0, names.size() - 1).join(u'.');
            QStringList forms{sequence, objectText(sequence)};
            for (QString& form : forms) form.replace(QStringLiteral("'"), QStringLiteral("''"));
            // Oracle draws a sequence once per row however often the statement names its NEXTVAL:
            // the first mention draws, the later ones (evaluated after it, left to right) read
            // the value drawn.
            const bool draws = last == QStringLiteral("NEXTVAL") && !drawnSequences_.contains(sequence);
            if (last == QStringLiteral("NEXTVAL"))
                drawnSequences_.insert(sequence);
            return {expand(draws ? dialect_.nextval : dialect_.currval, forms), NameKind::Sequence};
        }
    }
    if (schemaFirst) {
        if (parts.size() == 2) {
            if (hasArgs && catalogue_.isFunction(full))
                return call(full, *args, true);
            if (catalogue_.isTable(full)) {
                if (hasArgs)
                    i = j;  // a column list follows the table (INSERT)
                return {objectText(full), NameKind::Table};
            }
            if (!hasArgs && catalogue_.isFunction(full))
                return {objectText(full) + QStringLiteral("()"), NameKind::Function};
            unknownObject(full);
        }
        if (parts.size() == 3) {
            const QString table = names[0] + u'.' + names[1];
            if (hasArgs) {
                if (catalogue_.isFunction(full))
                    return call(full, *args, true);
                unknownObject(full);
            }
            if (catalogue_.isTable(table))
                return {columnQualifier(table) + u'.' + partText(*parts[2]), NameKind::Column, false,
                        columnType(table, names[2])};
            if (catalogue_.isFunction(full))
                return {objectText(full) + QStringLiteral("()"), NameKind::Function};
            unknownObject(full);
        }
        if (hasArgs && catalogue_.isFunction(full))
            return call(full, *args, true);
        unknownObject(full);
    }
    if (parts.size() == 1) {
        if (hasArgs)
            return call(full, *args, false);
        return {partText(*parts[0]), NameKind::Column, false, columnType({}, names[0])};
    }
    if (hasArgs) {
        if (catalogue_.isFunction(full))
            return call(full, *args, true);
        unknownObject(full);
    }
    if (parts.size() == 2)
        return {written(0, 2), NameKind::Column, false, columnType(names[0], names[1])};
    unknownObject(full);
}

ColumnType Translator::columnType(const QString& source, const QString& column) const {
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        for (const SourceName& s : scope->sources) {
            if (!source.isEmpty() && s.key != source)
                continue;
            const ColumnType type =
                s.table.isEmpty() ? ColumnType::Unknown : catalogue_.columnType(s.table, column);
            if (!source.isEmpty() || type != ColumnType::Unknown)
                return type;
        }
    }
    return ColumnType::Unknown;
}

QString Translator::writtenValue(const QString& table, NodeSpan column, const QString& value) const {
    if (column.empty() || !isName(column.back()))
        return value;
    switch (catalogue_.columnType(table, partName(column.back().token))) {
        case ColumnType::Number:
            return dialect_.toNumber.isEmpty() ? value : expand(dialect_.toNumber, {value});
        case ColumnType::Date:
            return dialect_.toDate.isEmpty() ? value : expand(dialect_.toDate, {value});
        default:
            return value;
    }
}

QString Translator::assignments(NodeSpan nodes, const QString& table) {
    QStringList out;
    for (NodeSpan part : splitAtSymbol(nodes, ",")) {
        size_t equals = 0;
        while (equals < part.size() && !isSymbol(part[equals], "=")) ++equals;
        if (equals == 0 || equals + 1 >= part.size()) {
            out.append(expression(part));
            continue;
        }
        const NodeSpan column = part.first(equals);
        const QString target = expression(column);
        out.append(target + QStringLiteral(" = ") +
                   writtenValue(table, column, expression(part.subspan(equals + 1))));
    }
    return out.join(QStringLiteral(", "));
}

Translator::Resolved Translator::call(const QString& name, const Node& args, bool schemaObject) {
    const qsizetype count = args.children.empty() ? 0 : qsizetype(splitAtSymbol(args.children, ",").size());
    if (!schemaObject) {
        if (name == QStringLiteral("EXTRACT"))
            return {extract(args), NameKind::Function};
        const auto known = builtIns().constFind(name);
        if (known != builtIns().constEnd()) {
            if (count < known->minArgs || count > known->maxArgs)
                throw Error(QStringLiteral("ORA-00909: número de argumentos inválido para ") + name);
            if (name == QStringLiteral("TRIM")) {
                for (const Node& a : args.children) {
                    if (isWord(a, "LEADING") || isWord(a, "TRAILING") || isWord(a, "BOTH") ||
                        isWord(a, "FROM"))
                        unsupported(QStringLiteral("TRIM com LEADING, TRAILING, BOTH ou FROM"));
                }
            }
            if (name == QStringLiteral("DECODE") && dialect_.decodeAsCase)
                return {decodeAsCase(args), NameKind::Function};
            return {builtIn(name, dialect_.builtIns.value(name), args), NameKind::Function, known->isDate};
        }
        // Arguments first: a construct refused inside them is named before the unknown function.
        const QString inner = expression(args.children);
        if (catalogue_.isFunction(name))
            return {objectText(name) + u'(' + inner + u')', NameKind::Function};
        if (sameInBoth().contains(name))
            return {dialect_.numericFunctions.value(name, name) + u'(' + inner + u')', NameKind::Function};
        unsupported(QStringLiteral("função ") + name);
    }
    return {objectText(name) + u'(' + expression(args.children) + u')', NameKind::Function};
}

bool Translator::isPlainColumn(NodeSpan nodes) {
    if (nodes.empty())
        return false;
    for (size_t k = 0; k < nodes.size(); ++k) {
        const bool wantName = k % 2 == 0;
        if (wantName ? !isName(nodes[k]) : !isSymbol(nodes[k], "."))
            return false;
    }
    if (nodes.size() % 2 == 0)
        return false;
    if (nodes.size() == 1 && nodes[0].token.kind == TokenKind::Identifier) {
        const QString word = foldName(nodes[0].token.text);
        if (isReserved(nodes[0]) || refusedWords().contains(word) || word == QStringLiteral("USER") ||
            word == QStringLiteral("SYSDATE") || word == QStringLiteral("ROWID"))
            return false;
    }
    size_t i = 0;
    const Resolved r = resolveName(nodes, i);
    return r.kind == NameKind::Column && i == nodes.size();
}

QString Translator::tableReference(NodeSpan chain, const QString& alias, std::vector<QString>* keys) {
    QStringList names;
    for (size_t k = 0; k < chain.size(); ++k) {
        const bool wantName = k % 2 == 0;
        if (wantName ? !isName(chain[k]) : !isSymbol(chain[k], "."))
            unsupported(QStringLiteral("referência de tabela ") + oracleExpressionName(chain));
        if (wantName)
            names.append(partName(chain[k].token));
    }
    if (chain.size() % 2 == 0 || names.size() > 2)
        unsupported(QStringLiteral("referência de tabela ") + oracleExpressionName(chain));
    const QString full = names.join(u'.');
    QString text;
    QString qualifier;
    if (names.size() == 2) {
        if (!isSchema(chain[0].token))
            unknownObject(full);
        if (!catalogue_.isTable(full))
            unknownObject(full);
        text = objectText(full);
        // Oracle lets the statement name the table without its schema ("CEP.CEP" for
        // QUARO_FIN.CEP); the table on the engine is "QUARO_FIN.CEP", so it gets that short alias.
        qualifier = nameText(alias.isEmpty() ? names[1] : alias);
        text += QStringLiteral(" AS ") + qualifier;
    } else {
        text = partText(chain[0].token);
        qualifier = alias.isEmpty() ? text : nameText(alias);
        if (!alias.isEmpty())
            text += QStringLiteral(" AS ") + qualifier;
    }
    if (keys) {
        if (!alias.isEmpty()) {
            keys->push_back(alias);
        } else {
            keys->push_back(full);
            if (names.size() == 2)
                keys->push_back(names[1]);
        }
    }
    if (!scopes_.empty()) {
        if (!alias.isEmpty()) {
            scopes_.back().sources.push_back({alias, qualifier, full});
        } else {
            scopes_.back().sources.push_back({full, qualifier, full});
            if (names.size() == 2)
                scopes_.back().sources.push_back({names[1], qualifier, full});
        }
    }
    return text;
}

namespace {

// The folded name of a table named by a chain of names and dots ("QUARO_PEC.PROPRIEDADE_RURAL").
QString tableName(NodeSpan chain) {
    QStringList names;
    for (const Node& n : chain)
        if (isName(n))
            names.append(partName(n.token));
    return names.join(u'.');
}

// Table name and alias at the start of an INSERT/UPDATE/DELETE target: returns where they end.
size_t targetEnd(NodeSpan nodes, size_t start, QString& alias) {
    size_t j = start;
    if (j >= nodes.size() || !isName(nodes[j]))
        unsupported(QStringLiteral("comando sem tabela"));
    ++j;
    while (j + 1 < nodes.size() && isSymbol(nodes[j], ".") && isName(nodes[j + 1])) j += 2;
    if (j < nodes.size() && isName(nodes[j]) && !isReserved(nodes[j])) {
        alias = partName(nodes[j].token);
        return j + 1;
    }
    return j;
}

}  // namespace

QString Translator::insert(NodeSpan nodes) {
    if (nodes.size() < 2 || !isWord(nodes[1], "INTO"))
        unsupported(QStringLiteral("INSERT sem INTO"));
    QString alias;
    // The table: a name with its schema parts ("QUARO.T"), never the VALUES keyword after it.
    size_t j = 2;
    if (j < nodes.size() && isName(nodes[j])) {
        ++j;
        while (j + 1 < nodes.size() && isSymbol(nodes[j], ".") && isName(nodes[j + 1])) j += 2;
    }
    if (j == 2)
        unsupported(QStringLiteral("INSERT sem tabela"));
    scopes_.emplace_back();
    QString out = QStringLiteral("INSERT INTO ") + tableReference(nodes.subspan(2, j - 2), {}, nullptr);
    // The engines take no alias after the table of an INSERT.
    out.truncate(out.indexOf(QStringLiteral(" AS ")) < 0 ? out.size() : out.indexOf(QStringLiteral(" AS ")));
    const QString table = tableName(nodes.subspan(2, j - 2));
    std::vector<NodeSpan> columns;
    if (j < nodes.size() && nodes[j].group && !isQueryGroup(nodes[j])) {
        out += QStringLiteral(" (") + expression(nodes[j].children) + u')';
        columns = splitAtSymbol(nodes[j].children, ",");
        ++j;
    }
    if (j < nodes.size() && isWord(nodes[j], "VALUES")) {
        const NodeSpan rest = nodes.subspan(j + 1);
        const std::vector<NodeSpan> values = rest.size() == 1 && rest[0].group && !isQueryGroup(rest[0])
                                                 ? splitAtSymbol(rest[0].children, ",")
                                                 : std::vector<NodeSpan>{};
        if (!columns.empty() && values.size() == columns.size()) {
            QStringList written;
            for (size_t c = 0; c < values.size(); ++c)
                written.append(writtenValue(table, columns[c], expression(values[c])));
            out += QStringLiteral(" VALUES (") + written.join(QStringLiteral(", ")) + u')';
        } else {
            out += QStringLiteral(" VALUES ") + expression(rest);
        }
    } else if (j < nodes.size() && isWord(nodes[j], "SELECT")) {
        out += u' ' + query(nodes.subspan(j));
    } else if (j < nodes.size() && isQueryGroup(nodes[j]) && j + 1 == nodes.size()) {
        out += u' ' + query(nodes[j].children);
    } else {
        scopes_.pop_back();
        unsupported(QStringLiteral("forma de INSERT"));
    }
    scopes_.pop_back();
    return out;
}

QString Translator::update(NodeSpan nodes) {
    QString alias;
    const size_t end = targetEnd(nodes, 1, alias);
    const size_t chainEnd = alias.isEmpty() ? end : end - 1;
    if (end >= nodes.size() || !isWord(nodes[end], "SET"))
        unsupported(QStringLiteral("UPDATE sem SET"));
    size_t where = end + 1;
    while (where < nodes.size() && !isWord(nodes[where], "WHERE")) ++where;
    scopes_.emplace_back();
    QString out = QStringLiteral("UPDATE ") + tableReference(nodes.subspan(1, chainEnd - 1), alias, nullptr);
    out += QStringLiteral(" SET ") +
           assignments(nodes.subspan(end + 1, where - end - 1), tableName(nodes.subspan(1, chainEnd - 1)));
    if (where < nodes.size())
        out += QStringLiteral(" WHERE ") + expression(nodes.subspan(where + 1));
    scopes_.pop_back();
    return out;
}

QString Translator::deleteStatement(NodeSpan nodes) {
    // Oracle's FROM after DELETE is optional; the engines' is not.
    const size_t start = nodes.size() > 1 && isWord(nodes[1], "FROM") ? 2 : 1;
    QString alias;
    const size_t end = targetEnd(nodes, start, alias);
    const size_t chainEnd = alias.isEmpty() ? end : end - 1;
    scopes_.emplace_back();
    QString out = QStringLiteral("DELETE FROM ") +
                  tableReference(nodes.subspan(start, chainEnd - start), alias, nullptr);
    if (end < nodes.size()) {
        if (!isWord(nodes[end], "WHERE")) {
            scopes_.pop_back();
            unsupported(QStringLiteral("DELETE seguido de ") + nodes[end].token.text);
        }
        out += QStringLiteral(" WHERE ") + expression(nodes.subspan(end + 1));
    }
    scopes_.pop_back();
    return out;
}

QString Translator::procedureCall(NodeSpan nodes) {
    QStringList names;
    size_t j = 0;
    while (j < nodes.size() && (j % 2 == 0 ? isName(nodes[j]) : isSymbol(nodes[j], "."))) {
        if (j % 2 == 0)
            names.append(partName(nodes[j].token));
        ++j;
    }
    if (names.isEmpty() || j % 2 == 0)
        unsupported(QStringLiteral("comando PL/SQL ") + oracleExpressionName(nodes));
    const bool hasArgs = j < nodes.size() && nodes[j].group;
    if (j + (hasArgs ? 1 : 0) != nodes.size())
        unsupported(QStringLiteral("comando PL/SQL ") + oracleExpressionName(nodes));
    const QString name = names.join(u'.');
    if (!catalogue_.isFunction(name))
        unknownObject(name);
    return expand(dialect_.procedureCall,
                  {objectText(name) + u'(' + (hasArgs ? expression(nodes[j].children) : QString()) + u')'});
}

QString Translator::builtIn(const QString& name, const QString& spelling, const Node& args) {
    if (spelling.isEmpty())
        unsupported(QStringLiteral("função ") + name);
    QStringList translated;
    for (NodeSpan arg : splitAtSymbol(args.children, ",")) translated.append(expression(arg));
    return expand(spelling, translated);
}

// DECODE(e, s1, r1, ..., [d]): the first search equal to e, NULL matching NULL as in Oracle.
QString Translator::decodeAsCase(const Node& args) {
    QStringList a;
    for (NodeSpan arg : splitAtSymbol(args.children, ",")) a.append(expression(arg));
    QString out = QStringLiteral("CASE");
    qsizetype k = 1;
    for (; k + 1 < a.size(); k += 2)
        out += QStringLiteral(" WHEN (") + a[0] + QStringLiteral(") IS NOT DISTINCT FROM (") + a[k] +
               QStringLiteral(") THEN ") + a[k + 1];
    if (k < a.size())
        out += QStringLiteral(" ELSE ") + a[k];
    return out + QStringLiteral(" END");
}

}  // namespace db::oracle
