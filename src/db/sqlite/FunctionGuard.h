#pragma once
// Internal to the Oracle built-ins: no C++ exception may unwind through SQLite's C code that
// called a built-in. Each one runs guarded, and what escapes it becomes the statement's error.

#include <sqlite3.h>

#include <exception>
#include <new>
#include <stdexcept>

namespace db::sqlite::oracle {

using Callback = void (*)(sqlite3_context*, int, sqlite3_value**);

template <Callback F>
void guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) noexcept {
    try {
        F(ctx, argc, argv);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::length_error&) {
        sqlite3_result_error_toobig(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (...) {
        sqlite3_result_error(ctx, "Erro interno numa função do banco de dados", -1);
    }
}

}  // namespace db::sqlite::oracle
