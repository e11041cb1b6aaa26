#include "PropertyReportStatements.h"

namespace quaro::registry {

QStringList relatorioPropriedades() {
    QStringList sql{
        QStringLiteral("SELECT V.*, V.\"Distancia Asfalto\" + V.\"Distância Terra\"  \"Distancia KM\" /*PRG# "
                       "8439*/ FROM("),
        QStringLiteral("SELECT /*PRG# 8439*/ DISTINCT"),
        QStringLiteral("       'Pecuarista :   ' || DECODE(:PECUARISTA_INICIAL, 0, '< Todos >',"),
        QStringLiteral("          (SELECT EI.CODIGO_ENTIDADE || ' - ' || EI.NOME FROM QUARO_VEN.ENTIDADE EI"),
        QStringLiteral("            WHERE EI.CODIGO_ENTIDADE = :PECUARISTA_INICIAL) || ' até ' ||"),
        QStringLiteral("          DECODE(:PECUARISTA_FINAL, 0, '< Todos >',"),
        QStringLiteral(
            "            (SELECT EF.CODIGO_ENTIDADE || ' - ' || EF.NOME FROM QUARO_VEN.ENTIDADE EF"),
        QStringLiteral("              WHERE EF.CODIGO_ENTIDADE = :PECUARISTA_FINAL))) INTERVALO_PECUARISTA,"),
        QStringLiteral("       E.CODIGO_ENTIDADE || ' - ' || E.NOME PECUARISTA,"),
        QStringLiteral("       E.CODIGO_ENTIDADE,"), QStringLiteral("       E.NOME,"),
        QStringLiteral("       P.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("       P.ID_ENTIDADE \"Entidade\","),
        QStringLiteral("       P.INSCRICAO_PRODUTOR \"Inscrição Produtor\","),
        QStringLiteral("       P.DESCRICAO Nome_Propriedade,"),
        QStringLiteral(
            "       "
            "quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
            "quaro.pkg_quaro.Get_Empresa,'A') \"Distancia Asfalto\","),
        QStringLiteral(
            "       "
            "quaro_pec.pkg_propriedade_rural_distanc.DISTANCIA_PROPRIEDADE_RURAL(P.ID_PROPRIEDADE_RURAL, "
            "quaro.pkg_quaro.Get_Empresa,'T') \"Distância Terra\","),
        QStringLiteral(
            "       P.CEP \"CEP\", P.ENDERECO \"Endereço\", P.NUMERO \"Número\", P.BAIRRO \"Bairro\","),
        QStringLiteral("       P.TELEFONE \"Telefone\", P.ROTEIRO \"Roteiro\", P.OBSERVACAO \"Observação\","),
        QStringLiteral("       C.DESCRICAO \"Cidade\", C.UF \"UF\","),
        QStringLiteral("       P.ALIQUOTA_FUNRURAL, E.TIPO_ENTIDADE, PEC.POSSUI_CNPJ,"),
        // The latest history row by DATA; among rows of the same date the highest sequence, so that
        // the sub-select never returns two rows (the server refuses that).
        QStringLiteral("       (SELECT H.TIPO FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H"),
        QStringLiteral("         WHERE H.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL"),
        QStringLiteral(
            "           AND H.SEQUENCIAL_HISTORICO_BLOQUEIO = (SELECT MAX(HS.SEQUENCIAL_HISTORICO_BLOQUEIO)"),
        QStringLiteral("                 FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE HS"),
        QStringLiteral("                WHERE HS.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("                  AND HS.DATA = (SELECT MAX(HD.DATA) FROM "
                       "QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE HD"),
        QStringLiteral(
            "                                  WHERE HD.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL)))"
            " Situacao_Bloqueio,")};
    // One arg() call fills both %1 markers, so CONCHOS becomes "DECODE(P.CONCHOS, 1, 'Sim', 'Não')
    // CONCHOS," and the field keeps the column's name. A null flag, like any value other than 1,
    // reads 'Não'.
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
    // These columns go out as stored. Columns whose codes need a text, such as TIPOS_ROCADA, are
    // left to the tail; listing one here as well would give two fields of the same name inside the
    // sub-select.
    for (const char* column :
         {"NIRF", "INCRA", "AREA_PROPRIEDADE", "LATITUDE", "LONGITUDE", "MUNICIPIO_PROXIMO",
          "ACESSO_PROPRIEDADE", "CLASSIFICACAO_PRODUTOR", "PASTAGEM", "TIPOS_AGUADA", "DESTINO_MORTO_OUTROS",
          "NUMERO_CAR", "NUMERO_TITULO"})
        sql << QStringLiteral("       P.%1,").arg(QLatin1String(column));
    // DECODE falls back to its last argument for null and unknown codes, so a null
    // TIPO_ESTABELECIMENTO reads 'Confinamento'. USUARIO ends the select list without a comma. The
    // postcode and city joins are outer, so a property without a matching postcode stays in; the
    // join to PECUARISTA is inner and drops owners without a row there. For a bound of 0 the code
    // is compared with itself, which holds for every code; a null bound makes the comparison null
    // and returns no rows. With DISTINCT, Oracle requires the ORDER BY expressions to be selected,
    // so E.NOME and P.DESCRICAO must stay in the list.
    sql << QStringLiteral(
               "       DECODE(P.TIPO_ESTABELECIMENTO, 'C', 'Criação', 'Confinamento') TIPO_ESTABELECIMENTO,")
        << QStringLiteral(
               "       DECODE(P.CRIACAO_ALIMENTACAO, 'I', 'Intensivo', 'S', 'Semi-Intensivo', "
               "'Extensivo') CRIACAO_ALIMENTACAO,")
        << QStringLiteral(
               "       DECODE(P.TIPOS_ROCADA, 'M', 'Manual', 'E', 'Mecânica', 'H', 'Herbicida', "
               "'Outros') TIPOS_ROCADA,")
        << QStringLiteral(
               "       DECODE(P.DESTINO_ANIMAL_MORTO, 'C', 'Cremação', 'E', 'Enterramento', 'Outros' || "
               "' - ' || P.DESTINO_MORTO_OUTROS) DESTINO_ANIMAL_MORTO,")
        << QStringLiteral("       'Usuário: ' || TRIM(USER) USUARIO")
        << QStringLiteral("FROM QUARO_PEC.PROPRIEDADE_RURAL P,") << QStringLiteral("QUARO_FIN.CEP CEP,")
        << QStringLiteral("QUARO_FIN.CIDADE C,") << QStringLiteral("QUARO_VEN.ENTIDADE E,")
        << QStringLiteral("QUARO_PEC.PECUARISTA PEC") << QStringLiteral("WHERE P.CEP = CEP.CEP(+)")
        << QStringLiteral("AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)")
        << QStringLiteral("AND E.ID_ENTIDADE = P.ID_ENTIDADE")
        << QStringLiteral("AND E.ID_ENTIDADE = PEC.ID_ENTIDADE")
        << QStringLiteral(
               "AND E.CODIGO_ENTIDADE >= DECODE(:PECUARISTA_INICIAL,0,E.CODIGO_ENTIDADE,:PECUARISTA_INICIAL)")
        << QStringLiteral(
               "AND E.CODIGO_ENTIDADE <= DECODE(:PECUARISTA_FINAL,0,E.CODIGO_ENTIDADE,:PECUARISTA_FINAL)")
        << QStringLiteral("ORDER BY E.NOME,") << QStringLiteral("P.DESCRICAO") << QStringLiteral(") V");
    return sql;
}

QString pesquisaPecuaristasRelatorio() {
    return QStringLiteral(
        "Select /*PRG# */ codigo_entidade \"Entidade\", nome \"Nome\"  from quaro_ven.entidade , "
        "quaro_pec.pecuarista  where quaro_ven.entidade.id_entidade = quaro_pec.pecuarista.id_entidade  "
        "UNION ALL  SELECT 0 \"Pecuarista\",  '< Todos >'  from dual");
}

}  // namespace quaro::registry
