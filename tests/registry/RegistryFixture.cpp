/*
 * Seeds a small registry database and drives the module's windows with key presses and button
 * clicks for the tests built on RegistryTest. SetUp installs the scripted desktop, inserts the
 * rows, and then loads the module and binds it to the database; TearDown releases window, module
 * and desktop in that order. The helpers for the detail window end in noDetalhe, which queues the
 * test's steps before clicking the button that opens the dialog. They share the member janela,
 * which must hold the browse window before noDetalhe runs.
 */
#include "RegistryFixture.h"

#include "PostalCodeStandIn.h"
#include "db/Query.h"
#include "module/ModuleLifecycle.h"
#include "productdb/RegistrationNumbers.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/ToolButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace registry_test {

// The seed is padded to six digits behind "28", so 1 gives the stem 28000001, which
// completeStateRegistration then completes for MS. Different seeds give different stems; one above
// 999999 would make the stem longer than eight digits.
QString inscricaoValidaMS(int semente) {
    return productdb::numbers::completeStateRegistration(
        QStringLiteral("MS"), QStringLiteral("28%1").arg(semente, 6, 10, QLatin1Char('0')));
}

// The first character goes to the grid and the rest to whichever widget then holds the focus, so
// the text needs at least one character. A failed ASSERT_NE leaves only this helper; the calling
// test carries on.
void digitaNaCelula(ui::DBGrid& grade, int coluna, const QString& texto) {
    grade.setSelectedIndex(coluna);
    QTest::keyClicks(&grade, texto.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &grade) << "the cell editor opened";
    QTest::keyClicks(editor, texto.mid(1));
    QTest::keyClick(editor, Qt::Key_Tab);
}

// Returning from inside the loop is what leaves the cursor on the match. When nothing matches, the
// cursor has run past the last row and FAIL ends this helper only, not the test that called it.
void vaiPara(quaro::TF_PropriedadeRural& janela, double id) {
    db::Query& q = *janela.MainTable;
    for (q.first(); !q.eof(); q.next())
        if (q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat() == id)
            return;
    FAIL() << "property not listed";
}

