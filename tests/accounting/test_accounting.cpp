// The accounting inconsistency window and the "CTB_ONLINE" branch of the error dialog: a statement
// rejected by the on-line accounting leaves inconsistencies behind; the error dialog lists them
// instead of showing the error, and clears them afterwards in every case.

#include "ModuleFixture.h"
#include "ReferencePages.h"
#include "accounting/U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "module/U_Erro.h"
#include "report/Report.h"
#include "ui/DBGrid.h"
#include "ui/ErrorRouting.h"
#include "ui/ScriptedDesktop.h"

#include <QLabel>
#include <QPrintDialog>

using namespace quaro;

namespace {

// Drives the accounting window through a scripted desktop instead of real dialogs. A test sets
// `pendentes`, queues what the next modal run does and calls provoke(), which fills the pending
// table, runs the rejected statement and hands the error's message to F_Erro->Translate. It then
// checks what was shown and that the tables are empty and the window is gone. The report tests
// leave that path out: they insert their rows directly and build the window themselves. A modal
// run has to be queued before the call that opens the dialog.
class AccountingTest : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        // The on-line accounting of the stand-in rejects the statement that calls it; what it noted
        // for the session waits in the pending table (filled by provoke).
        database.session().createFunction(
            QStringLiteral("QUARO_FIS.PKG_CONTABIL_TESTE.CONTABILIZA"), 0,
            [](db::sqlite::SqliteSession&, const QVariantList&) -> QVariant {
                // The last test of a failing window expects this text word for word in the plain
                // box, so the two change together; provoke() also insists on the CTB_ONLINE mark
                // in it.
                throw db::Error(QStringLiteral("ORA-20100: CTB_ONLINE - lançamento contábil rejeitado"));
            });
    }

    // Runs a statement the accounting rejects and routes its error to the error dialog, as the
    // guard of an event handler does.
    void provoke() {
        // The rows must be there before the statement fails, because the window opened from
        // Translate reads them at once.
        pendencias();
        try {
            contabiliza();
            // FAIL only returns from provoke(); the calling test still goes on to its own checks.
            FAIL() << "the statement must fail";
        } catch (const db::Error& e) {
            ASSERT_TRUE(e.message().contains(QStringLiteral("CTB_ONLINE")));
            // An exception thrown while the window is shown leaves provoke() from here, since a
            // handler does not catch what is thrown inside itself.
            // AFailureWhileShowingStillReleasesAndResets relies on that.
            F_Erro->Translate(e.message());
        }
    }
    // What the accounting noted for the session.
    void pendencias() {
        // The first pass writes id 1, key 1 and 'DOC 1', because one arg() fills every %1. Each
        // description has 304 characters, 300 plus " fim".
        for (int i = 0; i < pendentes; ++i)
            database.exec(
                QStringLiteral(
                    "insert into quaro_fis.inconsistencia_contabil_pend "
                    "(id_pendencia, codigo_empresa, data, chave, especie, documento, descricao_erro) values "
                    "(%1, 1, '2024-02-01 00:00:00', %1, 'NF-E', 'DOC %1', '%2')")
                    .arg(i + 1)
                    .arg(QString(300, QLatin1Char('x')) + QStringLiteral(" fim")));
    }
    // The statement the accounting rejects.
    static void contabiliza() {
        // Uses nothing of the fixture, so it can be passed to ui::guarded as a plain function; the
        // caller fills the pending table first.
        db::Query q;
        q.setSql(QStringLiteral("BEGIN QUARO_FIS.PKG_CONTABIL_TESTE.CONTABILIZA; END;"));
        q.execSql();
    }
    // The name is pasted into the statement as it stands, so pass only fixed table names.
    int rows(const char* table) {
        return database.scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table)))
            .toInt();
    }

    // Read by pendencias() at each call, so set it before provoke(); 0 inserts nothing.
    int pendentes = 0;
    ui::ScriptedDesktop desktop;
    // Declared after `desktop` so that it is destroyed before the desktop it refers to.
    ui::ScriptedDesktop::Scope scope{desktop};
};

