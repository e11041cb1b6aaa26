// The address search window "Pesquisa CEP" on real widgets offscreen, run modally through the
// scripted desktop, against the postal code stand-in.

#include "CapturedErrors.h"
#include "PostalCodeFixture.h"
#include "postalcode/U_CEP.h"
#include "postalcode/U_CEP_Resultados.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace quaro;

namespace {

class PesquisaCep : public PostalCodeFixture {
protected:
    // Types the search as a user would (lower case, which the edits turn to upper case) and runs it.
    void busca(const char* municipio, const char* uf, const char* bairro, const char* endereco) {
        // The four fields are filled on every search, and an empty text leaves its field blank, so
        // no criterion is carried over from the search before.
        for (auto [edit, texto] : {std::pair{F_CEP.edtMunic, municipio}, std::pair{F_CEP.edtUf, uf},
                                   std::pair{F_CEP.edtBairro, bairro}, std::pair{F_CEP.edtEnd, endereco}}) {
            edit->clear();
            // Key events pass through the edit's own input handling, which is where the letters
            // become upper case.
            QTest::keyClicks(edit, q(texto));
        }
        // The tests read the rows straight after this click, so they rely on the search having
        // finished when it returns.
        F_CEP.B_Localiza->click();
    }
    // Qt delivers shortcuts such as Esc and F3 to the active window, so tests that press keys in
    // the grid activate it first.
    void ativa(QWidget& janela) {
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
    }
    int linhas() { return F_CEP.cdsResultado->rowCount(); }
    QString cepDaLinha(int linha) { return F_CEP.cdsResultado->linhas().at(size_t(linha)).Cep; }
    // Needs at least one recorded call, so use it after a search or a lookup.
    services::RecordedCall ultimaChamada() { return service().calls().back(); }

    TF_CEP F_CEP;
};

TEST_F(PesquisaCep, TheWindowAsBuilt) {
    EXPECT_EQ(F_CEP.windowTitle(), q("Pesquisa CEP"));
    EXPECT_EQ(F_CEP.B_OK->text(), q("&OK"));
    EXPECT_EQ(F_CEP.B_Cancela->text(), q("&Cancela"));
    EXPECT_EQ(F_CEP.B_Localiza->text(), q("&Localizar"));
    EXPECT_EQ(F_CEP.spnLimite->value(), 30);
    QStringList titulos, campos;
    for (int c = 0; c < F_CEP.cdsResultado->columnCount(); ++c) {
        titulos << F_CEP.cdsResultado->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        campos << ResultadosCep::nomeCampo(c);
    }
    // Titles and field names are separate lists that differ in letter case, "CEP" against "Cep"
    // and "UF" against "Uf", so a change to one does not carry over to the other.
    EXPECT_EQ(titulos, (QStringList{q("CEP"), q("Endereco"), q("Bairro"), q("Municipio"), q("UF")}));
    EXPECT_EQ(campos, (QStringList{q("Cep"), q("Endereco"), q("Bairro"), q("Municipio"), q("Uf")}));
    EXPECT_EQ(F_CEP.Localizar1->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(F_CEP.Cancela1->shortcut(), QKeySequence(Qt::Key_Escape));

    // The switch must reach a window that already exists. The Spanish title is stored and
    // Portuguese restored before the comparison, so a failed check cannot leave the language
    // changed for other tests.
    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::Spanish);
    const QString tituloEspanhol = F_CEP.windowTitle();
    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::Portuguese);
    EXPECT_EQ(tituloEspanhol, q("Búsqueda de CEP"));
    EXPECT_EQ(F_CEP.windowTitle(), q("Pesquisa CEP"));
}

