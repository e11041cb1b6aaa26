// The C exports the host calls. Each runs its steps without catching anything of its own; only
// here, at the C boundary, is an error stopped (a C++ exception must not unwind into the host) and
// kept for the host to read through UltimoErroExportacao.

#include "ExPropriedadeRural.h"
#include "ModuleLifecycle.h"
#include "db/Errors.h"

#include <QApplication>
#include <QByteArray>
#include <cstdint>

// Only these four names leave the library; exports.map keeps everything else local on ELF systems.
#if defined(_WIN32)
#define QUARO_EXPORT extern "C" __declspec(dllexport)
#else
#define QUARO_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

QByteArray& ultimoErro() {
    static QByteArray text;
    return text;
}

template <typename F>
void exporta(F&& steps) noexcept {
    ultimoErro().clear();
    try {
        steps();
    } catch (const db::Error& e) {
        ultimoErro() = e.message().toUtf8();
    } catch (const db::Abort&) {
        // A validation already told the user.
    } catch (const std::exception& e) {
        ultimoErro() = QByteArray(e.what());
        if (ultimoErro().isEmpty())
            ultimoErro() = "erro desconhecido";
    } catch (...) {
        ultimoErro() = "erro desconhecido";
    }
}

// Load-time initialisation: the host loads the module after creating its application object.
struct Carga {
    Carga() {
        if (QApplication::instance() != nullptr)
            exporta([] { quaro::CarregaModulo(); });
    }
    ~Carga() {
        exporta([] { quaro::DescarregaModulo(); });
    }
} carga;

}  // namespace

QUARO_EXPORT void DBSync(std::uintptr_t, std::uintptr_t handle, std::uintptr_t) {
    exporta([handle] { quaro::DBSync(handle); });
}

// Only the second argument is used: the modal flag (non-zero = modal).
QUARO_EXPORT void Ex_F_PropriedadeRural(std::uintptr_t, unsigned char modal) {
    exporta([modal] { quaro::Ex_F_PropriedadeRural(modal != 0); });
}

QUARO_EXPORT void LibExit() {
    exporta([] { quaro::LibExit(); });
}

// The text of the last export's error, empty after a success (UTF-8, valid until the next call).
QUARO_EXPORT const char* UltimoErroExportacao() {
    return ultimoErro().constData();
}
