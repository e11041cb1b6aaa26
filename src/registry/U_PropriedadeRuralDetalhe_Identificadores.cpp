// The identifiers and coordinates of a property checked while the clerk types them, on the tab
// "Dados Complementares" of the detail window: leaving the NIRF, INCRA, latitude, longitude or CAR
// shows a short verdict beside the field in its colour cue (no dialog); a small map shows the
// point against the municipal seats; "&Grava" and "&Novo" ask once before saving values that fail
// a confirmed rule (the values are stored as typed either way); the monitoring button files nothing
// for a CAR that fails its checks.

#include "CoordinateMap.h"
#include "IdentifierVerdicts.h"
#include "U_PropriedadeRural.h"
#include "U_PropriedadeRuralDetalhe.h"
#include "db/Query.h"
#include "ui/DBEdit.h"
#include "ui/Desktop.h"
#include "ui/LanguageDispatcher.h"

#include <QGridLayout>
#include <QLabel>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRuralDetalhe";

QLabel* novoVeredito(QWidget* dono, const char* nome) {
    auto* l = new QLabel(dono);
    l->setObjectName(QString::fromLatin1(nome));
    l->setWordWrap(true);
    l->setMinimumWidth(200);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

void mostra(QLabel* rotulo, const QString& texto, identifiers::Severity gravidade) {
    rotulo->setText(texto);
    QPalette cores = rotulo->palette();
    cores.setColor(QPalette::WindowText, registry::corDoVeredito(gravidade));
    rotulo->setPalette(cores);
}

}  // namespace

void TF_PropriedadeRuralDetalhe::configuraIdentificadores() {
    lblVereditoNIRF = novoVeredito(TabSheet3, "lblVereditoNIRF");
    lblVereditoINCRA = novoVeredito(TabSheet3, "lblVereditoINCRA");
    lblVereditoLatitude = novoVeredito(TabSheet3, "lblVereditoLatitude");
    lblVereditoLongitude = novoVeredito(TabSheet3, "lblVereditoLongitude");
    lblVereditoCAR = novoVeredito(TabSheet3, "lblVereditoCAR");
    mapaCoordenadas = new registry::CoordinateMap(TabSheet3);
    mapaCoordenadas->setObjectName(QStringLiteral("mapaCoordenadas"));
    // Beside each field, in the grid of the tab; the map at the right of the first rows.
    const auto linhaDe = [this](QWidget* campo) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        layoutDadosComplementares->getItemPosition(layoutDadosComplementares->indexOf(campo), &linha, &coluna,
                                                   &linhas, &colunas);
        return linha;
    };
    layoutDadosComplementares->addWidget(lblVereditoNIRF, linhaDe(DBEdit11), 2);
    layoutDadosComplementares->addWidget(lblVereditoINCRA, linhaDe(DBEdit12), 2);
    layoutDadosComplementares->addWidget(lblVereditoLatitude, linhaDe(DBEdit14), 2);
    layoutDadosComplementares->addWidget(lblVereditoLongitude, linhaDe(DBEdit15), 2);
    layoutDadosComplementares->addWidget(lblVereditoCAR, linhaDe(DBEdit17), 2);
    layoutDadosComplementares->addWidget(mapaCoordenadas, 0, 3, linhaDe(DBEdit17), 1);
    layoutDadosComplementares->setColumnStretch(1, 1);
    layoutDadosComplementares->setColumnStretch(2, 1);
    resize(900, height());

    for (QWidget* campo :
         {static_cast<QWidget*>(DBEdit11), static_cast<QWidget*>(DBEdit12), static_cast<QWidget*>(DBEdit14),
          static_cast<QWidget*>(DBEdit15), static_cast<QWidget*>(DBEdit17)})
        setOnExit(campo, [this](QWidget* sender) { vereditoDoCampo(sender); });
}

const identifiers::MunicipalityTable& TF_PropriedadeRuralDetalhe::municipios() {
    if (municipios_ == nullptr) {
        municipios_ = registry::tabelaDeMunicipios();
        mapaCoordenadas->setMunicipios(municipios_.get());
    }
    return *municipios_;
}

registry::IdentificadoresDaPropriedade TF_PropriedadeRuralDetalhe::identificadoresDaLinha() {
    registry::IdentificadoresDaPropriedade p;
    db::Query& linha = *browse_.MainTable;
    if (!linha.isActive())
        return p;
    const auto texto = [&](const char* campo) {
        return linha.fieldByName(QString::fromLatin1(campo)).asString();
    };
    p.car = texto("NUMERO_CAR");
    p.nirf = texto("NIRF");
    p.incra = texto("INCRA");
    p.latitude = texto("LATITUDE");
    p.longitude = texto("LONGITUDE");
    p.uf = texto("UF");
    p.municipio = registry::municipioDoCep(texto("CEP"));
    return p;
}

