// Consulta against the postal code stand-in on a real product database: what is sent, what lands
// in Dados and in the local tables, and every way it fails.

#include "PostalCodeFixture.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "postalcode/U_CEP.h"
#include "postalcode/WS_CEP.h"

#include <gtest/gtest.h>
#include <functional>

using namespace quaro;

namespace {

using B = services::PostalCodeBehaviour;

class ConsultaCep : public PostalCodeFixture {
protected:
    // With no call recorded this gives an empty record instead of reading past the end, so a test
    // that expected a call fails on a comparison rather than crashing.
    services::RecordedCall lastCall() {
        const auto calls = service().calls();
        return calls.empty() ? services::RecordedCall{} : calls.back();
    }
    QString sentCep() { return lastCall().arguments[q("cep")]; }

    TF_CEP F_CEP;
};

// Both spellings run against one database, so the second lookup meets the rows written by the
// first. That is what lets the counts after the loop show that nothing is inserted twice.
TEST_F(ConsultaCep, CodeWithHyphenAfterTheFifthDigitAndItsEightDigitsAskTheSameAndFillDados) {
    for (const char* digitado : {"79002-000", "79002000"}) {
        SCOPED_TRACE(digitado);
        ASSERT_EQ(F_CEP.Consulta(q(digitado)), 0);
        EXPECT_EQ(sentCep(), q("79002000"));
        // The hyphen is put back from the service's eight digits, so Dados holds the same form
        // whichever way the code was typed.
        EXPECT_EQ(F_CEP.Dados.CEP, q("79002-000"));
        EXPECT_EQ(F_CEP.Dados.Endereco, q("RUA 14 DE JULHO"));
        EXPECT_EQ(F_CEP.Dados.Bairro, q("CENTRO"));
        EXPECT_EQ(F_CEP.Dados.Municipio, q("CAMPO GRANDE"));
        EXPECT_EQ(F_CEP.Dados.UF, q("MS"));
        EXPECT_EQ(F_CEP.Dados.CodigoMunicipio, q("5002704"));
        // The first lookup created the city with a key of the city sequence; the second reused it.
        EXPECT_EQ(F_CEP.Dados.IDCidade, 701.0);
    }
    EXPECT_EQ(count("QUARO_FIN.CIDADE"), 1);
    // A created city takes one key for both ID_CIDADE and CODIGO, here 701. Statements that join
    // on either column depend on the two being equal.
    EXPECT_EQ(scalar(q("SELECT CODIGO || '|' || DESCRICAO || '|' || UF || '|' || CODIGO_MUNICIPIO_IBGE "
                       "FROM QUARO_FIN.CIDADE WHERE ID_CIDADE = 701")),
              q("701|CAMPO GRANDE|MS|5002704"));
    EXPECT_EQ(count("QUARO_FIN.CEP"), 1);
    EXPECT_EQ(scalar(q("SELECT LOGRADOURO || '|' || CODIGO_CIDADE || '|' || BAIRRO FROM QUARO_FIN.CEP "
                       "WHERE CEP = '79002-000'")),
              q("RUA 14 DE JULHO|701|CENTRO"));
    EXPECT_TRUE(desktop.messages.empty());
}

// The hyphen is dropped only from five digits, hyphen, three digits. A hyphen after the fourth
// digit, a digit too few or too many, a dot, a leading space and an empty text do not fit that
// form, so the service gets them as typed, finds nothing, and the answer is -1 rather than the 9
// of a failure.
TEST_F(ConsultaCep, AnyOtherTextIsSentUnchanged) {
    for (const char* digitado : {"7900-2000", "79002-00", "79002-0000", "79.002-000", " 79002000", ""}) {
        SCOPED_TRACE(digitado);
        EXPECT_EQ(F_CEP.Consulta(q(digitado)), -1);
        EXPECT_EQ(sentCep(), q(digitado));
    }
}

TEST_F(ConsultaCep, EveryCallCarriesTheSessionsDigestAndDescription) {
    ASSERT_EQ(F_CEP.Consulta(q("79002-000")), 0);
    const services::RecordedCall call = lastCall();
    EXPECT_EQ(call.soapAction, q("urn:U_KVR-IKVRCep#ConsultaCep"));
    EXPECT_EQ(call.operation, q("ConsultaCep"));
    EXPECT_TRUE(call.authenticated);
    // The expected digest comes from the service side's own function, fed with the fixture's
    // parts, so the client's calculation is checked against a second one.
    const QString esperado =
        services::postalCodeDigest({q(kPrefixo), q(kCodigo), q(kSufixo)}, q(kIdentificacao));
    EXPECT_EQ(call.arguments.at(q("pHashAut")), esperado);
    EXPECT_EQ(IdentificacaoBanco(), q(kIdentificacao));
    // The values come from the session set up in the fixture: server host, client host, database
    // name, operating system user and database user. The database name stays in lower case here,
    // while the identification used for the digest has it in upper case.
    EXPECT_EQ(call.arguments.at(q("pInfo")), q("SR:srv-oracle CL:balcao-01 DB:quaroteste U:maria UC:QUARO"));
}

TEST_F(ConsultaCep, UnknownCodeAnswersMinusOneEmptiesDadosAndWritesNothing) {
    // Dados starts with values from an earlier lookup, so the checks below show that they are
    // cleared and not just left at their defaults.
    F_CEP.Dados.CEP = q("79002-000");
    F_CEP.Dados.IDCidade = 5;
    EXPECT_EQ(F_CEP.Consulta(q("99999-999")), -1);
    EXPECT_EQ(sentCep(), q("99999999"));
    EXPECT_TRUE(F_CEP.Dados.CEP.isEmpty());
    EXPECT_EQ(F_CEP.Dados.IDCidade, 0.0);
    EXPECT_EQ(count("QUARO_FIN.CIDADE"), 0);
    EXPECT_EQ(count("QUARO_FIN.CEP"), 0);
    // The next key is still 701, so an unknown code does not even draw a number from the city
    // sequence.
    EXPECT_EQ(nextCityKey(), 701.0);
}

TEST_F(ConsultaCep, CityOfTheSameStateAndNameIsReusedOneDifferingInLetterCaseIsNot) {
    // CODIGO 42 differs from ID_CIDADE 500 on purpose of the last checks: they tell which of the
    // two columns ends up in the postal code row.
    exec(
        q("INSERT INTO QUARO_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
          "VALUES (500, 42, 'CAMPO GRANDE', 'MS', 5002704)"));
    exec(
        q("INSERT INTO QUARO_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
          "VALUES (501, 501, 'Dourados', 'MS', 5003702)"));
    // The name matches the service's answer for 78700-010 but the state does not, so this row must
    // not be taken for that city.
    exec(
        q("INSERT INTO QUARO_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
          "VALUES (502, 502, 'RONDONÓPOLIS', 'MS', 0)"));

    ASSERT_EQ(F_CEP.Consulta(q("79002-000")), 0);
    EXPECT_EQ(F_CEP.Dados.IDCidade, 500.0);
    // Reusing city 500 leaves the sequence alone, which is why the next city created below gets
    // 701.
    EXPECT_EQ(nextCityKey(), 701.0);

    ASSERT_EQ(F_CEP.Consulta(q("79800-001")), 0);  // "DOURADOS" at the service
    EXPECT_EQ(F_CEP.Dados.IDCidade, 701.0);

    ASSERT_EQ(F_CEP.Consulta(q("78700-010")), 0);  // "RONDONÓPOLIS" but in MT
    EXPECT_EQ(F_CEP.Dados.IDCidade, 702.0);

    // Three cities were inserted above and two were created by the lookups, 701 for the other
    // letter case and 702 for the other state.
    EXPECT_EQ(count("QUARO_FIN.CIDADE"), 5);
    EXPECT_EQ(scalar(q("SELECT COUNT(*) FROM QUARO_FIN.CIDADE WHERE UPPER(DESCRICAO) = 'DOURADOS'")).toInt(),
              2);
    // The row points to the city by ID_CIDADE, so it holds 500 and not the 42 of CODIGO.
    EXPECT_EQ(scalar(q("SELECT CODIGO_CIDADE FROM QUARO_FIN.CEP WHERE CEP = '79002-000'")).toInt(), 500);
    EXPECT_EQ(scalar(q("SELECT CODIGO_CIDADE FROM QUARO_FIN.CEP WHERE CEP = '79800-001'")).toInt(), 701);
}

TEST_F(ConsultaCep, CodeAlreadyInTheLocalTableIsLeftUntouched) {
    // City 999, the street and the district all differ from the service's answer, so an update of
    // any of these columns would show in the comparison below.
    exec(
        q("INSERT INTO QUARO_FIN.CEP (CEP, CODIGO_CIDADE, LOGRADOURO, BAIRRO) "
          "VALUES ('79002-000', 999, 'RUA ANTIGA', 'BAIRRO ANTIGO')"));
    ASSERT_EQ(F_CEP.Consulta(q("79002-000")), 0);
    // Dados carries what the service says now; the local row keeps what it had.
    EXPECT_EQ(F_CEP.Dados.Endereco, q("RUA 14 DE JULHO"));
    EXPECT_EQ(scalar(q("SELECT CODIGO_CIDADE || '|' || LOGRADOURO || '|' || BAIRRO FROM QUARO_FIN.CEP")),
              q("999|RUA ANTIGA|BAIRRO ANTIGO"));
    EXPECT_EQ(count("QUARO_FIN.CEP"), 1);
}

TEST_F(ConsultaCep, SynchronisedCodeIsFoundByTheLocalModeStatements) {
    // A code without street: its row has no street, and the detail window's local statements (the
    // closing check, the city lookup and the validity check joining by CODIGO) all find it.
    ASSERT_EQ(F_CEP.Consulta(q("68550-000")), 0);
    EXPECT_TRUE(F_CEP.Dados.Endereco.isEmpty());
    // A missing street is an empty string in Dados but NULL in the table.
    EXPECT_TRUE(scalar(q("SELECT LOGRADOURO FROM QUARO_FIN.CEP WHERE CEP = '68550-000'")).isNull());

    db::Query local;
    // This statement joins on ID_CIDADE, while the validity check further down joins the same
    // CODIGO_CIDADE on CODIGO. Both find the row because the lookup created the city with equal
    // values in the two columns.
    local.setSql({q(" SELECT C.ID_CIDADE IDCidade, "), q("C.CODIGO_MUNICIPIO_IBGE CodigoMunicipio, "),
                  q("CEP.CEP CEP, "), q("CEP.LOGRADOURO Endereco, "), q("C.UF UF, "),
                  q("C.DESCRICAO Municipio, "), q("CEP.BAIRRO Bairro "), q("FROM QUARO_FIN.CEP CEP, "),
                  q("QUARO_FIN.CIDADE C "), q("WHERE C.ID_CIDADE = CEP.CODIGO_CIDADE "),
                  q("AND CEP.CEP = :CEP ")});
    local.setParam(q("CEP"), q("68550-000"));
    local.open();
    ASSERT_FALSE(local.isEmpty());
    EXPECT_EQ(local.fieldByName(q("MUNICIPIO")).asString(), q("REDENÇÃO"));
    EXPECT_EQ(local.fieldByName(q("UF")).asString(), q("PA"));
    EXPECT_EQ(local.fieldByName(q("IDCIDADE")).asFloat(), F_CEP.Dados.IDCidade);
    EXPECT_EQ(local.fieldByName(q("CODIGOMUNICIPIO")).asString(), q("1506138"));

    db::Query validade;
    validade.setSql(q("SELECT /*PRG#3398*/ C.DESCRICAO  FROM QUARO_FIN.CIDADE C, QUARO_FIN.CEP CEP ") +
                    q(" WHERE C.CODIGO = CEP.CODIGO_CIDADE ") + q("   AND CEP.CEP = :CEP "));
    validade.setParam(q("CEP"), q("68550-000"));
    validade.open();
    EXPECT_FALSE(validade.isEmpty());
}

TEST_F(ConsultaCep, NonNumericMunicipalityCodeFailsOnlyWhenTheCityMustBeCreated) {
    // The first value is the municipality code, and this one cannot be turned into the number that
    // a new city row needs.
    service().addEntry({q("IBGE?"), q("79990000"), q("RUA NOVA"), q("MS"), q("JARAGUARI"), q("CENTRO")});
    EXPECT_EQ(F_CEP.Consulta(q("79990-000")), 9);
    EXPECT_EQ(count("QUARO_FIN.CIDADE"), 0);
    EXPECT_EQ(count("QUARO_FIN.CEP"), 0);

    // With the city present, under the same name and state, nothing has to be converted. The same
    // lookup now answers 0 and links the code to city 80.
    exec(
        q("INSERT INTO QUARO_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (80, 80, 'JARAGUARI', "
          "'MS')"));
    EXPECT_EQ(F_CEP.Consulta(q("79990-000")), 0);
    EXPECT_EQ(scalar(q("SELECT CODIGO_CIDADE FROM QUARO_FIN.CEP WHERE CEP = '79990-000'")).toInt(), 80);
}

TEST_F(ConsultaCep, DatabaseFailureAnswersNineAndKeepsTheCityAlreadyInserted) {
    // The trigger aborts inserts into the postal code table alone, so the city insert before it
    // goes through and the failure falls between the two.
    database.session().executeNative(
        q("CREATE TRIGGER FALHA_CEP BEFORE INSERT ON \"QUARO_FIN.CEP\" "
          "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    EXPECT_EQ(F_CEP.Consulta(q("79002-000")), 9);
    // Each insert runs on its own; the city went in before the postal code failed.
    EXPECT_EQ(count("QUARO_FIN.CIDADE"), 1);
    EXPECT_EQ(count("QUARO_FIN.CEP"), 0);
    // Dados stays filled although the answer is 9, unlike the failures that happen before an
    // answer has been read. A caller has to go by the return value, not by whether Dados is empty.
    EXPECT_EQ(F_CEP.Dados.IDCidade, 701.0);
    EXPECT_EQ(F_CEP.Dados.CEP, q("79002-000"));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ConsultaCep, FailureTextsNeverCarryTheDigestOrItsParts) {
    const QString digest =
        services::postalCodeDigest({q(kPrefixo), q(kCodigo), q(kSufixo)}, q(kIdentificacao));
    // The cases call the service and the digest function directly because Consulta turns a failure
    // into 9, and its text would be lost. Their order matters: the behaviour set by the second
    // case stays on, so the refused digest has to be tried first. The third fails while building
    // the digest.
    const std::vector<std::pair<const char*, std::function<void()>>> casos{
        {"refused digest",
         [] { ObtemServicoCep()->ConsultaCep(q("00000000000000000000000000000000"), q("79002000"), {}); }},
        {"HTTP error",
         [&] {
             service().setBehaviour(services::PostalCodeBehaviour::Unavailable);
             ObtemServicoCep()->ConsultaCep(digest, q("79002000"), {});
         }},
        {"digest part of the wrong length",
         [] {
             qputenv("QUARO_POSTALCODE_DIGESTSUFFIX", "x9Lm2P");
             HashAutenticacaoCep();
         }},
    };
    for (const auto& [caso, chamada] : casos) {
        // The text stays empty when nothing is thrown, and the prefix check below then fails, so a
        // case that unexpectedly succeeds is noticed.
        QString mensagem;
        try {
            chamada();
        } catch (const db::Error& e) {
            mensagem = e.message();
        }
        SCOPED_TRACE(caso);
        ASSERT_TRUE(mensagem.startsWith(q("Serviço de CEP: "))) << mensagem.toStdString();
        EXPECT_FALSE(mensagem.contains(digest, Qt::CaseInsensitive)) << mensagem.toStdString();
        EXPECT_FALSE(mensagem.contains(q("x9Lm2P"))) << mensagem.toStdString();
    }
}

TEST_F(ConsultaCep, HostileAnswersAreRefusedBeforeAnythingInThemIsUsed) {
    // The digest is the one the service accepts, so the refusals below come from the answer's
    // content and not from authentication.
    const QString digest = HashAutenticacaoCep();
    for (const B b : {B::EntityExpansion, B::ExternalEntity}) {
        service().setBehaviour(b);
        try {
            ObtemServicoCep()->ConsultaCep(digest, q("79002000"), {});
            ADD_FAILURE() << "a hostile answer was accepted";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().contains(q("recusada (declaração de tipo de documento)"))) << e.what();
        }
    }
}

// --- every failure answers 9 and writes nothing ----------------------------------------------------

struct Falha {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* nome;
    std::function<void(PostalCodeFixture&)> prepara;
};

class ConsultaFalha : public ConsultaCep, public ::testing::WithParamInterface<Falha> {};

TEST_P(ConsultaFalha, AnswersNineEmptiesDadosAndWritesNothing) {
    // Runs after the fixture and the window are built. A setting removed or changed here still
    // takes effect, because the client reads it at the lookup and not when the window is created.
    GetParam().prepara(*this);
    // Leftovers of an earlier lookup, which a failure must clear so that the old address is not
    // taken for the new one.
    F_CEP.Dados.CEP = q("11111-111");
    F_CEP.Dados.Municipio = q("ANTERIOR");
    EXPECT_EQ(F_CEP.Consulta(q("79002-000")), 9);
    EXPECT_TRUE(F_CEP.Dados.CEP.isEmpty());
    EXPECT_TRUE(F_CEP.Dados.Municipio.isEmpty());
    EXPECT_EQ(F_CEP.Dados.IDCidade, 0.0);
    EXPECT_EQ(count("QUARO_FIN.CIDADE"), 0);
    EXPECT_EQ(count("QUARO_FIN.CEP"), 0);
    EXPECT_EQ(nextCityKey(), 701.0);
    EXPECT_TRUE(desktop.messages.empty());
    // The wait cursor must be given back on the failure paths too, including those that end before
    // a request is sent.
    EXPECT_EQ(desktop.waitCursorDepth, 0);
}

// The behaviour is captured by value because the returned function runs long after this call has
// ended.
const auto comportamento = [](B b) { return [b](PostalCodeFixture& f) { f.service().setBehaviour(b); }; };

// The cases fail at different stages: a digest the service refuses, a fault or HTTP error, no
// connection or no reply, an answer the client rejects, and settings that are missing or unusable.
// Consulta must reduce them all to the same 9.
INSTANTIATE_TEST_SUITE_P(
    Servico, ConsultaFalha,
    ::testing::Values(
        // The service knows company 1 of this database; company 2 has another identification.
        Falha{"WrongDigestOtherCompany",
              [](PostalCodeFixture& f) { f.database.session().context().company = 2; }},
        Falha{"WrongDigestPart", [](PostalCodeFixture&) { qputenv("QUARO_POSTALCODE_DIGESTCODE", "$"); }},
        Falha{"ServiceFault", comportamento(B::Fail)},
        Falha{"HttpUnavailable", comportamento(B::Unavailable)},
        Falha{"Unreachable", [](PostalCodeFixture& f) { f.service().stop(); }},
        Falha{"Stalled", comportamento(B::Stall)},
        Falha{"EntityExpansion", comportamento(B::EntityExpansion)},
        Falha{"ExternalEntity", comportamento(B::ExternalEntity)},
        Falha{"Oversized", comportamento(B::Oversized)}, Falha{"NotXml", comportamento(B::NotXml)},
        Falha{"NoServerSetting", [](PostalCodeFixture&) { qunsetenv("QUARO_POSTALCODE_SERVER"); }},
        Falha{"ServerNotHttp",
              [](PostalCodeFixture&) { qputenv("QUARO_POSTALCODE_SERVER", "ftp://127.0.0.1:21"); }},
        Falha{"DigestPartMissing", [](PostalCodeFixture&) { qunsetenv("QUARO_POSTALCODE_DIGESTPREFIX"); }}),
    [](const ::testing::TestParamInfo<Falha>& info) { return std::string(info.param.nome); });

}  // namespace
