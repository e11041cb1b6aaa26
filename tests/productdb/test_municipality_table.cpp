// The IBGE municipality table in the product database: loaded by its schema step on a new file and
// on an upgraded one; the demo's cities carry their real codes, names and seats, and the demo's
// properties plausible identifiers, a handful deliberately wrong.
#include "SessionStatements.h"
#include "identifiers/CarNumber.h"
#include "identifiers/Coordinates.h"
#include "identifiers/RuralPropertyNumbers.h"
#include "productdb/Municipalities.h"
#include "productdb/ProductDatabase.h"

#include <QTemporaryDir>
#include <map>

using namespace testing_support;
using db::sqlite::SqliteSession;

namespace {

// An exact count catches both a load that stopped early and one that ran twice, which is why the
// tests compare it with 5571 after creating, upgrading and reopening a file.
qint64 municipalities(SqliteSession& s) {
    return scalar(s, QStringLiteral("select count(*) from quaro_fin.municipio_ibge")).toLongLong();
}

TEST(MunicipalityTable, ANewFileHoldsEveryMunicipalityWithItsSeat) {
    auto s = productdb::openProductDatabase(QStringLiteral(":memory:"));
    EXPECT_EQ(municipalities(*s), 5571);
    // One known row, fetched by its code, shows that the values landed in the right columns.
    // Swapped coordinates or a lost minus sign would fail the comparisons, whose tolerance of 1e-9
    // allows for no more than floating-point noise.
    const Result sorriso =
        run(*s, QStringLiteral("select nome, uf, latitude, longitude, capital from "
                               "quaro_fin.municipio_ibge where codigo_municipio_ibge = 5107925"));
    ASSERT_EQ(sorriso.rows.size(), 1u);
    EXPECT_EQ(sorriso.rows[0][0].toString(), QStringLiteral("Sorriso"));
    EXPECT_EQ(sorriso.rows[0][1].toString(), QStringLiteral("MT"));
    EXPECT_NEAR(sorriso.rows[0][2].toDouble(), -12.5425, 1e-9);
    EXPECT_NEAR(sorriso.rows[0][3].toDouble(), -55.7211, 1e-9);
    EXPECT_EQ(sorriso.rows[0][4].toInt(), 0);
    // Brazil has 26 states and the Federal District, which makes 27 capitals. Sorriso, checked
    // above, is not one of them.
    EXPECT_EQ(
        scalar(*s, QStringLiteral("select count(*) from quaro_fin.municipio_ibge where capital = 1")).toInt(),
        27);
}

TEST(MunicipalityTable, AFileOfTheVersionBeforeGetsTheTableWithItsRowsAndKeepsItsOwn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("produto.db"));
    {
        // The file is opened through the plain session and upgraded to step 6 by hand, because
        // openProductDatabase would bring it straight to the latest schema. The block closes this
        // session before the file is opened again.
        auto old = SqliteSession::open(file);
        productdb::upgradeSchema(*old, 6);
        // Without this check the test could pass on a file that already had the table, and the
        // upgrade would prove nothing.
        EXPECT_FALSE(old->hasTable(QStringLiteral("QUARO_FIN.MUNICIPIO_IBGE")));
        old->executeNative(QStringLiteral(
            "INSERT INTO \"QUARO_FIN.CIDADE\" (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
            "VALUES (1, 1, 'SORRISO', 'MT', 5107925)"));
    }
    auto s = productdb::openProductDatabase(file);
    EXPECT_EQ(productdb::schemaVersion(*s), productdb::latestSchemaVersion());
    EXPECT_EQ(municipalities(*s), 5571);
    // The join needs both sides: the city stored before the upgrade must have survived, and its
    // code must find a newly loaded row. The city was stored as SORRISO, so the mixed-case name
    // can only come from the new table.
    EXPECT_EQ(
        scalar(*s, QStringLiteral("select m.nome from quaro_fin.cidade c, quaro_fin.municipio_ibge m where "
                                  "m.codigo_municipio_ibge = c.codigo_municipio_ibge"))
            .toString(),
        QStringLiteral("Sorriso"));
    // Opening again neither loads nor doubles anything.
    s.reset();
    s = productdb::openProductDatabase(file);
    EXPECT_EQ(municipalities(*s), 5571);
}

