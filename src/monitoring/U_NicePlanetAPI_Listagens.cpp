// Lookups of the service's identifiers: the producer and property searches at the service and the
// two offline lookups in the product's own tables.

#include "U_NicePlanetAPI.h"

#include "db/Connection.h"
#include "db/Formats.h"
#include "db/Query.h"
#include "net/Json.h"

namespace quaro {

namespace json = net::json;

namespace {

// A key given as decimal text; anything else (empty text included) is a conversion failure.
double numero(const QString& text) {
    // Raises before a query is opened, so a key such as "12x" never reaches the database. The
    // message quotes the text as it was given.
    const auto value = db::parseNumber(text);
    if (!value)
        throw FalhaNicePlanet(QStringLiteral("'%1' não é um valor numérico válido").arg(text));
    return *value;
}

// Order 15 gives "OC 15" here and "Ordem Compra Gado - 15" below. The lookups in this namespace
// share both helpers, so the log rows of one order can be found under the same key.
QString chaveOC(const QString& id) {
    return QStringLiteral("OC ") + id;
}
QString identificadorOC(const QString& id) {
    return QStringLiteral("Ordem Compra Gado - ") + id;
}

}  // namespace

// Expected refusals come back as an empty id: no tax number, no token, a producer the service does
// not know, or an error object. Other failures are raised, and then the log row at the end is not
// written.
TPecuarista tNicePlanetAPI::listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado) {
    TPecuarista pecuarista;
    // Answered without an exchange. listarPropriedade relies on this when its query finds no tax
    // number.
    if (cpf.isEmpty()) {
        pecuarista.status = QStringLiteral("CPF não Informado");
        return pecuarista;
    }
    const TAutenticacao autenticado = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    // The authentication's message becomes the status, and this method writes no row of its own.
    if (autenticado.token.isEmpty()) {
        pecuarista.status = autenticado.smessage;
        return pecuarista;
    }
    // Comes after the authentication because the address and the resource id are shared by
    // lookups; the last one counts.
    buscarRecurso(QStringLiteral("pecuarista"));
    const QString pedido = json::ObjectWriter().addString(QStringLiteral("cpf"), cpf).text();
    const QString resposta = executarRequisicao(FServicoHost, pedido, autenticado.token, tMetodo::POST);
    TResultado entrada;
    entrada.jsonEnvio = pedido;
    entrada.jsonRetorno = resposta;
    // Compared without regard to case, before the text is read as JSON, because a bare false is
    // neither a list nor an object. The result's status stays empty in this case; only the log row
    // has the message.
    if (resposta.toUpper() == QStringLiteral("FALSE")) {
        // The service's way of saying it does not know the producer.
        entrada.situacaoIntegracao = QStringLiteral("Falha na Execução");
        entrada.mensagemRetorno = QStringLiteral("Pecuarista não localizado!");
    } else {
        // A list is the normal answer and its first entry is taken. If the service sends an object
        // instead, the mismatch leads to the handler, which reads the same text again as an error
        // object. An empty list raises a plain json::Error, which the handler does not catch.
        try {
            const json::Value lista = lerLista(resposta);
            const json::Value* primeiro = json::element(lista, 0);
            if (!primeiro)
                throw json::Error(QStringLiteral("Lista de pecuaristas vazia."));
            pecuarista.idPecuarista = json::stringMember(*primeiro, QStringLiteral("id"));
            pecuarista.status = json::stringMember(*primeiro, QStringLiteral("status"));
            entrada.situacaoIntegracao = QStringLiteral("Executada");
        } catch (const json::KindMismatch&) {
            const json::Value objeto = json::readObject(resposta);
            // For the message "X" the status reads "Listar Pecuarista - X - CPF: " followed by the
            // number searched for.
            pecuarista.status = QStringLiteral("Listar Pecuarista - ") +
                                json::stringMember(objeto, QStringLiteral("message")) +
                                QStringLiteral(" - CPF: ") + cpf;
            entrada.situacaoIntegracao = QStringLiteral("Falha na Execução");
        }
    }
    // The unknown producer, the list and the error object all meet here, so each of them leaves a
    // row.
    gravarLog(chaveOC(id_ordem_compra_gado), identificadorOC(id_ordem_compra_gado), entrada,
              FServicoIdRecurso);
    return pecuarista;
}

