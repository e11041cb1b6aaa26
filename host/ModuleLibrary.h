#pragma once
// The module library as a host sees it: loaded by file name, its exports resolved by C name.

#include <QLibrary>
#include <QString>
#include <cstdint>

namespace host {

class ModuleLibrary {
public:
    // Loads the library; throws std::runtime_error naming what is missing.
    explicit ModuleLibrary(const QString& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Each call throws std::runtime_error with the module's message when the export failed.
    void dbSync(std::uintptr_t nativeHandle);
    void exFPropriedadeRural(bool modal);
    void libExit();
    bool hasPropertyWindow() const { return exFPropriedadeRural_ != nullptr; }

    // The module beside this program: the installed one, else the one of the build tree.
    static QString defaultPath();

private:
    void checkLastError(const char* exportName);

    QLibrary library_;
    void (*dbSync_)(std::uintptr_t, std::uintptr_t, std::uintptr_t) = nullptr;
    void (*exFPropriedadeRural_)(std::uintptr_t, unsigned char) = nullptr;
    void (*libExit_)() = nullptr;
    const char* (*lastError_)() = nullptr;
};

}  // namespace host
