// Entities of the demo: producers (with the producer role and, almost always, a producer row)
// and, mixed among them, clients and carriers without the role; some entities are inactive.

#include "productdb/RegistrationNumbers.h"
#include "productdb/demo/Catalogue.h"
#include "productdb/demo/Generator.h"

#include <algorithm>

namespace productdb::demo {
namespace {

constexpr int kProducerRole = 15;  // ID_TIPO_ENTIDADE of CODIGO_TIPO_ENTIDADE 5

QString personName(Random& rng) {
    const bool female = rng.chance(0.22);
    QString name = u8(female ? rng.pick(kFemaleNames) : rng.pick(kMaleNames));
    if (rng.chance(0.35))
        name += QLatin1Char(' ') + u8(female ? rng.pick(kFemaleNames) : rng.pick(kMaleNames));
    if (rng.chance(0.4))
        name += (rng.chance(0.5) ? QStringLiteral(" DE ") : QStringLiteral(" DA ")) + u8(rng.pick(kSurnames));
    name += QLatin1Char(' ') + u8(rng.pick(kSurnames));
    if (!female && rng.chance(0.08))
        name += u8(rng.chance(0.5) ? " FILHO" : rng.chance(0.5) ? " JÚNIOR" : " NETO");
    return name;
}

QString companyName(Random& rng) {
    switch (rng.below(5)) {
        case 0:
            return u8("AGROPECUÁRIA ") + u8(rng.pick(kFarmNames)) + u8(" LTDA");
        case 1:
            return u8(rng.pick(kSurnames)) + u8(" AGROPECUÁRIA LTDA");
        case 2:
            return u8("FAZENDAS REUNIDAS ") + u8(rng.pick(kFarmNames)) + u8(" S/A");
        case 3:
            return u8("AGRO ") + u8(rng.pick(kSurnames)) + u8(" EIRELI");
        default:
            return u8(rng.pick(kSurnames)) + u8(" & ") + u8(rng.pick(kSurnames)) + u8(" PECUÁRIA LTDA");
    }
}

QString randomCpf(Random& rng) {
    QString base = rng.digits(9);
    if (base == QString(9, base.front()))
        base[0] = base.front() == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
    return numbers::formatCpf(base + numbers::cpfCheckDigits(base));
}

}  // namespace

// A valid CNPJ: numeric, or (for a few registrations made since July 2026) alphanumeric.
QString randomCnpj(Random& rng, bool alphanumeric) {
    QString root;
    for (int i = 0; i < 8; ++i) {
        if (alphanumeric && rng.chance(0.5))
            root.append(QChar(u'A' + rng.below(26)));
        else
            root.append(QChar(u'0' + rng.below(10)));
    }
    const QString base = root + QStringLiteral("000") + QChar(u'1' + rng.below(3));
    return numbers::formatCnpj(base + numbers::cnpjCheckDigits(base));
}

void writeEntities(Generator& g) {
    // Properties per producer: mostly one or two, a few large groups.
    std::vector<int> counts;
    int total = 0;
    while (total < g.size) {
        static const std::vector<int> weights = {55, 25, 12, 4, 2, 2};
        const int n = std::min(g.rng.weighted(weights) + 1, g.size - total);
        counts.push_back(n);
        total += n;
    }
    const int others = std::max(3, int(counts.size()) / 5);
    const int entities = int(counts.size()) + others;

    std::vector<int> stateWeights;
    for (const State& s : states()) stateWeights.push_back(s.weight);

    Row entity(
        g.db,
        "INSERT INTO \"QUARO_VEN.ENTIDADE\" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, ATIVA, "
        "CPF_CNPJ) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    Row role(
        g.db,
        "INSERT INTO \"QUARO_VEN.RELACIONAMENTO_ENTIDADE\" (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (?1, ?2)");
    Row producerRow(
        g.db,
        "INSERT INTO \"QUARO_PEC.PECUARISTA\" (ID_ENTIDADE, POSSUI_CNPJ, CPF_CNPJ, ID_INTEGRACAO) "
        "VALUES (?1, ?2, ?3, ?4)");
    size_t nextProducer = 0;
    int othersLeft = others;
    for (int i = 1; i <= entities; ++i) {
        // Producers and other entities interleave so that codes of both kinds mix.
        const bool producer =
            nextProducer < counts.size() && (othersLeft == 0 || g.rng.below(entities - i + 1) >= othersLeft);
        // The internal key differs from the code users type, as in the product.
        const qint64 id = 50000 + qint64(i) * 3;
        const bool company = g.rng.chance(0.15);
        const QString name = company ? companyName(g.rng) : personName(g.rng);
        const QString document = company ? randomCnpj(g.rng, g.rng.chance(0.05)) : randomCpf(g.rng);
        const bool active = !g.rng.chance(0.03);
        entity.num(id)
            .num(i)
            .text(name)
            .text(company ? "J" : "F")
            .num(active ? 1 : 0)
            .text(document)
            .insert();
        if (!producer) {
            --othersLeft;
            role.num(id).num(g.rng.chance(0.7) ? 11 : 13).insert();
            continue;
        }
        role.num(id).num(kProducerRole).insert();
        if (g.rng.chance(0.4))
            role.num(id).num(12).insert();
        // A few producers have the role but no producer row yet (their properties still list).
        if (!g.rng.chance(0.01)) {
            const bool hasCnpj = company || g.rng.chance(0.08);
            producerRow.num(id).num(hasCnpj ? 1 : 0);
            if (!company && hasCnpj)
                producerRow.text(randomCnpj(g.rng, false));  // the rural producer's own CNPJ
            else
                producerRow.null();
            if (g.rng.chance(0.2))
                producerRow.text(QStringLiteral("%1").arg(100000 + i));
            else
                producerRow.null();
            producerRow.insert();
        }
        g.producers.push_back({id, g.rng.weighted(stateWeights), counts[nextProducer], name});
        ++nextProducer;
    }
}

}  // namespace productdb::demo
