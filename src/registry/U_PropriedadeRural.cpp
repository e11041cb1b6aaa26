/*
 * Loads one cattle producer by typed or searched code, lists that producer's rural properties and
 * hands the chosen row to the detail window, which edits it in place. The code resolves to a row
 * in Q_Entidade, whose ID_ENTIDADE becomes the parameter that reopens MainTable. Leaving the code
 * field runs this lookup and then checks the producer; the controls for a new property are enabled
 * once both checks pass. Toolbar buttons and a double click on the grid meet in one handler that
 * tells them apart by sender.
 */
#include "U_PropriedadeRural.h"

#include "NamedQuery.h"
#include "PropertyListStatements.h"
#include "U_PropriedadeRuralDetalhe.h"
#include "U_RPropriedadeRural.h"
#include "base/ModuleObjects.h"
#include "base/SharedHelpers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "forms/C_DetailGrid5.h"
#include "search/C_PesquisaGlobal5.h"
#include "ui/ColumnTitles.h"
#include "ui/ControlHelpers.h"
#include "ui/DBGrid.h"
#include "ui/DBLabel.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace quaro {

QPointer<TF_PropriedadeRural> F_PropriedadeRural;

namespace {

// Must be spelled exactly as in the QT_TRANSLATE_NOOP calls below: a translation is looked up by
// context and source text together, so a mismatch leaves the Portuguese source on screen.
constexpr const char* kContexto = "TF_PropriedadeRural";

}  // namespace

