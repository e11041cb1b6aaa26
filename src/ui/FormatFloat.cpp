/*
 * Writes a double through a pattern of up to three sections. formatFloat splits the pattern and
 * parses the section it needs; render then joins sign, prefix, digits and suffix. The digits come
 * from roundDigits, which rounds on decimal text; formatFloat also calls it beforehand to learn
 * whether the value rounds to zero and takes the zero section.
 */
#include "FormatFloat.h"

#include "db/Formats.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Splits at ';' outside quotes.
QStringList sections(const QString& format) {
    QStringList parts{QString()};
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            parts.append(QString());
            continue;
        }
        // Quotes are copied along with the text, since parse needs them to tell literals from
        // placeholders.
        parts.last().append(c);
    }
    return parts;
}

struct Pattern {
    QString prefix, suffix;  // literal text around the digits, quotes removed
    int minInteger = 0;      // '0's before the decimal point
    int minDecimals = 0;     // '0's after it
    int maxDecimals = 0;     // '0's and '#'s after it
    bool grouping = false;
};

bool isDigitChar(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

Pattern parse(const QString& section) {
    Pattern p;
    bool inDigits = false, afterDigits = false, afterPoint = false;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (inDigits || afterDigits ? p.suffix : p.prefix).append(c);
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            if (inDigits)
                afterDigits = true, inDigits = false;
            continue;
        }
        // The digits form a single run: once a literal has ended it, later placeholder characters
        // are literals too, so "0 0" writes 5 as "5 0".
        if (isDigitChar(c) && !afterDigits) {
            inDigits = true;
            if (c == QLatin1Char('.')) {
                afterPoint = true;
            } else if (c == QLatin1Char(',')) {
                if (!afterPoint)
                    p.grouping = true;
            } else if (afterPoint) {
                ++p.maxDecimals;
                // The last '0' sets the minimum, counting any '#' before it: "0.0#" gives 1 to 2
                // decimals, "0.#0" exactly 2.
                if (c == QLatin1Char('0'))
                    p.minDecimals = p.maxDecimals;
            } else if (c == QLatin1Char('0') || p.minInteger > 0) {
                // Every placeholder after the first '0' writes a digit.
                ++p.minInteger;
            }
            continue;
        }
        if (inDigits)
            afterDigits = true, inDigits = false;
        (afterDigits ? p.suffix : p.prefix).append(c);
    }
    return p;
}

// The decimal digits of |value| rounded half away from zero to `decimals` places, as an integer
// part and a fraction part of exactly `decimals` digits.
void roundDigits(double value, int decimals, QString& integral, QString& fraction) {
    // 15 significant digits: what a double holds exactly, so 2.675 reads as 2.675 and not as
    // the binary 2.67499999...
    const QString sci = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde±xx
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    QString mantissa = sci.left(e);
    mantissa.remove(QLatin1Char('.'));
    const int exponent = sci.mid(e + 1).toInt();
    // digits = mantissa with the decimal point after (exponent + 1) digits.
    QString digits = mantissa;
    int pointAt = exponent + 1;
    // Below 1 the point would fall before the digits: 0.05 has exponent -2 and pointAt -1, so two
    // zeros go in front.
    if (pointAt <= 0) {
        digits = QString(-pointAt + 1, QLatin1Char('0')) + digits;
        pointAt = 1;
    }
    // Large values run out of mantissa digits; the padding makes sure the digit at `keep` exists.
    if (digits.size() < pointAt + decimals + 1)
        digits += QString(pointAt + decimals + 1 - digits.size(), QLatin1Char('0'));
    // Round at position pointAt + decimals.
    const int keep = pointAt + decimals;
    const bool up = digits.at(keep) >= QLatin1Char('5');
    digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        // The carry ran through every digit: 9.995 at two places turns 999 into 000, then 1000
        // with the point after two digits, giving 10.00.
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointAt;
        }
    }
    integral = digits.left(pointAt);
    fraction = digits.mid(pointAt);
    while (integral.size() > 1 && integral.startsWith(QLatin1Char('0'))) integral.remove(0, 1);
    // A lone zero is dropped, so "#.##" writes no integer digit for 0.5; render puts zeros back up
    // to minInteger.
    if (integral == QStringLiteral("0"))
        integral.clear();
}

QString render(const Pattern& p, double value, bool withSign) {
    QString integral, fraction;
    roundDigits(value, p.maxDecimals, integral, fraction);
    while (fraction.size() > p.minDecimals && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    if (integral.size() < p.minInteger)
        integral = QString(p.minInteger - integral.size(), QLatin1Char('0')) + integral;
    const db::FormatSettings& f = db::moduleFormats();
    if (p.grouping) {
        // Runs right to left so that an insertion leaves the positions still to come unchanged;
        // stopping above 0 keeps a separator off the front.
        for (qsizetype i = integral.size() - 3; i > 0; i -= 3) integral.insert(i, f.thousandSeparator);
    }
    QString text = integral;
    if (!fraction.isEmpty())
        text += f.decimalSeparator + fraction;
    // Judged on the finished digits, so -0.001 under "0.00" loses its sign.
    const bool zero = !std::any_of(text.cbegin(), text.cend(),
                                   [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); });
    QString sign = withSign && value < 0 && !zero ? QStringLiteral("-") : QString();
    return sign + p.prefix + text + p.suffix;
}

}  // namespace

QString formatFloat(const QString& delphiFormat, double value) {
    // Infinity and NaN have no digits to lay out, so they skip the pattern.
    if (delphiFormat.isEmpty() || !std::isfinite(value))
        return db::formatNumber(value);
    const QStringList parts = sections(delphiFormat);
    const Pattern positive = parse(parts.at(0));
    // Zero section: used when the value rounds to zero with the positive pattern.
    if (parts.size() >= 3 && !parts.at(2).isEmpty()) {
        // 0.004 under "0.00;;none" rounds to zero here, and the zero section, having no
        // placeholders, writes just "none".
        QString integral, fraction;
        roundDigits(value, positive.maxDecimals, integral, fraction);
        const bool zero =
            std::all_of(fraction.cbegin(), fraction.cend(), [](QChar c) { return c == QLatin1Char('0'); });
        if (integral.isEmpty() && zero)
            return render(parse(parts.at(2)), 0.0, false);
    }
    // The negative section supplies its own mark, so it gets the magnitude: -5 under "0.00;(0.00)"
    // comes out in parentheses. An empty section falls through to the positive pattern with a
    // minus.
    if (value < 0 && parts.size() >= 2 && !parts.at(1).isEmpty())
        return render(parse(parts.at(1)), -value, false);
    return render(positive, value, true);
}

}  // namespace ui
