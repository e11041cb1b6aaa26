// The municipality table and the IBGE check digit: every municipality through the rule, the nine
// real codes that break it, the state prefixes against the published state table.
#include "MunicipalityData.h"

#include <QSet>
#include <QStringList>

using namespace identifiers;
using identifiers_test::municipalities;

// Checks the table parser, the check digit functions, the state code lookups and the distance
// search, partly on hand-picked codes and partly on each row of the published table. The tests
// share one table, parsed on first use and only read afterwards, so they can run in any order.
// Whole-table loops tie the parts together: a row's code must agree with its state column, its
// letters and its check digit, and its seat must lie within fixed bounds.
TEST(Municipalities, TheTableHoldsEveryMunicipalityWithItsSeat) {
    const MunicipalityTable& t = municipalities();
    EXPECT_EQ(t.size(), 5571u);
    const Municipality* sorriso = t.find(5107925);
    // ASSERT ends the test here, since the next lines dereference the pointer.
    ASSERT_NE(sorriso, nullptr);
    EXPECT_EQ(sorriso->name, QStringLiteral("Sorriso"));
    EXPECT_EQ(sorriso->stateCode, 51);
    EXPECT_NEAR(sorriso->latitude, -12.5425, 0.01);
    EXPECT_NEAR(sorriso->longitude, -55.7211, 0.01);
    const Municipality* saoPaulo = t.find(3550308);
    ASSERT_NE(saoPaulo, nullptr);
    EXPECT_TRUE(saoPaulo->capital);
    EXPECT_EQ(t.find(5107926), nullptr);
    EXPECT_EQ(t.find(0), nullptr);
}

TEST(Municipalities, CheckDigitCases) {
    const struct {
        int code;
        bool valid;
    } cases[] = {
        {5107925, true},                     // Sorriso/MT: 5, 2, 0, 14 -> 5, 9, 4 = 25 -> 5
        {5208707, true},                     // Goiânia/GO
        {3550308, true},                     // São Paulo/SP
        {5107926, false},                    // the digit should be 5
        {5107920, false},  {999999, false},  // six digits
        {12345678, false},
    };
    for (const auto& c : cases) EXPECT_EQ(hasValidIbgeCheckDigit(c.code), c.valid) << c.code;
    // Takes the six digits without the check digit, whereas hasValidIbgeCheckDigit takes all
    // seven.
    EXPECT_EQ(ibgeCheckDigit(510792), 5);
}

TEST(Municipalities, ExactlyTheNineRealExceptionsFailTheCheckDigit) {
    QSet<int> failing;
    for (const Municipality& m : municipalities().rows()) {
        if (!hasValidIbgeCheckDigit(m.code))
            failing.insert(m.code);
        // Integer division drops the last five digits: 5107925 / 100000 = 51.
        EXPECT_EQ(m.code / 100000, m.stateCode) << m.code;
        EXPECT_FALSE(stateLetters(m.stateCode).isEmpty()) << m.code;
    }
    const QSet<int> exceptions = {2201919, 2201988, 2202251, 2611533, 3117836,
                                  3152131, 4305871, 5203939, 5203962};
    // Comparing whole sets catches both a new failing code and an exception that starts to pass.
    // For example, 220191 sums to 19 and calls for 1, but the real code ends in 9.
    EXPECT_EQ(failing, exceptions);
    // Still known codes: a CAR of each passes as a known municipality.
    for (const int code : exceptions) EXPECT_NE(municipalities().find(code), nullptr) << code;
}

TEST(Municipalities, StatePrefixesAgreeWithThePublishedStateTable) {
    // The state file starts with a byte order mark; its first column must read as a number.
    const QByteArray csv = identifiers_test::readFile(QUARO_STATES_CSV);
    QStringList lines = QString::fromUtf8(csv.startsWith("\xEF\xBB\xBF") ? csv.mid(3) : csv).split(u'\n');
    lines.removeFirst();
    int states = 0;
    for (const QString& line : lines) {
        // A newline at the end of the file leaves an empty last element after the split.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(u',');
        bool ok = false;
        // value(0) yields an empty string if the column is absent, so toInt clears ok and the
        // assertion below names the line.
        const int code = f.value(0).toInt(&ok);
        ASSERT_TRUE(ok) << line.toStdString();
        EXPECT_EQ(stateLetters(code), f.value(1)) << code;
        EXPECT_EQ(stateCode(f.value(1)), code);
        ++states;
    }
    // Without this count, a file with no data rows would pass the loop unnoticed.
    EXPECT_EQ(states, 27);
    EXPECT_EQ(stateCodes().size(), 27u);
    EXPECT_EQ(stateCode(u"XX"), 0);
    EXPECT_TRUE(stateLetters(19).isEmpty());
}

TEST(Municipalities, SeatsLieInBrazilWithTheLatitudeSmallerThanTheLongitude) {
    for (const Municipality& m : municipalities().rows()) {
        // The bounds below overlap in magnitude (33.75 against 32.41), so they alone can't tell a
        // latitude from a longitude; the comparison within each row can.
        EXPECT_LT(std::abs(m.latitude), std::abs(m.longitude)) << m.code;
        EXPECT_GE(m.latitude, -33.75);
        EXPECT_LE(m.latitude, 5.27);
        EXPECT_LE(m.longitude, -32.41);
        EXPECT_GE(m.longitude, -73.99);
    }
}

TEST(Municipalities, NearestSeatAndDistance) {
    const MunicipalityTable& t = municipalities();
    const Municipality* m = t.nearestSeat(-12.55, -55.70);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->code, 5107925);
    // Goiânia to Brasília, about 175 km as the crow flies.
    EXPECT_NEAR(distanceKm(-16.6864, -49.2643, -15.7801, -47.9292), 173, 10);
    // With no rows there is no nearest seat, so callers must expect null.
    EXPECT_EQ(MunicipalityTable().nearestSeat(0, 0), nullptr);
}

TEST(Municipalities, AMalformedTableNamesTheLine) {
    const QByteArray bad = "codigo_ibge,nome,latitude,longitude,codigo_uf\n5107925,Sorriso,-12.5,x,51\n";
    try {
        MunicipalityTable::fromCsv(bad);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
    // The byte order mark stands in its own literal because the "c" that follows is a hexadecimal
    // digit and would be read as part of the \xBF escape.
    const QByteArray quoted =
        "\xEF\xBB\xBF"
        "codigo_ibge,nome,latitude,longitude,codigo_uf\n5107925,\"Sorriso, \"\"MT\"\"\",-12.5,-55.7,51\n";
    const MunicipalityTable t = MunicipalityTable::fromCsv(quoted);
    ASSERT_EQ(t.size(), 1u);
    // The comma inside the quotes stays in the name, and each doubled quote becomes one.
    EXPECT_EQ(t.rows().front().name, QStringLiteral("Sorriso, \"MT\""));
}