void TF_PropriedadeRuralDetalhe::vereditoDoCampo(QWidget* campo) {
    const registry::IdentificadoresDaPropriedade p = identificadoresDaLinha();
    const registry::VereditosDaPropriedade v = registry::verificaPropriedade(p, &municipios());
    if (campo == DBEdit11) {
        mostra(lblVereditoNIRF, registry::textoNirf(v.nirf), v.nirf.severity);
    } else if (campo == DBEdit12) {
        mostra(lblVereditoINCRA, registry::textoIncra(v.incra), v.incra.severity);
    } else if (campo == DBEdit17) {
        mostra(lblVereditoCAR, registry::textoCar(v.car), v.car.severity);
    } else if (campo == DBEdit14 || campo == DBEdit15) {
        // The pair is judged together: leaving either field updates both verdicts and the map.
        const registry::VereditoDeCampo lat = registry::vereditoLatitude(v.coordenadas);
        const registry::VereditoDeCampo lon = registry::vereditoLongitude(v.coordenadas);
        mostra(lblVereditoLatitude, lat.texto, lat.gravidade);
        mostra(lblVereditoLongitude, lon.texto, lon.gravidade);
        const identifiers::CoordinateVerdict& c = v.coordenadas;
        std::optional<QPointF> ponto;
        if (c.latitude.status == identifiers::ReadCoordinate::Status::Read &&
            c.longitude.status == identifiers::ReadCoordinate::Status::Read)
            ponto = QPointF(c.longitude.degrees, c.latitude.degrees);
        mapaCoordenadas->mostra(p.municipio, ponto);
    }
}

void TF_PropriedadeRuralDetalhe::mostraVereditos() {
    for (QWidget* campo : {static_cast<QWidget*>(DBEdit11), static_cast<QWidget*>(DBEdit12),
                           static_cast<QWidget*>(DBEdit14), static_cast<QWidget*>(DBEdit17)})
        vereditoDoCampo(campo);
}

bool TF_PropriedadeRuralDetalhe::confirmaIdentificadores() {
    // What is typed in the focused edit counts, also when it was not left yet.
    if (auto* caixa = qobject_cast<ui::DBEdit*>(focusWidget()))
        caixa->updateRecord();
    const registry::IdentificadoresDaPropriedade p = identificadoresDaLinha();
    const registry::VereditosDaPropriedade v = registry::verificaPropriedade(p, &municipios());
    if (!v.invalido())
        return true;
    // Asked once for the same values: a save refused for another reason does not ask again.
    const QString valores =
        QStringList{p.car, p.nirf, p.latitude, p.longitude, QString::number(p.municipio)}.join(QChar(0));
    if (valores == identificadoresConfirmados_)
        return true;
    const QString pergunta = ui::tr(kContexto, "Identificadores com problema:") + u'\n' +
                             v.problemas().join(u'\n') + QStringLiteral("\n\n") +
                             ui::tr(kContexto, "Gravar assim mesmo?");
    if (ui::desktop().message(pergunta, ui::MessageKind::Confirmation, ui::Buttons::YesNo) !=
        ui::Answer::Yes) {
        PageControl1->setCurrentWidget(TabSheet3);
        return false;
    }
    identificadoresConfirmados_ = valores;
    return true;
}

bool TF_PropriedadeRuralDetalhe::carPermiteMonitoramento() {
    const registry::IdentificadoresDaPropriedade p = identificadoresDaLinha();
    const identifiers::CarVerdict car = identifiers::checkCar(p.car, &municipios(), p.uf);
    mostra(lblVereditoCAR, registry::textoCar(car), car.severity);
    if (car.severity == identifiers::Severity::Valid || car.severity == identifiers::Severity::Warning)
        return true;
    const QString motivo =
        car.severity == identifiers::Severity::Empty
            ? ui::tr(kContexto, "O CAR da propriedade não foi informado.")
            : ui::tr(kContexto, "O CAR da propriedade é inválido: %1").arg(registry::textoCar(car));
    ui::desktop().message(ui::tr(kContexto, "Monitoramento não solicitado.") + u'\n' + motivo,
                          ui::MessageKind::Warning, ui::Buttons::Ok);
    return false;
}

}  // namespace quaro
