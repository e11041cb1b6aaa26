// Insert and alter operations: send the caller's JSON unchanged, read the answer by the rule of
// the operation, log the exchange. Every failure ends in the result.

#include "U_NicePlanetAPI.h"

#include "base/SharedHelpers.h"
#include "net/Json.h"
#include "net/TextHelpers.h"

namespace quaro {

namespace json = net::json;

// What sets one registration operation apart from the others, as plain constants. Each public
// insert or alter method fills one and passes it to executarCadastro, which authenticates, finds
// the resource, sends the JSON, has aplicarRegra read the answer and writes the log row. A new
// operation therefore needs a new set of values, and new code only if its answer has another
// shape.
struct tNicePlanetAPI::Cadastro {
    // Also handed to autenticacao. In the log it is joined to the key with a blank: "PEC" and key
    // 15 give "PEC 15".
    const char* prefixo;
    const char* recurso;
    Troca troca;
    // Set for the NFe and GTA operations; the others read the answer as it arrived.
    bool cortarResposta;
    Regra regra;
    // Brings its own separator, because the key is appended directly: "NFe - " and 15 give "NFe -
    // 15".
    const char* rotulo;
    // Makes the caller's key the result id, since the rule used for alterations reads no id from
    // the answer.
    bool alteracao;
};

namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

const QString kSucesso = QStringLiteral("Operação realizada com sucesso!");

}  // namespace

// Everything that can fail before the log runs inside the try, and the handler turns a failure
// into a status text. The tail after it serves both outcomes, so a failed operation is logged in
// the same way as a good one.
tNicePlanetAPI::ResultadoCadastro tNicePlanetAPI::executarCadastro(const Cadastro& cadastro,
                                                                   const QString& chave,
                                                                   const QString& jsonEnvio,
                                                                   QString& jsonRetorno) {
    ResultadoCadastro resultado;
    // Filled step by step, so that the handler finds whatever had been sent and received up to the
    // failure.
    TResultado entrada;
    const QString prefixo = s(cadastro.prefixo);
    try {
        // Checked first so that an empty text costs no exchange. On a fresh client
        // FServicoIdRecurso is still 0 at this point, so this failure reaches the caller but
        // leaves no log row.
        if (jsonEnvio.isEmpty())
            throw FalhaNicePlanet(QStringLiteral("JSON de Envio está vazio."));
        // Regra::D leaves the id alone, so an alteration of key 15 returns 15 on success. The
        // handler clears it again on failure.
        if (cadastro.alteracao)
            resultado.id = chave;
        const TAutenticacao autenticado = autenticacao(chave, prefixo);
        // An empty token is how a failed authentication shows itself. The row then keeps the
        // authentication's own request and answer, because the caller's JSON was never sent.
        if (autenticado.token.isEmpty()) {
            entrada.jsonEnvio = autenticado.jsonEnviado;
            entrada.jsonRetorno = autenticado.jsonRetorno;
            throw FalhaNicePlanet(autenticado.smessage);
        }
        QString resposta;
        // With an empty key the client has authenticated but looks up and sends nothing. The
        // operation still counts as executed, and id, status and answer stay empty for an insert.
        if (!chave.isEmpty()) {
            // Has to stand between authentication and exchange: lookups share FServicoHost and
            // FServicoIdRecurso, and the last one decides both the address used here and the
            // resource the log row is booked on.
            buscarRecurso(s(cadastro.recurso));
            // Set before sending, so that a failure in the exchange or in the rule is still logged
            // with the request that caused it.
            entrada.jsonEnvio = jsonEnvio;
            switch (cadastro.troca) {
                case Troca::JsonPost:
                    resposta = executarRequisicao(FServicoHost, jsonEnvio, autenticado.token, tMetodo::POST);
                    break;
                case Troca::JsonPut:
                    resposta = executarRequisicao(FServicoHost, jsonEnvio, autenticado.token, tMetodo::PUT);
                    break;
                case Troca::Arquivo:
                    resposta = executarRequisicaoArquivo(FServicoHost, jsonEnvio, autenticado.token);
                    break;
            }
            // Cut before it is stored, so the rule, the log and the caller work on the same text.
            if (cadastro.cortarResposta)
                resposta = net::AteUltimaChave(resposta);
            // Stored before the rule is applied: if the rule rejects the answer, the handler sees
            // a text here and keeps the service's own words.
            entrada.jsonRetorno = resposta;
            aplicarRegra(cadastro.regra, resposta, resultado);
        }
        // Repeated for the path with an empty key, which skipped the block above.
        entrada.jsonEnvio = jsonEnvio;
        entrada.jsonRetorno = resposta;
        entrada.mensagemRetorno = kSucesso;
        entrada.situacaoIntegracao = QStringLiteral("Executada");
    } catch (const std::exception& failure) {
        const QString mensagem = mensagemDe(failure);
        // The id may already be set, by an alteration or by a rule that failed halfway. Clearing
        // it lets callers take an empty id as the sign of failure.
        resultado.id.clear();
        resultado.url.clear();
        // On failure the status holds the error text; after a successful insert by Regra::B it can
        // hold the service's own status. It has to be read together with the id.
        resultado.status = mensagem;
        entrada.situacaoIntegracao = QStringLiteral("Falha");
        entrada.mensagemRetorno = mensagem;
        // An error object is made up only when there is no answer to show, for example after a
        // lookup failure.
        if (entrada.jsonRetorno.isEmpty())
            entrada.jsonRetorno = net::JSONErro(mensagem);
    }
    jsonRetorno = semSegredos(entrada.jsonRetorno);
    // Id 0 means no resource was found, so there is nothing to book the row on. The call stands
    // outside the try: a failing log statement reaches the caller, after jsonRetorno has been set.
    if (FServicoIdRecurso != 0)
        gravarLog(prefixo + QLatin1Char(' ') + chave, s(cadastro.rotulo) + chave, entrada, FServicoIdRecurso);
    return resultado;
}

