/*
 * Runs the preview and print clicks of a report parameter window one at a time, and writes reports
 * to PDF and query rows to spreadsheet files. Both clicks pass through runGuarded, which shares
 * BotaoClicado between them and calls the handler the descendant has set. The two spreadsheet
 * exports walk the caller's query from first() to eof() and leave it there: exportar_excel2 types
 * cells by field kind and turns failures into a message, while exportar_excel types them by their
 * text and lets errors reach the caller. The dialogs opened here live only for the call that shows
 * them.
 */
#include "C_Print_Form5.h"

#include "C_Consult_Form5.h"
#include "U_Preview.h"
#include "U_RelatorioExportar.h"
#include "db/Errors.h"
#include "db/Field.h"
#include "db/Formats.h"
#include "db/Query.h"
#include "report/FieldKind.h"
#include "report/Report.h"
#include "report/XlsxWorkbook.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FieldText.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace quaro {

// A QPointer goes back to null by itself when its window is destroyed, so F_Preview does not
// dangle once Preview returns.
QPointer<TF_Preview> F_Preview;
QPointer<TF_Print_Form5> F_Print_Form5;

namespace {

// The questions and messages of the export, in the clerk's language.
constexpr const char* kContexto = "TF_Print_Form5";

QString msgSobrescrever() {
    return ui::tr(kContexto, "O Arquivo informado já existe. ") + QLatin1Char('\n') +
           ui::tr(kContexto, "Deseja sobrescrever o arquivo existente?");
}
QString msgSucesso() {
    return ui::tr(kContexto, "Relatório exportado com sucesso");
}

// Clears a flag on every way out of a scope.
struct FlagReset {
    // Held by reference so that the destructor clears the window's own member, also when the
    // handler throws.
    bool& flag;
    ~FlagReset() { flag = false; }
};

}  // namespace

TF_Print_Form5::TF_Print_Form5(QWidget* owner, const char* context) : TF_Global_Form5(owner, context) {
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("TF_Print_Form5", "Relatorio")));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    B_Visualiza = addButton(QStringLiteral("B_Visualiza"), QT_TRANSLATE_NOOP("TF_Print_Form5", "&Visualiza"),
                            QT_TRANSLATE_NOOP("TF_Print_Form5", "Exibir o relatório em vídeo"));
    B_Imprime = addButton(QStringLiteral("B_Imprime"), QT_TRANSLATE_NOOP("TF_Print_Form5", "&Imprime"),
                          QT_TRANSLATE_NOOP("TF_Print_Form5", "Imprimir o relatório"));
    B_Exportar = addButton(QStringLiteral("B_Exportar"), QT_TRANSLATE_NOOP("TF_Print_Form5", "E&xportar"),
                           QT_TRANSLATE_NOOP("TF_Print_Form5", "Exportar"));
    B_Envia = addButton(QStringLiteral("B_Envia"), QT_TRANSLATE_NOOP("TF_Print_Form5", "&Envia"),
                        QT_TRANSLATE_NOOP("TF_Print_Form5", "Enviar E-mail"));
    B_Sair = addButton(QStringLiteral("B_Sair"), QT_TRANSLATE_NOOP("TF_Print_Form5", "&Sair"),
                       QT_TRANSLATE_NOOP("TF_Print_Form5", "Fechar a janela"));
    addSeparator(QStringLiteral("ToolButton1"), 8);
    // Hidden buttons keep their place in the strip, as hidden speed buttons do.
    B_Exportar->hide();
    // Neither hidden button gets a click handler in this constructor; a window that shows one has
    // to connect it too.
    B_Envia->hide();
    setEnterNavigation(true);

    QCoreApplication::processEvents();  // pending window messages run first, as at every creation
    ui::onClick(B_Visualiza, this, &TF_Print_Form5::B_VisualizaClick);
    ui::onClick(B_Imprime, this, &TF_Print_Form5::B_ImprimeClick);
    ui::onClick(B_Sair, this, [this] { close(); });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::runGuarded(const Evento& handler, QObject* sender) {
    // The edit in progress has to end before the handler reads the parameters. This stands ahead
    // of the test, so a dropped click does it too.
    tiraFoco(this);
    // One flag serves both buttons: while a preview handler is still running, a click on B_Imprime
    // returns here as well.
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    const FlagReset reset{BotaoClicado};
    // With no handler set the click does nothing; calling an empty std::function would throw
    // std::bad_function_call.
    if (handler)
        handler(sender);
}

