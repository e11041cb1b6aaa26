/*
 * Writes filter input as SQL values, one at a time or as a parenthesised list. The column type
 * selects a quoted text, a TO_DATE call or a bare number, and the list reuses that choice for its
 * items. A date that cannot be read gives an empty optional, which callers must test before using
 * the result.
 */
#include "FiltroValores.h"

#include "SearchSql.h"
#include "db/Formats.h"

#include <QRegularExpression>

namespace quaro::search {
namespace {

// The anchors make the whole text count: ",5" and "3." are numbers, "3 kg" is not.
bool ehNumero(const QString& texto) {
    static const QRegularExpression numero(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    return numero.match(texto).hasMatch();
}

}  // namespace

std::optional<QDate> leData(const QString& texto) {
    return db::parseTypedDate(texto);
}

std::optional<QString> formataValor(db::FieldType tipo, const QString& valor) {
    switch (tipo) {
        case db::FieldType::Text:
            return literalSql(valor);
        case db::FieldType::DateTime: {
            const std::optional<QDate> d = leData(valor);
            if (!d)
                return std::nullopt;
            return QStringLiteral("TO_DATE('") + d->toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral("', 'DD-MM-YYYY')");
        }
        default: {
            const QString numero = valor.trimmed();
            // The comma is replaced only once the text is known to be a number; other text keeps
            // its commas inside the literal.
            if (ehNumero(numero))
                return QString(numero).replace(QLatin1Char(','), QLatin1Char('.'));
            return literalSql(valor);
        }
    }
}

std::optional<QString> formataLista(db::FieldType tipo, const QString& lista) {
    QStringList itens;
    for (const QString& item : lista.split(QLatin1Char(','))) {
        const QString v = item.trimmed();
        // Blank items are dropped, so "10,,20" gives (10,20).
        if (v.isEmpty())
            continue;
        const std::optional<QString> f = formataValor(tipo, v);
        if (!f)
            return std::nullopt;
        itens << *f;
    }
    return QLatin1Char('(') + itens.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace quaro::search
