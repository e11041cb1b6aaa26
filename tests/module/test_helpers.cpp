// The shared data helpers on a real product database.

#include "ModuleFixture.h"
#include "ThrowawayCluster.h"
#include "base/SharedHelpers.h"
#include "db/Errors.h"
#include "db/Query.h"

#include <QBuffer>
#include <QImage>

using namespace quaro;

namespace {

// The helpers take no connection argument; they work on the session that ModuleFixture has handed
// over, so rows and context values set through database are what they see.
class HelpersTest : public ModuleFixture {};

// Only a to z change, so "Frigorífico" becomes "FRIGORíFICO" with its accented letter still small.
// Codes of zero and below stand for all companies, while a positive code without a row gives an
// empty name.
TEST_F(HelpersTest, CompanyNameUpperCasesPlainLettersOnly) {
    database.exec(
        QStringLiteral("insert into quaro_fis.empresa (codigo_empresa, razao_social) values (7, 'Frigorífico "
                       "São João ltda')"));
    EXPECT_EQ(NomeEmpresa(7), QStringLiteral("FRIGORíFICO SãO JOãO LTDA"));
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-3), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(99), QString());
}

TEST_F(HelpersTest, SessionValues) {
    database.session().context().user = QStringLiteral("CLERK");
    database.session().context().company = 3;
    // Moves the session's clock one hour ahead, so that a helper reading the local clock would be
    // caught; the check below allows 5 seconds for the run itself.
    database.session().context().clockOffsetSeconds = 3600;
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("CLERK"));
    EXPECT_EQ(EmpresaAtual().toInt(), 3);
    database.session().context().company = QVariant();
    EXPECT_EQ(EmpresaAtual().toInt(), 0) << "a session without company reads 0";
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(DataHoraServidor()), 3600, 5);
}