void TF_Print_Form5::B_VisualizaClick(QObject* Sender) {
    runGuarded(EventoVisualizaFilho, Sender);
}
void TF_Print_Form5::B_ImprimeClick(QObject* Sender) {
    runGuarded(EventoImprimeFilho, Sender);
}

void TF_Print_Form5::Preview(QObject*, report::Report* Report) {
    const auto preview = std::make_unique<TF_Preview>(this);
    F_Preview = preview.get();
    // Execute has to be done with the report when it returns, because the window is deleted at the
    // end of this function.
    preview->Execute(Report);
}

void TF_Print_Form5::exportar_relatorio(db::Query* Q_Registro, report::Report* ppRelatorio,
                                        int NumeroTotalColunas) {
    const auto window = std::make_unique<TF_RelatorioExportar>(this);
    F_RelatorioExportar = window.get();
    // The window receives the caller's own pointers, so query and report must stay alive until
    // showModal returns.
    window->Q_Registro = Q_Registro;
    window->ppRelatorio = ppRelatorio;
    window->NumeroTotalColunas = NumeroTotalColunas;
    window->showModal();
}

bool TF_Print_Form5::podeSobrescrever(const QString& caminho) {
    if (!QFileInfo::exists(caminho))
        return true;
    return ui::desktop().message(msgSobrescrever(), ui::MessageKind::Warning, ui::Buttons::YesNo) ==
           ui::Answer::Yes;
}

void TF_Print_Form5::exportar_pdf(report::Report* ppRelatorio, const QString& caminho) {
    if (!podeSobrescrever(caminho))
        return;
    // Device, file name and dialog setting must be in place before print(). Nothing here puts them
    // back, so they stay set on the caller's report.
    ppRelatorio->setDeviceType(QStringLiteral("PDFFile"));
    ppRelatorio->setFileName(caminho);
    ppRelatorio->setShowPrintDialog(false);
    ppRelatorio->print();
    ui::desktop().message(msgSucesso(), ui::MessageKind::Information, ui::Buttons::Ok);
}

