// Reference rows of the demo: the group's three plants, the configuration row, entity roles,
// staff and permissions, the document catalogue, the monitoring service settings and the cattle
// purchase parameters; then the cities and postal codes of every state.

#include "db/Errors.h"
#include "productdb/MonitoringResources.h"
#include "productdb/Municipalities.h"
#include "productdb/RegistrationNumbers.h"
#include "productdb/demo/Catalogue.h"
#include "productdb/demo/Generator.h"

namespace productdb::demo {
namespace {

// Placeholder address of the monitoring service: the host or the test replaces the port (or the
// whole URL) with the service it runs. Credentials are installation settings and stay empty.
constexpr char kMonitoringUrl[] = "https://127.0.0.1:8443";

QString cnpjOf(const QString& base12) {
    return numbers::formatCnpj(base12 + numbers::cnpjCheckDigits(base12));
}

void writeCompanies(Generator& g) {
    struct Company {
        int code;
        const char* name;
        const char* fantasy;
        const char* branch;
        const char* city;
        const char* uf;
        double latitude;
        double longitude;
    };
    const Company companies[] = {
        {1, "FRIGORÍFICO QUARO LTDA", "QUARO CAMPO GRANDE", "0001", "CAMPO GRANDE", "MS", -20.4697, -54.6201},
        {2, "FRIGORÍFICO QUARO LTDA - FILIAL BARRA DO GARÇAS", "QUARO BARRA DO GARÇAS", "0002",
         "BARRA DO GARÇAS", "MT", -15.8897, -52.2566},
        {3, "FRIGORÍFICO QUARO LTDA - FILIAL SÃO LUÍS DE MONTES BELOS", "QUARO MONTES BELOS", "0003",
         "SÃO LUÍS DE MONTES BELOS", "GO", -16.5211, -50.3726},
    };
    Row row(
        g.db,
        "INSERT INTO \"QUARO_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, CIDADE, UF, "
        "LOGOTIPO) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    for (const Company& c : companies) {
        row.num(c.code).text(c.name).text(c.fantasy).text(cnpjOf(QStringLiteral("03451287") + u8(c.branch)));
        row.text(c.city).text(c.uf);
        if (c.code == 1)
            row.blob(demoLogo());
        else
            row.null();  // plants without a logo print an empty logo area
        row.insert();
        g.plants.push_back({c.code, c.latitude, c.longitude});
    }
}

void writeConfiguration(Generator& g) {
    // The CNPJ mask takes letters in the first twelve positions (alphanumeric CNPJ since 2026).
    Row(g.db,
        "INSERT INTO \"QUARO.CONFIG_QUARO\" (ID_CONFIG_QUARO, CODIGO_PAIS_EMPRESA, UTILIZA_WEBSERVICE_CEP, "
        "NOMENCLATURA_INSC_PRODUTOR, MASCARA_CNPJ, MASCARA_CPF, VALIDAR_CNPJ_CPF) "
        "VALUES (1, 55, 0, NULL, 'AA.AAA.AAA/AAAA-00;1;_', '000.000.000-00;1;_', 1)")
        .insert();
}

void writeRolesStaffAndPermissions(Generator& g) {
    Row role(g.db,
             "INSERT INTO \"QUARO_VEN.TIPO_ENTIDADE\" (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) "
             "VALUES (?1, ?2, ?3)");
    const char* roles[] = {"Cliente", "Fornecedor", "Transportador", "Funcionário", "Pecuarista"};
    for (int i = 0; i < 5; ++i) role.num(11 + i).num(i + 1).text(roles[i]).insert();

    // The demo's database user (the session default "QUARO") may block properties.
    struct Staff {
        const char* name;
        const char* user;
        int mayBlock;
    };
    const Staff staff[] = {{"ADMINISTRADOR DO SISTEMA", "QUARO", 1},
                           {"MARIA APARECIDA DOS SANTOS", "MSANTOS", 1},
                           {"JOÃO CARLOS PEREIRA", "JPEREIRA", 0},
                           {"ANA PAULA OLIVEIRA", nullptr, 0},
                           {"USUÁRIO DE CONSULTA", "CONSULTA", 0}};
    Row person(g.db,
               "INSERT INTO \"QUARO_RH.FUNCIONARIO\" (ID_FUNCIONARIO, NOME, USERNAME, "
               "PERMITE_BLOQUEAR_PROPRIEDADE) VALUES (?1, ?2, ?3, ?4)");
    int id = 1;
    for (const Staff& s : staff) {
        person.num(id++).text(s.name);
        if (s.user)
            person.text(s.user);
        else
            person.null();
        person.num(s.mayBlock).insert();
        if (s.mayBlock)
            g.staffUsers.push_back(u8(s.user));
    }
    // A read-only user: every list window of the module then refuses new, alter and delete.
    Row(g.db,
        "INSERT INTO \"QUARO.PERMISSAO_USUARIO\" (USERNAME, NO_INSERT, NO_UPDATE, NO_DELETE) "
        "VALUES ('CONSULTA', 1, 1, 1)")
        .insert();
}

void writeDocumentCatalogue(Generator& g) {
    Row type(g.db,
             "INSERT INTO \"QUARO_PEC.TIPO_DOC_PROPRIEDADE_SMGEO\" (CODIGO, DESCRICAO) VALUES (?1, ?2)");
    type.num(1).text("DOCUMENTOS DO IMÓVEL").insert();
    type.num(2).text("DOCUMENTOS AMBIENTAIS").insert();
    type.num(3).text("DOCUMENTOS DO PRODUTOR").insert();
    type.num(4).text("OUTROS").insert();  // a type without subtypes
    Row subtype(g.db,
                "INSERT INTO \"QUARO_PEC.SUBTIPO_DOC_PROPRIEDADE_SMGEO\" (CODIGO, DESCRICAO, CODIGO_TIPO) "
                "VALUES (?1, ?2, ?3)");
    for (const DocumentSubtype& s : kDocumentSubtypes) subtype.num(s.code).text(s.name).num(s.type).insert();
}

void writeMonitoringSettings(Generator& g) {
    Row api(
        g.db,
        "INSERT INTO \"QUARO_MAT.INTEGRACAO_API\" (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, DOMINIO, "
        "ID_INTEGRACAO_API_PRINCIPAL) VALUES (?1, ?2, ?3, NULL, NULL, NULL, ?4)");
    api.num(1).text("SMGEO").text(kMonitoringUrl).null().insert();
    api.num(2).text("SMGEO ARQUIVOS").text(kMonitoringUrl).num(1).insert();  // sub-API of the files
    Row resource(g.db,
                 "INSERT INTO \"QUARO_MAT.INTEGRACAO_RECURSO\" (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                 "NOME_RECURSO, STORED_PROCEDURE) VALUES (?1, ?2, ?3, ?4)");
    int id = 1;
    for (const char* name : productdb::kMonitoringResources)
        resource.num(id++)
            .num(productdb::monitoringResourceApi(name))
            .text(name)
            .text(productdb::monitoringResourcePath(name))
            .insert();
    Row parameters(
        g.db,
        "INSERT INTO \"QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO\" (CODIGO_EMPRESA, CATEGORIA_ENTRADA_CT, "
        "UNIDADE_COMPRA, UTILIZA_INTEGRACAO_NICEPLANET, NICEPLANET_CODIGO_UNIDADE, NICEPLANET_ID_API, "
        "VALIDA_CADAST_AMBIENTAL_RURAL, VALIDAR_COTA_METODO) VALUES (?1, ?2, ?3, 1, ?4, 1, 1, 'Q')");
    for (const Plant& plant : g.plants)
        parameters.num(plant.company)
            .num(10)
            .text(plant.company == 2 ? "K" : "A")
            .text(QStringLiteral("UN%1").arg(plant.company, 3, 10, QLatin1Char('0')))
            .insert();
}

}  // namespace

void writeReferenceData(Generator& g) {
    writeCompanies(g);
    writeConfiguration(g);
    writeRolesStaffAndPermissions(g);
    writeDocumentCatalogue(g);
    writeMonitoringSettings(g);
}

void writeCities(Generator& g) {
    Row city(g.db,
             "INSERT INTO \"QUARO_FIN.CIDADE\" (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
             "VALUES (?1, ?1, ?2, ?3, ?4)");
    Row cep(g.db,
            "INSERT INTO \"QUARO_FIN.CEP\" (CEP, CODIGO_CIDADE, LOGRADOURO, BAIRRO) VALUES (?1, ?2, ?3, ?4)");
    const auto& all = states();
    g.citiesOfState.assign(all.size(), {});
    qint64 id = 0;
    for (size_t s = 0; s < all.size(); ++s) {
        const State& state = all[s];
        const int count = int(state.cities.size());
        const int span = (state.cepLast - state.cepFirst + 1) / count;
        for (int c = 0; c < count; ++c) {
            City entry;
            entry.id = ++id;
            entry.state = int(s);
            // The city's real IBGE code, name and seat, from the municipality table.
            const identifiers::Municipality* real =
                findMunicipality(u8(state.uf), u8(state.cities[size_t(c)]));
            if (real == nullptr)
                throw db::Error(QStringLiteral("Município de demonstração fora da tabela do IBGE: %1/%2")
                                    .arg(u8(state.cities[size_t(c)]), u8(state.uf)));
            entry.name = real->name.toUpper();
            entry.ibge = real->code;
            entry.latitude = real->latitude;
            entry.longitude = real->longitude;
            // Each city gets a block of the state's range; its first code is the city-wide one.
            const int prefix = state.cepFirst + c * span + (c == 0 ? 0 : g.rng.below(qMax(1, span / 2)));
            const QString block = QStringLiteral("%1").arg(prefix, 5, 10, QLatin1Char('0'));
            entry.generalCep = block + QStringLiteral("-000");
            city.num(entry.id).text(entry.name).text(state.uf).num(entry.ibge).insert();
            // The city-wide code has no street (a lookup then clears the address typed before).
            cep.text(entry.generalCep).num(entry.id).null().text("CENTRO").insert();
            const int streets = c == 0 ? 6 : 2;
            for (int k = 1; k <= streets; ++k) {
                const QString code =
                    block + QStringLiteral("-%1").arg(k * 10 + g.rng.below(10), 3, 10, QLatin1Char('0'));
                cep.text(code)
                    .num(entry.id)
                    .text(g.rng.pick(kStreetNames))
                    .text(k % 2 ? "CENTRO" : "JARDIM AMÉRICA")
                    .insert();
            }
            g.citiesOfState[s].push_back(int(g.cities.size()));
            g.cities.push_back(entry);
        }
    }
}

}  // namespace productdb::demo
