// The CAR number: form, state letters against the municipality code, the code's check digit and
// the municipality table, the dotted receipt form.
#include "MunicipalityData.h"
#include "identifiers/CarNumber.h"

using namespace identifiers;
using identifiers_test::municipalities;

namespace {

// Runs checkCar over CAR numbers built around one fixed key of 32 hexadecimal digits and compares
// the verdict's finding, severity, suggestion and details. Numbers made with the car helper differ
// only in their prefix, while those with a malformed or regrouped key are written out. The same
// number is also checked against the shared table, no table, an empty table and a given property
// state, because each of these can change the verdict. The last test builds a number from each row
// of the table.
const QString kKey = QStringLiteral("3457E7D71CFC4DAAB29587924CE28F7B");

// The prefix brings its own trailing hyphen, as in "MT-5107925-"; none is inserted before the key.
QString car(const char* prefix) {
    return QString::fromLatin1(prefix) + kKey;
}

}  // namespace

// A wrong state is repaired from the code: prefix 51 is MT, so both GO-5107925 and XY-5107925
// suggest MT-5107925. A wrong check digit gets no suggestion. 5199997 needs the table to be
// rejected: 5+2+9+9+9+9 = 43 gives digit 7, which matches.
TEST(CarNumber, Cases) {
    const struct {
        QString typed;
        CarFinding finding;
        Severity severity;
        QString suggestion;
    } cases[] = {
        {QString(), CarFinding::Empty, Severity::Empty, {}},
        {QStringLiteral("   "), CarFinding::Empty, Severity::Empty, {}},
        // The reference's example, as typed and as a receipt prints it.
        {QStringLiteral("MT-5107925-3457E7D71CFC4DAAB29587924CE28F7B"),
         CarFinding::Valid,
         Severity::Valid,
         {}},
        {QStringLiteral("mt-5107925-3457.e7d7.1cfc.4daa.b295.8792.4ce2.8f7b"),
         CarFinding::Valid,
         Severity::Valid,
         {}},
        {QStringLiteral("MT - 5107925 - 3457 E7D7 1CFC 4DAA B295 8792 4CE2 8F7B"),
         CarFinding::Valid,
         Severity::Valid,
         {}},
        // A real code that breaks the check digit rule is still a known municipality.
        {car("GO-5203939-"), CarFinding::Valid, Severity::Valid, {}},
        // Letters of another state than the code's prefix: GO is 52.
        {car("GO-5107925-"), CarFinding::StateMismatch, Severity::Invalid, car("MT-5107925-")},
        {car("XY-5107925-"), CarFinding::UnknownState, Severity::Invalid, car("MT-5107925-")},
        {car("MT-5107926-"), CarFinding::BadMunicipalityDigit, Severity::Invalid, {}},
        // Check digit right, but no such municipality.
        {car("MT-5199997-"), CarFinding::UnknownMunicipality, Severity::Invalid, {}},
        {QStringLiteral("MT5107925") + kKey, CarFinding::MissingHyphens, Severity::Invalid,
         car("MT-5107925-")},
        {QStringLiteral("MT-5107925-3457E7D71CFC4DAAB29587924CE28F7"),
         CarFinding::BadForm,
         Severity::Invalid,
         {}},
        {QStringLiteral("MT-5107925-3457E7D71CFC4DAAB29587924CE28F7G"),
         CarFinding::BadForm,
         Severity::Invalid,
         {}},
        {QStringLiteral("MT-510792-93457E7D71CFC4DAAB29587924CE28F7B"),
         CarFinding::BadForm,
         Severity::Invalid,
         {}},
        {QStringLiteral("123"), CarFinding::BadForm, Severity::Invalid, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const CarVerdict v = checkCar(c.typed, &municipalities());
        EXPECT_EQ(v.finding, c.finding);
        EXPECT_EQ(v.severity, c.severity);
        // Qt treats null and empty strings as equal, so {} means that no suggestion may be
        // offered.
        EXPECT_EQ(v.suggestion, c.suggestion);
    }
}

TEST(CarNumber, NamesTheMunicipalityAndTheDigitItShouldEndIn) {
    CarVerdict v = checkCar(car("MT-5107925-"), &municipalities());
    EXPECT_EQ(v.municipalityName, QStringLiteral("Sorriso"));
    EXPECT_EQ(v.normalised, car("MT-5107925-"));
    v = checkCar(car("MT-5107926-"), &municipalities());
    // The expected digit comes from the first six digits: 510792 sums to 25, and 5 more reaches
    // 30.
    EXPECT_EQ(v.expectedDigit, 5);
    v = checkCar(car("GO-5107925-"), &municipalities());
    EXPECT_EQ(v.letters, QStringLiteral("GO"));
    EXPECT_EQ(v.codeState, QStringLiteral("MT"));
}

TEST(CarNumber, WithoutTheTableOnlyTheCheckDigitHoldsTheCode) {
    EXPECT_EQ(checkCar(car("MT-5199997-"), nullptr).finding, CarFinding::Valid);
    EXPECT_EQ(checkCar(car("MT-5107926-"), nullptr).finding, CarFinding::BadMunicipalityDigit);
    // A table without rows must act like a null one; otherwise each code would be reported as
    // unknown.
    const MunicipalityTable empty;
    EXPECT_EQ(checkCar(car("MT-5199997-"), &empty).finding, CarFinding::Valid);
    // One of the nine exceptions, with no table to know it, cannot pass.
    EXPECT_EQ(checkCar(car("GO-5203939-"), nullptr).finding, CarFinding::BadMunicipalityDigit);
}

TEST(CarNumber, ASoundNumberOfAnotherStateThanThePropertysOnlyWarns) {
    // The third argument is the property's state; a mismatch there lowers the result to a warning,
    // not to invalid.
    const CarVerdict v = checkCar(car("MT-5107925-"), &municipalities(), QStringLiteral("GO"));
    EXPECT_EQ(v.finding, CarFinding::OtherStateThanProperty);
    EXPECT_EQ(v.severity, Severity::Warning);
    EXPECT_EQ(checkCar(car("MT-5107925-"), &municipalities(), QStringLiteral("MT")).finding,
              CarFinding::Valid);
}

TEST(CarNumber, EveryMunicipalityOfTheTableMakesAValidNumberOfItsState) {
    for (const Municipality& m : municipalities().rows()) {
        // The nine codes that break the digit rule are among these rows, so this also proves that
        // a table entry outweighs the check digit.
        const QString number = stateLetters(m.stateCode) + u'-' + QString::number(m.code) + u'-' + kKey;
        ASSERT_EQ(checkCar(number, &municipalities()).finding, CarFinding::Valid) << m.code;
    }
}