TEST(MunicipalityTable, TheDemoCitiesCarryTheirRealCodesNamesAndSeats) {
    auto s = productdb::openProductDatabase(QStringLiteral(":memory:"));
    productdb::generateDemoData(*s, 200, 1);
    // The outer join keeps a city whose code has no municipality. Its name then comes back null
    // and fails the comparison below, whereas an inner join would silently drop the row.
    const Result cities =
        run(*s, QStringLiteral("select c.descricao, c.uf, c.codigo_municipio_ibge, m.nome, m.uf "
                               "from quaro_fin.cidade c, quaro_fin.municipio_ibge m "
                               "where m.codigo_municipio_ibge(+) = c.codigo_municipio_ibge"));
    // The comparisons sit in a loop, which would pass without checking anything if the query
    // returned no rows.
    ASSERT_GT(cities.rows.size(), 200u);
    for (const auto& row : cities.rows) {
        SCOPED_TRACE(row.value(0).toString().toStdString());
        EXPECT_EQ(row.value(0).toString(), row.value(3).toString().toUpper());
        EXPECT_EQ(row.value(1).toString(), row.value(4).toString());
    }
    // The state is part of the filter because a city name alone does not identify a Brazilian
    // municipality.
    EXPECT_EQ(
        scalar(*s, QStringLiteral("select codigo_municipio_ibge from quaro_fin.cidade where descricao = "
                                  "'CAMPO GRANDE' and uf = 'MS'"))
            .toInt(),
        5002704);
}

TEST(MunicipalityTable, TheDemoPropertiesHavePlausibleIdentifiersAndAHandfulOfSlips) {
    auto s = productdb::openProductDatabase(QStringLiteral(":memory:"));
    productdb::generateDemoData(*s, 2000, 3);
    const identifiers::MunicipalityTable& table = productdb::municipalityTable();
    // Both outer joins are needed to keep the properties whose postal code or city is missing. For
    // those, the state reaches the checks below as an empty string and the municipality code as 0.
    // The row count of 2000 also shows that the joins neither lose nor multiply a property.
    const Result rows = run(
        *s, QStringLiteral("select p.id_propriedade_rural, p.numero_car, p.nirf, p.incra, p.latitude, "
                           "p.longitude, c.uf, c.codigo_municipio_ibge from quaro_pec.propriedade_rural p, "
                           "quaro_fin.cep cep, quaro_fin.cidade c where p.cep = cep.cep(+) and "
                           "cep.codigo_cidade = c.id_cidade(+)"));
    ASSERT_EQ(rows.rows.size(), 2000u);
    // Each map counts how often a finding occurs. Reading a finding that never occurred creates it
    // with 0, so the expectations below need no lookup first.
    std::map<identifiers::CarFinding, int> cars;
    std::map<identifiers::CibFinding, int> nirfs;
    std::map<identifiers::CoordinateFinding, int> points;
    std::map<identifiers::IncraFinding, int> incras;
    int dms = 0;
    for (const auto& r : rows.rows) {
        ++cars[identifiers::checkCar(r.value(1).toString(), &table, r.value(6).toString()).finding];
        ++nirfs[identifiers::checkCib(r.value(2).toString()).finding];
        ++incras[identifiers::checkIncra(r.value(3).toString()).finding];
        ++points[identifiers::checkCoordinates(r.value(4).toString(), r.value(5).toString(), &table,
                                               r.value(7).toInt())
                     .finding];
        // Counts the latitudes written with a degree sign, to show that the demo data mixes
        // notations and that the coordinate check copes with them.
        dms += r.value(4).toString().contains(QStringLiteral("°")) ? 1 : 0;
    }
    using identifiers::CarFinding, identifiers::CibFinding, identifiers::CoordinateFinding;
    // Shares that depend on the generator get loose lower bounds, while deliberate slips are
    // counted exactly: one in 400 of 2000 properties gives 5.
    EXPECT_GT(cars[CarFinding::Valid], 1500);
    EXPECT_GT(cars[CarFinding::Empty], 100);
    EXPECT_EQ(cars[CarFinding::StateMismatch], 5);  // one property in 400
    // The three counts add up to all 2000 properties, so no other kind of CAR finding can have
    // occurred.
    EXPECT_EQ(cars[CarFinding::Valid] + cars[CarFinding::Empty] + cars[CarFinding::StateMismatch], 2000);
    EXPECT_GT(nirfs[CibFinding::ValidNirf], 1500);
    EXPECT_GT(nirfs[CibFinding::ValidCib], 20);
    EXPECT_EQ(nirfs[CibFinding::WrongCheck], 5);
    EXPECT_EQ(incras[identifiers::IncraFinding::Valid], 2000);
    EXPECT_EQ(points[CoordinateFinding::Swapped], 5);
    EXPECT_EQ(points[CoordinateFinding::LongitudeSignLost], 5);
    // A point of another state is found where the property's postal code names its municipality.
    EXPECT_GE(points[CoordinateFinding::FarFromSeat], 3);
    EXPECT_LE(points[CoordinateFinding::FarFromSeat], 5);
    // As with the CAR numbers, the sum rules out any further coordinate finding, such as a point
    // that could not be read.
    EXPECT_EQ(points[CoordinateFinding::Valid] + points[CoordinateFinding::Swapped] +
                  points[CoordinateFinding::LongitudeSignLost] + points[CoordinateFinding::FarFromSeat],
              2000);
    EXPECT_GT(dms, 200);
}

}  // namespace
