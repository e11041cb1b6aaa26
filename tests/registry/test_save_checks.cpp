// The save checks of the property row, in their order, with their messages, the page and the
// focus they name; and what they let through.

#include "CapturedErrors.h"
#include "RegistryFixture.h"
#include "db/Query.h"
#include "productdb/RegistrationNumbers.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBEdit.h"
#include "ui/ErrorRouting.h"
#include "ui/ToolButton.h"

#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace quaro;

namespace registry_test {
namespace {

using Preenche = std::function<void(db::Query&)>;

// The names are decoded as UTF-8 because some, such as "Endereço", carry accents. An empty
// QVariant clears the field, which the case "rate empty" relies on.
void valor(db::Query& q, const char* campo, const QVariant& v) {
    q.fieldByName(QString::fromUtf8(campo)).setValue(v);
}

// The twelve characters of the base are completed with check digits computed by the product's own
// routine, so the number is valid without its digits being written out here.
QString cnpjAlfanumerico() {
    const QString base = QStringLiteral("12ABC34501DE");
    return productdb::numbers::formatCnpj(base + productdb::numbers::cnpjCheckDigits(base));
}

// A new property that passes every check; each gets its own registration number.
void valida(db::Query& q) {
    // Shared by all calls in the run: the first row gets the number made from 101, the next from
    // 102. A producer may not use a number twice, so the fixed numbers in the cases (1, 78, 79)
    // stay below this range.
    static int serie = 100;
    valor(q, "Nome", QStringLiteral("FAZENDA NOVA"));
    valor(q, "CEP", QStringLiteral("79002-100"));
    valor(q, "UF", QStringLiteral("MS"));
    valor(q, "Endereço", QStringLiteral("RUA DOM AQUINO"));
    valor(q, "Bairro", QStringLiteral("CENTRO"));
    valor(q, "Inscrição Produtor", inscricaoValidaMS(++serie));
    valor(q, "ALIQUOTA_FUNRURAL", 2.3);
}

// The defaults describe a save that showed no message. gravou, pagina and foco are filled while
// the window is open, the message fields after it has closed.
struct Resultado {
    bool gravou = false;
    QString mensagem;
    ui::MessageKind tipo = ui::MessageKind::Information;
    QString pagina;  // object names: the window is gone when the result is read
    QString foco;
    QString titulo;  // empty: the kind's standard title
};

// Each call of gravaNova opens its own main window on the same database, so a row saved by one
// case is already there for the next case of that test.
class SaveChecksTest : public RegistryTest {
protected:
    // Opens a new property in the detail window, fills it, saves it with the record template's
    // save and reports what happened.
    Resultado gravaNova(const Preenche& preenche) {
        // The messages are cleared only after the producer is selected, so whatever is found later
        // comes from the new property and its save.
        auto janela = abreJanela();
        selecionaProdutor(*janela, kProdutor);
        desk.messages.clear();
        Resultado r;
        TF_PropriedadeRuralDetalhe& detalhe = *janela->F_PropriedadeRuralDetalhe;
        // Queued before the click on "Novo", which runs it. It writes into r by reference, so r
        // has to outlive that click.
        desk.queueModal([&](QDialog&) {
            // The valid values come first and the case then overwrites its own fields; that way a
            // refusal can only come from what the case changed.
            valida(*janela->MainTable);
            preenche(*janela->MainTable);
            // Moves away from the first page on purpose. A check that names a field must bring
            // TabSheet1 back, and one that does not must leave TabSheet3 showing.
            detalhe.PageControl1->setCurrentWidget(detalhe.TabSheet3);
            detalhe.DBEdit11->setFocus();
            // The outcome is taken from guarded around Grava, not from the dialog's result: the
            // callback returns Rejected even after a successful save.
            r.gravou = ui::guarded([&] { detalhe.Grava(); });
            r.pagina = detalhe.PageControl1->currentWidget()->objectName();
            r.foco = detalhe.focusWidget() != nullptr ? detalhe.focusWidget()->objectName() : QString();
            if (!r.gravou) {
                EXPECT_EQ(janela->MainTable->state(), db::DataSetState::Insert)
                    << "a refused row stays in edit";
            }
            return int(QDialog::Rejected);
        });
        janela->B_Novo->click();
        if (!desk.messages.empty()) {
            r.mensagem = desk.messages.back().text;
            r.tipo = desk.messages.back().kind;
            r.titulo = desk.messages.back().title;
            EXPECT_EQ(desk.messages.size(), 1u) << "a row failing several checks shows only the first";
        }
        return r;
    }
};

TEST_F(SaveChecksTest, EachCheckInItsOrderWithItsMessagePageAndFocus) {
    // One character over the limit; the test of what passes uses exactly 60, so the two together
    // fix the boundary.
    const QString endereco61(61, QLatin1Char('A'));
    const struct {
        const char* nome;
        Preenche preenche;
        QString mensagem;
        ui::MessageKind tipo;
        const char* foco;  // the edit the check focuses on "Dados Gerais"; empty: the page is left alone
        const char* titulo = "";
    } casos[] = {
        {"address over 60, also an empty district",
         [&](db::Query& q) {
             // Breaks two rules at once. The expected text is the one about the address, which
             // shows that it is checked before the district.
             valor(q, "Endereço", endereco61);
             valor(q, "Bairro", QStringLiteral("  "));
         },
         QStringLiteral("É necessário informar o Endereço com no máximo 60 caracteres !"),
         ui::MessageKind::Error, "DBEdit3"},
        {"state registration refused by the checker, also rate 0",
         [](db::Query& q) {
             // Here the registration and the rate are both wrong, and the registration's message
             // must win over the one for a rate of 0.
             valor(q, "Inscrição Produtor", QStringLiteral("280000001"));
             valor(q, "ALIQUOTA_FUNRURAL", 0);
         },
         QStringLiteral("Inscrição Estadual Inválida!"), ui::MessageKind::Error, "DBEdit1", "Atenção"},
        {"CNPJ of the placeholder",
         [](db::Query& q) { valor(q, "CNPJ_PROPRIEDADE", QStringLiteral("99.999.999/9999-99")); },
         QStringLiteral("CNPJ inválido! "), ui::MessageKind::Information, ""},
        {"CNPJ with wrong check digits",
         [](db::Query& q) { valor(q, "CNPJ_PROPRIEDADE", QStringLiteral("11.222.333/0001-00")); },
         QStringLiteral("CNPJ inválido! "), ui::MessageKind::Information, ""},
        {"district of blanks", [](db::Query& q) { valor(q, "Bairro", QStringLiteral("   ")); },
         QStringLiteral("É necessário informar o bairro da propriedade Rural! Caso não tenha, preencha como "
                        "\"Sem Bairro\"!"),
         ui::MessageKind::Error, ""},
        {"rate empty", [](db::Query& q) { valor(q, "ALIQUOTA_FUNRURAL", QVariant()); },
         QStringLiteral(
             "É necessário informar o campo Alíquota DESCONTO da propriedade rural na aba \"Dados Gerais\"!"),
         ui::MessageKind::Error, ""},
        {"rate 0", [](db::Query& q) { valor(q, "ALIQUOTA_FUNRURAL", 0); },
         QStringLiteral(
             "O campo Alíquota DESCONTO da propriedade rural deve ser maior que 0. Aba \"Dados Gerais\"!"),
         ui::MessageKind::Error, ""},
        {"rate -1", [](db::Query& q) { valor(q, "ALIQUOTA_FUNRURAL", -1); },
         QStringLiteral(
             "O campo Alíquota DESCONTO da propriedade rural deve ser maior que 0. Aba \"Dados Gerais\"!"),
         ui::MessageKind::Error, ""},
        {"registration already used by the producer",
         [](db::Query& q) { valor(q, "Inscrição Produtor", inscricaoValidaMS(1)); },
         QStringLiteral("Não é permitido inserir a Propriedade Rural FAZENDA NOVA Inscrição Produtor ") +
             inscricaoValidaMS(1) + QStringLiteral(" já esta em uso!"),
         ui::MessageKind::Error, ""},
    };
    // Every case is expected to be refused, so none leaves a row behind that could disturb the
    // next.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Resultado r = gravaNova(c.preenche);
        EXPECT_FALSE(r.gravou);
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.tipo, c.tipo);
        EXPECT_EQ(r.titulo, QString::fromUtf8(c.titulo));
        if (*c.foco != '\0') {
            EXPECT_EQ(r.pagina, QStringLiteral("TabSheet1"));
            EXPECT_EQ(r.foco, QString::fromLatin1(c.foco));
        } else {
            // TabSheet3 is the page gravaNova chose before saving. The focus is not compared for
            // these cases.
            EXPECT_EQ(r.pagina, QStringLiteral("TabSheet3"));
        }
    }
    // Three is the count before the first case: two properties of the producer used here and one
    // of another.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural")), 3)
        << "nothing was written";
}

