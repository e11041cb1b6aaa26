// The product's stored routines as the module calls them: through Oracle-dialect statements on a
// fresh product database.
#include "SessionStatements.h"
#include "productdb/ProductDatabase.h"

#include <QTemporaryDir>
#include <functional>

using namespace testing_support;
using db::sqlite::SqliteSession;

namespace {

// Each test gets a fresh database and session. This matters here because several tests change the
// session's user or company, which would otherwise carry over into the next test.
class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        s = productdb::openProductDatabase(QStringLiteral(":memory:"));
        // The distance rows hold key, property, company, asphalt and dirt kilometres, in that
        // order, since the insert names no columns. Property 1 has rows for companies 1 and 2,
        // property 2 for company 1 alone, and property 3 has two rows for company 2. The distance
        // test depends on exactly these gaps and this duplicate.
        s->executeNative(str(R"(
            INSERT INTO "QUARO_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (10, 1, 'JOSÉ DA SILVA');
            INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, BAIRRO,
                ALIQUOTA_FUNRURAL) VALUES (1, 10, 'FAZENDA A', 'ZONA RURAL', 1.5),
                (2, 10, 'FAZENDA B', 'ZONA RURAL', 1.5), (3, 10, 'FAZENDA C', 'ZONA RURAL', 1.5);
            INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA" VALUES
                (1, 1, 1, 120, 30), (2, 1, 2, 400, 0),
                (3, 2, 1, 80.5, 4.25),
                (4, 3, 2, 10, 1), (5, 3, 2, 99, 99);)"));
    }
    std::unique_ptr<SqliteSession> s;
};

// The package functions are called without parentheses, as Oracle allows, and the translation has
// to recognise them as calls and not as columns. A result of 1 means the action is forbidden.
const QString kPermissions = QStringLiteral(
    "SELECT NVL(quaro.pkg_quaro.get_NO_INSERT,0) NO_INSERT, NVL(quaro.pkg_quaro.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(quaro.pkg_quaro.get_NO_DELETE,0) NO_DELETE from DUAL");

TEST_F(Routines, PermissionsComeFromTheUsersRowAndAUserWithoutRowMayDoEverything) {
    // The values after the name are the insert, update and delete prohibitions, in the order in
    // which the query returns them.
    s->executeNative(str("INSERT INTO \"QUARO.PERMISSAO_USUARIO\" VALUES ('CONSULTA', 1, 0, 1)"));
    struct Case {
        const char* user;
        int insert, update, remove;
    } cases[] = {{"QUARO", 0, 0, 0}, {"CONSULTA", 1, 0, 1}, {"consulta", 1, 0, 1}};
    for (const Case& c : cases) {
        // The user is read from the session context when the statement runs, so changing it on an
        // open session is enough. The lower-case user must find the row stored in upper case, and
        // QUARO, which has no row, gets 0 throughout.
        s->context().user = str(c.user);
        const Result r = run(*s, kPermissions);
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[0].value(0).toInt(), c.insert) << c.user;
        EXPECT_EQ(r.rows[0].value(1).toInt(), c.update) << c.user;
        EXPECT_EQ(r.rows[0].value(2).toInt(), c.remove) << c.user;
    }
}

TEST_F(Routines, SessionRoutinesSetTheCompanyAndNlsRuns) {
    EXPECT_TRUE(scalar(*s, QStringLiteral("select QUARO.PKG_QUARO.Get_Empresa EMPRESA from dual")).isNull());
    // There is no result to compare here; the block just has to run without an error.
    run(*s, QStringLiteral("BEGIN QUARO.SET_NLS_PARAMETERS; END;"));
    // The company is bound as the double 3.0 and must read back as the whole number 3, both
    // through SQL and from the session context, because the two share one value.
    run(*s, QStringLiteral("BEGIN QUARO.PKG_QUARO.SET_EMPRESA(:empresa); END;"),
        {{QStringLiteral("empresa"), 3.0}});
    EXPECT_EQ(scalar(*s, QStringLiteral("select QUARO.PKG_QUARO.Get_Empresa EMPRESA from dual")),
              QVariant(qlonglong(3)));
    EXPECT_EQ(s->context().company.toInt(), 3);
}

