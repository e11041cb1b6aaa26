// QUARO.PKG_ERRO.MENSAGEM_ERRO: turns a raw database message (SQLite's or Oracle's wording) into
// the Portuguese message the user is shown, from the patterns of QUARO.MENSAGEM_ERRO_PADRAO.

#include "db/Errors.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ErrorMessages.h"
#include "productdb/detail/Sql.h"
#include "productdb/routines/Routines.h"

#include <QStringList>

namespace productdb {
namespace {

// What follows the pattern on its line: for SQLite's constraint messages, the table and columns.
QString detailAfter(const QString& raw, qsizetype matchEnd) {
    qsizetype lineEnd = raw.indexOf(QLatin1Char('\n'), matchEnd);
    if (lineEnd < 0)
        lineEnd = raw.size();
    QString detail = raw.mid(matchEnd, lineEnd - matchEnd).trimmed();
    while (detail.startsWith(QLatin1Char(':'))) detail = detail.mid(1).trimmed();
    return detail;
}

QString fillTemplate(const QString& message, const QString& detail) {
    static const QString placeholder = QStringLiteral("{DETALHE}");
    if (!message.contains(placeholder))
        return message;
    if (!detail.isEmpty())
        return QString(message).replace(placeholder, detail);
    // Without a detail the lines that would only carry it are left out.
    QStringList kept;
    for (const QString& line : message.split(QLatin1Char('\n')))
        if (!line.contains(placeholder))
            kept.append(line);
    return kept.join(QLatin1Char('\n'));
}

}  // namespace

std::optional<QString> translateErrorMessage(sqlite3* handle, const std::optional<QString>& raw) {
    if (!raw || raw->isEmpty())
        return std::nullopt;
    try {
        detail::Statement patterns(handle,
                                   "SELECT PADRAO, MENSAGEM FROM \"QUARO.MENSAGEM_ERRO_PADRAO\" "
                                   "ORDER BY SEQUENCIA");
        while (patterns.step()) {
            const QString pattern = patterns.text(0);
            const qsizetype at = pattern.isEmpty() ? -1 : raw->indexOf(pattern);
            if (at >= 0)
                return fillTemplate(patterns.text(1), detailAfter(*raw, at + pattern.size()));
        }
    } catch (const db::Error&) {
        // A database whose message table cannot be read still shows the raw message: the
        // translation must never hide the error it was asked about.
    }
    return raw;
}

namespace routines {

void registerErrorMessageRoutine(db::sqlite::SqliteSession& session) {
    session.createFunction(QStringLiteral("QUARO.PKG_ERRO.MENSAGEM_ERRO"), 1,
                           [](db::sqlite::SqliteSession& s, const QVariantList& args) {
                               const auto message = translateErrorMessage(s.handle(), textArg(args, 0));
                               return message ? QVariant(*message) : QVariant();
                           });
}

}  // namespace routines
}  // namespace productdb