TF_PropriedadeRural::TF_PropriedadeRural(QWidget* owner) : TCF_PropriedadeRural(owner) {
    MainTable->setSql(registry::listagemPropriedades());
    MainTable->setUpdateSql(registry::atualizacaoPropriedades());
    MainTable->setParam(QStringLiteral("ENTIDADE"), QVariant());  // no producer: an empty list
    MainTable->afterInsert = [this](db::Query&) { MainTableAfterInsert(); };
    MainTable->beforePost = [this](db::Query&) { MainTableBeforePost(); };
    MainTable->afterScroll = [this](db::Query&) { MainTableAfterScroll(); };

    Q_Entidade = registry::namedQuery(this, "Q_Entidade", registry::entidadePorCodigo());
    Q_Tipo_Entidade = registry::namedQuery(this, "Q_Tipo_Entidade", registry::tipoEntidade());
    Q_ConfigQuaro = registry::namedQuery(this, "Q_ConfigQuaro", registry::configuracao());
    Q_HistoricoBloqueioPropriedade =
        registry::namedQuery(this, "Q_HistoricoBloqueioPropriedade", registry::historicoBloqueio());
    Q_HistoricoBloqueioPropriedade->setCachedUpdates(true);
    Q_HistoricoBloqueioPropriedade->setUpdateSql(registry::gravacaoHistoricoBloqueio());
    Q_HistoricoBloqueioPropriedade->afterInsert = [this](db::Query&) {
        Q_HistoricoBloqueioPropriedadeAfterInsert();
    };
    Q_HistoricoBloqueioPropriedade->afterPost = [this](db::Query&) {
        Q_HistoricoBloqueioPropriedadeAfterPost();
    };
    Q_Permissao = registry::namedQuery(this, "Q_Permissao", registry::permissaoBloqueio());
    Q_VerificaBloqueio = registry::namedQuery(this, "Q_VerificaBloqueio", registry::verificaBloqueio());

    // The producer's name needs no code of its own: the label follows Q_Entidade, filled when the
    // lookup opens it and blank again when Edit1Change closes it.
    DBText1->setDataSource(Q_Entidade);
    DBText1->setDataField(QStringLiteral("NOME"));

    DBGrid1->setColumns({{QStringLiteral("ID_PROPRIEDADE_RURAL"), QString(), 69},
                         {QStringLiteral("Inscrição Produtor"), QString(), 159},
                         {QStringLiteral("Nome"), QString(), 269},
                         {QStringLiteral("Cidade"), QString(), 199},
                         {QStringLiteral("Bairro"), QString(), 189},
                         {QStringLiteral("UF"), QString(), 29},
                         {QStringLiteral("Distancia KM"), QString(), 77}});
    DBGrid1->setDataSource(MainTable);
    // The nullptr leaves column 1 out of these titles, because traduzTituloInscricao chooses and
    // writes that one.
    ui::bindColumnTitles(
        DBGrid1, kContexto,
        {QT_TRANSLATE_NOOP("TF_PropriedadeRural", "Código"), nullptr,
         QT_TRANSLATE_NOOP("TF_PropriedadeRural", "Nome"), QT_TRANSLATE_NOOP("TF_PropriedadeRural", "Cidade"),
         QT_TRANSLATE_NOOP("TF_PropriedadeRural", "Bairro"), QT_TRANSLATE_NOOP("TF_PropriedadeRural", "UF"),
         QT_TRANSLATE_NOOP("TF_PropriedadeRural", "Distância KM")});
    traduzTituloInscricao();
    connect(&ui::languageDispatcher(), &ui::LanguageDispatcher::languageChanged, this,
            [this] { traduzTituloInscricao(); });
    // The selected row is written white (DBGrid1DrawColumnCell): the whole row carries the
    // selection colour, or its other cells would be white on white.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setRowStyle([this](db::Query& q, int row) { return DBGrid1DrawColumnCell(q, row); });
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            ui::guardedSlot([this](const QString& campo) { CliqueTitulo(DBGrid1, campo); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            ui::guardedSlot([this] { NovoAlteraExclui(DBGrid1); }));
    // The selected row is drawn white only while the list has the focus.
    DBGrid1->installEventFilter(this);

    connect(Edit1, &QLineEdit::textChanged, this, ui::guardedSlot([this] { Edit1Change(); }));
    Edit1->installEventFilter(this);
    ui::onClick(SpeedButton12, this, &TF_PropriedadeRural::SpeedButton12Click);
    // The producer search follows the code in the tab order (F3 in the code runs it as well).
    SpeedButton12->setFocusPolicy(Qt::TabFocus);
    setTabOrder(Edit1, SpeedButton12);
    ui::onClick(B_Bloquear, this, &TF_PropriedadeRural::B_BloquearClick);
    configuraIdentificadoresSuspeitos();
    QFont negrito = B_Bloquear->font();
    negrito.setBold(true);
    B_Bloquear->setFont(negrito);

    // Runs after the queries are created: the detail window built in FormCreate takes
    // Q_HistoricoBloqueioPropriedade in its own constructor and would bind a null pointer if it
    // came earlier.
    TF_PropriedadeRural::FormCreate();
}

TF_PropriedadeRural::~TF_PropriedadeRural() {
    TF_PropriedadeRural::FormDestroy();
}

void TF_PropriedadeRural::FormCreate() {
    // The detail window and the report window live as long as this window.
    F_PropriedadeRuralDetalhe = new TF_PropriedadeRuralDetalhe(*this);
    relatorio_ = new TF_RPropriedadeRural(this);
    TF_EntryGrid5::FormCreate();
}

// Both windows go before the template's cleanup, since the detail window keeps a reference to this
// one and its controls point at these queries. The QPointers turn null with the delete, so
// deleting through them a second time does nothing.
void TF_PropriedadeRural::FormDestroy() {
    delete F_PropriedadeRuralDetalhe.data();
    delete relatorio_.data();
    TF_EntryGrid5::FormDestroy();
}

// Index 1 is the place of the registration column in setColumns, so reordering the columns means
// changing it here. A configured caption is shown as written; otherwise tituloInscricao_ holds
// untranslated source text, which lets a language change translate it again.
void TF_PropriedadeRural::traduzTituloInscricao() {
    DBGrid1->setColumnTitle(
        1, nomenclaturaInscricao_.isEmpty() ? ui::tr(kContexto, tituloInscricao_) : nomenclaturaInscricao_);
}

// The order matters: the configuration is reopened before NomenclaturaInscricao reads it, and the
// role row opened here supplies the id Edit1Exit later checks the producer against. New waits for
// an accepted producer, and the locate button for a change in the code.
void TF_PropriedadeRural::FormShow() {
    TF_EntryGrid5::FormShow();
    {
        db::Query mascaras;
        mascaras.setSql(registry::mascarasDocumento());
        mascaras.open();
        MASK_CNPJ =
            mascaras.isEmpty() ? QString() : mascaras.fieldByName(QStringLiteral("mascara_cnpj")).asString();
    }
    // MainTableAfterOpen applies MASK_CNPJ at each opening, but a table opened before this point
    // got the earlier value, so the mask is set again on the open table.
    if (MainTable->isActive())
        if (db::Field* f = MainTable->findField(QStringLiteral("CNPJ_PROPRIEDADE")))
            f->setEditMask(MASK_CNPJ);
    Q_ConfigQuaro->close();
    Q_ConfigQuaro->open();

    nomenclaturaInscricao_ = NomenclaturaInscricao();
    // TIPO_ENTIDADE "F" with POSSUI_CNPJ 1 gives "Inscrição Estadual"; "F" with 0 or null, another
    // kind, or no row gives "Inscrição Produtor". The active and empty tests come first so that no
    // field is read without a row.
    const bool inscricaoEstadual =
        MainTable->isActive() && !MainTable->isEmpty() &&
        MainTable->fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == QLatin1String("F") &&
        !MainTable->fieldByName(QStringLiteral("POSSUI_CNPJ")).isNull() &&
        MainTable->fieldByName(QStringLiteral("POSSUI_CNPJ")).asFloat() == 1;
    tituloInscricao_ = inscricaoEstadual ? QT_TRANSLATE_NOOP("TF_PropriedadeRural", "Inscrição Estadual")
                                         : QT_TRANSLATE_NOOP("TF_PropriedadeRural", "Inscrição Produtor");
    traduzTituloInscricao();

    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    B_Localiza->setEnabled(false);

    Q_Tipo_Entidade->close();
    Q_Tipo_Entidade->setParam(QStringLiteral("CODIGO_TIPO_ENTIDADE"), 5.0);
    Q_Tipo_Entidade->open();
    // The role's name as the product's table holds it ("Pecuarista"), in the clerk's language when
    // the catalogue knows it.
    const QString papel =
        Q_Tipo_Entidade->isEmpty()
            ? QString()
            : ui::tr(
                  kContexto,
                  Q_Tipo_Entidade->fieldByName(QStringLiteral("DESCRICAO")).asString().toUtf8().constData());
    Label1->setText(papel);
    if (F_PropriedadeRuralDetalhe)
        F_PropriedadeRuralDetalhe->Label1->setText(papel);
    Edit1->setFocus();
}

// Country 1 with the nomenclature "Reg. No." returns "Reg. No."; country 55 with the same text
// returns an empty string, and the callers then choose the caption by the producer's kind. A
// closed or empty configuration counts as unnamed too, so Q_ConfigQuaro has to be open before this
// is asked.
QString TF_PropriedadeRural::NomenclaturaInscricao() const {
    if (!Q_ConfigQuaro->isActive() || Q_ConfigQuaro->isEmpty())
        return {};
    const db::Field& pais = Q_ConfigQuaro->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    const db::Field& nome = Q_ConfigQuaro->fieldByName(QStringLiteral("NOMENCLATURA_INSC_PRODUTOR"));
    if (pais.asFloat() != 55 && !nome.isNull())
        return nome.asString();
    return {};
}

void TF_PropriedadeRural::MainTableAfterOpen() {
    TF_EntryGrid5::MainTableAfterOpen();
    MainTable->fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL"))
        .setDisplayFormat(QStringLiteral("##,###,##0.00"));
    MainTable->fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("99999\\-999;1;_"));
    MainTable->fieldByName(QStringLiteral("AREA_PROPRIEDADE"))
        .setDisplayFormat(QStringLiteral("##,###,##0.000"));
    MainTable->fieldByName(QStringLiteral("CNPJ_PROPRIEDADE")).setEditMask(MASK_CNPJ);
}