TEST_F(Routines, DistanceIsTheRowOfTheCompanyAndNullWithoutOne) {
    // Two calls per row, as the property listing makes them, over properties with and without a
    // row for the company.
    const QString listing = QStringLiteral(
        "SELECT P.ID_PROPRIEDADE_RURAL, "
        "quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
        "quaro.pkg_quaro.Get_Empresa,'A') ASFALTO, "
        "quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
        "quaro.pkg_quaro.Get_Empresa,'T') TERRA, "
        "(quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
        "quaro.pkg_quaro.Get_Empresa,'A') + "
        "quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
        "quaro.pkg_quaro.Get_Empresa,'T')) \"Distancia KM\" "
        "FROM QUARO_PEC.PROPRIEDADE_RURAL P ORDER BY P.ID_PROPRIEDADE_RURAL");
    // A null QVariant stands for a column that must be NULL, which is different from a distance of
    // 0 such as property 1's dirt road for company 2.
    struct Expected {
        QVariant asphalt, dirt, total;
    };
    const QVariant null;
    const std::vector<std::pair<int, std::vector<Expected>>> byCompany = {
        {1, {{120, 30, 150}, {80.5, 4.25, 84.75}, {null, null, null}}},
        // Property 3 names company 2 twice: the first row (lowest key) counts.
        {2, {{400, 0, 400}, {null, null, null}, {10, 1, 11}}},
        {3, {{null, null, null}, {null, null, null}, {null, null, null}}},
    };
    // The same statement runs on one session for three companies, so kilometres kept from an
    // earlier company would show up as wrong values. For company 1, property 2 gives 80.5 + 4.25 =
    // 84.75, and company 3 has no rows at all.
    for (const auto& [company, expected] : byCompany) {
        s->context().company = company;
        const Result r = run(*s, listing);
        ASSERT_EQ(r.rows.size(), 3u);
        for (size_t i = 0; i < expected.size(); ++i) {
            const auto& row = r.rows[i];
            const auto check = [&](const QVariant& got, const QVariant& want, const char* what) {
                if (want.isNull())
                    EXPECT_TRUE(got.isNull()) << what << " company " << company << " row " << i;
                else
                    EXPECT_DOUBLE_EQ(got.toDouble(), want.toDouble()) << what << " company " << company;
            };
            check(row.value(1), expected[i].asphalt, "asfalto");
            check(row.value(2), expected[i].dirt, "terra");
            check(row.value(3), expected[i].total, "total");
        }
    }
    // Property 1 does have a row for company 1, so the error can only come from the unknown type
    // X.
    EXPECT_TRUE(errorOf(*s, QStringLiteral(
                                "select quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL("
                                "1, 1, 'X') d from dual"))
                    .contains(QStringLiteral("Tipo de distância inválido")));
}

