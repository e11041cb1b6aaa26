// The demo data generator: deterministic, scalable, and every registration number it writes
// passes its check digits.
#include "SessionStatements.h"
#include "productdb/ProductDatabase.h"
#include "productdb/RegistrationNumbers.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

using namespace testing_support;
using db::sqlite::SqliteSession;

namespace {

// Fills in-memory product databases with generated rows and checks them through SQL:
// repeatability, row counts, valid numbers, postal code ranges and the documents' files. demo()
// opens a fresh database and runs the generator with a number of properties and a seed, so tests
// share no rows and the same two values give the same content. The results are read with run() for
// whole row sets and scalar() for one value. Several tests also require a minimum of rows or
// special cases, because a loop over an empty result would pass without checking anything.
std::unique_ptr<SqliteSession> demo(int size, quint32 seed) {
    auto s = productdb::openProductDatabase(QStringLiteral(":memory:"));
    productdb::generateDemoData(*s, size, seed);
    return s;
}

// A digest of every row of every product table, in key order.
QByteArray contentDigest(SqliteSession& s) {
    // Table names come from the schema in name order, so a new table joins the digest without a
    // change here and the order of creation does not matter.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const Result tables =
        run(s, QStringLiteral("SELECT NAME FROM SQLITE_SCHEMA WHERE TYPE = 'table' ORDER BY NAME"));
    for (const auto& table : tables.rows) {
        const QString name = table.value(0).toString();
        const Result rows = run(s, QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" ORDER BY 1"));
        // The name goes in too, so equal rows in a different table give a different digest.
        hash.addData(name.toUtf8());
        // The bar ends each value, keeping "ab","c" apart from "a","bc", and the "<null>" mark
        // keeps NULL apart from an empty text.
        for (const auto& row : rows.rows)
            for (const QVariant& v : row)
                hash.addData((v.isNull() ? QStringLiteral("<null>") : v.toString()).toUtf8() + '|');
    }
    return hash.result();
}

// The name is joined into the statement because a table cannot be a bound parameter; pass only
// names written in the test.
qint64 count(SqliteSession& s, const char* table) {
    return scalar(s, QStringLiteral("select count(*) n from ") + str(table)).toLongLong();
}

// The third database differs in the seed alone, so a generator that ignored its seed would fail
// the last check.
TEST(DemoData, SameSeedSameRowsOtherSeedOtherRows) {
    auto a = demo(300, 7);
    auto b = demo(300, 7);
    auto c = demo(300, 8);
    EXPECT_EQ(contentDigest(*a), contentDigest(*b));
    EXPECT_NE(contentDigest(*a), contentDigest(*c));
}

TEST(DemoData, SizeIsTheNumberOfPropertiesAndTheRestScalesWithIt) {
    auto small = demo(200, 1);
    auto large = demo(1000, 1);
    EXPECT_EQ(count(*small, "QUARO_PEC.PROPRIEDADE_RURAL"), 200);
    EXPECT_EQ(count(*large, "QUARO_PEC.PROPRIEDADE_RURAL"), 1000);
    // These tables have no exact size to expect, only growth in step with the properties: 1000 /
    // 200 is 5, and anything strictly between 4 and 6 is accepted.
    for (const char* table : {"QUARO_VEN.ENTIDADE", "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA"}) {
        const double ratio = double(count(*large, table)) / double(count(*small, table));
        EXPECT_GT(ratio, 4.0) << table;
        EXPECT_LT(ratio, 6.0) << table;
    }
    // New keys continue after the demo's.
    EXPECT_EQ(
        scalar(*small, QStringLiteral("SELECT QUARO_PEC.SQ_PROPRIEDADE_RURAL.NEXTVAL SEQUENCIAL FROM DUAL"))
            .toInt(),
        201);
}

