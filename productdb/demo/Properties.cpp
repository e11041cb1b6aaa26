// Rural properties of the demo with what hangs on them: distances to the three plants, block
// history, documents, cattle purchase orders and monitoring requests.

#include "productdb/RegistrationNumbers.h"
#include "productdb/demo/Catalogue.h"
#include "productdb/demo/Generator.h"

#include <QStringList>
#include <cmath>

namespace productdb::demo {
namespace {

// Fills the demo's rural properties and their dependent rows. writeProperties walks the producers,
// picks a state and city for each property, and binds one wide row column by column. It then hands
// the property id to the helpers that add distances, block history, documents, purchase orders and
// monitoring requests. One Writers object carries the prepared statements and id counters through
// the whole run, and every choice draws from the generator's single random sequence, so an added
// or removed draw shifts the data generated after it. The column list below fixes the order in
// which the property values must be bound.
const char* const kPropertyColumns[] = {"ID_PROPRIEDADE_RURAL",
                                        "ID_ENTIDADE",
                                        "INSCRICAO_PRODUTOR",
                                        "DESCRICAO",
                                        "CEP",
                                        "ENDERECO",
                                        "NUMERO",
                                        "BAIRRO",
                                        "TELEFONE",
                                        "ROTEIRO",
                                        "OBSERVACAO",
                                        "ALIQUOTA_FUNRURAL",
                                        "HABILITADO_UE",
                                        "NIRF",
                                        "INCRA",
                                        "AREA_PROPRIEDADE",
                                        "TIPO_ESTABELECIMENTO",
                                        "LATITUDE",
                                        "LONGITUDE",
                                        "MUNICIPIO_PROXIMO",
                                        "ACESSO_PROPRIEDADE",
                                        "CLASSIFICACAO_PRODUTOR",
                                        "CURRAL_APARTACAO",
                                        "EMBARCADOURO",
                                        "CONCHOS",
                                        "INSUMOS",
                                        "SILOS",
                                        "MAQUINAS_EQUIPAMENTO",
                                        "DEJETOS",
                                        "SUINOCULTURA",
                                        "BRETE_CONTENTACAO",
                                        "INSTALACAO_CONFINAMENTO",
                                        "BALANCA",
                                        "FARMACIA_VETERINARIA",
                                        "FABRICA_RACAO",
                                        "ESCRITORIO",
                                        "COLETORES_LIXO",
                                        "AVICULTURA",
                                        "PECUARIA_CRIA",
                                        "PECUARIA_RECRIA",
                                        "PECUARIA_ENGORDA",
                                        "PECUARIA_LEITE",
                                        "CRIACAO_ALIMENTACAO",
                                        "PASTAGEM",
                                        "TIPOS_AGUADA",
                                        "TIPOS_ROCADA",
                                        "DESTINO_ANIMAL_MORTO",
                                        "DESTINO_MORTO_OUTROS",
                                        "NUMERO_CAR",
                                        "NUMERO_TITULO",
                                        "CNPJ_PROPRIEDADE",
                                        "CAEPF",
                                        "NUMERO_ADEPARA",
                                        "NUMERO_INSCRICAO_FUNDEPEC",
                                        "CCIR",
                                        "NUMERO_MATRICULA",
                                        "CODIGO_FAZENDA_INTEGRACAO",
                                        "ID_INTEGRACAO_VINCULO"};

// Builds the statement from kPropertyColumns, so the column names and the numbered placeholders
// cannot drift apart: the first pass adds "ID_PROPRIEDADE_RURAL" and "?1", the second ",
// ID_ENTIDADE" and ", ?2". Nothing here ties a placeholder to a value; that rests on the order of
// the calls in writeProperties.
QByteArray propertyInsert() {
    QByteArray columns;
    QByteArray values;
    int n = 0;
    for (const char* column : kPropertyColumns) {
        columns += (n ? ", " : "") + QByteArray(column);
        values += (n ? ", ?" : "?") + QByteArray::number(n + 1);
        ++n;
    }
    return "INSERT INTO \"QUARO_PEC.PROPRIEDADE_RURAL\" (" + columns + ") VALUES (" + values + ")";
}

// Digits of the state registration without its check digits, in the state's usual form.
QString registrationBase(const QString& uf, Random& rng) {
    // States whose number is a fixed two-digit prefix and six random digits, eight in all before
    // the check digits: for MS, "28" and then, say, "123456". The states handled below differ in
    // length or in how they begin.
    static const QHash<QString, QString> prefixes = {
        {QStringLiteral("AL"), QStringLiteral("24")}, {QStringLiteral("AP"), QStringLiteral("03")},
        {QStringLiteral("AM"), QStringLiteral("04")}, {QStringLiteral("CE"), QStringLiteral("06")},
        {QStringLiteral("ES"), QStringLiteral("08")}, {QStringLiteral("GO"), QStringLiteral("10")},
        {QStringLiteral("MA"), QStringLiteral("12")}, {QStringLiteral("MS"), QStringLiteral("28")},
        {QStringLiteral("PA"), QStringLiteral("15")}, {QStringLiteral("PB"), QStringLiteral("16")},
        {QStringLiteral("PI"), QStringLiteral("19")}, {QStringLiteral("RN"), QStringLiteral("20")},
        {QStringLiteral("RR"), QStringLiteral("24")}, {QStringLiteral("SC"), QStringLiteral("25")},
        {QStringLiteral("SE"), QStringLiteral("27")}, {QStringLiteral("TO"), QStringLiteral("29")}};
    if (prefixes.contains(uf))
        return prefixes.value(uf) + rng.digits(6);
    if (uf == QLatin1String("AC"))
        return QStringLiteral("01") + rng.digits(9);
    if (uf == QLatin1String("DF"))
        return QStringLiteral("07") + rng.digits(9);
    if (uf == QLatin1String("MT"))
        return QStringLiteral("0013") + rng.digits(6);
    // The leading number is padded to three places, so a draw of 7 gives "007" and the base always
    // has nine digits.
    if (uf == QLatin1String("RS"))
        return QStringLiteral("%1").arg(rng.between(1, 467), 3, 10, QLatin1Char('0')) + rng.digits(6);
    if (uf == QLatin1String("RO"))
        return QStringLiteral("00000000") + rng.digits(5);
    if (uf == QLatin1String("SP"))  // rural producer: P, 0, municipality and serial, then 3 digits
        return QStringLiteral("P0") + rng.digits(7) + rng.digits(3);
    if (uf == QLatin1String("MG"))
        return rng.digits(9) + QStringLiteral("00");
    // The first digit is '1' plus 0 to 7, hence 1 to 8, so these numbers never begin with 0 or 9.
    // PR below does the same with one digit more.
    if (uf == QLatin1String("BA") || uf == QLatin1String("PE") || uf == QLatin1String("RJ"))
        return QString(QChar(u'1' + rng.below(8))) + rng.digits(6);
    if (uf == QLatin1String("PR"))
        return QString(QChar(u'1' + rng.below(8))) + rng.digits(7);
    // A state with no rule gets an empty base instead of an invented format.
    return {};
}

// Gives 4% of the properties the exemption text outright. For the others registrationBase supplies
// the digits and completeStateRegistration finishes them; an empty result also becomes ISENTO, so
// the column is never left blank.
QString stateRegistration(const QString& uf, Random& rng) {
    if (rng.chance(0.04))
        return QStringLiteral("ISENTO");
    const QString number = numbers::completeStateRegistration(uf, registrationBase(uf, rng));
    return number.isEmpty() ? QStringLiteral("ISENTO") : number;
}

// Joins a kind of holding with a farm name. The weights add up to 100 and run parallel to kinds,
// so they read as percentages: 70 for FAZENDA, 1 for GRANJA. A new kind needs a weight at the same
// position.
QString farmName(Random& rng) {
    static const std::vector<int> weights = {70, 14, 5, 5, 3, 2, 1};
    static const char* const kinds[] = {"FAZENDA", "SÍTIO",  "ESTÂNCIA", "CHÁCARA",
                                        "RANCHO",  "RETIRO", "GRANJA"};
    QString name = u8(kinds[rng.weighted(weights)]) + QLatin1Char(' ') + u8(rng.pick(kFarmNames));
    // About one name in twelve gets a suffix, half of them " II" and half a GLEBA lettered A to D,
    // as if a larger farm had been split.
    if (rng.chance(0.08))
        name += rng.chance(0.5) ? QStringLiteral(" II")
                                : QStringLiteral(" - GLEBA ") + QChar(u'A' + rng.below(4));
    return name;
}

// Picks a road for the address: in 40% of cases a state road made from the state's letters and a
// padded number, such as "MS-045", otherwise a federal one. States missing from the table share
// the default list passed to value(), so the list indexed at the end is never empty.
QString highway(const QString& uf, Random& rng) {
    static const QHash<QString, QStringList> federal = {
        {QStringLiteral("MS"),
         {QStringLiteral("BR-163"), QStringLiteral("BR-262"), QStringLiteral("BR-267"),
          QStringLiteral("BR-060")}},
        {QStringLiteral("MT"),
         {QStringLiteral("BR-163"), QStringLiteral("BR-364"), QStringLiteral("BR-070"),
          QStringLiteral("BR-158")}},
        {QStringLiteral("GO"),
         {QStringLiteral("BR-060"), QStringLiteral("BR-153"), QStringLiteral("BR-364"),
          QStringLiteral("BR-070")}},
        {QStringLiteral("PA"),
         {QStringLiteral("BR-155"), QStringLiteral("BR-158"), QStringLiteral("BR-222"),
          QStringLiteral("BR-230")}},
    };
    if (rng.chance(0.4))
        return uf + QStringLiteral("-%1").arg(rng.between(10, 499), 3, 10, QLatin1Char('0'));
    const QStringList roads = federal.value(uf, {QStringLiteral("BR-153"), QStringLiteral("BR-364"),
                                                 QStringLiteral("BR-116"), QStringLiteral("BR-020")});
    return roads.at(rng.below(int(roads.size())));
}

// Great-circle distance by the haversine formula on a sphere of 6371 km radius, stretched by a
// quarter to stand for a road. One degree of latitude on the same meridian is about 111.2 km and
// comes out as about 139. Arguments are in decimal degrees; equal points give 0.
double roadKilometres(double lat1, double lon1, double lat2, double lon2) {
    constexpr double radians = 3.14159265358979323846 / 180.0;
    const double dLat = (lat2 - lat1) * radians;
    const double dLon = (lon2 - lon1) * radians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(lat1 * radians) *
                                                                   std::cos(lat2 * radians) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    return 6371.0 * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * 1.25;  // roads wind
}

// The shared text form of dates for the rows in this file. writeDocuments keeps its first ten
// characters as the date and puts midnight behind them, so a change of format has to be matched
// there.
QString dateText(const QDateTime& value) {
    return detail::dateTimeText(value);
}

// The statements and id counters of one run, prepared once and reused for each property. Values
// are bound by position, so the chained calls in the write functions must follow the column order
// given here, with null() holding the place of an absent value. The text from propertyInsert() is
// a temporary that lives only until the constructor of its Row returns.
struct Writers {
    explicit Writers(sqlite3* db)
        : property(db, propertyInsert().constData()),
          distance(db,
                   "INSERT INTO \"QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA\" (ID_PROPRIEDADE_RURAL_DISTANCIA, "
                   "ID_PROPRIEDADE_RURAL, CODIGO_EMPRESA, DISTANCIA_ASFALTO, DISTANCIA_TERRA) "
                   "VALUES (?1, ?2, ?3, ?4, ?5)"),
          history(db,
                  "INSERT INTO \"QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE\" (SEQUENCIAL_HISTORICO_BLOQUEIO, "
                  "DATA, "
                  "MOTIVO, TIPO, ID_PROPRIEDADE_RURAL, USUARIO) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
          document(db,
                   "INSERT INTO \"QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS\" (ID_PROPRIEDADE_RURAL_DOCTOS, "
                   "ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO, NUMERO, DATA_VALIDADE, "
                   "URL_RETORNO_NICEPLANET, ID_INTEGRACAO, EXCLUIDO, ARQUIVO, NOME_ARQUIVO) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"),
          order(db,
                "INSERT INTO \"QUARO_PEC.ORDEM_COMPRA_GADO\" (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, "
                "DATA_ORDEM, "
                "ID_ENTIDADE_PROPRIETARIO, ID_PROPRIEDADE_RURAL, QUANTIDADE_CABECAS) VALUES (?1, ?2, ?3, ?4, "
                "?5, ?6)"),
          monitoring(
              db,
              "INSERT INTO \"QUARO_PEC.ORDEM_COMPRA_MONITORAMENTO\" (ID_ORDEM_COMPRA_MONITORAMENTO, "
              "ID_ORDEM_COMPRA_GADO, ID_SOLICITACAO, DATA_SOLICITACAO, DATA_CONCLUSAO, SITUACAO_SOLICITACAO, "
              "ID_MONITORAMENTO, USUARIO_SOLICITACAO, SITUACAO_MONITORAMENTO, MENSAGEM, BIOMA, PARECER, "
              "STATUS, ID_PROPRIEDADE_RURAL) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, "
              "?14)"),
          registeredProducer(db,
                             "UPDATE \"QUARO_PEC.PECUARISTA\" SET ID_INTEGRACAO = ?2 "
                             "WHERE ID_ENTIDADE = ?1 AND ID_INTEGRACAO IS NULL") {}
    Row property;
    Row distance;
    Row history;
    Row document;
    Row order;
    Row monitoring;
    // An UPDATE run through the same insert() call as the others. The producer's id is bound first
    // as ?1 although ?2 comes earlier in the text. The IS NULL condition keeps a number already
    // present, so a producer with several registered properties is changed at most once.
    Row registeredProducer;
    // The counters are raised before use, so the first id is 1. They start again from zero with a
    // new Writers, which makes the ids unique within one run only.
    qint64 distanceId = 0;
    qint64 historyId = 0;
    qint64 documentId = 0;
    qint64 orderId = 0;
    // Shared by requests that come from an order and those filed directly, so that neither their
    // ids nor the request numbers derived from them collide.
    qint64 monitoringId = 0;
};

// Writes the asphalt and dirt kilometres from the property to each plant. It takes the real
// coordinates, not the typed texts, so a slip in the identifiers does not distort the distances.
void writeDistances(Generator& g, Writers& w, qint64 property, double lat, double lon) {
    if (g.rng.chance(0.005))
        return;  // no distance at all
    for (const Plant& plant : g.plants) {
        // Most properties know every plant; some lack one, whose distance then lists as empty.
        if (g.rng.chance(plant.company == 1 ? 0.02 : plant.company == 2 ? 0.05 : 0.08))
            continue;
        // Rounding and the added 5 give a whole number of at least 5 km, even for a property right
        // beside the plant.
        const double total = std::round(roadKilometres(lat, lon, plant.latitude, plant.longitude)) + 5;
        // The dirt part is a base of 2 to 25 km plus up to 12% of the way: for 100 km, draws of 10
        // and 0.05 give 15 of dirt and 85 of asphalt. The min() matters for near plants: with a
        // total of 5 and a base of 20 the dirt is 5 and the asphalt 0 instead of negative.
        const double dirt =
            std::min(total, std::round(g.rng.between(2.0, 25.0) + total * g.rng.between(0.0, 0.12)));
        w.distance.num(++w.distanceId).num(property).num(plant.company).num(total - dirt).num(dirt).insert();
    }
}

// Writes one to four events that alternate, starting with a block: even positions are "B" with a
// block reason, odd ones "D" with an unblock reason. An odd count therefore leaves the property
// blocked at its last event and an even count leaves it released.
void writeHistory(Generator& g, Writers& w, qint64 property) {
    QDateTime when = g.reference.addDays(-g.rng.between(30, 1200)).addSecs(g.rng.between(0, 36000));
    const int events = g.rng.between(1, 4);
    for (int e = 0; e < events; ++e) {
        const QString reason = u8(g.rng.pick(e % 2 == 0 ? kBlockReasons : kUnblockReasons));
        w.history.num(++w.historyId)
            .text(dateText(when))
            .text(reason)
            .text(e % 2 == 0 ? "B" : "D")
            .num(property);
        w.history.text(g.rng.pick(g.staffUsers)).insert();
        // At least a day is added each time, so the dates rise with the ids and a release comes
        // after its block.
        when = when.addDays(g.rng.between(1, 200)).addSecs(g.rng.between(0, 20000));
    }
}

// Writes one to three documents per property. The number drawn once is repeated in the
// description, the number column, the PDF text and the file name, so the four agree.
void writeDocuments(Generator& g, Writers& w, qint64 property) {
    const int count = g.rng.between(1, 3);
    for (int d = 0; d < count; ++d) {
        const int type = g.rng.between(1, 3);
        // The subtype is chosen among those of the type, which keeps the pair consistent. Codes
        // count from 1 and table positions from 0, hence the minus one here and in the next
        // lookup; kDocumentSubtypes must stay in code order.
        const int code = kDocumentSubtypesOfType[type - 1][g.rng.below(3)];
        const DocumentSubtype& subtype = kDocumentSubtypes[size_t(code - 1)];
        const bool sent = g.rng.chance(0.3);
        const bool withFile = g.rng.chance(0.5);
        const qint64 id = ++w.documentId;
        const QString number = g.rng.digits(8);
        w.document.num(id)
            .num(property)
            .text(u8(subtype.name) + QStringLiteral(" ") + number)
            .num(type)
            .num(code);
        // The validity date runs from 60 days before the reference date to 900 after it, so some
        // documents have already expired.
        w.document.text(number).text(dateText(g.reference.addDays(g.rng.between(-60, 900))).left(10) +
                                     QStringLiteral(" 00:00:00"));
        // Address and integration id are set together or both left null. The id is derived from
        // the document's: document 12 gets 700012.
        if (sent)
            w.document.text(QStringLiteral("https://127.0.0.1:8443/files/%1.pdf").arg(id)).num(700000 + id);
        else
            w.document.null().null();
        // Only a document that was sent can be marked as deleted, and one in ten of those is.
        w.document.num(sent && g.rng.chance(0.1) ? 1 : 0);
        // File content and file name also go together; both columns must be bound even when there
        // is no file, or the row would be incomplete.
        if (withFile)
            w.document
                .blob(demoPdf(
                    QStringLiteral("%1 - %2 - propriedade %3").arg(u8(subtype.name), number).arg(property)))
                .text(QStringLiteral("%1_%2.pdf").arg(QLatin1String(subtype.fileName), number));
        else
            w.document.null().null();
        w.document.insert();
    }
}

// Writes one or two purchase orders and, for about 60% of them, a monitoring request. The order
// goes in first, since the request refers to its id.
void writeOrdersAndMonitoring(Generator& g, Writers& w, const Producer& producer, qint64 property) {
    static const char* const requestStates[] = {"Em Aberto", "Em Análise", "Respondida",
                                                "Dados Insuficientes"};
    const int orders = g.rng.between(1, 2);
    for (int o = 0; o < orders; ++o) {
        const qint64 order = ++w.orderId;
        const QDateTime when = g.reference.addDays(-g.rng.between(1, 400));
        w.order.num(order).num(g.rng.between(1, 3)).text(dateText(when)).num(producer.entityId).num(property);
        w.order.num(g.rng.between(18, 180)).insert();
        if (!g.rng.chance(0.6))
            continue;
        // Doubles as the stored state and the index into requestStates, so the order of those
        // texts matters. State 2, "Respondida", is the only answered one, and the conclusion date,
        // monitoring id, result, biome and opinion depend on it; the other states get null, zero
        // or empty text.
        const int state = g.rng.below(4);
        const bool answered = state == 2;
        const qint64 request = ++w.monitoringId;
        w.monitoring.num(request).num(order).text(QString::number(9000000 + request));
        // The request follows its order by an hour, and an answer comes two days after the order.
        w.monitoring.text(dateText(when.addSecs(3600)));
        if (answered)
            w.monitoring.text(dateText(when.addDays(2)));
        else
            w.monitoring.null();
        w.monitoring.num(state);
        if (answered)
            w.monitoring.text(QString::number(5000000 + request));
        else
            w.monitoring.null();
        w.monitoring.text(g.rng.pick(g.staffUsers)).num(answered ? g.rng.between(1, 3) : 0);
        w.monitoring.text(u8(requestStates[state]))
            .text(answered ? "CERRADO" : "")
            .text(answered ? "SEM APONTAMENTOS" : "");
        // The property column stays null because the property is reached through the order;
        // writeDirectRequest does the reverse.
        w.monitoring.text(answered ? "CONCLUIDO" : "PENDENTE").null().insert();
    }
}

// A monitoring request filed for the property itself, without a purchase order, still open.
void writeDirectRequest(Generator& g, Writers& w, qint64 property) {
    const qint64 request = ++w.monitoringId;
    w.monitoring.num(request).null().text(QString::number(9000000 + request));
    // The null is the conclusion date. The state is 0 or 1, both unanswered, so the monitoring id
    // after it is null as well.
    w.monitoring.text(dateText(g.reference.addDays(-g.rng.between(1, 30)))).null().num(g.rng.below(2)).null();
    w.monitoring.text(g.rng.pick(g.staffUsers)).num(0).text("Em Aberto").null().null().text("PENDENTE");
    w.monitoring.num(property).insert();
}

// Draws the producer class with weights that add up to 100, the first class taking 70. They are
// matched to kProducerClasses by position, so that table needs an entry for each weight.
QString caption(Random& rng) {
    static const std::vector<int> weights = {70, 3, 12, 3, 1, 2, 2, 4, 3};
    return u8(kProducerClasses[size_t(rng.weighted(weights))]);
}

}  // namespace

// Creates the number of properties each producer asks for. The property row is inserted before its
// dependent rows, which carry its id.
void writeProperties(Generator& g) {
    Writers w(g.db);
    const auto& all = states();
    std::vector<int> stateWeights;
    // Collected in the order of states(), so the index drawn from the weights also serves for the
    // state table and for citiesOfState.
    for (const State& s : all) stateWeights.push_back(s.weight);
    qint64 id = 0;
    for (const Producer& producer : g.producers) {
        for (int p = 0; p < producer.properties; ++p) {
            // Ids run without gaps across the producers. propertyIdentifiers relies on this: it
            // picks the slips by the remainder of the id by 400, so the wrong-state CAR falls on
            // 37, 437, 837 and so on.
            const qint64 property = ++id;
            // Nine in ten properties lie in the producer's own state. The others take a weighted
            // draw, which can land on that same state again.
            const int stateIndex = g.rng.chance(0.9) ? producer.state : g.rng.weighted(stateWeights);
            const State& state = all[size_t(stateIndex)];
            const QString uf = u8(state.uf);
            const std::vector<int>& cityList = g.citiesOfState[size_t(stateIndex)];
            // Position 0 holds the state's capital, so 90% of the draws skip it: with five cities,
            // 1 plus 0 to 3 gives positions 1 to 4. A state with one city always uses position 0,
            // and a state without any would be read out of bounds.
            const City& city = g.cities[size_t(cityList[size_t(
                cityList.size() > 1 && g.rng.chance(0.9) ? 1 + g.rng.below(int(cityList.size()) - 1) : 0)])];
            // Scatters the property around the city's seat by up to 0.35 degrees each way, about
            // 39 km in latitude.
            const double lat = city.latitude + g.rng.between(-0.35, 0.35);
            const double lon = city.longitude + g.rng.between(-0.35, 0.35);
            // The coordinates go in by value, so lat and lon stay correct for writeDistances
            // whatever slip the returned texts carry.
            const PropertyIdentifiers ids = propertyIdentifiers(g, property, city, lat, lon);
            // From here to insert() each call binds the next column of kPropertyColumns, and both
            // branches of every condition must bind exactly one value. A skipped call would move
            // all later values one column to the left.
            Row& r = w.property;
            r.num(property).num(producer.entityId).text(stateRegistration(uf, g.rng)).text(farmName(g.rng));
            // Postal code: usually the city's; some missing from the postal code table, a few empty.
            const int cepKind = g.rng.below(100);
            // Of 100 draws, 92 take the city's code, 5 a missing one and 3 none. The missing one
            // keeps the five-digit prefix and the hyphen and ends in 950 to 999, a range
            // writeMorePostalCodes does not fill.
            if (cepKind < 92)
                r.text(city.generalCep);
            else if (cepKind < 97)
                r.text(city.generalCep.left(6) + QStringLiteral("9%1").arg(g.rng.between(50, 99)));
            else
                r.null();
            // Road and kilometre are drawn once and reused in the address and the directions, and
            // the road in the access text too, so the texts describe the same place.
            const QString road = highway(uf, g.rng);
            const int km = g.rng.between(3, 480);
            r.text(QStringLiteral("RODOVIA %1, KM %2").arg(road).arg(km));
            r.text(g.rng.chance(0.8) ? QStringLiteral("S/N") : QString::number(g.rng.between(1, 9999)));
            r.text(g.rng.chance(0.85) ? QStringLiteral("ZONA RURAL") : QStringLiteral("SEM BAIRRO"));
            r.text(QStringLiteral("(%1) 9%2-%3").arg(state.ddd).arg(g.rng.digits(4), g.rng.digits(4)));
            r.text(
                QStringLiteral(
                    "SAIR DE %1 PELA %2, ENTRAR À %3 NO KM %4 E SEGUIR %5 KM DE ESTRADA DE CHÃO ATÉ A SEDE.")
                    .arg(city.name, road,
                         g.rng.chance(0.5) ? QStringLiteral("DIREITA") : QStringLiteral("ESQUERDA"))
                    .arg(km)
                    .arg(g.rng.between(2, 60)));
            if (g.rng.chance(0.3))
                r.text(g.rng.pick(kNotes));
            else
                r.null();
            // The rate 1.5 is listed three times so that an even draw over six places picks it
            // half the time.
            static const double rates[] = {1.5, 1.5, 1.5, 1.63, 2.05, 0.2};
            r.num(rates[g.rng.below(6)]).num(g.rng.chance(0.15) ? 1 : 0);
            r.text(ids.nirf).text(ids.incra);
            // The uniform draw is an exponent, which makes small farms common and large ones rare:
            // areas run from 6 to about 13,365, with half below about 121. The result is kept to
            // three decimals.
            r.num(std::round((5.0 + std::exp(g.rng.between(0.0, 9.5))) * 1000.0) / 1000.0);
            r.text(g.rng.chance(0.85) ? "C" : "O");
            r.text(ids.latitude).text(ids.longitude).text(city.name);
            r.text(QStringLiteral("ACESSO PELA %1, PORTEIRA À %2")
                       .arg(road, g.rng.chance(0.5) ? u8("DIREITA") : u8("ESQUERDA")));
            r.text(caption(g.rng));
            // Covers the sixteen yes/no columns from CURRAL_APARTACAO to AVICULTURA. The first six
            // are set in 70% of properties, the other ten in 25%.
            for (int flag = 0; flag < 16; ++flag) r.num(g.rng.chance(flag < 6 ? 0.7 : 0.25) ? 1 : 0);
            r.num(g.rng.chance(0.6) ? 1 : 0).num(g.rng.chance(0.5) ? 1 : 0).num(g.rng.chance(0.7) ? 1 : 0);
            r.num(g.rng.chance(0.1) ? 1 : 0);
            static const std::vector<int> feeding = {10, 30, 60};
            // The weights 10, 30 and 60 belong to the letters I, S and E in that order.
            r.text(QString(QChar(u"ISE"[g.rng.weighted(feeding)])));
            r.text(g.rng.pick(kPastures)).text(g.rng.pick(kWaterSources));
            r.text(QString(QChar(u"MEHO"[g.rng.below(4)])));
            const int destination = g.rng.below(10);
            // Draws 0 to 4 give C, 5 to 8 give E and 9 gives O; only O is followed by a free text
            // in the next column.
            r.text(destination < 5 ? "C" : destination < 9 ? "E" : "O");
            if (destination == 9)
                r.text("COMPOSTAGEM EM ÁREA PRÓPRIA");
            else
                r.null();
            const bool hasCar = ids.hasCar;
            r.text(ids.car);
            r.text(QString::number(g.rng.between(1000, 99999)));
            if (g.rng.chance(0.12))
                r.text(randomCnpj(g.rng, g.rng.chance(0.1)));
            else
                r.null();
            if (g.rng.chance(0.3))
                r.text(g.rng.digits(3) + QLatin1Char('.') + g.rng.digits(3) + QLatin1Char('.') +
                       g.rng.digits(3) + QLatin1Char('/') + g.rng.digits(3) + QLatin1Char('-') +
                       g.rng.digits(2));
            else
                r.null();
            if (uf == QLatin1String("PA"))
                r.text(g.rng.digits(7));
            else
                r.null();
            r.text(g.rng.chance(0.2) ? g.rng.digits(6) : QString());
            r.text(g.rng.digits(3) + QLatin1Char('.') + g.rng.digits(3) + QLatin1Char('.') + g.rng.digits(3) +
                   QLatin1Char('.') + g.rng.digits(3) + QLatin1Char('-') + g.rng.digits(1));
            r.text(QString::number(g.rng.between(100, 99999)));
            // Only a property with a CAR can be registered at the monitoring service. Its two
            // integration ids are derived from its own id, so property 12 gets 300012 and 400012.
            const bool known = hasCar && g.rng.chance(0.15);
            r.text(known ? QString::number(300000 + property) : QString());
            r.text(known ? QString::number(400000 + property) : QString());
            r.insert();
            // A property registered at the monitoring service has its producer registered too, so a
            // request can name both.
            if (known)
                w.registeredProducer.num(producer.entityId)
                    .text(QString::number(100000 + producer.entityId))
                    .insert();

            writeDistances(g, w, property, lat, lon);
            if (g.rng.chance(0.04))
                writeHistory(g, w, property);
            if (g.rng.chance(0.06))
                writeDocuments(g, w, property);
            // The two are exclusive: the direct request is only considered when no orders were
            // written, which leaves it to just under 1% of the properties.
            if (g.rng.chance(0.04))
                writeOrdersAndMonitoring(g, w, producer, property);
            else if (g.rng.chance(0.01))
                writeDirectRequest(g, w, property);
        }
    }
}

}  // namespace productdb::demo
