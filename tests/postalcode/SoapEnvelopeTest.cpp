// Reading and writing the postal code service's envelopes, without the network: the answers a
// server may legitimately give (inline items, multiRef references, nil members, faults) and the
// ones the client must refuse.

#include "PostalCodeFixture.h"
#include "SoapMessages.h"
#include "db/Errors.h"
#include "postalcode/WS_CEP.h"
#include "postalcode/WS_CEP_Soap.h"

#include <gtest/gtest.h>
#include <QXmlStreamReader>

using namespace quaro;

namespace {

// Declares the xsi and SOAP-ENC prefixes, so a fragment can use them without declaring them, but
// it has to declare ns1 itself. The body is inserted without escaping, which lets the tests build
// malformed answers on purpose.
QByteArray envelope(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>" +
           body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// The message of the db::Error the reading raises, or "(no error)".
QString erroDeLeitura(const QByteArray& corpo) {
    try {
        soapcep::leRespostaCep(corpo, q("ConsultaCep"));
    } catch (const db::Error& e) {
        return e.message();
    }
    // This text lacks the prefix that the refusal checks look for, so an answer read without
    // complaint fails them.
    return q("(no error)");
}

TEST(SoapEnvelope, RequestIsAnRpcEncodedCallInTheServiceNamespace) {
    // Each argument is given as name, type and value. The second value holds the characters XML
    // has to escape, so it comes back intact only if they are escaped on writing.
    const QByteArray corpo = soapcep::envelopeChamada(q("ConsultaEndereco"),
                                                      {{q("pHashAut"), q("xsd:string"), q("ABC")},
                                                       {q("endereco"), q("xsd:string"), q("RUA <1> & \"2\"")},
                                                       {q("limit"), q("xsd:int"), q("30")}});
    // What the stand-in reads back is what was meant, special characters included.
    const auto chamada = services::parseSoapCall(corpo);
    ASSERT_TRUE(chamada.has_value());
    EXPECT_EQ(chamada->operation, q("ConsultaEndereco"));
    EXPECT_EQ(chamada->argument("endereco"), q("RUA <1> & \"2\""));
    EXPECT_EQ(chamada->argument("limit"), q("30"));

    QXmlStreamReader r(corpo);
    QStringList elementos;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement)
            elementos << r.namespaceUri().toString() + q(" ") + r.name().toString() + q(" ") +
                             r.attributes()
                                 .value(q("http://www.w3.org/2001/XMLSchema-instance"), q("type"))
                                 .toString();
    // Each entry is namespace, name and type with a space between them. Envelope and Body have no
    // type, so they end in a space, while the arguments have no namespace and start with one.
    EXPECT_EQ(elementos, (QStringList{q("http://schemas.xmlsoap.org/soap/envelope/ Envelope "),
                                      q("http://schemas.xmlsoap.org/soap/envelope/ Body "),
                                      q("urn:U_KVR-IKVRCep ConsultaEndereco "), q(" pHashAut xsd:string"),
                                      q(" endereco xsd:string"), q(" limit xsd:int")}));
}

TEST(SoapEnvelope, ReadsTheStandInsAnswerInOrder) {
    // The order is municipality code, postal code, street, state, city and district. The second
    // entry has no street and an accented city name, to cover an empty member and UTF-8.
    const std::vector<services::CepEntry> dados{
        {q("5002704"), q("79002000"), q("RUA 14 DE JULHO"), q("MS"), q("CAMPO GRANDE"), q("CENTRO")},
        {q("1506138"), q("68550000"), QString(), q("PA"), q("REDENÇÃO"), q("CENTRO")}};
    const CepStructArray lidos =
        soapcep::leRespostaCep(services::soapArrayResponse(q("ConsultaCep"), dados), q("ConsultaCep"));
    ASSERT_EQ(lidos.size(), 2u);
    EXPECT_EQ(lidos[0].cod_munic, q("5002704"));
    EXPECT_EQ(lidos[0].cep, q("79002000"));
    EXPECT_EQ(lidos[0].endereco, q("RUA 14 DE JULHO"));
    EXPECT_EQ(lidos[0].uf, q("MS"));
    EXPECT_EQ(lidos[0].nome_munic, q("CAMPO GRANDE"));
    EXPECT_EQ(lidos[0].bairro, q("CENTRO"));
    EXPECT_EQ(lidos[1].nome_munic, q("REDENÇÃO"));
    EXPECT_TRUE(lidos[1].endereco.isEmpty());
    // An empty array is a valid answer meaning that nothing was found, so it gives an empty list
    // and no error.
    EXPECT_TRUE(
        soapcep::leRespostaCep(services::soapArrayResponse(q("ConsultaCep"), {}), q("ConsultaCep")).empty());
}

// The references are followed in steps: the return points to id0, the array; its item points to
// id1, the struct; and the struct's cep points to id2, which holds the digits. The unknown member
// "extra" is skipped, and a nil street reads as empty.
TEST(SoapEnvelope, ReadsMultiRefEncodingAndNilMembers) {
    // Some SOAP encoders put the array and its structs outside the response and point at them.
    const QByteArray corpo = envelope(
        "<ns1:ConsultaCepResponse xmlns:ns1=\"urn:U_KVR-IKVRCep\"><return "
        "href=\"#id0\"/></ns1:ConsultaCepResponse>"
        "<multiRef id=\"id0\" xsi:type=\"SOAP-ENC:Array\"><item href=\"#id1\"/></multiRef>"
        "<multiRef id=\"id1\"><cod_munic>5003702</cod_munic><cep href=\"#id2\"/><endereco xsi:nil=\"true\"/>"
        "<uf>MS</uf><nome_munic>DOURADOS</nome_munic><bairro>CENTRO</bairro><extra>ignored</extra></multiRef>"
        "<multiRef id=\"id2\">79800001</multiRef>");
    const CepStructArray lidos = soapcep::leRespostaCep(corpo, q("ConsultaCep"));
    // The size is asserted first because the checks below index the first element.
    ASSERT_EQ(lidos.size(), 1u);
    EXPECT_EQ(lidos[0].cep, q("79800001"));
    EXPECT_EQ(lidos[0].nome_munic, q("DOURADOS"));
    EXPECT_TRUE(lidos[0].endereco.isEmpty());
}

TEST(SoapEnvelope, RefusesWhatAHostileOrBrokenServerSends) {
    // The 40 nested elements are well formed and properly closed, so it is the depth that gets
    // them refused and not the syntax.
    QByteArray profundo = "<ns1:ConsultaCepResponse xmlns:ns1=\"urn:U_KVR-IKVRCep\"><return>";
    for (int i = 0; i < 40; ++i) profundo += "<a>";
    for (int i = 0; i < 40; ++i) profundo += "</a>";
    profundo += "</return></ns1:ConsultaCepResponse>";
    // Each answer must be refused for its own reason. The undeclared entity comes without a
    // document type, so it passes that check and fails as malformed XML. The truncated answer is a
    // good one cut at 200 bytes. In the loop, element "a" refers to itself, and following it
    // without a check would not end.
    const struct {
        const char* caso;
        QByteArray corpo;
        const char* mensagem;  // part of the refusal's text
    } casos[] = {
        {"entity expansion", services::entityExpansionResponse(), "declaração de tipo de documento"},
        {"external entity", services::externalEntityResponse(), "declaração de tipo de documento"},
        {"DTD without entities", "<?xml version=\"1.0\"?><!DOCTYPE x>" + envelope(""), "declaração de tipo"},
        {"undeclared entity",
         envelope("<ns1:ConsultaCepResponse xmlns:ns1=\"urn:U_KVR-IKVRCep\"><return>"
                  "<item><cep>&xxe;</cep></item></return></ns1:ConsultaCepResponse>"),
         "malformada"},
        {"SOAP fault", services::soapFault(q("SOAP-ENV:Server"), q("Banco de CEP fora do ar")),
         "Banco de CEP fora do ar"},
        {"other operation's response", services::soapArrayResponse(q("ConsultaEndereco"), {}), "inesperada"},
        {"not SOAP", "<html><body>erro</body></html>", "inesperada"},
        {"not XML", "Service Unavailable", "malformada"},
        {"truncated", services::soapArrayResponse(q("ConsultaCep"), {}).left(200), "malformada"},
        {"empty", QByteArray(), "vazia"},
        {"nesting too deep", envelope(profundo), "aninhamento"},
        {"reference loop",
         envelope("<ns1:ConsultaCepResponse xmlns:ns1=\"urn:U_KVR-IKVRCep\"><return href=\"#a\"/>"
                  "</ns1:ConsultaCepResponse><m id=\"a\" href=\"#a\"/>"),
         "referência inválida"},
    };
    for (const auto& c : casos) {
        const QString erro = erroDeLeitura(c.corpo);
        // Both conditions are needed: the prefix shows that the error was raised for the postal
        // code service, and the fragment shows that the right check caught it. Without the second,
        // an answer refused for some other reason would pass.
        EXPECT_TRUE(erro.startsWith(q("Serviço de CEP: ")) && erro.contains(q(c.mensagem)))
            << c.caso << ": " << erro.toStdString();
    }
}

TEST(SoapEnvelope, DigestIsUpperCaseMd5OfPrefixIdentificationCodeSuffix) {
    // md5("abQUARO123x1234567"), worked out independently.
    EXPECT_EQ(HashAutenticacaoCep({q("ab"), q("x"), q("1234567")}, q("QUARO123")),
              q("AF14476EF7D3EC6FA9AD8E04521DAD67"));
    EXPECT_EQ(HashAutenticacaoCep({q("ab"), q("x"), q("1234567")}, q("QUARO123")),
              services::postalCodeDigest({q("ab"), q("x"), q("1234567")}, q("QUARO123")));
}

}  // namespace
