/*
 * Checks a rural property's identifiers and coordinates and turns the findings into texts and
 * colours for the user. The municipality table is read from the database and kept per session;
 * verificaPropriedade hands it to the checks, and their verdicts go to the text functions, which
 * only put into words what was found. The coordinate verdict covers a pair of values, so two
 * further functions decide which of the two fields shows its message. Findings of the INCRA check
 * have a text but take no part in invalido() or problemas().
 */
#include "IdentifierVerdicts.h"

#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/LanguageDispatcher.h"

namespace quaro::registry {
namespace {

using namespace identifiers;

constexpr const char* kContexto = "Identificadores";

// Adds the fixed context, so that callers give the text alone. Markers such as %1 are filled after
// the translation, so a translation must keep them but may change their order.
QString tr(const char* texto) {
    return ui::tr(kContexto, texto);
}

// Six decimals with a decimal point, whatever the user's locale: -9.53364444 gives "-9.533644°".
QString graus(double valor) {
    return QString::number(valor, 'f', 6) + u'°';
}

QString municipioEUf(const Municipality& m) {
    return m.name + u'/' + stateLetters(m.stateCode);
}

// Findings where both values could be read but the point they give looks wrong. The field verdicts
// use this to tell a message about the point from one about an unreadable or missing value.
bool eDeslize(CoordinateFinding f) {
    return f == CoordinateFinding::Swapped || f == CoordinateFinding::LatitudeSignLost ||
           f == CoordinateFinding::LongitudeSignLost || f == CoordinateFinding::BothSignsLost ||
           f == CoordinateFinding::SwappedAndSignLost || f == CoordinateFinding::OutsideBrazil ||
           f == CoordinateFinding::FarFromSeat;
}

}  // namespace

// Returns an empty table when the query can't be opened, so the checks can still run without it.
// Only the opening is guarded: an error while the rows are being read goes on to the caller,
// rather than passing off half a table as the whole.
identifiers::MunicipalityTable leTabelaDeMunicipios() {
    db::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG# 3398*/ M.CODIGO_MUNICIPIO_IBGE, M.NOME, M.UF, M.LATITUDE, "
                             "M.LONGITUDE, M.CAPITAL"),
              QStringLiteral("FROM QUARO_FIN.MUNICIPIO_IBGE M")});
    try {
        q.open();
    } catch (const db::Error&) {
        // The table is the module's own and may not be installed on this database yet.
        return {};
    }
    std::vector<Municipality> linhas;
    for (q.first(); !q.eof(); q.next()) {
        Municipality m;
        // The fields are taken by position, so this block must follow the order of the columns in
        // the SELECT.
        m.code = int(q.field(0).asFloat());
        m.name = q.field(1).asString();
        m.stateCode = stateCode(q.field(2).asString());
        m.latitude = q.field(3).asFloat();
        m.longitude = q.field(4).asFloat();
        m.capital = q.field(5).asFloat() == 1;
        linhas.push_back(std::move(m));
    }
    return MunicipalityTable(std::move(linhas));
}

// Reads the table once per database session and shares it. An empty table is kept too, as the test
// is on the pointer, so a database without the table is not asked again at each call. Callers that
// hold an older table keep it alive through their own shared_ptr after a change of session.
std::shared_ptr<const identifiers::MunicipalityTable> tabelaDeMunicipios() {
    static const void* sessao = nullptr;
    static std::shared_ptr<const identifiers::MunicipalityTable> tabela;
    const void* atual = &db::Query().connection().session();
    if (tabela == nullptr || sessao != atual) {
        // The session is noted only after the read succeeded; if the read throws, both statics
        // stay as they were and the next call tries again.
        tabela = std::make_shared<const identifiers::MunicipalityTable>(leTabelaDeMunicipios());
        sessao = atual;
    }
    return tabela;
}

// Gives 0 for a blank postal code, one that is not found, and one whose city has no IBGE code. The
// code is bound as given, so it must be written the way the CEP table stores it. Unlike
// leTabelaDeMunicipios, a failing query throws.
int municipioDoCep(const QString& cep) {
    if (cep.trimmed().isEmpty())
        return 0;
    db::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG# 3398*/ C.CODIGO_MUNICIPIO_IBGE FROM QUARO_FIN.CEP CEP, "
                             "QUARO_FIN.CIDADE C"),
              QStringLiteral("WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE AND CEP.CEP = :CEP")});
    q.setParam(QStringLiteral("CEP"), cep);
    q.open();
    return q.isEmpty() || q.field(0).isNull() ? 0 : int(q.field(0).asFloat());
}

// INCRA is left out because its rule is unconfirmed, as textoIncra tells the user. A warning
// doesn't count either: with a mere warning on the CAR this is false, although problemas() lists
// it.
bool VereditosDaPropriedade::invalido() const {
    return car.severity == Severity::Invalid || nirf.severity == Severity::Invalid ||
           coordenadas.severity == Severity::Invalid;
}