// Finds the property first, then its producer by tax number, and as a last resort the producer
// through the property's links. A property that cannot be found raises, while a producer that
// cannot be found only leaves its id empty. Up to three exchanges of its own kind are logged one
// by one, besides the authentications.
TPropriedade tNicePlanetAPI::listarPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                               const QString& tokenMonitoramento) {
    TPropriedade propriedade;
    QString token = tokenMonitoramento;
    // A caller that has already authenticated passes its token and saves an exchange. The producer
    // search below authenticates for itself in either case.
    if (token.isEmpty()) {
        const TAutenticacao autenticado = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        token = autenticado.token;
        if (token.isEmpty()) {
            propriedade.status = autenticado.smessage;
            return propriedade;
        }
    }
    buscarRecurso(QStringLiteral("propriedade"));
    const QString pedido = json::ObjectWriter().addString(QStringLiteral("car"), car).text();
    const QString resposta = executarRequisicao(FServicoHost, pedido, token, tMetodo::POST);
    // In contrast to the producer search this answer is raised, and before the log call, so no row
    // is written for it.
    if (resposta.toUpper() == QStringLiteral("FALSE"))
        throw FalhaNicePlanet(QStringLiteral("Propriedade não encontrada para o car ") + car +
                              QStringLiteral("! Por forvor verifique"));
    {
        // An error object from the service is not turned into a status here: the failure to read
        // it as a list goes to the caller.
        const json::Value lista = lerLista(resposta);
        const json::Value* primeiro = json::element(lista, 0);
        if (!primeiro)
            throw json::Error(QStringLiteral("Lista de propriedades vazia."));
        propriedade.idPropriedade = json::stringMember(*primeiro, QStringLiteral("id"));
        propriedade.status = json::stringMember(*primeiro, QStringLiteral("status"));
    }
    // The caller receives the request and answer of this search only, not those of the producer or
    // link searches that follow.
    propriedade.jsonEnvio = pedido;
    propriedade.jsonRetorno = resposta;
    TResultado entrada;
    entrada.jsonEnvio = pedido;
    entrada.jsonRetorno = resposta;
    entrada.situacaoIntegracao = QStringLiteral("Executada");
    // Must be written before the steps below: the producer search looks up another resource and
    // changes FServicoIdRecurso, and the row would be booked on that one.
    gravarLog(chaveOC(id_ordem_compra_gado), identificadorOC(id_ordem_compra_gado), entrada,
              FServicoIdRecurso);

    // The producer's tax number: its own wins over the entity's; more than 14 characters is a CNPJ.
    QString cpf;
    {
        // The property has to belong to the entity that owns the order, and that entity must have
        // a producer record. If one of these does not hold there is no row, cpf stays empty and
        // the producer search returns "CPF não Informado". The block ends the query's life before
        // further queries and exchanges start.
        db::Query q(nullptr, FDataBase.alias());
        q.setSql(QStringList{
            QStringLiteral(" Select case when length(nvl(pe.cpf_cnpj,e.cpf_cnpj)) > 14 then "
                           "quaro.formata_cnpj(quaro.so_numero(nvl(pe.cpf_cnpj,e.cpf_cnpj))) "),
            QStringLiteral(
                "     else quaro.formata_cpf(quaro.so_numero(nvl(pe.cpf_cnpj,e.cpf_cnpj))) end cpf "),
            QStringLiteral("  from quaro_pec.ordem_compra_gado o,"),
            QStringLiteral("       quaro_ven.entidade e ,"),
            QStringLiteral("       quaro_pec.propriedade_rural p ,"),
            QStringLiteral("       quaro_pec.pecuarista pe"),
            QStringLiteral(" where e.id_entidade = p.id_entidade"),
            QStringLiteral("   and o.id_entidade_proprietario = e.id_entidade"),
            QStringLiteral("   and pe.id_entidade = p.id_entidade"),
            QStringLiteral("   and p.numero_car  = :numero_car"),
            QStringLiteral("   and o.id_ordem_compra_gado = :id_ordem_compra_gado")});
        q.setParam(QStringLiteral("numero_car"), car);
        // The order key is bound as a number, so a text that is not one raises here, after the
        // property search has been sent and logged.
        q.setParam(QStringLiteral("id_ordem_compra_gado"), numero(id_ordem_compra_gado));
        q.open();
        if (!q.isEmpty())
            cpf = q.fieldByName(QStringLiteral("cpf")).asString();
    }
    propriedade.pecuarista = listarPecuarista(cpf, id_ordem_compra_gado);

    // Covers an absent tax number, a failed authentication and an unknown producer alike. The
    // status of the failed search is left in place even when the links supply an id, so callers
    // should judge by the id.
    if (propriedade.pecuarista.idPecuarista.isEmpty()) {
        // Needed again because the producer search may have moved the shared address to its own
        // resource.
        buscarRecurso(QStringLiteral("vinculos"));
        // For property 31 the address ends in "/31". The suffix cannot pile up, since a successful
        // buscarRecurso builds the address from FHost anew.
        FServicoHost = FServicoHost + QLatin1Char('/') + propriedade.idPropriedade;
        const QString vinculos = executarRequisicao(FServicoHost, QString(), token, tMetodo::GET);
        TResultado consulta;
        // A GET has no body, so the log keeps the part of the address that identifies the request.
        consulta.jsonEnvio = QLatin1Char('/') + propriedade.idPropriedade;
        consulta.jsonRetorno = vinculos;
        // An empty answer is the sign of a failed exchange. It is logged with the transport's text
        // instead of being raised, and the property is returned without a producer id.
        if (!vinculos.isEmpty()) {
            const json::Value lista = lerLista(vinculos);
            for (const json::Value& vinculo : lista) {
                // The first link that names this property wins. If none does, the exchange still
                // counts as executed and the producer id stays empty.
                if (json::stringMember(vinculo, QStringLiteral("propriedade")) == propriedade.idPropriedade) {
                    propriedade.pecuarista.idPecuarista =
                        json::stringMember(vinculo, QStringLiteral("pecuarista"));
                    break;
                }
            }
            consulta.situacaoIntegracao = QStringLiteral("Executada");
        } else {
            consulta.situacaoIntegracao = QStringLiteral("Falha na Execução");
            consulta.mensagemRetorno = FFalhaUltimaTroca;
        }
        gravarLog(chaveOC(id_ordem_compra_gado), identificadorOC(id_ordem_compra_gado), consulta,
                  FServicoIdRecurso);
    }
    return propriedade;
}

