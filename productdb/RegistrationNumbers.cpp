/*
 * Computes, checks and formats Brazilian registration numbers by weighted digit sums. Each state
 * has a rule that turns a base into its check digits, found through a table keyed by state
 * letters; validation cuts the check digits off, runs the rule and compares, while completion
 * appends the rule's result. São Paulo bypasses the table because its check digits do not all sit
 * at the end. Rules signal an unsuitable base with an empty string, which callers must test before
 * using the result. The digit helpers check nothing, so callers establish length and content
 * first.
 */
#include "productdb/RegistrationNumbers.h"

#include <QHash>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace productdb::numbers {
namespace {

// Expects a valid index and an ASCII digit; any other character gives a meaningless value rather
// than an error.
int digitAt(const QString& s, int i) {
    return s.at(i).unicode() - '0';
}

bool allDigits(const QString& s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // An empty string passes the loop untouched, so it is refused here; callers rely on that to
    // reject missing numbers.
    return !s.isEmpty();
}

bool allEqual(const QString& s) {
    for (QChar c : s)
        if (c != s.front())
            return false;
    return true;
}

// Weighted sum of the digits of s starting at `from`, weights left to right.
int weighted(const QString& s, std::initializer_list<int> weights, int from = 0) {
    // The weight list decides how many digits are read. The string may be longer, as when São
    // Paulo passes a whole number with eight weights, but it must hold at least `from` plus that
    // many characters.
    int sum = 0;
    int i = from;
    for (int w : weights) sum += digitAt(s, i++) * w;
    return sum;
}

// Standard modulus 11: 0 when the remainder is 0 or 1, otherwise 11 - remainder.
int m11(int sum) {
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit. For example, a sum
    // of 170 leaves 5 and gives 6, while 111 leaves 1 and gives 0.
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

QChar digitChar(int d) {
    return QChar(u'0' + d);
}

// Weights 9, 8, ..., 2 for the first n digits (n <= 8) or (n+1)..2 in general.
std::vector<int> descending(int first, int count) {
    std::vector<int> w;
    for (int i = 0; i < count; ++i) w.push_back(first - i);
    return w;
}

int weightedVec(const QString& s, const std::vector<int>& weights, int from = 0) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) sum += digitAt(s, from + int(i)) * weights[i];
    return sum;
}

// ---- check digit rules per state. Each takes the base (digits without the check digits) and
// returns the check digits, or an empty string when the base does not fit the state.

using Rule = std::function<QString(const QString& base)>;