// The module checks only the lengths it was given; a longer name than its column holds is
// refused by the database at save, as the server refuses it: the error dialog shows Oracle's text,
// nothing is written and the new row stays pending in edit with what the clerk typed.
TEST_F(SaveChecksTest, ANameLongerThanItsColumnReachesTheErrorDialogAndStaysPending) {
    const QString nome(101, QLatin1Char('N'));
    // The name is typed into the edit rather than set on the field, so it takes the clerk's path.
    // selectAll makes the keys replace the name valida wrote; without it the old text could remain
    // and the comparison with nome would fail.
    naNova([&](TF_PropriedadeRuralDetalhe& detalhe, db::Query& q) {
        valida(q);
        detalhe.PageControl1->setCurrentWidget(detalhe.TabSheet1);
        detalhe.DBEdit2->setFocus();
        detalhe.DBEdit2->selectAll();
        QTest::keyClicks(detalhe.DBEdit2, nome);
        // Starts collecting just before the save, so the single expected error is the one Grava
        // raises.
        testing_support::CapturedErrors erros;
        EXPECT_FALSE(ui::guarded([&] { detalhe.Grava(); }));
        ASSERT_EQ(erros.size(), 1) << erros.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(erros[0].startsWith(QStringLiteral(
            "ORA-12899: value too large for column \"QUARO_PEC\".\"PROPRIEDADE_RURAL\".\"DESCRICAO\"")))
            << erros[0].toStdString();
        // Differs from a row refused by the checks, which gravaNova expects in Insert: this one
        // got past them, and its insert is still pending.
        EXPECT_EQ(q.state(), db::DataSetState::Edit) << "the failed save leaves the row in edit";
        EXPECT_TRUE(q.updatesPending());
        EXPECT_EQ(q.fieldByName(QStringLiteral("Nome")).asString(), nome);
    });
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural")), 3)
        << "nothing was written";
}