TEST_F(HelpersTest, SingleValueAndConfigurationLookups) {
    database.exec(QStringLiteral(
        "insert into quaro_fis.empresa (codigo_empresa, razao_social) values (1, 'A'), (2, 'B')"));
    EXPECT_EQ(BuscaCampo(QStringLiteral("QUARO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                         QStringLiteral("CODIGO_EMPRESA"), QString(), 2.0)
                  .toString(),
              QStringLiteral("B"));
    // The extra condition is combined with the key: company 2 is called 'B', so asking for 'A' as
    // well finds nothing. No match gives a null value, not an error.
    EXPECT_TRUE(BuscaCampo(QStringLiteral("QUARO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                           QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL = 'A'"), 2.0)
                    .isNull());
    EXPECT_TRUE(BuscaCampo(QStringLiteral("QUARO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                           QStringLiteral("CODIGO_EMPRESA"), QString(), 42.0)
                    .isNull());
    // Null stands for a missing configuration row here; once the row exists, the column named by
    // the argument is returned unchanged.
    EXPECT_TRUE(LeConfiguracao(QStringLiteral("MASCARA_CNPJ")).isNull()) << "no configuration row yet";
    database.exec(
        QStringLiteral("insert into quaro.config_quaro (codigo_pais_empresa, mascara_cnpj) values (55, "
                       "'99.999.999/9999-99;0;_')"));
    EXPECT_EQ(LeConfiguracao(QStringLiteral("MASCARA_CNPJ")).toString(),
              QStringLiteral("99.999.999/9999-99;0;_"));
}

// The padded and the plain name must reach the same sequence, which first + 1 proves. The error
// text carries the trimmed name too.
TEST_F(HelpersTest, SequencesAreTrimmedAndAnUnknownOneHasItsOwnMessage) {
    const double first = ProximoSequencial(QStringLiteral("  QUARO_PEC.SQ_PROPRIEDADE_RURAL  "));
    EXPECT_EQ(ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_PROPRIEDADE_RURAL")), first + 1);
    try {
        ProximoSequencial(QStringLiteral(" QUARO_PEC.SQ_NAO_EXISTE "));
        // Reached only if nothing was thrown; FAIL records the failure and returns from the test.
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence QUARO_PEC.SQ_NAO_EXISTE não existe!"));
    }
}

// Only a sequence the database lacks is named as missing: a server that went away is reported as
// such, not as "Sequence ... não existe!".
TEST_F(HelpersTest, ASequenceOnALostServerIsNotAMissingSequence) {
    QString reason;
    if (!testing_support::engineAvailable(testing_support::Engine::PostgreSQL, &reason))
        GTEST_SKIP() << reason.toStdString();
    // SetUp handed over the session of the earlier database, so after the switch to PostgreSQL the
    // new handle has to be handed over as well.
    database.reopen(testing_support::Engine::PostgreSQL);
    DBSync(database.handle());
    // Shows that the sequence exists and works before the server stops, so the later error can
    // only come from the lost server.
    EXPECT_GT(ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_PROPRIEDADE_RURAL")), 0);
    testsupport::ThrowawayCluster& cluster = testsupport::ThrowawayCluster::shared();
    cluster.stop();
    // Stays empty if nothing is thrown, and the first check on it then fails.
    QString message;
    try {
        ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_PROPRIEDADE_RURAL"));
    } catch (const db::Error& e) {
        message = e.message();
    }
    // The cluster is shared, so it is started again before the checks on the message.
    cluster.start();
    EXPECT_TRUE(message.contains(QStringLiteral("servidor de banco de dados"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("não existe"))) << message.toStdString();
    // With the server back, a sequence that really is missing must get its own message again, on
    // the same hand-over.
    try {
        ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_NAO_EXISTE"));
        ADD_FAILURE() << "a missing sequence gave a number";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence QUARO_PEC.SQ_NAO_EXISTE não existe!"));
    }
}

// An entity that doesn't exist reads as 0, the same as an inactive one, so callers cannot tell the
// two apart.
TEST_F(HelpersTest, ActiveEntity) {
    database.exec(
        QStringLiteral("insert into quaro_ven.entidade (id_entidade, codigo_entidade, nome, ativa) values "
                       "(1, 10, 'A', 1), (2, 20, 'B', 0)"));
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    EXPECT_EQ(EntidadeAtiva(3), 0);
}

// Goes through a null column, bytes that are no picture and a real BMP. The first two give an
// empty optional instead of an exception.
TEST_F(HelpersTest, CompanyLogoIsNothingWhenMissingOrUnreadable) {
    // The logo is read for the session's current company, so this must match the row inserted
    // below.
    database.session().context().company = 1;
    database.exec(
        QStringLiteral("insert into quaro_fis.empresa (codigo_empresa, razao_social) values (1, 'A')"));
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    database.exec(QStringLiteral("update quaro_fis.empresa set logotipo = :l"),
                  {{QStringLiteral("l"), QByteArray("not a picture")}});
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    // Width and height differ, so a swapped size would show in the last check.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    database.exec(QStringLiteral("update quaro_fis.empresa set logotipo = :l"), {{QStringLiteral("l"), bmp}});
    ASSERT_TRUE(LogotipoEmpresa().has_value());
    EXPECT_EQ(LogotipoEmpresa()->size(), QSize(4, 3));
}

// 0 means accepted and 1 refused, as in the checker itself. The checker refuses "ISENTO" as a
// number, so its acceptance here is decided by the helper; the lower-case word gets no such
// treatment and is refused. The two São Paulo numbers differ only in their last digit.
TEST_F(HelpersTest, RegistrationCheckGoesThroughTheCheckerLibrary) {
    EXPECT_EQ(ConsisteInscricao(QStringLiteral("ISENTO"), QStringLiteral("SP")), 0);
    EXPECT_EQ(ConsisteInscricao(QStringLiteral("isento"), QStringLiteral("SP")), 1)
        << "only the exact word is exempt";
    EXPECT_EQ(ConsisteInscricao(QStringLiteral("110.042.490.114"), QStringLiteral("SP")), 0);
    EXPECT_EQ(ConsisteInscricao(QStringLiteral("110.042.490.115"), QStringLiteral("SP")), 1);
    EXPECT_EQ(ConsisteInscricao(QStringLiteral("P-01100424.3/002"), QStringLiteral("SP")), 0)
        << "dots go, the dash and the slash reach the checker";
}

TEST_F(HelpersTest, RegistrationCheckerMissingOrWithoutItsEntry) {
    // The library name outlives the test, so a destructor puts it back; that also covers the early
    // return FAIL makes.
    struct Restore {
        ~Restore() { setInscricaoLibraryName(QStringLiteral("DllInscE32")); }
    } restore;
    setInscricaoLibraryName(QStringLiteral("NaoExisteDllInscE32"));
    EXPECT_EQ(ConsisteInscricao(QStringLiteral("ISENTO"), QStringLiteral("SP")), 0)
        << "exempt needs no checker";
    try {
        ConsisteInscricao(QStringLiteral("1"), QStringLiteral("SP"));
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("DllInscE32.Dll Checagem Inscrição Estadual não carregada"));
    }
    // A library that loads but has no checker entry, which leads to the second error. Both
    // messages name DllInscE32 whatever library name was set.
    setInscricaoLibraryName(QStringLiteral("sqlite3"));
    try {
        ConsisteInscricao(QStringLiteral("1"), QStringLiteral("SP"));
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral(
                      "Entrypoint Download não encontrado em DllInscE32.Dll Checagem Inscrição Estadual"));
    }
}

// Compares the fields' values with the original ones, so being in edit mode or a new row doesn't
// count as a change by itself. A null query counts as unchanged.
TEST_F(HelpersTest, ChangedRecordDetection) {
    database.exec(
        QStringLiteral("insert into quaro_fis.empresa (codigo_empresa, razao_social) values (10, 'A')"));
    db::Query q;
    q.setSql(QStringLiteral("select codigo_empresa, razao_social, logotipo from quaro_fis.empresa"));
    q.setCachedUpdates(true);
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q));
    EXPECT_FALSE(RegistroAlterado(nullptr));
    q.edit();
    q.field(0).setValue(10.0);
    EXPECT_FALSE(RegistroAlterado(&q)) << "10 and 10.0 read the same";
    q.field(1).setValue(QStringLiteral("B"));
    EXPECT_TRUE(RegistroAlterado(&q));
    // Drops the edit, so the next checks see a new row alone and not the changed name.
    q.cancel();
    q.append();
    EXPECT_FALSE(RegistroAlterado(&q)) << "a new row with every field null is unchanged";
    q.field(2).setValue(QByteArray("x"));
    EXPECT_TRUE(RegistroAlterado(&q));
}

// Inserted text isn't searched again: each "a" of "banana" is doubled once, giving "baanaanaa". An
// empty search text leaves the input as it is, and an empty replacement deletes the matches.
TEST(Helpers, TextReplacement) {
    const struct {
        const char *text, *search, *replacement, *expected;
    } cases[] = {
        {"1.234.567", ".", "", "1234567"},
        {"banana", "a", "aa", "baanaanaa"},
        {"abc", "", "x", "abc"},
        {"D'AVILA", "'", "''", "D''AVILA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.text), QString::fromUtf8(c.search),
                                 QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

// Numbers and the text "True" convert to a condition. A null or a text that is no truth value
// throws db::Error and doesn't fall to the second branch.
TEST(Helpers, IifConvertsTheConditionOrFails) {
    EXPECT_EQ(Iif(1, QStringLiteral("a"), QStringLiteral("b")).toString(), QStringLiteral("a"));
    EXPECT_EQ(Iif(0.0, QStringLiteral("a"), QStringLiteral("b")).toString(), QStringLiteral("b"));
    EXPECT_EQ(Iif(QStringLiteral("True"), 1, 2).toInt(), 1);
    EXPECT_THROW(Iif(QVariant(), 1, 2), db::Error);
    EXPECT_THROW(Iif(QStringLiteral("talvez"), 1, 2), db::Error);
}

}  // namespace
