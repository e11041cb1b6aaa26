// The report parameter template and its exports: guarded preview, PDF files, spreadsheet files
// read back, the export window's path rules.

#include "ReferencePages.h"
#include "ReportingFixture.h"
#include "XlsxReader.h"
#include "db/Errors.h"
#include "forms/C_Print_Form5.h"
#include "forms/U_Listagem5.h"
#include "forms/U_RelatorioExportar.h"
#include "ui/DBGrid.h"
#include "ui/ToolButton.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quaro;

namespace {

const QString kSucesso = QStringLiteral("Relatório exportado com sucesso");
const QString kFalhaPlanilha = QStringLiteral(
    "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.");

// Runs a program and returns what it printed. The wait uses EXPECT because the ASSERT macros can't
// be used in a function that returns a value; after a failure the text is simply empty and the
// caller's checks fail too.
QString tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString() << " (poppler-utils) must be installed";
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ExportTest : public ReportingFixture {
protected:
    // The order matters: the rows must exist before the query opens, and the grid needs its data
    // source before CriaRelatorio builds columns from it.
    void SetUp() override {
        addRows(60);
        openQuery();
        grid.setDataSource(&query);
        listing.CriaRelatorio(&grid);
        listing.setTitle(QStringLiteral("Listagem de Teste"));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Gives the texts of the messages in the order shown. Comparing the whole list also proves
    // that no further message appeared.
    std::vector<QString> texts() const {
        std::vector<QString> out;
        for (const auto& m : desktop.messages) out.push_back(m.text);
        return out;
    }

    // The directory is deleted together with its files when the fixture goes, so each test starts
    // without leftovers and a first export never finds an existing file.
    QTemporaryDir dir;
    ui::DBGrid grid;
    TF_Listagem5 listing;
    TF_Print_Form5 form;
};

TEST_F(ExportTest, PdfExportWritesTheReportAndAsksBeforeOverwriting) {
    const QString file = path(QStringLiteral("listagem.pdf"));
    // The file doesn't exist yet, so there is no question and the success message is the only one.
    form.exportar_pdf(&listing, file);
    EXPECT_EQ(texts(), std::vector<QString>{kSucesso});
    EXPECT_EQ(listing.deviceType(), QStringLiteral("PDFFile"));
    const int pages = listing.pages().pageCount();
    // The run of blanks is the padding pdfinfo puts after its label and has to match exactly. The
    // rows alone take 60 x 4.5 = 270 mm.
    EXPECT_TRUE(tool(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("Pages:           2")))
        << "60 rows of 4.5 mm need two pages";
    const QString text =
        tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Listagem de Teste")));
    EXPECT_TRUE(text.contains(QStringLiteral("NOME 60")));
    // The price of row 1, 1234.5, printed with the display format of its field.
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,50")));
    EXPECT_TRUE(text.contains(QStringLiteral("QUARO - Sistemas Corporativos")));
    (void)pages;

    // Answering No keeps the file as it was and tells nothing more.
    QFile::resize(file, 10);
    // Clearing the list makes message 0 the first one of the next export.
    desktop.messages.clear();
    desktop.queueAnswer(ui::Answer::No);
    form.exportar_pdf(&listing, file);
    // Stops the test here if no message came, since the next lines index into the list.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"));
    EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Warning);
    EXPECT_EQ(QFileInfo(file).size(), 10);

    desktop.queueAnswer(ui::Answer::Yes);
    form.exportar_pdf(&listing, file);
    EXPECT_GT(QFileInfo(file).size(), 1000);
}

TEST_F(ExportTest, AWorkbookNoApplicationCanOpenIsReportedWithAWarning) {
    const QString file = path(QStringLiteral("sem-aplicativo.xlsx"));
    // The scripted desktop now refuses to open files. The queued Yes answers the question whether
    // to view the workbook, message 0, and the refusal then leads to message 1.
    desktop.opensUrls = false;
    desktop.queueAnswer(ui::Answer::Yes);
    form.exportar_excel2(&query, file);
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text,
              QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                             "Verifique se algum destes softwares estão instalado!"));
    EXPECT_EQ(desktop.messages[1].kind, ui::MessageKind::Warning);
    EXPECT_EQ(desktop.messages[1].title, QStringLiteral(".:: Advertência ::."));
    // Failing to show the workbook comes after writing it, so the file must remain.
    EXPECT_TRUE(QFileInfo::exists(file)) << "the workbook itself was written";
}

