// The documents of a property: the tab of the detail window and the document window on a real
// product database. A new document's defaults and the type/subtype pair, a chosen file stored at
// once and byte for byte, deleting what was never sent and marking what was, the read-only view
// of a sent document, the link column, the property stored before its first document, and files
// that cannot be stored.

#include "RegistryFixture.h"
#include "db/Query.h"
#include "registry/DocumentFile.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "registry/U_PropriedadeRuralDetalheDocumentos.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/LanguageDispatcher.h"
#include "ui/SpeedButton.h"
#include "ui/ToolButton.h"

#include <sqlite3.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

using namespace quaro;

namespace registry_test {
namespace {

// Exercises the documents of a property through two windows that share one dataset: the detail
// window's tab lists Q_Documentos, and the document window edits that dataset's current row. The
// fixture gives property A three documents in different states, and many tests nest two modal
// runs, naPropriedadeA around noDocumento. Stored values are read back with coluna, past the
// dataset, to show what has reached the table at each step. Choosing a file writes the row and its
// bytes at once, while later edits wait for B_Grava. Opening goes the other way, from the stored
// bytes to a file on disk that is handed to the desktop.
constexpr double kDocumento = 700;         // of property A, never sent
constexpr double kDocumentoEnviado = 701;  // of property A, sent to the monitoring service
constexpr double kSemSubTipo = 702;        // of property A, saved without a subtype

// Comparing digests keeps a failure on a 300 KB file down to two lines of 64 characters.
QByteArray sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A small but real PDF with some binary bytes (every byte value) after its header.
QByteArray pdfDeTeste(int tamanho) {
    // The %PDF header makes the bytes count as a PDF; the files that the tests expect to be
    // refused start with something else.
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // 7 and 256 share no factor, so 256 steps of i * 7 pass through every byte value, zero
    // included. The term i / 256 shifts each round by one, so that neighbouring blocks differ: i =
    // 0 gives 0, i = 1 gives 7, and i = 256 gives 1792 + 1 = 1793, which the mask turns into 1.
    for (int i = 0; pdf.size() < tamanho; ++i) pdf.append(char((i * 7 + i / 256) & 0xFF));
    // The loop stops at tamanho bytes and the trailer adds 7, so pdfDeTeste(2000) gives 2007
    // bytes.
    pdf.append("\n%%EOF\n");
    return pdf;
}

// Adds a catalogue of types and subtypes and three documents to the base data, and holds the steps
// the tests share: opening the windows, finding a document and reading a stored column. Files made
// by a test go into pasta, which is removed together with the fixture.
class DocumentsTest : public RegistryTest {
protected:
    void SetUp() override {
        // The base comes first because it provides the database that the inserts go to. Types go
        // in before the subtypes and documents that refer to them. Type 3 is stored before 2 and
        // subtype 21 before 20, so code that took the first row stored instead of the lowest
        // number would fail the tests.
        RegistryTest::SetUp();
        // The catalogue's lowest type is 2, not the row's default 1; type 5 has no subtypes.
        for (const char* sql :
             {"insert into quaro_pec.tipo_doc_propriedade_smgeo values (3, 'DOCUMENTOS AMBIENTAIS')",
              "insert into quaro_pec.tipo_doc_propriedade_smgeo values (2, 'DOCUMENTOS DO IMOVEL')",
              "insert into quaro_pec.tipo_doc_propriedade_smgeo values (5, 'OUTROS')",
              "insert into quaro_pec.subtipo_doc_propriedade_smgeo values (21, 'CCIR', 2)",
              "insert into quaro_pec.subtipo_doc_propriedade_smgeo values (20, 'MATRICULA', 2)",
              "insert into quaro_pec.subtipo_doc_propriedade_smgeo values (30, 'RECIBO DO CAR', 3)",
              "insert into quaro_pec.propriedade_rural_documentos (id_propriedade_rural_doctos, "
              "id_propriedade_rural, descricao, tipo, sub_tipo, url_retorno_niceplanet, excluido) values "
              "(700, 500, 'CCIR 12', 2, 21, 'arquivos/700.pdf', 0)",
              "insert into quaro_pec.propriedade_rural_documentos (id_propriedade_rural_doctos, "
              "id_propriedade_rural, descricao, tipo, sub_tipo, url_retorno_niceplanet, id_integracao, "
              "excluido) values (701, 500, 'RECIBO CAR', 3, 30, 'https://files.example/701.pdf?a=1', 9001, "
              "0)",
              "insert into quaro_pec.propriedade_rural_documentos (id_propriedade_rural_doctos, "
              "id_propriedade_rural, descricao, tipo, excluido) values (702, 500, 'SEM SUBTIPO', 2, 0)"})
            database.exec(QString::fromUtf8(sql));
    }