QStringList VereditosDaPropriedade::problemas() const {
    QStringList linhas;
    // Adds a line such as "CAR: faltam os hífens; ..." for errors and warnings alike, and skips
    // valid and empty fields. The texts are worked out before the severity is tested, so the text
    // functions must cope with any finding.
    const auto poe = [&](Severity s, const char* campo, const QString& texto) {
        if (s == Severity::Invalid || s == Severity::Warning)
            linhas << tr(campo) + QStringLiteral(": ") + texto;
    };
    poe(car.severity, "CAR", textoCar(car));
    poe(nirf.severity, "NIRF/CIB", textoNirf(nirf));
    poe(coordenadas.severity, "Coordenadas", textoCoordenadas(coordenadas));
    return linhas;
}

// The four checks run independently, so one bad identifier doesn't hide another. The state goes to
// the CAR check and the municipality to the coordinate check, which compare the typed values with
// where the property is said to be.
VereditosDaPropriedade verificaPropriedade(const IdentificadoresDaPropriedade& p,
                                           const identifiers::MunicipalityTable* municipios) {
    VereditosDaPropriedade v;
    v.car = checkCar(p.car, municipios, p.uf);
    v.nirf = checkCib(p.nirf);
    v.incra = checkIncra(p.incra);
    v.coordenadas = checkCoordinates(p.latitude, p.longitude, municipios, p.municipio);
    return v;
}

// An empty field gives an empty text. There is no default case, so a finding added without a case
// here also ends in the empty text of the last return.
QString textoCar(const CarVerdict& v) {
    switch (v.finding) {
        case CarFinding::Empty:
            return {};
        case CarFinding::Valid:
            return v.municipalityName.isEmpty()
                       ? tr("CAR válido")
                       : tr("CAR válido (%1)").arg(v.municipalityName + u'/' + v.letters);
        case CarFinding::BadForm:
            return tr("formato inválido: UF-município (7 dígitos)-32 caracteres hexadecimais");
        case CarFinding::MissingHyphens:
            return tr("faltam os hífens; seria %1").arg(v.suggestion);
        case CarFinding::UnknownState:
            // This form of arg fills the three markers in one pass, so a "%" among the letters
            // can't be mistaken for a marker; it takes strings only, hence QString::number.
            return tr("%1 não é uma UF; o município %2 é de %3")
                .arg(v.letters, QString::number(v.municipality), v.codeState);
        case CarFinding::StateMismatch:
            return tr("a UF %1 não confere com o município %2, que é de %3")
                .arg(v.letters, QString::number(v.municipality), v.codeState);
        case CarFinding::BadMunicipalityDigit:
            return tr("o código do município %1 não confere com o dígito verificador (terminaria em %2)")
                .arg(v.municipality)
                .arg(v.expectedDigit);
        case CarFinding::UnknownMunicipality:
            return tr("o município %1 não existe na tabela do IBGE").arg(v.municipality);
        case CarFinding::OtherStateThanProperty:
            return tr("CAR de %1, mas o CEP da propriedade é de outra UF").arg(v.letters);
    }
    return {};
}

QString textoNirf(const CibVerdict& v) {
    switch (v.finding) {
        case CibFinding::Empty:
            return {};
        case CibFinding::ValidNirf:
            return tr("NIRF válido");
        case CibFinding::ValidCib:
            return tr("CIB válido");
        case CibFinding::BadLength:
            return tr("deve ter 8 caracteres: 7 e o dígito verificador");
        case CibFinding::BadCharacter:
            return tr("caractere inválido: %1").arg(v.badCharacter);
        case CibFinding::AllZeros:
            return tr("00000000 não é um NIRF");
        case CibFinding::WrongCheck:
            return tr("o dígito verificador seria %1").arg(v.expectedCheck);
    }
    return {};
}

// Both error texts say that the rule is not confirmed, so that the user doesn't take them as proof
// of a wrong number.
QString textoIncra(const IncraVerdict& v) {
    switch (v.finding) {
        case IncraFinding::Empty:
            return {};
        case IncraFinding::Valid:
            return tr("dígitos verificadores conferem");
        case IncraFinding::BadLength:
            return tr("deveria ter 13 dígitos (regra não confirmada)");
        case IncraFinding::CheckMismatch:
            return tr("dígitos verificadores não conferem, seriam %1 (regra não confirmada)")
                .arg(v.expectedChecks);
    }
    return {};
}