// --- producer ---------------------------------------------------------------------------------

void TF_PropriedadeRural::Edit1Change() {
    // The loaded producer no longer matches an edited code. With Q_Entidade closed,
    // MainTableAfterInsert would write a null producer rather than the previous one.
    Q_Entidade->close();
    B_Localiza->setEnabled(true);
}

void TF_PropriedadeRural::SpeedButton12Click() {
    Edit1->setFocus();
    if (!F_PesquisaGlobal5)
        throw db::Error(QStringLiteral("A pesquisa global não foi criada."));
    const QVariant escolhido =
        F_PesquisaGlobal5->Open(registry::pesquisaPecuaristas(), 1, 2, 3, search::pgWordSearch, QString());
    if (escolhido.isNull())
        return;
    // Setting the text is not a focus change, so the event filter would not load the producer;
    // Edit1Exit is called directly and runs the same lookup and checks as a typed code. A
    // cancelled search has already returned and leaves the code alone.
    Edit1->setText(db::valueToText(escolhido));
    Edit1Exit();
}

void TF_PropriedadeRural::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    Q_Entidade->close();
    bool numero = false;
    const double codigo = Edit1->text().trimmed().toDouble(&numero);
    if (!numero)
        throw db::Error(QStringLiteral("'%1' não é um valor numérico válido").arg(Edit1->text()));
    // Every producer's properties (code 0) can take a while to list: the window shows it is busy.
    const ui::WaitCursor espera;
    Q_Entidade->setParam(QStringLiteral("ENTIDADE"), codigo);
    Q_Entidade->open();
    MainTable->close();
    // The list is filtered by ID_ENTIDADE of the row found, not by the code typed. Without a row
    // the value is 0, the same fallback Edit1Exit uses when it checks the producer.
    const double entidade =
        Q_Entidade->isEmpty() ? 0.0 : Q_Entidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
    MainTable->setParam(QStringLiteral("ENTIDADE"), entidade);
    MainTable->open();
}