    // Runs `passos` in the detail window of property A ("&Altera"); the run ends without saving.
    void naPropriedadeA(const PassosNoDetalhe& passos) {
        // The page and the dataset are passed as pointers to members, which the base applies to
        // the window it opens.
        naPaginaDaPropriedadeA(&TF_PropriedadeRuralDetalhe::tabDocumentos,
                               &TF_PropriedadeRuralDetalhe::Q_Documentos, passos);
    }

    // Opens the document window from the tab (new or the current document) and runs `passos` in it.
    void noDocumento(TF_PropriedadeRuralDetalhe& d, bool novo,
                     const std::function<void(TF_PropriedadeRuralDetalheDocumentos&, db::Query&)>& passos) {
        // The click below runs the window modally, so its script has to be queued first, and
        // passos has finished by the time noDocumento returns.
        desk.queueModal([&](QDialog& w) {
            QApplication::setActiveWindow(&w);
            // passos gets the tab's own Q_Documentos, so the state and fields it sees are those of
            // the list's current row and not of a copy.
            passos(*d.F_PropriedadeRuralDetalheDocumentos, *d.Q_Documentos);
            return int(QDialog::Rejected);
        });
        (novo ? d.btnInserirDocumento : d.btnAlterarDocumentos)->click();
    }

    // Returning from inside the loop leaves the dataset on the wanted document. Without a match
    // the test is marked as failed, but FAIL ends this function alone and the caller goes on.
    static void vaiParaDocumento(db::Query& documentos, double id) {
        for (documentos.first(); !documentos.eof(); documentos.next())
            if (documentos.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat() == id)
                return;
        FAIL() << "document " << id << " not listed";
    }

    // Runs the dataset to its end, so a test that needs a current document has to call
    // vaiParaDocumento afterwards. Sorting the keys makes the comparison independent of the order
    // of the list.
    static QList<double> listados(db::Query& documentos) {
        QList<double> ids;
        for (documentos.first(); !documentos.eof(); documentos.next())
            ids << documentos.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Reads from the table and not from the window's dataset, so it shows what is stored and not
    // what is typed. The column name is put into the SQL text because a bound parameter can stand
    // for a value but not for a name.
    QVariant coluna(double documento, const char* nome) {
        return scalar(QStringLiteral("select %1 from quaro_pec.propriedade_rural_documentos "
                                     "where id_propriedade_rural_doctos = :1")
                          .arg(QLatin1String(nome)),
                      {{QStringLiteral("1"), documento}});
    }

    // Chooses a type in the type list with the keyboard and leaves the list.
    static void escolheTipoESai(TF_PropriedadeRuralDetalheDocumentos& w, double tipo) {
        // The list has to hold the focus before it can be left. The arrow keys then move one entry
        // at a time towards the wanted type, and passing the focus to the date edit is the exit
        // that gives the row its new subtype.
        w.cmbTipo->setFocus();
        const int alvo = w.cmbTipo->findData(tipo);
        // A type that is not listed gives -1, which no arrow key can reach; stopping here keeps
        // the loop below from running forever.
        ASSERT_GE(alvo, 0);
        while (w.cmbTipo->currentIndex() != alvo)
            QTest::keyClick(w.cmbTipo, w.cmbTipo->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
        w.edtDataValidade->setFocus();
    }

    QTemporaryDir pasta;
};

TEST_F(DocumentsTest, TheTabListsDocumentsWithTypeAndSubtypeUnderCentredTitlesAndTheButtonsWork) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& documentos) {
        EXPECT_EQ(listados(documentos), (QList<double>{kDocumento, kDocumentoEnviado, kSemSubTipo}))
            << "a document saved without a subtype is listed all the same";
        vaiParaDocumento(documentos, kSemSubTipo);
        EXPECT_EQ(documentos.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(),
                  QStringLiteral("2 - DOCUMENTOS DO IMOVEL"));
        EXPECT_TRUE(documentos.fieldByName(QStringLiteral("DESCRICAO_SUBTIPO")).isNull());
        // The list never reads the stored files: they are read only to be opened.
        EXPECT_EQ(documentos.findField(QStringLiteral("ARQUIVO")), nullptr);
        const QStringList titulos{"Descrição",
                                  "Nome Arquivo",
                                  "Número",
                                  "Tipo",
                                  "SubTipo",
                                  "Data Validade",
                                  "Arquivo Retorno NicePlanet"};
        const std::vector<int> colunas = d.grdDocumentos->shownColumns();
        // A difference has to stop the test here, since the loop indexes colunas with the
        // positions of titulos.
        ASSERT_EQ(int(colunas.size()), titulos.size());
        for (int i = 0; i < titulos.size(); ++i) {
            EXPECT_EQ(d.grdDocumentos->titleOf(colunas[size_t(i)]), titulos[i]);
            EXPECT_EQ(d.grdDocumentos->horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
        }
        vaiParaDocumento(documentos, kDocumentoEnviado);
        EXPECT_EQ(documentos.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(),
                  QStringLiteral("3 - DOCUMENTOS AMBIENTAIS"));
        EXPECT_EQ(documentos.fieldByName(QStringLiteral("DESCRICAO_SUBTIPO")).asString(),
                  QStringLiteral("30 - RECIBO DO CAR"));
        EXPECT_TRUE(d.grdDocumentos->isReadOnly());
        // The casts give the braced list a single element type, whatever the class of each button.
        for (const QAbstractButton* b : {static_cast<QAbstractButton*>(d.btnInserirDocumento),
                                         static_cast<QAbstractButton*>(d.btnExcluirDocumento),
                                         static_cast<QAbstractButton*>(d.btnAlterarDocumentos)})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(d.btnInserirDocumento->toolTip(), QStringLiteral("Incluir arquivo"));
        EXPECT_EQ(d.btnExcluirDocumento->toolTip(), QStringLiteral("Excluir Arquivo"));
        EXPECT_EQ(d.btnAlterarDocumentos->toolTip(), QStringLiteral("Altera Item"));
    });
}

// The service's link opens unchanged with a single click; a stored link that is no https address
// (here a relative path) is named to the clerk and not handed to the desktop.
TEST_F(DocumentsTest, TheLinkColumnOpensTheStoredUrlUnchangedWithASingleClick) {
    const struct {
        double documento;
        const char* url;
        bool abre;
    } casos[] = {{kDocumentoEnviado, "https://files.example/701.pdf?a=1", true},
                 {kDocumento, "arquivos/700.pdf", false}};
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& documentos) {
        ui::DBGrid& grade = *d.grdDocumentos;
        // The link is the last column shown, the seventh title in the test above.
        const int link = grade.shownColumns().back();
        for (const auto& caso : casos) {
            vaiParaDocumento(documentos, caso.documento);
            // recNo is used as the grid's row as it stands, so both count from 0.
            const QModelIndex celula = grade.model()->index(documentos.recNo(), link);
            // The cell has to be scrolled into view before its rectangle has a centre that a click
            // can hit.
            grade.scrollTo(celula);
            // Both cases share one run, so the checks compare with the counts taken just before
            // the click.
            const size_t antes = desk.openedUrls.size();
            const size_t mensagens = desk.messages.size();
            QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(celula).center());
            if (caso.abre) {
                ASSERT_EQ(desk.openedUrls.size(), antes + 1) << caso.url;
                EXPECT_EQ(desk.openedUrls.back().toString(), QString::fromLatin1(caso.url));
            } else {
                EXPECT_EQ(desk.openedUrls.size(), antes) << caso.url;
                ASSERT_EQ(desk.messages.size(), mensagens + 1) << caso.url;
                EXPECT_TRUE(desk.messages.back().text.contains(QString::fromLatin1(caso.url)));
            }
        }
        // A click elsewhere in the row opens nothing.
        const size_t antes = desk.openedUrls.size();
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {},
                          grade.visualRect(grade.model()->index(0, grade.shownColumns().front())).center());
        EXPECT_EQ(desk.openedUrls.size(), antes);
    });
}

