#pragma once
// The checker library opened by file name at run time, as the module opens it, with its C entry looked
// up by name. Closed when the object goes away.

#include <memory>
#include <string>

using ConsisteInscricaoEstadualFn = int (*)(const char* inscricao, const char* uf);

class CheckerLibrary {
public:
    explicit CheckerLibrary(const std::string& path);

    // Why the library could not be opened (then entry() is null); empty once it is open.
    const std::string& loadError() const { return error_; }
    ConsisteInscricaoEstadualFn entry() const { return entry_; }

    // Whether the library exports a symbol of that exact name.
    bool exports(const char* symbol) const;

private:
    struct Closer {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Closer> handle_;
    ConsisteInscricaoEstadualFn entry_ = nullptr;
    std::string error_;
};
