/*
 * Builds the export dialog on top of the consult form and hands the chosen format to a hidden
 * TF_Print_Form5 that it owns. The file button only fills in the path field; the export itself
 * runs from the save button. Whoever shows the dialog sets ppRelatorio for PDF and Q_Registro for
 * Excel beforehand, since both go to the print form as they stand.
 */
#include "U_RelatorioExportar.h"

#include "C_Print_Form5.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace quaro {

QPointer<TF_RelatorioExportar> F_RelatorioExportar;

namespace {
// The same text as the literal in each QT_TRANSLATE_NOOP; the two must stay equal or the texts are
// looked up in another context than they were collected under.
const char* const kContext = "TF_RelatorioExportar";
}

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* owner) : TF_Consult_Form5(owner, kContext) {
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    ui::bindText(this, "windowTitle", kContext, QT_TRANSLATE_NOOP("TF_RelatorioExportar", "Exportar"));
    ui::bindText(B_Localiza, "text", kContext, QT_TRANSLATE_NOOP("TF_RelatorioExportar", "&Salvar"));
    ui::bindText(B_Localiza, "toolTip", kContext, QT_TRANSLATE_NOOP("TF_RelatorioExportar", "Salvar"));
    // "&Salvar" takes the template's Alt+S from "&Sair": two buttons on one key would only pass the
    // focus between them, so here the close button is reached with Alt+R.
    ui::bindText(B_Sair, "text", kContext, QT_TRANSLATE_NOOP("TF_RelatorioExportar", "Sai&r"));
    b_detalhe->hide();
    b_imprime->hide();
    setupUi(content());
    ui::followLanguage(*this, content());
    resize(489, 168 + 41);

    print_ = std::make_unique<TF_Print_Form5>(this);
    print_->hide();
    // Building a dialog repoints F_Print_Form5 to that dialog's own print form.
    F_Print_Form5 = print_.get();

    ui::onClick(b_arquivo, this, &TF_RelatorioExportar::b_arquivoClick);
    ui::onClick(B_Localiza, this, &TF_RelatorioExportar::B_SalvarClick);
}

// Defined here because the header only forward-declares TF_Print_Form5, and unique_ptr needs the
// complete type to delete it.
TF_RelatorioExportar::~TF_RelatorioExportar() = default;

// Each showing starts again at the first format, while the path keeps its last text.
void TF_RelatorioExportar::shown() {
    cxComboFormaExportar->setCurrentIndex(0);
}

// Without a chosen file the optional is empty and the path field keeps what it had.
void TF_RelatorioExportar::b_arquivoClick() {
    if (const std::optional<QString> escolhido = ui::desktop().saveFileName(
            text(QT_TRANSLATE_NOOP("TF_RelatorioExportar", "Salvar")), caminho->text(),
            QStringLiteral("Planilha (*.xlsx);;PDF (*.pdf);;Todos (*)"), QStringLiteral("xlsx")))
        caminho->setText(*escolhido);
}

void TF_RelatorioExportar::B_SalvarClick() {
    tiraFoco(this);
    const QString path = caminho->text();
    if (path.isEmpty()) {
        ui::desktop().message(
            text("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
            ui::MessageKind::Information, ui::Buttons::Ok);
        caminho->setFocus();
        return;
    }
    // Compares the item's visible text, so every text other than exactly "PDF" exports to Excel.
    if (cxComboFormaExportar->currentText() == QLatin1String("PDF"))
        print_->exportar_pdf(ppRelatorio, path + QStringLiteral(".pdf"));
    else
        print_->exportar_excel2(Q_Registro, path);
}

}  // namespace quaro
