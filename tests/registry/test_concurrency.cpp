// Two workstations on one registry (a file, or a server database): this window's session and another
// one. A save over the other workstation's change is refused in the error dialog with the window
// kept in edit and the clerk's values; saves without a concurrent change go through, also twice from
// the same window and over a decimal another program wrote; what the window writes reads back
// exactly in a plain SQL client; two processes saving properties at the same time get distinct keys
// and no error.

#include "CapturedErrors.h"
#include "Engines.h"
#include "RegistryFixture.h"
#include "db/ConcurrentChange.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBEdit.h"
#include "ui/ErrorRouting.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quaro;

namespace registry_test {
namespace {

// Comes before the fixture's database, which lives in it.
struct PastaDoBanco {
    QTemporaryDir pasta;
    QString arquivo() const { return pasta.filePath(QStringLiteral("registro.db")); }
};

using testing_support::Engine;

class ConcurrencyTest : protected PastaDoBanco, public RegistryTest {
protected:
    ConcurrencyTest() : RegistryTest(arquivo()) {}

    void SetUp() override { abreEm(Engine::SQLite); }
    // The registry on `engine`, and the other workstation's session on the same database.
    void abreEm(Engine engine) {
        QString motivo;
        if (!testing_support::engineAvailable(engine, &motivo))
            GTEST_SKIP() << motivo.toStdString();
        database.reopen(engine);
        RegistryTest::SetUp();
        outra = testing_support::openAnotherSession(database.native(), arquivo());
    }
    void TearDown() override {
        RegistryTest::TearDown();
        outra.reset();
    }

    // What the other workstation reads of property A.
    QVariant daOutra(const QString& coluna) {
        auto cursor = outra->execute(
            QStringLiteral("select ") + coluna +
                QStringLiteral(" from quaro_pec.propriedade_rural where id_propriedade_rural = :1"),
            {{QStringLiteral("1"), kPropriedadeA}});
        QVector<QVariant> linha;
        return cursor->fetch(linha) ? linha.first() : QVariant(QStringLiteral("<excluída>"));
    }

    static void digitaNome(TF_PropriedadeRuralDetalhe& d, const QString& nome) {
        d.DBEdit2->setFocus();
        d.DBEdit2->selectAll();
        QTest::keyClicks(d.DBEdit2, nome);
    }