void TF_PropriedadeRural::Edit1Exit() {
    const QString codigo = Edit1->text();
    // A blank code and "0" name no single producer, so there is nothing to check on leaving the
    // field; listing with 0 is left to the locate button.
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        return;
    // Loading the producer takes the focus off the edit, which must not run this again.
    saindoDoCodigo_ = true;
    // The destructor clears the flag on each way out, the two refusals and an exception from
    // B_LocalizaClick included. If it stayed true after an error, filterEvent would stop calling
    // Edit1Exit and codes typed later would not load.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{saindoDoCodigo_};
    B_LocalizaClick();

    const double entidade =
        Q_Entidade->isEmpty() ? 0.0 : Q_Entidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
    const double papel = Q_Tipo_Entidade->isActive() && !Q_Tipo_Entidade->isEmpty()
                             ? Q_Tipo_Entidade->fieldByName(QStringLiteral("ID_TIPO_ENTIDADE")).asFloat()
                             : 0.0;
    // Both refusals end alike: a message, the focus back on the code, and New disabled again in
    // case an earlier producer had enabled it.
    const auto recusa = [this](const char* texto, ui::MessageKind tipo) {
        ui::desktop().message(ui::tr(kContexto, texto), tipo, ui::Buttons::Ok);
        Edit1->setFocus();
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    };
    {
        db::Query relacionamento;
        relacionamento.setSql(registry::relacionamentoPecuarista(entidade, papel));
        relacionamento.open();
        if (relacionamento.isEmpty()) {
            recusa("O Código selecionado não é um pecuarista valido! ", ui::MessageKind::Information);
            return;
        }
    }
    if (EntidadeAtiva(entidade) == 0) {
        recusa(
            "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
            ui::MessageKind::Error);
        return;
    }
    B_Novo->setEnabled(true);
    Novo1->setEnabled(true);
}

namespace {

// The control Tab (or Shift+Tab) goes to from `de`.
QWidget* proximaParada(QWidget* de, bool adiante) {
    QWidget* w = de;
    // The focus chain is a ring, so this makes one full turn at most. Widgets that take focus by
    // click but not by Tab, hidden or disabled ones and those of other windows are passed over.
    // `de` is tested last and returned when nothing else qualifies; null means that not even `de`
    // does.
    do {
        w = adiante ? w->nextInFocusChain() : w->previousInFocusChain();
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
            w->window() == de->window() && !w->isWindow())
            return w;
    } while (w != de);
    return nullptr;
}

}  // namespace

bool TF_PropriedadeRural::filterEvent(QObject* watched, QEvent* event) {
    if (watched == Edit1) {
        if (event->type() == QEvent::FocusOut && !saindoDoCodigo_ &&
            ui::focusMovesWithinWindow(*static_cast<QFocusEvent*>(event))) {
            // Loading the producer takes the focus off every control; Tab and Shift+Tab still
            // arrive where they were going (the search button, the list), or the code and the
            // window itself would be all that Tab ever reaches.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
            QPointer<QWidget> destino;
            if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason)
                destino = proximaParada(Edit1, motivo == Qt::TabFocusReason);
            // A code such as "abc" makes B_LocalizaClick throw, and Qt does not support exceptions
            // passing through its event delivery, so the error has to be handled inside this call.
            ui::guarded([this] { Edit1Exit(); });
            // Moves on when nobody claimed the focus during the load. After a refusal Edit1 holds
            // it, so the pending Tab is dropped and the user stays on the code to correct it.
            if (destino && destino->isEnabled() && destino->isVisible() &&
                (focusWidget() == nullptr || focusWidget() == this))
                destino->setFocus(motivo);
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            ui::guarded([this] { SpeedButton12Click(); });
            return true;
        }
    } else if (watched == DBGrid1 &&
               (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // A focus change alters no data, so the repaint has to be requested; DBGrid1DrawColumnCell
        // then sees the new hasFocus() and recolours the current row.
        DBGrid1->viewport()->update();
    }
    return TCF_PropriedadeRural::filterEvent(watched, event);
}

