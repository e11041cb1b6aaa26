#pragma once
// The module's life inside a host: the objects it creates when loaded, the adoption of the host's
// session, the window export and the release before unloading. The C exports in Exports.cpp are
// thin wrappers over these.

#include "base/ModuleObjects.h"

#include <QDateTime>
#include <cstdint>

namespace quaro {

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