void RegistryTest::SetUp() {
    escopo = std::make_unique<ui::ScriptedDesktop::Scope>(desk);
    // Company 1 is the first of the two plants inserted below and the one whose CNPJ servicoDeCep
    // fills in.
    testing_support::setSessionContext(database.native(), QStringLiteral("company"), 1);
    const QStringList dados{
        QStringLiteral(
            "insert into quaro.config_quaro (id_config_quaro, codigo_pais_empresa, utiliza_webservice_cep, "
            "nomenclatura_insc_produtor, mascara_cnpj, mascara_cpf, validar_cnpj_cpf) values "
            "(1, 55, 0, 'RUC', '99.999.999/9999-99;1;_', '999.999.999-99;1;_', 1)"),
        QStringLiteral("insert into quaro_fis.empresa (codigo_empresa, razao_social) values (1, 'FRIGORIFICO "
                       "CAMPO GRANDE')"),
        QStringLiteral(
            "insert into quaro_fis.empresa (codigo_empresa, razao_social) values (2, 'FRIGORIFICO BELEM')"),
        QStringLiteral("insert into quaro_ven.tipo_entidade values (1, 5, 'Pecuarista')"),
        QStringLiteral("insert into quaro_ven.tipo_entidade values (2, 1, 'Cliente')"),
        QStringLiteral("insert into quaro_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, "
                       "ativa) values "
                       "(10, 100, 'JOAO DA SILVA', 'F', 1)"),
        QStringLiteral("insert into quaro_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, "
                       "ativa) values "
                       "(11, 101, 'MARIA INATIVA', 'F', 0)"),
        QStringLiteral("insert into quaro_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, "
                       "ativa) values "
                       "(12, 102, 'CLIENTE SA', 'J', 1)"),
        QStringLiteral("insert into quaro_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, "
                       "ativa) values "
                       "(13, 103, 'PEDRO COM CNPJ', 'F', 1)"),
        QStringLiteral("insert into quaro_ven.relacionamento_entidade values (10, 1)"),
        QStringLiteral("insert into quaro_ven.relacionamento_entidade values (11, 1)"),
        QStringLiteral("insert into quaro_ven.relacionamento_entidade values (12, 2)"),
        QStringLiteral("insert into quaro_ven.relacionamento_entidade values (13, 1)"),
        QStringLiteral("insert into quaro_pec.pecuarista (id_entidade, possui_cnpj) values (10, 0)"),
        QStringLiteral("insert into quaro_pec.pecuarista (id_entidade, possui_cnpj) values (11, 0)"),
        QStringLiteral("insert into quaro_pec.pecuarista (id_entidade, possui_cnpj) values (13, 1)"),
        QStringLiteral("insert into quaro_fin.cidade values (1, 1, 'CAMPO GRANDE', 'MS', 5002704)"),
        QStringLiteral("insert into quaro_fin.cidade values (2, 2, 'BELEM', 'PA', 1501402)"),
        // A city whose CODIGO is not its key: the validity check joins by CODIGO.
        QStringLiteral("insert into quaro_fin.cidade values (3, 9003, 'DOURADOS', 'MS', 5003702)"),
        QStringLiteral("insert into quaro_fin.cep values ('79002-100', 1, 'RUA DOM AQUINO', 'CENTRO')"),
        QStringLiteral("insert into quaro_fin.cep values ('79000-000', 1, NULL, NULL)"),
        QStringLiteral(
            "insert into quaro_fin.cep values ('66010-000', 2, 'AVENIDA PRESIDENTE VARGAS', 'CAMPINA')"),
        QStringLiteral("insert into quaro_fin.cep values ('79800-010', 3, 'RUA MATO GROSSO', 'JARDIM')"),
        QStringLiteral("insert into quaro_rh.funcionario values (1, 'ADMINISTRADOR', 'QUARO', 1)"),
        QStringLiteral("insert into quaro_rh.funcionario values (2, 'CONSULTOR', 'CONSULTA', 0)"),
    };
    for (const QString& sql : dados) database.exec(sql);
    // Properties made here share the district and the 1.5 rate; only key, owner, name,
    // registration and postal code vary.
    const auto propriedade = [&](double id, double entidade, const QString& nome, const QString& ie,
                                 const QString& cep) {
        database.exec(
            QStringLiteral("insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, "
                           "inscricao_produtor, descricao, cep, bairro, aliquota_funrural) values "
                           "(:1, :2, :3, :4, :5, 'ZONA RURAL', 1.5)"),
            {{QStringLiteral("1"), id},
             {QStringLiteral("2"), entidade},
             {QStringLiteral("3"), ie},
             {QStringLiteral("4"), nome},
             {QStringLiteral("5"), cep}});
    };
    propriedade(kPropriedadeA, kIdProdutor, QStringLiteral("FAZENDA AURORA"), inscricaoValidaMS(1),
                QStringLiteral("79002-100"));
    propriedade(kPropriedadeB, kIdProdutor, QStringLiteral("FAZENDA BOA VISTA"), inscricaoValidaMS(2),
                QStringLiteral("79000-000"));
    // Belongs to the inactive producer (key 11, code 101) and carries the word ISENTO where the
    // other two have a numbered registration.
    propriedade(502, 11, QStringLiteral("SITIO DA MARIA"), QStringLiteral("ISENTO"),
                QStringLiteral("79002-100"));
    database.exec(
        QStringLiteral("insert into quaro_pec.propriedade_rural_distancia values (900, 500, 1, 10, 5)"));

    // The module is loaded before it is given the database handle, and both happen once the rows
    // are in place, so windows opened by a test find the complete registry.
    quaro::CarregaModulo();
    quaro::DBSync(database.handle());
}

// The handler has to be queued before the click, because the error dialog opens and closes while
// the click is still running. It copies the text out of Memo1 and accepts the dialog; without a
// dialog the result stays empty.
QString RegistryTest::erroAoGravar(quaro::TF_PropriedadeRuralDetalhe& d) {
    QString mostrado;
    desk.queueModal([&](QDialog& erro) {
        mostrado = erro.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        return int(QDialog::Accepted);
    });
    d.B_Grava->click();
    return mostrado;
}

// The window goes first because it was created on the module's application object, which has to be
// there while the window is destroyed. The desktop scope, opened first in SetUp, is closed last.
void RegistryTest::TearDown() {
    janela.reset();
    quaro::LibExit();
    escopo.reset();
}