TEST(DemoData, RegistrationsAndTaxNumbersAreValid) {
    auto s = demo(1500, 3);
    // The state of a property is the state of its postal code's city.
    const Result properties = run(
        *s, QStringLiteral(
                "SELECT P.INSCRICAO_PRODUTOR, C.UF, P.CNPJ_PROPRIEDADE FROM QUARO_PEC.PROPRIEDADE_RURAL P, "
                "QUARO_FIN.CEP CEP, QUARO_FIN.CIDADE C WHERE P.CEP = CEP.CEP AND CEP.CODIGO_CIDADE = "
                "C.ID_CIDADE"));
    ASSERT_GT(properties.rows.size(), 1300u);
    QSet<QString> states;
    // Counted so that the test can tell that both special cases, exempt producers and CNPJs with
    // letters, really occurred.
    int exempt = 0;
    int alphanumericCnpjs = 0;
    for (const auto& row : properties.rows) {
        const QString registration = row.value(0).toString();
        const QString uf = row.value(1).toString();
        states.insert(uf);
        // ISENTO stands in place of a number and has no check digits, so it is counted and not
        // validated. The check digits of the others depend on the state, hence the `uf` argument.
        if (registration == QStringLiteral("ISENTO"))
            ++exempt;
        else
            EXPECT_TRUE(productdb::numbers::isValidStateRegistration(uf, registration))
                << uf.toStdString() << " " << registration.toStdString();
        const QString cnpj = row.value(2).toString();
        // A property may have no CNPJ; one that is present must be valid.
        if (!cnpj.isEmpty()) {
            EXPECT_TRUE(productdb::numbers::isValidCnpj(cnpj)) << cnpj.toStdString();
            alphanumericCnpjs += cnpj.contains(QRegularExpression(QStringLiteral("[A-Z]"))) ? 1 : 0;
        }
    }
    EXPECT_GT(exempt, 0);
    // Less than a tenth, so most rows still go through the check digits; with 1400 rows the limit
    // is 140.
    EXPECT_LT(exempt, int(properties.rows.size()) / 10);
    // The rules differ by state, so the sample has to spread over many of them to mean much.
    EXPECT_GE(states.size(), 20);
    EXPECT_GT(alphanumericCnpjs, 0);
    // Entities carry a valid CPF (people) or CNPJ (companies); so do the plants.
    for (const auto& row :
         run(*s, QStringLiteral("SELECT TIPO_ENTIDADE, CPF_CNPJ FROM QUARO_VEN.ENTIDADE")).rows) {
        const QString document = row.value(1).toString();
        // Type F is a person and carries a CPF; any other type is checked as a CNPJ.
        if (row.value(0).toString() == QStringLiteral("F"))
            EXPECT_TRUE(productdb::numbers::isValidCpf(document)) << document.toStdString();
        else
            EXPECT_TRUE(productdb::numbers::isValidCnpj(document)) << document.toStdString();
    }
    // Here the check is the database's own function quaro_mat.cnpj, which answers S for a valid
    // number, and not the C++ one used above.
    for (const auto& row :
         run(*s, QStringLiteral("SELECT CGC, quaro_mat.cnpj(CGC) V FROM QUARO_FIS.EMPRESA")).rows)
        EXPECT_EQ(row.value(1).toString(), QStringLiteral("S")) << row.value(0).toString().toStdString();
}

TEST(DemoData, ALargerPostalCodeTableKeepsTheRangesAndLeavesTheOtherRowsAlone) {
    // Same size and seed as the database below, but with the generator's default number of postal
    // codes, so any other difference comes from the fourth argument.
    auto padrao = demo(100, 1);
    auto s = productdb::openProductDatabase(QStringLiteral(":memory:"));
    productdb::generateDemoData(*s, 100, 1, 30000);
    EXPECT_EQ(count(*s, "QUARO_FIN.CEP"), 30000);
    // Every code is "99999-999" inside its state's range, and every code of the smaller table stays.
    EXPECT_EQ(
        scalar(*s, QStringLiteral("select count(*) from quaro_fin.cep where length(cep) <> 9 or substr(cep, "
                                  "6, 1) <> '-'"))
            .toInt(),
        0);
    const struct {
        const char* uf;
        int first, last;
    } ranges[] = {{"SP", 1000, 19999}, {"MS", 79000, 79999}, {"AC", 69900, 69999}, {"RS", 90000, 99999}};
    for (const auto& r : ranges) {
        // The codes are compared as text, so the limits need five digits as well. SP's 1000
        // becomes "01000"; left as "1000" it would sort after "01310" and report that code as
        // outside.
        const auto prefixo = [](int n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); };
        // Counts the codes of one state that lie outside its limits, so 0 is the good answer; both
        // limits belong to the range.
        const QString fora = QStringLiteral(
            "select count(*) from quaro_fin.cep cep, quaro_fin.cidade c where cep.codigo_cidade = "
            "c.id_cidade "
            "and c.uf = :uf and (substr(cep.cep, 1, 5) < :a or substr(cep.cep, 1, 5) > :b)");
        EXPECT_EQ(scalar(*s, fora,
                         {{QStringLiteral("uf"), str(r.uf)},
                          {QStringLiteral("a"), prefixo(r.first)},
                          {QStringLiteral("b"), prefixo(r.last)}})
                      .toInt(),
                  0)
            << r.uf;
    }
    // Each code of the smaller table must occur exactly once in the larger one: 0 would mean it
    // was lost, 2 that it was repeated.
    const Result menores = run(*padrao, QStringLiteral("select cep from quaro_fin.cep"));
    for (const auto& row : menores.rows)
        EXPECT_EQ(scalar(*s, QStringLiteral("select count(*) from quaro_fin.cep where cep = :c"),
                         {{QStringLiteral("c"), row.value(0)}})
                      .toInt(),
                  1);
    // The properties do not change with the size of the postal code table.
    const QString propriedades = QStringLiteral("select * from quaro_pec.propriedade_rural order by 1");
    // Compares whole rows, ordered by the first column, so one changed value in any property is
    // enough to fail.
    EXPECT_EQ(run(*s, propriedades).rows, run(*padrao, propriedades).rows);
}