TEST_F(DocumentsTest, ANewDocumentTakesAFreshKeyTheLowestTypeAndChangingTheTypeTakesItsLowestSubtype) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        noDocumento(d, true, [&](TF_PropriedadeRuralDetalheDocumentos& w, db::Query& doc) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Documentos Propriedade Rural"));
            EXPECT_EQ(doc.state(), db::DataSetState::Insert);
            const double chave = doc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat();
            // The sequence table holds the last number given out, so equality shows that the key
            // was drawn for this row and that nothing drew a later one.
            EXPECT_EQ(chave, scalar(QStringLiteral("select last_value from ora_sequences where name = "
                                                   "'QUARO_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS'"))
                                 .toDouble())
                << "the sequence's newest key";
            EXPECT_EQ(doc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat(), kPropriedadeA);
            EXPECT_EQ(doc.fieldByName(QStringLiteral("EXCLUIDO")).asFloat(), 0);
            EXPECT_EQ(doc.fieldByName(QStringLiteral("TIPO")).asFloat(), 2) << "the catalogue's lowest type";
            // Starting with a default type is not a change of type, so no subtype is picked for it
            // yet.
            EXPECT_TRUE(doc.fieldByName(QStringLiteral("SUB_TIPO")).isNull());
            EXPECT_EQ(w.cmbTipo->currentText(), QStringLiteral("2-DOCUMENTOS DO IMOVEL"));
            EXPECT_EQ(w.cmbSubTipo->count(), 2) << "the subtypes of the row's type";

            // Leaving the type list after a change: the new type's lowest subtype, 0 without any.
            const struct { double tipo, subTipo; } trocas[] = {{3, 30}, {5, 0}, {2, 20}};
            // The type goes from 2 to 3, then 5, then back to 2. Type 3 has just subtype 30, type
            // 5 has none and gives 0, and type 2 gives 20 although 21 was stored first.
            for (const auto& t : trocas) {
                escolheTipoESai(w, t.tipo);
                EXPECT_EQ(doc.fieldByName(QStringLiteral("TIPO")).asFloat(), t.tipo);
                EXPECT_EQ(doc.fieldByName(QStringLiteral("SUB_TIPO")).asFloat(), t.subTipo) << t.tipo;
                // Leaving the list also moves oldTipo to the new type.
                EXPECT_EQ(w.oldTipo, t.tipo);
            }
            // Closing the drop-down after a choice does the same, without moving oldTipo.
            w.cmbTipo->setFocus();
            // Makes the entry current in the open drop-down and accepts it with Return, so the
            // list closes on a choice while it keeps the focus.
            w.cmbTipo->showPopup();
            QAbstractItemView* lista = w.cmbTipo->view();
            lista->setCurrentIndex(lista->model()->index(w.cmbTipo->findData(3.0), 0));
            QTest::keyClick(lista, Qt::Key_Return);
            // Lets the events posted by the closing drop-down run before the row is checked.
            QApplication::processEvents();
            EXPECT_EQ(doc.fieldByName(QStringLiteral("TIPO")).asFloat(), 3);
            EXPECT_EQ(doc.fieldByName(QStringLiteral("SUB_TIPO")).asFloat(), 30);
            // The row already has type 3, while oldTipo still holds the 2 from the last time the
            // list was left.
            EXPECT_EQ(w.oldTipo, 2);

            // Moving to the description leaves the type list with oldTipo at 2 and the type at 3;
            // the subtype stored afterwards still has to be 30.
            w.edtDescricao->setFocus();
            QTest::keyClicks(w.edtDescricao, QStringLiteral("Recibo do CAR"));
            w.B_Grava->click();
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(coluna(chave, "descricao").toString(), QStringLiteral("Recibo do CAR"));
            EXPECT_EQ(coluna(chave, "sub_tipo").toInt(), 30);
        });
        // The three documents of the fixture and the new one make 4.
        EXPECT_EQ(listados(*d.Q_Documentos).size(), 4) << "the list is read again";

        // Saved without choosing a subtype or changing the type: stored, and listed all the same.
        double semSubTipo = 0;
        noDocumento(d, true, [&](TF_PropriedadeRuralDetalheDocumentos& w, db::Query& doc) {
            semSubTipo = doc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat();
            w.B_Grava->click();
        });
        EXPECT_EQ(coluna(semSubTipo, "tipo").toInt(), 2);
        EXPECT_TRUE(coluna(semSubTipo, "sub_tipo").isNull());
        EXPECT_TRUE(listados(*d.Q_Documentos).contains(semSubTipo));
    });
    // A question without a queued answer would be counted here, so 0 shows that none came
    // unexpectedly.
    EXPECT_EQ(desk.unscriptedQuestions, 0);
}

