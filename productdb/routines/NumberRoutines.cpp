// Registration number functions: quaro_mat.cnpj (check), QUARO.FORMATA_CNPJ, QUARO.FORMATA_CPF
// and QUARO.SO_NUMERO.

#include "db/sqlite/SqliteSession.h"
#include "productdb/RegistrationNumbers.h"
#include "productdb/routines/Routines.h"

namespace productdb::routines {
namespace {

using db::sqlite::SqliteSession;

QVariant textOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}  // namespace

// The alphanumeric CNPJ keeps letters in its first twelve characters, so "only the number" of a
// registration keeps the digits and the letters A-Z (upper-cased) and drops every separator;
// CPFs, numeric CNPJs and postal codes come out as their digits.
QString onlyNumber(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
        else if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                 (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            out.append(c.toUpper());
    }
    return out;
}

void registerNumberRoutines(SqliteSession& session) {
    // 'S' for a valid CNPJ (numeric or alphanumeric, with or without its mask), 'N' otherwise.
    session.createFunction(
        QStringLiteral("QUARO_MAT.CNPJ"), 1,
        [](SqliteSession&, const QVariantList& args) {
            const auto cnpj = textArg(args, 0);
            return QVariant(cnpj && numbers::isValidCnpj(*cnpj) ? QStringLiteral("S") : QStringLiteral("N"));
        },
        true);
    session.createFunction(
        QStringLiteral("QUARO.FORMATA_CNPJ"), 1,
        [](SqliteSession&, const QVariantList& args) {
            const auto cnpj = textArg(args, 0);
            return cnpj ? textOrNull(numbers::formatCnpj(*cnpj)) : QVariant();
        },
        true);
    session.createFunction(
        QStringLiteral("QUARO.FORMATA_CPF"), 1,
        [](SqliteSession&, const QVariantList& args) {
            const auto cpf = textArg(args, 0);
            return cpf ? textOrNull(numbers::formatCpf(*cpf)) : QVariant();
        },
        true);
    session.createFunction(
        QStringLiteral("QUARO.SO_NUMERO"), 1,
        [](SqliteSession&, const QVariantList& args) {
            const auto text = textArg(args, 0);
            return text ? textOrNull(onlyNumber(*text)) : QVariant();
        },
        true);
}

}  // namespace productdb::routines