TEST_F(SaveChecksTest, WhatTheChecksLetThrough) {
    configura(QStringLiteral("codigo_pais_empresa"), 55);
    // The order matters for the two ISENTO cases: the second runs with the first one's row already
    // saved, and passing shows that ISENTO is exempt from the rule against reusing a registration.
    const struct {
        const char* nome;
        Preenche preenche;
    } casos[] = {
        {"address of exactly 60", [](db::Query& q) { valor(q, "Endereço", QString(60, QLatin1Char('B'))); }},
        {"ISENTO", [](db::Query& q) { valor(q, "Inscrição Produtor", QStringLiteral("ISENTO")); }},
        {"ISENTO again for the same producer",
         [](db::Query& q) { valor(q, "Inscrição Produtor", QStringLiteral("ISENTO")); }},
        {"a valid alphanumeric CNPJ", [](db::Query& q) { valor(q, "CNPJ_PROPRIEDADE", cnpjAlfanumerico()); }},
        {"rate 0.01 and the district Sem Bairro",
         [](db::Query& q) {
             // Just above the refused 0, so the rule is "greater than 0" and not a minimum of 1.
             valor(q, "ALIQUOTA_FUNRURAL", 0.01);
             valor(q, "Bairro", QStringLiteral("Sem Bairro"));
             valor(q, "Inscrição Produtor", inscricaoValidaMS(78));
         }},
        {"the number of another producer's property",
         [&](db::Query& q) { valor(q, "Inscrição Produtor", inscricaoValidaMS(79)); }},
    };
    // Puts number 79 on a property of entity 13 before the cases run. The last case saves the same
    // number for the test's producer, which shows that reuse is refused per producer and not
    // across the table.
    database.exec(
        QStringLiteral("insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, "
                       "inscricao_produtor, descricao, bairro, aliquota_funrural) values (503, 13, :1, "
                       "'OUTRA', 'X', 1)"),
        {{QStringLiteral("1"), inscricaoValidaMS(79)}});
    // Counts the saves reported as successful, so the final query can confirm that each one wrote
    // exactly one row, even when a case fails.
    int gravadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Resultado r = gravaNova(c.preenche);
        EXPECT_TRUE(r.gravou) << r.mensagem.toStdString();
        gravadas += r.gravou ? 1 : 0;
    }
    // The filter leaves out row 503 of the other producer. Two rows existed before, so with all
    // six cases saved the count is 8.
    EXPECT_EQ(
        conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural where id_entidade = 10")),
        2 + gravadas);
}

