/*
 * A single left-to-right pass cuts the text into tokens that, joined in order, give back exactly
 * the input: each branch moves i forward and pushes what lies between start and i. Branch order
 * decides what a character means, so a colon or "--" inside a literal or comment is swallowed with
 * it and never starts a token. parameterNames filters that token list, strips the markers through
 * parameterName and drops repeats by foldName.
 */
#include "SqlLexer.h"

#include <QSet>

namespace db {
namespace {

bool isIdentStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isIdentPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Returns the index just past the closing quote, or s.size() when there is none. For 'a''b'
// starting at 0, the pair at 2 and 3 is skipped and the result is 6.
qsizetype scanQuoted(const QString& s, qsizetype i, QChar quote) {
    // i points at the opening quote; a doubled quote is part of the text.
    ++i;
    while (i < s.size()) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

}  // namespace

std::vector<Token> tokenizeSql(const QString& s) {
    std::vector<Token> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto push = [&](TokenKind k, qsizetype start, qsizetype end) {
        out.push_back(Token{k, s.mid(start, end - start), start});
    };
    while (i < n) {
        const QChar c = s[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace()) ++i;
            push(TokenKind::Whitespace, start, i);
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
            push(TokenKind::Comment, start, i);
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            push(TokenKind::Comment, start, i);
        } else if (c == u'\'') {
            i = scanQuoted(s, i, u'\'');
            push(TokenKind::String, start, i);
        } else if (c == u'"') {
            i = scanQuoted(s, i, u'"');
            push(TokenKind::QuotedIdentifier, start, i);
        } else if (c == u':' && i + 1 < n && (isIdentPart(s[i + 1]) || s[i + 1] == u'"')) {
            if (s[i + 1] == u'"') {
                i = scanQuoted(s, i + 1, u'"');
            } else {
                ++i;
                while (i < n && isIdentPart(s[i])) ++i;
            }
            push(TokenKind::Parameter, start, i);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && s[i].isDigit()) ++i;
            // A dot followed by another dot is left out, so "1..5" starts with the number "1",
            // while "1." keeps its dot.
            if (i < n && s[i] == u'.' && !(i + 1 < n && s[i + 1] == u'.')) {
                ++i;
                while (i < n && s[i].isDigit()) ++i;
            }
            // The exponent is taken only when a digit follows: "1e+5" is one number, but "2e"
            // gives "2" and the identifier "e".
            if (i + 1 < n && (s[i] == u'e' || s[i] == u'E') &&
                (s[i + 1].isDigit() ||
                 ((s[i + 1] == u'+' || s[i + 1] == u'-') && i + 2 < n && s[i + 2].isDigit()))) {
                i += 2;
                while (i < n && s[i].isDigit()) ++i;
            }
            push(TokenKind::Number, start, i);
        } else if (isIdentStart(c)) {
            while (i < n && isIdentPart(s[i])) ++i;
            push(TokenKind::Identifier, start, i);
        } else {
            static const QString pairs[] = {QStringLiteral("||"), QStringLiteral("<="), QStringLiteral(">="),
                                            QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral(":=")};
            qsizetype len = 1;
            for (const QString& p : pairs) {
                // At the last character mid() returns one character, which matches no pair, so len
                // stays 1.
                if (s.mid(i, 2) == p) {
                    len = 2;
                    break;
                }
            }
            i += len;
            push(TokenKind::Symbol, start, i);
        }
    }
    return out;
}

QString foldName(const QString& name) {
    QString r = name;
    for (QChar& c : r) {
        // Accented letters stay as they are, so "é" and "É" remain different names.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return r;
}

QString parameterName(const Token& token) {
    const QString body = token.text.mid(1);
    if (body.startsWith(u'"')) {
        QString inner = body.mid(1);
        // An unterminated token has no closing quote to drop. For :"a""b" the steps give a""b and
        // then a"b.
        if (inner.endsWith(u'"'))
            inner.chop(1);
        return inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return body;
}

QStringList parameterNames(const QString& sql) {
    QStringList names;
    QSet<QString> folded;  // each name folded once: a save's statements carry a hundred of them
    for (const Token& t : tokenizeSql(sql)) {
        if (t.kind != TokenKind::Parameter)
            continue;
        QString name = parameterName(t);
        if (!folded.contains(foldName(name))) {
            // The fold must be stored before the move below, which leaves name unspecified.
            folded.insert(foldName(name));
            names.append(std::move(name));
        }
    }
    return names;
}

}  // namespace db
