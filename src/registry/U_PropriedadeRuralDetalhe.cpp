/*
 * Edits one rural property in the browse window's current MainTable row, together with its
 * distances to companies, its documents and its monitoring records. Showing the window reopens
 * these child queries, so rows of the property shown before do not remain. A postal code, typed or
 * searched, goes through the web service or the local tables as the configuration decides, and the
 * result fills the address fields. Saving first posts a pending distance, requires at least one
 * distance and the confirmation of the identifiers, and then leaves the writing to the template.
 * Closing is refused while the row's postal code is not found locally.
 */
#include "U_PropriedadeRuralDetalhe.h"

#include "DetailStatements.h"
#include "NamedQuery.h"
#include "U_PropriedadeRural.h"
#include "U_PropriedadeRuralDetalheDocumentos.h"
#include "base/ModuleObjects.h"
#include "base/SharedHelpers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "monitoring/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "search/C_PesquisaGlobal5.h"
#include "ui/ControlHelpers.h"
#include "ui/DBGrid.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include "postalcode/U_CEP.h"
#include "postalcode/U_CepCadastro.h"

#include <QKeyEvent>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRuralDetalhe";

// Insert counts as editing too. Callers test this before edit(), so a row already open for change
// is not opened again, and idPropriedade uses it to tell a new row from no row.
bool editando(const db::Query& q) {
    return q.state() == db::DataSetState::Edit || q.state() == db::DataSetState::Insert;
}

void mensagem(const char* texto, ui::MessageKind tipo) {
    ui::desktop().message(ui::tr(kContexto, texto), tipo, ui::Buttons::Ok);
}

// Paints the computed columns of the distance grid light yellow (colour value 8454143).
class ColunasCalculadas final : public QStyledItemDelegate {
public:
    explicit ColunasCalculadas(ui::DBGrid& grade) : QStyledItemDelegate(&grade), grade_(grade) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base call fills the whole option, so the yellow brush has to be set after it or it
        // would be overwritten. A closed query or a column past the field list keeps the default
        // look.
        QStyledItemDelegate::initStyleOption(option, index);
        db::Query* q = grade_.dataSource();
        if (q == nullptr || !q->isActive() || index.column() >= q->fieldCount())
            return;
        const QString campo = q->field(index.column()).fieldName();
        if (campo.compare(QLatin1String("RAZAO_SOCIAL"), Qt::CaseInsensitive) == 0 ||
            campo.compare(QLatin1String("DISTANCIA_TOTAL"), Qt::CaseInsensitive) == 0)
            option->backgroundBrush = QColor(255, 255, 128);
    }

private:
    ui::DBGrid& grade_;
};

// Digits of a postal code as the edit holds it; blank when none was typed.
bool cepEmBranco(const QString& cep) {
    // An edit mask can leave its own characters in the text, so the length says nothing: "" and
    // "_____-___" are blank, while "7____-___" already counts as typed.
    for (const QChar c : cep)
        if (c.isDigit())
            return false;
    return true;
}

}  // namespace