    std::unique_ptr<db::NativeSession> outra;
};

struct Mudanca {
    const char* nome;
    QStringList comandos;  // what the other workstation commits after this one read the property
    QVariant nomeDaOutra;  // the property's name left in the database
};

void PrintTo(const Mudanca& m, std::ostream* os) {
    *os << m.nome;
}

class RefusedSaveTest : public ConcurrencyTest,
                        public ::testing::WithParamInterface<std::tuple<Engine, Mudanca>> {
protected:
    void SetUp() override { abreEm(std::get<0>(GetParam())); }
};

TEST_P(RefusedSaveTest, TheSaveIsRefusedTheWindowKeepsTheEditAndTheOtherWorkstationsRowStays) {
    const Mudanca& mudanca = std::get<1>(GetParam());
    noDetalheDaPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
        digitaNome(d, QStringLiteral("Fazenda do Escritorio"));
        for (const QString& comando : mudanca.comandos) outra->execute(comando, {});
        EXPECT_EQ(erroAoGravar(d), db::changedByAnotherUserMessage());
        EXPECT_TRUE(d.isVisible()) << "the window stays open";
        EXPECT_EQ(q.state(), db::DataSetState::Edit);
        EXPECT_EQ(q.fieldByName(QStringLiteral("Nome")).asString(), QStringLiteral("FAZENDA DO ESCRITORIO"));
        EXPECT_EQ(d.DBEdit2->text(), QStringLiteral("FAZENDA DO ESCRITORIO"));
        EXPECT_TRUE(q.updatesPending());
    });
    EXPECT_EQ(daOutra(QStringLiteral("descricao")), mudanca.nomeDaOutra) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(
    OtherWorkstation, RefusedSaveTest,
    ::testing::Combine(
        ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
        ::testing::Values(
            Mudanca{
                "ChangesTheName",
                {QStringLiteral("update quaro_pec.propriedade_rural set descricao = 'FAZENDA DA OUTRA' where "
                                "id_propriedade_rural = 500")},
                QStringLiteral("FAZENDA DA OUTRA")},
            Mudanca{"ChangesAnotherField",
                    {QStringLiteral("update quaro_pec.propriedade_rural set telefone = '67 3333-0000' where "
                                    "id_propriedade_rural = 500")},
                    QStringLiteral("FAZENDA AURORA")},
            Mudanca{"ChangesTheFunruralRate",
                    {QStringLiteral("update quaro_pec.propriedade_rural set aliquota_funrural = 1.51 where "
                                    "id_propriedade_rural = 500")},
                    QStringLiteral("FAZENDA AURORA")},
            Mudanca{"DeletesTheProperty",
                    {QStringLiteral(
                         "delete quaro_pec.propriedade_rural_distancia where id_propriedade_rural = 500"),
                     QStringLiteral("delete quaro_pec.propriedade_rural where id_propriedade_rural = 500")},
                    QStringLiteral("<excluída>")})),
    [](const auto& info) {
        return std::string(testing_support::engineName(std::get<0>(info.param))) + '_' +
               std::get<1>(info.param).nome;
    });

class DecimalSaveTest : public ConcurrencyTest, public ::testing::WithParamInterface<Engine> {
protected:
    void SetUp() override { abreEm(GetParam()); }
};

// Another program wrote the property's decimals: exactly (data migrated from the product's Oracle
// database, a DBA with psql) or with more digits than a double keeps (rows an earlier version wrote
// from a double's 17-digit text). The window reads each as the nearest double and the save compares
// the row as it was read, so no concurrent change is seen and the save goes through.
TEST_P(DecimalSaveTest, ARowWhoseDecimalsAnotherProgramWroteSaves) {
    for (const char* escrito : {"265.744", "12.300000000000001"}) {
        SCOPED_TRACE(escrito);
        outra->execute(QStringLiteral("update quaro_pec.propriedade_rural set aliquota_funrural = %1, "
                                      "area_propriedade = %1 where id_propriedade_rural = 500")
                           .arg(QLatin1String(escrito)),
                       {});
        noDetalheDaPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
            digitaNome(d, QStringLiteral("Fazenda migrada"));
            testing_support::CapturedErrors erros;
            d.B_Grava->click();
            EXPECT_TRUE(erros.isEmpty()) << erros.join(QStringLiteral("; ")).toStdString();
            EXPECT_FALSE(d.isVisible()) << "saved and closed";
        });
        EXPECT_EQ(daOutra(QStringLiteral("descricao")), QVariant(QStringLiteral("FAZENDA MIGRADA")));
    }
}

// The decimals the window writes are the decimals the clerk gave: a plain SQL client reads them
// back as written, not as a double's 17-digit text.
TEST_P(DecimalSaveTest, WhatTheWindowWritesReadsBackExactlyInAPlainClient) {
    const std::pair<double, const char*> valores[] = {
        {1.63, "1.63"}, {12.3, "12.3"}, {265.744, "265.744"}, {0.07, "0.07"}};
    for (const auto& [valor, texto] : valores) {
        SCOPED_TRACE(texto);
        noDetalheDaPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
            q.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setValue(valor);
            q.fieldByName(QStringLiteral("AREA_PROPRIEDADE")).setValue(valor);
            testing_support::CapturedErrors erros;
            d.B_Grava->click();
            EXPECT_TRUE(erros.isEmpty()) << erros.join(QStringLiteral("; ")).toStdString();
        });
        EXPECT_EQ(
            testing_support::plainClientRows(
                database.native(),
                QStringLiteral("select aliquota_funrural, area_propriedade from "
                               "quaro_pec.propriedade_rural where id_propriedade_rural = 500")),
            QStringList{QString::fromLatin1(texto) + QStringLiteral(" | ") + QString::fromLatin1(texto)});
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DecimalSaveTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) {
                             return std::string(testing_support::engineName(info.param));
                         });

