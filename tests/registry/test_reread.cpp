// A list read again after the window that showed one of its records closed stays on that record:
// the documents of a property, opened with "..." on the second one and deleted afterwards with "-",
// lose the document the list shows selected, not the first one.

#include "RegistryFixture.h"
#include "db/Query.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBGrid.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QTest>

using namespace quaro;

namespace registry_test {
namespace {

// Drives the documents tab of property A with real clicks and checks which record the delete
// button takes once the list has been read again. The fixture adds two documents to the registry
// data; the test selects the second in the grid, opens and leaves its window, then deletes. The
// dataset's position and the grid's current row are checked separately, as one could move without
// the other. Modal runs and answers are queued on the desk before the click that uses them.
constexpr double kPrimeiro = 706;  // documents of property A, never sent to the service
constexpr double kSegundo = 707;

class ReReadTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        // The type and subtype go in before the documents that name them by 2 and 21. The document
        // keys repeat kPrimeiro and kSegundo, so both places change together.
        for (const char* sql :
             {"insert into quaro_pec.tipo_doc_propriedade_smgeo values (2, 'DOCUMENTOS DO IMOVEL')",
              "insert into quaro_pec.subtipo_doc_propriedade_smgeo values (21, 'CCIR', 2)",
              "insert into quaro_pec.propriedade_rural_documentos (id_propriedade_rural_doctos, "
              "id_propriedade_rural, descricao, tipo, sub_tipo, excluido) values (706, 500, 'CCIR 6', 2, 21, "
              "0)",
              "insert into quaro_pec.propriedade_rural_documentos (id_propriedade_rural_doctos, "
              "id_propriedade_rural, descricao, tipo, sub_tipo, excluido) values (707, 500, 'CCIR 7', 2, 21, "
              "0)"})
            database.exec(QString::fromUtf8(sql));
    }
    static double atual(db::Query& documentos) {
        return documentos.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).asFloat();
    }
    // Counts by key alone and ignores excluido, so a row merely flagged there would still count as
    // existing.
    bool existe(double documento) {
        return conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural_documentos "
                                    "where id_propriedade_rural_doctos = %1")
                         .arg(documento)) == 1;
    }
};

TEST_F(ReReadTest, TheDocumentDeletedAfterItsWindowClosedIsTheOneShownSelected) {
    naPaginaDaPropriedadeA(
        &TF_PropriedadeRuralDetalhe::tabDocumentos, &TF_PropriedadeRuralDetalhe::Q_Documentos,
        [&](TF_PropriedadeRuralDetalhe& d, db::Query& documentos) {
            // An ASSERT here leaves only the lambda; the two checks after the callback still run.
            ASSERT_EQ(atual(documentos), kPrimeiro) << "the list starts on the first document";
            ui::DBGrid& grade = *d.grdDocumentos;
            // Row 1 is the second document. The column must be a shown one, because a hidden cell
            // has no rectangle to click in.
            const QModelIndex segundo = grade.model()->index(1, grade.shownColumns().front());
            QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(segundo).center());
            ASSERT_EQ(atual(documentos), kSegundo);

            desk.queueModal([](QDialog&) { return int(QDialog::Rejected); });  // opened and left
            d.btnAlterarDocumentos->click();
            ASSERT_EQ(desk.modalRuns.size(), 2u) << "the document window was shown";
            EXPECT_EQ(atual(documentos), kSegundo) << "the list read again stays on the document";
            EXPECT_EQ(grade.currentIndex().row(), 1) << "and shows it selected";

            desk.queueAnswer(ui::Answer::Yes);
            d.btnExcluirDocumento->click();
            EXPECT_EQ(desk.messages.back().text, QStringLiteral("Deseja excluir registro?"));
        });
    // Checked as a pair: deleting the wrong document, none or both fails at least one of the two.
    EXPECT_FALSE(existe(kSegundo)) << "the document shown selected was deleted";
    EXPECT_TRUE(existe(kPrimeiro)) << "the first document stays";
}

}  // namespace
}  // namespace registry_test
