/*
 * Cuts and rearranges service text by character position alone, and builds error answers with the
 * JSON writer.
 */
#include "TextHelpers.h"

#include "Json.h"

namespace net {

int UltimaPosicao(const QString& text, const QString& character) {
    if (character.isEmpty())
        return 0;
    const QChar sought = character.at(0);
    int position = 0;
    // Runs to the end so that the last match stays. The 1-based result is also the length up to
    // that character, as AteUltimaChave uses it: {"a":1}xyz gives 7.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == sought)
            position = int(i + 1);
    return position;
}

QString AteUltimaChave(const QString& text) {
    return text.left(UltimaPosicao(text, QStringLiteral("}")));
}

QString ConverteDataJSON(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    // Positions as the service writes them: YYYY-MM-DD then the time from the 11th character.
    return text.mid(8, 2) + QLatin1Char('/') + text.mid(5, 2) + QLatin1Char('/') + text.mid(0, 4) +
           text.mid(10, 9);
}

QString JSONErro(const QString& message) {
    return json::ObjectWriter().addString(QStringLiteral("Erro"), message).text();
}

}  // namespace net
