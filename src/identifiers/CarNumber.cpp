/*
 * Normalises a typed CAR number, splits it into state letters, municipality code and key, and then
 * checks the parts against each other. The checks run from form to state to municipality to the
 * property's state, and the first that fails decides the finding. The verdict keeps what was read
 * up to that point, so later fields stay at their defaults after an early return.
 */
#include "CarNumber.h"

#include <QRegularExpression>

namespace identifiers {
namespace {

CarVerdict finding(CarVerdict v, CarFinding f, Severity s) {
    v.finding = f;
    v.severity = s;
    return v;
}

}  // namespace

QString normaliseCar(const QString& typed) {
    QString out;
    out.reserve(typed.size());
    for (const QChar c : typed)
        if (c != u'.' && !c.isSpace())
            out += c.toUpper();
    return out;
}

CarVerdict checkCar(const QString& typed, const MunicipalityTable* table, const QString& propertyState) {
    static const QRegularExpression form(QStringLiteral("^([A-Z]{2})-([0-9]{7})-([0-9A-F]{32})$"));
    static const QRegularExpression withoutHyphens(QStringLiteral("^([A-Z]{2})([0-9]{7})([0-9A-F]{32})$"));
    CarVerdict v;
    v.normalised = normaliseCar(typed);
    // Nothing but dots and blanks counts as not typed: the default verdict says Empty.
    if (v.normalised.isEmpty())
        return v;
    QRegularExpressionMatch m = form.match(v.normalised);
    if (!m.hasMatch()) {
        const QRegularExpressionMatch bare = withoutHyphens.match(v.normalised);
        if (!bare.hasMatch())
            return finding(v, CarFinding::BadForm, Severity::Invalid);
        v.suggestion = bare.captured(1) + u'-' + bare.captured(2) + u'-' + bare.captured(3);
        return finding(v, CarFinding::MissingHyphens, Severity::Invalid);
    }
    v.letters = m.captured(1);
    v.municipality = m.captured(2).toInt();
    const QString key = m.captured(3);
    // For 3550308 the prefix is 35, "SP", and the first six digits 355030 give the expected digit
    // 8.
    v.codeState = stateLetters(v.municipality / 100000);
    v.expectedDigit = ibgeCheckDigit(v.municipality / 10);
    const int letterState = stateCode(v.letters);
    // The suggestion keeps the digits and replaces the letters, which is possible only when the
    // code's prefix is a state.
    if (letterState == 0) {
        if (!v.codeState.isEmpty())
            v.suggestion = v.codeState + u'-' + m.captured(2) + u'-' + key;
        return finding(v, CarFinding::UnknownState, Severity::Invalid);
    }
    if (letterState != v.municipality / 100000) {
        if (!v.codeState.isEmpty())
            v.suggestion = v.codeState + u'-' + m.captured(2) + u'-' + key;
        return finding(v, CarFinding::StateMismatch, Severity::Invalid);
    }
    const bool withTable = table != nullptr && !table->isEmpty();
    const Municipality* known = withTable ? table->find(v.municipality) : nullptr;
    if (known == nullptr) {
        // Nine real codes break the check digit rule: only a code missing from the table is held
        // to it.
        if (!hasValidIbgeCheckDigit(v.municipality))
            return finding(v, CarFinding::BadMunicipalityDigit, Severity::Invalid);
        if (withTable)
            return finding(v, CarFinding::UnknownMunicipality, Severity::Invalid);
    } else {
        v.municipalityName = known->name;
        // Here the state comes from the table's own column, not from the code's prefix as above.
        if (known->stateCode != letterState)
            return finding(v, CarFinding::StateMismatch, Severity::Invalid);
    }
    // Letters that name no state are ignored here, so an unusable property state raises no
    // warning.
    if (!propertyState.isEmpty() && stateCode(propertyState) != 0 && stateCode(propertyState) != letterState)
        return finding(v, CarFinding::OtherStateThanProperty, Severity::Warning);
    return finding(v, CarFinding::Valid, Severity::Valid);
}

}  // namespace identifiers
