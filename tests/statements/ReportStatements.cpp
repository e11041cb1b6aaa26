// The rural property report: the report query for a range of producers and the lookups of its
// parameter window.

#include "StatementBuilders.h"
#include "StatementCase.h"

namespace statements {

namespace {

// The report query as its window sets it: the outer select with the total distance around the
// inner SELECT DISTINCT of the producers' properties.
QStringList relatorioPropriedades() {
    QStringList sql{
        "SELECT V.*, V.\"Distancia Asfalto\" + V.\"Distância Terra\"  \"Distancia KM\" /*PRG# 8439*/ FROM(",
        "SELECT /*PRG# 8439*/ DISTINCT",
        "       'Pecuarista :   ' || DECODE(:PECUARISTA_INICIAL, 0, '< Todos >',",
        "          (SELECT EI.CODIGO_ENTIDADE || ' - ' || EI.NOME FROM QUARO_VEN.ENTIDADE EI",
        "            WHERE EI.CODIGO_ENTIDADE = :PECUARISTA_INICIAL) || ' até ' ||",
        "          DECODE(:PECUARISTA_FINAL, 0, '< Todos >',",
        "            (SELECT EF.CODIGO_ENTIDADE || ' - ' || EF.NOME FROM QUARO_VEN.ENTIDADE EF",
        "              WHERE EF.CODIGO_ENTIDADE = :PECUARISTA_FINAL))) INTERVALO_PECUARISTA,",
        "       E.CODIGO_ENTIDADE || ' - ' || E.NOME PECUARISTA,", "       E.CODIGO_ENTIDADE,",
        "       E.NOME,", "       P.ID_PROPRIEDADE_RURAL,", "       P.ID_ENTIDADE \"Entidade\",",
        "       P.INSCRICAO_PRODUTOR \"Inscrição Produtor\",", "       P.DESCRICAO Nome_Propriedade,",
        "       quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
        "quaro.pkg_quaro.Get_Empresa,'A') \"Distancia Asfalto\",",
        "       quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
        "quaro.pkg_quaro.Get_Empresa,'T') \"Distância Terra\",",
        "       P.CEP \"CEP\", P.ENDERECO \"Endereço\", P.NUMERO \"Número\", P.BAIRRO \"Bairro\",",
        "       P.TELEFONE \"Telefone\", P.ROTEIRO \"Roteiro\", P.OBSERVACAO \"Observação\",",
        "       C.DESCRICAO \"Cidade\", C.UF \"UF\",",
        "       P.ALIQUOTA_FUNRURAL, E.TIPO_ENTIDADE, PEC.POSSUI_CNPJ,",
        // The latest row by DATA; among rows of the same date the highest sequence, so
        // that the sub-select never returns two rows.
        "       (SELECT H.TIPO FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H",
        "         WHERE H.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL",
        "           AND H.SEQUENCIAL_HISTORICO_BLOQUEIO = (SELECT MAX(HS.SEQUENCIAL_HISTORICO_BLOQUEIO)",
        "                 FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE HS",
        "                WHERE HS.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL",
        "                  AND HS.DATA = (SELECT MAX(HD.DATA) FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE "
        "HD",
        "                                  WHERE HD.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL)))"
        " Situacao_Bloqueio,"};
    for (const char* flag : {"HABILITADO_UE",
                             "CURRAL_APARTACAO",
                             "EMBARCADOURO",
                             "CONCHOS",
                             "INSUMOS",
                             "SILOS",
                             "MAQUINAS_EQUIPAMENTO",
                             "DEJETOS",
                             "SUINOCULTURA",
                             "BRETE_CONTENTACAO",
                             "INSTALACAO_CONFINAMENTO",
                             "BALANCA",
                             "FARMACIA_VETERINARIA",
                             "FABRICA_RACAO",
                             "ESCRITORIO",
                             "COLETORES_LIXO",
                             "AVICULTURA",
                             "PECUARIA_CRIA",
                             "PECUARIA_RECRIA",
                             "PECUARIA_ENGORDA",
                             "PECUARIA_LEITE"})
        sql << QStringLiteral("       DECODE(P.%1, 1, 'Sim', 'Não') %1,").arg(QLatin1String(flag));
    for (const char* column :
         {"NIRF", "INCRA", "AREA_PROPRIEDADE", "LATITUDE", "LONGITUDE", "MUNICIPIO_PROXIMO",
          "ACESSO_PROPRIEDADE", "CLASSIFICACAO_PRODUTOR", "PASTAGEM", "TIPOS_AGUADA", "DESTINO_MORTO_OUTROS",
          "NUMERO_CAR", "NUMERO_TITULO"})
        sql << QStringLiteral("       P.%1,").arg(QLatin1String(column));
    sql << "       DECODE(P.TIPO_ESTABELECIMENTO, 'C', 'Criação', 'Confinamento') TIPO_ESTABELECIMENTO,"
        << "       DECODE(P.CRIACAO_ALIMENTACAO, 'I', 'Intensivo', 'S', 'Semi-Intensivo', 'Extensivo') "
           "CRIACAO_ALIMENTACAO,"
        << "       DECODE(P.TIPOS_ROCADA, 'M', 'Manual', 'E', 'Mecânica', 'H', 'Herbicida', 'Outros') "
           "TIPOS_ROCADA,"
        << "       DECODE(P.DESTINO_ANIMAL_MORTO, 'C', 'Cremação', 'E', 'Enterramento', 'Outros' || ' - ' || "
           "P.DESTINO_MORTO_OUTROS) DESTINO_ANIMAL_MORTO,"
        << "       'Usuário: ' || TRIM(USER) USUARIO"
        << "FROM QUARO_PEC.PROPRIEDADE_RURAL P,"
        << "QUARO_FIN.CEP CEP,"
        << "QUARO_FIN.CIDADE C,"
        << "QUARO_VEN.ENTIDADE E,"
        << "QUARO_PEC.PECUARISTA PEC"
        << "WHERE P.CEP = CEP.CEP(+)"
        << "AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)"
        << "AND E.ID_ENTIDADE = P.ID_ENTIDADE"
        << "AND E.ID_ENTIDADE = PEC.ID_ENTIDADE"
        << "AND E.CODIGO_ENTIDADE >= DECODE(:PECUARISTA_INICIAL,0,E.CODIGO_ENTIDADE,:PECUARISTA_INICIAL)"
        << "AND E.CODIGO_ENTIDADE <= DECODE(:PECUARISTA_FINAL,0,E.CODIGO_ENTIDADE,:PECUARISTA_FINAL)"
        << "ORDER BY E.NOME,"
        << "P.DESCRICAO"
        << ") V";
    return sql;
}

}  // namespace

std::vector<StatementCase> reportCases() {
    const QStringList relatorio = relatorioPropriedades();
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