TEST_F(SaveChecksTest, AnotherCountrySkipsTheRegistrationAndSwitchedOffCnpjCheckAcceptsAll) {
    // The number below has 19 characters, beyond the limit of 14, so its acceptance shows that the
    // length check is skipped along with the checker.
    configura(QStringLiteral("codigo_pais_empresa"), 595);
    EXPECT_TRUE(gravaNova([](db::Query& q) {
                    valor(q, "Inscrição Produtor", QStringLiteral("1234567890123456789"));
                }).gravou);
    // The country set above stays in force for this second save. The CNPJ is the same placeholder
    // that is refused while the check is on.
    configura(QStringLiteral("validar_cnpj_cpf"), 0);
    EXPECT_TRUE(gravaNova([](db::Query& q) {
                    valor(q, "CNPJ_PROPRIEDADE", QStringLiteral("99.999.999/9999-99"));
                }).gravou);
}

// Both registrations are written straight to the table, past the checks, and before the window
// reads its list. Property A gets one the checker refuses but of allowed length, property B one of
// 15 digits. Changing only the address then saves A and is refused for B.
TEST_F(SaveChecksTest, AnUnchangedRegistrationOfAnExistingRowIsNotCheckedAgainButItsLengthIs) {
    // Stored before the checker refused it: only the address is changed now.
    database.exec(
        QStringLiteral("update quaro_pec.propriedade_rural set inscricao_produtor = '280000001' where "
                       "id_propriedade_rural = 500"));
    database.exec(
        QStringLiteral("update quaro_pec.propriedade_rural set inscricao_produtor = '123456789012345' where "
                       "id_propriedade_rural = 501"));
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    db::Query& q = *janela->MainTable;
    for (double id : {kPropriedadeA, kPropriedadeB}) {
        // Walks to the row by its key; the empty body is intended. Both ids belong to the selected
        // producer, so the walk finds them.
        for (q.first(); q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat() != id; q.next()) {
        }
        // Cleared for each property, so the message compared below belongs to this save.
        desk.messages.clear();
        bool gravou = false;
        desk.queueModal([&](QDialog&) {
            // The dataset is changed directly while the window opened by "Altera" is up; it is the
            // same MainTable that Grava saves.
            valor(q, "Endereço", QStringLiteral("ESTRADA VICINAL KM 4"));
            gravou = ui::guarded([&] { janela->F_PropriedadeRuralDetalhe->Grava(); });
            return int(QDialog::Rejected);
        });
        janela->B_Altera->click();
        if (id == kPropriedadeA) {
            EXPECT_TRUE(gravou) << ultimaMensagem().toStdString();
        } else {
            EXPECT_FALSE(gravou);
            EXPECT_EQ(ultimaMensagem(),
                      QStringLiteral("É necessário informar a Inscição Estadual com no máximo 14 números !"));
        }
    }
    // Read from the table itself, so A's new address is known to be stored and not just held by
    // the dataset.
    EXPECT_EQ(scalar(QStringLiteral(
                  "select endereco from quaro_pec.propriedade_rural where id_propriedade_rural = 500")),
              QVariant(QStringLiteral("ESTRADA VICINAL KM 4")));
}

// Needs no window or database. The first number leaves 13 digits once P, dashes, dot and slash are
// dropped, which fits the limit of 14. The last has 14 digits, but its lower-case p stays and
// makes 15, so it is refused.
TEST(ValidaTotalDigitosIE, CountsWhatIsLeftAfterTheSeparators) {
    EXPECT_TRUE(TF_PropriedadeRural::ValidaTotalDigitosIE(QStringLiteral("P-0123.456/7890-12")));
    EXPECT_TRUE(TF_PropriedadeRural::ValidaTotalDigitosIE(QStringLiteral("ISENTO")));
    EXPECT_TRUE(TF_PropriedadeRural::ValidaTotalDigitosIE(QString()));
    EXPECT_TRUE(TF_PropriedadeRural::ValidaTotalDigitosIE(QStringLiteral("12345678901234")));
    EXPECT_FALSE(TF_PropriedadeRural::ValidaTotalDigitosIE(QStringLiteral("123456789012345")));
    EXPECT_FALSE(TF_PropriedadeRural::ValidaTotalDigitosIE(QStringLiteral("p-0123.456/7890-123")))
        << "only the upper-case P is dropped";
}

}  // namespace
}  // namespace registry_test
