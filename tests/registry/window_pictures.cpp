// quaro-window-pictures DIR [LANGUAGE]: a picture of every window of the module as it opens, one
// file per window (DIR/<window>.png, the window's own drawing), for comparing windows before and
// after a change of their layout or in each language (1 Portuguese, 2 Spanish, 3 English: the
// session's language, handed over after the windows were built, as the host does). Under X with
// ImageMagick's `import` (run it through scripts/x11-tests) each window is also taken from the
// screen with the window manager's frame (DIR/<window>-x.png).

#include "ModuleWindows.h"
#include "db/sqlite/SqliteSession.h"
#include "module/ModuleLifecycle.h"
#include "productdb/ProductDatabase.h"
#include "registry/U_PropriedadeRural.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ScriptedDesktop.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

namespace {

// Lets the window manager frame and place the window and the window paint itself.
void espera(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

bool fotografa(QWidget& janela, const QDir& pasta, const QString& nome) {
    janela.show();
    janela.raise();
    janela.activateWindow();
    const bool naTela = QGuiApplication::platformName() == QLatin1String("xcb") &&
                        !QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty();
    espera(naTela ? 600 : 50);
    bool ok = janela.grab().save(pasta.filePath(nome + QStringLiteral(".png")));
    if (naTela) {
        // The frame may still be on its way: the picture is taken again a moment later.
        const QStringList argumentos{QStringLiteral("-frame"), QStringLiteral("-window"),
                                     QString::number(janela.winId()),
                                     pasta.filePath(nome + QStringLiteral("-x.png"))};
        bool tirada = false;
        for (int vez = 0; vez < 5 && !tirada; ++vez) {
            tirada = QProcess::execute(QStringLiteral("import"), argumentos) == 0;
            if (!tirada)
                espera(300);
        }
        ok = tirada && ok;
    }
    janela.hide();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2 || argc > 3) {
        err << "usage: quaro-window-pictures DIR [LANGUAGE]\n";
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(pasta.path());
    const int idioma = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    auto session = productdb::openProductDatabase(QStringLiteral(":memory:"));
    productdb::generateDemoData(*session, 30);
    session->context().company = 1;

    ui::ScriptedDesktop desk;
    ui::ScriptedDesktop::Scope escopo(desk);
    quaro::CarregaModulo();
    bool ok = true;
    {
        quaro::DBSync(reinterpret_cast<std::uintptr_t>(session.get()));
        // Built before the session's language changes, as the module's own windows are.
        auto janelas = registry_test::outrasJanelas();
        ui::languageDispatcher().setLanguage(idioma);
        quaro::TF_PropriedadeRural navegacao(&quaro::aplicacao());
        ok = fotografa(navegacao, pasta, navegacao.objectName()) && ok;
        for (const auto& janela : janelas) {
            const QString nome = janela->objectName().isEmpty()
                                     ? QString::fromLatin1(janela->metaObject()->className())
                                     : janela->objectName();
            ok = fotografa(*janela, pasta, nome) && ok;
        }
    }
    quaro::LibExit();
    err << (ok ? "pictures written to " : "could not write every picture to ") << pasta.path() << '\n';
    return ok ? 0 : 1;
}
