#include "KeptRow.h"

#include "SqlLexer.h"

namespace db {
namespace {

constexpr QLatin1String kOld("OLD_");

// Values as a re-read gives them back: equal, both null, or the same number (a key may come
// back as an integer where it was kept as a floating-point number).
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a == b)
        return true;
    bool numberA = false, numberB = false;
    const double x = a.toDouble(&numberA), y = b.toDouble(&numberB);
    return numberA && numberB && x == y;
}

QStringList oldParameters(const QString& statement) {
    QStringList fields;
    for (const QString& name : parameterNames(statement))
        if (name.size() > kOld.size() && name.startsWith(kOld, Qt::CaseInsensitive))
            fields << name.mid(kOld.size());
    return fields;
}

// The part of a statement after its last top-level WHERE (the whole text when it has none).
QString whereClause(const QString& statement) {
    qsizetype at = -1;
    int depth = 0;
    for (const Token& t : tokenizeSql(statement)) {
        if (t.kind == TokenKind::Symbol && t.text == QLatin1String("("))
            ++depth;
        else if (t.kind == TokenKind::Symbol && t.text == QLatin1String(")"))
            --depth;
        else if (depth == 0 && t.kind == TokenKind::Identifier &&
                 t.text.compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0)
            at = t.offset;
    }
    return at < 0 ? statement : statement.mid(at);
}

}  // namespace

QStringList keyFieldsOf(const UpdateSql& statements) {
    QStringList fields = oldParameters(statements.deleteSql.join(QLatin1Char('\n')));
    if (fields.isEmpty())
        fields = oldParameters(whereClause(statements.modifySql.join(QLatin1Char('\n'))));
    return fields;
}

bool KeptRow::sameList(const QString& otherStatement, const QVector<QVariant>& otherParams) const {
    if (otherStatement != statement || otherParams.size() != params.size())
        return false;
    for (qsizetype i = 0; i < params.size(); ++i)
        if (!sameValue(params[i], otherParams[i]))
            return false;
    return true;
}

bool KeptRow::sameRecord(const QVector<QVariant>& values) const {
    if (values.size() != keyValues.size())
        return false;
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!sameValue(values[i], keyValues[i]))
            return false;
    return true;
}

}  // namespace db
