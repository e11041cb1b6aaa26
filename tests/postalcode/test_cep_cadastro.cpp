// The postal code registry windows on a loaded module: the list, its record window with the city
// search, saving with the mask's hyphen, a duplicate code reaching the error dialog, and printing
// the grid's listing followed by the postal code listing of the same rows.

#include "CapturedErrors.h"
#include "ModuleFixture.h"
#include "ReferencePages.h"
#include "db/Query.h"
#include "forms/U_Listagem.h"
#include "postalcode/U_CepCadastro.h"
#include "postalcode/U_CepCadastroDetalhe.h"
#include "postalcode/U_Relatorio_Cep.h"
#include "report/Listing.h"
#include "search/C_PesquisaGlobal2.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLabel.h"
#include "ui/ScriptedDesktop.h"
#include "ui/SpeedButton.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>

using namespace quaro;

namespace {

// Drives the postal code list as a user would, with simulated keys and clicks, over a module
// database holding three codes, and checks both what the windows show and what the tables hold
// afterwards. A modal window blocks the click that opens it, so a test queues its handler on the
// scripted desktop first; the handler then runs inside that click, in queue order, and makes its
// checks while the window is open. Errors gather in `errors` instead of stopping the run, and a
// test reads them at the end or, for the duplicate code, with the record window still open.
class CepCadastroTest : public ModuleFixture {
protected:
    // The base fixture has to run first, since the inserts and the windows need its database and
    // module.
    void SetUp() override {
        ModuleFixture::SetUp();
        // After the module installed its error dialog: what would reach it is kept here.
        errors = std::make_unique<testing_support::CapturedErrors>();
        // City 99 has no row in cidade, so 79999-900 is the code whose city must come out empty
        // rather than drop the row from the list. No code uses city 3, which lets the city search
        // test see a change whichever row it alters.
        for (const char* sql :
             {"insert into quaro_fin.cidade values (1, 1, 'CAMPO GRANDE', 'MS', 5002704)",
              "insert into quaro_fin.cidade values (2, 2, 'BELEM', 'PA', 1501402)",
              "insert into quaro_fin.cidade values (3, 3, 'DOURADOS', 'MS', 5003702)",
              "insert into quaro_fin.cep values ('79002-100', 1, 'RUA DOM AQUINO', 'CENTRO')",
              "insert into quaro_fin.cep values ('66010-000', 2, 'AVENIDA PRESIDENTE VARGAS', 'CAMPINA')",
              "insert into quaro_fin.cep values ('79999-900', 99, 'ESTRADA SEM CIDADE', NULL)"})
            database.exec(QString::fromUtf8(sql));
        // Built after the inserts, so the list's query finds the rows without being reopened.
        lista = std::make_unique<TF_CepCadastro>();
        lista->show();
        // Keyboard focus needs an active window, and the tests look at focusWidget().
        QApplication::setActiveWindow(lista.get());
    }
    // Undoes SetUp in reverse: the list goes while errors are still being captured, and the base
    // fixture ends last because the list was built on its module.
    void TearDown() override {
        lista.reset();
        errors.reset();
        ModuleFixture::TearDown();
    }

    // Runs `passos` in the record window the list opens with `botao`.
    void noDetalhe(ui::ToolButton* botao, const std::function<void(TF_CepCadastroDetalhe&)>& passos) {
        // Queued before the click, as click() does not return until the modal window has closed.
        // The handler holds `passos` by reference, which is valid because it runs within this
        // call.
        desktop.queueModal([&](QDialog& d) {
            // A cast to a reference throws std::bad_cast if the button opened some other window,
            // so the steps never run on the wrong one.
            auto& detalhe = dynamic_cast<TF_CepCadastroDetalhe&>(d);
            QApplication::setActiveWindow(&detalhe);
            passos(detalhe);
            return int(QDialog::Rejected);
        });
        botao->click();
    }
    // Types key by key instead of calling setText, so the field's mask and the edit events take
    // part: 79010200 ends up as 79010-200. Selecting everything first makes the new text replace
    // the old value.
    static void digita(QLineEdit* edit, const QString& texto) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    // Walks the list's own query from the first row to the end, in its current order, and gives
    // "code=city" for each row. It leaves the cursor at the end, so a caller that needs a current
    // row must move it back.
    QStringList cidades() {
        QStringList c;
        db::Query& q = *lista->Q_Cep;
        for (q.first(); !q.eof(); q.next())
            c << q.fieldByName(QStringLiteral("CEP")).asString() + QLatin1Char('=') +
                     q.fieldByName(QStringLiteral("CIDADE")).asString();
        return c;
    }

