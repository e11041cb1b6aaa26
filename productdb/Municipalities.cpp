/*
 * Loads the compiled-in municipality CSV once per process and serves both name lookups and the SQL
 * fill from that single copy. The name index is built on the first lookup, which in turn loads the
 * table, and it holds addresses of the table's rows, so the table must stay in place as long as
 * the index is used. A resource that cannot be opened or parsed surfaces as db::Error.
 */
#include "productdb/Municipalities.h"

#include "db/Errors.h"
#include "productdb/detail/Sql.h"

#include <QFile>
#include <QHash>
#include <stdexcept>

namespace productdb {
namespace {

// The state code keeps towns of the same name in different states apart. Upper-casing happens here
// for both the index and the lookup, so letter case cannot matter, but accents still do.
QString key(int stateCode, const QString& name) {
    return QString::number(stateCode) + u'|' + name.toUpper();
}

const QHash<QString, const identifiers::Municipality*>& byName() {
    static const QHash<QString, const identifiers::Municipality*> index = [] {
        QHash<QString, const identifiers::Municipality*> out;
        for (const identifiers::Municipality& m : municipalityTable().rows())
            out.insert(key(m.stateCode, m.name), &m);
        return out;
    }();
    return index;
}

}  // namespace

const identifiers::MunicipalityTable& municipalityTable() {
    // A throw from this initializer leaves the static unset, so the next call tries to load again.
    static const identifiers::MunicipalityTable table = [] {
        QFile file(QStringLiteral(":/productdb/data/ibge-municipalities.csv"));
        if (!file.open(QIODevice::ReadOnly))
            throw db::Error(
                QStringLiteral("Tabela de municípios do IBGE não encontrada (%1)").arg(file.fileName()));
        try {
            return identifiers::MunicipalityTable::fromCsv(file.readAll());
        } catch (const std::runtime_error& e) {
            throw db::Error(QStringLiteral("Tabela de municípios do IBGE ilegível: ") +
                            QString::fromUtf8(e.what()));
        }
    }();
    return table;
}

const identifiers::Municipality* findMunicipality(const QString& uf, const QString& name) {
    return byName().value(key(identifiers::stateCode(uf), name), nullptr);
}

void fillMunicipalityTable(sqlite3* db) {
    detail::Statement insert(
        db,
        "INSERT INTO \"QUARO_FIN.MUNICIPIO_IBGE\" (CODIGO_MUNICIPIO_IBGE, NOME, UF, LATITUDE, "
        "LONGITUDE, CAPITAL) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    // The one prepared statement is rebound for each row; the parameter numbers follow the column
    // list above.
    for (const identifiers::Municipality& m : municipalityTable().rows()) {
        insert.bind(1, m.code);
        insert.bind(2, m.name);
        insert.bind(3, identifiers::stateLetters(m.stateCode));
        insert.bind(4, m.latitude);
        insert.bind(5, m.longitude);
        insert.bind(6, m.capital ? 1 : 0);
        insert.run();
    }
}

}  // namespace productdb
