#pragma once
// A query of a registry window: owned by the window, named as the window names it, on its statement.

#include "db/Query.h"

#include <QStringList>

namespace quaro::registry {

inline db::Query* namedQuery(QObject* dono, const char* nome, const QStringList& sql) {
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

}  // namespace quaro::registry
