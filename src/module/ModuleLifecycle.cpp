/*
 * Creates and frees the module-wide windows and the data module, and ties them to the host's
 * session. A single loaded flag guards creation: loading sets it, LibExit clears it, and DBSync
 * loads on demand before it adopts the session. Unloading runs LibExit and then releases the
 * application object that owned the windows.
 */
#include "ModuleLifecycle.h"

#include "U_Erro.h"
#include "base/U_Datamodule_Library.h"
#include "db/Connection.h"
#include "db/Formats.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"
#include "search/FilterDialogRegistration.h"
#include "ui/DatabaseWaitDialog.h"
#include "ui/ErrorRouting.h"
#include "ui/LanguageDispatcher.h"

#include <QApplication>

namespace quaro {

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
    // Deleting null does nothing, so a second release, as when unloading follows LibExit, is
    // harmless here.
    delete object;
}

}  // namespace

void CarregaModulo() {
    if (carregado())
        return;
    search::registraDialogosDeFiltro();
    QWidget& owner = aplicacao();
    F_PesquisaGlobal = new TF_PesquisaGlobal(&owner);
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(&owner);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(&owner);
    // Still owned by the application object after an earlier LibExit: that one is reused.
    if (!F_PesquisaGlobal5Report)
        F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(&owner);
    F_Erro = new TF_Erro(&owner);
    DataModule_Library = new TDataModule_Library(&owner);
    db::moduleFormats().shortDateFormat = QStringLiteral("dd/MM/yyyy");
    ui::DatabaseWaitDialog::install();
    // Set last, so a load that throws partway is tried again by the next call.
    carregado() = true;
}

void DBSync(std::uintptr_t nativeHandle) {
    // The load-time call is skipped when no QApplication exists yet, so the objects used below may
    // still have to be created.
    CarregaModulo();
    aplicacao();  // the hidden main window modal windows and the error hook rely on
    ui::setErrorHandler([](const QString& message) {
        if (F_Erro)
            F_Erro->Translate(message);
    });
    DataModule_Library->AdotaSessaoHospedeiro(reinterpret_cast<db::NativeSession*>(nativeHandle));
    // Qt's own dialogs speak the session's language only through the application's translators.
    ui::languageDispatcher().installToolkitTranslation(true);
}

void LibExit() {
    // The handler goes first because it shows errors through F_Erro, which is freed below.
    // F_PesquisaGlobal5Report is left alone for the next load to reuse.
    ui::setErrorHandler({});
    ui::languageDispatcher().installToolkitTranslation(false);
    ui::DatabaseWaitDialog::uninstall();
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    libera(F_Erro);
    libera(DataModule_Library);
    carregado() = false;
}

void DescarregaModulo() {
    if (QApplication::instance() == nullptr)
        return;
    LibExit();
    liberaAplicacao();
}

bool RelogioDentroDaTolerancia(const QDateTime& servidor, const QDateTime& local) {
    // With the server at 12:00, local times from 09:00 to 15:00 pass, both ends included, because
    // the comparisons are strict.
    const QDateTime menos = servidor.addSecs(-kToleranciaRelogioSegundos);
    const QDateTime mais = servidor.addSecs(kToleranciaRelogioSegundos);
    return !(menos > local || mais < local);
}

}  // namespace quaro
