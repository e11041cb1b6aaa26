/*
 * Translates an edit mask into Qt's syntax and later extracts the value to store from the masked
 * text. translateEditMask cuts the save flag and blank character off the end, then maps the rest
 * one character at a time. maskedValue walks that translated mask beside the displayed text, so
 * both must agree on which mask characters take up a position.
 */
#include "EditMask.h"

#include <QStringList>
#include <optional>

namespace ui {
namespace {

// Characters that mean something in Qt's mask syntax and must be escaped when literal.
bool qtSpecial(QChar c) {
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}");
    return special.contains(c);
}

}  // namespace

// "99999\-999;1;_" splits into blank '_', flag "1" and mask "99999\-999", and becomes
// "00000-000;_".
EditMask translateEditMask(const QString& delphiMask) {
    EditMask result;
    if (delphiMask.isEmpty())
        return result;
    // Split at unescaped ';' — only the last two ';' separate parts.
    QString mask = delphiMask;
    // Cuts the part after the last ';' off the mask. An escaped ';' belongs to the mask and stops
    // the split.
    auto splitLast = [&mask]() -> std::optional<QString> {
        const qsizetype at = mask.lastIndexOf(QLatin1Char(';'));
        if (at < 0 || (at > 0 && mask.at(at - 1) == QLatin1Char('\\')))
            return std::nullopt;
        const QString tail = mask.mid(at + 1);
        mask.truncate(at);
        return tail;
    };
    std::optional<QString> third = splitLast();
    std::optional<QString> second = third ? splitLast() : std::nullopt;
    // In "00/00;0" the single tail is the save flag, not the blank, so literals are dropped and
    // the blank stays '_'.
    if (third && !second) {  // only two parts: "mask;save"
        second = third;
        third.reset();
    }
    if (second)
        result.saveLiterals = second->trimmed() != QStringLiteral("0");
    if (third && !third->isEmpty())
        result.blank = third->at(0);

    QString out;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        switch (c.unicode()) {
            case 'L':
                out += QLatin1Char('A');
                break;
            case 'l':
                out += QLatin1Char('a');
                break;
            case 'A':
                out += QLatin1Char('N');
                break;
            case 'a':
                out += QLatin1Char('n');
                break;
            case 'C':
                out += QLatin1Char('X');
                break;
            case 'c':
                out += QLatin1Char('x');
                break;
            // The two digits swap: '0' is the required digit here but the optional one in Qt, and
            // '9' the reverse.
            case '0':
                out += QLatin1Char('9');
                break;
            case '9':
                out += QLatin1Char('0');
                break;
            case '#':
                out += QLatin1Char('#');
                break;
            case '!':
                break;
            case '_':
                out += QLatin1Char(' ');
                break;
            case '>':
                if (i + 1 < mask.size() && mask.at(i + 1) == QLatin1Char('<')) {
                    out += QLatin1Char('!');
                    ++i;
                } else {
                    out += QLatin1Char('>');
                }
                break;
            case '<':
                out += QLatin1Char('<');
                break;
            case '\\':
                if (i + 1 < mask.size()) {
                    const QChar literal = mask.at(++i);
                    if (qtSpecial(literal))
                        out += QLatin1Char('\\');
                    out += literal;
                }
                break;
            default:
                // A plain letter such as 'D' is a literal here but a digit position in Qt, so it
                // goes out as "\D".
                if (qtSpecial(c))
                    out += QLatin1Char('\\');
                out += c;
        }
    }
    result.qtMask = out + QLatin1Char(';') + result.blank;
    return result;
}

// The text must still contain its blanks, or positions shift against the mask. With "00000-000;_",
// "12345-678" gives "12345-678" when literals are saved and "12345678" when not.
QString maskedValue(const EditMask& mask, const QString& displayText) {
    if (mask.isEmpty())
        return displayText;
    // Walk the Qt mask to tell typed positions from literals in the display text.
    const QString m = mask.qtMask.left(mask.qtMask.lastIndexOf(QLatin1Char(';')));
    static const QString editable = QStringLiteral("AaNnXx90Dd#HhBb");
    QString typed, withLiterals;
    qsizetype pos = 0;
    for (qsizetype i = 0; i < m.size() && pos < displayText.size(); ++i) {
        QChar c = m.at(i);
        // Case controls take up no position in the text.
        if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('!'))
            continue;
        bool literal = true;
        if (c == QLatin1Char('\\') && i + 1 < m.size()) {
            ++i;
        } else if (editable.contains(c)) {
            literal = false;
        }
        const QChar shown = displayText.at(pos++);
        if (literal) {
            // An unfilled position becomes a space among the literals, keeping later characters in
            // place, but vanishes from typed: "1_3" gives "1 3" or "13".
            withLiterals += shown;
        } else if (shown != mask.blank) {
            typed += shown;
            withLiterals += shown;
        } else {
            withLiterals += QLatin1Char(' ');
        }
    }
    // Literals alone do not count as input, so an untouched "_____-___" stores an empty value.
    if (typed.trimmed().isEmpty())
        return {};
    if (!mask.saveLiterals)
        return typed;
    // Unfilled optional positions at the end are not part of the value.
    while (withLiterals.endsWith(QLatin1Char(' '))) withLiterals.chop(1);
    return withLiterals;
}

}  // namespace ui
