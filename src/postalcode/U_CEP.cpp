/*
 * Looks a postal code up at a web service, copies the answer into the local city and code tables,
 * and runs the modal window that searches the service by address. Both ways in meet in Consulta:
 * Pesquisa shows the window, takes the code of the current row and hands it on. The answer travels
 * through Dados, which Consulta clears and fills and SincronizaTabelas then reads, so the tables
 * can only be synchronised once those fields are set. The rows of an address search stay in the
 * result model until the next successful search replaces them.
 */
#include "U_CEP.h"

#include "U_CEP_Resultados.h"
#include "WS_CEP.h"
#include "base/ServiceCalls.h"
#include "base/SharedHelpers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/ControlHelpers.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_CEP";

// The service gives codes without hyphen; the local tables keep "99999-999".
QString comHifen(QString cep) {
    // The position is capped at the text's length because QString::insert past the end would pad
    // with spaces. "01310100" becomes "01310-100".
    cep.insert(std::min<qsizetype>(5, cep.size()), QLatin1Char('-'));
    return cep;
}

// What the user types in a search edit is upper case, as the service's data.
void forcaMaiusculas(QLineEdit* edit) {
    // textEdited fires for the user's typing and not for setText, so the correction below does not
    // call this slot again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto)
            return;
        // setText moves the cursor to the end, so its place is kept and put back; otherwise a
        // lower case letter typed in the middle of a word would throw the cursor to the end.
        const int cursor = edit->cursorPosition();
        edit->setText(maiusculas);
        edit->setCursorPosition(cursor);
    });
}

void pintaBranco(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    // Without this flag a child widget leaves its background to its parent, and the colour set
    // above would not show on the content panel.
    w->setAutoFillBackground(true);
}

}  // namespace

TF_CEP::TF_CEP(QWidget* owner) : TF_Global_Form5(owner, kContexto) {
    setObjectName(QStringLiteral("F_CEP"));
    ui::bindText(this, "windowTitle", kContexto, "Pesquisa CEP");
    resize(640, 430);
    pintaBranco(this);
    setModal(true);

    Q_Cidade = new db::Query(this);
    Q_Cidade->setObjectName(QStringLiteral("Q_Cidade"));
    Q_Cidade->setSql({QStringLiteral("select id_cidade from quaro_fin.cidade"),
                      QStringLiteral("where uf = :uf"), QStringLiteral("  and descricao = :descricao")});
    Q_CEP = new db::Query(this);
    Q_CEP->setObjectName(QStringLiteral("Q_CEP"));
    Q_CEP->setSql({QStringLiteral("select cep from quaro_fin.cep"), QStringLiteral("where cep = :cep")});

    B_OK = addButton(QStringLiteral("B_OK"), "&OK", "");
    B_Cancela = addButton(QStringLiteral("B_Cancela"), "&Cancela", "");
    B_Localiza = addButton(QStringLiteral("B_Localiza"), "&Localizar", "");
    // Creates the result model and the menu actions and sets up the grid, so it must run before
    // the connections below, which use DBGrid1, Localizar1, OK1 and Cancela1.
    montaTela();
    Inicializa();

    ui::onClick(B_OK, this, &TF_CEP::B_OKClick);
    ui::onClick(B_Cancela, this, &TF_CEP::B_CancelaClick);
    ui::onClick(B_Localiza, this, &TF_CEP::B_LocalizaClick);
    ui::onTriggered(Localizar1, this, &TF_CEP::B_LocalizaClick);
    ui::onTriggered(OK1, this, &TF_CEP::B_OKClick);
    ui::onTriggered(Cancela1, this, &TF_CEP::B_CancelaClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, ui::guardedSlot([this] { DBGrid1DblClick(); }));
}

TF_CEP::~TF_CEP() = default;

