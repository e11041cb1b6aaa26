// quaro-registry-screenshots DIR: pictures of the browse and detail windows for the README, taken
// offscreen on a fresh demo database (run with QT_QPA_PLATFORM=offscreen).

#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"
#include "module/ModuleLifecycle.h"
#include "productdb/ProductDatabase.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/ScriptedDesktop.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTextStream>

// Saves two PNG pictures, the browse window and its detail dialog, from demo data held in memory.
// The session, the scripted desktop and the module must be ready before the window is built, and
// the inner block destroys the window before LibExit. The exit code is 2 for a wrong argument
// count, 1 when a picture could not be saved and 0 when both were.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: quaro-registry-screenshots DIR\n";
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(pasta.path());
    auto session = productdb::openProductDatabase(QStringLiteral(":memory:"));
    productdb::generateDemoData(*session, 300);
    session->context().company = 1;

    ui::ScriptedDesktop desk;
    ui::ScriptedDesktop::Scope escopo(desk);
    quaro::CarregaModulo();
    // The module gets the session as an integer handle while the unique_ptr here keeps ownership,
    // so the session has to stay alive until LibExit.
    quaro::DBSync(reinterpret_cast<std::uintptr_t>(session.get()));
    bool ok = false;
    {
        quaro::TF_PropriedadeRural janela(&quaro::aplicacao());
        janela.show();
        QApplication::processEvents();
        // The producer with the most properties.
        db::Query produtor;
        produtor.setSql(QStringLiteral(
            "SELECT E.CODIGO_ENTIDADE FROM QUARO_VEN.ENTIDADE E, QUARO_PEC.PROPRIEDADE_RURAL P "
            "WHERE E.ID_ENTIDADE = P.ID_ENTIDADE AND E.ATIVA = 1 "
            "GROUP BY E.CODIGO_ENTIDADE ORDER BY COUNT(*) DESC"));
        produtor.open();
        // The query sorts by descending property count, so the first row after opening holds the
        // wanted code.
        janela.Edit1->setText(produtor.field(0).asString());
        janela.B_Localiza->click();
        janela.B_Novo->setEnabled(true);
        QApplication::processEvents();
        ok = janela.grab().save(pasta.filePath(QStringLiteral("propriedades-rurais.png")));
        desk.queueModal([&](QDialog& d) {
            QApplication::processEvents();
            // The save stands before "&& ok" so that the second picture is attempted even when the
            // first one failed.
            ok = d.grab().save(pasta.filePath(QStringLiteral("detalhe-propriedade.png"))) && ok;
            return int(QDialog::Rejected);
        });
        janela.B_Altera->click();
    }
    quaro::LibExit();
    err << (ok ? "screenshots written to " : "could not write screenshots to ") << pasta.path() << '\n';
    return ok ? 0 : 1;
}