// Leaving a new document as it was shown asks nothing and stores nothing; one the clerk typed into
// still asks before its data is dropped.
TEST_F(DocumentsTest, LeavingANewUntouchedDocumentAsksNothingAndATouchedOneStillAsks) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        const int antes =
            conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_documentos"));
        for (const bool digita : {false, true}) {
            SCOPED_TRACE(digita ? "typed into" : "untouched");
            desk.messages.clear();
            noDocumento(d, true, [&](TF_PropriedadeRuralDetalheDocumentos& w, db::Query&) {
                if (digita) {
                    w.edtDescricao->setFocus();
                    QTest::keyClicks(w.edtDescricao, QStringLiteral("MATRICULA"));
                    // An answer is queued for the touched document alone. A question about the
                    // untouched one would find none and show up in unscriptedQuestions.
                    desk.queueAnswer(ui::Answer::No);
                }
                w.B_Sair->click();
                // The window closes either way: answering No to saving drops the typed text and
                // does not keep the clerk in the window.
                EXPECT_FALSE(w.isVisible());
            });
            EXPECT_EQ(desk.messages.size(), digita ? 1u : 0u);
            if (digita) {
                EXPECT_EQ(desk.messages.at(0).text,
                          QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            }
            EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_documentos")),
                      antes);
            // Browse shows that the new row was cancelled and not left in Insert behind the closed
            // window.
            EXPECT_EQ(d.Q_Documentos->state(), db::DataSetState::Browse);
        }
    });
    EXPECT_EQ(desk.unscriptedQuestions, 0);
}