void TF_CEP::montaTela() {
    setupUi(content());
    ui::followLanguage(*this, content());
    pintaBranco(content());
    for (QLineEdit* e : {edtMunic, edtUf, edtEnd, edtBairro}) forcaMaiusculas(e);

    cdsResultado = new ResultadosCep(kContexto, this);
    cdsResultado->setObjectName(QStringLiteral("cdsResultado"));
    // The model goes in before the widths, because a view without a model has no columns to size.
    DBGrid1->setModel(cdsResultado);
    DBGrid1->setColumnWidth(ResultadosCep::Cep, 80);
    DBGrid1->setColumnWidth(ResultadosCep::Endereco, 220);
    DBGrid1->setColumnWidth(ResultadosCep::Bairro, 120);
    DBGrid1->setColumnWidth(ResultadosCep::Municipio, 130);

    // The grid's context menu; its shortcuts act while the grid has the focus.
    PopupMenu1 = new QMenu(DBGrid1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [&](const char* nome, const char* legenda, const QList<QKeySequence>& teclas) {
        return ui::addContextItem(*PopupMenu1, DBGrid1, nome, kContexto, legenda, teclas);
    };
    Localizar1 = item("Localizar1", "&Localizar", {QKeySequence(Qt::Key_F3)});
    // Qt tells the main Return key from the keypad's Enter, so both are listed.
    OK1 = item("OK1", "OK", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = item("Cancela1", "Cancela", {QKeySequence(Qt::Key_Escape)});
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, hence the mapping through the
    // viewport and not through the grid itself.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& onde) { PopupMenu1->exec(DBGrid1->viewport()->mapToGlobal(onde)); });
}

void TF_CEP::Inicializa() {
    Dados = TDadosCEP{};
}

int TF_CEP::Consulta(const QString& pCEP) {
    QString cep = pCEP;
    // Only a hyphen in sixth place of a nine-character text is dropped: "01310-100" is sent as
    // "01310100", while "1310-100" goes out as typed.
    if (cep.size() == 9 && cep.indexOf(QLatin1Char('-')) == 5)
        cep.remove(5, 1);
    try {
        ui::WaitCursor espera;
        // Cleared before the call, so that an unknown code or a cancelled wait does not leave the
        // previous answer in Dados.
        Inicializa();
        const std::unique_ptr<IKVRCep> servico =
            ObtemServicoCep(ui::tr(kContexto, "Consultando o CEP %1 no serviço de CEP.").arg(pCEP));
        const QString info = InformacaoSessao();
        const QString hash = HashAutenticacaoCep();
        const CepStructArray resposta = servico->ConsultaCep(hash, cep, info);
        if (resposta.empty())
            return kNaoEncontrado;
        // Only the first entry counts, should the service give several.
        const CepStruct& primeiro = resposta.front();
        Dados.CodigoMunicipio = primeiro.cod_munic;
        Dados.CEP = comHifen(primeiro.cep);
        Dados.Endereco = primeiro.endereco;
        Dados.UF = primeiro.uf;
        Dados.Municipio = primeiro.nome_munic;
        Dados.Bairro = primeiro.bairro;
        // Runs inside the try, so a database failure here also ends as kFalha, with the service's
        // fields already in Dados.
        SincronizaTabelas();
        return kEncontrado;
    } catch (const ServiceCallCancelled&) {
        return kCancelado;  // the clerk gave up before the answer: nothing was written
    } catch (...) {
        // The caller turns every failure into its own message; nothing here may escape.
        return kFalha;
    }
}

void TF_CEP::SincronizaTabelas() {
    // The city is matched by state and name, not by the service's municipality code. Its key must
    // be known before the postal code's row is written, because that row stores it in
    // codigo_cidade.
    Q_Cidade->close();
    Q_Cidade->setParam(QStringLiteral("uf"), Dados.UF);
    Q_Cidade->setParam(QStringLiteral("descricao"), Dados.Municipio);
    Q_Cidade->open();
    const bool cidadeExiste = !Q_Cidade->isEmpty();
    if (cidadeExiste)
        Dados.IDCidade = Q_Cidade->fieldByName(QStringLiteral("id_cidade")).asFloat();
    Q_Cidade->close();

    if (!cidadeExiste) {
        Dados.IDCidade = ProximoSequencial(QStringLiteral("QUARO_FIN.SQ_CIDADE"));
        bool numero = false;
        const double ibge = Dados.CodigoMunicipio.trimmed().toDouble(&numero);
        // An empty or non-numeric code stops here, before either insert. Blanks around the number
        // are tolerated, so " 3550308 " passes.
        if (!numero)
            throw db::Error(QStringLiteral("Código de município inválido: '%1'").arg(Dados.CodigoMunicipio));
        db::Query insere;
        insere.setSql({QStringLiteral("insert into quaro_fin.cidade (id_cidade, codigo, descricao, uf, "
                                      "codigo_municipio_ibge)"),
                       QStringLiteral("values"),
                       QStringLiteral("(:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge)")});
        insere.setParam(QStringLiteral("id_cidade"), Dados.IDCidade);
        // A new city gets its sequence number both as its key and as its codigo.
        insere.setParam(QStringLiteral("codigo"), Dados.IDCidade);
        insere.setParam(QStringLiteral("descricao"), Dados.Municipio);
        insere.setParam(QStringLiteral("uf"), Dados.UF);
        insere.setParam(QStringLiteral("codigo_municipio_ibge"), ibge);
        insere.execSql();
    }

    Q_CEP->close();
    Q_CEP->setParam(QStringLiteral("cep"), Dados.CEP);
    Q_CEP->open();
    const bool cepExiste = !Q_CEP->isEmpty();
    Q_CEP->close();
    if (cepExiste)
        return;  // an existing postal code is never changed

    db::Query insere;
    insere.setSql({QStringLiteral("insert into quaro_fin.cep (cep, logradouro, codigo_cidade, bairro)"),
                   QStringLiteral("values"), QStringLiteral("(:cep, :logradouro, :codigo_cidade, :bairro)")});
    insere.setParam(QStringLiteral("cep"), Dados.CEP);
    insere.setParam(QStringLiteral("logradouro"), Dados.Endereco);
    insere.setParam(QStringLiteral("codigo_cidade"), Dados.IDCidade);
    insere.setParam(QStringLiteral("bairro"), Dados.Bairro);
    insere.execSql();
}

QString TF_CEP::cepAtual() const {
    const int linhas = cdsResultado->rowCount();
    if (linhas == 0)
        return QString();
    const QModelIndex atual = DBGrid1->currentIndex();
    // With no current row the first one counts, so confirming without a choice takes row 0.
    const int linha = atual.isValid() ? atual.row() : 0;
    return cdsResultado->linhas().at(size_t(linha)).Cep;
}

int TF_CEP::Pesquisa() {
    if (showModal() != QDialog::Accepted)
        return kCancelado;
    // The list's codes carry the hyphen that comHifen put in; Consulta takes it out again before
    // asking the service.
    return Consulta(cepAtual());
}

void TF_CEP::B_OKClick() {
    // Ends showModal with Accepted, on which Pesquisa goes on to Consulta.
    accept();
}

void TF_CEP::B_CancelaClick() {
    reject();
}

void TF_CEP::DBGrid1DblClick() {
    B_OKClick();
}

// Only a cancelled wait is caught here. Any other exception leaves the method before recria is
// reached, which is why the old rows survive a failure.
void TF_CEP::B_LocalizaClick() {
    CepStructArray resposta;
    try {
        ui::WaitCursor espera;
        const std::unique_ptr<IKVRCep> servico =
            ObtemServicoCep(ui::tr(kContexto, "Pesquisando endereços no serviço de CEP."));
        spnLimite->interpretText();  // a number typed but not yet committed counts
        const int limite = spnLimite->value();
        const QString info = InformacaoSessao();
        const QString hash = HashAutenticacaoCep();
        resposta = servico->ConsultaEndereco(hash, edtEnd->text(), edtBairro->text(), edtMunic->text(),
                                             edtUf->text(), limite, info);
    } catch (const ServiceCallCancelled&) {
        return;  // given up: the list keeps what it showed
    }
    std::vector<LinhaCep> linhas;
    linhas.reserve(resposta.size());
    for (const CepStruct& c : resposta)
        linhas.push_back({comHifen(c.cep), c.endereco, c.bairro, c.nome_munic, c.uf});
    cdsResultado->recria(std::move(linhas));
    // A model reset clears the current row, so the first result is made current. With the focus on
    // the grid, Return then accepts it at once.
    if (cdsResultado->rowCount() > 0)
        DBGrid1->setCurrentIndex(cdsResultado->index(0, 0));
    DBGrid1->setFocus();
}

}  // namespace quaro