// The listing's second distance call of a row takes the kilometres its first call read. A change
// made before the next call, by this session or another, in a statement or in a transaction, or by
// the calling statement itself, is read afresh.
TEST(DistanceRoutine, AChangedDistanceRowIsReadAfreshByTheNextCall) {
    // Two sessions have to see the same data, which calls for a real file, as a plain in-memory
    // database belongs to a single connection. The directory is declared before the sessions, so
    // it is removed after they have closed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("produto.db"));
    auto s = productdb::openProductDatabase(file);
    auto other = productdb::openProductDatabase(file);
    s->executeNative(str(R"(
        INSERT INTO "QUARO_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (10, 1, 'JOSÉ DA SILVA');
        INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, BAIRRO,
            ALIQUOTA_FUNRURAL) VALUES (3, 10, 'FAZENDA C', 'ZONA RURAL', 1.5);
        INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA" VALUES (4, 3, 2, 10, 1), (5, 3, 2, 99, 99);)"));
    const QString distance =
        QStringLiteral("quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(3, 2, '%1')");
    // The table holds a single property, so the query returns one row with two calls in it,
    // asphalt first and dirt second. The second call is the one that may reuse what the first one
    // read.
    const QString pair = QStringLiteral("select %1 a, %2 t from quaro_pec.propriedade_rural")
                             .arg(distance.arg(QStringLiteral("A")), distance.arg(QStringLiteral("T")));
    // Wraps a statement so that it runs when its case is reached, not while the table of cases is
    // being built. The session is captured by reference and must outlive the cases.
    const auto change = [&](SqliteSession& who, const char* sql) {
        return [&who, sql] { run(who, str(sql)); };
    };
    // The cases build on each other and must stay in this order. Row 4 counts first because it has
    // the lower key. It changes from 10 and 1 to 11 and then to 2, and once it is deleted row 5
    // answers with 99 and 99. Negative expectations mean that no row is left and both columns are
    // NULL.
    struct Case {
        const char* what;
        std::function<void()> change;
        double asphalt, dirt;
    } cases[] = {
        {"unchanged", [] {}, 10, 1},
        {"by this session",
         change(*s,
                "update quaro_pec.propriedade_rural_distancia set distancia_asfalto = 11 "
                "where id_propriedade_rural_distancia = 4"),
         11, 1},
        {"by another session",
         change(*other,
                "update quaro_pec.propriedade_rural_distancia set distancia_terra = 2 "
                "where id_propriedade_rural_distancia = 4"),
         11, 2},
        {"deleted by another session: the other row counts",
         change(*other,
                "delete quaro_pec.propriedade_rural_distancia where id_propriedade_rural_distancia = 4"),
         99, 99},
        {"every row deleted", change(*s, "delete quaro_pec.propriedade_rural_distancia"), -1, -1},
        {"a row inserted again",
         change(*other, "insert into quaro_pec.propriedade_rural_distancia values (4, 3, 2, 10, 1)"), 10, 1},
    };
    for (const Case& c : cases) {
        // The change comes after the previous case's query, so there are always kilometres from an
        // earlier read that could wrongly be used again. The first case changes nothing and simply
        // provides that earlier read.
        c.change();
        const Result r = run(*s, pair);
        ASSERT_EQ(r.rows.size(), 1u) << c.what;
        if (c.asphalt < 0) {
            EXPECT_TRUE(r.rows[0].value(0).isNull() && r.rows[0].value(1).isNull()) << c.what;
            continue;
        }
        EXPECT_DOUBLE_EQ(r.rows[0].value(0).toDouble(), c.asphalt) << c.what;
        EXPECT_DOUBLE_EQ(r.rows[0].value(1).toDouble(), c.dirt) << c.what;
    }
    // Inside a transaction, after this session's own change.
    s->beginTransaction();
    // This read comes before the update on purpose: it gives the function a value to remember
    // inside the transaction, which the query after the update must not return.
    run(*s, pair);
    run(*s, str("update quaro_pec.propriedade_rural_distancia set distancia_terra = 3 "
                "where id_propriedade_rural_distancia = 4"));
    EXPECT_DOUBLE_EQ(run(*s, pair).rows.at(0).value(1).toDouble(), 3);
    s->commit();
    // A statement that changes the rows it reads through the function: property 3's second row
    // takes the dirt kilometres the first row got a moment before (3 + 10, then 13 + 10).
    run(*s, str("insert into quaro_pec.propriedade_rural_distancia values (5, 3, 2, 99, 99)"));
    // Row 4 is updated first and becomes 3 + 10 = 13. For row 5 the function looks up row 4 again,
    // because the lower key counts, and must find 13, which gives 23. If it kept the value from
    // its first call, both rows would end at 13.
    run(*s, QStringLiteral("update quaro_pec.propriedade_rural_distancia set distancia_terra = %1 + 10 "
                           "where id_propriedade_rural = 3")
                .arg(distance.arg(QStringLiteral("T"))));
    const Result after = run(*s, str("select distancia_terra from quaro_pec.propriedade_rural_distancia "
                                     "order by id_propriedade_rural_distancia"));
    ASSERT_EQ(after.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(after.rows[0].value(0).toDouble(), 13);
    EXPECT_DOUBLE_EQ(after.rows[1].value(0).toDouble(), 23);
}

// The verdict is the letter S or N, never an error, even for input that is too short or has a
// letter among its check digits. Fourteen zeros are refused although their check digits agree, and
// lower-case letters are refused although the same number in capitals is valid.
TEST_F(Routines, CnpjCheckAcceptsNumericAndAlphanumericNumbers) {
    struct Case {
        const char* cnpj;
        const char* verdict;
    } cases[] = {
        {"11.222.333/0001-81", "S"}, {"11222333000181", "S"},
        {"00.000.000/0001-91", "S"}, {"12.ABC.345/01DE-35", "S"},
        {"12ABC34501DE35", "S"},     {"AB.12C.D3E/0001-51", "S"},
        {"26.637.142/0001-68", "N"}, {"12.ABC.345/01DE-34", "N"},
        {"12abc34501de35", "N"},     {"00000000000000", "N"},
        {"99.999.999/9999-99", "N"}, {"11.222.333/0001", "N"},
        {"11.222.333/0001-8X", "N"}, {"", "N"},
    };
    // The statement carries a comment between select and the call, and a quoted lower-case alias;
    // neither may disturb the translation.
    for (const Case& c : cases)
        EXPECT_EQ(scalar(*s, QStringLiteral("select /*PRG#3397*/ quaro_mat.cnpj(:cnpj) \"valido\" from dual"),
                         {{QStringLiteral("cnpj"), str(c.cnpj)}})
                      .toString(),
                  str(c.verdict))
            << c.cnpj;
}

