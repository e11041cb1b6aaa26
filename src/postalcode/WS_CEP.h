#pragma once
// Client of the product's postal code web service, interface IKVRCep: SOAP 1.1 in RPC style with
// SOAP encoding, operations in the namespace "urn:U_KVR-IKVRCep", SOAP action
// "urn:U_KVR-IKVRCep#<operation>", the types CepStruct and CepStructArray in
// "urn:ActionWebService".
//
// Installation settings (see base/InstallationSettings.h; none of them lives in the source):
//   PostalCode/Server            scheme and host (and port) of the service, e.g.
//                                "https://cep.example.com"; the service's path is appended
//   PostalCode/DigestPrefix      the digest's fixed two-character prefix
//   PostalCode/DigestCode        the digest's fixed one-character code
//   PostalCode/DigestSuffix      the digest's fixed seven-character suffix
//   PostalCode/TimeoutMs         whole exchange (default 30 000), ConnectTimeoutMs (default 10 000)
//   PostalCode/MaxResponseBytes  answer size cap (default 4 MiB)
//   PostalCode/CaFile            extra CA certificates (PEM) trusted besides the system's
//
// Every call refuses answers that carry a document type declaration or entity references, and
// raises db::Error for any failure (transport, HTTP status, SOAP fault, unreadable answer). Error
// texts never carry the digest or its parts.

#include "net/Http.h"

#include <QString>
#include <memory>
#include <vector>

namespace quaro {

// One postal code as the service gives it; `cep` is eight digits without hyphen.
struct CepStruct {
    QString cod_munic;
    QString cep;
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};
using CepStructArray = std::vector<CepStruct>;

inline constexpr const char* kCepServicoCaminho = "/WS/ConsultaCepWS.dll/soap/IKVRCep";
inline constexpr const char* kCepServicoNamespace = "urn:U_KVR-IKVRCep";
inline constexpr const char* kCepTiposNamespace = "urn:ActionWebService";

// The service bound to one SOAP address.
class IKVRCep {
public:
    IKVRCep(QString url, net::HttpOptions opcoes);

    // The matching codes (the first one is the code asked for); empty when the code is unknown.
    CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo);
    // At most `limit` codes matching the address parts.
    CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                    const QString& nome_munic, const QString& uf, int limit,
                                    const QString& pInfo);

    const QString& url() const { return url_; }
    const net::HttpOptions& opcoes() const { return opcoes_; }

private:
    struct Argumento;
    CepStructArray chama(const QString& operacao, const std::vector<Argumento>& argumentos);

    QString url_;
    net::HttpOptions opcoes_;
};

// A new binding of the service at the address of the installation settings. Throws db::Error when
// the address is missing or is not an http(s) address. A call the user gives up in the wait window
// (which says `aguardando`) throws ServiceCallCancelled.
std::unique_ptr<IKVRCep> ObtemServicoCep();
std::unique_ptr<IKVRCep> ObtemServicoCep(const QString& aguardando);

// The caller's identification at the service: the session's database name in upper case followed
// by the digits of the current company's CNPJ; empty when the company is not found.
QString IdentificacaoBanco();
// Session description sent with every call: server host, client host, database, operating-system
// user and database user.
QString InformacaoSessao();

// The three fixed parts of the authentication digest.
struct PartesHashCep {
    QString prefixo;  // two characters
    QString codigo;   // one character
    QString sufixo;   // seven characters
};
// The parts from the installation settings; throws db::Error (naming no value) when one is
// missing or has the wrong length.
PartesHashCep LePartesHashCep();
// MD5 of prefix + identification + code + suffix (UTF-8), as 32 upper-case hexadecimal digits.
QString HashAutenticacaoCep(const PartesHashCep& partes, const QString& identificacao);
// The digest of this session: the settings' parts around IdentificacaoBanco().
QString HashAutenticacaoCep();

}  // namespace quaro