TEST_F(ExportTest, SpreadsheetExportWritesTypedCellsUnderTheHeader) {
    const QString file = path(QStringLiteral("dados.xlsx"));
    // Without this Yes the workbook would be written but not opened, and the check of openedUrls
    // relies on it.
    desktop.queueAnswer(ui::Answer::Yes);
    form.exportar_excel2(&query, file);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"));
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral(".:: Processo Concluído ::."));
    ASSERT_EQ(desktop.openedUrls.size(), 1u);
    EXPECT_EQ(desktop.openedUrls[0].toLocalFile(), file);

    const test_xlsx::Workbook wb = test_xlsx::read(file);
    EXPECT_EQ(wb.sheetNames, QStringList{QStringLiteral("Relatório")}) << "no further empty worksheet";
    const test_xlsx::Sheet s = wb.sheet(0);
    // One header row and 60 data rows.
    EXPECT_EQ(s.rowCount(), 61);
    const QStringList header{QStringLiteral("Código"), QStringLiteral("VALOR"), QStringLiteral("PRECO"),
                             QStringLiteral("DATA"),   QStringLiteral("NOME"),  QStringLiteral("OBS")};
    // Rows and columns count from 0 and row 0 is the header. The first title is the display label
    // "Código" instead of the field name ID; the other columns show their field names.
    for (int c = 0; c < header.size(); ++c) EXPECT_EQ(s.at(0, c)->text, header[c]);
    // Row 2 holds ID 2: integer, float, fixed decimal as a number in its display format, date,
    // text, memo text.
    EXPECT_FALSE(s.at(2, 0)->isText);
    EXPECT_EQ(s.at(2, 0)->number, 2);
    EXPECT_EQ(s.at(2, 0)->numberFormat, QStringLiteral("0"));
    EXPECT_FALSE(s.at(2, 1)->isText);
    // Row 1 has 1.5 and row 2 has 2.5, so a value taken from a neighbouring row would be noticed.
    EXPECT_EQ(s.at(2, 1)->number, 2.5);
    EXPECT_FALSE(s.at(2, 2)->isText);
    EXPECT_EQ(s.at(2, 2)->number, 2234.5);
    // The cell keeps the plain number 2234.5, and the separators come only from the format, so the
    // spreadsheet can still calculate with it.
    EXPECT_EQ(s.at(2, 2)->numberFormat, QStringLiteral("#,##0.00"));
    EXPECT_FALSE(s.at(2, 3)->isText);
    // Spreadsheets store dates as day counts. 45323 is 1 February 2024, so adding 2 gives the 3rd;
    // the note on this line puts the day first.
    EXPECT_EQ(s.at(2, 3)->number, 45323 + 2);  // 03/02/2024
    EXPECT_EQ(s.at(2, 3)->numberFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(s.at(2, 4)->text, QStringLiteral("NOME 2"));
    EXPECT_EQ(s.at(2, 5)->text, QStringLiteral("obs"));
}

TEST_F(ExportTest, NullNumbersAndDatesAreEmptyCellsInBothExports) {
    // Only the key and the name are given, which leaves the other columns null.
    database.exec(QStringLiteral("insert into quaro.teste_listagem (id, nome) values (61, 'SEM VALORES')"));
    // An open query keeps the rows it has read, so it must be reopened to include the new one.
    query.close();
    openQuery();
    const QString file = path(QStringLiteral("nulos.xlsx"));
    const QString older = path(QStringLiteral("nulos-automacao.xlsx"));
    form.exportar_excel2(&query, file);
    // A column count of 0 doesn't mean none: column 4 is still expected below, whereas a count of
    // 3 stops after the third column.
    form.exportar_excel(&query, older, 0);
    for (const QString& f : {file, older}) {
        const test_xlsx::Sheet s = test_xlsx::read(f).sheet(0);
        // A cell that was not written comes back as a null pointer, so the row is proved present
        // before it is read. With the header in row 0, ID 61 stands in row 61.
        ASSERT_NE(s.at(61, 0), nullptr) << f.toStdString();
        EXPECT_EQ(s.at(61, 0)->number, 61);
        // The nulls leave no cell at all, neither a 0 nor an empty text.
        for (int c : {1, 2, 3}) EXPECT_EQ(s.at(61, c), nullptr) << f.toStdString() << " column " << c;
        EXPECT_EQ(s.at(61, 4)->text, QStringLiteral("SEM VALORES"));
    }
}

TEST_F(ExportTest, AnEmptyQueryGivesOnlyTheHeader) {
    database.exec(QStringLiteral("delete from quaro.teste_listagem"));
    query.close();
    openQuery();
    const QString file = path(QStringLiteral("vazio.xlsx"));
    form.exportar_excel2(&query, file);
    const test_xlsx::Sheet s = test_xlsx::read(file).sheet(0);
    // The header comes from the fields, not from a row, so it is written even when the query
    // returns nothing.
    EXPECT_EQ(s.rowCount(), 1);
    EXPECT_EQ(s.at(0, 0)->text, QStringLiteral("Código"));
    EXPECT_TRUE(desktop.openedUrls.empty());
}

TEST_F(ExportTest, AnUnwritableSpreadsheetPathEndsInTheOneMessage) {
    // The folders nao/existe were never created under the temporary directory, so the file can't
    // be created there.
    form.exportar_excel2(&query, path(QStringLiteral("nao/existe/dados.xlsx")));
    // A single text in the list also means that the question about viewing the workbook was not
    // asked.
    EXPECT_EQ(texts(), std::vector<QString>{kFalhaPlanilha});
    EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Information);
}

