#pragma once
// The module's life inside a host: the objects it creates when loaded, the adoption of the host's
// session, the window export and the release before unloading. The C exports in Exports.cpp are
// thin wrappers over these.

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace quaro {

class TF_Erro;
class TDataModule_Library;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The module's application object: a hidden top-level window that owns the module-wide windows,
// parents modal windows and outlives LibExit until the library is unloaded.
QWidget& aplicacao();

// Module-wide references. The multi-select search dialog is not freed by LibExit: it stays
// with the application object.
extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
extern QPointer<TF_Erro> F_Erro;
extern QPointer<TDataModule_Library> DataModule_Library;

// Load-time initialisation; runs once (later calls do nothing until LibExit).
void CarregaModulo();

void DBSync(std::uintptr_t nativeHandle);
void LibExit();
// When the library is unloaded: frees what the application object still owns, if the host's
// application object is still there to run the windows' destructors.
void DescarregaModulo();

// Clock tolerance of the modal window export: 0.125 day.
inline constexpr qint64 kToleranciaRelogioSegundos = 3 * 60 * 60;
// True when the server clock is within the tolerance of the local clock (exactly 0.125 day
// passes).
bool RelogioDentroDaTolerancia(const QDateTime& servidor, const QDateTime& local);

}  // namespace quaro
