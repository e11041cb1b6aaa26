// The rural property browse window: the property list and its update statements, the producer,
// its role and the configuration, the save checks, and the blocking of a property.

#include "StatementBuilders.h"
#include "StatementCase.h"

#include "db/Query.h"
#include "registry/PropertyListStatements.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace statements {

// Builds the table of database statement cases for a rural property browse window, covering
// listing, saving, lookups, validation and blocking. Each entry pairs a statement with its bound
// values and, where it matters, a session user, then gives the expected rows, row count or error;
// many also carry the matching registry statement in the module field. Writing cases go one step
// further and name a query that reads the stored result back. The statements used by several cases
// are built first as local strings, so the cases that share one differ only in their values or
// user. The expected values all lean on the same seed data, so changing one seeded property can
// affect cases in several groups.
std::vector<StatementCase> browseCases() {
    // The listing is held as a list of text pieces, which lets the ordering case append its own
    // ORDER BY as the last pieces; the base text must therefore stay valid with that clause after
    // it. Sorting by the title "Nome" gives 103, 101, 104, 100, 102, from ESTANCIA D'AVILA to
    // SITIO RECANTO. The ENTIDADE parameter has three outcomes: 0 lists the properties of every
    // producer, 10 only those of entity 10, and null gives no rows at all.
    const QStringList listagem = quaro::registry::listagemPropriedades();
    // Update and delete find their row through OLD_ID_PROPRIEDADE_RURAL, while the insert takes
    // the new key as ID_PROPRIEDADE_RURAL. Several parameters carry the listing's column titles,
    // accents and spaces included, such as "Inscrição Produtor", so renaming a title affects these
    // bindings too. The insert case leaves "Endereço" unbound and expects null to be stored for
    // it.
    const db::UpdateSql atualizacao = quaro::registry::atualizacaoPropriedades();
    // The list's columns a case compares: key, name, city, state, distance, producer flag, block.
    const QStringList colunas{"ID_PROPRIEDADE_RURAL", "Nome",        "Cidade",           "UF",
                              "Distancia KM",         "POSSUI_CNPJ", "SITUACAO_BLOQUEIO"};
    // Reads a property straight from its table after a write, so the check does not depend on the
    // listing's joins. The text stops after the equals sign and each case appends the key, such as
    // "103". The column order here fixes the order of the values in the expected row. The update
    // case binds no owner, so the leading 12 it reads back is the entity already stored in the
    // row.
    const QString propriedade = QStringLiteral(
        "select ID_ENTIDADE, INSCRICAO_PRODUTOR, DESCRICAO, CEP, ENDERECO, BAIRRO, ALIQUOTA_FUNRURAL, "
        "CURRAL_APARTACAO, TIPO_ESTABELECIMENTO, NUMERO_MATRICULA from quaro_pec.propriedade_rural "
        "where id_propriedade_rural = ");
    // Orders by date, not by sequence: property 100 returns sequences 2, 3, 1, because entry 3 is
    // dated 20 January and entry 2 is dated 1 February. The decode treats D as unblocked and
    // everything else as blocked, so the type X of property 101 reads "Bloqueada". The description
    // comes after the table's own columns because it follows hb.* in the select.
    const QString historico = QStringLiteral(
        "SELECT /*PRG# 3397*/ hb.* ,decode(hb.tipo,'D','Desbloqueada','Bloqueada') Descricao_Tipo FROM "
        "quaro_pec.historico_bloqueio_propriedade hb WHERE hb.Id_Propriedade_Rural = :id_propriedade_rural "
        "ORDER BY "
        "hb.data desc");
    // Takes no parameter: the row is chosen by USER, the name of the database session, so the
    // cases vary only the user. The default user gets 1 and CONSULTA gets 0, but VISITANTE has no
    // employee row and gets an empty result. A caller has to handle that empty result as well as
    // the value 0.
    const QString permissao = QStringLiteral(
        "SELECT /*PRG# 3397*/ PERMITE_BLOQUEAR_PROPRIEDADE FROM quaro_rh.funcionario WHERE username = USER");
    // The property filter is needed at both levels. Without the inner one the latest date would be
    // taken over all properties, and without the outer one another property's entry with the same
    // date could slip in. For property 100 this gives D, from 1 February, while the listing shows
    // B, from the highest sequence. Nothing breaks a tie, so property 102 returns both B and D,
    // and its case compares the rows without regard to order.
    const QString verificaBloqueio = QStringLiteral(
        "SELECT /*PRG# 3397*/ TIPO FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE WHERE ID_PROPRIEDADE_RURAL "
        "= "
        ":id_propriedade_rural AND DATA = (SELECT MAX(DATA) FROM QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE "
        "WHERE "
        "ID_PROPRIEDADE_RURAL =:id_propriedade_rural)");
    // The validation is done by a database function that answers S or N; the number is passed with
    // its punctuation. 12.345.678/0001-95 gives S, and changing only the last two digits to 00
    // gives N. The quoted alias keeps "valido" in lower case, where Oracle would otherwise fold it
    // to upper case.
    const QString cnpj = QStringLiteral("select /*PRG#3397*/ quaro_mat.cnpj(:cnpj) \"valido\" from dual");
    // Only the stored number is trimmed, so the parameter must arrive without surrounding blanks:
    // 283456789 matches a value stored with a trailing blank. The count is limited to one
    // producer, giving 1 for entity 10 and 0 for entity 11 with the same number. Being a COUNT, it
    // returns a row even when nothing matches.
    const QString inscricaoEmUso = QStringLiteral(
        " SELECT COUNT(1) QTD_IE    FROM QUARO_PEC.PROPRIEDADE_RURAL                      WHERE ID_ENTIDADE  "
        "      "
        "      = :ID_ENTIDADE            AND TRIM(INSCRICAO_PRODUTOR) = :INSCRICAO_PRODUTOR ");
    // Completed by joining the entity key and then the role key as text, not by binding
    // parameters. The role is the internal key 1, which the role lookup case finds from the code
    // 5; the two must not be swapped. Entity 13 lacks that role, so its case expects no rows.
    const QString papelPecuarista =
        QStringLiteral("SELECT /*PRG# 3397*/ * FROM QUARO_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = ");

    // Designated initialisers must follow the order in which StatementCase declares its fields, or
    // the code does not compile. Expected rows join their values with " | " and write SQL null as
    // null; an empty MOTIVO also reads back as null. Each writing case counts on the original
    // data: the delete expects 4 remaining properties out of 5, although the insert before it adds
    // property 105. The refused delete lists two errors, the second being Oracle's code.
    return {
        // ---- the property list ------------------------------------------------------------------------
        {.name = "Listagem_Entidade0ListaTodosOsPecuaristas",
         .sql = listagem,
         .params = {{"ENTIDADE", 0.0}},
         .pick = colunas,
         // 101: postal code missing from the postal code table, no distance to the current plant.
         // 100: the highest sequence of its history is a block. 104: entity without producer row,
         // postal code whose city is missing.
         .rows = {"101 | FAZENDA BOA VISTA | null | null | null | 1 | X",
                  "100 | FAZENDA SANTA LUZIA | CAMPO GRANDE | MS | 15.5 | 1 | B",
                  "102 | SITIO RECANTO | BELÉM | PA | 0 | 0 | D",
                  "103 | ESTANCIA D'AVILA | null | null | null | 0 | null",
                  "104 | FAZENDA DO CLIENTE | null | null | null | null | null"}},
        {.name = "Listagem_UmPecuarista",
         .sql = listagem,
         .params = {{"ENTIDADE", 10.0}},
         .pick = {"PECUARISTA", "ID_PROPRIEDADE_RURAL", "Entidade", "Inscrição Produtor", "CEP", "Endereço",
                  "Bairro", "ALIQUOTA_FUNRURAL", "TIPO_ENTIDADE", "HABILITADO_UE", "AREA_PROPRIEDADE",
                  "NUMERO_MATRICULA"},
         .rows =
             {"ANTONIO PEREIRA | 101 | 10 | ISENTO | 99999-999 | null | SEM BAIRRO | 2 | F | 0 | null | null",
              "ANTONIO PEREIRA | 100 | 10 | 283456789  | 79002-120 | RUA DOM AQUINO | ZONA RURAL | 1.5 | F | "
              "1 | "
              "1250.5 | null"}},
        {.name = "Listagem_EntidadeNulaNaoListaNada",
         .sql = listagem,
         .params = {{"ENTIDADE", QVariant()}},
         .rows = {}},
        {.name = "Listagem_ColunasDaLinhaDePropriedade",
         .sql = listagem,
         .params = {{"ENTIDADE", 12.0}},
         .check =
             [](db::Query& q) {
                 // These 19 titles must lead the result in exactly this order. Case, accents and
                 // spaces count, as in "Distancia KM".
                 QStringList expected{"PECUARISTA",
                                      "ID_PROPRIEDADE_RURAL",
                                      "Entidade",
                                      "Inscrição Produtor",
                                      "Nome",
                                      "CEP",
                                      "Endereço",
                                      "Número",
                                      "Bairro",
                                      "Telefone",
                                      "Roteiro",
                                      "Observação",
                                      "Cidade",
                                      "UF",
                                      "Distancia KM",
                                      "ALIQUOTA_FUNRURAL",
                                      "TIPO_ENTIDADE",
                                      "POSSUI_CNPJ",
                                      "SITUACAO_BLOQUEIO"};
                 // The remaining titles come from the registry itself and must follow
                 // SITUACAO_BLOQUEIO in the same order as in the listing. A column added to the
                 // statement but not to that list makes the comparison fail.
                 expected << quaro::registry::colunasPropriedadeRestantes();
                 QStringList names;
                 // Walks the fields by position, so the names keep the order of the select and a
                 // moved column is noticed, not just a missing one.
                 for (int i = 0; i < q.fieldCount(); ++i) names << q.field(i).fieldName();
                 // EXPECT_EQ records a mismatch and carries on, so the row count below is still
                 // checked when the titles differ.
                 EXPECT_EQ(names, expected);
                 // Entity 12 owns just property 103; a join that duplicated it would give 2 here
                 // even with the right columns.
                 EXPECT_EQ(q.recordCount(), 1);
             }},
        {.name = "Listagem_OrdenadaPeloTituloDaColuna",
         .sql =
             listagem + QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"Nome\""},
         .params = {{"ENTIDADE", 0.0}},
         .pick = {"ID_PROPRIEDADE_RURAL"},
         .rows = {"103", "101", "104", "100", "102"}},
        {.name = "Grava_AlteraPropriedade",
         .sql = atualizacao.modifySql,
         .params = {{"Inscrição Produtor", "123456"},
                    {"Nome", "ESTANCIA NOVA"},
                    {"CEP", "79000-000"},
                    {"Endereço", "ESTRADA MS-040 KM 12"},
                    {"Bairro", "SEM BAIRRO"},
                    {"ALIQUOTA_FUNRURAL", 2.5},
                    {"CURRAL_APARTACAO", 1.0},
                    {"TIPO_ESTABELECIMENTO", "O"},
                    {"NUMERO_MATRICULA", "M-77"},
                    {"OLD_ID_PROPRIEDADE_RURAL", 103.0}},
         .exec = true,
         .affected = 1,
         .after = propriedade + "103",
         .afterRows = {"12 | 123456 | ESTANCIA NOVA | 79000-000 | ESTRADA MS-040 KM 12 | SEM BAIRRO | 2.5 | "
                       "1 | O | M-77"}},
        {.name = "Grava_InserePropriedade",
         .sql = atualizacao.insertSql,
         .params = {{"ID_PROPRIEDADE_RURAL", 105.0},
                    {"Entidade", 10.0},
                    {"Inscrição Produtor", "ISENTO"},
                    {"Nome", "FAZENDA NOVA"},
                    {"CEP", "66010-000"},
                    {"Bairro", "CAMPINA"},
                    {"ALIQUOTA_FUNRURAL", 1.2},
                    {"CURRAL_APARTACAO", 0.0},
                    {"TIPO_ESTABELECIMENTO", "C"},
                    {"NUMERO_MATRICULA", "M-1"}},
         .exec = true,
         .affected = 1,
         .after = propriedade + "105",
         .afterRows = {"10 | ISENTO | FAZENDA NOVA | 66010-000 | null | CAMPINA | 1.2 | 0 | C | M-1"}},
        {.name = "Exclui_PropriedadeSemDependentes",
         .sql = atualizacao.deleteSql,
         .params = {{"OLD_ID_PROPRIEDADE_RURAL", 103.0}},
         .exec = true,
         .affected = 1,
         .after = "select count(*) from quaro_pec.propriedade_rural",
         .afterRows = {"4"}},
        {.name = "Exclui_PropriedadeComDistanciasERecusadaPeloBanco",
         .sql = atualizacao.deleteSql,
         .params = {{"OLD_ID_PROPRIEDADE_RURAL", 100.0}},
         .exec = true,
         .error = "FOREIGN KEY constraint failed",
         .oracleError = "ORA-02292"},
        {.name = "Novo_ChaveDaSequencia",
         .sql = {proximoSequencial("QUARO_PEC.SQ_PROPRIEDADE_RURAL")},
         .columns = {"SEQUENCIAL"},
         .rows = {"105"}},

        // ---- producer, role and configuration ---------------------------------------------------------
        {.name = "Localiza_Entidade",
         .sql = {"SELECT /*PRG# 3397*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME FROM QUARO_VEN.ENTIDADE WHERE "
                 "CODIGO_ENTIDADE "
                 "= :ENTIDADE"},
         .module = quaro::registry::entidadePorCodigo(),
         .params = {{"ENTIDADE", 110.0}},
         .rows = {"11 | 110 | BENEDITO SILVA"}},
        {.name = "Localiza_CodigoSemEntidade",
         .sql = {"SELECT /*PRG# 3397*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME FROM QUARO_VEN.ENTIDADE WHERE "
                 "CODIGO_ENTIDADE "
                 "= :ENTIDADE"},
         .params = {{"ENTIDADE", 0.0}},
         .rows = {}},
        {.name = "Show_TipoEntidadePecuarista",
         .sql = {"SELECT /*PRG# 3397*/ ID_TIPO_ENTIDADE, DESCRICAO FROM QUARO_VEN.TIPO_ENTIDADE WHERE "
                 "CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ENTIDADE"},
         .module = quaro::registry::tipoEntidade(),
         .params = {{"CODIGO_TIPO_ENTIDADE", 5.0}},
         .rows = {"1 | Pecuarista"}},
        {.name = "Show_ConfigQuaro",
         .sql = {"SELECT /*PRG# 3397*/ CODIGO_PAIS_EMPRESA, UTILIZA_WEBSERVICE_CEP, "
                 "NOMENCLATURA_INSC_PRODUTOR FROM "
                 "QUARO.CONFIG_QUARO C"},
         .module = quaro::registry::configuracao(),
         .columns = {"CODIGO_PAIS_EMPRESA", "UTILIZA_WEBSERVICE_CEP", "NOMENCLATURA_INSC_PRODUTOR"},
         .rows = {"55 | 0 | Inscrição Rural"}},
        {.name = "Show_MascaraCnpj",
         .sql = {"select /*PRG#3398*/ mascara_cnpj, mascara_cpf from quaro.config_quaro"},
         .module = quaro::registry::mascarasDocumento(),
         .columns = {"MASCARA_CNPJ", "MASCARA_CPF"},
         .rows = {"99.999.999/9999-99;1;_ | 999.999.999-99;1;_"}},
        {.name = "Edit1Exit_PapelDePecuarista",
         .sql = {papelPecuarista + "10" + " AND ID_TIPO_ENTIDADE = " + "1"},
         .module = {quaro::registry::relacionamentoPecuarista(10, 1)},
         .rows = {"10 | 1"}},
        {.name = "Edit1Exit_EntidadeQueNaoEPecuarista",
         .sql = {papelPecuarista + "13" + " AND ID_TIPO_ENTIDADE = " + "1"},
         .rows = {}},

        // ---- save checks ------------------------------------------------------------------------------
        {.name = "ValidaCNPJ_LeConfiguracao", .sql = {leConfiguracao("VALIDAR_CNPJ_CPF")}, .rows = {"1"}},
        {.name = "ValidaCNPJ_Valido",
         .sql = {cnpj},
         .module = quaro::registry::validaCnpj(),
         .params = {{"cnpj", "12.345.678/0001-95"}},
         .columns = {"valido"},
         .rows = {"S"}},
        {.name = "ValidaCNPJ_Invalido",
         .sql = {cnpj},
         .params = {{"cnpj", "12.345.678/0001-00"}},
         .rows = {"N"}},
        {.name = "VerificaIEPecuarista_EmUsoComparadaSemBrancos",
         .sql = {inscricaoEmUso},
         .module = quaro::registry::contaInscricaoPecuarista(),
         .params = {{"ID_ENTIDADE", 10.0}, {"INSCRICAO_PRODUTOR", "283456789"}},
         .columns = {"QTD_IE"},
         .rows = {"1"}},
        {.name = "VerificaIEPecuarista_OutroPecuaristaPodeUsar",
         .sql = {inscricaoEmUso},
         .params = {{"ID_ENTIDADE", 11.0}, {"INSCRICAO_PRODUTOR", "283456789"}},
         .rows = {"0"}},

        // ---- blocking ---------------------------------------------------------------------------------
        {.name = "HistoricoBloqueio_MaisRecentePelaData",
         .sql = {historico},
         .module = quaro::registry::historicoBloqueio(),
         .params = {{"id_propriedade_rural", 100.0}},
         .columns = {"SEQUENCIAL_HISTORICO_BLOQUEIO", "DATA", "MOTIVO", "TIPO", "ID_PROPRIEDADE_RURAL",
                     "USUARIO", "DESCRICAO_TIPO"},
         .rows = {"2 | 2024-02-01 09:30:00 | REGULARIZADO | D | 100 | MSANTOS | Desbloqueada",
                  "3 | 2024-01-20 10:00:00 | RELOGIO ATRASADO | B | 100 | QUARO | Bloqueada",
                  "1 | 2024-01-10 08:00:00 | GTA VENCIDA | B | 100 | MSANTOS | Bloqueada"}},
        {.name = "HistoricoBloqueio_OutroTipoLidoComoBloqueada",
         .sql = {historico},
         .params = {{"id_propriedade_rural", 101.0}},
         .pick = {"TIPO", "DESCRICAO_TIPO"},
         .rows = {"X | Bloqueada"}},
        {.name = "HistoricoBloqueio_ListaVazia",
         .sql = {historico},
         .params = {{"id_propriedade_rural", 0.0}},
         .rows = {}},
        {.name = "Bloquear_InsereHistoricoComUsuarioDoBanco",
         .sql = {"insert into /*PRG# 3397*/ quaro_pec.historico_bloqueio_propriedade "
                 "(SEQUENCIAL_HISTORICO_BLOQUEIO, "
                 "DATA, MOTIVO, TIPO, ID_PROPRIEDADE_RURAL, USUARIO) values (:SEQUENCIAL_HISTORICO_BLOQUEIO, "
                 ":DATA, "
                 ":MOTIVO, :TIPO, :ID_PROPRIEDADE_RURAL, TRIM(USER))"},
         .module = quaro::registry::gravacaoHistoricoBloqueio().insertSql,
         .params = {{"SEQUENCIAL_HISTORICO_BLOQUEIO", 7.0},
                    {"DATA", QDateTime(QDate(2024, 7, 1), QTime(14, 30, 5))},
                    {"MOTIVO", ""},
                    {"TIPO", "B"},
                    {"ID_PROPRIEDADE_RURAL", 103.0}},
         .user = "MSANTOS",
         .exec = true,
         .affected = 1,
         .after = "select SEQUENCIAL_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, USUARIO from "
                  "quaro_pec.historico_bloqueio_propriedade where ID_PROPRIEDADE_RURAL = 103",
         .afterRows = {"7 | 2024-07-01 14:30:05 | null | B | MSANTOS"}},
        {.name = "Bloquear_ChaveDaSequencia",
         .sql = {proximoSequencial("QUARO_PEC.SQ_HIST_BLOQUEIO_PROPRIEDADE")},
         .rows = {"7"}},
        {.name = "Bloquear_PermissaoDoFuncionario",
         .sql = {permissao},
         .module = quaro::registry::permissaoBloqueio(),
         .columns = {"PERMITE_BLOQUEAR_PROPRIEDADE"},
         .rows = {"1"}},
        {.name = "Bloquear_FuncionarioSemPermissao", .sql = {permissao}, .user = "CONSULTA", .rows = {"0"}},
        {.name = "Bloquear_UsuarioSemFuncionario", .sql = {permissao}, .user = "VISITANTE", .rows = {}},
        {.name = "Bloquear_SituacaoPelaDataDifereDaListagem",
         .sql = {verificaBloqueio},
         .module = quaro::registry::verificaBloqueio(),
         .params = {{"id_propriedade_rural", 100.0}},
         .columns = {"TIPO"},
         .rows = {"D"}},
        {.name = "Bloquear_SituacaoComDuasLinhasNaMesmaData",
         .sql = {verificaBloqueio},
         .params = {{"id_propriedade_rural", 102.0}},
         .unordered = true,
         .rows = {"B", "D"}},
    };
}

}  // namespace statements
