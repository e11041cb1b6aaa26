/*
 * Loads the module and turns its C exports into calls that throw. The constructor resolves the
 * entry points once, and each wrapper then calls its export and asks the module for its last
 * error. An object that was constructed therefore has its required exports, while the optional one
 * is checked on use.
 */
#include "ModuleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <stdexcept>

namespace host {

namespace {

// Fn must match the export's real signature, since the cast checks nothing. An optional export
// that is absent comes back as null.
template <typename Fn>
Fn resolve(QLibrary& library, const char* name, bool required) {
    auto fn = reinterpret_cast<Fn>(library.resolve(name));
    if (fn == nullptr && required)
        throw std::runtime_error(std::string("module export missing: ") + name);
    return fn;
}

}  // namespace

QString ModuleLibrary::defaultPath() {
    // Installed, the module and the checker library live in the package's private library folder
    // (the host's run path); in the build tree, in lib/ beside bin/.
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString installed = programs.filePath(QStringLiteral("../" QUARO_PRIVATE_LIBDIR));
    // The name has no prefix or suffix because QLibrary tries the platform's own.
    return QDir(QDir(installed).exists() ? installed : programs.filePath(QStringLiteral("../lib")))
        .filePath(QStringLiteral("propriedaderural"));
}

ModuleLibrary::ModuleLibrary(const QString& path) : library_(path) {
    if (!library_.load())
        throw std::runtime_error("cannot load module: " + library_.errorString().toStdString());
    dbSync_ = resolve<decltype(dbSync_)>(library_, "DBSync", true);
    libExit_ = resolve<decltype(libExit_)>(library_, "LibExit", true);
    lastError_ = resolve<decltype(lastError_)>(library_, "UltimoErroExportacao", true);
    exFPropriedadeRural_ = resolve<decltype(exFPropriedadeRural_)>(library_, "Ex_F_PropriedadeRural", false);
}

// Does not call libExit(), so that remains the caller's step beforehand.
ModuleLibrary::~ModuleLibrary() {
    library_.unload();
}

// Must directly follow the export it reports on; an empty message means success.
void ModuleLibrary::checkLastError(const char* exportName) {
    const QString message = QString::fromUtf8(lastError_());
    if (!message.isEmpty())
        throw std::runtime_error(std::string(exportName) + ": " + message.toStdString());
}

void ModuleLibrary::dbSync(std::uintptr_t nativeHandle) {
    dbSync_(0, nativeHandle, 0);
    checkLastError("DBSync");
}

// The null test comes first because the constructor accepts a module without this export.
void ModuleLibrary::exFPropriedadeRural(bool modal) {
    if (exFPropriedadeRural_ == nullptr)
        throw std::runtime_error("module export missing: Ex_F_PropriedadeRural");
    exFPropriedadeRural_(0, modal ? 1 : 0);
    checkLastError("Ex_F_PropriedadeRural");
}

void ModuleLibrary::libExit() {
    libExit_();
    checkLastError("LibExit");
}

}  // namespace host