TF_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe(TF_PropriedadeRural& browse)
    : TCF_PropriedadeRuralDetalhe(&browse), browse_(browse) {
    // Every data control edits the browse window's current property row.
    db::Query* linha = browse.MainTable;
    // findChildren searches the whole widget tree, so controls nested in tab pages are bound as
    // well. A data control created after these loops needs its own setDataSource.
    for (auto* w : findChildren<ui::DBEdit*>()) w->setDataSource(linha);
    for (auto* w : findChildren<ui::DBMemo*>()) w->setDataSource(linha);
    for (auto* w : findChildren<ui::DBLabel*>()) w->setDataSource(linha);
    for (auto* w : findChildren<ui::DBCheckBox*>()) w->setDataSource(linha);
    for (auto* w : findChildren<ui::DBRadioGroup*>()) w->setDataSource(linha);
    for (auto* w : findChildren<ui::DBComboBox*>()) w->setDataSource(linha);

    Q_Cidade = registry::namedQuery(this, "Q_Cidade", registry::cidadeDoCep());
    Q_Propriedade_Rural_Distancia =
        registry::namedQuery(this, "Q_Propriedade_Rural_Distancia", registry::distancias());
    Q_Propriedade_Rural_Distancia->setCachedUpdates(true);
    Q_Propriedade_Rural_Distancia->setUpdateSql(registry::gravacaoDistancias());
    // FormShow and B_NovoClick reopen this query without passing a parameter, unlike the queries
    // that go through reabre. The hook therefore has to be in place before the first open.
    Q_Propriedade_Rural_Distancia->beforeOpen = [this](db::Query&) {
        Q_Propriedade_Rural_DistanciaBeforeOpen();
    };
    Q_Propriedade_Rural_Distancia->afterInsert = [this](db::Query&) {
        Q_Propriedade_Rural_DistanciaAfterInsert();
    };
    Q_Propriedade_Rural_Distancia->beforePost = [this](db::Query&) {
        Q_Propriedade_Rural_DistanciaBeforePost();
    };
    Q_Propriedade_Rural_Distancia->afterPost = [this](db::Query&) {
        Q_Propriedade_Rural_DistanciaAfterPost();
    };
    Q_Propriedade_Rural_Distancia->afterScroll = [this](db::Query&) {
        Q_Propriedade_Rural_DistanciaAfterScroll();
    };
    Q_Propriedade_Rural_Distancia->afterDelete = [this](db::Query&) {
        Q_Propriedade_Rural_DistanciaAfterDelete();
    };
    Q_Documentos = registry::namedQuery(this, "Q_Documentos", registry::documentos());
    Q_Documentos->setCachedUpdates(true);
    Q_Documentos->setUpdateSql(registry::gravacaoDocumentos());
    Q_Monitoramento = registry::namedQuery(this, "Q_Monitoramento", registry::monitoramentos());
    Q_Monitoramento->setCachedUpdates(true);
    Q_Monitoramento->setUpdateSql(registry::gravacaoMonitoramentos());
    Q_Parametro_Compra = registry::namedQuery(this, "Q_Parametro_Compra", registry::parametroCompra());

    // CEP->Dados is the buffer between a lookup and the form: the lookups fill it and
    // preencheEndereco copies it into the row.
    CEP = new TF_CEP(this);

    configuraGrades();
    for (QTabWidget* paginas : findChildren<QTabWidget*>()) ui::pageChangeFocusesTabs(*paginas);

    connect(PageControl1, &QTabWidget::currentChanged, this,
            ui::guardedSlot([this] { PageControl1Change(); }));
    connect(DBRadioGroup20, &ui::DBRadioGroup::itemIndexChanged, this,
            ui::guardedSlot([this] { DBRadioGroup20Click(); }));
    setOnExit(DBEdit6, [this](QWidget*) { DBEdit6Exit(); });
    ui::onClick(SpeedButton8, this, &TF_PropriedadeRuralDetalhe::SpeedButton8Click);
    ui::onClick(SpeedButton5, this, &TF_PropriedadeRuralDetalhe::SpeedButton5Click);
    ui::onClick(SpeedButton7, this, &TF_PropriedadeRuralDetalhe::SpeedButton7Click);
    // "&Sair" posts what is left in edit after the template's close.
    B_Sair->disconnect(this);
    ui::onClick(B_Sair, this, &TF_PropriedadeRuralDetalhe::B_SairClick);

    // The distance grid's menu: "&Adiciona" and "&Exclui" run the panel's buttons.
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::onTriggered(Adiciona2, this, [this] { SpeedButton5Click(); });
    ui::onTriggered(Exclui2, this, [this] { SpeedButton7Click(); });
    // The point arrives in viewport coordinates, so it is mapped from the viewport; mapped from
    // the grid, the menu would be off by the size of the headers.
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu3->exec(DBGrid2->viewport()->mapToGlobal(p)); });
    // Turns a change of current cell into leaving a column. Going from DISTANCIA_ASFALTO to
    // DISTANCIA_TERRA runs DBGrid2ColExit with the first name; moving down within a column runs
    // nothing, nor does the first cell entered, when colunaDistancia_ is still empty. The
    // connection follows configuraGrades because an item view gets a new selection model when its
    // model is set.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        const QString atual = DBGrid2->selectedField();
        if (atual == colunaDistancia_)
            return;
        const QString saindo = colunaDistancia_;
        // Updated before the handler runs, so a cell change the handler itself causes is compared
        // with the column already reached and does not report the old one twice.
        colunaDistancia_ = atual;
        if (!saindo.isEmpty())
            ui::guarded([&] { DBGrid2ColExit(saindo); });
    });
    connect(DBGrid2, &ui::DBGrid::entered, this, ui::guardedSlot([this] { DBGrid2Enter(); }));
    connect(DBGrid2, &ui::DBGrid::titleClicked, this,
            ui::guardedSlot([this](const QString& campo) { CliqueTitulo(DBGrid2, campo); }));
    DBEdit5->installEventFilter(this);
    DBEdit6->installEventFilter(this);
    DBGrid2->installEventFilter(this);
    DBMemo6->setVisible(false);
    configuraDocumentos();
    configuraMonitoramento();
    configuraIdentificadores();
    ui::onClick(sbCadastroCep, this, &TF_PropriedadeRuralDetalhe::sbCadastroCepClick);
}