// Answers from the product's tables alone: no authentication, no exchange and no log row.
TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const QString& id_ordem_compra_gado,
                                                    const QString& id_propriedade_rural) {
    // Both keys are converted before the query, so both must be numbers even though a match on one
    // of them would be enough.
    const double ordem = numero(id_ordem_compra_gado);
    const double propriedade = numero(id_propriedade_rural);
    TPecuarista pecuarista;
    db::Query q(nullptr, FDataBase.alias());
    // One half reaches the producer through the owner of the order, the other through the entity
    // of the property, and either may supply the row. Producers without an integration id are
    // filtered out, so a producer never registered with the service counts as not found.
    q.setSql(QStringList{QStringLiteral(" SELECT P.ID_INTEGRACAO "),
                         QStringLiteral("   FROM QUARO_PEC.ORDEM_COMPRA_GADO OC, "),
                         QStringLiteral("        QUARO_PEC.PECUARISTA P "),
                         QStringLiteral("  WHERE P.ID_INTEGRACAO IS NOT NULL "),
                         QStringLiteral("    AND P.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO "),
                         QStringLiteral("    AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO "),
                         QStringLiteral("  UNION ALL "), QStringLiteral(" SELECT P.ID_INTEGRACAO "),
                         QStringLiteral("   FROM QUARO_PEC.PROPRIEDADE_RURAL PR, "),
                         QStringLiteral("        QUARO_PEC.PECUARISTA P "),
                         QStringLiteral("  WHERE P.ID_INTEGRACAO IS NOT NULL "),
                         QStringLiteral("    AND P.ID_ENTIDADE = PR.ID_ENTIDADE "),
                         QStringLiteral("    AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL  ")});
    q.setParam(QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem);
    q.setParam(QStringLiteral("ID_PROPRIEDADE_RURAL"), propriedade);
    q.open();
    // Only the first row is read; when both halves match, the second row is ignored.
    if (!q.isEmpty()) {
        pecuarista.idPecuarista = q.fieldByName(QStringLiteral("ID_INTEGRACAO")).asString();
    } else {
        pecuarista.status = QStringLiteral("Pecuarista não encontrado para este domínio!");
    }
    return pecuarista;
}

// The offline counterpart of listarPropriedade, and the one that also fills the link id. Property
// and producer are searched independently, and each reports a miss in its own status.
TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const QString& id_ordem_compra_gado,
                                                      const QString& id_propriedade_rural) {
    const double ordem = numero(id_ordem_compra_gado);
    const double chavePropriedade = numero(id_propriedade_rural);
    TPropriedade propriedade;
    {
        db::Query q(nullptr, FDataBase.alias());
        // The property is reached through the order or directly by its key. Only the property's
        // integration code must be present, so a row can come back whose link id is null.
        q.setSql(QStringList{QStringLiteral(" SELECT PR.CODIGO_FAZENDA_INTEGRACAO ID_INTEGRACAO, "),
                             QStringLiteral("        PR.ID_INTEGRACAO_VINCULO "),
                             QStringLiteral("   FROM QUARO_PEC.ORDEM_COMPRA_GADO OC, "),
                             QStringLiteral("        QUARO_PEC.PROPRIEDADE_RURAL PR "),
                             QStringLiteral("  WHERE PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL "),
                             QStringLiteral("    AND PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL "),
                             QStringLiteral("    AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO "),
                             QStringLiteral("  UNION ALL "),
                             QStringLiteral(" SELECT PR.CODIGO_FAZENDA_INTEGRACAO ID_INTEGRACAO, "),
                             QStringLiteral("        PR.ID_INTEGRACAO_VINCULO "),
                             QStringLiteral("   FROM QUARO_PEC.PROPRIEDADE_RURAL PR "),
                             QStringLiteral("  WHERE PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL "),
                             QStringLiteral("    AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL    ")});
        q.setParam(QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem);
        q.setParam(QStringLiteral("ID_PROPRIEDADE_RURAL"), chavePropriedade);
        q.open();
        if (!q.isEmpty()) {
            propriedade.idPropriedade = q.fieldByName(QStringLiteral("ID_INTEGRACAO")).asString();
            propriedade.idVinculo = q.fieldByName(QStringLiteral("ID_INTEGRACAO_VINCULO")).asString();
        } else {
            propriedade.status = QStringLiteral("Propriedade Rural não encontrado para este domínio!");
        }
    }
    // Runs even when the property was not found, so the result can hold a producer without a
    // property. The block above has released its query by then.
    propriedade.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return propriedade;
}

}  // namespace quaro