TEST(DemoData, PostalCodesCitiesAndReferenceRows) {
    auto s = demo(100, 1);
    // The 26 states and the Federal District.
    EXPECT_EQ(scalar(*s, QStringLiteral("select count(distinct uf) n from quaro_fin.cidade")).toInt(), 27);
    // Postal codes are "99999-999" and fall in their state's range (first digits).
    struct Range {
        // Both ends are included. GO and DF share 72800 to 73699, so a code in that stretch fits
        // either.
        const char* uf;
        int first, last;
    } ranges[] = {{"SP", 1000, 19999},  {"MS", 79000, 79999}, {"MT", 78000, 78899}, {"GO", 72800, 76799},
                  {"PA", 66000, 68899}, {"RS", 90000, 99999}, {"DF", 70000, 73699}, {"TO", 77000, 77999}};
    for (const Range& r : ranges) {
        const Result codes = run(*s,
                                 QStringLiteral("select cep.cep from quaro_fin.cep cep, quaro_fin.cidade c "
                                                "where cep.codigo_cidade = c.id_cidade and c.uf = :uf"),
                                 {{QStringLiteral("uf"), str(r.uf)}});
        // A state without codes would pass the loop below unchecked.
        ASSERT_FALSE(codes.rows.empty()) << r.uf;
        for (const auto& row : codes.rows) {
            const QString cep = row.value(0).toString();
            // Stops at the first malformed code, since the prefix below has a meaning only in this
            // form.
            ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{5}-\\d{3}$")).match(cep).hasMatch())
                << cep.toStdString();
            // Compared as a number here, so the leading zero does not matter: "01310-100" gives
            // 1310, inside SP's 1000 to 19999.
            const int prefix = cep.left(5).toInt();
            EXPECT_TRUE(prefix >= r.first && prefix <= r.last) << r.uf << " " << cep.toStdString();
        }
    }
    // The producer role, the configuration row, three plants with names, staff allowed to block.
    EXPECT_EQ(
        scalar(*s,
               QStringLiteral("SELECT DESCRICAO FROM QUARO_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = "
                              ":CODIGO_TIPO_ENTIDADE"),
               {{QStringLiteral("CODIGO_TIPO_ENTIDADE"), 5.0}})
            .toString(),
        QStringLiteral("Pecuarista"));
    EXPECT_EQ(scalar(*s, QStringLiteral("SELECT CODIGO_PAIS_EMPRESA FROM QUARO.CONFIG_QUARO C")).toInt(), 55);
    EXPECT_EQ(count(*s, "QUARO_FIS.EMPRESA"), 3);
    EXPECT_EQ(
        scalar(*s, QStringLiteral(
                       "SELECT PERMITE_BLOQUEAR_PROPRIEDADE FROM quaro_rh.funcionario WHERE username = USER"))
            .toInt(),
        1);
    // The monitoring settings carry no credentials.
    EXPECT_EQ(scalar(*s, QStringLiteral(
                             "select count(*) n from quaro_mat.integracao_api where usuario is not null or "
                             "senha is not null or dominio is not null"))
                  .toInt(),
              0);
}