TF_PropriedadeRuralDetalhe::~TF_PropriedadeRuralDetalhe() = default;

void TF_PropriedadeRuralDetalhe::configuraGrades() {
    DBGrid2->setColumns(
        {{QStringLiteral("CODIGO_EMPRESA"), ui::tr(kContexto, "Código Empresa"), 85},
         {QStringLiteral("RAZAO_SOCIAL"), ui::tr(kContexto, "Razão Social"), 255, true, true},
         {QStringLiteral("DISTANCIA_ASFALTO"), ui::tr(kContexto, "Distância Asfalto"), 99},
         {QStringLiteral("DISTANCIA_TERRA"), ui::tr(kContexto, "Distância Terra"), 93},
         {QStringLiteral("DISTANCIA_TOTAL"), ui::tr(kContexto, "Distância Total"), 97, true, true}});
    DBGrid2->setTitlesBold(true);
    DBGrid2->setDataSource(Q_Propriedade_Rural_Distancia);
    DBGrid2->setReadOnly(false);
    // The computed columns (company name and total) are light yellow; the user never types in them.
    DBGrid2->setItemDelegate(new ColunasCalculadas(*DBGrid2));

    DBGrid3->setColumns({{QStringLiteral("DATA"), ui::tr(kContexto, "Data"), 110},
                         {QStringLiteral("MOTIVO"), ui::tr(kContexto, "Motivo"), 297},
                         {QStringLiteral("DESCRICAO_TIPO"), ui::tr(kContexto, "Tipo"), 90},
                         {QStringLiteral("USUARIO"), ui::tr(kContexto, "Usuário"), 78}});
    DBGrid3->setTitlesBold(true);
    // The query belongs to the browse window, which must have created it before building this one;
    // its constructor does so by calling FormCreate at the end.
    DBGrid3->setDataSource(browse_.Q_HistoricoBloqueioPropriedade);

    grdDocumentos->setColumns(
        {{QStringLiteral("DESCRICAO"), ui::tr(kContexto, "Descrição")},
         {QStringLiteral("NOME_ARQUIVO"), ui::tr(kContexto, "Nome Arquivo")},
         {QStringLiteral("NUMERO"), ui::tr(kContexto, "Número")},
         {QStringLiteral("DESCRICAO_TIPO"), ui::tr(kContexto, "Tipo")},
         {QStringLiteral("DESCRICAO_SUBTIPO"), ui::tr(kContexto, "SubTipo")},
         {QStringLiteral("DATA_VALIDADE"), ui::tr(kContexto, "Data Validade")},
         {QStringLiteral("URL_RETORNO_NICEPLANET"), ui::tr(kContexto, "Arquivo Retorno NicePlanet")}});
    grdDocumentos->setDataSource(Q_Documentos);

    // Under the bands "Solicitação" (4 columns), "Monitoramento" (22) and one without caption (1).
    grdMonitoramento->setColumns(
        {{QStringLiteral("ID_SOLICITACAO"), ui::tr(kContexto, "ID")},
         {QStringLiteral("DATA_SOLICITACAO"), ui::tr(kContexto, "Data")},
         {QStringLiteral("DESCRICAO_SOLICITACAO"), ui::tr(kContexto, "Situação")},
         {QStringLiteral("USUARIO_SOLICITACAO"), ui::tr(kContexto, "Usuário")},
         {QStringLiteral("ID_MONITORAMENTO"), ui::tr(kContexto, "ID")},
         {QStringLiteral("DATA_CONCLUSAO"), ui::tr(kContexto, "Data")},
         {QStringLiteral("DESCRICAO_MONITORAMENTO"), ui::tr(kContexto, "Situação")},
         {QStringLiteral("BIOMA"), ui::tr(kContexto, "Bioma")},
         {QStringLiteral("LATITUDE"), ui::tr(kContexto, "Latitude")},
         {QStringLiteral("LONGITUDE"), ui::tr(kContexto, "Longitude")},
         {QStringLiteral("COORDENADAS_ALTERADAS"), ui::tr(kContexto, "Coordenadas Alteradas")},
         {QStringLiteral("PARECER"), ui::tr(kContexto, "Parecer")},
         {QStringLiteral("TIPO_MONITORAMENTO"), ui::tr(kContexto, "Tipo")},
         {QStringLiteral("DATA_MONITORAMENTO"), ui::tr(kContexto, "Data")},
         {QStringLiteral("ANOTACOES"), ui::tr(kContexto, "Anotações")},
         {QStringLiteral("STATUS"), ui::tr(kContexto, "Status")},
         {QStringLiteral("LATITUDE_DECIMAL"), ui::tr(kContexto, "Latitude Decimal")},
         {QStringLiteral("LONGITUDE_DECIMAL"), ui::tr(kContexto, "Longitude Decimal")},
         {QStringLiteral("ID_SMBA"), ui::tr(kContexto, "ID SMBA")},
         {QStringLiteral("COMERCIALIZACAO"), ui::tr(kContexto, "Comercialização")},
         {QStringLiteral("DATA_CADASTRO_PARTIDA"), ui::tr(kContexto, "Data Partida")},
         {QStringLiteral("USUARIO_ALTERACAO_PERTIDA"), ui::tr(kContexto, "Usuário Partida")},
         {QStringLiteral("BLOCKCHAINHASH"), ui::tr(kContexto, "Código Hash")},
         {QStringLiteral("ANALISE_CARTOGRAFICA_COMPL"),
          ui::tr(kContexto, "Analise Cartográfica Complementar")},
         {QStringLiteral("ANALISE_CARTOGRAFICA_PARECER"), ui::tr(kContexto, "Analise Cartográfica Receber")},
         {QStringLiteral("LINK_PDF_RESULTADO"), ui::tr(kContexto, "Arquivo Retorno NicePlanet")},
         {QStringLiteral("MENSAGEM"), ui::tr(kContexto, "Mensagem")}});
    grdMonitoramento->setDataSource(Q_Monitoramento);
}

