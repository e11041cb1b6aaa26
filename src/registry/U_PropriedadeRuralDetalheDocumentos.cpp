/*
 * Edits one document row in place through controls bound to a list that the caller lends, and
 * moves the document's PDF between disk and database. Showing the window loads the type and
 * subtype lists, gives a new row its first type and records the row's values, which closing later
 * compares to tell an untouched new row from an edited one. Changing the type reloads the
 * subtypes, with oldTipo as the reference for what counts as a change. The file itself bypasses
 * the bound row: its own statements write and read it by the document's key, so the row must be
 * posted before a file can be attached.
 */
#include "U_PropriedadeRuralDetalheDocumentos.h"

#include "DocumentStatements.h"
#include "NamedQuery.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/ControlHelpers.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FileFilter.h"
#include "ui/LanguageDispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QUrl>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRuralDetalheDocumentos";

// Insert counts as editing too, so callers neither call edit() on a new row nor skip posting it.
bool editando(const db::Query& q) {
    return q.state() == db::DataSetState::Edit || q.state() == db::DataSetState::Insert;
}

}  // namespace

// Keeps a reference to `documentos` and hands its address to the controls, so the query must
// outlive this window. The two catalogue queries are only created here; FormShow opens them.
TF_PropriedadeRuralDetalheDocumentos::TF_PropriedadeRuralDetalheDocumentos(db::Query& documentos)
    : TCF_PropriedadeRuralDetalheDocumentos(nullptr), documentos_(documentos) {
    Q_Tipo = registry::namedQuery(this, "Q_Tipo", registry::tiposDocumento());
    Q_SubTipo = registry::namedQuery(this, "Q_SubTipo", registry::subTiposDocumento());

    txtID->setDataSource(&documentos);
    edtDescricao->setDataSource(&documentos);
    edtNumero->setDataSource(&documentos);
    cmbTipo->setDataSource(&documentos);
    cmbTipo->setListSource(Q_Tipo);
    cmbSubTipo->setDataSource(&documentos);
    cmbSubTipo->setListSource(Q_SubTipo);
    edtDataValidade->setDataSource(&documentos);
    edtArquivo->setDataSource(&documentos);

    setOnExit(cmbTipo, [this](QWidget*) { cmbTipoExit(); });
    connect(cmbTipo, &ui::DBLookupComboBox::closedUp, this,
            ui::guardedSlot([this] { cmbTipoPropertiesCloseUp(); }));
    ui::onClick(btnArquivo, this, &TF_PropriedadeRuralDetalheDocumentos::btnArquivoClick);
    // The key is read at the click, not at construction, because the list's current row changes
    // between showings.
    ui::onClick(btnAbrirArquivo, this, [this] {
        abreArquivo(documentos_.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat());
    });
}

TF_PropriedadeRuralDetalheDocumentos::~TF_PropriedadeRuralDetalheDocumentos() = default;

// The key is held as a double and trocaTipo compares it with ==, which is exact for whole numbers
// up to 2^53.
double TF_PropriedadeRuralDetalheDocumentos::tipo() const {
    return documentos_.fieldByName(QStringLiteral("TIPO")).asFloat();
}

// Lists the subtypes of the row's current type. The query is closed first so that reopening runs
// it with the new codigo_tipo; call this after TIPO has changed, not before.
void TF_PropriedadeRuralDetalheDocumentos::reabreSubTipos() {
    Q_SubTipo->close();
    Q_SubTipo->setParam(QStringLiteral("codigo_tipo"), tipo());
    Q_SubTipo->open();
}

void TF_PropriedadeRuralDetalheDocumentos::habilitaEdicao(bool habilita) {
    ui::HabilitaControles(pnlComponentes, habilita);
    cmbTipo->setEnabled(habilita);
    cmbSubTipo->setEnabled(habilita);
    // A sent document can still be looked at: its stored file opens whatever the document's state.
    btnAbrirArquivo->setEnabled(true);
}

