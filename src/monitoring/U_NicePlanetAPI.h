#pragma once
// Client of the outside socio-environmental monitoring service (NicePlanet / SMGEO). One client
// serves one user action: it is created, runs one operation and is destroyed. Every operation
// authenticates anew, looks its resource up in the integration settings of the database, runs its
// exchange(s) over HTTPS and writes one integration log row per exchange.
//
// The integration data module (the log statement) belongs to each client rather than to the
// module, so clients do not depend on one another. Passwords and tokens never reach a log row, a
// record, an exception text or a message.

#include "monitoring/U_DMBravennaAPI.h"
#include "monitoring/U_NicePlanetAPI_Registros.h"
#include "net/Http.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace db {
class Connection;
class Query;
}  // namespace db

namespace quaro {

// A failure of the client, carrying the message the caller logs, shows or stores. A transport
// failure the clerk can act on (no connection, time-out, certificate refused, name not found) also
// carries a sentence for the clerk, a source text of the client's translation context; the
// message then keeps the transfer library's own text for the log.
class FalhaNicePlanet : public std::runtime_error {
public:
    explicit FalhaNicePlanet(const QString& message, const char* frase = nullptr)
        : std::runtime_error(message.toStdString()), message_(message), frase_(frase) {}
    const QString& message() const noexcept { return message_; }
    // The sentence for the clerk (Portuguese source text), or nullptr.
    const char* frase() const noexcept { return frase_; }
    // What the clerk reads: the sentence in the window's language, otherwise the message.
    QString paraUsuario() const;
    // What a request row keeps: the sentence in Portuguese, otherwise the message.
    QString paraRegistro() const { return frase_ != nullptr ? QString::fromUtf8(frase_) : message_; }

private:
    QString message_;
    const char* frase_;
};

class tNicePlanetAPI {
public:
    // Create: binds the client to the module's connection and loads the 'SMGEO' row.
    explicit tNicePlanetAPI(db::Connection& dataBase);
    // Destroy: releases the lookup query and the integration data module.
    virtual ~tNicePlanetAPI();
    tNicePlanetAPI(const tNicePlanetAPI&) = delete;
    tNicePlanetAPI& operator=(const tNicePlanetAPI&) = delete;

    TAutenticacao autenticacao(const QString& chave, const QString& prefixo);

    // Registration operations: the first argument is the caller's key of the record (empty:
    // nothing is sent); jsonEnvio is sent unchanged; jsonRetorno receives the answer or an error
    // object. They report every failure in the result (a failing log statement aside).
    TPecuarista inserirPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                  QString& jsonRetorno);
    TPecuarista alterarPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                  QString& jsonRetorno);
    TPropriedade inserirPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                    QString& jsonRetorno);
    TPropriedade alterarPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                    QString& jsonRetorno);
    TVinculo inserirVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno);
    TVinculo alterarVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno);
    TNFe inserirNFe(const QString& idNFe, const QString& jsonEnvio, QString& jsonRetorno);
    TNFe alterarNFe(const QString& idNFE, const QString& jsonEnvio, QString& jsonRetorno);
    TGTA inserirGTA(const QString& idGTA, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo inserirArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                      QString& jsonRetorno);
    TArquivo alterarArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                      QString& jsonRetorno);
    TArquivo inserirArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                       QString& jsonRetorno);
    TArquivo alterarArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                       QString& jsonRetorno);

    // Lookups of the service's identifiers. The online ones may raise FalhaNicePlanet,
    // net::json::Error or db::Error; the offline ones raise on keys that are not numbers.
    TPecuarista listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado);
    TPropriedade listarPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                   const QString& tokenMonitoramento);
    TPecuarista listarPecuaristaOffline(const QString& id_ordem_compra_gado,
                                        const QString& id_propriedade_rural);
    TPropriedade listarPropriedadeOffline(const QString& id_ordem_compra_gado,
                                          const QString& id_propriedade_rural);

    // Files a new monitoring request (idSolicitacao empty) or consults one. Never raises, except
    // when the log statement fails. A wait the user gave up ends as a failure with `cancelado` set
    // and no message box.
    TMonitoramento obterMonitoramento(const QString& car, const QString& unidade_origem,
                                      const QString& id_ordem_compra_gado, const QString& idSolicitacao,
                                      bool exibirMensagem, const QString& prioridade,
                                      const QString& observacao, const QString& id_propriedade_rural);

    // The keys of the monitoring requests the service holds for the property, newest first: how a
    // request whose answer never arrived is found again. Raises FalhaNicePlanet on a failure and
    // ServiceCallCancelled when the user gives the wait up.
    QStringList solicitacoesDaPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                          const QString& id_propriedade_rural);

    static constexpr const char* kContexto = "tNicePlanetAPI";  // translation context of its texts

