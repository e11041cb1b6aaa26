#pragma once
// The error message translation behind QUARO.PKG_ERRO.MENSAGEM_ERRO, for callers that hold the
// raw handle (the routine itself and tests).

#include <QString>
#include <optional>

struct sqlite3;

namespace productdb {

// The user message for a raw database message: the first pattern of QUARO.MENSAGEM_ERRO_PADRAO
// (lowest SEQUENCIA) found in the text, with {DETALHE} filled; the raw text when no pattern
// matches; nothing for nothing (null or empty text).
std::optional<QString> translateErrorMessage(sqlite3* handle, const std::optional<QString>& raw);

}  // namespace productdb
