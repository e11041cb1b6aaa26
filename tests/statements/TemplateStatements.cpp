// The browse template (remembered filter criteria, permissions) and the global search dialogs:
// each caller's statement wrapped as the dialog wraps it, with a word search and a title click.

#include "StatementBuilders.h"
#include "StatementCase.h"

#include "registry/DetailStatements.h"
#include "registry/PropertyListStatements.h"
#include "registry/PropertyReportStatements.h"

namespace statements {

// The statements the windows hand to the search dialogs.
const QString kPesquisaPecuarista = QStringLiteral(
    "Select /*PRG# 3397*/ e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ \"CPF/CNPJ\"  from "
    "quaro_ven.v_entidade e, quaro_pec.pecuarista p  where e.id_entidade = p.id_entidade ");
const QString kPesquisaPecuaristaRelatorio = quaro::registry::pesquisaPecuaristasRelatorio();
// Written out here apart from the module's pesquisaEmpresas(), so that a change on either side
// shows up in the text comparison. The runs of blanks where the pieces join do not matter there.
// The quoted aliases do matter: they are the result's column names, and the dialog's WHERE and
// ORDER BY lines refer to them, accents included.
const QString kPesquisaEmpresa = QStringLiteral("SELECT codigo_empresa \"Código\",") +
                                 QStringLiteral("       razao_social \"Razão Social\"") +
                                 QStringLiteral("  FROM quaro_fis.empresa ");
// The join leaves out postal codes whose city is missing, but a row without a street still counts:
// 79000-000 is expected with a null Logradouro. The program tag is ignored when this text is
// compared with the module's, so its spacing may differ.
const QString kPesquisaCep = QStringLiteral(
    "SELECT /*PRG#3398*/ CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\",  C.DESCRICAO \"Cidade\", C.UF "
    "\"Estado\"  "
    "FROM QUARO_FIN.CEP, QUARO_FIN.CIDADE C  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE");
// The cases using this statement give no module text, so just its rows and columns are checked.
// Ordering by "UF" gives MS, MT, PA, one row for each city of the fixture.
const QString kPesquisaCidade =
    QStringLiteral("SELECT id_cidade \"Código\", descricao \"Descrição\", uf \"UF\" FROM quaro_fin.cidade");

// The search cases put the caller's statement in a sub-select, so their conditions work on its
// quoted aliases and not on table columns. The rows pin down how the comparison behaves:
// "Entidade" > '99' must find 100, 110 and 120, which a text comparison would miss because '100'
// sorts before '99'. Upper turns the stored name into FRIGORÍFICO, so a pattern typed as
// FRIGORíFICO finds nothing. A doubled apostrophe in the pattern stands for the single one in
// D'AVILA, and '%%' matches a text of any length.
std::vector<StatementCase> templateCases() {
    // Shared by three cases that differ in the session's user alone. NVL turns a missing setting
    // into 0, and 1 marks an operation as denied: the default user gets 0 | 0 | 0, CONSULTA gets 1
    // | 1 | 1, and MSANTOS gets 0 | 1 | 0, so just the update is denied.
    const QString permissoes = QStringLiteral(
        "SELECT NVL(quaro.pkg_quaro.get_NO_INSERT,0) NO_INSERT, NVL(quaro.pkg_quaro.get_NO_UPDATE,0) "
        "NO_UPDATE, "
        "NVL(quaro.pkg_quaro.get_NO_DELETE,0) NO_DELETE from DUAL");
    // Designated initialisers must follow the order in which StatementCase declares its members,
    // so rows comes before exec and user before columns. In the first case "where 1 = 0" yields no
    // row, yet the five columns must still be described, with their unquoted aliases in capitals.
    // The comment-only statements are run as commands and must succeed with zero rows affected;
    // since affected is set, that zero is really compared.
    return {
        // ---- browse template -------------------------------------------------------------------------
        {.name = "EntryGrid5_CriteriosDoFiltro",
         .sql = {"select  rpad(' ',2) conector, ", "           rpad(' ',30) campo,",
                 "           rpad(' ',15) operador,", "           rpad(' ',40) valor1,",
                 "           rpad(' ',40) valor2", "    from dual", "where 1 = 0"},
         .columns = {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"},
         .rows = {}},
        // The criteria's update object writes nothing: its three statements are comments.
        {.name = "EntryGrid5_CriteriosAlteraSemGravar",
         .sql = {"/* inserido para permitir alterar */"},
         .exec = true,
         .affected = 0},
        {.name = "EntryGrid5_CriteriosInsereSemGravar",
         .sql = {"/* inserido para permitir inserir */"},
         .exec = true,
         .affected = 0},
        {.name = "EntryGrid5_CriteriosExcluiSemGravar",
         .sql = {"/* inserido para permitir excluir */"},
         .exec = true,
         .affected = 0},
        {.name = "EntryGrid5_PermissoesDeUsuarioSemRegistro",
         .sql = {permissoes},
         .columns = {"NO_INSERT", "NO_UPDATE", "NO_DELETE"},
         .rows = {"0 | 0 | 0"}},
        {.name = "EntryGrid5_PermissoesDeUsuarioSoConsulta",
         .sql = {permissoes},
         .user = "CONSULTA",
         .rows = {"1 | 1 | 1"}},
        {.name = "EntryGrid5_PermissoesSemAlterar",
         .sql = {permissoes},
         .user = "MSANTOS",
         .rows = {"0 | 1 | 0"}},

        // ---- search dialogs --------------------------------------------------------------------------
        {.name = "PesquisaGlobal5_PecuaristaOrdenadoPeloTitulo",
         .sql = pesquisaGlobal(kPesquisaPecuarista, {}, "ORDER BY \"Nome\""),
         .module = pesquisaGlobal(quaro::registry::pesquisaPecuaristas(), {}, "ORDER BY \"Nome\""),
         .columns = {"Entidade", "Nome", "CPF/CNPJ"},
         .rows = {"100 | ANTONIO PEREIRA | 123.456.789-09", "110 | BENEDITO SILVA | 987.654.321-00",
                  "120 | CARLOS D'AVILA | 11.444.777/0001-61"}},
        {.name = "PesquisaGlobal5_PecuaristaContendoComApostrofo",
         .sql = pesquisaGlobal(kPesquisaPecuarista, "WHERE Upper(\"Nome\") LIKE '%D''AVILA%'"),
         .rows = {"120 | CARLOS D'AVILA | 11.444.777/0001-61"}},
        {.name = "PesquisaGlobal5_PecuaristaContendoVazioComOrdem",
         .sql = pesquisaGlobal(kPesquisaPecuarista, "WHERE Upper(\"CPF/CNPJ\") LIKE '%%'",
                               "ORDER BY \"Entidade\""),
         .pick = {"Entidade"},
         .rows = {"100", "110", "120"}},
        {.name = "PesquisaGlobal5_RelatorioPecuaristasComTodos",
         .sql = pesquisaGlobal(kPesquisaPecuaristaRelatorio, {}, "ORDER BY \"Nome\""),
         .columns = {"Entidade", "Nome"},
         .rows = {"0 | < Todos >", "100 | ANTONIO PEREIRA", "110 | BENEDITO SILVA", "120 | CARLOS D'AVILA"}},
        {.name = "PesquisaGlobal5_RelatorioPecuaristaPorCodigoIdentico",
         .sql = pesquisaGlobal(kPesquisaPecuaristaRelatorio, "WHERE \"Entidade\" = '110'"),
         .rows = {"110 | BENEDITO SILVA"}},
        {.name = "PesquisaGlobal5_PecuaristaCodigoMaiorComparadoComoNumero",
         .sql = pesquisaGlobal(kPesquisaPecuarista, "WHERE \"Entidade\" > '99'", "ORDER BY \"Entidade\""),
         .pick = {"Entidade"},
         .rows = {"100", "110", "120"}},
        {.name = "PesquisaGlobal5_RelatorioCodigoMaiorComparadoComoNumero",
         .sql = pesquisaGlobal(kPesquisaPecuaristaRelatorio, "WHERE \"Entidade\" > '99'",
                               "ORDER BY \"Entidade\""),
         .pick = {"Entidade"},
         .rows = {"100", "110", "120"}},
        {.name = "PesquisaGlobal5_RelatorioPecuaristaTodosMaiusculas",
         .sql = pesquisaGlobal(kPesquisaPecuaristaRelatorio, "WHERE Upper(\"Nome\") LIKE '%TODOS%'"),
         .rows = {"0 | < Todos >"}},
        {.name = "PesquisaGlobal5_EmpresaContendo",
         .sql = pesquisaGlobal(kPesquisaEmpresa, "WHERE Upper(\"Razão Social\") LIKE '%ALFA%'"),
         .module = pesquisaGlobal(quaro::registry::pesquisaEmpresas(),
                                  "WHERE Upper(\"Razão Social\") LIKE '%ALFA%'"),
         .columns = {"Código", "Razão Social"},
         .rows = {"1 | Frigorífico Alfa Ltda"}},
        {.name = "PesquisaGlobal5_EmpresaAcentoMinusculoDigitadoNaoAchaMaiusculo",
         .sql = pesquisaGlobal(kPesquisaEmpresa, "WHERE Upper(\"Razão Social\") LIKE '%FRIGORíFICO%'"),
         .rows = {}},
        {.name = "PesquisaGlobal5_EmpresaMinusculas",
         .sql = pesquisaGlobal(kPesquisaEmpresa, "WHERE Lower(\"Razão Social\") LIKE '%frigorífico%'",
                               "ORDER BY \"Código\""),
         .rows = {"1 | Frigorífico Alfa Ltda"}},
        {.name = "PesquisaGlobal5_CepIniciadoPelaCidade",
         .sql = pesquisaGlobal(kPesquisaCep, "WHERE Upper(\"Cidade\") LIKE 'CAMPO%'", "ORDER BY \"CEP\""),
         .module = pesquisaGlobal(quaro::registry::pesquisaCeps(), "WHERE Upper(\"Cidade\") LIKE 'CAMPO%'",
                                  "ORDER BY \"CEP\""),
         .columns = {"CEP", "Logradouro", "Cidade", "Estado"},
         .rows = {"79000-000 | null | CAMPO GRANDE | MS", "79002-120 | RUA DOM AQUINO | CAMPO GRANDE | MS"}},
        {.name = "PesquisaGlobal5_CepMaiorQue",
         .sql = pesquisaGlobal(kPesquisaCep, "WHERE Upper(\"CEP\") > '70000-000'", "ORDER BY \"CEP\""),
         .pick = {"CEP"},
         .rows = {"79000-000", "79002-120"}},
        {.name = "PesquisaGlobal2_CidadeContendo",
         .sql = pesquisaGlobal(kPesquisaCidade, "WHERE Upper(\"Descrição\") LIKE '%BEL%'"),
         .columns = {"Código", "Descrição", "UF"},
         .rows = {"2 | BELÉM | PA"}},
        {.name = "PesquisaGlobal2_CidadeOrdenadaPeloTitulo",
         .sql = pesquisaGlobal(kPesquisaCidade, {}, "ORDER BY \"UF\""),
         .pick = {"UF"},
         .rows = {"MS", "MT", "PA"}},
    };
}

}  // namespace statements
