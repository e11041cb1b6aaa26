// The national-size postal code table: on top of the codes every city already has, codes spread
// over the cities' share of their state's range until the table holds the number asked for. Each
// city owns the prefixes of its share; on its own block the first hundred suffixes (the city-wide
// code and the first streets) and the 900s (codes the demo properties use as missing locally) stay
// free, elsewhere the suffixes 000-899 of street codes are used. Codes are picked by selection
// sampling, so every city gets exactly its quota (or all it can hold, the rest going to the next).

#include "productdb/demo/Catalogue.h"
#include "productdb/demo/Generator.h"

#include <sqlite3.h>

namespace productdb::demo {
namespace {

const std::vector<const char*> kStreetKinds = {"RUA",      "RUA",     "RUA",    "AVENIDA",
                                               "TRAVESSA", "ALAMEDA", "ESTRADA"};
const std::vector<const char*> kDistricts = {
    "CENTRO",    "JARDIM AMÉRICA", "VILA NOVA",  "SÃO FRANCISCO",    "JARDIM EUROPA", "PARQUE INDUSTRIAL",
    "BOA VISTA", "SANTA FÉ",       "VILA MARIA", "JARDIM DAS FLORES"};

QString streetName(Random& rng) {
    if (rng.chance(0.3))
        return u8(rng.pick(kStreetNames));
    const char* first = rng.chance(0.7) ? rng.pick(kMaleNames) : rng.pick(kFemaleNames);
    return u8(rng.pick(kStreetKinds)) + QLatin1Char(' ') + u8(first) + QLatin1Char(' ') +
           u8(rng.pick(kSurnames));
}

qint64 countCodes(sqlite3* db) {
    detail::Statement count(db, "SELECT COUNT(*) FROM \"QUARO_FIN.CEP\"");
    count.step();
    return count.int64(0);
}

}  // namespace

void writeMorePostalCodes(Generator& g, qint64 total, quint32 seed) {
    qint64 missing = total - countCodes(g.db);
    if (missing <= 0 || g.cities.empty())
        return;
    Random rng(quint64(seed) ^ 0xCE9C0DE5ULL);
    Row cep(g.db,
            "INSERT INTO \"QUARO_FIN.CEP\" (CEP, CODIGO_CIDADE, LOGRADOURO, BAIRRO) VALUES (?1, ?2, ?3, ?4)");
    const auto& all = states();
    qint64 citiesLeft = qint64(g.cities.size());
    for (size_t s = 0; s < all.size(); ++s) {
        const State& state = all[s];
        const int count = int(state.cities.size());
        const int span = (state.cepLast - state.cepFirst + 1) / count;
        for (int c = 0; c < count; ++c, --citiesLeft) {
            const City& city = g.cities[size_t(g.citiesOfState[s][size_t(c)])];
            const int block = city.generalCep.left(5).toInt();
            const int first = state.cepFirst + c * span;
            // Candidates: 900 suffixes on each prefix of the share, 800 on the city's block.
            qint64 candidates = qint64(span) * 900 - 100;
            qint64 need = std::min(candidates, (missing + citiesLeft - 1) / citiesLeft);
            missing -= need;
            for (int p = first; p < first + span && need > 0; ++p) {
                for (int suffix = p == block ? 100 : 0; suffix < 900 && need > 0; ++suffix, --candidates) {
                    if (rng.uniform() * double(candidates) >= double(need))
                        continue;
                    --need;
                    cep.text(QStringLiteral("%1-%2")
                                 .arg(p, 5, 10, QLatin1Char('0'))
                                 .arg(suffix, 3, 10, QLatin1Char('0')))
                        .num(city.id)
                        .text(streetName(rng))
                        .text(rng.pick(kDistricts))
                        .insert();
                }
            }
            missing += need;  // what this city could not hold goes to the next ones
        }
    }
}

}  // namespace productdb::demo