    // Declared before `escopo`, which refers to it: members are built in this order and destroyed
    // in the opposite one.
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope escopo{desktop};
    // Pointers, because both objects can be made only once the base SetUp has run, and TearDown
    // has to choose the order in which they go.
    std::unique_ptr<testing_support::CapturedErrors> errors;
    std::unique_ptr<TF_CepCadastro> lista;
};

TEST_F(CepCadastroTest, ListsEveryCodeWithItsCityOrAnEmptyCity) {
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Cep"));
    EXPECT_TRUE(lista->B_Print->isEnabled());
    std::vector<QString> titulos;
    for (const ui::GridColumn& c : lista->DBGrid1->columns()) titulos.push_back(c.title);
    EXPECT_EQ(titulos, (std::vector<QString>{QStringLiteral("Cep"), QStringLiteral("Logradouro"),
                                             QStringLiteral("Cidade")}));
    // The doubled backslash is C++ escaping; the mask itself holds one, which makes the hyphen a
    // literal.
    EXPECT_EQ(lista->Q_Cep->fieldByName(QStringLiteral("CEP")).editMask(), QStringLiteral("00000\\-000;1;_"));
    // One click on the title sorts ascending by code, which gives cidades() a fixed order to
    // compare: 66010, 79002, 79999.
    Q_EMIT lista->DBGrid1->titleClicked(QStringLiteral("CEP"));
    EXPECT_EQ(cidades(),
              (QStringList{QStringLiteral("66010-000=BELEM"), QStringLiteral("79002-100=CAMPO GRANDE"),
                           QStringLiteral("79999-900=")}));
    EXPECT_TRUE(errors->isEmpty()) << errors->join(u'\n').toStdString();
}

TEST_F(CepCadastroTest, ANewCodeIsStoredWithItsHyphenAndTheCityShowsWhenTheKeyIsLeft) {
    noDetalhe(lista->B_Novo, [&](TF_CepCadastroDetalhe& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Cep"));
        EXPECT_EQ(QApplication::focusWidget(), d.DBEdit1) << "the code is the first field";
        digita(d.DBEdit1, QStringLiteral("79010200"));
        digita(d.DBEdit2, QStringLiteral("rua nova"));
        digita(d.DBEdit3, QStringLiteral("2"));
        // Moving the focus away from the key field is what makes the city name appear; without
        // this line the label would be read too early.
        d.DBEdit1->setFocus();
        EXPECT_EQ(d.DBText1->text(), QStringLiteral("BELEM"));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    // The query finds the row by RUA NOVA although "rua nova" was typed, so it also checks that
    // the street is stored in capitals. Length 9 is five digits, the hyphen and three digits.
    EXPECT_EQ(database
                  .scalar(QStringLiteral("select cep || '|' || length(cep) || '|' || codigo_cidade from "
                                         "quaro_fin.cep where logradouro = 'RUA NOVA'"))
                  .toString(),
              QStringLiteral("79010-200|9|2"));
    EXPECT_TRUE(errors->isEmpty()) << errors->join(u'\n').toStdString();
}

// After a save, new or altered, the grid lists the stored rows and nothing else: no blank row
// left where the new one was being typed, none that the cursor cannot reach, and the new row not
// a second time when the rest of a long list is read.
TEST_F(CepCadastroTest, AfterASaveTheGridShowsEveryStoredRowAndNoBlankOne) {
    // A list longer than the grid reads in pages.
    for (int i = 0; i < 400; ++i)
        database.exec(QStringLiteral("insert into quaro_fin.cep values ('%1', 1, 'RUA %2', 'CENTRO')")
                          .arg(QStringLiteral("7%1-000").arg(1000 + i), QString::number(i)));
    // The loop wrote straight to the database, behind the query's back, so it is reopened to see
    // the new rows: codes 71000-000 to 71399-000 plus the three of SetUp, 403 in all.
    lista->Q_Cep->close();
    lista->Q_Cep->open();
    QApplication::processEvents();
    ui::DBGrid& grade = *lista->DBGrid1;
    // Reads the grid's model and not the query, because a blank or repeated line could exist in
    // the model alone. It sees just the rows read so far, so the end of the list must be reached
    // before calling it.
    const auto linhasDaGrade = [&] {
        QStringList linhas;
        QAbstractItemModel& m = *grade.model();
        // The model's column is the field's index in the query, not its place among the visible
        // columns.
        const int cep = lista->Q_Cep->fieldByName(QStringLiteral("CEP")).index();
        for (int r = 0; r < m.rowCount(); ++r) linhas << m.index(r, cep).data().toString();
        return linhas;
    };
    // The two codes differ from each other and from the 403 already there, so neither save meets a
    // duplicate. The new row raises the count to 404 and the altered one leaves it there.
    const struct {
        const char* nome;
        ui::ToolButton* botao;
        const char* cep;
    } casos[] = {{"new", lista->B_Novo, "79010200"}, {"altered", lista->B_Altera, "79010300"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        noDetalhe(c.botao, [&](TF_CepCadastroDetalhe& d) {
            digita(d.DBEdit1, QString::fromLatin1(c.cep));
            digita(d.DBEdit2, QStringLiteral("RUA NOVA"));
            digita(d.DBEdit3, QStringLiteral("1"));
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible());
        });
        // Lets work that the save left in the event queue finish before the grid is read.
        QApplication::processEvents();
        // The cursor reaches the last row (the whole list is read), and nothing lies beyond it.
        grade.setFocus();
        // Ctrl+End asks for the last row, which forces the pages not yet read to load.
        QTest::keyClick(&grade, Qt::Key_End, Qt::ControlModifier);
        const QStringList linhas = linhasDaGrade();
        // The table's own count is the reference; the grid and the query's recordCount() are each
        // compared with it.
        EXPECT_EQ(linhas.size(),
                  database.scalar(QStringLiteral("select count(*) from quaro_fin.cep")).toInt());
        EXPECT_EQ(linhas.size(), lista->Q_Cep->recordCount());
        EXPECT_EQ(linhas.indexOf(QString()), -1) << "a blank row";
        // A set drops repeats, so it is smaller than the list as soon as one code appears twice.
        EXPECT_EQ(QSet<QString>(linhas.begin(), linhas.end()).size(), linhas.size()) << "a row shown twice";
        EXPECT_EQ(grade.currentIndex().row(), linhas.size() - 1);
        // Back to the top, so that the second case alters the first row and has to read down to
        // the end from there.
        grade.setCurrentIndex(grade.model()->index(0, 0));
    }
    EXPECT_TRUE(errors->isEmpty()) << errors->join(u'\n').toStdString();
}

TEST_F(CepCadastroTest, TheCitySearchFillsTheKeyAndNameAtOnceAndCancellingChangesNothing) {
    noDetalhe(lista->B_Altera, [&](TF_CepCadastroDetalhe& d) {
        db::Query& q = *d.MainTable;
        // Kept now, because the saved row is looked up by this code after the search has changed
        // its city.
        const QString cep = q.fieldByName(QStringLiteral("CEP")).asString();
        const double antes = q.fieldByName(QStringLiteral("CODIGO_CIDADE")).asFloat();
        // Queued from inside the record window's handler: the search opens on top of it, so its
        // script is needed before F3 is pressed.
        desktop.queueModal([&](QDialog& p) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal2&>(p);
            pesquisa.B_Cancela->click();
            // Hands back the result the button has just set, so the search ends as it would for a
            // user.
            return pesquisa.result();
        });
        d.DBEdit3->setFocus();
        QTest::keyClick(d.DBEdit3, Qt::Key_F3);
        EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_CIDADE")).asFloat(), antes);

        // The second search goes through the button instead of F3 and is accepted. "DOURA" matches
        // only DOURADOS, city 3, among the three cities.
        desktop.queueModal([&](QDialog& p) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal2&>(p);
            pesquisa.Word_Search->setText(QStringLiteral("DOURA"));
            pesquisa.B_Pesquisa->click();
            pesquisa.B_OK->click();
            return pesquisa.result();
        });
        d.b_cep->click();
        // Read before anything is saved or the focus leaves the field: the choice itself must fill
        // both key and name.
        EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_CIDADE")).asFloat(), 3.0);
        EXPECT_EQ(d.DBEdit3->text(), QStringLiteral("3"));
        EXPECT_EQ(d.DBText1->text(), QStringLiteral("DOURADOS"));
        EXPECT_EQ(QApplication::focusWidget(), d.DBEdit3);
        d.B_Grava->click();
        EXPECT_EQ(database
                      .scalar(QStringLiteral("select codigo_cidade from quaro_fin.cep where cep = :1"),
                              {{QStringLiteral("1"), cep}})
                      .toInt(),
                  3);
    });
    // The record window, the cancelled search and the accepted one. A search that never opened
    // would leave its script unused and show up here.
    EXPECT_EQ(desktop.modalRuns.size(), 3u);
    EXPECT_TRUE(errors->isEmpty()) << errors->join(u'\n').toStdString();
}

TEST_F(CepCadastroTest, ADuplicateCodeReachesTheErrorDialogAndTheEditIsKept) {
    noDetalhe(lista->B_Novo, [&](TF_CepCadastroDetalhe& d) {
        db::Query& q = *d.MainTable;
        digita(d.DBEdit1, QStringLiteral("79002100"));
        digita(d.DBEdit2, QStringLiteral("RUA REPETIDA"));
        digita(d.DBEdit3, QStringLiteral("1"));
        d.B_Grava->click();
        // An ASSERT here leaves just this lambda; the checks after noDetalhe still run.
        ASSERT_EQ(errors->size(), 1);
        EXPECT_TRUE(d.isVisible()) << "the window stays open for the correction";
        EXPECT_EQ(q.state(), db::DataSetState::Edit) << "the template keeps the new row cached, in edit";
        EXPECT_EQ(d.DBEdit1->text(), QStringLiteral("79002-100"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("LOGRADOURO")).asString(), QStringLiteral("RUA REPETIDA"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("CIDADE")).asString(), QStringLiteral("CAMPO GRANDE"));

        // Changing the code alone is enough for the second save, which shows that the street and
        // city survived the refusal.
        digita(d.DBEdit1, QStringLiteral("79002101"));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(database.scalar(QStringLiteral("select logradouro from quaro_fin.cep where cep = '79002-101'"))
                  .toString(),
              QStringLiteral("RUA REPETIDA"));
    // The row that owned the code first must be untouched by the refused save.
    EXPECT_EQ(database.scalar(QStringLiteral("select logradouro from quaro_fin.cep where cep = '79002-100'"))
                  .toString(),
              QStringLiteral("RUA DOM AQUINO"));
}

TEST_F(CepCadastroTest, PrintingShowsTheGridListingAndThenThePostalCodeListingOfTheSameRows) {
    // The first click sorts ascending, the second turns it round; the printed listing must follow
    // this order, not the table's.
    Q_EMIT lista->DBGrid1->titleClicked(QStringLiteral("CEP"));
    Q_EMIT lista->DBGrid1->titleClicked(QStringLiteral("CEP"));  // descending
    QString primeira;
    QStringList codigos, nomes;
    bool gradeLiberada = false;
    // Two previews open one after the other from a single click on B_Print, so both handlers are
    // queued beforehand.
    desktop.queueModal([&](QDialog&) {
        primeira = F_Listagem ? F_Listagem->titleText() : QString();
        return int(QDialog::Rejected);
    });
    desktop.queueModal([&](QDialog&) {
        gradeLiberada = F_Listagem.isNull();
        // The report is looked up as a child of the list window, so this works only while its
        // preview is open.
        auto* relatorio = lista->findChild<TF_Relatorio_Cep*>();
        // Without a report the lists stay empty and the comparisons after the click fail, instead
        // of a null pointer being followed.
        if (relatorio == nullptr)
            return int(QDialog::Rejected);
        const report::PageModel& paginas = relatorio->producePages();
        for (const report::Primitive* p : paginas.page(0).named(QStringLiteral("QRDBText1")))
            codigos << p->text;
        for (const report::Primitive* p : paginas.page(0).named(QStringLiteral("QRDBText2")))
            nomes << p->text;
        EXPECT_TRUE(paginas.page(0).texts().contains(QStringLiteral("Cidade")));
        return int(QDialog::Rejected);
    });
    lista->B_Print->click();
    EXPECT_EQ(primeira, QStringLiteral("Listagem Cep"));
    EXPECT_TRUE(gradeLiberada) << "the grid's listing was closed and freed first";
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("79999-900"), QStringLiteral("79002-100"),
                                    QStringLiteral("66010-000")}));
    // The blank first name belongs to 79999-900, whose city 99 does not exist; its line is still
    // printed.
    EXPECT_EQ(nomes, (QStringList{QString(), QStringLiteral("CAMPO GRANDE"), QStringLiteral("BELEM")}));
    EXPECT_EQ(lista->findChild<TF_Relatorio_Cep*>(), nullptr) << "freed when its preview closed";
    EXPECT_TRUE(errors->isEmpty()) << errors->join(u'\n').toStdString();
}

// The postal code listing's pages, element by element, against its reference.
TEST_F(CepCadastroTest, ReferencePagesOfThePostalCodeListing) {
    // Closes the grid's listing, which comes first and is not compared here.
    desktop.queueModal([](QDialog&) { return int(QDialog::Rejected); });
    desktop.queueModal([&](QDialog&) {
        auto* relatorio = lista->findChild<TF_Relatorio_Cep*>();
        EXPECT_NE(relatorio, nullptr);
        // A lambda that returns a value cannot use ASSERT, so the null case is reported above and
        // then skipped.
        if (relatorio != nullptr)
            testing_support::expectReferencePages(
                relatorio->producePages(),
                QStringLiteral("postalcode/reference-pages/postal-code-listing.pages"),
                {report::frame_names::issueValue});
        return int(QDialog::Rejected);
    });
    lista->B_Print->click();
    // If the second preview never opened, the page comparison would not run at all; this count
    // makes that a failure.
    EXPECT_EQ(desktop.modalRuns.size(), 2u);
}

}  // namespace