// The document window's file buttons follow the file name in the tab order, and F3 there picks the
// file as its "..." does; the tab's buttons follow the list, which Tab leaves.
TEST_F(DocumentsTest, TheFileButtonsAndTheTabsButtonsAreReachedByKeyboard) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        d.grdDocumentos->setFocus(Qt::TabFocusReason);
        QStringList caminho;
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(d.btnInserirDocumento),
                                   static_cast<QAbstractButton*>(d.btnExcluirDocumento),
                                   static_cast<QAbstractButton*>(d.btnAlterarDocumentos),
                                   static_cast<QAbstractButton*>(d.btnAbrirDocumento)}) {
            // Each Tab goes to whatever has the focus, so the four buttons are checked as one
            // chain that starts at the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), b) << b->objectName().toStdString();
        }
        noDocumento(d, false, [&](TF_PropriedadeRuralDetalheDocumentos& w, db::Query&) {
            w.edtArquivo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.edtArquivo, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), w.btnArquivo);
            QTest::keyClick(w.btnArquivo, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), w.btnAbrirArquivo);
            // A cancelled pick changes no field that could be checked, so the calls of the picker
            // are counted instead.
            const auto escolhas = desk.fileDialogs.size();
            desk.queueFileName(std::nullopt);  // the clerk cancels the picker
            w.edtArquivo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.edtArquivo, Qt::Key_F3);
            EXPECT_EQ(desk.fileDialogs.size(), escolhas + 1) << "F3 opens the file picker";
            w.B_Sair->click();
        });
    });
}

TEST_F(DocumentsTest, ClosingTheWindowAfterATypeChangeLeavesTheOtherDocumentsAlone) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& documentos) {
        noDocumento(d, true, [&](TF_PropriedadeRuralDetalheDocumentos& w, db::Query&) {
            escolheTipoESai(w, 3);
            // The list was opened and closed once, as a user who looks before choosing.
            w.cmbTipo->showPopup();
            w.cmbTipo->hidePopup();
            QApplication::processEvents();
            w.B_Grava->click();
        });
        // The list is read again with another current document, of another type, while the
        // window's boxes are hidden: nothing may take it for a change of type.
        QApplication::processEvents();
        // A box that took the move to another row for a change of type would write a subtype into
        // that row. The dataset would then leave Browse or hold an update, and document 700 would
        // go from 21 to 20, the lowest subtype of type 2.
        EXPECT_EQ(documentos.state(), db::DataSetState::Browse);
        EXPECT_FALSE(documentos.updatesPending());
        EXPECT_EQ(coluna(kDocumento, "sub_tipo").toInt(), 21) << "not the lowest subtype of its type";
    });
}

TEST_F(DocumentsTest, ChoosingAPdfWritesTheRowAndTheFileAtOnceAndItOpensAsStored) {
    // The accent and the space in the name have to come through the row, the edit and the opened
    // file unchanged.
    const QString caminho = pasta.filePath(QStringLiteral("matrícula 2024.pdf"));
    // 300 * 1024 + 7 = 307207 bytes holding every byte value, so storage that stopped at a zero or
    // converted the bytes as text would change the digest.
    const QByteArray conteudo = pdfDeTeste(300 * 1024);
    {
        // The inner scope closes the file, and so flushes it, before the window reads it.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        double chave = 0;
        noDocumento(d, true, [&](TF_PropriedadeRuralDetalheDocumentos& w, db::Query& doc) {
            chave = doc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat();
            EXPECT_EQ(w.btnArquivo->toolTip(), QStringLiteral("Visualizar Cartão de Assinatura"));
            escolheTipoESai(w, 3);  // with a subtype, so that the document is listed
            desk.queueFileName(caminho);
            w.btnArquivo->click();
            ASSERT_FALSE(desk.fileFilters.empty());
            EXPECT_EQ(desk.fileFilters.back(), QStringLiteral("Arquivos pdf (*.pdf)"));
            {
                // The filter reads in the window's language.
                ui::languageDispatcher().setLanguage(3);
                // The cancelled pick has to leave the file chosen before in place, since the
                // checks below read that file's bytes and name.
                desk.queueFileName(std::nullopt);
                w.btnArquivo->click();
                ui::languageDispatcher().setLanguage(1);
                EXPECT_EQ(desk.fileFilters.back(), QStringLiteral("PDF files (*.pdf)"));
            }
            // Before "&Grava": the row and its file are stored.
            EXPECT_EQ(coluna(chave, "id_propriedade_rural").toDouble(), kPropriedadeA);
            EXPECT_EQ(sha256(coluna(chave, "arquivo").toByteArray()), sha256(conteudo));
            EXPECT_EQ(coluna(chave, "nome_arquivo").toString(), QStringLiteral("matrícula 2024.pdf"));
            // Edit and not Insert: the row was posted together with its file and then opened
            // again, so the clerk can go on changing it.
            EXPECT_EQ(doc.state(), db::DataSetState::Edit);
            EXPECT_EQ(w.edtArquivo->text(), QStringLiteral("matrícula 2024.pdf"));

            // Typing a name shows it but never stores it: only a chosen file names the file.
            w.edtArquivo->setFocus();
            w.edtArquivo->selectAll();
            QTest::keyClicks(w.edtArquivo, QStringLiteral("outro.pdf"));
            EXPECT_EQ(doc.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(),
                      QStringLiteral("outro.pdf"));
            w.B_Grava->click();
            EXPECT_EQ(coluna(chave, "nome_arquivo").toString(), QStringLiteral("matrícula 2024.pdf"));
        });

        // Opened from the tab: written to a folder of the user's own, as stored.
        vaiParaDocumento(*d.Q_Documentos, chave);
        d.btnAbrirDocumento->click();
        ASSERT_FALSE(desk.openedUrls.empty());
        const QString aberto = desk.openedUrls.back().toLocalFile();
        EXPECT_TRUE(aberto.endsWith(QStringLiteral("matrícula 2024.pdf"))) << aberto.toStdString();
        QFile f(aberto);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(sha256(f.readAll()), sha256(conteudo));
        // The mask keeps the read bits of the group and of others, so an empty result means that
        // neither may read the file.
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  QFileDevice::Permissions{});
        // The inner path() gives the folder that holds the file, so these are the folder's own
        // bits: others may neither list nor enter it, and the group may not list it.
        EXPECT_EQ(QFileInfo(QFileInfo(aberto).path()).permissions() &
                      (QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup),
                  QFileDevice::Permissions{});
        // A document without a file says so.
        vaiParaDocumento(*d.Q_Documentos, kDocumento);
        const size_t antes = desk.openedUrls.size();
        d.btnAbrirDocumento->click();
        EXPECT_EQ(desk.openedUrls.size(), antes);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("O documento não tem arquivo gravado."));
    });
}

