#include "ModuleLifecycle.h"

#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "db/Connection.h"
#include "db/Formats.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"
#include "ui/ErrorRouting.h"

#include <QApplication>

namespace quaro {

QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
QPointer<TF_Erro> F_Erro;
QPointer<TDataModule_Library> DataModule_Library;

namespace {

bool& carregado() {
    static bool loaded = false;
    return loaded;
}

// Frees a module-wide object, clearing its reference first.
template <typename T>
void libera(QPointer<T>& reference) {
    T* object = reference.data();
    reference = nullptr;
    delete object;
}

}  // namespace

namespace {
QPointer<QWidget>& applicationWindow() {
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

QWidget& aplicacao() {
    QPointer<QWidget>& application = applicationWindow();
    if (!application) {
        application = new QWidget(nullptr, Qt::Window);
        application->setObjectName(QStringLiteral("ModuleApplication"));
        application->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return *application;
}

void CarregaModulo() {
    if (carregado()) return;
    QWidget& owner = aplicacao();
    F_PesquisaGlobal = new TF_PesquisaGlobal(&owner);
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(&owner);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(&owner);
    // Still owned by the application object after an earlier LibExit: that one is reused.
    if (!F_PesquisaGlobal5Report) F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(&owner);
    F_Erro = new TF_Erro(&owner);
    DataModule_Library = new TDataModule_Library(&owner);
    db::moduleFormats().shortDateFormat = QStringLiteral("dd/MM/yyyy");
    carregado() = true;
}

void DBSync(std::uintptr_t nativeHandle) {
    CarregaModulo();
    aplicacao();  // the hidden main window modal windows and the error hook rely on
    ui::setErrorHandler([](const QString& message) {
        if (F_Erro) F_Erro->Translate(message);
    });
    DataModule_Library->AdotaSessaoHospedeiro(reinterpret_cast<db::NativeSession*>(nativeHandle));
}

void LibExit() {
    ui::setErrorHandler({});
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    libera(F_Erro);
    libera(DataModule_Library);
    carregado() = false;
}

void DescarregaModulo() {
    if (QApplication::instance() == nullptr) return;
    LibExit();
    delete applicationWindow().data();
}

bool RelogioDentroDaTolerancia(const QDateTime& servidor, const QDateTime& local) {
    const QDateTime menos = servidor.addSecs(-kToleranciaRelogioSegundos);
    const QDateTime mais = servidor.addSecs(kToleranciaRelogioSegundos);
    return !(menos > local || mais < local);
}

}  // namespace quaro
