/*
 * Turns typed filter text into the SQL text of a criterion's value. The list form splits on commas
 * and sends its items through the single-value form, which chooses the notation by column type. An
 * item that yields nothing makes the whole list yield nothing, so no partial criterion gets built.
 */
#include "FilterValueLiterals.h"

#include "SearchSql.h"
#include "db/Formats.h"

#include <QRegularExpression>

namespace quaro::search {
namespace {

// Allows a sign, one comma or point and an exponent: "12", "-1,5" and "2e3" match, "1.234,56" does
// not.
bool ehNumero(const QString& texto) {
    static const QRegularExpression numero(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    return numero.match(texto).hasMatch();
}

}  // namespace

std::optional<QDate> readFilterDate(const QString& texto) {
    return db::parseTypedDate(texto);
}

std::optional<QString> formatFilterValue(db::FieldType tipo, const QString& valor) {
    switch (tipo) {
        case db::FieldType::Text:
            return literalSql(valor);
        case db::FieldType::DateTime: {
            const std::optional<QDate> d = readFilterDate(valor);
            if (!d)
                return std::nullopt;
            return QStringLiteral("TO_DATE('") + d->toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral("', 'DD-MM-YYYY')");
        }
        default: {
            const QString numero = valor.trimmed();
            // Numbers go out unquoted with a point as decimal sign: "1,5" becomes 1.5.
            if (ehNumero(numero))
                return QString(numero).replace(QLatin1Char(','), QLatin1Char('.'));
            return literalSql(valor);
        }
    }
}

std::optional<QString> formatFilterList(db::FieldType tipo, const QString& lista) {
    QStringList itens;
    // Commas separate items here, so a decimal needs a point: "1.5, 2" gives (1.5,2).
    for (const QString& item : lista.split(QLatin1Char(','))) {
        const QString v = item.trimmed();
        if (v.isEmpty())
            continue;
        const std::optional<QString> f = formatFilterValue(tipo, v);
        if (!f)
            return std::nullopt;
        itens << *f;
    }
    return QLatin1Char('(') + itens.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace quaro::search