// Despite its name, so_numero keeps letters and drops the punctuation, otherwise the alphanumeric
// CNPJ could not be formatted again. Short numbers are padded with zeros on the left: 1234567890
// becomes 01234567890 and then 012.345.678-90. Text that cannot be a number, such as ABC, comes
// back unchanged. When nothing is left after the punctuation is removed, the result is NULL, in
// line with Oracle's treatment of empty strings.
TEST_F(Routines, FormattingFunctionsServeTheProducersTaxNumberStatement) {
    struct Case {
        const char* expression;
        const char* expected;  // nullptr: NULL
    } cases[] = {
        {"quaro.so_numero('111.444.777-35')", "11144477735"},
        {"quaro.formata_cpf(quaro.so_numero('111.444.777-35'))", "111.444.777-35"},
        {"quaro.formata_cpf('1234567890')", "012.345.678-90"},
        {"quaro.formata_cnpj(quaro.so_numero('11.222.333/0001-81'))", "11.222.333/0001-81"},
        {"quaro.formata_cnpj(quaro.so_numero('12.ABC.345/01DE-35'))", "12.ABC.345/01DE-35"},
        {"quaro.formata_cnpj('191')", "00.000.000/0001-91"},
        {"quaro.formata_cnpj('ABC')", "ABC"},
        {"quaro.so_numero('79000-000')", "79000000"},
        {"quaro.so_numero('./-')", nullptr},
        {"quaro.formata_cpf(NULL)", nullptr},
    };
    for (const Case& c : cases) {
        const QVariant v =
            scalar(*s, QStringLiteral("select ") + str(c.expression) + QStringLiteral(" x from dual"));
        // The NULL cases are told apart first, since toString would turn a null result into an
        // empty string.
        if (c.expected)
            EXPECT_EQ(v.toString(), str(c.expected)) << c.expression;
        else
            EXPECT_TRUE(v.isNull()) << c.expression;
    }
}

TEST_F(Routines, IntegrationLogBlockWritesOneRow) {
    // The user is not among the block's parameters. The routine takes it from the session context,
    // and the USUARIO column checked below shows that it did.
    s->context().user = QStringLiteral("JOAO");
    const QString block = QStringLiteral(
        "begin quaro_mat.pkg_integracao_log.inserir_log(:p_id_integracao_recurso, :p_identificador, "
        ":p_chave, "
        ":p_situacao, :p_jsonEnvio, :p_jsonRetorno, :p_mensagemRetorno, :p_resolve_pendencia, "
        ":p_id_bravennaapi_contingencia); end;");
    // The null QString for the return message must be stored as NULL. The two JSON texts contain
    // quotes and braces and must arrive unchanged, which binding them ensures.
    const db::ParamValues params = {{QStringLiteral("p_id_integracao_recurso"), 0.0},
                                    {QStringLiteral("p_identificador"), str("Ordem Compra Gado - 0")},
                                    {QStringLiteral("p_chave"), str("OC 0")},
                                    {QStringLiteral("p_situacao"), str("Executada")},
                                    {QStringLiteral("p_jsonEnvio"), str(R"({"email":"x","dominio":"d"})")},
                                    {QStringLiteral("p_jsonRetorno"), str(R"({"message":"ok"})")},
                                    {QStringLiteral("p_mensagemRetorno"), QString()},
                                    {QStringLiteral("p_resolve_pendencia"), 0},
                                    {QStringLiteral("p_id_bravennaapi_contingencia"), 0}};
    // The same block runs twice with the same values. This shows that a call adds a row and does
    // not replace an earlier one, and that the routine numbers the rows itself, 1 and then 2.
    run(*s, block, params);
    run(*s, block, params);
    const Result r = run(
        *s,
        QStringLiteral(
            "select id_integracao_log, id_integracao_recurso, identificador, chave, situacao, json_envio, "
            "json_retorno, mensagem_retorno, usuario, data_hora from quaro_mat.integracao_log order by 1"));
    ASSERT_EQ(r.rows.size(), 2u);
    const auto& row = r.rows[0];
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(r.rows[1].value(0).toInt(), 2);
    EXPECT_EQ(row.value(1).toInt(), 0);
    EXPECT_EQ(row.value(2).toString(), str("Ordem Compra Gado - 0"));
    EXPECT_EQ(row.value(3).toString(), str("OC 0"));
    EXPECT_EQ(row.value(4).toString(), str("Executada"));
    EXPECT_EQ(row.value(5).toString(), str(R"({"email":"x","dominio":"d"})"));
    EXPECT_EQ(row.value(6).toString(), str(R"({"message":"ok"})"));
    EXPECT_TRUE(row.value(7).isNull());
    EXPECT_EQ(row.value(8).toString(), str("JOAO"));
    // No parameter supplies the time, so the routine has to fill it in, and in a form that Qt can
    // read as a date and time. The exact moment is not compared because it differs from run to
    // run.
    EXPECT_TRUE(row.value(9).toDateTime().isValid());
}