TEST_F(ExportTest, CellsTypedByTheirTextInTheOlderExport) {
    const QString file = path(QStringLiteral("automacao.xlsx"));
    form.exportar_excel(&query, file, 3);
    EXPECT_EQ(texts(), std::vector<QString>{kSucesso});
    // Each wait cursor set during the export has been taken back.
    EXPECT_EQ(desktop.waitCursorDepth, 0);
    const test_xlsx::Sheet s = test_xlsx::read(file).sheet(0);
    EXPECT_EQ(s.at(0, 0)->text, QStringLiteral("Código"));
    EXPECT_EQ(s.at(0, 3), nullptr) << "only the first three columns";
    EXPECT_EQ(s.at(1, 1)->number, 1.5);  // "1,5" reads as a number
    EXPECT_FALSE(s.at(1, 2)->isText);    // "1234,5" too
    EXPECT_EQ(s.rowCount(), 61);
}

TEST_F(ExportTest, TwoQuickClicksRunOnePreview) {
    int runs = 0;
    // The handler clicks its own button again while it is running. BotaoClicado must swallow that
    // inner click, otherwise the handler would call itself without end.
    form.EventoVisualizaFilho = [&](QObject* sender) {
        ++runs;
        EXPECT_EQ(sender, form.B_Visualiza);
        form.B_Visualiza->click();  // a second click while the first is still running
    };
    form.B_Visualiza->click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(form.BotaoClicado);
    // Nothing in this test catches the exception, so it has to be consumed before click() returns;
    // the flag must be released on that path too.
    form.EventoImprimeFilho = [&](QObject*) { throw db::Abort(); };
    form.B_Imprime->click();
    EXPECT_FALSE(form.BotaoClicado) << "reset also when the handler fails";
    // This click runs the handler once more, which proves the release worked, and its inner click
    // is again ignored: 2 runs in all.
    form.B_Visualiza->click();
    EXPECT_EQ(runs, 2);
}

TEST_F(ExportTest, ExportWindowPathRules) {
    TF_RelatorioExportar window;
    // The window works on the fixture's query and listing and is destroyed before them, being
    // local to the test.
    window.Q_Registro = &query;
    window.ppRelatorio = &listing;
    window.show();
    EXPECT_EQ(window.cxComboFormaExportar->currentText(), QStringLiteral("Excel"));

    // With an empty path nothing is exported: one message appears and the focus goes to the path
    // field.
    window.B_SalvarClick();
    EXPECT_EQ(texts(), std::vector<QString>{QStringLiteral(
                           "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!")});
    // Pending events are handled first, so that a focus change still in the queue has taken
    // effect.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.caminho);

    // For PDF the extension is added even to a name that ends in another one, so do_dialogo.xlsx
    // becomes do_dialogo.xlsx.pdf. For Excel the name is used exactly as typed.
    const struct {
        const char* format;
        QString typed;
        QString written;
    } cases[] = {
        {"PDF", path(QStringLiteral("sem_extensao")), path(QStringLiteral("sem_extensao.pdf"))},
        {"PDF", path(QStringLiteral("do_dialogo.xlsx")), path(QStringLiteral("do_dialogo.xlsx.pdf"))},
        {"Excel", path(QStringLiteral("como_digitado")), path(QStringLiteral("como_digitado"))},
    };
    for (const auto& c : cases) {
        window.cxComboFormaExportar->setCurrentText(QString::fromUtf8(c.format));
        window.caminho->setText(c.typed);
        window.B_SalvarClick();
        EXPECT_TRUE(QFileInfo::exists(c.written)) << c.written.toStdString();
    }
    // The file dialog's default extension is xlsx: a name chosen without one comes back with it.
    const struct {
        QString chosen;
        QString shown;
    } chosen[] = {
        {path(QStringLiteral("escolhido.xlsx")), path(QStringLiteral("escolhido.xlsx"))},
        {path(QStringLiteral("relatorio.pdf")), path(QStringLiteral("relatorio.pdf"))},
        {path(QStringLiteral("sem_extensao")), path(QStringLiteral("sem_extensao.xlsx"))},
    };
    for (const auto& c : chosen) {
        // The name is queued before the click because the file dialog is answered inside it.
        desktop.queueFileName(c.chosen);
        window.b_arquivo->click();
        EXPECT_EQ(window.caminho->text(), c.shown) << c.chosen.toStdString();
    }
}

// The pages an export to PDF writes, element by element, against their reference (laid out once
// more as the export laid them out: the PDF writer draws and drops them).
TEST_F(ExportTest, ReferencePagesOfAnExportedListing) {
    form.exportar_pdf(&listing, path(QStringLiteral("listagem.pdf")));
    EXPECT_EQ(texts(), std::vector<QString>{kSucesso});
    testing_support::expectReferencePages(listing.producePages(),
                                          QStringLiteral("forms/reference-pages/exported-listing.pages"),
                                          {report::frame_names::issueValue});
}

}  // namespace
