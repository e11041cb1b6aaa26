// The rural property report: the report query for a range of producers and the lookups of its
// parameter window.

#include "StatementBuilders.h"
#include "StatementCase.h"

#include "registry/PropertyReportStatements.h"

namespace statements {

// Pins what the rural property report must return, as data: each entry pairs a statement with the
// values bound to it, the columns picked and the rows expected in order. The first five entries
// run one shared report text with different producer ranges, so a change to that query shows up in
// all of them. The last two run the code-to-name lookup, once with a code that has an entity and
// once with one that has none, where no row at all is the expected answer.
std::vector<StatementCase> reportCases() {
    const QStringList relatorio = quaro::registry::relatorioPropriedades();
    // The expected rows of the first case give their values in this order, so moving a name here
    // means moving a value in each of those rows. The kilometre column is the sum of the two
    // before it: 10 and 5.5 give 15.5, 0 and 0 give 0, and two nulls stay null.
    const QStringList colunas{"PECUARISTA",
                              "ID_PROPRIEDADE_RURAL",
                              "Cidade",
                              "Distancia Asfalto",
                              "Distância Terra",
                              "Distancia KM",
                              "SITUACAO_BLOQUEIO",
                              "HABILITADO_UE",
                              "TIPO_ESTABELECIMENTO",
                              "CRIACAO_ALIMENTACAO",
                              "TIPOS_ROCADA",
                              "DESTINO_ANIMAL_MORTO",
                              "USUARIO"};
    return {
        {.name = "Relatorio_TodosOsPecuaristas",
         .sql = relatorio,
         .params = {{"PECUARISTA_INICIAL", 0.0}, {"PECUARISTA_FINAL", 0.0}},
         .user = "MSANTOS",
         .pick = colunas,
         // 100: the latest history row by date is the unblock; 102: two rows of the same date, the
         // higher sequence counts. 104 is not listed: its entity is not a producer.
         .rows =
             {"100 - ANTONIO PEREIRA | 101 | null | null | null | null | X | Não | Confinamento | Extensivo "
              "| "
              "Manual | Cremação | Usuário: MSANTOS",
              "100 - ANTONIO PEREIRA | 100 | CAMPO GRANDE | 10 | 5.5 | 15.5 | D | Sim | Criação | "
              "Semi-Intensivo | "
              "Herbicida | Outros - COMPOSTAGEM | Usuário: MSANTOS",
              "110 - BENEDITO SILVA | 102 | BELÉM | 0 | 0 | 0 | D | Não | Criação | Intensivo | Mecânica | "
              "Enterramento | Usuário: MSANTOS",
              "120 - CARLOS D'AVILA | 103 | null | null | null | null | null | Não | Criação | Intensivo | "
              "Manual | "
              "Cremação | Usuário: MSANTOS"}},
        {.name = "Relatorio_IntervaloTodos",
         .sql = relatorio,
         .params = {{"PECUARISTA_INICIAL", 0.0}, {"PECUARISTA_FINAL", 0.0}},
         .pick = {"INTERVALO_PECUARISTA"},
         .rows = {"Pecuarista :   < Todos >", "Pecuarista :   < Todos >", "Pecuarista :   < Todos >",
                  "Pecuarista :   < Todos >"}},
        {.name = "Relatorio_InicialZeroAteUmPecuarista",
         .sql = relatorio,
         .params = {{"PECUARISTA_INICIAL", 0.0}, {"PECUARISTA_FINAL", 110.0}},
         .pick = {"INTERVALO_PECUARISTA", "ID_PROPRIEDADE_RURAL"},
         .rows = {"Pecuarista :   < Todos > | 101", "Pecuarista :   < Todos > | 100",
                  "Pecuarista :   < Todos > | 102"}},
        {.name = "Relatorio_IntervaloDePecuaristas",
         .sql = relatorio,
         .params = {{"PECUARISTA_INICIAL", 110.0}, {"PECUARISTA_FINAL", 120.0}},
         .pick = {"INTERVALO_PECUARISTA", "ID_PROPRIEDADE_RURAL"},
         .rows = {"Pecuarista :   110 - BENEDITO SILVA até 120 - CARLOS D'AVILA | 102",
                  "Pecuarista :   110 - BENEDITO SILVA até 120 - CARLOS D'AVILA | 103"}},
        {.name = "Relatorio_UmSoPecuarista",
         .sql = relatorio,
         .params = {{"PECUARISTA_INICIAL", 100.0}, {"PECUARISTA_FINAL", 100.0}},
         .pick = {"ID_PROPRIEDADE_RURAL", "Nome_Propriedade", "Inscrição Produtor", "AREA_PROPRIEDADE",
                  "NIRF"},
         .rows = {"101 | FAZENDA BOA VISTA | ISENTO | null | null",
                  "100 | FAZENDA SANTA LUZIA | 283456789  | 1250.5 | NIRF-1"}},
        {.name = "Relatorio_NomeDoPecuaristaPeloBuscaCampo",
         .sql = buscaCampo("QUARO_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE"),
         .params = {{"1", "130"}},
         .rows = {"DISTRIBUIDORA ZETA"}},
        {.name = "Relatorio_CodigoSemEntidadePeloBuscaCampo",
         .sql = buscaCampo("QUARO_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE"),
         .params = {{"1", "999"}},
         .rows = {}},
    };
}

}  // namespace statements