TEST_F(Routines, InconsistenciesArePublishedByGravaAndClearedByZera) {
    // The rows go straight into the pending table; grava_inconsistencia then moves them to the
    // table that the application lists.
    s->executeNative(str(R"(
        INSERT INTO "QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND" VALUES
            (1, 1, '2026-02-01 00:00:00', 77, 'NF-E', '1234', 'CONTA CONTÁBIL NÃO PARAMETRIZADA'),
            (2, 1, '2026-02-01 00:00:00', 78, 'NF-E', '1235', 'CENTRO DE CUSTO INATIVO');)"));
    const QString count = QStringLiteral("select count(*) n from quaro_fis.inconsistencia_contabilizacao");
    // The pieces join into a block with two spaces after BEGIN and none before END, so the block's
    // parser must not depend on neat spacing.
    run(*s, QStringLiteral("BEGIN") +
                QStringLiteral("  QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
                QStringLiteral("END;"));
    EXPECT_EQ(scalar(*s, count).toInt(), 2);
    const Result list =
        run(*s, QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao "
                               "from quaro_fis.inconsistencia_contabilizacao i order by i.data, i.especie"));
    ASSERT_EQ(list.rows.size(), 2u);
    // The column is found by its name because i.* decides how many columns come before it. The
    // alias was written in lower case and is reported in upper case, as Oracle does.
    EXPECT_EQ(list.rows[0].value(list.names.indexOf(QStringLiteral("DESCRICAO"))).toString(),
              str("CONTA CONTÁBIL NÃO PARAMETRIZADA"));
    // Publishing again adds nothing: the pending rows moved.
    run(*s, QStringLiteral("BEGIN  QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
    EXPECT_EQ(scalar(*s, count).toInt(), 2);

    // Publishing has emptied the pending table, so a new row is needed to show that
    // zera_inconsistencia clears it. The DELETE in the same block touches just the published table
    // and could not remove this row.
    s->executeNative(
        str("INSERT INTO \"QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND\" (ID_PENDENCIA, CHAVE) VALUES (3, 79)"));
    // A single block mixes a routine call with an ordinary statement, and both have to run. DELETE
    // without FROM is valid in Oracle and must be accepted here too.
    run(*s, QStringLiteral("BEGIN") +
                QStringLiteral("  QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
                QStringLiteral("  DELETE QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;"));
    EXPECT_EQ(scalar(*s, count).toInt(), 0);
    EXPECT_EQ(
        scalar(*s, QStringLiteral("select count(*) n from quaro_fis.inconsistencia_contabil_pend")).toInt(),
        0);
}

TEST_F(Routines, EverySessionOpenedAfterInstallOnEveryOpenHasTheRoutines) {
    // The hook belongs to the session class and not to one session, so it acts on a database
    // opened through the plain SqliteSession::open, which knows nothing of the product.
    productdb::installOnEveryOpen();
    auto other = SqliteSession::open(QStringLiteral(":memory:"));
    // The hook is cleared right after the one open that needs it and before any check, so that
    // sessions opened by later tests do not inherit it. The session already open keeps its
    // routines.
    db::sqlite::SqliteSession::setOpenHook({});
    // One name is given in lower case and the next in upper case, since Oracle names are not
    // case-sensitive and the lookup must find both.
    EXPECT_TRUE(other->hasFunction(QStringLiteral("quaro.pkg_erro.mensagem_erro")));
    EXPECT_TRUE(other->hasFunction(
        QStringLiteral("QUARO_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL")));
    // Finding a name does not prove that the routine works, so one of them is also called through
    // a statement.
    EXPECT_EQ(
        scalar(*other, QStringLiteral("select quaro_mat.cnpj('11.222.333/0001-81') v from dual")).toString(),
        QStringLiteral("S"));
}

}  // namespace