// The sent document is the one with an id_integracao, 9001. Document 700 has a return link but no
// such number and is still removed, so a link alone does not make a document count as sent.
TEST_F(DocumentsTest, DeletingRemovesADocumentNeverSentAndOnlyMarksASentOne) {
    const struct {
        double documento;
        bool fica;  // the row is kept, marked deleted
    } casos[] = {{kDocumento, false}, {kDocumentoEnviado, true}};
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& documentos) {
        // "No" keeps everything.
        vaiParaDocumento(documentos, kDocumento);
        desk.queueAnswer(ui::Answer::No);
        d.btnExcluirDocumento->click();
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(listados(documentos).size(), 3);
        for (const auto& caso : casos) {
            // listados has run the dataset to its end, so each round has to go to its document
            // again before the delete.
            vaiParaDocumento(documentos, caso.documento);
            desk.queueAnswer(ui::Answer::Yes);
            d.btnExcluirDocumento->click();
            EXPECT_FALSE(listados(documentos).contains(caso.documento));
            // The table is asked because a marked row vanishes from the list just as a removed one
            // does.
            EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_documentos "
                                           "where id_propriedade_rural_doctos = %1")
                                .arg(caso.documento)),
                      caso.fica ? 1 : 0);
            if (caso.fica) {
                EXPECT_EQ(coluna(caso.documento, "excluido").toInt(), 1);
                EXPECT_EQ(coluna(caso.documento, "id_integracao").toInt(), 9001);
            }
        }
        // Both deletions have reached the database, with nothing left waiting for a later save.
        EXPECT_FALSE(documentos.updatesPending());
    });
}

TEST_F(DocumentsTest, ASentDocumentOpensReadOnlyAndAnotherOneEditable) {
    const struct {
        double documento;
        bool editavel;
    } casos[] = {{kDocumentoEnviado, false}, {kDocumento, true}};
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& documentos) {
        // The sent document comes first, so the second round also checks that nothing of the
        // locked state is carried over to an editable one.
        for (const auto& caso : casos) {
            vaiParaDocumento(documentos, caso.documento);
            noDocumento(d, false, [&](TF_PropriedadeRuralDetalheDocumentos& w, db::Query& doc) {
                EXPECT_EQ(doc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat(),
                          caso.documento);
                EXPECT_EQ(w.cmbTipo->isEnabled(), caso.editavel);
                EXPECT_EQ(w.cmbSubTipo->isEnabled(), caso.editavel);
                EXPECT_EQ(w.btnArquivo->isEnabled(), caso.editavel);
                // The description is checked for being read-only where the boxes and the date are
                // checked for being disabled; a read-only edit still lets its text be selected and
                // copied.
                EXPECT_EQ(w.edtDescricao->isReadOnly(), !caso.editavel);
                EXPECT_EQ(w.edtDataValidade->isEnabled(), caso.editavel);
                EXPECT_TRUE(w.btnAbrirArquivo->isEnabled()) << "its stored file can still be opened";
                EXPECT_EQ(w.cmbSubTipo->currentText(),
                          caso.editavel ? QStringLiteral("21-CCIR") : QStringLiteral("30-RECIBO DO CAR"));
            });
        }
    });
}

