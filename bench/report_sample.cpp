// Renders a sample automatic listing so anyone can look at what the module prints: the listing as
// PDF, its pages as PNG (through pdftoppm, when installed) and a PNG of the preview window
// showing it; and the first page of each of the three layouts of the rural property report as PNG,
// all offscreen on a demo database. Usage: quaro-report-sample <output directory>

#include "base/ModuleObjects.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"
#include "forms/U_Listagem5.h"
#include "forms/U_Preview.h"
#include "module/ModuleLifecycle.h"
#include "productdb/ProductDatabase.h"
#include "registry/U_RPropriedadeRural.h"
#include "report/PreviewViewer.h"
#include "report/Renderer.h"
#include "report/Report.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDesktop.h"

#include "ToolHelp.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

// Locals are destroyed in reverse order at the end, so the declaration order matters: the query
// and connection go before the session they work on, and the session before the temporary
// directory holding its file. Returns 2 on bad usage; a failed page conversion still ends in 0.
int main(int argc, char** argv) {
    if (bench::answeredHelp(
            argc, argv,
            "usage: quaro-report-sample [OUTPUT_DIRECTORY]\n"
            "  Renders a sample listing (PDF, PNG pages, preview window) and the three layouts of\n"
            "  the rural property report on a demo database into OUTPUT_DIRECTORY\n"
            "  (default: report-sample).\n"))
        return 0;
    // A leading dash is refused so that a mistyped option does not become the name of an output
    // directory.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: quaro-report-sample [OUTPUT_DIRECTORY]\n");
        return 2;
    }
    // Must come before the QApplication below, which picks its platform plugin while being
    // constructed. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("report-sample");
    QDir().mkpath(out);

    QTemporaryDir dir;
    auto session = productdb::openProductDatabase(dir.filePath(QStringLiteral("sample.db")));
    productdb::generateDemoData(*session, 300);
    db::Connection connection(QStringLiteral("Data_Base"));
    connection.attach(session.get());

    db::Query query;
    // The quoted aliases are repeated, accents included, as the grid's column names below, so
    // change both together. The join gives one row per property: an entity with three properties
    // appears three times, one with none not at all.
    query.setSql(
        QStringLiteral("select e.codigo_entidade \"Código\", e.nome \"Nome\", p.descricao \"Propriedade\", "
                       "p.inscricao_produtor \"Inscrição\", p.cep \"CEP\", p.aliquota_funrural \"Alíquota\" "
                       "from quaro_pec.propriedade_rural p, quaro_ven.entidade e "
                       "where e.id_entidade = p.id_entidade order by e.nome, p.descricao"));
    query.open();
    ui::DBGrid grid;
    grid.setDataSource(&query);
    grid.setColumns({{QStringLiteral("Código"), {}, 60},
                     {QStringLiteral("Nome"), {}, 220},
                     {QStringLiteral("Propriedade"), {}, 200},
                     {QStringLiteral("Inscrição"), {}, 110},
                     {QStringLiteral("CEP"), {}, 70},
                     {QStringLiteral("Alíquota"), {}, 60}});
    quaro::TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    listing.setTitle(QStringLiteral("Listagem Propriedades Rurais"));

    const QString pdf = QDir(out).filePath(QStringLiteral("listagem.pdf"));
    const int pages = listing.writePdf(pdf);
    std::printf("%s: %d pages\n", qPrintable(pdf), pages);
    // Blocks until the program ends. The result is -2 when it cannot be started and -1 when it
    // crashes; these and any nonzero exit code only print the message, and the run goes on.
    const int rc = QProcess::execute(QStringLiteral("pdftoppm"),
                                     {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                      QDir(out).filePath(QStringLiteral("listagem"))});
    if (rc != 0)
        std::printf("pdftoppm (poppler-utils) not available: no page pictures\n");

    ui::ScriptedDesktop desktop;
    const ui::ScriptedDesktop::Scope scope(desktop);
    // Queued before Execute, which shows the window modally and would otherwise have no scripted
    // answer. The cast is unchecked: the next modal dialog has to be the preview.
    desktop.queueModal([&](QDialog& w) {
        auto& preview = static_cast<quaro::TF_Preview&>(w);
        // Cleared first, so that the size set next is not overridden by a maximized state.
        preview.setWindowState(Qt::WindowNoState);
        preview.resize(1100, 800);
        QApplication::processEvents();
        preview.cbZoomChange(1);
        // Lets the events caused by the zoom change be handled before the window is grabbed.
        QApplication::processEvents();
        const QString png = QDir(out).filePath(QStringLiteral("preview.png"));
        preview.grab().save(png);
        std::printf("%s\n", qPrintable(png));
        return int(QDialog::Accepted);
    });
    quaro::TF_Preview preview;
    preview.Execute(&listing);

    // The rural property report through its window, on the module loaded as the host loads it.
    session->context().company = 1;
    quaro::CarregaModulo();
    quaro::DBSync(reinterpret_cast<std::uintptr_t>(session.get()));
    {
        // Lives in its own block so that the window is destroyed before LibExit.
        quaro::TF_RPropriedadeRural relatorio(&quaro::aplicacao());
        relatorio.q_PropriedadeRural->open();
        int layout = 0;
        for (report::Report* r : {relatorio.ppReport1, relatorio.ppReport2, relatorio.ppReport3}) {
            ++layout;
            r->beginPages();
            // One page is enough here: the count is 1, while page(0) below is indexed from zero.
            // The picture is taken before endPages.
            r->producePagesUntil(1);
            const QString png = QDir(out).filePath(QStringLiteral("propriedades-layout%1.png").arg(layout));
            report::pageImage(r->pages().page(0), 100).save(png);
            std::printf("%s\n", qPrintable(png));
            r->endPages();
        }
    }
    // The module was handed the session as a bare address, so it is shut down while the session
    // still exists.
    quaro::LibExit();
    return 0;
}