// Suggested values are optional and become empty text when absent, so a finding whose text shows
// one has to come with it.
QString textoCoordenadas(const CoordinateVerdict& v) {
    const QString sugerida = v.suggestedLatitude ? graus(*v.suggestedLatitude) : QString();
    const QString sugeridaLon = v.suggestedLongitude ? graus(*v.suggestedLongitude) : QString();
    switch (v.finding) {
        case CoordinateFinding::Empty:
            return {};
        case CoordinateFinding::Valid:
            // A negative distance means that none was measured; then, or without a municipality,
            // the text says only that the point is in Brazil. A distance of 12.4 is shown as 12
            // km.
            if (v.municipality != nullptr && v.distanceKm >= 0)
                return tr("a %1 km da sede de %2")
                    .arg(QString::number(v.distanceKm, 'f', 0), municipioEUf(*v.municipality));
            return tr("no Brasil");
        case CoordinateFinding::Incomplete:
            // Names one missing value: the latitude if it is empty, otherwise the longitude.
            return v.latitude.status == ReadCoordinate::Status::Empty ? tr("falta a latitude")
                                                                      : tr("falta a longitude");
        case CoordinateFinding::UnreadableLatitude:
            return tr("latitude ilegível: use graus decimais ou 09°32'01.12\" S");
        case CoordinateFinding::UnreadableLongitude:
            return tr("longitude ilegível: use graus decimais ou 62°26'14.8\" O");
        case CoordinateFinding::Swapped:
            return tr("latitude e longitude parecem trocadas; seriam %1 e %2").arg(sugerida, sugeridaLon);
        case CoordinateFinding::LatitudeSignLost:
            return tr("latitude sem o sinal de menos; seria %1").arg(sugerida);
        case CoordinateFinding::LongitudeSignLost:
            return tr("longitude sem o sinal de menos; seria %1").arg(sugeridaLon);
        case CoordinateFinding::BothSignsLost:
            return tr("latitude e longitude sem o sinal de menos; seriam %1 e %2").arg(sugerida, sugeridaLon);
        case CoordinateFinding::SwappedAndSignLost:
            return tr("latitude e longitude trocadas e sem o sinal de menos; seriam %1 e %2")
                .arg(sugerida, sugeridaLon);
        case CoordinateFinding::OutsideBrazil:
            return tr("fora do Brasil");
        case CoordinateFinding::FarFromSeat: {
            const QString distancia = QString::number(v.distanceKm, 'f', 0);
            // The municipality is used here without a test, so a FarFromSeat finding must carry
            // one. The state is named only when the check supplied it.
            if (v.nearestState.isEmpty())
                return tr("a %1 km da sede de %2").arg(distancia, municipioEUf(*v.municipality));
            return tr("a %1 km da sede de %2; o ponto parece estar em %3")
                .arg(distancia, municipioEUf(*v.municipality), v.nearestState);
        }
    }
    return {};
}

// The latitude field shows messages about the point as a whole too, but not the one about the
// longitude's sign; there it shows its own degrees as valid. A missing latitude gives a blank
// verdict, since the text about it comes from textoCoordenadas.
VereditoDeCampo vereditoLatitude(const CoordinateVerdict& v) {
    if (v.finding == CoordinateFinding::UnreadableLatitude)
        return {textoCoordenadas(v), Severity::Invalid};
    if (eDeslize(v.finding) && v.finding != CoordinateFinding::LongitudeSignLost)
        return {textoCoordenadas(v), v.severity};
    if (v.latitude.status == ReadCoordinate::Status::Read)
        return {graus(v.latitude.degrees), Severity::Valid};
    return {};
}

VereditoDeCampo vereditoLongitude(const CoordinateVerdict& v) {
    if (v.finding == CoordinateFinding::UnreadableLongitude)
        return {textoCoordenadas(v), Severity::Invalid};
    // Without a longitude that was read there are no degrees to show, and while the latitude is
    // unreadable only that field speaks.
    if (v.longitude.status != ReadCoordinate::Status::Read ||
        v.finding == CoordinateFinding::UnreadableLatitude)
        return {};
    if (v.finding == CoordinateFinding::LatitudeSignLost)
        return {graus(v.longitude.degrees), Severity::Valid};
    if (v.finding == CoordinateFinding::Valid)
        return {graus(v.longitude.degrees) + QStringLiteral(" · ") + textoCoordenadas(v), Severity::Valid};
    if (eDeslize(v.finding))
        return {textoCoordenadas(v), v.severity};
    // Reached when the longitude was read but the pair is incomplete: it shows its degrees, and
    // the missing latitude stays blank.
    return {graus(v.longitude.degrees), Severity::Valid};
}

QColor corDoVeredito(Severity gravidade) {
    switch (gravidade) {
        case Severity::Valid:
            return QColor(0, 128, 0);
        case Severity::Warning:
            return QColor(184, 110, 0);
        case Severity::Invalid:
            return QColor(200, 0, 0);
        case Severity::Empty:
            break;
    }
    // An empty field gets plain black, as does a severity without a case above.
    return QColor(Qt::black);
}

}  // namespace quaro::registry