void TF_Print_Form5::exportar_excel2(db::Query* Q_Registro, const QString& caminho) {
    try {
        report::XlsxWorkbook xls(caminho, true);
        const int sheet = xls.addWorksheet(QStringLiteral("Relatório"));
        db::Query& q = *Q_Registro;
        q.first();
        // Titles go to row 0 ahead of the loop, so a query without rows still yields a sheet with
        // its headings.
        for (int c = 0; c < q.fieldCount(); ++c) xls.writeText(sheet, 0, c, q.field(c).displayLabel());
        int row = 1;
        while (!q.eof()) {
            for (int c = 0; c < q.fieldCount(); ++c) {
                const db::Field& f = q.field(c);
                const report::FieldKind kind = report::fieldKind(q, f);
                if (f.isNull() && (report::isNumericKind(kind) || kind == report::FieldKind::DateTime))
                    continue;  // a missing number or date is an empty cell, never 0 or 30/12/1899
                switch (kind) {
                    case report::FieldKind::Float:
                        xls.writeFloat(sheet, row, c, f.asFloat());
                        break;
                    case report::FieldKind::Integer:
                        xls.writeInteger(sheet, row, c, f.asInteger());
                        break;
                    case report::FieldKind::FixedDecimal:
                        // A number the spreadsheet can sum, shown as the field shows it.
                        xls.writeNumber(sheet, row, c, f.asFloat(), f.displayFormat());
                        break;
                    case report::FieldKind::DateTime:
                        xls.writeDateTime(sheet, row, c, f.asDateTime());
                        break;
                    default:
                        // The remaining kinds, nulls among them, are written as the text the field
                        // displays.
                        xls.writeText(sheet, row, c, ui::displayText(f));
                        break;
                }
            }
            ++row;
            q.next();
        }
        xls.save();
        // Still inside the try: an exception while asking or opening the file also ends in the
        // message below.
        const QString pergunta = ui::tr(kContexto, "Exportação concluída! ") + QLatin1Char('\n') +
                                 ui::tr(kContexto, "Deseja visualizar a planilha?");
        if (ui::desktop().message(pergunta, ui::MessageKind::Confirmation, ui::Buttons::YesNo,
                                  ui::tr(kContexto, ".:: Processo Concluído ::.")) == ui::Answer::Yes)
            AbrePlanilha(caminho);
    } catch (...) {
        // Every failure of the spreadsheet export ends in this one message.
        ui::desktop().message(ui::tr(kContexto,
                                     "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                                     "programa: Office ou OpenOffice."),
                              ui::MessageKind::Information, ui::Buttons::Ok);
    }
}

void TF_Print_Form5::exportar_excel(db::Query* Q_Registro, const QString& caminho, int NumeroTotalColunas) {
    if (!podeSobrescrever(caminho))
        return;
    db::Query& q = *Q_Registro;
    // 0 asks for all the fields. A count above what the query has is cut down, so 10 on a query of
    // 6 fields becomes 6 and q.field(c) stays in range.
    if (NumeroTotalColunas == 0)
        NumeroTotalColunas = q.fieldCount();
    NumeroTotalColunas = std::min(NumeroTotalColunas, q.fieldCount());
    // The workbook is complete before the file is replaced, so a failure leaves the old one.
    const QString temporario = caminho + QStringLiteral(".tmp");
    {
        // The enclosing block ends the workbook's life before the temporary file is renamed, and
        // the wait cursor's before the final message.
        report::XlsxWorkbook xls(temporario, false);
        const int sheet = xls.addWorksheet();
        std::vector<double> larguras(size_t(NumeroTotalColunas), 8.43);
        q.first();
        const ui::WaitCursor espera;
        for (int r = 1; !q.eof(); ++r, q.next()) {
            for (int c = 0; c < NumeroTotalColunas; ++c) {
                const db::Field& f = q.field(c);
                double& largura = larguras[size_t(c)];
                // Titles are written along with the first record, so a query without rows gives a
                // sheet without headings.
                if (r == 1) {
                    const QString titulo = f.displayLabel();
                    // Widths only grow. A title of 12 characters exceeds 8.43 and gives 15; a
                    // later text of 20 gives 25, and one of 23 then changes nothing.
                    if (largura < titulo.length())
                        largura = titulo.length() + 3;
                    xls.writeText(sheet, 0, c, titulo);
                }
                if (f.isNull())
                    continue;
                const QString texto = f.asString();
                if (largura < texto.length())
                    largura = texto.length() + 5;
                // The field's own type is not consulted: a text field whose content reads as a
                // number becomes a numeric cell. The number is tried first, so a text both parsers
                // accept is stored as a number.
                if (const std::optional<double> n = db::parseNumber(texto))
                    xls.writeFloat(sheet, r, c, *n);
                else if (const std::optional<QDateTime> d = db::parseDateTime(texto))
                    xls.writeDateTime(sheet, r, c, *d);
                else
                    xls.writeText(sheet, r, c, texto);
            }
        }
        // The widths are final only after the last row, so they are set here, just before save().
        for (int c = 0; c < NumeroTotalColunas; ++c) xls.setColumnWidth(sheet, c, larguras[size_t(c)]);
        xls.save();
    }
    // QFile::rename does not replace an existing file, so the old one is removed first. If that
    // removal fails, the rename fails too: the temporary file is deleted and the caller gets the
    // error with the old file still in place.
    QFile::remove(caminho);
    if (!QFile::rename(temporario, caminho)) {
        QFile::remove(temporario);
        throw db::Error(QStringLiteral("Não foi possível gravar o arquivo ") + caminho);
    }
    ui::desktop().message(msgSucesso(), ui::MessageKind::Information, ui::Buttons::Ok);
}

void TF_Print_Form5::AbrePlanilha(const QString& caminho) {
    // The message appears only when the desktop reports that it could not open the file.
    if (ui::desktop().openUrl(QUrl::fromLocalFile(caminho)))
        return;
    ui::desktop().message(
        ui::tr(kContexto, "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + QLatin1Char('\n') +
            ui::tr(kContexto, "Verifique se algum destes softwares estão instalado!"),
        ui::MessageKind::Warning, ui::Buttons::Ok, ui::tr(kContexto, ".:: Advertência ::."));
}

}  // namespace quaro
