/*
 * Loads a shared library by path through the Win32 loader or dlopen and looks up its C entry once,
 * in the constructor. A failed load becomes stored text instead of an exception, and the handle's
 * deleter unloads the library.
 */
#include "CheckerLibrary.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

void* findSymbol(void* handle, const char* symbol) {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), symbol));
#else
    return dlsym(handle, symbol);
#endif
}

}  // namespace

void CheckerLibrary::Closer::operator()(void* handle) const {
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(handle));
#else
    dlclose(handle);
#endif
}

CheckerLibrary::CheckerLibrary(const std::string& path) {
#if defined(_WIN32)
    handle_.reset(LoadLibraryA(path.c_str()));
    if (!handle_) {
        error_ = "cannot load " + path;
        return;
    }
#else
    handle_.reset(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!handle_) {
        // Reading dlerror also clears it, so the text is fetched once; it may be null.
        const char* reason = dlerror();
        error_ = reason != nullptr ? reason : "cannot load " + path;
        return;
    }
#endif
    // A missing symbol leaves entry_ null while error_ stays empty.
    entry_ =
        reinterpret_cast<ConsisteInscricaoEstadualFn>(findSymbol(handle_.get(), "ConsisteInscricaoEstadual"));
}

bool CheckerLibrary::exports(const char* symbol) const {
    return handle_ && findSymbol(handle_.get(), symbol) != nullptr;
}