double TF_PropriedadeRuralDetalhe::idPropriedade() const {
    db::Query* linha = browse_.MainTable;
    // A new row not yet posted can leave the table counting as empty, although its id from the
    // sequence is already there, so emptiness alone does not decide. The result 0 means that no
    // property is open.
    if (linha == nullptr || !linha->isActive() || (linha->isEmpty() && !editando(*linha)))
        return 0;
    return linha->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
}

void TF_PropriedadeRuralDetalhe::reabre(db::Query& query, const QString& parametro, const QVariant& valor) {
    // The parameter takes effect at the next open. Setting it on an open query would leave the
    // previous property's rows on screen.
    query.close();
    query.setParam(parametro, valor);
    query.open();
}

bool TF_PropriedadeRuralDetalhe::UsaWebServiceCep() const {
    db::Query* config = browse_.Q_ConfigQuaro;
    // Relies on the browse window's FormShow having opened the configuration. A closed or empty
    // one, or a value other than 1, selects the local tables.
    return config->isActive() && !config->isEmpty() &&
           config->fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() == 1;
}

// --- showing ----------------------------------------------------------------------------------

void TF_PropriedadeRuralDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    db::Query& linha = *browse_.MainTable;

    // The same rule as the browse list's column title, applied to the row being edited: a
    // configured name wins, then "F" with POSSUI_CNPJ 1 gives "Inscrição Estadual". A change to
    // the rule has to be made in both windows.
    QString rotulo = browse_.NomenclaturaInscricao();
    if (rotulo.isEmpty()) {
        const bool estadual =
            linha.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == QLatin1String("F") &&
            !linha.fieldByName(QStringLiteral("POSSUI_CNPJ")).isNull() &&
            linha.fieldByName(QStringLiteral("POSSUI_CNPJ")).asFloat() == 1;
        rotulo = estadual ? ui::tr(kContexto, "Inscrição Estadual") : ui::tr(kContexto, "Inscrição Produtor");
    }
    Label2->setText(rotulo);

    PageControl1->setCurrentWidget(TabSheet1);
    // currentChanged is emitted when the page really changes. With TabSheet1 already in front
    // PageControl1Change does not run, so the focus is set here as well.
    DBEdit2->setFocus();
    DBMemo6->setVisible(linha.fieldByName(QStringLiteral("DESTINO_ANIMAL_MORTO")).asString() ==
                        QLatin1String("O"));
    Q_Propriedade_Rural_Distancia->close();
    Q_Propriedade_Rural_Distancia->open();
    ExibeNumeroADEPARA();
    reabre(*Q_Documentos, QStringLiteral("ID_PROPRIEDADE_RURAL"), idPropriedade());
    reabre(*Q_Monitoramento, QStringLiteral("id_propriedade_rural"), idPropriedade());
    AtualizaDicaMonitoramento();
    reabre(*Q_Parametro_Compra, QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual());
    // The same window is shown again for other properties, and a confirmation given for one must
    // not count for the next.
    identificadoresConfirmados_.clear();
    mostraVereditos();
}