// Reads the answer once and then fills the result or raises, which executarCadastro turns into a
// status. Reading comes first, so after a failed exchange the transport's own failure text is
// reported rather than a complaint about missing members.
void tNicePlanetAPI::aplicarRegra(Regra regra, const QString& resposta, ResultadoCadastro& resultado) {
    const json::Value objeto = lerObjeto(resposta);
    const bool erro = json::booleanMember(objeto, QStringLiteral("error"));
    const json::Value* dados = json::member(objeto, QStringLiteral("dados"));
    // The message is read only when the failure is raised, so a good answer need not have one.
    const auto falhar = [&] { throw FalhaNicePlanet(json::stringMember(objeto, QStringLiteral("message"))); };
    // The service sends this id as a number while the result keeps text: 482 becomes "482".
    const auto insertId = [](const json::Value& origem) {
        return QString::number(json::integerMember(origem, QStringLiteral("insert_id")));
    };
    switch (regra) {
        // Takes the id from the top level and leaves the status empty. An answer flagged as an
        // error fails even if it carries "dados".
        case Regra::A:
            if (erro)
                falhar();
            resultado.id = insertId(objeto);
            break;
        case Regra::B:
            // An error flag alone is not decisive here. With error true and "dados" holding one
            // entry with id "31", the result is 31 and no failure; with error true and no "dados",
            // the service's message is raised.
            if (erro && !dados)
                falhar();
            if (dados) {
                // The service already knows the record and answers with it.
                if (!dados->is_array())
                    throw json::Error(QStringLiteral("Membro \"dados\" deveria ser lista."));
                // An empty list gives no element, and the test below must come before the pointer
                // is used.
                const json::Value* primeiro = json::element(*dados, 0);
                if (!primeiro)
                    throw json::Error(QStringLiteral("Membro \"dados\" é uma lista vazia."));
                resultado.id = json::stringMember(*primeiro, QStringLiteral("id"));
                resultado.status = json::stringMember(*primeiro, QStringLiteral("status"));
            } else {
                resultado.id = insertId(objeto);
            }
            break;
        case Regra::C: {
            if (erro)
                falhar();
            // Tested before the object is chosen, because the reads below expect named members and
            // a list has none.
            if (dados && !dados->is_object())
                throw json::Error(QStringLiteral("Membro \"dados\" deveria ser objeto."));
            // Both members come from the same object: the nested one if present, otherwise the
            // answer itself.
            const json::Value& origem = dados ? *dados : objeto;
            resultado.id = insertId(origem);
            // Backslashes left in the address after the JSON was read are dropped, so "a\/b"
            // becomes "a/b".
            resultado.url =
                SubstituiTexto(json::stringMember(origem, QStringLiteral("url")), QStringLiteral("\\"), {});
            break;
        }
        // Only the error flag counts. The id keeps the caller's key and the url stays empty.
        case Regra::D:
            if (erro)
                falhar();
            break;
    }
}

// Each operation: log prefix, resource, exchange, answer cut, answer rule, log label, alter.

TPecuarista tNicePlanetAPI::inserirPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                              QString& jsonRetorno) {
    // Regra::B makes a repeated insert harmless for the caller: a producer the service already
    // holds comes back with its existing id and status.
    const auto r = executarCadastro(
        Cadastro{"PEC", "pecuarista_novo", Troca::JsonPost, false, Regra::B, "Pecuarista - ", false},
        idPecuarista, jsonEnvio, jsonRetorno);
    return {r.id, r.status};
}

TPecuarista tNicePlanetAPI::alterarPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                              QString& jsonRetorno) {
    // On success the id is the caller's key, not one from the service, and the status is empty.
    const auto r = executarCadastro(
        Cadastro{"PEC", "pecuarista_editar", Troca::JsonPut, false, Regra::D, "Pecuarista - ", true},
        idPecuarista, jsonEnvio, jsonRetorno);
    return {r.id, r.status};
}

