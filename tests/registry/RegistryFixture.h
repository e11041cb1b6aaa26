#pragma once
// The module loaded on a fresh product database holding a small, known registry: producers
// (active, inactive, an entity without the producer role), cities and postal codes (one city whose
// CODIGO differs from its key), two plants, the configuration row and a staff member who may block.
// The desktop is scripted; windows run offscreen.

#include "TestDatabase.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QAbstractButton;

namespace db {
class Query;
}
namespace quaro {
class TF_PropriedadeRural;
class TF_PropriedadeRuralDetalhe;
}  // namespace quaro
namespace ui {
class DBGrid;
}
namespace testing_support {
class PostalCodeStandIn;
}

namespace registry_test {

// Codes users type, and the keys behind them.
inline constexpr int kProdutor = 100;         // JOAO DA SILVA, active producer, two properties
inline constexpr int kProdutorInativo = 101;  // inactive producer, one property
inline constexpr int kCliente = 102;          // an entity without the producer role
inline constexpr int kProdutorCnpj = 103;     // producer (natural person) with a CNPJ, no property
inline constexpr double kIdProdutor = 10;
inline constexpr double kIdProdutorCnpj = 13;
inline constexpr double kPropriedadeA = 500;  // properties of kProdutor
inline constexpr double kPropriedadeB = 501;

// A state registration valid for Mato Grosso do Sul.
QString inscricaoValidaMS(int semente);

// Types into a cell of an editable grid as the user does: the first key opens the cell's editor,
// Tab commits the text and moves to the next column.
void digitaNaCelula(ui::DBGrid& grade, int coluna, const QString& texto);
// Makes a listed property the list's current row.
void vaiPara(quaro::TF_PropriedadeRural& janela, double id);

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() = default;
    // On a database file instead of memory, for a second session on the same file.
    explicit RegistryTest(const QString& arquivo) : database(arquivo) {}

    void SetUp() override;
    void TearDown() override;

    // A browse window, shown (its showing runs) and active.
    std::unique_ptr<quaro::TF_PropriedadeRural> abreJanela();
    // Types a producer code and leaves the edit, as the user does.
    void selecionaProdutor(quaro::TF_PropriedadeRural& janela, int codigo);
    void configura(const QString& coluna, const QVariant& valor);
    // Opens the browse window on a producer and runs `passos` inside the detail window of a new
    // property ("&Novo"), closing it without saving afterwards. The browse window stays in `janela`.
    using PassosNoDetalhe = std::function<void(quaro::TF_PropriedadeRuralDetalhe&, db::Query&)>;
    void naNova(const PassosNoDetalhe& passos, int produtor = kProdutor);
    // Runs `passos` in the detail window of property A ("&Altera"); the run ends without saving.
    void noDetalheDaPropriedadeA(const PassosNoDetalhe& passos);
    // Runs `passos` in the detail window of property A ("&Altera"), with `pagina` (one of its tabs)
    // brought forward and the query that page lists; the run ends without saving.
    void naPaginaDaPropriedadeA(QWidget* quaro::TF_PropriedadeRuralDetalhe::*pagina,
                                db::Query* quaro::TF_PropriedadeRuralDetalhe::*lista,
                                const PassosNoDetalhe& passos);
    // Types a postal code into the detail window and leaves the edit.
    static void digitaCep(quaro::TF_PropriedadeRuralDetalhe& d, const QString& cep);
    // Switches the database to the postal code web service and starts the stand-in, which knows
    // this database's identification (database "cadastro", company 1's CNPJ digits).
    std::unique_ptr<testing_support::PostalCodeStandIn> servicoDeCep();

    // Runs `passos` in the detail window that `botao` of the browse window opens, then closes it
    // without saving when the steps leave it open.
    void noDetalhe(QAbstractButton* botao, const PassosNoDetalhe& passos);

    QVariant scalar(const QString& sql, const db::ParamValues& params = {}) {
        return database.scalar(sql, params);
    }
    int conta(const QString& sql) { return database.scalar(sql).toInt(); }
    // Clicks "&Grava" and returns the text of the error dialog it raises (empty: none was shown).
    QString erroAoGravar(quaro::TF_PropriedadeRuralDetalhe& d);
    QString ultimaMensagem() const { return desk.messages.empty() ? QString() : desk.messages.back().text; }

    testing_support::TestDatabase database;
    ui::ScriptedDesktop desk;
    std::unique_ptr<ui::ScriptedDesktop::Scope> escopo;
    std::unique_ptr<quaro::TF_PropriedadeRural> janela;
};

}  // namespace registry_test
