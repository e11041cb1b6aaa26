#pragma once
// Small text helpers the service clients share around their JSON answers.

#include <QString>

namespace net {

// 1-based position of the last occurrence of `character` (its first character) in `text`; 0 when
// it does not occur.
int UltimaPosicao(const QString& text, const QString& character);
// `text` up to and including its last "}"; empty when it holds none. Cuts whatever a service
// appends after the closing brace of its answer.
QString AteUltimaChave(const QString& text);
// "YYYY-MM-DD hh:mm:ss" as "DD/MM/YYYY hh:mm:ss" by character positions; empty for blank text.
// A "T" separator is carried over unchanged (and the later date reading then fails).
QString ConverteDataJSON(const QString& text);
// {"Erro":"<message>"} with the message escaped as JSON requires.
QString JSONErro(const QString& message);

}  // namespace net