TPropriedade tNicePlanetAPI::inserirPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                                QString& jsonRetorno) {
    const auto r = executarCadastro(
        Cadastro{"PRO", "propriedade_nova", Troca::JsonPost, false, Regra::B, "Propriedade - ", false},
        idPropriedade, jsonEnvio, jsonRetorno);
    // Filled by name because this record has further members, which the registration leaves at
    // their defaults.
    TPropriedade propriedade;
    propriedade.idPropriedade = r.id;
    propriedade.status = r.status;
    return propriedade;
}

TPropriedade tNicePlanetAPI::alterarPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                                QString& jsonRetorno) {
    const auto r = executarCadastro(
        Cadastro{"PRO", "propriedade_editar", Troca::JsonPut, false, Regra::D, "Propriedade - ", true},
        idPropriedade, jsonEnvio, jsonRetorno);
    TPropriedade propriedade;
    propriedade.idPropriedade = r.id;
    propriedade.status = r.status;
    return propriedade;
}

TVinculo tNicePlanetAPI::inserirVinculo(const QString& idVinculo, const QString& jsonEnvio,
                                        QString& jsonRetorno) {
    const auto r = executarCadastro(
        Cadastro{"VCL", "vinculo_novo", Troca::JsonPost, false, Regra::B, "Vinculo - ", false}, idVinculo,
        jsonEnvio, jsonRetorno);
    return {r.id, r.status};
}

TVinculo tNicePlanetAPI::alterarVinculo(const QString& idVinculo, const QString& jsonEnvio,
                                        QString& jsonRetorno) {
    const auto r = executarCadastro(
        Cadastro{"VCL", "vinculo_editar", Troca::JsonPut, false, Regra::D, "Vinculo - ", true}, idVinculo,
        jsonEnvio, jsonRetorno);
    return {r.id, r.status};
}

TNFe tNicePlanetAPI::inserirNFe(const QString& idNFe, const QString& jsonEnvio, QString& jsonRetorno) {
    // Unlike the producer, property and link inserts this one uses Regra::A, so a duplicate the
    // service flags as an error ends as a failure with its message.
    const auto r =
        executarCadastro(Cadastro{"NFe", "nfe_nova", Troca::JsonPost, true, Regra::A, "NFe - ", false}, idNFe,
                         jsonEnvio, jsonRetorno);
    return {r.id, r.status};
}

TNFe tNicePlanetAPI::alterarNFe(const QString& idNFE, const QString& jsonEnvio, QString& jsonRetorno) {
    const auto r =
        executarCadastro(Cadastro{"NFe", "nfe_editar", Troca::JsonPut, true, Regra::D, "NFe - ", true}, idNFE,
                         jsonEnvio, jsonRetorno);
    return {r.id, r.status};
}

TGTA tNicePlanetAPI::inserirGTA(const QString& idGTA, const QString& jsonEnvio, QString& jsonRetorno) {
    const auto r =
        executarCadastro(Cadastro{"GTA", "gta_nova", Troca::JsonPost, true, Regra::A, "GTA - ", false}, idGTA,
                         jsonEnvio, jsonRetorno);
    return {r.id, r.status};
}

TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                                  QString& jsonRetorno) {
    // The file inserts go through executarRequisicaoArquivo and are the operations whose result
    // carries an address.
    const auto r = executarCadastro(Cadastro{"APC", "pecuarista_files_novo", Troca::Arquivo, false, Regra::C,
                                             "Arquivo Pecuarista - ", false},
                                    idArquivo, jsonEnvio, jsonRetorno);
    return {r.id, r.url, r.status};
}

TArquivo tNicePlanetAPI::alterarArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                                  QString& jsonRetorno) {
    // Alterations of a file travel as ordinary JSON by PUT. No address is read from the answer, so
    // an empty url here does not mean failure; the id tells that.
    const auto r = executarCadastro(Cadastro{"APC", "pecuarista_files_editar", Troca::JsonPut, false,
                                             Regra::D, "Arquivo Pecuarista - ", true},
                                    idArquivo, jsonEnvio, jsonRetorno);
    return {r.id, r.url, r.status};
}

TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                                   QString& jsonRetorno) {
    const auto r = executarCadastro(Cadastro{"APR", "propriedade_files_novo", Troca::Arquivo, false, Regra::C,
                                             "Arquivo Propriedade - ", false},
                                    idArquivo, jsonEnvio, jsonRetorno);
    return {r.id, r.url, r.status};
}

// The service's own log label of this operation reads "Proprietario"; kept so existing log
// searches keep finding these rows.
TArquivo tNicePlanetAPI::alterarArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                                   QString& jsonRetorno) {
    const auto r = executarCadastro(Cadastro{"APR", "propriedade_files_editar", Troca::JsonPut, false,
                                             Regra::D, "Arquivo Proprietario - ", true},
                                    idArquivo, jsonEnvio, jsonRetorno);
    return {r.id, r.url, r.status};
}

}  // namespace quaro