void TF_PropriedadeRuralDetalhe::PageControl1Change() {
    QWidget* pagina = PageControl1->currentWidget();
    if (pagina == TabSheet1) {
        DBEdit2->setFocus();
    } else if (pagina == TabSheet3) {
        mostraVereditos();  // the postal code, and with it the municipality, may have changed
        DBEdit11->setFocus();
    } else if (pagina == TabSheet2) {
        DBGrid3->setFocus();
    } else if (pagina == TabSheet4) {
        // The inner tab widget takes the focus as a starting point, and focusNextPrevChild then
        // steps to the control after it. Without that start, the step would begin wherever the
        // focus happened to be.
        PageControl2->setFocus();
        PageControl2->setCurrentWidget(TabSheet5);
        focusNextPrevChild(true);
    }
}

void TF_PropriedadeRuralDetalhe::DBRadioGroup20Click() {
    // Leaving "Outros" hides the description but keeps its text in the row.
    DBMemo6->setVisible(DBRadioGroup20->itemIndex() == 2);
}

void TF_PropriedadeRuralDetalhe::ExibeNumeroADEPARA() {
    db::Query& linha = *browse_.MainTable;
    // The state can change with the address, which is why FormShow and both ways of filling the
    // address call this again. With no open row the number stays hidden.
    const bool para =
        linha.isActive() && linha.fieldByName(QStringLiteral("UF")).asString() == QLatin1String("PA");
    lblNumeroADEPARA->setVisible(para);
    DBEdit5->setVisible(para);
}

// --- postal code ------------------------------------------------------------------------------

