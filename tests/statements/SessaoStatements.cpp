// The data module's session hand-off and login, the shared data helpers and the error dialog.

#include "StatementBuilders.h"
#include "StatementCase.h"

#include "db/Query.h"

#include <gtest/gtest.h>

namespace statements {

// Builds the cases for session parameters, login blocks, small lookups and the translation of
// database errors. Statements that return data are judged by their rows or by a check function,
// while most blocks that change state are judged by an after query that reads the state back. The
// expectations rely on a fresh session for each case: one sets company 2, yet a later one still
// expects company 1. Fixtures supply the accounting rows that the last two blocks move or clear.
std::vector<StatementCase> sessionCases() {
    // The placeholder is :1, so the cases bind a parameter named "1". The function receives the
    // raw database message: SQLite's duplicate-key text yields the translation plus the column in
    // parentheses, Oracle's yields the translation alone, and an unknown message comes back
    // unchanged.
    const QString mensagemErro = QStringLiteral("select quaro.pkg_erro.mensagem_erro(:1) mensagem from dual");
    // Gives three outcomes that a caller has to tell apart: 1 for an active entity, 0 for an
    // inactive one, and no row at all for an unknown key such as 99.
    const QStringList entidadeAtiva{" select ativa ", "   from quaro_ven.entidade ",
                                    "  where id_entidade = :id_entidade "};
    // Two rows waiting in the pending table; the grava block is expected to make them appear in
    // the published one. The quoted name, dot included, is a single identifier, so the fixture
    // addresses the SQLite table directly. The closing semicolon lets another fixture be appended.
    const QString pendentes = QStringLiteral(
        "INSERT INTO \"QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND\" (ID_PENDENCIA, CODIGO_EMPRESA, DATA, CHAVE, "
        "ESPECIE, "
        "DOCUMENTO, DESCRICAO_ERRO) VALUES (1, 1, '2024-05-02 00:00:00', 9001, 'NF-E', '123', 'CONTA NAO "
        "CADASTRADA'),"
        " (2, 1, '2024-05-02 00:00:00', 9002, 'GTA', '77', 'CENTRO DE CUSTO INATIVO');");
    // An already published row, appended to the pending ones for the zera case. Without it the
    // published table would have nothing to delete from the start, and its expected count of 0
    // would prove nothing about the DELETE.
    const QString publicadas = QStringLiteral(
        "INSERT INTO \"QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO\" (ID_INCONSISTENCIA, CODIGO_EMPRESA, DATA, "
        "CHAVE, "
        "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (1, 1, '2024-05-01 00:00:00', 8001, 'NF-E', '9', "
        "'ANTIGA');");

    // In LIKE only % and _ are wildcards, so the asterisks of '*BDE*%' are literal and the prefix
    // must open the name. The delete therefore removes the three rows read by the case before it
    // and keeps HOST and X*BDE*OUTRO. The sequence name with blanks around it must still end in
    // ORA-02289, the error for a missing sequence.
    return {
        // ---- session hand-off (DBSync) and the module's own login -----------------------------------
        {.name = "DBSync_LeParametrosDoHost",
         .sql = {"select * from quaro.quaro_session where name like '*BDE*%' order by n_value"},
         .columns = {"NAME", "C_VALUE", "N_VALUE"},
         .rows = {"*BDE*USER NAME | QUARO | 1", "*BDE*LANGUAGE | 3 | 2", "*BDE*DEFAULT COMPANY | null | 3"}},
        {.name = "DBSync_ApagaSoOsParametrosDoHost",
         .sql = {"delete quaro.quaro_session where name like '*BDE*%'"},
         .exec = true,
         .affected = 3,
         .after = "select name from quaro.quaro_session order by n_value",
         .afterRows = {"HOST", "X*BDE*OUTRO"}},
        {.name = "Login_SetRoleNaoExecutaNada",
         .sql = {"SET ROLE QUARO_USER IDENTIFIED BY senha-de-teste"},
         .exec = true},
        {.name = "Login_SetNlsParameters", .sql = {"BEGIN QUARO.SET_NLS_PARAMETERS; END;"}, .exec = true},
        {.name = "Login_SetEmpresa",
         .sql = {"BEGIN QUARO.PKG_QUARO.SET_EMPRESA(:empresa); END;"},
         .params = {{"empresa", 2.0}},
         .exec = true,
         .after = "select QUARO.PKG_QUARO.Get_Empresa EMPRESA from dual",
         .afterRows = {"2"}},

        // ---- shared data helpers ---------------------------------------------------------------------
        {.name = "DataHoraServidor",
         .sql = {"SELECT SYSDATE \"Data\" FROM DUAL"},
         .columns = {"Data"},
         .check =
             [](db::Query& q) {
                 // ASSERT_EQ leaves the lambda on failure, so the fields below are read only when
                 // there is exactly one row.
                 ASSERT_EQ(q.recordCount(), 1);
                 // Checks the type as well as the value, since a date delivered as plain text
                 // would not serve as a server clock.
                 EXPECT_EQ(q.fieldByName(QStringLiteral("Data")).dataType(), db::FieldType::DateTime);
                 // SYSDATE changes with every run, so no fixed value can be expected; a valid date
                 // and time is all the case demands.
                 EXPECT_TRUE(q.fieldByName(QStringLiteral("Data")).asDateTime().isValid());
             }},
        {.name = "UsuarioBanco",
         .sql = {"select user \"USER\" from dual"},
         .user = "MSANTOS",
         .columns = {"USER"},
         .rows = {"MSANTOS"}},
        {.name = "EmpresaAtual",
         .sql = {"select QUARO.PKG_QUARO.Get_Empresa EMPRESA from dual"},
         .columns = {"EMPRESA"},
         .rows = {"1"}},
        {.name = "NomeEmpresa",
         .sql = {"select RAZAO_SOCIAL NOME from QUARO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"},
         .params = {{"empresa", 1.0}},
         .columns = {"NOME"},
         .rows = {"Frigorífico Alfa Ltda"}},
        {.name = "NomeEmpresa_EmpresaDesconhecida",
         .sql = {"select RAZAO_SOCIAL NOME from QUARO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"},
         .params = {{"empresa", 9.0}},
         .rows = {}},
        {.name = "LogotipoEmpresa",
         .sql = {"SELECT LOGOTIPO FROM QUARO_FIS.EMPRESA",
                 " WHERE CODIGO_EMPRESA = QUARO.PKG_QUARO.GET_EMPRESA"},
         .columns = {"LOGOTIPO"},
         .rows = {"blob:4"}},
        {.name = "EntidadeAtiva_Ativa",
         .sql = entidadeAtiva,
         .params = {{"id_entidade", 10.0}},
         .columns = {"ATIVA"},
         .rows = {"1"}},
        {.name = "EntidadeAtiva_Inativa",
         .sql = entidadeAtiva,
         .params = {{"id_entidade", 11.0}},
         .rows = {"0"}},
        {.name = "EntidadeAtiva_SemEntidade",
         .sql = entidadeAtiva,
         .params = {{"id_entidade", 99.0}},
         .rows = {}},
        {.name = "ProximoSequencial_SequenciaInexistente",
         .sql = {proximoSequencial(QStringLiteral(" QUARO_PEC.SQ_INEXISTENTE "))},
         .error = "ORA-02289"},

        // ---- error dialog ----------------------------------------------------------------------------
        {.name = "ErroTranslate_ChaveDuplicadaDoSQLite",
         .sql = {mensagemErro},
         .params = {{"1", "UNIQUE constraint failed: QUARO_FIN.CEP.CEP"}},
         .columns = {"MENSAGEM"},
         .rows = {"Registro já cadastrado! Já existe um registro com os mesmos dados.\n(QUARO_FIN.CEP.CEP)"}},
        {.name = "ErroTranslate_ChaveDuplicadaDoOracle",
         .sql = {mensagemErro},
         .params = {{"1", "ORA-00001: unique constraint (QUARO_FIN.PK_CEP) violated"}},
         .rows = {"Registro já cadastrado! Já existe um registro com os mesmos dados."}},
        {.name = "ErroTranslate_MensagemSemTraducao",
         .sql = {mensagemErro},
         .params = {{"1", "Falha qualquer"}},
         .rows = {"Falha qualquer"}},
        {.name = "ErroTranslate_CtbGravaInconsistenciaComoBloco",
         .sql = {"BEGIN  QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"},
         .fixture = pendentes,
         .exec = true,
         .after = "select chave, especie, descricao_erro from quaro_fis.inconsistencia_contabilizacao order "
                  "by chave",
         .afterRows = {"9001 | NF-E | CONTA NAO CADASTRADA", "9002 | GTA | CENTRO DE CUSTO INATIVO"}},
        {.name = "ErroTranslate_CtbZeraInconsistenciaComoBloco",
         .sql = {"BEGIN  QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                 "QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"},
         .fixture = pendentes + publicadas,
         .exec = true,
         .after = "select (select count(*) from quaro_fis.inconsistencia_contabil_pend) pendentes, "
                  "(select count(*) from quaro_fis.inconsistencia_contabilizacao) publicadas from dual",
         .afterRows = {"0 | 0"}},
    };
}

}  // namespace statements
