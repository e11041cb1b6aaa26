// Blocking and unblocking from the browse window: the permission, the reason, the history rows
// with the database user, and the two readings of "latest".

#include "RegistryFixture.h"
#include "db/Query.h"
#include "registry/U_PropriedadeRural.h"
#include "ui/DBGrid.h"
#include "ui/ToolButton.h"

#include <QBrush>
#include <QLineEdit>

using namespace quaro;

namespace registry_test {
namespace {

// Clicks the block button of the browse window on the fixture's database, then compares the
// caption, the list row and the history table. A reason is queued on the scripted desktop before
// the click, since the prompt is answered while the click runs. The tests go from refused and
// cancelled attempts, through a full block and unblock, to a new property and a history whose
// dates and sequences disagree. Most select producer 100 and work on property 500, and each starts
// from freshly seeded rows.
TEST_F(RegistryTest, WithoutPermissionOrReasonNothingIsWritten) {
    // CONSULTA's permission is 0; NINGUEM has no staff row at all.
    for (const char* usuario : {"CONSULTA", "NINGUEM"}) {
        database.session().context().user = QString::fromLatin1(usuario);
        auto janela = abreJanela();
        selecionaProdutor(*janela, kProdutor);
        // Cleared after the producer is selected, so the count of one below belongs to this click
        // alone.
        desk.messages.clear();
        janela->B_Bloquear->click();
        ASSERT_EQ(desk.messages.size(), 1u) << usuario;
        EXPECT_EQ(
            desk.messages[0].text,
            QStringLiteral("Atenção! Você não tem permissão para Bloquear/Desbloquear Propriedade Rural."));
        EXPECT_EQ(desk.messages[0].kind, ui::MessageKind::Warning);
        EXPECT_EQ(desk.messages[0].title, QStringLiteral("Atenção"));
        // The permission is checked before the reason is asked for, so a refused user never sees
        // the prompt.
        EXPECT_TRUE(desk.inputs.empty());
    }
    // QUARO is the seeded staff member whose permission is 1.
    database.session().context().user = QStringLiteral("QUARO");
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    // nullopt plays a cancelled prompt. It differs from an empty string, which counts as a given
    // reason and does write a row.
    desk.queueInput(std::nullopt);
    janela->B_Bloquear->click();
    ASSERT_EQ(desk.inputs.size(), 1u);
    EXPECT_EQ(desk.inputs[0].caption, QStringLiteral("Motivo"));
    EXPECT_EQ(desk.inputs[0].prompt, QStringLiteral("Motivo: "));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.historico_bloqueio_propriedade")), 0);
    EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Bloquear"));
}

// No producer is selected here, so the list has no current property, and the click ends without a
// warning or a prompt.
TEST_F(RegistryTest, AnEmptyListHasNothingToBlock) {
    auto janela = abreJanela();
    janela->B_Bloquear->click();
    EXPECT_TRUE(desk.messages.empty());
    EXPECT_TRUE(desk.inputs.empty());
}

TEST_F(RegistryTest, BlockThenUnblockWritesHistoryWithTheDatabaseUser) {
    database.session().context().user = QStringLiteral("QUARO");
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    vaiPara(*janela, kPropriedadeA);
    // The record number is kept because both the grid model and DBGrid1DrawColumnCell are asked
    // about this same row later on.
    const int linha = janela->MainTable->recNo();

    desk.queueInput(QStringLiteral("GTA irregular"));
    janela->B_Bloquear->click();
    EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Desbloquear"));
    EXPECT_EQ(janela->MainTable->fieldByName(QStringLiteral("Situacao_Bloqueio")).asString(),
              QStringLiteral("B"));
    EXPECT_FALSE(janela->MainTable->updatesPending()) << "the shown situation is not a change to save";
    // The grid paints the blocked row red, and white while it is the selected row of the focused list.
    const auto corDoTexto = [&] {
        const QModelIndex celula = janela->DBGrid1->model()->index(linha, janela->DBGrid1->shownColumns()[0]);
        return celula.data(Qt::ForegroundRole).value<QBrush>().color();
    };
    janela->setFocus();
    EXPECT_EQ(corDoTexto(), QColor(Qt::red));
    janela->DBGrid1->setFocus();
    ASSERT_TRUE(janela->DBGrid1->hasFocus());
    EXPECT_EQ(corDoTexto(), QColor(Qt::white));
    janela->setFocus();
    EXPECT_EQ(
        janela->Q_HistoricoBloqueioPropriedade->fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(),
        QStringLiteral("Bloqueada"));

    // The unblock is recorded later than the block (the history keeps whole seconds).
    database.exec(
        QStringLiteral("update quaro_pec.historico_bloqueio_propriedade set data = '2000-01-01 00:00:00'"));
    desk.queueInput(QString());  // an empty reason is accepted
    janela->B_Bloquear->click();
    EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Bloquear"));
    // The colour rule is asked directly for the same row: once unblocked, its text is black again.
    EXPECT_EQ(janela->DBGrid1DrawColumnCell(*janela->MainTable, linha).text, QColor(Qt::black));

    EXPECT_EQ(
        conta(QStringLiteral(
            "select count(*) from quaro_pec.historico_bloqueio_propriedade where "
            "id_propriedade_rural = 500 and tipo = 'B' and motivo = 'GTA irregular' and usuario = 'QUARO'")),
        1);
    // The empty reason given above is stored as null, so this count would be 0 if an empty text
    // were written instead.
    EXPECT_EQ(conta(QStringLiteral(
                  "select count(*) from quaro_pec.historico_bloqueio_propriedade where "
                  "id_propriedade_rural = 500 and tipo = 'D' and motivo is null and usuario = 'QUARO'")),
              1);
    // Blocking adds history rows only; the property itself is neither removed nor duplicated.
    EXPECT_EQ(conta(QStringLiteral(
                  "select count(*) from quaro_pec.propriedade_rural where id_propriedade_rural = 500")),
              1);
}

// A new property is the current row at once: no history, nothing to unblock, and cancelling it
// goes back to the blocked row it started from.
TEST_F(RegistryTest, ANewPropertyLeavesTheBlockedRowsHistoryAndCaptionBehind) {
    // The row is blocked first, so that the caption and the history have something to lose when
    // the new property becomes current.
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    vaiPara(*janela, kPropriedadeA);
    desk.queueInput(QStringLiteral("GTA irregular"));
    janela->B_Bloquear->click();
    ASSERT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Desbloquear"));
    ASSERT_FALSE(janela->Q_HistoricoBloqueioPropriedade->isEmpty());

    // These checks must run inside the dialog, while the new row is still current; Rejected then
    // cancels it, and the checks after the click see the old row again.
    desk.queueModal([&](QDialog&) {
        EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Bloquear"));
        EXPECT_TRUE(janela->Q_HistoricoBloqueioPropriedade->isEmpty());
        return int(QDialog::Rejected);
    });
    janela->B_Novo->click();
    EXPECT_EQ(janela->MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat(),
              kPropriedadeA);
    EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Desbloquear"));
    EXPECT_FALSE(janela->Q_HistoricoBloqueioPropriedade->isEmpty());
}

// The inserted unblock has sequence 0 and tomorrow's date; the block made by the click has a
// higher sequence and today's date. By date the unblock is the latest, by sequence the block is,
// so the two readings give opposite answers for property 500.
TEST_F(RegistryTest, TheButtonFollowsTheLatestDateWhileTheListFollowsTheHighestSequence) {
    // An unblock recorded by a workstation whose clock ran a day ahead.
    database.exec(QStringLiteral(
                      "insert into quaro_pec.historico_bloqueio_propriedade values (0, :1, 'adiantado', 'D', "
                      "500, 'MSANTOS')"),
                  {{QStringLiteral("1"), QDateTime::currentDateTime().addDays(1).toString(
                                             QStringLiteral("yyyy-MM-dd hh:mm:ss"))}});
    auto janela = abreJanela();
    selecionaProdutor(*janela, kProdutor);
    vaiPara(*janela, kPropriedadeA);
    EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Bloquear"));

    desk.queueInput(QStringLiteral("bloqueio"));
    janela->B_Bloquear->click();
    // The new block has the highest sequence but not the latest date.
    EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Bloquear"));
    // The row takes the situation found by date after the click, and keeps it until the list is
    // read again.
    EXPECT_EQ(janela->MainTable->fieldByName(QStringLiteral("Situacao_Bloqueio")).asString(),
              QStringLiteral("D"));
    db::Query& historico = *janela->Q_HistoricoBloqueioPropriedade;
    historico.first();
    EXPECT_EQ(historico.fieldByName(QStringLiteral("MOTIVO")).asString(), QStringLiteral("adiantado"))
        << "the history lists the latest date first";

    // The block was written although the caption did not change, and its sequence lies above the 0
    // of the inserted row.
    EXPECT_EQ(
        conta(QStringLiteral("select count(*) from quaro_pec.historico_bloqueio_propriedade where tipo = 'B' "
                             "and sequencial_historico_bloqueio > 0")),
        1);
    janela->B_Localiza->click();  // the list is read again
    vaiPara(*janela, kPropriedadeA);
    // Reading the list again takes the situation from the highest sequence, so the same history
    // now shows B, and the caption follows the row even though the unblock still has the later
    // date.
    EXPECT_EQ(janela->MainTable->fieldByName(QStringLiteral("Situacao_Bloqueio")).asString(),
              QStringLiteral("B"));
    EXPECT_EQ(janela->B_Bloquear->text(), QStringLiteral("&Desbloquear"));
}

}  // namespace
}  // namespace registry_test