int TF_PropriedadeRuralDetalhe::ConsultaCepLocal(const QString& cep) {
    // Keeps the result convention of CEP->Consulta: 0 for found, -1 for not found. A miss returns
    // before CEP->Dados is touched, so it still holds the previous lookup and the result has to be
    // tested before using it.
    db::Query consulta;
    consulta.setSql(registry::consultaCepLocal());
    consulta.setParam(QStringLiteral("CEP"), cep);
    consulta.open();
    if (consulta.isEmpty())
        return -1;
    TDadosCEP& dados = CEP->Dados;
    dados.IDCidade = consulta.fieldByName(QStringLiteral("IDCidade")).asFloat();
    dados.CodigoMunicipio = consulta.fieldByName(QStringLiteral("CodigoMunicipio")).asString();
    dados.CEP = consulta.fieldByName(QStringLiteral("CEP")).asString();
    dados.Endereco = consulta.fieldByName(QStringLiteral("Endereco")).asString();
    dados.UF = consulta.fieldByName(QStringLiteral("UF")).asString();
    dados.Municipio = consulta.fieldByName(QStringLiteral("Municipio")).asString();
    dados.Bairro = consulta.fieldByName(QStringLiteral("Bairro")).asString();
    return 0;
}

void TF_PropriedadeRuralDetalhe::preencheEndereco(bool comCep) {
    db::Query& linha = *browse_.MainTable;
    const TDadosCEP& Dados = CEP->Dados;
    // Copies whatever the last successful lookup left in CEP->Dados, empty values included, over
    // the row's address. comCep tells where the code came from: on leaving DBEdit6 the field
    // already holds it, after a search it has to be written too.
    if (!editando(linha))
        linha.edit();
    if (comCep)
        linha.fieldByName(QStringLiteral("CEP")).setValue(Dados.CEP);
    linha.fieldByName(QStringLiteral("Endereço")).setValue(Dados.Endereco);
    linha.fieldByName(QStringLiteral("Bairro")).setValue(Dados.Bairro);
    linha.fieldByName(QStringLiteral("Cidade")).setValue(Dados.Municipio);
    linha.fieldByName(QStringLiteral("UF")).setValue(Dados.UF);
    ExibeNumeroADEPARA();
    DBEdit3->setFocus();
}

void TF_PropriedadeRuralDetalhe::voltaAoCep() {
    // The focus is already on its way elsewhere; it comes back once that change is done.
    QTimer::singleShot(0, DBEdit6, [edit = QPointer<ui::DBEdit>(DBEdit6)] {
        if (edit && edit->isVisible() && edit->isEnabled())
            edit->setFocus();
    });
}

void TF_PropriedadeRuralDetalhe::DBEdit6Exit() {
    db::Query& linha = *browse_.MainTable;
    if (!linha.isActive() || cepEmBranco(DBEdit6->text()))
        return;
    const db::Field& cepCampo = linha.fieldByName(QStringLiteral("CEP"));
    const bool novo = linha.state() == db::DataSetState::Insert;
    // On an existing row the lookup runs when the code differs from the stored one: leaving
    // "78000-000" as it was keeps an address corrected by hand. A new row is looked up each time
    // the field is left.
    if (!novo && cepCampo.value() == cepCampo.storedValue())
        return;
    const QString cep = cepCampo.asString();

    if (!UsaWebServiceCep()) {
        preencheCidadeLocal(cep);
        return;
    }

    // The result is 0 for found, -1 for an unknown code, -2 for a lookup given up, and another
    // value for a communication failure. Whatever is not 0 ends with the focus sent back and an
    // Abort.
    const int resultado = CEP->Consulta(cep);
    if (resultado == 0) {
        preencheEndereco(false);
        return;
    }
    // A lookup the clerk gave up needs no message; the code stays unchecked either way.
    if (resultado == -1)
        mensagem("CEP não encontrado!", ui::MessageKind::Warning);
    else if (resultado != -2)
        mensagem("Falha na Comunicação!", ui::MessageKind::Error);
    voltaAoCep();
    throw db::Abort();  // a save that left the edit stops here too
}

