// The listing of the registry's suspicious identifiers on the demo database (about 100 000
// properties), against the automatic listing of the browse window's property list of every
// producer, in the same run, each from its click until the preview paints its first page (the
// ratio the listing is held to is 1.5); and, beside it, the same two to their first laid-out page
// without the preview. The suspicious listing checks each property as it reads it and skips the
// sound ones, so it reads many more rows for its first page than the property listing.
// Usage: quaro-bench-identifiers [--size N] [--db FILE] (FILE: an existing demo database).

#include "Targets.h"
#include "base/ModuleObjects.h"
#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"
#include "forms/U_Listagem5.h"
#include "forms/U_Preview.h"
#include "module/ModuleLifecycle.h"
#include "productdb/ProductDatabase.h"
#include "registry/SuspiciousIdentifiersListing.h"
#include "registry/U_PropriedadeRural.h"
#include "report/PreviewViewer.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDesktop.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The module on the demo database with the browse window listing every producer's properties.
struct Module {
    std::unique_ptr<db::sqlite::SqliteSession> session;
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope{desktop};
    std::unique_ptr<quaro::TF_PropriedadeRural> janela;
    explicit Module(const QString& file) {
        session = productdb::openProductDatabase(file);
        session->context().company = 1;
        quaro::CarregaModulo();
        quaro::DBSync(reinterpret_cast<std::uintptr_t>(session.get()));
        janela = std::make_unique<quaro::TF_PropriedadeRural>(&quaro::aplicacao());
        janela->show();
        QApplication::processEvents();
    }
    ~Module() {
        janela.reset();
        quaro::LibExit();
    }

    // Seconds from `start` until the preview it opens paints its first page.
    double untilFirstPagePainted(const std::function<void()>& start) {
        QElapsedTimer t;
        double seconds = 0;
        struct FirstPaint : QObject {
            QElapsedTimer& timer;
            double& at;
            FirstPaint(QElapsedTimer& t, double& s) : timer(t), at(s) {}
            bool eventFilter(QObject* watched, QEvent* e) override {
                if (e->type() == QEvent::Paint && at == 0)
                    if (auto* viewer = qobject_cast<report::PreviewViewer*>(watched->parent()))
                        if (viewer->absolutePageNo() == 1)
                            at = timer.nsecsElapsed() / 1e9;
                return false;
            }
        } watch(t, seconds);
        desktop.queueModal([&](QDialog& d) {
            auto& preview = static_cast<quaro::TF_Preview&>(d);
            preview.ppViewer1->viewport()->installEventFilter(&watch);
            QApplication::setActiveWindow(&preview);
            while (seconds == 0) {
                QApplication::processEvents();
                preview.ppViewer1->viewport()->repaint();
            }
            return int(QDialog::Accepted);
        });
        t.start();
        start();
        return seconds;
    }
};

// The browse window's list of every producer, opened and printed as its grid's automatic listing.
void propertyListing(quaro::TF_PropriedadeRural& janela) {
    db::Query& lista = *janela.MainTable;
    lista.close();
    lista.setParam(QStringLiteral("ENTIDADE"), 0.0);
    lista.open();
    quaro::TF_Listagem5 listagem;
    listagem.CriaRelatorio(janela.DBGrid1);
    listagem.setTitle(janela.TituloListagem());
    listagem.Preview(&janela);
}

// Both to their first laid-out page, without the preview window.
void laidOut(quaro::TF_PropriedadeRural& janela, double& property, double& suspicious, int& read) {
    QElapsedTimer t;
    t.start();
    {
        db::Query& lista = *janela.MainTable;
        lista.close();
        lista.open();
        quaro::TF_Listagem5 listagem;
        listagem.CriaRelatorio(janela.DBGrid1);
        listagem.beginPages();
        listagem.producePagesUntil(1);
    }
    property = t.nsecsElapsed() / 1e9;
    t.restart();
    quaro::registry::IdentificadoresSuspeitos rows;
    const auto listagem = quaro::registry::criaListagemIdentificadoresSuspeitos(rows);
    listagem->beginPages();
    listagem->producePagesUntil(1);
    suspicious = t.nsecsElapsed() / 1e9;
    read = rows.propriedadesLidas();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int size = bench::sizeArgument(argc, argv, 100000);
    QTemporaryDir dir;
    QString file;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--db")
            file = QString::fromLocal8Bit(argv[i + 1]);
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("bench.db"));
        bench::buildDemoDatabase(file, size);
    }
    Module m(file);
    quaro::TF_PropriedadeRural& janela = *m.janela;
    // One run of each first, so both find the file in the cache and the module's tables read.
    m.untilFirstPagePainted([&] { propertyListing(janela); });
    m.untilFirstPagePainted([&] { quaro::registry::ImprimeIdentificadoresSuspeitos(&janela); });
    std::vector<double> property, suspicious, propertyLaid, suspiciousLaid;
    int read = 0;
    for (int i = 0; i < 5; ++i) {
        property.push_back(m.untilFirstPagePainted([&] { propertyListing(janela); }));
        suspicious.push_back(
            m.untilFirstPagePainted([&] { quaro::registry::ImprimeIdentificadoresSuspeitos(&janela); }));
        double p = 0, s = 0;
        laidOut(janela, p, s, read);
        propertyLaid.push_back(p);
        suspiciousLaid.push_back(s);
    }
    const double p = median(property), s = median(suspicious);
    std::printf(
        "first preview page: suspicious identifiers %.3f s, property listing of every producer %.3f s, "
        "ratio %.2f (target <= 1.50)\n",
        s, p, s / p);
    bench::recordTarget("suspicious identifiers listing, first page / property listing's", s / p, 1.5);
    std::printf(
        "first laid-out page, no preview: suspicious identifiers %.3f s (%d properties read and checked), "
        "property listing %.3f s, ratio %.2f\n",
        median(suspiciousLaid), read, median(propertyLaid), median(suspiciousLaid) / median(propertyLaid));
    return 0;
}