// Runs at each showing, since the window is reused for different rows. The base class goes first,
// then both lists are read again, and only then does the row's state decide between a new document
// and a stored one.
void TF_PropriedadeRuralDetalheDocumentos::FormShow() {
    TF_DetailGrid5::FormShow();
    db::Query& d = documentos_;
    oldTipo = tipo();
    Q_Tipo->close();
    Q_Tipo->open();
    reabreSubTipos();
    if (d.state() == db::DataSetState::Insert) {
        // The lowest type of the catalogue, whatever the row's default was.
        if (!Q_Tipo->isEmpty()) {
            Q_Tipo->first();
            d.fieldByName(QStringLiteral("TIPO"))
                .setValue(Q_Tipo->fieldByName(QStringLiteral("CODIGO")).value());
            // The subtype list follows the type the row now has (no subtype is chosen for it).
            oldTipo = tipo();
            reabreSubTipos();
        }
        habilitaEdicao(true);
        // Taken after the first type has been set; taken earlier, that automatic change would look
        // like the user's and an untouched document would no longer match on closing.
        novoAoMostrar_ = valoresAoMostrar();
    } else {
        // A nonzero ID_INTEGRACAO means the document was sent: 0 leaves the fields editable, 57
        // locks them.
        const bool enviado = d.fieldByName(QStringLiteral("ID_INTEGRACAO")).asFloat() != 0;
        habilitaEdicao(!enviado);
        // An empty snapshot keeps FormClose from treating a stored document as an untouched new
        // one.
        novoAoMostrar_.clear();
    }
}

// Gives the row's values as text in field order, so two snapshots compare position by position and
// one changed field is enough to make them differ.
QStringList TF_PropriedadeRuralDetalheDocumentos::valoresAoMostrar() const {
    QStringList valores;
    for (int i = 0; i < documentos_.fieldCount(); ++i)
        valores << db::valueToText(documentos_.field(i).value());
    return valores;
}

void TF_PropriedadeRuralDetalheDocumentos::FormClose(TCloseAction& Action) {
    db::Query& d = documentos_;
    // All the conditions are needed: once btnArquivoClick has posted the row it is no longer in
    // Insert, so a document with a file takes the template's path even if no field was typed in.
    if (d.isActive() && d.state() == db::DataSetState::Insert && !d.updatesPending() &&
        !novoAoMostrar_.isEmpty() && valoresAoMostrar() == novoAoMostrar_)
        return;  // the template's run cancels the row when the window is gone
    TF_DetailGrid5::FormClose(Action);
}

void TF_PropriedadeRuralDetalheDocumentos::cmbTipoEnter() {
    oldTipo = tipo();
}

void TF_PropriedadeRuralDetalheDocumentos::cmbTipoExit() {
    trocaTipo(true);
}

void TF_PropriedadeRuralDetalheDocumentos::cmbTipoPropertiesCloseUp() {
    trocaTipo(false);
}

// Closing the list passes false and keeps oldTipo, so the subtypes change at once while leaving
// the control still sees a difference, repeats the step and only then adopts the new type. With
// oldTipo 1 and a choice of 2, the close-up loads the subtypes of 2; the exit does so again and
// sets oldTipo to 2.
void TF_PropriedadeRuralDetalheDocumentos::trocaTipo(bool saindoDaLista) {
    db::Query& d = documentos_;
    // Only the document on screen: once the window is gone the list's current row is another one.
    if (!isVisible() || !d.isActive() || tipo() == oldTipo)
        return;
    reabreSubTipos();
    if (!editando(d))
        d.edit();
    Q_SubTipo->first();
    // The former subtype belongs to another type, so it is replaced: if the new type lists 7 and
    // then 9 the row gets 7, and if it lists none it gets 0.
    d.fieldByName(QStringLiteral("SUB_TIPO"))
        .setValue(Q_SubTipo->isEmpty() ? QVariant(0.0)
                                       : Q_SubTipo->fieldByName(QStringLiteral("codigo")).value());
    if (saindoDaLista)
        oldTipo = tipo();
}