TEST_F(DocumentsTest, IncludeChecksThePropertyFirstAndAFailingPropertyOpensNoDocumentWindow) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        db::Query& linha = *janela->MainTable;
        // An empty district makes the property fail its own check, which has to happen before a
        // document window is opened.
        linha.fieldByName(QStringLiteral("Bairro")).setValue(QString());
        // The detail window is a modal run itself, so the count is compared with the one taken
        // before the click.
        const size_t janelas = desk.modalRuns.size();
        d.btnInserirDocumento->click();
        EXPECT_EQ(desk.modalRuns.size(), janelas) << "no document window";
        EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("É necessário informar o bairro")));
        // The refused property stays open for correction, and the fixture's three documents remain
        // the only ones.
        EXPECT_EQ(linha.state(), db::DataSetState::Edit);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_documentos")), 3);
    });
}

TEST_F(DocumentsTest, ADocumentOfANewPropertyIsWrittenAfterThePropertyItRefersTo) {
    naNova([&](TF_PropriedadeRuralDetalhe& d, db::Query& linha) {
        // These fields let the property pass its own checks when btnInserirDocumento stores it.
        linha.fieldByName(QStringLiteral("Nome")).setValue(QStringLiteral("FAZENDA NOVA"));
        linha.fieldByName(QStringLiteral("Bairro")).setValue(QStringLiteral("RURAL"));
        linha.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setValue(1.2);
        linha.fieldByName(QStringLiteral("Inscrição Produtor")).setValue(QStringLiteral("ISENTO"));
        const double propriedade = linha.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
        d.PageControl1->setCurrentWidget(d.tabDocumentos);
        // The script runs inside the document window, the moment at which the property has to be
        // stored and the document is still unsaved.
        desk.queueModal([&](QDialog&) {
            TF_PropriedadeRuralDetalheDocumentos& w = *d.F_PropriedadeRuralDetalheDocumentos;
            EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural where "
                                           "id_propriedade_rural = %1")
                                .arg(propriedade)),
                      1)
                << "the property is stored before its document";
            // The click posted the new property and put it back in Edit, so the clerk can go on
            // with it after the document.
            EXPECT_EQ(linha.state(), db::DataSetState::Edit);
            w.B_Grava->click();
            return int(QDialog::Rejected);
        });
        d.btnInserirDocumento->click();
        // The join counts a document just when the property it refers to is stored as well.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_documentos d, "
                                       "quaro_pec.propriedade_rural p where p.id_propriedade_rural = "
                                       "d.id_propriedade_rural and p.id_propriedade_rural = %1")
                            .arg(propriedade)),
                  1);
    });
}

TEST_F(DocumentsTest, AFileThatCannotBeStoredIsNamedWithItsReasonAndTheRowStaysAsPosted) {
    const QString pastaPdf = pasta.filePath(QStringLiteral("pasta.pdf"));
    // A folder whose name ends in .pdf, so the name gives no reason to refuse it and the kind of
    // file has to.
    ASSERT_TRUE(QDir().mkpath(pastaPdf));
    const QString grande = pasta.filePath(QStringLiteral("grande.pdf"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 256 * 1024 + 7 = 262151 bytes, above the 200000 that its case allows.
        f.write(pdfDeTeste(256 * 1024));
    }
    // Named as a PDF, but a program and a desktop launcher.
    const QString programa = pasta.filePath(QStringLiteral("recibo.pdf"));
    const QString lancador = pasta.filePath(QStringLiteral("car.pdf"));
    // The first content gives its length of 10 because it contains zero bytes, at which a
    // QByteArray made from the literal alone would end.
    for (const auto& [caminho, conteudo] :
         {std::pair{programa, QByteArray("MZ\x90\0\3\0\0\0\4\0", 10)},
          std::pair{lancador, QByteArray("[Desktop Entry]\nType=Application\nExec=sh -c 'rm -rf ~'\n")}}) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    const struct {
        QString caminho;
        const char* motivo;
        int limite;  // the database's length limit for the case (-1: as it is)
    } casos[] = {{pastaPdf, "não é um arquivo comum", -1},
                 {grande, "o banco de dados aceita no máximo 200000 bytes", 200000},
                 {programa, "não é um arquivo PDF", -1},
                 {lancador, "não é um arquivo PDF", -1}};
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        for (const auto& caso : casos) {
            // sqlite3_limit returns the limit it replaces, and the call at the end of the round
            // puts that back, so the 200000 applies to the large file alone.
            const int antes = sqlite3_limit(database.session().handle(), SQLITE_LIMIT_LENGTH, caso.limite);
            noDocumento(d, true, [&](TF_PropriedadeRuralDetalheDocumentos& w, db::Query& doc) {
                const double chave = doc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat();
                w.edtDescricao->setFocus();
                QTest::keyClicks(w.edtDescricao, QStringLiteral("LAUDO"));
                desk.queueFileName(caso.caminho);
                // The row is posted before the file is stored, so a failure leaves the description
                // in the table without a file beside it.
                w.btnArquivo->click();
                const QString texto = ultimaMensagem();
                // The message writes the path in the platform's own form, so the expected path is
                // converted the same way.
                EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(caso.caminho))) << texto.toStdString();
                EXPECT_TRUE(texto.contains(QString::fromUtf8(caso.motivo))) << texto.toStdString();
                EXPECT_EQ(desk.messages.back().kind, ui::MessageKind::Error);
                // The row as it was posted, without a file or a file name.
                EXPECT_EQ(coluna(chave, "descricao").toString(), QStringLiteral("LAUDO"));
                EXPECT_TRUE(coluna(chave, "arquivo").isNull());
                EXPECT_TRUE(coluna(chave, "nome_arquivo").isNull());
                EXPECT_EQ(doc.state(), db::DataSetState::Edit) << "the user can go on";
            });
            sqlite3_limit(database.session().handle(), SQLITE_LIMIT_LENGTH, antes);
        }
    });
}