void TF_PropriedadeRuralDetalhe::preencheCidadeLocal(const QString& cep) {
    db::Query& linha = *browse_.MainTable;
    // The local path fills city, state and street but leaves Bairro alone. Unlike the service
    // path, it warns about a bad code without aborting or sending the focus back.
    Q_Cidade->close();
    Q_Cidade->setParam(QStringLiteral("CEP"), cep);
    // Being a local object declared before the open, it is destroyed on each way out of the
    // method, also when the open or a later query throws.
    const db::ClosesAtEnd fecha(*Q_Cidade);
    Q_Cidade->open();
    if (!Q_Cidade->isEmpty()) {
        if (!editando(linha))
            linha.edit();
        linha.fieldByName(QStringLiteral("Cidade"))
            .setValue(Q_Cidade->fieldByName(QStringLiteral("DESCRICAO")).value());
        linha.fieldByName(QStringLiteral("UF")).setValue(Q_Cidade->fieldByName(QStringLiteral("UF")).value());
        // The street needs its own lookup, since Q_Cidade supplies just the city and state. When
        // none is found an empty string is stored, which clears the street of the previous code.
        const QVariant rua = BuscaCampo(QStringLiteral("QUARO_FIN.CEP"), QStringLiteral("Logradouro"),
                                        QStringLiteral("CEP"), QString(), cep);
        linha.fieldByName(QStringLiteral("Endereço")).setValue(rua.isNull() ? QVariant(QString()) : rua);
        ExibeNumeroADEPARA();
    }
    // Validity is decided by a query of its own, whether or not a city was found above, so the
    // warning can also follow an address that was just filled.
    if (!cep.isEmpty()) {
        db::Query validade;
        validade.setSql(registry::validadeCep());
        validade.setParam(QStringLiteral("CEP"), cep);
        validade.open();
        if (validade.isEmpty())
            mensagem("CEP Inválido!!", ui::MessageKind::Warning);
    }
}

void TF_PropriedadeRuralDetalhe::sbCadastroCepClick() {
    TF_CepCadastro cadastro(this);  // released when it closes, also when it fails
    cadastro.showModal();
}

void TF_PropriedadeRuralDetalhe::SpeedButton8Click() {
    // F3 in DBEdit6 calls this method directly and not through the button, so the button's
    // disabled state has to be respected here.
    if (!SpeedButton8->isEnabled())
        return;
    if (!UsaWebServiceCep()) {
        DBEdit6->setFocus();
        if (!F_PesquisaGlobal5)
            throw db::Error(QStringLiteral("A pesquisa global não foi criada."));
        const QVariant codigo =
            F_PesquisaGlobal5->Open(registry::pesquisaCeps(), 1, 3, 1, search::pgWordSearch, QString());
        if (codigo.isNull())
            return;
        db::Query& linha = *browse_.MainTable;
        if (!editando(linha))
            linha.edit();
        linha.fieldByName(QStringLiteral("CEP")).setValue(codigo.toString());
        // DBEdit6Exit first looks at the text in the edit and returns when it is blank, so the
        // edit must show the new code before the call. Running the exit handler gives a searched
        // code the same treatment as a typed one.
        DBEdit6->refresh();
        DBEdit6Exit();
        return;
    }
    // No focus change or save is under way here, so a failed search needs no Abort and no delayed
    // focus: a message and a direct setFocus are enough. A search given up (-2) returns silently.
    const int resultado = CEP->Pesquisa();
    if (resultado == -2)
        return;
    if (resultado == 0) {
        preencheEndereco(true);
        return;
    }
    mensagem(resultado == -1 ? "CEP não encontrado!" : "Falha na Comunicação!", ui::MessageKind::Error);
    if (DBEdit6->isVisible() && DBEdit6->isEnabled())
        DBEdit6->setFocus();
}

// --- saving and closing -----------------------------------------------------------------------

void TF_PropriedadeRuralDetalhe::postaDistancia() {
    // Typing in the grid leaves its row in edit until something posts it. Without this step the
    // last distance typed could be missing from the emptiness tests and from the save; with
    // nothing in edit it does nothing.
    if (Q_Propriedade_Rural_Distancia->isActive() && editando(*Q_Propriedade_Rural_Distancia))
        Q_Propriedade_Rural_Distancia->post();
}

