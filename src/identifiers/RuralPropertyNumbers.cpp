/*
 * Checks typed rural property numbers by arithmetic alone. For a CIB, the text is normalised, then
 * tested for alphabet, length, the all-zero number and finally the check character, and the first
 * test that fails decides the verdict. For an INCRA code, the digits are collected and the three
 * check digits recomputed from the others, and a failure there only warns. The functions share no
 * state beyond the constant alphabet, so they can be called in any order.
 */
#include "RuralPropertyNumbers.h"

namespace identifiers {
namespace {

constexpr char16_t kBase32[] = u"0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Expects upper case. The bound of 32 leaves out the array's terminating null, which would
// otherwise match a null character.
int base32Value(QChar c) {
    for (int v = 0; v < 32; ++v)
        if (c == QChar(kBase32[v]))
            return v;
    return -1;
}

// Accepts ASCII digits only, because the callers subtract '0' to get each value; empty text gives
// false.
bool allDigits(QStringView text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

// 11 - sum mod 11 over `digits` with `weights`, 0 above 9.
int modEleven(QStringView digits, std::initializer_list<int> weights) {
    int sum = 0;
    qsizetype i = 0;
    for (const int w : weights) sum += (digits[i++].unicode() - u'0') * w;
    // Remainders 0 and 1 give 11 and 10, which both become 0; remainder 2 gives 9. The text must
    // hold at least as many digits as there are weights.
    const int check = 11 - sum % 11;
    return check > 9 ? 0 : check;
}

CibVerdict cibFinding(CibVerdict v, CibFinding f, Severity s) {
    v.finding = f;
    v.severity = s;
    return v;
}

}  // namespace

QString normaliseCib(const QString& typed) {
    QString out;
    for (QChar c : typed) {
        if (c == u'-' || c == u'.' || c.isSpace())
            continue;
        // Upper-casing comes first so that a typed i, l or o also reaches the replacements below.
        c = c.toUpper();
        if (c == u'I' || c == u'L')
            c = u'1';
        else if (c == u'O')
            c = u'0';
        out += c;
    }
    return out;
}

QChar cibCheckCharacter(QStringView seven) {
    if (seven.size() != 7)
        return {};
    if (allDigits(seven)) {
        // The NIRF rule: weights 8..2, remainder of 11; 0 when the remainder is below 2.
        int sum = 0;
        // For 1234567 the sum is 112, the remainder 2 and the check digit 9.
        for (int i = 0; i < 7; ++i) sum += (seven[i].unicode() - u'0') * (8 - i);
        const int r = sum % 11;
        return QChar(u'0' + (r < 2 ? 0 : 11 - r));
    }
    static constexpr int weights[] = {4, 3, 9, 5, 7, 1, 8};
    int sum = 0;
    for (int i = 0; i < 7; ++i) {
        const int v = base32Value(seven[i]);
        if (v < 0)
            return {};
        sum += v * weights[i];
    }
    // The remainder is of 31, not 32, so Z is never a check character. For A000000 the sum is 10 *
    // 4 = 40, and 40 mod 31 gives 9.
    return QChar(kBase32[sum % 31]);
}

CibVerdict checkCib(const QString& typed) {
    CibVerdict v;
    v.normalised = normaliseCib(typed);
    if (v.normalised.isEmpty())
        return v;
    for (const QChar c : v.normalised) {
        if (base32Value(c) < 0) {
            v.badCharacter = c;
            return cibFinding(v, CibFinding::BadCharacter, Severity::Invalid);
        }
    }
    if (v.normalised.size() != 8)
        return cibFinding(v, CibFinding::BadLength, Severity::Invalid);
    // Must come before the check comparison, which this number would pass: its sum is 0 and so is
    // its check digit.
    if (v.normalised == QLatin1String("00000000"))
        return cibFinding(v, CibFinding::AllZeros, Severity::Invalid);
    const QChar check = cibCheckCharacter(QStringView(v.normalised).left(7));
    if (check != v.normalised[7]) {
        v.expectedCheck = check;
        return cibFinding(v, CibFinding::WrongCheck, Severity::Invalid);
    }
    return cibFinding(v, allDigits(v.normalised) ? CibFinding::ValidNirf : CibFinding::ValidCib,
                      Severity::Valid);
}

QString incraCheckDigits(QStringView d) {
    if (d.size() < 11 || !allDigits(d.left(11)))
        return {};
    QString full = d.left(11).toString();
    const int sixth = modEleven(d.left(5), {6, 5, 4, 3, 2});
    const int twelfth = modEleven(d.mid(6, 5), {6, 5, 4, 3, 2});
    // Both digits are put in place before the thirteenth is computed, since that one is weighted
    // over all twelve. A mistyped sixth digit therefore doesn't alter the expected thirteenth.
    full[5] = QChar(u'0' + sixth);
    full += QChar(u'0' + twelfth);
    const int thirteenth = modEleven(full, {7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2});
    return QString(QChar(u'0' + sixth)) + QChar(u'0' + twelfth) + QChar(u'0' + thirteenth);
}

IncraVerdict checkIncra(const QString& typed) {
    IncraVerdict v;
    bool other = false;
    for (const QChar c : typed) {
        if (c.isDigit())
            v.digits += c;
        else if (c != u'.' && c != u'-' && c != u'/' && !c.isSpace())
            other = true;
    }
    // Separators alone count as nothing typed, while letters without any digit go on to BadLength.
    if (v.digits.isEmpty() && !other)
        return v;
    if (other || v.digits.size() != 13) {
        // Even the code's length is taken from an unconfirmed source: a warning, never a refusal.
        v.finding = IncraFinding::BadLength;
        v.severity = Severity::Warning;
        return v;
    }
    const QString expected = incraCheckDigits(v.digits);
    const QString typedChecks = QString(v.digits[5]) + v.digits[11] + v.digits[12];
    if (expected != typedChecks) {
        v.expectedChecks = expected;
        v.finding = IncraFinding::CheckMismatch;
        v.severity = Severity::Warning;
        return v;
    }
    v.finding = IncraFinding::Valid;
    v.severity = Severity::Valid;
    return v;
}

}  // namespace identifiers