TEST(DemoData, TheListingOfEveryProducerShowsEveryProperty) {
    auto s = demo(400, 2);
    // Set before the query because the statement hands quaro.pkg_quaro.Get_Empresa to both
    // distance calls.
    s->context().company = 1;
    // ENTIDADE 0 means every producer: DECODE then compares ID_ENTIDADE with itself. The (+) joins
    // keep properties without a postal code or city, with NULL in those columns. The distance is a
    // sum of two parts and is NULL when either is. The block status comes from the history row
    // with the highest sequence number, so an older block that was later lifted does not count.
    const Result listing = run(
        *s,
        QStringLiteral(
            "SELECT * FROM(SELECT DISTINCT E.NOME PECUARISTA, P.ID_PROPRIEDADE_RURAL, C.DESCRICAO "
            "\"Cidade\", C.UF \"UF\", "
            "(quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
            "quaro.pkg_quaro.Get_Empresa,'A') + "
            "quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
            "quaro.pkg_quaro.Get_Empresa,'T')) \"Distancia KM\", PEC.POSSUI_CNPJ, "
            "(SELECT TIPO FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE WHERE ID_PROPRIEDADE_RURAL = "
            "p.id_propriedade_rural "
            "AND SEQUENCIAL_HISTORICO_BLOQUEIO = (SELECT MAX(SEQUENCIAL_HISTORICO_BLOQUEIO) FROM "
            "QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE WHERE ID_PROPRIEDADE_RURAL "
            "=p.id_propriedade_rural))Situacao_Bloqueio "
            "FROM QUARO_PEC.PROPRIEDADE_RURAL P, QUARO_FIN.CEP CEP, QUARO_FIN.CIDADE C, QUARO_VEN.ENTIDADE "
            "E, "
            "QUARO_PEC.PECUARISTA PEC WHERE P.CEP = CEP.CEP(+) AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+) AND "
            "P.ID_ENTIDADE = DECODE(:ENTIDADE, 0, P.ID_ENTIDADE, :ENTIDADE) AND E.ID_ENTIDADE = "
            "P.ID_ENTIDADE AND "
            "E.ID_ENTIDADE = PEC.ID_ENTIDADE (+) ORDER BY E.NOME,P.DESCRICAO)"),
        {{QStringLiteral("ENTIDADE"), 0.0}});
    // One row for each property: a join that lost a property or listed it twice with different
    // values would change the total.
    ASSERT_EQ(listing.rows.size(), 400u);
    int withoutCity = 0, withoutDistance = 0, blocked = 0;
    for (const auto& row : listing.rows) {
        // Columns count from 0 in the order of the select: 2 is the city, 4 the distance and 6 the
        // block status, where B means blocked. Changing the select list moves these numbers.
        withoutCity += row.value(2).isNull() ? 1 : 0;
        withoutDistance += row.value(4).isNull() ? 1 : 0;
        blocked += row.value(6).toString() == QStringLiteral("B") ? 1 : 0;
    }
    // The demo shows the listing's edge cases: missing postal codes, missing distances, blocks.
    EXPECT_GT(withoutCity, 0);
    EXPECT_GT(withoutDistance, 0);
    EXPECT_GT(blocked, 0);
    // The gaps must stay exceptions: fewer than 60 of 400 is under 15 percent, and fewer than 30
    // is under 7.5 percent.
    EXPECT_LT(withoutCity, 60);
    EXPECT_LT(withoutDistance, 30);
}

// The generator is run a second time on its own output and must throw; the count afterwards shows
// that the refused run neither added nor removed properties.
TEST(DemoData, RefusesADatabaseThatHoldsData) {
    auto s = demo(20, 1);
    EXPECT_THROW(productdb::generateDemoData(*s, 20, 1), db::Error);
    EXPECT_EQ(count(*s, "QUARO_PEC.PROPRIEDADE_RURAL"), 20);
}

}  // namespace

TEST(DemoData, DocumentsUseTheCatalogueAndCarryRealPdfFiles) {
    auto s = demo(1000, 3);
    EXPECT_EQ(scalar(*s, QStringLiteral("select descricao from quaro_pec.v_subtipo_doc_propried_smgeo "
                                        "where codigo = 7"))
                  .toString(),
              QStringLiteral("RECIBO DO CAR"));
    // Every document's type and subtype are in the catalogue, so the documents tab lists it.
    EXPECT_EQ(
        scalar(*s, QStringLiteral("select count(*) n from quaro_pec.propriedade_rural_documentos d "
                                  "where not exists (select 1 from quaro_pec.v_subtipo_doc_propried_smgeo "
                                  "v where v.codigo = d.sub_tipo and v.codigo_tipo = d.tipo)"))
            .toInt(),
        0);
    // Documents with an id_integracao above 0 must exist, so that the demo shows both the sent
    // state and the stored one.
    EXPECT_GT(scalar(*s, QStringLiteral("select count(*) n from quaro_pec.propriedade_rural_documentos "
                                        "where id_integracao > 0"))
                  .toInt(),
              0)
        << "some were already sent to the monitoring service";
    // Documents without a stored file are left out, as only real contents can be examined.
    const Result arquivos =
        run(*s, QStringLiteral("select arquivo, nome_arquivo from "
                               "quaro_pec.propriedade_rural_documentos where arquivo is not null"));
    ASSERT_FALSE(arquivos.rows.empty());
    for (const auto& row : arquivos.rows) {
        const QByteArray pdf = row.value(0).toByteArray();
        // Only the two ends are checked: the version header with its line break, and the end mark
        // a PDF closes with. A file cut short would fail the second check.
        EXPECT_TRUE(pdf.startsWith("%PDF-1.4\n")) << row.value(1).toString().toStdString();
        EXPECT_TRUE(pdf.endsWith("%%EOF\n")) << row.value(1).toString().toStdString();
        EXPECT_TRUE(row.value(1).toString().endsWith(QStringLiteral(".pdf")));
    }
}
