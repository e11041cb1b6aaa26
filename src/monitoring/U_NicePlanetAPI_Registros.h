#pragma once
// Records the monitoring service client returns and the method enumeration of its exchanges.
// Members carry text as the service sends it; dates hold the zero date and time (30 December
// 1899, 00:00) when the service gave none.

#include "net/Json.h"

#include <QDateTime>
#include <QString>

namespace quaro {

// HTTP method of a JSON exchange; the request line carries the member's name.
enum class tMetodo { POST, GET, PUT };

// Result of an authentication. Never holds the password or the token in its copies.
struct TAutenticacao {
    QString status;    // "Autenticado" when a token was obtained
    QString smessage;  // the service's "message" when it refused
    QString token;
    QString jsonEnviado;  // request sent, without the "senha" member
    QString jsonRetorno;  // response received, without the "X-Token" member
};

// One row of the integration log.
struct TResultado {
    QString jsonEnvio;
    QString jsonRetorno;
    QString mensagemRetorno;
    QString situacaoIntegracao;  // "Executada", "Falha" or "Falha na Execução"
    QString chave;
};

struct TPecuarista {
    QString idPecuarista;
    QString status;
};

struct TArquivo {
    QString idArquivo;
    QString url;
    QString status;
};

struct TPropriedade {
    QString idPropriedade;
    TPecuarista pecuarista;
    QString idVinculo;
    QString status;
    QString jsonEnvio;
    QString jsonRetorno;
};

struct TNFe {
    QString idNFe;
    QString status;
};

struct TGTA {
    QString idGTA;
    QString status;
};

struct TVinculo {
    QString idVinculo;
    QString status;
};

struct TMonitoramento {
    QString idSolicitacao;
    QDateTime data_solicitacao = net::json::zeroDateTime();
    QString parecer;
    QString status_solicitacao;
    QString status_solicitacao_descricao;
    QDateTime data_conclusao = net::json::zeroDateTime();
    QString status_servico;
    QString status_monitoramento;
    QString status_monitoramento_descricao;
    QString smessage;
    QString monitoramento;
    QString bioma;
    QString latitude;
    QString longitude;
    QString coordenadas_alteradas;
    QString tipo_monitoramento;
    QDateTime data_monitoramento = net::json::zeroDateTime();
    QString analista;
    QString anotacoes;
    QString status;
    QString latitudeDecimal;
    QString longitudeDecimal;
    QString id_smba;
    QString nao_teve_comercializacao;
    QDateTime data_cadastro_partida = net::json::zeroDateTime();
    QString user_alteracao_partida;
    QString blockChainHash;
    QString analise_cartografica_complemento;
    QString analise_cartografica_parecer;
    QString pdf;
    // Beside the service's members: the user gave the wait up, and whether a new request went out
    // without its answer arriving (cancelled or cut off), so the service may hold it under a number
    // the registry does not know yet.
    bool cancelado = false;
    bool semResposta = false;
};

}  // namespace quaro
