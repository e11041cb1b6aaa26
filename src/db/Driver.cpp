/*
 * Packs fetched rows, hands out rows a driver read ahead, and looks up bound values by name.
 */
#include "Driver.h"

#include "SqlLexer.h"

namespace db {

bool Cursor::fetchPacked(PackedRow& row) {
    QVector<QVariant> values;
    if (!fetch(values))
        return false;
    row = PackedRow::pack(values);
    return true;
}

void Cursor::takeReadAhead(ReadAhead& rows, QVector<QVariant>& row) {
    row = std::move(rows.front());
    rows.pop_front();
}

void Cursor::takeReadAhead(ReadAhead& rows, PackedRow& row) {
    row = PackedRow::pack(rows.front());
    rows.pop_front();
}

const QVariant* findParam(const ParamValues& params, const QString& name) {
    for (const ParamValue& p : params)
        if (p.name == name)
            return &p.value;
    // Names are compared as written over the whole list first, so an exact match wins over an
    // earlier one that matches only when folded.
    const QString folded = foldName(name);
    for (const ParamValue& p : params)
        if (foldName(p.name) == folded)
            return &p.value;
    return nullptr;
}

}  // namespace db
