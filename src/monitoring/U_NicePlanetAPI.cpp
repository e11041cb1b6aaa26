// Construction, configuration rows, resource lookup and the failure texts of the client.

#include "U_NicePlanetAPI.h"

#include "base/InstallationSettings.h"
#include "base/ServiceCalls.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/LanguageDispatcher.h"

namespace quaro {
namespace {

// A credential of an API row: the installation setting "Integracao/<id>/<name>" wins over the
// row's column, so sites keep their secrets out of the database.
QString credencial(const QString& idApi, const char* name, const QString& column) {
    // With no id there is no settings key to build, so the column's value stands.
    if (idApi.isEmpty())
        return column;
    // For id 7 and name "Senha" the key is "Integracao/7/Senha". The column is the fallback, taken
    // when the setting yields no value.
    return installationSetting(QStringLiteral("Integracao/") + idApi + QLatin1Char('/') +
                               QString::fromLatin1(name))
        .value_or(column);
}

}  // namespace

// The initialisers only bind the connection, the log module and the HTTP options; the body then
// loads the default row and builds the lookup query, which buscarRecurso reuses for each search.
tNicePlanetAPI::tNicePlanetAPI(db::Connection& dataBase)
    : FDataBase(dataBase),
      DMBravennaAPI(std::make_unique<TDMBravennaAPI>(dataBase.alias())),
      // The transport limits and the CA file of private deployments are installation settings
      // ("Monitoring/..."); verification itself has none.
      FOpcoesHttp(
          serviceHttpOptions(QStringLiteral("Monitoring"), ServiceLimits{},
                             ui::tr(kContexto, "Aguardando o serviço de monitoramento NicePlanet."))) {
    // Id 0 selects the row by its name 'SMGEO', so host and credentials are in place before a
    // resource has been looked up.
    carregarConfiguracao(0);
    // A resource matches when its API row, or the principal of that row if it has one, is the API
    // named in the purchase parameters. With parameter 5, resources of API 5 match, and so do
    // those of API 12 whose principal is 5. MIN folds several parameter rows into one, so they
    // cannot multiply the result; without parameter rows it is null and nothing matches.
    SQLBuscaRecurso = QStringLiteral(
        "SELECT R.ID_INTEGRACAO_RECURSO,        A.ID_INTEGRACAO_API,        R.NOME_RECURSO,        "
        "R.STORED_PROCEDURE   FROM QUARO_MAT.INTEGRACAO_RECURSO R,        QUARO_MAT.INTEGRACAO_API A,        "
        "(SELECT MIN(P.NICEPLANET_ID_API) NICEPLANET_ID_API           FROM "
        "QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO P) "
        "P  WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API    AND NVL(A.ID_INTEGRACAO_API_PRINCIPAL, "
        "A.ID_INTEGRACAO_API) = P.NICEPLANET_ID_API    AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)");
    QBuscaRecurso = std::make_unique<db::Query>(nullptr, FDataBase.alias());
    QBuscaRecurso->setSql(SQLBuscaRecurso);
}

tNicePlanetAPI::~tNicePlanetAPI() = default;

// Replaces the host and the credentials in force. The constructor calls it with 0, buscarRecurso
// with the API that owns the resource it found, so a lookup can switch the client to another row's
// host and login.
void tNicePlanetAPI::carregarConfiguracao(int idIntegracaoApi) {
    db::Query q(nullptr, FDataBase.alias());
    QStringList lines{QStringLiteral(" SELECT i.url host  "),
                      QStringLiteral("       ,i.usuario "),
                      QStringLiteral("       ,i.senha "),
                      QStringLiteral("       ,i.dominio "),
                      QStringLiteral("       ,i.id_integracao_api "),
                      QStringLiteral("   FROM quaro_mat.integracao_api i ")};
    if (idIntegracaoApi != 0)
        lines << QStringLiteral("  WHERE id_integracao_api = :id_integracao_api");
    else
        lines << QStringLiteral("  WHERE nome = 'SMGEO' ");
    q.setSql(lines);
    // This test must mirror the one above: the text that selects by name has no placeholder to
    // bind.
    if (idIntegracaoApi != 0)
        q.setParam(QStringLiteral("id_integracao_api"), double(idIntegracaoApi));
    q.open();
    // When no row matches, the fields keep what an earlier load put there; nothing is cleared and
    // nothing is raised.
    if (!q.isEmpty()) {
        // The id is read from the row because the argument may be 0, and the installation settings
        // are keyed by the real id.
        const QString idApi = q.fieldByName(QStringLiteral("id_integracao_api")).asString();
        FHost = q.fieldByName(QStringLiteral("host")).asString();
        FUsuario = credencial(idApi, "Usuario", q.fieldByName(QStringLiteral("usuario")).asString());
        FSenha = credencial(idApi, "Senha", q.fieldByName(QStringLiteral("senha")).asString());
        FDominio = credencial(idApi, "Dominio", q.fieldByName(QStringLiteral("dominio")).asString());
        // Registered after the override, so the password really in use is the one blotted out.
        // Earlier passwords stay in the set, which still covers texts written before a reload.
        guardarSegredo(FSenha);
    }
    q.close();
}

// Has three outcomes: true with address and resource id set, false when neither the resource nor
// an 'SMGEO' row exists, and an exception when the service is configured but this resource is not.
// Only the true outcome changes FServicoHost and FServicoIdRecurso.
bool tNicePlanetAPI::buscarRecurso(const QString& nomeRecurso) {
    db::Query& q = *QBuscaRecurso;
    q.close();
    // The text is set again on each call because the fallback further down puts another statement
    // into the same query object.
    q.setSql(SQLBuscaRecurso);
    q.setParam(QStringLiteral("NOME_RECURSO"), nomeRecurso);
    q.open();
    if (!q.isEmpty()) {
        const int idApi = int(q.fieldByName(QStringLiteral("ID_INTEGRACAO_API")).asInteger());
        const int idRecurso = int(q.fieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).asInteger());
        const QString caminho = q.fieldByName(QStringLiteral("STORED_PROCEDURE")).asString();
        q.close();
        // Must come before the address is put together: FHost has to be the host of the resource's
        // own API, not the one loaded earlier.
        carregarConfiguracao(idApi);
        FServicoIdRecurso = idRecurso;
        // Plain joining, no separator is added: host "H" and path "/x" give "H/x", so the slash
        // has to be in one of the columns.
        FServicoHost = FHost + caminho;
        return true;
    }
    q.close();
    q.setSql(QStringList{QStringLiteral(" SELECT a.id_integracao_api "),
                         QStringLiteral("   FROM QUARO_MAT.INTEGRACAO_API A "),
                         QStringLiteral("  WHERE Upper(A.NOME) = 'SMGEO'")});
    q.open();
    // Taken before the close, since the answer depends on the open result.
    const bool servicoConfigurado = !q.isEmpty();
    q.close();
    if (!servicoConfigurado)
        return false;
    throw FalhaNicePlanet(QStringLiteral("Recurso ") + nomeRecurso +
                          QStringLiteral(" não parametrizado na BravennaAPI! Por farvor verifique"));
}