void TF_PropriedadeRuralDetalheDocumentos::btnArquivoClick() {
    const std::optional<QString> escolhido =
        ui::desktop().openFileName(ui::tr(kContexto, "Abrir"), QString(),
                                   ui::qtFileFilter(ui::tr(kContexto, "Arquivos pdf (*.pdf)|*.pdf")));
    // A cancelled dialog, a blank name or a path that does not exist ends here, before the row is
    // posted.
    if (!escolhido || escolhido->trimmed().isEmpty() || !QFileInfo::exists(*escolhido))
        return;
    const QString caminho = *escolhido;
    db::Query& d = documentos_;
    // The row first (written at once), so the file has a stored document to go to.
    if (editando(d)) {
        d.post();
        // Back to editing at once, so the row is still editable if reading the file fails below.
        d.edit();
    }
    const QString nome = QFileInfo(caminho).fileName();
    {
        QString motivo;
        // The session's largest value size is the limit for the file; on refusal the result is
        // empty and motivo holds the reason shown to the user.
        std::optional<QByteArray> bytes =
            registry::readDocumentFile(caminho, d.connection().session().maxValueBytes(), motivo);
        if (!bytes) {
            // Nothing of the file was written; the row stays as it was posted.
            ui::desktop().message(ui::tr(kContexto, "Não foi possível gravar o arquivo \"%1\": %2.")
                                      .arg(QDir::toNativeSeparators(caminho), motivo),
                                  ui::MessageKind::Error, ui::Buttons::Ok);
            throw db::Abort();
        }
        db::Query arquivo;
        arquivo.setSql(registry::arquivoDocumento());
        arquivo.setParam(QStringLiteral("ARQUIVO"), QVariant(std::move(*bytes)));
        arquivo.setParam(QStringLiteral("NOME_ARQUIVO"), nome);
        arquivo.setParam(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"),
                         d.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).value());
        // The commit comes after execSql, so a statement that throws never reaches it, and the
        // row's NOME_ARQUIVO below is not set either.
        db::JoinedTransaction transacao(arquivo.connection());
        arquivo.execSql();
        transacao.commit();
    }
    if (!editando(d))
        d.edit();
    // The statement wrote the name straight to the database; setting it on the row as well makes
    // the bound control show it. The final edit() leaves the row open for further changes.
    d.fieldByName(QStringLiteral("NOME_ARQUIVO")).setValue(nome);
    d.post();
    d.edit();
}

// Takes the key instead of using the current row, so callers can open a document without showing
// this window. A missing row and a null file get the same message.
void TF_PropriedadeRuralDetalheDocumentos::abreArquivo(double idDocumento) {
    db::Query leitura;
    leitura.setSql(registry::leituraArquivoDocumento());
    leitura.setParam(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), idDocumento);
    const db::ClosesAtEnd fecha(leitura);
    leitura.open();
    if (leitura.isEmpty() || leitura.fieldByName(QStringLiteral("ARQUIVO")).isNull()) {
        ui::desktop().message(ui::tr(kContexto, "O documento não tem arquivo gravado."),
                              ui::MessageKind::Information, ui::Buttons::Ok);
        return;
    }
    const QString nome = leitura.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString();
    // Copied out before the query closes, because the check and the write below still need the
    // bytes.
    const QByteArray arquivo = leitura.fieldByName(QStringLiteral("ARQUIVO")).asBytes();
    leitura.close();  // the statement's own copy of the file goes before the file is written
    // Stored before files were checked, or by another program: only a PDF goes to the desktop,
    // which would run a program or a launcher whatever its name.
    if (!registry::isPdf(arquivo)) {
        ui::desktop().message(
            ui::tr(kContexto, "O arquivo gravado \"%1\" não é um PDF e não será aberto.").arg(nome),
            ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    const QString caminho = abertos_.write(idDocumento, nome, arquivo);
    if (!ui::desktop().openUrl(QUrl::fromLocalFile(caminho)))
        ui::desktop().message(ui::tr(kContexto, "Nenhum programa abriu o arquivo \"%1\".")
                                  .arg(QDir::toNativeSeparators(caminho)),
                              ui::MessageKind::Warning, ui::Buttons::Ok);
}

// Both handlers run through ui::guarded because Qt does not support exceptions escaping an event
// handler, and btnArquivoClick throws db::Abort when a file is refused.
bool TF_PropriedadeRuralDetalheDocumentos::filterEvent(QObject* watched, QEvent* event) {
    // F3 in the file name picks the file, as F3 searches in the other key fields of the module.
    if (watched == edtArquivo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // F3 is consumed even when the button is disabled, so a locked document ignores the key.
        if (btnArquivo->isEnabled())
            ui::guarded([this] { btnArquivoClick(); });
        return true;
    }
    // Records the type on entering the list, but only when focus moves inside the window; other
    // focus gains leave oldTipo alone. The event still goes on to the control.
    if (watched == cmbTipo && event->type() == QEvent::FocusIn &&
        ui::focusMovesWithinWindow(*static_cast<QFocusEvent*>(event)))
        ui::guarded([this] { cmbTipoEnter(); });
    return TCF_PropriedadeRuralDetalheDocumentos::filterEvent(watched, event);
}

}  // namespace quaro