// Stored by another program or before files were checked: the desktop gets a PDF, named as the
// clerk saw it and ending in ".pdf", or nothing at all.
TEST_F(DocumentsTest, AStoredFileOpensOnlyAsAPdfUnderItsNameWithThePdfExtension) {
    // The extension is compared without regard to case, so laudo.PDF keeps its name while
    // recibo.pdf.exe and car.desktop get .pdf added. The name ../../.bashrc loses its folders and
    // its leading dot and becomes bashrc.pdf. In the last two cases the name ends in .pdf but the
    // content is no PDF, so the content decides.
    const struct {
        const char* nome;
        QByteArray conteudo;
        const char* abertoComo;  // nullptr: not opened
    } casos[] = {
        {"laudo.PDF", pdfDeTeste(2000), "laudo.PDF"},
        {"recibo.pdf.exe", pdfDeTeste(2000), "recibo.pdf.exe.pdf"},
        {"car.desktop", pdfDeTeste(2000), "car.desktop.pdf"},
        {"../../.bashrc", pdfDeTeste(2000), "bashrc.pdf"},
        {"nota.pdf", QByteArray("[Desktop Entry]\nType=Application\nExec=xterm\n"), nullptr},
        {"programa.pdf", QByteArray("MZ\x90\0\3\0", 6), nullptr},
    };
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.nome);
            // Written straight to the table, past the checks made when a file is chosen, so the
            // checks made on opening are the ones at work.
            database.exec(
                QStringLiteral("update quaro_pec.propriedade_rural_documentos set arquivo = :1, "
                               "nome_arquivo = :2 where id_propriedade_rural_doctos = 700"),
                {{QStringLiteral("1"), caso.conteudo}, {QStringLiteral("2"), QString::fromUtf8(caso.nome)}});
            const size_t antes = desk.openedUrls.size();
            // The list is not read again after the update, so the name and the bytes have to be
            // looked up in the table by the document's key.
            d.F_PropriedadeRuralDetalheDocumentos->abreArquivo(kDocumento);
            if (caso.abertoComo == nullptr) {
                EXPECT_EQ(desk.openedUrls.size(), antes);
                EXPECT_EQ(ultimaMensagem(), QStringLiteral("O arquivo gravado \"%1\" não é um PDF e não será "
                                                           "aberto.")
                                                .arg(QString::fromUtf8(caso.nome)));
                continue;
            }
            ASSERT_EQ(desk.openedUrls.size(), antes + 1);
            const QFileInfo aberto(desk.openedUrls.back().toLocalFile());
            EXPECT_EQ(aberto.fileName(), QString::fromUtf8(caso.abertoComo));
            // The folder is named after the document's key, which keeps documents with equal file
            // names apart.
            EXPECT_EQ(aberto.dir().dirName(), QStringLiteral("700"));
            EXPECT_FALSE(aberto.isExecutable());
        }
    });
}

// Calls the file reader directly, without a window or a database. The path lies in a new, empty
// folder, so the file is not there when it is read, as when someone deletes it after it was
// chosen. The false result comes with its reason in motivo.
TEST(DocumentFile, AFileGoneBeforeItIsReadIsReportedAsGone) {
    QTemporaryDir pasta;
    QString motivo;
    EXPECT_FALSE(
        quaro::registry::readDocumentFile(pasta.filePath(QStringLiteral("sumiu.pdf")), 1 << 20, motivo));
    EXPECT_EQ(motivo, QStringLiteral("o arquivo não existe mais"));
}

}  // namespace
}  // namespace registry_test