// Secrets shorter than four characters are not searched for: blotting them out would mangle
// every text, and the copies the client keeps leave the secret members out anyway.
void tNicePlanetAPI::guardarSegredo(const QString& secret) {
    // A secret of exactly four characters is kept, one of three is not.
    if (secret.size() >= 4)
        FSegredos.insert(secret);
}

QString tNicePlanetAPI::semSegredos(QString text) const {
    for (const QString& secret : FSegredos) text.replace(secret, QStringLiteral("***"));
    return text;
}

// Null has two meanings here: the failure is of another type, or it is a FalhaNicePlanet without a
// sentence. Callers then have to fall back on the message.
const char* tNicePlanetAPI::fraseDe(const std::exception& failure) {
    const auto* own = dynamic_cast<const FalhaNicePlanet*>(&failure);
    return own != nullptr ? own->frase() : nullptr;
}

// Translated when it is read rather than when it is raised, so the exception itself carries only
// the source text.
QString FalhaNicePlanet::paraUsuario() const {
    return frase_ != nullptr ? ui::tr(tNicePlanetAPI::kContexto, frase_) : message_;
}

// The known failure types hand over their own text; for others what() is read as UTF-8. Blotting
// comes last, after the branches join, so a new branch is covered as well.
QString tNicePlanetAPI::mensagemDe(const std::exception& failure) const {
    QString text;
    if (const auto* own = dynamic_cast<const FalhaNicePlanet*>(&failure))
        text = own->message();
    else if (const auto* json = dynamic_cast<const net::json::Error*>(&failure))
        text = json->message();
    else if (const auto* database = dynamic_cast<const db::Error*>(&failure))
        text = database->message();
    else
        text = QString::fromUtf8(failure.what());
    return semSegredos(text);
}

}  // namespace quaro

namespace quaro {

// The text is translated at this moment and stays in the shared options, so it also holds for
// later exchanges until it is replaced.
void tNicePlanetAPI::aguardando(const char* texto) {
    FOpcoesHttp.waitingFor = ui::tr(kContexto, texto);
}

}  // namespace quaro