private:
    enum class Regra { A, B, C, D };
    enum class Troca { JsonPost, JsonPut, Arquivo };
    struct Cadastro;
    struct ResultadoCadastro {
        QString id, url, status;
    };

    void carregarConfiguracao(int idIntegracaoApi);
    // What the wait window says while the next exchanges run (a source text of kContexto).
    void aguardando(const char* texto);
    bool buscarRecurso(const QString& nomeRecurso);
    QString executarRequisicao(const QString& url, const QString& body, const QString& token, tMetodo metodo);
    QString executarRequisicaoArquivo(const QString& url, const QString& body, const QString& token);
    // The body of a successful exchange, otherwise empty with the failure kept; a wait the user
    // gave up raises ServiceCallCancelled.
    QString respostaDe(const net::HttpResponse& response);
    void gravarLog(const QString& chave, const QString& identificador, const TResultado& resultado,
                   double idIntegracaoRecurso);

    ResultadoCadastro executarCadastro(const Cadastro& cadastro, const QString& chave,
                                       const QString& jsonEnvio, QString& jsonRetorno);
    void aplicarRegra(Regra regra, const QString& resposta, ResultadoCadastro& resultado);
    void consultarSolicitacao(TMonitoramento& monitoramento, TResultado& entrada, const QString& token,
                              const QString& idSolicitacao, const QString& id_ordem_compra_gado);
    void lerMonitoramento(TMonitoramento& monitoramento, TResultado& entrada, const QString& token);
    void novaSolicitacao(TMonitoramento& monitoramento, TResultado& entrada, const QString& token,
                         const QString& unidade_origem, const QString& id_ordem_compra_gado,
                         const QString& prioridade, const QString& observacao,
                         const QString& id_propriedade_rural, const QString& car);

    // An answer read as an object or a list; an empty answer after a failed exchange fails with
    // the exchange's own failure text.
    net::json::Value lerObjeto(const QString& resposta) const;
    net::json::Value lerLista(const QString& resposta) const;
    // The text of any failure, with every secret this client knows blotted out.
    QString mensagemDe(const std::exception& failure) const;
    // The clerk's sentence of a failure (a source text of kContexto), or nullptr.
    static const char* fraseDe(const std::exception& failure);
    QString semSegredos(QString text) const;
    void guardarSegredo(const QString& secret);

    db::Connection& FDataBase;
    QString FHost;
    QString FUsuario;
    QString FSenha;
    QString FDominio;
    QString FServicoHost;
    qint32 FServicoIdRecurso = 0;
    QString SQLBuscaRecurso;
    std::unique_ptr<db::Query> QBuscaRecurso;
    std::unique_ptr<TDMBravennaAPI> DMBravennaAPI;

    net::HttpOptions FOpcoesHttp;
    QString FFalhaUltimaTroca;  // transport failure of the last exchange, empty when it succeeded
    const char* FFraseUltimaTroca = nullptr;  // its sentence for the clerk, when it has one
    // The last exchange's request went out but its answer was lost (cancelled, cut off, timed out):
    // the service may have acted on it.
    bool FRespostaPerdida = false;
    QSet<QString> FSegredos;  // passwords loaded and tokens received during this client's life
};

}  // namespace quaro
