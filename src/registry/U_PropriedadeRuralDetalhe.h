#pragma once
// The rural property detail window: edits the browse window's current property row in place (every
// data control is bound to the browse window's list), looks postal codes up in the local tables or
// at the postal code web service, keeps the property's distances to the plants, lists its
// documents, block history and monitoring requests, and refuses to save a property without
// distances. The browse window creates one at its own creation and keeps it.
//
// Handlers: U_PropriedadeRuralDetalhe.cpp (showing, postal code, saving and closing),
// U_PropriedadeRuralDetalhe_Distancia.cpp (the distance grid),
// U_PropriedadeRuralDetalhe_AbaDocumentos.cpp (the documents tab),
// U_PropriedadeRuralDetalhe_Monitoramento.cpp (the monitoring tab),
// U_PropriedadeRuralDetalhe_Identificadores.cpp (the verdicts on the identifiers and the map).

#include "C_PropriedadeRuralDetalhe.h"
#include "IdentifierVerdicts.h"

#include <QPointer>
#include <memory>

class QLabel;

namespace db {
class Query;
}

namespace quaro {

class TF_PropriedadeRural;
class TF_CEP;
class TF_PropriedadeRuralDetalheDocumentos;
class TF_OrdemCompraDetalhePrioridadeMonitoramento;
class tNicePlanetAPI;
struct TMonitoramento;
namespace registry {
class CoordinateMap;
}

class TF_PropriedadeRuralDetalhe : public TCF_PropriedadeRuralDetalhe {
    Q_OBJECT
public:
    // `browse` owns the window and holds the property row, the configuration and the block history.
    explicit TF_PropriedadeRuralDetalhe(TF_PropriedadeRural& browse);
    ~TF_PropriedadeRuralDetalhe() override;

    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_SairClick();

    void PageControl1Change();
    void DBRadioGroup20Click();
    void DBEdit6Exit();
    void SpeedButton8Click();
    // The postal code registry's list, shown modally, for a code missing from the local table.
    void sbCadastroCepClick();
    void ExibeNumeroADEPARA();
    // 0 when the postal code is in the local tables (the postal code dialog's Dados filled), -1 when not.
    int ConsultaCepLocal(const QString& cep);
    // Whether postal codes come from the web service (configuration UTILIZA_WEBSERVICE_CEP = 1).
    bool UsaWebServiceCep() const;

    // --- distances ---
    void SpeedButton5Click();
    void SpeedButton7Click();
    void DBGrid2Enter();
    void DBGrid2ColExit(const QString& campo);
    void DBGrid2F3();
    void Q_Propriedade_Rural_DistanciaBeforeOpen();
    void Q_Propriedade_Rural_DistanciaAfterInsert();
    void Q_Propriedade_Rural_DistanciaBeforePost();
    void Q_Propriedade_Rural_DistanciaAfterPost();
    void Q_Propriedade_Rural_DistanciaAfterScroll();
    void Q_Propriedade_Rural_DistanciaAfterDelete();

    // --- documents ---
    void Q_DocumentosAfterInsert();
    void Q_DocumentosAfterPost();
    void btnInserirDocumentoClick();
    void btnAlterarDocumentosClick();
    void btnExcluirDocumentoClick();

    // --- monitoring ---
    void Q_MonitoramentoAfterInsert();
    void Q_MonitoramentoAfterPost();
    void AtualizaDicaMonitoramento();
    // Consults the newest request while it is open or under analysis, else files a new one.
    void btnIntegracaoNicePlanetClick();

    // --- identifiers and coordinates ---
    // The verdict beside a checked field (NIRF, INCRA, latitude, longitude, CAR), as on leaving it.
    void vereditoDoCampo(QWidget* campo);
    // The verdicts of every checked field of the row and the map.
    void mostraVereditos();
    // Whether the property's CAR may go to the monitoring service; says why not to the user.
    bool carPermiteMonitoramento();

    TF_PropriedadeRural& Browse() const { return browse_; }

    db::Query* Q_Cidade = nullptr;
    db::Query* Q_Propriedade_Rural_Distancia = nullptr;
    db::Query* Q_Documentos = nullptr;
    db::Query* Q_Monitoramento = nullptr;
    db::Query* Q_Parametro_Compra = nullptr;
    QPointer<TF_CEP> CEP;  // the postal code dialog, owned by this window; Dados: the last code found
    // The document window: created with this window, without owner, and released with it.
    std::unique_ptr<TF_PropriedadeRuralDetalheDocumentos> F_PropriedadeRuralDetalheDocumentos;
    // The priority request window: created with this window, without owner, and released with it.
    std::unique_ptr<TF_OrdemCompraDetalhePrioridadeMonitoramento> F_OrdemCompraDetalhePrioridadeMonitoramento;
    // The verdicts beside the checked fields of "Dados Complementares", and the map.
    QLabel* lblVereditoNIRF = nullptr;
    QLabel* lblVereditoINCRA = nullptr;
    QLabel* lblVereditoLatitude = nullptr;
    QLabel* lblVereditoLongitude = nullptr;
    QLabel* lblVereditoCAR = nullptr;
    registry::CoordinateMap* mapaCoordenadas = nullptr;

protected:
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    void configuraGrades();
    // Posts the distance row when it is being edited.
    void postaDistancia();
    // The lookup in the local tables: city, state and street of the code, then its validity.
    void preencheCidadeLocal(const QString& cep);
    // Fills the row's address from a postal code found at the service or locally.
    void preencheEndereco(bool comCep);
    // Keeps the user in the postal code edit after a refused lookup.
    void voltaAoCep();
    void reabre(db::Query& query, const QString& parametro, const QVariant& valor);
    // Before a document is opened or a monitoring request filed: the property row's checks run,
    // and a property not stored yet is saved, so that no document or request refers to a missing
    // property.
    void preparaPropriedadeParaDependente();
    void abreDocumento(bool novo);
    void configuraDocumentos();
    void configuraMonitoramento();
    // Drops what a failed click left in memory, reads the list again and updates the hint.
    void releMonitoramentos();
    // The two ways of the monitoring button: ask how the newest request stands, or file a new one.
    // `propriedade` is this property's key as the service's client takes it.
    void consultaMonitoramento(tNicePlanetAPI& cliente, const QString& car, const QString& unidade,
                               const QString& propriedade);
    // A request without the service's key (its answer was lost): its key is looked up at the
    // service and kept; false when the consult cannot go on.
    bool localizaSolicitacaoSemResposta(tNicePlanetAPI& cliente, const QString& car,
                                        const QString& propriedade);
    void completaSolicitacao(const TMonitoramento& r);
    void solicitaMonitoramento(tNicePlanetAPI& cliente, const QString& car, const QString& unidade,
                               const QString& propriedade);
    double idPropriedade() const;
    void configuraIdentificadores();
    // Before a save: asks once whether to save a CAR, NIRF/CIB or coordinates that fail a
    // confirmed rule; false when the user chose not to.
    bool confirmaIdentificadores();
    registry::IdentificadoresDaPropriedade identificadoresDaLinha();
    // The municipality table, read from the database the first time it is needed.
    const identifiers::MunicipalityTable& municipios();
    std::shared_ptr<const identifiers::MunicipalityTable> municipios_;
    QString identificadoresConfirmados_;  // the values the user chose to save as they are

    TF_PropriedadeRural& browse_;
    QString colunaDistancia_;  // the grid column last selected
};

}  // namespace quaro