TEST_F(PesquisaCep, AddressSearchWithLimitThirtyListsThirtyCodesWithTheirHyphen) {
    busca("campo grande", "ms", "centro", "");
    const services::RecordedCall chamada = ultimaChamada();
    EXPECT_EQ(chamada.soapAction, q("urn:U_KVR-IKVRCep#ConsultaEndereco"));
    EXPECT_TRUE(chamada.authenticated);
    EXPECT_EQ(chamada.arguments.at(q("nome_munic")), q("CAMPO GRANDE"));
    EXPECT_EQ(chamada.arguments.at(q("uf")), q("MS"));
    EXPECT_EQ(chamada.arguments.at(q("bairro")), q("CENTRO"));
    EXPECT_EQ(chamada.arguments.at(q("endereco")), QString());
    // The limit travels with the request, so this is the window's initial 30.
    EXPECT_EQ(chamada.arguments.at(q("limit")), q("30"));
    EXPECT_EQ(chamada.arguments.at(q("pInfo")),
              q("SR:srv-oracle CL:balcao-01 DB:quaroteste U:maria UC:QUARO"));

    ASSERT_EQ(linhas(), 30);  // the data file has 35 such codes
    const QRegularExpression formato(q("^\\d{5}-\\d{3}$"));
    for (int i = 0; i < linhas(); ++i)
        EXPECT_TRUE(formato.match(cepDaLinha(i)).hasMatch()) << cepDaLinha(i).toStdString();
    EXPECT_EQ(cepDaLinha(0), q("79002-000"));
    EXPECT_EQ(cepDaLinha(1), q("79002-001"));
    EXPECT_EQ(cepDaLinha(29), q("79002-280"));
    const LinhaCep& primeira = F_CEP.cdsResultado->linhas().front();
    EXPECT_EQ(primeira.Endereco, q("RUA 14 DE JULHO"));
    EXPECT_EQ(primeira.Municipio, q("CAMPO GRANDE"));
    EXPECT_EQ(primeira.Uf, q("MS"));
    // The focus moves to the grid after a search, so a row can be picked and confirmed from the
    // keyboard at once.
    EXPECT_EQ(F_CEP.focusWidget(), F_CEP.DBGrid1);

    // A new search recreates the list.
    F_CEP.spnLimite->setValue(5);
    busca("", "pa", "", "");
    // Five rows and not 35: the new result replaces the 30 rows of the first search instead of
    // being added to them.
    EXPECT_EQ(linhas(), 5);
    EXPECT_EQ(cepDaLinha(0), q("66010-000"));
}

TEST_F(PesquisaCep, CancellingAnswersMinusTwoAndLeavesDadosAsItWas) {
    // Each script runs while Pesquisa has the window open and hands back the dialog's result, as a
    // user closing it would.
    const std::vector<std::pair<const char*, std::function<int(QDialog&)>>> maneiras{
        {"&Cancela",
         [this](QDialog& w) {
             F_CEP.B_Cancela->click();
             return w.result();
         }},
        {"Esc in the grid",
         [this](QDialog& w) {
             // The search fills the grid first, so Esc is pressed with rows present and must still
             // cancel rather than take one.
             busca("dourados", "", "", "");
             ativa(w);
             F_CEP.DBGrid1->setFocus();
             QTest::keyClick(F_CEP.DBGrid1, Qt::Key_Escape);
             return w.result();
         }},
        {"closing the window",
         [](QDialog& w) {
             w.close();
             return w.result();
         }},
    };
    for (const auto& [maneira, script] : maneiras) {
        SCOPED_TRACE(maneira);
        // Dados is set again for each way of cancelling, so a change made by one cannot hide
        // behind another.
        F_CEP.Dados.CEP = q("79002-000");
        F_CEP.Dados.IDCidade = 42;
        desktop.queueModal(script);
        EXPECT_EQ(F_CEP.Pesquisa(), -2);
        EXPECT_EQ(F_CEP.Dados.CEP, q("79002-000"));
        EXPECT_EQ(F_CEP.Dados.IDCidade, 42.0);
    }
    // The search made by the Esc case is allowed here; what must not happen after cancelling is a
    // lookup of a code.
    for (const auto& chamada : service().calls()) EXPECT_NE(chamada.operation, q("ConsultaCep"));
    EXPECT_EQ(count("QUARO_FIN.CEP"), 0);
}