bool startsWithAny(const QString& s, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (s.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// 8 base digits, weights 9..2, modulus 11.
QString standard9(const QString& base) {
    if (base.size() != 8)
        return {};
    return QString(digitChar(m11(weightedVec(base, descending(9, 8)))));
}

Rule standard9WithPrefix(std::initializer_list<const char*> prefixes) {
    // The prefixes are copied because the initializer list's array ends with the call, while the
    // returned rule lives on in the static table.
    std::vector<QString> list;
    for (const char* p : prefixes) list.push_back(QString::fromLatin1(p));
    return [list](const QString& base) -> QString {
        bool ok = false;
        for (const QString& p : list) ok = ok || base.startsWith(p);
        return ok ? standard9(base) : QString();
    };
}

// Accepts both lengths in use, 8 and 9 base digits; the longer one starts its weights at 10 so
// that they still end at 2.
QString rnRule(const QString& base) {
    if (!base.startsWith(QLatin1String("20")))
        return {};
    if (base.size() == 8)
        return standard9(base);
    if (base.size() == 9)
        return QString(digitChar(m11(weightedVec(base, descending(10, 9)))));
    return {};
}

QString twoDigitsAcDf(const QString& base) {
    if (base.size() != 11)
        return {};
    // The second digit is computed over the base plus the first, so the order of these steps is
    // fixed.
    const int d1 = m11(weighted(base, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const QString with1 = base + digitChar(d1);
    const int d2 = m11(weighted(with1, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return QString(digitChar(d1)) + digitChar(d2);
}

QString acRule(const QString& base) {
    return base.startsWith(QLatin1String("01")) ? twoDigitsAcDf(base) : QString();
}

QString dfRule(const QString& base) {
    return startsWithAny(base, {"07", "08"}) ? twoDigitsAcDf(base) : QString();
}

QString apRule(const QString& base) {
    if (base.size() != 8 || !base.startsWith(QLatin1String("03")))
        return {};
    // The numeric range selects p, which is added to the sum, and d, which replaces a result of
    // 11. Outside both ranges the two stay 0. For 03000001 the weighted sum is 26, p makes it 31,
    // the remainder is 9 and the check digit is 2.
    const long b = base.toLong();
    int p = 0;
    int d = 0;
    if (b >= 3000001 && b <= 3017000) {
        p = 5;
    } else if (b >= 3017001 && b <= 3019022) {
        p = 9;
        d = 1;
    }
    const int v = 11 - (p + weightedVec(base, descending(9, 8))) % 11;
    return QString(digitChar(v == 10 ? 0 : v == 11 ? d : v));
}

// Bahia: 6 (8-digit numbers) or 7 (9-digit numbers) base digits; the last check digit is
// computed first; modulus 10 or 11 chosen by the first (8) or second (9) digit.
QString baRule(const QString& base) {
    if (base.size() != 6 && base.size() != 7)
        return {};
    const int decider = digitAt(base, base.size() == 6 ? 0 : 1);
    const bool mod11 = decider == 6 || decider == 7 || decider == 9;
    auto dv = [mod11](int sum) {
        if (mod11)
            return m11(sum);
        const int r = sum % 10;
        return r == 0 ? 0 : 10 - r;
    };
    // The digit computed first is written last. For 123456 the decider 1 selects modulus 10: the
    // sum 77 gives 3, then 1234563 sums to 104 and gives 6, so the result is "63".
    const int n = int(base.size());
    const int last = dv(weightedVec(base, descending(n + 1, n)));
    const QString withLast = base + digitChar(last);
    const int secondLast = dv(weightedVec(withLast, descending(n + 2, n + 1)));
    return QString(digitChar(secondLast)) + digitChar(last);
}

QString goRule(const QString& base) {
    if (base.size() != 8)
        return {};
    const int prefix = base.left(2).toInt();
    if (!(prefix == 10 || prefix == 11 || prefix == 15 || (prefix >= 20 && prefix <= 29)))
        return {};
    const int r = weightedVec(base, descending(9, 8)) % 11;
    const long b = base.toLong();
    if (r == 0)
        return QStringLiteral("0");
    // A remainder of 1 would give 10, so it is written as 0, except inside this closed interval of
    // bases, where it is written as 1.
    if (r == 1)
        return (b >= 10103105 && b <= 10119997) ? QStringLiteral("1") : QStringLiteral("0");
    return QString(digitChar(11 - r));
}

QString mtRule(const QString& base) {
    if (base.size() != 10)
        return {};
    return QString(digitChar(m11(weighted(base, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))));
}

QString mgRule(const QString& base) {
    if (base.size() != 11)
        return {};
    // The zero inserted after the third digit serves only the first check digit; the second sum
    // runs over the unpadded base plus d1.
    const QString padded = base.left(3) + QLatin1Char('0') + base.mid(3);
    int sum = 0;
    for (int i = 0; i < padded.size(); ++i) {
        const int product = digitAt(padded, i) * (i % 2 == 0 ? 1 : 2);
        // Adds the decimal digits of the product, not the product itself: 8 * 2 = 16 contributes 1
        // + 6 = 7.
        sum += product / 10 + product % 10;
    }
    // The outer modulus turns 10 into 0 when the sum is already a multiple of ten.
    const int d1 = (10 - sum % 10) % 10;
    const QString with1 = base + digitChar(d1);
    const int d2 = m11(weighted(with1, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return QString(digitChar(d1)) + digitChar(d2);
}

QString prRule(const QString& base) {
    if (base.size() != 8)
        return {};
    const int d1 = m11(weighted(base, {3, 2, 7, 6, 5, 4, 3, 2}));
    const QString with1 = base + digitChar(d1);
    const int d2 = m11(weighted(with1, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
    return QString(digitChar(d1)) + digitChar(d2);
}

QString peRule(const QString& base) {
    // The base length selects the form: 7 digits yield two check digits and 13 yield one.
    // checkDigitCount() has to make the same distinction, or validation would cut the base at the
    // wrong place.
    if (base.size() == 7) {
        const int d1 = m11(weighted(base, {8, 7, 6, 5, 4, 3, 2}));
        const QString with1 = base + digitChar(d1);
        const int d2 = m11(weightedVec(with1, descending(9, 8)));
        return QString(digitChar(d1)) + digitChar(d2);
    }
    if (base.size() == 13) {
        int v = 11 - weighted(base, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        // Here 10 becomes 0 and 11 becomes 1, whereas m11() maps both to 0, so the two are not
        // interchangeable.
        if (v > 9)
            v -= 10;
        return QString(digitChar(v));
    }
    return {};
}

QString rjRule(const QString& base) {
    if (base.size() != 7)
        return {};
    return QString(digitChar(m11(weighted(base, {2, 7, 6, 5, 4, 3, 2}))));
}

QString rsRule(const QString& base) {
    if (base.size() != 9)
        return {};
    return QString(digitChar(m11(weighted(base, {2, 9, 8, 7, 6, 5, 4, 3, 2}))));
}

// Differs from m11() only when the sum is a multiple of 11: the result is then 1, not 0.
int roDigit(int sum) {
    int v = 11 - sum % 11;
    if (v >= 10)
        v -= 10;
    return v;
}

QString roRule(const QString& base) {
    if (base.size() == 13)
        return QString(digitChar(roDigit(weighted(base, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))));
    if (base.size() == 8)  // old form: the municipality (3 digits) is ignored
        return QString(digitChar(roDigit(weighted(base, {6, 5, 4, 3, 2}, 3))));
    return {};
}

QString rrRule(const QString& base) {
    if (base.size() != 8 || !base.startsWith(QLatin1String("24")))
        return {};
    // The weights rise from left to right and the remainder, 0 to 8, is itself the check digit.
    // For 24006628 the sum is 154, which leaves 1.
    return QString(digitChar(weighted(base, {1, 2, 3, 4, 5, 6, 7, 8}) % 9));
}

QString toRule(const QString& base) {
    if (base.size() == 8)
        return standard9(base);
    if (base.size() == 10) {  // old form: d3-d4 are a type code, left out of the sum
        const QString type = base.mid(2, 2);
        if (type != QLatin1String("01") && type != QLatin1String("02") && type != QLatin1String("03") &&
            type != QLatin1String("99"))
            return {};
        // Dropping the type code leaves the 8 digits standard9() requires: 2901022783 is computed
        // as 29022783, whose sum 170 gives 6.
        return standard9(base.left(2) + base.mid(4));
    }
    return {};
}

// São Paulo: "rightmost digit of (S mod 11)".
int spDigit(int sum) {
    // A remainder of 10 becomes 0; the others are used as they are, without subtracting from 11.
    return (sum % 11) % 10;
}

const QHash<QString, Rule>& rules() {
    // Keys are upper-case, so callers normalise the state first. The SP entry is an empty function
    // that would throw if called, which is why both public state functions branch off to São Paulo
    // before the lookup.
    static const QHash<QString, Rule> table = {
        {QStringLiteral("AC"), acRule},
        {QStringLiteral("AL"), standard9WithPrefix({"24"})},
        {QStringLiteral("AP"), apRule},
        {QStringLiteral("AM"), standard9},
        {QStringLiteral("BA"), baRule},
        {QStringLiteral("CE"), standard9},
        {QStringLiteral("DF"), dfRule},
        {QStringLiteral("ES"), standard9},
        {QStringLiteral("GO"), goRule},
        {QStringLiteral("MA"), standard9WithPrefix({"12"})},
        {QStringLiteral("MT"), mtRule},
        {QStringLiteral("MS"), standard9WithPrefix({"28"})},
        {QStringLiteral("MG"), mgRule},
        {QStringLiteral("PA"), standard9WithPrefix({"15", "75", "76", "77", "78", "79"})},
        {QStringLiteral("PB"), standard9},
        {QStringLiteral("PR"), prRule},
        {QStringLiteral("PE"), peRule},
        {QStringLiteral("PI"), standard9},
        {QStringLiteral("RJ"), rjRule},
        {QStringLiteral("RN"), rnRule},
        {QStringLiteral("RS"), rsRule},
        {QStringLiteral("RO"), roRule},
        {QStringLiteral("RR"), rrRule},
        {QStringLiteral("SC"), standard9},
        {QStringLiteral("SP"), {}},  // handled apart (two forms with inner check digits)
        {QStringLiteral("SE"), standard9},
        {QStringLiteral("TO"), toRule},
    };
    return table;
}

// Number of trailing check digits of a complete number of the given length.
int checkDigitCount(const QString& uf, int length) {
    if (uf == QLatin1String("AC") || uf == QLatin1String("DF") || uf == QLatin1String("MG") ||
        uf == QLatin1String("PR") || uf == QLatin1String("BA"))
        return 2;
    // The length includes the check digits, so 9 means the form with 7 base digits.
    if (uf == QLatin1String("PE"))
        return length == 9 ? 2 : 1;
    return 1;
}

// Expects upper-case input without separators, as isValidStateRegistration() prepares it. In the
// form with 'P' only the ninth digit is a check digit, and the three after it are required but not
// verified.
bool validSaoPaulo(const QString& n) {
    if (n.startsWith(QLatin1Char('P'))) {
        const QString digits = n.mid(1);
        if (digits.size() != 12 || !allDigits(digits))
            return false;
        return digitAt(digits, 8) == spDigit(weighted(digits, {1, 3, 4, 5, 6, 7, 8, 10}));
    }
    if (n.size() != 12 || !allDigits(n))
        return false;
    if (digitAt(n, 8) != spDigit(weighted(n, {1, 3, 4, 5, 6, 7, 8, 10})))
        return false;
    // This sum covers the first eleven digits, including the check digit verified just above.
    return digitAt(n, 11) == spDigit(weighted(n, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

QString completeSaoPaulo(const QString& base) {
    if (base.startsWith(QLatin1Char('P'))) {
        const QString digits = base.mid(1);  // 8 digits, the check digit, 3 more digits
        if (digits.size() != 11 || !allDigits(digits))
            return {};
        const int dv = spDigit(weighted(digits, {1, 3, 4, 5, 6, 7, 8, 10}));
        return QLatin1Char('P') + digits.left(8) + digitChar(dv) + digits.mid(8);
    }
    if (base.size() != 10 || !allDigits(base))  // 8 digits, DV1, 2 digits, DV2
        return {};
    // For 1234567801 the first eight digits sum to 247, so dv1 is 5 and goes in after them. The
    // eleven digits 12345678501 then sum to 259, so dv2 is 6 and the result is 123456785016.
    const int dv1 = spDigit(weighted(base, {1, 3, 4, 5, 6, 7, 8, 10}));
    const QString first = base.left(8) + digitChar(dv1) + base.mid(8);
    const int dv2 = spDigit(weighted(first, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return first + digitChar(dv2);
}

// Uses the distance from '0' in the character code for letters too, so 'A' counts as 17 and 'Z' as
// 42.
int cnpjValue(QChar c) {
    return c.unicode() - '0';
}

bool isCnpjBaseChar(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

}  // namespace

QString stripSeparators(const QString& number) {
    QString out;
    out.reserve(number.size());
    for (QChar c : number) {
        if (c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-') || c.isSpace())
            continue;
        out.append(c);
    }
    return out;
}

QString cnpjCheckDigits(const QString& base12) {
    if (base12.size() != 12)
        return {};
    for (QChar c : base12)
        if (!isCnpjBaseChar(c))
            return {};
    // One table serves both digits: the first sum starts at the second weight, the second sum at
    // the first, with the last weight left for d1. For 100000000000 the first sum is 5 and gives
    // 6; the second is 6 + 6 * 2 = 18 and gives 4, so the result is "64".
    static constexpr std::array<int, 13> weights = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int s1 = 0;
    for (int i = 0; i < 12; ++i) s1 += cnpjValue(base12.at(i)) * weights[size_t(i) + 1];
    const int d1 = m11(s1);
    int s2 = 0;
    for (int i = 0; i < 12; ++i) s2 += cnpjValue(base12.at(i)) * weights[size_t(i)];
    s2 += d1 * weights[12];
    return QString(digitChar(d1)) + digitChar(m11(s2));
}

bool isValidCnpj(const QString& number) {
    const QString n = stripSeparators(number);
    // Equal characters need their own test because the arithmetic can accept them: fourteen zeros
    // produce the check digits "00".
    if (n.size() != 14 || allEqual(n))
        return false;
    if (!n.at(12).isDigit() || !n.at(13).isDigit())
        return false;
    const QString dv = cnpjCheckDigits(n.left(12));
    return !dv.isEmpty() && dv == n.right(2);
}

QString formatCnpj(const QString& number) {
    QString n = stripSeparators(number);
    // Only all-digit input is padded; a short value with letters falls through and comes back as
    // it was given. Check digits are not verified here.
    if (allDigits(n) && n.size() < 14)
        n = n.rightJustified(14, QLatin1Char('0'));
    if (n.size() != 14)
        return number;
    for (QChar c : n)
        if (!isCnpjBaseChar(c))
            return number;
    return n.left(2) + QLatin1Char('.') + n.mid(2, 3) + QLatin1Char('.') + n.mid(5, 3) + QLatin1Char('/') +
           n.mid(8, 4) + QLatin1Char('-') + n.right(2);
}

QString cpfCheckDigits(const QString& base9) {
    if (base9.size() != 9 || !allDigits(base9))
        return {};
    // For 123456789 the first sum is 210, which leaves 1 and gives 0; with that digit appended the
    // second sum is 255, which leaves 2 and gives 9, so the result is "09".
    const int d1 = m11(weightedVec(base9, descending(10, 9)));
    const QString with1 = base9 + digitChar(d1);
    const int d2 = m11(weightedVec(with1, descending(11, 10)));
    return QString(digitChar(d1)) + digitChar(d2);
}

bool isValidCpf(const QString& number) {
    const QString n = stripSeparators(number);
    // Repeated digits can satisfy the formula: nine ones produce the check digits "11".
    if (n.size() != 11 || !allDigits(n) || allEqual(n))
        return false;
    return cpfCheckDigits(n.left(9)) == n.right(2);
}

QString formatCpf(const QString& number) {
    QString n = stripSeparators(number);
    // Empty input also ends here, since allDigits() refuses it. Shorter numbers are padded, so
    // 12345 becomes 000.000.123-45.
    if (!allDigits(n) || n.size() > 11)
        return number;
    n = n.rightJustified(11, QLatin1Char('0'));
    return n.left(3) + QLatin1Char('.') + n.mid(3, 3) + QLatin1Char('.') + n.mid(6, 3) + QLatin1Char('-') +
           n.right(2);
}

bool isValidStateRegistration(const QString& uf, const QString& number) {
    const QString state = uf.trimmed().toUpper();
    // Upper-casing matters for São Paulo, whose validator recognises only a capital 'P'.
    QString n = stripSeparators(number.trimmed().toUpper());
    if (state == QLatin1String("SP"))
        return validSaoPaulo(n);
    const auto rule = rules().find(state);
    if (rule == rules().end() || !allDigits(n))
        return false;
    // mtRule() needs 10 base digits plus one check digit, so numbers of 9 or 10 digits get their
    // leading zeros back first.
    if (state == QLatin1String("MT") && n.size() >= 9 && n.size() < 11)
        n = n.rightJustified(11, QLatin1Char('0'));
    const int count = checkDigitCount(state, int(n.size()));
    // Guarantees at least one base digit; whether the length suits the state is left to the rule,
    // which answers with an empty string if not.
    if (n.size() <= count)
        return false;
    const QString expected = rule.value()(n.left(n.size() - count));
    // For this base goRule() yields only 0, yet 1 is accepted as well, so the exception has to
    // come before the general comparison.
    if (state == QLatin1String("GO") && n.left(8) == QLatin1String("11094402"))
        return n.right(1) == QLatin1String("0") || n.right(1) == QLatin1String("1");
    return !expected.isEmpty() && expected == n.right(count);
}

QString completeStateRegistration(const QString& uf, const QString& base) {
    const QString state = uf.trimmed().toUpper();
    if (state == QLatin1String("SP"))
        return completeSaoPaulo(base);
    const auto rule = rules().find(state);
    // Unlike validation, this neither strips separators nor pads, so a masked or empty base gives
    // an empty result.
    if (rule == rules().end() || !allDigits(base))
        return {};
    const QString digits = rule.value()(base);
    return digits.isEmpty() ? QString() : base + digits;
}

}  // namespace productdb::numbers