TEST_F(ConcurrencyTest, WithoutAConcurrentChangeTheWindowSavesTwiceInARow) {
    noDetalheDaPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        // A change of another property is no concurrent change of this one.
        outra->execute(QStringLiteral("update quaro_pec.propriedade_rural set descricao = 'OUTRA' where "
                                      "id_propriedade_rural = 501"),
                       {});
        digitaNome(d, QStringLiteral("Primeira gravacao"));
        EXPECT_TRUE(ui::guarded([&] { d.Grava(); })) << ultimaMensagem().toStdString();
        EXPECT_EQ(daOutra(QStringLiteral("descricao")), QVariant(QStringLiteral("PRIMEIRA GRAVACAO")));
        digitaNome(d, QStringLiteral("Segunda gravacao"));
        testing_support::CapturedErrors erros;
        d.B_Grava->click();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(QStringLiteral("; ")).toStdString();
        EXPECT_FALSE(d.isVisible()) << "saved and closed";
    });
    EXPECT_EQ(daOutra(QStringLiteral("descricao")), QVariant(QStringLiteral("SEGUNDA GRAVACAO")));
    EXPECT_FALSE(janela->MainTable->updatesPending());
}

// A save check's message box waits for the clerk before the save's write transaction starts: while
// the box is open, another workstation saves on the same file at once (it waits no longer than a
// fifth of a second here, where the window's transaction would keep it out).
TEST_F(ConcurrencyTest, WhileASaveChecksBoxIsOpenAnotherWorkstationSaves) {
    auto& outroArquivo = dynamic_cast<db::sqlite::SqliteSession&>(*outra);  // the fixture's file
    outroArquivo.executeNative(QStringLiteral("PRAGMA busy_timeout = 200"));
    bool emTransacao = true;
    QString falhaDaOutra = QStringLiteral("<não tentou>");
    noDetalheDaPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& q) {
        d.DBEdit8->setFocus();
        d.DBEdit8->selectAll();
        QTest::keyClick(d.DBEdit8, Qt::Key_Delete);  // the district is required
        desk.queueAnswer(ui::Answer::Ok, [&] {
            emTransacao = q.connection().inTransaction();
            try {
                outroArquivo.executeNative(
                    QStringLiteral("BEGIN IMMEDIATE; UPDATE \"QUARO_PEC.PROPRIEDADE_RURAL\" SET TELEFONE = "
                                   "'67 3333-1111' WHERE ID_PROPRIEDADE_RURAL = 501; COMMIT;"));
                falhaDaOutra.clear();
            } catch (const std::exception& e) {
                falhaDaOutra = QString::fromUtf8(e.what());
                outra->rollback();  // none when it never began
            }
        });
        d.B_Grava->click();
        EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("É necessário informar o bairro")))
            << ultimaMensagem().toStdString();
        EXPECT_TRUE(d.isVisible()) << "the refused save keeps the window open";
        EXPECT_EQ(q.state(), db::DataSetState::Edit);
    });
    EXPECT_FALSE(emTransacao) << "the box was shown inside the save's transaction";
    EXPECT_TRUE(falhaDaOutra.isEmpty()) << falhaDaOutra.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select telefone from quaro_pec.propriedade_rural "
                                    "where id_propriedade_rural = 501")),
              QVariant(QStringLiteral("67 3333-1111")));
}

// Each process saves its properties (and a distance each) through the record window's statements;
// the keys come from the sequences, as the window takes them.
TEST_F(ConcurrencyTest, TwoProcessesSavingAtTheSameTimeGetDistinctKeysAndNoError) {
    // The sequences past the keys the fixture wrote by hand.
    database.session().executeNative(QStringLiteral("UPDATE ORA_SEQUENCES SET LAST_VALUE = 1000"));
    const int antes = conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural"));
    constexpr int kCada = 500;
    std::vector<std::unique_ptr<QProcess>> processos;
    for (const char* prefixo : {"ESCRITORIO", "BALANCA"}) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral(QUARO_CONCURRENT_WRITER),
                 {arquivo(), QString::number(kCada), QString::fromLatin1(prefixo)});
        processos.push_back(std::move(p));
    }
    for (auto& p : processos) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural")), antes + 2 * kCada);
    EXPECT_EQ(
        conta(QStringLiteral("select count(distinct id_propriedade_rural) from quaro_pec.propriedade_rural "
                             "where descricao like 'ESCRITORIO %' or descricao like 'BALANCA %'")),
        2 * kCada);
    EXPECT_EQ(
        conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural p where descricao like "
                             "'BALANCA %' and exists (select 1 from quaro_pec.propriedade_rural_distancia "
                             "d where d.id_propriedade_rural = p.id_propriedade_rural)")),
        kCada)
        << "every property was saved with its distance";
}

}  // namespace
}  // namespace registry_test