TEST_F(PesquisaCep, ConfirmingLooksTheChosenCodeUp) {
    // Each way of confirming picks another row; the code of that row is looked up and synchronised.
    const std::vector<std::pair<const char*, std::function<void(QDialog&, int)>>> maneiras{
        {"&OK", [this](QDialog&, int) { F_CEP.B_OK->click(); }},
        {"double click",
         [this](QDialog&, int linha) {
             QTableView* grade = F_CEP.DBGrid1;
             // The rectangle is in the viewport's coordinates, so the double click is sent to the
             // viewport and not to the table itself. Column 1 shows that any cell will do, not
             // just the one with the code.
             const QRect celula = grade->visualRect(F_CEP.cdsResultado->index(linha, 1));
             QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
         }},
        {"Enter in the grid",
         [this](QDialog& w, int) {
             ativa(w);
             F_CEP.DBGrid1->setFocus();
             QTest::keyClick(F_CEP.DBGrid1, Qt::Key_Return);
         }},
        {"menu item OK", [this](QDialog&, int) { F_CEP.OK1->trigger(); }},
    };
    // Starting at 1 leaves the first row out, so a confirmation that ignored the selection and
    // took row 0 would fail.
    int linha = 1;
    for (const auto& [maneira, confirma] : maneiras) {
        SCOPED_TRACE(maneira);
        QString escolhido;
        // The script copies confirma through its own capture because a C++17 lambda cannot capture
        // a structured binding directly. The row number is taken by reference, and it is raised
        // only after Pesquisa has returned.
        desktop.queueModal([&, confirma = confirma](QDialog& w) {
            busca("", "ms", "", "rua");
            F_CEP.DBGrid1->setCurrentIndex(F_CEP.cdsResultado->index(linha, 0));
            escolhido = cepDaLinha(linha);
            confirma(w, linha);
            return w.result();
        });
        EXPECT_EQ(F_CEP.Pesquisa(), 0);
        EXPECT_EQ(F_CEP.Dados.CEP, escolhido);
        EXPECT_EQ(ultimaChamada().operation, q("ConsultaCep"));
        // The grid shows the code with its hyphen, but the lookup sends the digits alone, as for a
        // typed code.
        EXPECT_EQ(ultimaChamada().arguments.at(q("cep")), QString(escolhido).remove(QLatin1Char('-')));
        EXPECT_EQ(
            scalar(q("SELECT COUNT(*) FROM QUARO_FIN.CEP WHERE CEP = :CEP"), {{q("CEP"), escolhido}}).toInt(),
            1);
        ++linha;
    }
    EXPECT_EQ(F_CEP.Dados.CEP, q("79002-040"));  // the fifth row of the last search
    EXPECT_EQ(F_CEP.Dados.Endereco, q("RUA PEDRO CELESTINO"));
}

// With no row to take a code from, OK still closes the window and the lookup runs with an empty
// code. The service does not find it, so the answer is -1, not the -2 of cancelling.
TEST_F(PesquisaCep, OkOnAnEmptyListLooksUpAnEmptyCode) {
    desktop.queueModal([this](QDialog& w) {
        busca("cidade que nao existe", "", "", "");
        F_CEP.B_OK->click();
        return w.result();
    });
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(F_CEP.Pesquisa(), -1);
    EXPECT_EQ(ultimaChamada().arguments.at(q("cep")), QString());
}

TEST_F(PesquisaCep, F3InTheGridSearches) {
    // Shown without a modal loop, because the grid needs a visible, active window to take the
    // focus and the key.
    F_CEP.show();
    ativa(F_CEP);
    QTest::keyClicks(F_CEP.edtMunic, q("goi"));
    F_CEP.DBGrid1->setFocus();
    QTest::keyClick(F_CEP.DBGrid1, Qt::Key_F3);
    // The typed text is part of a name, so "GOI" brings the codes of both cities.
    EXPECT_EQ(linhas(), 4);  // GOIÂNIA and GOIÁS
    EXPECT_EQ(ultimaChamada().arguments.at(q("nome_munic")), q("GOI"));
    F_CEP.hide();
}

TEST_F(PesquisaCep, SearchFailureReachesTheErrorDialogAndTheListKeepsItsRows) {
    // While this object lives, errors that would open the error dialog are collected here. The
    // search lets them through, unlike Consulta, which turns them into a return value.
    const testing_support::CapturedErrors erros;
    busca("campo grande", "", "", "");
    ASSERT_EQ(linhas(), 30);

    service().setBehaviour(services::PostalCodeBehaviour::Fail);
    busca("dourados", "", "", "");
    service().setBehaviour(services::PostalCodeBehaviour::EntityExpansion);
    busca("dourados", "", "", "");

    ASSERT_EQ(erros.size(), 2);
    EXPECT_TRUE(erros[0].startsWith(q("Serviço de CEP: "))) << erros[0].toStdString();
    EXPECT_TRUE(erros[1].contains(q("recusada"))) << erros[1].toStdString();
    // Both failed searches asked for another city, yet the 30 earlier rows remain: the list is
    // replaced after a good answer has been read, not when the search starts.
    EXPECT_EQ(linhas(), 30);
    EXPECT_EQ(cepDaLinha(0), q("79002-000"));
    EXPECT_EQ(desktop.waitCursorDepth, 0);
}

}  // namespace