TEST_F(AccountingTest, RecordedInconsistenciesOpenTheWindowAndAreClearedAfterwards) {
    pendentes = 3;
    int shownRows = 0;
    QString total, empresa, periodo;
    // The values are copied out while the window exists, because it is already released when the
    // expectations run. The cast relies on this being the accounting window, which the check of
    // modalRuns confirms.
    desktop.queueModal([&](QDialog& w) {
        auto& window = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(w);
        shownRows = window.Q_Inconsistencia->recordCount();
        total = window.L_Total->text();
        empresa = window.sEmpresaContabil;
        periodo = window.sPeriodoContabil;
        return int(QDialog::Accepted);
    });
    // A marker: had the rejection been shown as an ordinary error, this text would not be expected
    // to survive.
    F_Erro->sMensagemTecnica = QStringLiteral("anterior");
    provoke();
    EXPECT_EQ(desktop.modalRuns,
              std::vector<QString>{QStringLiteral("F_ProcessarContabilizacaoInconsistencia")});
    EXPECT_EQ(shownRows, 3);
    EXPECT_EQ(total, QStringLiteral("Total:3"));
    EXPECT_EQ(empresa, QStringLiteral("<Todas>"));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The period runs from today to today, such as "05/03/2024 a 05/03/2024".
    EXPECT_EQ(periodo, hoje + QStringLiteral(" a ") + hoje);
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("anterior")) << "the error dialog is not involved";
    EXPECT_EQ(rows("quaro_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(rows("quaro_fis.inconsistencia_contabil_pend"), 0);
    EXPECT_TRUE(F_ProcessarContabilizacaoInconsistencia.isNull()) << "the window is released";
}

TEST_F(AccountingTest, WithoutInconsistenciesNothingIsShownAndTheResetStillRuns) {
    int resets = 0;
    // This function only counts; the table checked at the end is empty because nothing was
    // pending.
    database.session().createFunction(
        QStringLiteral("QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"), 0,
        [&](db::sqlite::SqliteSession&, const QVariantList&) {
            ++resets;
            return QVariant();
        });
    pendentes = 0;
    provoke();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(desktop.modalRuns.empty());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(rows("quaro_fis.inconsistencia_contabilizacao"), 0);
}

TEST_F(AccountingTest, AFailureWhileShowingStillReleasesAndResets) {
    pendentes = 2;
    // The return type is spelled out because a body that only throws would be deduced as void.
    desktop.queueModal([&](QDialog&) -> int { throw db::Error(QStringLiteral("falha ao exibir")); });
    try {
        provoke();
        FAIL() << "the failure of the window propagates";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("falha ao exibir"));
    }
    EXPECT_EQ(rows("quaro_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(rows("quaro_fis.inconsistencia_contabil_pend"), 0);
    EXPECT_TRUE(F_ProcessarContabilizacaoInconsistencia.isNull());

    // Escaping an event handler, the failure ends in a plain box: the rejection, then why its
    // inconsistencies could not be shown.
    desktop.queueModal([&](QDialog&) -> int { throw db::Error(QStringLiteral("falha ao exibir")); });
    // Called directly and not through provoke(), since ui::guarded does the catching and routing
    // itself.
    pendencias();
    EXPECT_FALSE(ui::guarded(contabiliza));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("ORA-20100: CTB_ONLINE - lançamento contábil rejeitado\n\nfalha ao exibir"));
}

TEST_F(AccountingTest, TheReportPrintsTheFullDescriptionsUnderItsHeader) {
    database.exec(
        QStringLiteral(
            "insert into quaro_fis.inconsistencia_contabilizacao "
            "(id_inconsistencia, codigo_empresa, data, chave, especie, documento, descricao_erro) values "
            "(1, 7, '2024-02-01 00:00:00', 123, 'NF-E', 'DOC 1', '%1'), "
            "(2, 7, '2024-02-02 00:00:00', 124, 'CT-E', 'DOC 2', 'curta')")
            .arg(QString(300, QLatin1Char('y')) + QStringLiteral(" final")));
    TF_ProcessarContabilizacaoInconsistencia window;
    // The stored text has 306 characters; the field gives 250 of them, while the memo below must
    // still print the end.
    EXPECT_EQ(window.Q_Inconsistencia->fieldByName(QStringLiteral("DESCRICAO")).asString().length(), 250);
    EXPECT_EQ(window.textoTotal(), QStringLiteral("Total:2"));
    // Fixes the 05/03/2024 looked for below, which would otherwise follow the clock.
    window.ppReport1->setPrintTime(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    const report::PageModel& model = window.ppReport1->producePages();
    ASSERT_EQ(model.pageCount(), 1);
    const report::Page& page = model.page(0);
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Relação Inconsistências Contabilização")));
    EXPECT_TRUE(texts.contains(QStringLiteral("<Todas>")));
    EXPECT_TRUE(texts.contains(window.sPeriodoContabil));
    EXPECT_TRUE(texts.contains(QStringLiteral("01/02/2024")));
    EXPECT_TRUE(texts.contains(QStringLiteral("05/03/2024")));
    const auto memos = page.named(QStringLiteral("ppDBMemoDescricao"));
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_TRUE(memos[0]->text.endsWith(QStringLiteral(" final"))) << "printed in full";
    EXPECT_GT(memos[0]->rect.height(), 3.7);
    // The small tolerance absorbs floating-point rounding where the two edges meet.
    EXPECT_GE(memos[1]->rect.top() + 1e-6, memos[0]->rect.bottom())
        << "the next row starts below the grown memo";

    // Printing asks for the printer first; cancelling prints nothing.
    desktop.queueModal([](QDialog& d) {
        EXPECT_NE(dynamic_cast<QPrintDialog*>(&d), nullptr);
        return int(QDialog::Rejected);
    });
    window.B_ImprimeClick();
    // The one run is the printer dialog; the window itself was built here and never run as a
    // modal.
    EXPECT_EQ(desktop.modalRuns.size(), 1u);
}

// The inconsistency report's pages, element by element, against its reference.
TEST_F(AccountingTest, ReferencePagesOfTheInconsistencyReport) {
    database.exec(
        QStringLiteral(
            "insert into quaro_fis.inconsistencia_contabilizacao "
            "(id_inconsistencia, codigo_empresa, data, chave, especie, documento, descricao_erro) values "
            "(1, 7, '2024-02-01 00:00:00', 123, 'NF-E', 'DOC 1', '%1'), "
            "(2, 7, '2024-02-02 00:00:00', 124, 'CT-E', 'DOC 2', 'curta')")
            .arg(QString(300, QLatin1Char('y')) + QStringLiteral(" final")));
    TF_ProcessarContabilizacaoInconsistencia window;
    // Without a fixed print time the printed date would differ from the reference on another day.
    window.ppReport1->setPrintTime(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    testing_support::expectReferencePages(
        window.ppReport1->producePages(),
        QStringLiteral("accounting/reference-pages/inconsistency-report.pages"));
}

}  // namespace