std::unique_ptr<testing_support::PostalCodeStandIn> RegistryTest::servicoDeCep() {
    testing_support::setSessionContext(database.native(), QStringLiteral("db_name"),
                                       QStringLiteral("cadastro"));
    database.exec(
        QStringLiteral("update quaro_fis.empresa set cgc = '12.345.678/0001-95' where codigo_empresa = 1"));
    configura(QStringLiteral("utiliza_webservice_cep"), 1);
    return std::make_unique<testing_support::PostalCodeStandIn>(database,
                                                                QStringLiteral("CADASTRO12345678000195"));
}

// A column name cannot be a bound parameter, so it is joined into the statement while the value is
// bound. There is no where clause: the update relies on SetUp inserting a single configuration
// row.
void RegistryTest::configura(const QString& coluna, const QVariant& valor) {
    database.exec(QStringLiteral("update quaro.config_quaro set ") + coluna + QStringLiteral(" = :1"),
                  {{QStringLiteral("1"), valor}});
}

// The local janela hides the member of the same name, so a test calling this directly must store
// the result in the member before using noDetalhe. Activating the window matters because Qt gives
// keyboard focus only within an active window, and the typing helpers depend on focus.
std::unique_ptr<quaro::TF_PropriedadeRural> RegistryTest::abreJanela() {
    auto janela = std::make_unique<quaro::TF_PropriedadeRural>(&quaro::aplicacao());
    janela->show();
    QApplication::setActiveWindow(janela.get());
    janela->activateWindow();
    QApplication::processEvents();
    return janela;
}

// Takes the code a user types, such as 100, not the entity key 10 behind it. The edit is cleared
// first so that a second selection does not append its digits to the earlier code.
void RegistryTest::selecionaProdutor(quaro::TF_PropriedadeRural& janela, int codigo) {
    janela.Edit1->setFocus();
    janela.Edit1->clear();
    QTest::keyClicks(janela.Edit1, QString::number(codigo));
    // Leaving the edit selects the producer.
    janela.DBGrid1->setFocus();
    QApplication::processEvents();
}

// Messages are cleared first, so the steps see only those raised since this click. The steps
// receive the detail window and the main table through the member janela, not through the dialog
// argument, which serves only to activate the window. Returning Rejected is what ends the run
// without saving.
void RegistryTest::noDetalhe(QAbstractButton* botao, const PassosNoDetalhe& passos) {
    desk.messages.clear();
    desk.queueModal([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        passos(*janela->F_PropriedadeRuralDetalhe, *janela->MainTable);
        return int(QDialog::Rejected);
    });
    botao->click();
}

// The window is stored in the member before noDetalhe, which reads it there, and it outlives the
// call so that a test can inspect the list afterwards.
void RegistryTest::naNova(const PassosNoDetalhe& passos, int produtor) {
    janela = abreJanela();
    selecionaProdutor(*janela, produtor);
    noDetalhe(janela->B_Novo, passos);
}

// The cursor is placed on property A before the click because B_Altera opens the current row.
void RegistryTest::noDetalheDaPropriedadeA(const PassosNoDetalhe& passos) {
    janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    vaiPara(*janela, kPropriedadeA);
    noDetalhe(janela->B_Altera, passos);
}

// The page and the query are passed as pointers to members because the detail window is not at
// hand when a test names them; they are resolved against it inside the steps, once it is open.
void RegistryTest::naPaginaDaPropriedadeA(QWidget* quaro::TF_PropriedadeRuralDetalhe::*pagina,
                                          db::Query* quaro::TF_PropriedadeRuralDetalhe::*lista,
                                          const PassosNoDetalhe& passos) {
    noDetalheDaPropriedadeA([&](quaro::TF_PropriedadeRuralDetalhe& detalhe, db::Query&) {
        detalhe.PageControl1->setCurrentWidget(detalhe.*pagina);
        passos(detalhe, *(detalhe.*lista));
    });
}

// Home puts the caret at the start of the edit, and the hyphen is dropped, so 79002-100 is typed
// as 79002100. Moving the focus to DBEdit8 is what makes the edit lose focus and react to the new
// code.
void RegistryTest::digitaCep(quaro::TF_PropriedadeRuralDetalhe& d, const QString& cep) {
    d.DBEdit6->setFocus();
    QTest::keyClick(d.DBEdit6, Qt::Key_Home);
    QTest::keyClicks(d.DBEdit6, QString(cep).remove(QLatin1Char('-')));
    d.DBEdit8->setFocus();
    QApplication::processEvents();
}

}  // namespace registry_test