// --- rows -------------------------------------------------------------------------------------

void TF_PropriedadeRural::MainTableAfterInsert() {
    // The key is taken at insert, not at save, because the detail window reads the row's id as
    // soon as it is shown to open the lists that hang on it. A cancelled insert can therefore
    // leave a gap in the numbers.
    MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
        .setValue(ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_PROPRIEDADE_RURAL")));
    const QVariant produtor = Q_Entidade->isActive() && !Q_Entidade->isEmpty()
                                  ? Q_Entidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value()
                                  : QVariant();
    MainTable->fieldByName(QStringLiteral("Entidade")).setValue(produtor);
    MainTable->fieldByName(QStringLiteral("HABILITADO_UE")).setValue(0);
    MainTable->fieldByName(QStringLiteral("TIPO_ESTABELECIMENTO")).setValue(QStringLiteral("C"));
    MainTable->fieldByName(QStringLiteral("CRIACAO_ALIMENTACAO")).setValue(QStringLiteral("I"));
    MainTable->fieldByName(QStringLiteral("TIPOS_ROCADA")).setValue(QStringLiteral("M"));
    MainTable->fieldByName(QStringLiteral("DESTINO_ANIMAL_MORTO")).setValue(QStringLiteral("C"));
    for (const QString& flag : registry::flagsZeradas()) MainTable->fieldByName(flag).setValue(0);
}

void TF_PropriedadeRural::B_NovoClick(QObject* sender) {
    NovoAlteraExclui(sender);
}
void TF_PropriedadeRural::B_AlteraClick(QObject* sender) {
    NovoAlteraExclui(sender);
}
void TF_PropriedadeRural::B_ExcluiClick(QObject* sender) {
    NovoAlteraExclui(sender);
}

void TF_PropriedadeRural::NovoAlteraExclui(QObject* sender) {
    if (Edit1->text().isEmpty()) {
        ui::desktop().message(ui::tr(kContexto, "É necessário selecionar o Pecuarista !"),
                              ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    // A double click arrives with DBGrid1 as sender and counts as an alteration. A sender that is
    // none of these four objects falls through and does nothing, so a new button or menu item has
    // to pass one of them.
    if (sender == B_Novo)
        F_PropriedadeRuralDetalhe->NovoRegistro(MainTable);
    else if (sender == B_Altera || sender == DBGrid1)
        F_PropriedadeRuralDetalhe->AlteraRegistro(MainTable);
    else if (sender == B_Exclui)
        F_PropriedadeRuralDetalhe->ExcluiRegistro(MainTable, true, mrYes);
}

void TF_PropriedadeRural::B_PrintClick() {
    // No grid is registered for the automatic listing: the template prints nothing here. The
    // report window follows, not modally.
    TF_EntryGrid5::B_PrintClick();
    // The window is created once in FormCreate and reused. show() changes nothing when it is
    // already open, so raise() and activateWindow() bring it out from behind.
    relatorio_->show();
    relatorio_->raise();
    relatorio_->activateWindow();
}

ui::RowStyle TF_PropriedadeRural::DBGrid1DrawColumnCell(db::Query& query, int row) const {
    if (!query.isActive() || query.isEmpty())
        return {};
    // The focus rule comes before the blocked rule: a blocked current row is white while the list
    // has the focus and red once it loses it. A Situacao_Bloqueio other than "B", null included,
    // gives black.
    if (row == query.recNo() && DBGrid1->hasFocus())
        return {QColor(Qt::white), QColor()};
    const QVariant situacao = ui::rowValue(query, row, QStringLiteral("Situacao_Bloqueio"));
    const bool bloqueada = !situacao.isNull() && situacao.toString() == QLatin1String("B");
    return {bloqueada ? QColor(Qt::red) : QColor(Qt::black), QColor()};
}

}  // namespace quaro