void TF_PropriedadeRuralDetalhe::B_GravaClick(QObject* sender) {
    postaDistancia();
    if (Q_Propriedade_Rural_Distancia->isEmpty()) {
        mensagem("É necessário informar a distância da propriedade rural", ui::MessageKind::Warning);
        return;
    }
    // The user may have changed nothing but distances or documents. Putting the property row in
    // edit gives the template a row to post, and with it the checks in MainTableBeforePost run.
    if (!editando(*browse_.MainTable))
        browse_.MainTable->edit();
    // A false result stops before the template is reached, and the property row stays in edit for
    // the user to correct.
    if (!confirmaIdentificadores())
        return;
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_PropriedadeRuralDetalhe::B_NovoClick(QObject* sender) {
    postaDistancia();
    // After the pending row is posted the query is read again, so the test below counts the rows
    // that come back rather than those held by the grid.
    Q_Propriedade_Rural_Distancia->close();
    Q_Propriedade_Rural_Distancia->open();
    if (Q_Propriedade_Rural_Distancia->isEmpty()) {
        mensagem("É necessário informar a distância da propriedade rural", ui::MessageKind::Warning);
        return;
    }
    if (!editando(*browse_.MainTable))
        browse_.MainTable->edit();
    if (!confirmaIdentificadores())
        return;
    TF_DetailGrid5::B_NovoClick(sender);
    // Comes after the template's work, so an exception thrown there leaves the user on the page
    // being edited.
    PageControl1->setCurrentWidget(TabSheet1);
}

void TF_PropriedadeRuralDetalhe::B_SairClick() {
    TF_DetailGrid5::B_SairClick();
    // When the window stayed open (the closing was refused or cancelled), the row's checks run
    // once more so the user sees what still keeps it from being saved; nothing is written. A
    // closed window leaves its row to the template, which cancels what is still in edit.
    db::Query& linha = *browse_.MainTable;
    if (isVisible() && editando(linha)) {
        // post() runs MainTableBeforePost. If a check throws, edit() is skipped and the row is
        // still in edit; if the checks pass, edit() puts the row back so that typing can go on.
        linha.post();
        linha.edit();
    }
}

bool TF_PropriedadeRuralDetalhe::FormCloseQuery() {
    db::Query& linha = *browse_.MainTable;
    if (!linha.isActive() || (linha.isEmpty() && !editando(linha)))
        return true;
    const QString cep = linha.fieldByName(QStringLiteral("CEP")).asString();
    // A blank code does not hold the window, but a code the local query does not find refuses the
    // closing. The lookup also refills CEP->Dados, which is not used here.
    if (!cep.isEmpty() && ConsultaCepLocal(cep) != 0) {
        mensagem("CEP não encontrado!", ui::MessageKind::Error);
        return false;
    }
    return true;
}

void TF_PropriedadeRuralDetalhe::FormClose(TCloseAction& Action) {
    // Comes before the template's close, so a distance still being typed is posted rather than
    // left in edit while the window goes away.
    postaDistancia();
    TF_DetailGrid5::FormClose(Action);
}

bool TF_PropriedadeRuralDetalhe::filterEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (watched == DBEdit5) {
            // Only digits (and backspace) reach the ADEPARA number.
            const QString texto = tecla->text();
            // Arrows and function keys carry no text, and control characters such as Enter or Tab
            // are not printable, so they pass. "7" goes through; "a" and "-" are swallowed by
            // returning true.
            if (!texto.isEmpty() && tecla->key() != Qt::Key_Backspace) {
                for (const QChar c : texto)
                    if (c.isPrint() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
                        return true;
            }
        } else if (watched == DBEdit6 && tecla->key() == Qt::Key_F3) {
            // The search can throw, for one through the Abort in DBEdit6Exit, and an exception
            // must not leave an event filter. Returning true keeps F3 from being handled again by
            // the edit.
            ui::guarded([this] { SpeedButton8Click(); });
            return true;
        } else if (watched == DBGrid2 && tecla->key() == Qt::Key_F3) {
            ui::guarded([this] { DBGrid2F3(); });
            return true;
        }
    }
    return TCF_PropriedadeRuralDetalhe::filterEvent(watched, event);
}

}  // namespace quaro
