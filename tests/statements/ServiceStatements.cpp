// The monitoring service client (configuration, resources, integration log, producer and
// property lookups), the postal code lookup and registry, and the accounting inconsistency window.

#include "StatementBuilders.h"
#include "StatementCase.h"

#include "db/Query.h"
#include "monitoring/PriorityRequestStatements.h"

#include <gtest/gtest.h>

namespace statements {

// Builds tables of StatementCase values that pair a SQL text with its bind values and the result
// expected from it. Reading cases list the expected rows as text, with the columns joined by " | "
// and null spelled out. Writing cases set exec and mostly pair an after query with afterRows, so
// the effect is judged by reading the tables back. Statements used by several cases sit in local
// constants at the top of each function, so those cases differ only in parameters, fixture or
// appended clauses. Designated initializers must follow the member order of StatementCase, and
// members left out take their defaults.
std::vector<StatementCase> monitoringCases() {
    // Finds a resource by name, but only under the configured service. NVL compares the main API
    // of the resource's API, or the API's own key when it has no main one, so a resource of API 11
    // whose main API is 10 passes when the parameter holds 10. MIN without GROUP BY yields exactly
    // one row, so the join to P cannot multiply resources; with no parameter stored it yields null
    // and nothing matches. UPPER on both sides lets PROPRIEDADE find "Propriedade".
    const QString buscaRecurso = QStringLiteral(
        "SELECT R.ID_INTEGRACAO_RECURSO,        A.ID_INTEGRACAO_API,        R.NOME_RECURSO,        "
        "R.STORED_PROCEDURE   FROM QUARO_MAT.INTEGRACAO_RECURSO R,        QUARO_MAT.INTEGRACAO_API A,        "
        "(SELECT MIN(P.NICEPLANET_ID_API) NICEPLANET_ID_API           FROM "
        "QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO P) P  "
        "WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API    AND NVL(A.ID_INTEGRACAO_API_PRINCIPAL, "
        "A.ID_INTEGRACAO_API) = P.NICEPLANET_ID_API    AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)");
    // Shared head of the configuration query, kept without a WHERE so that each case can add its
    // own filter. The + operator builds a new list, so this one stays unchanged between cases. The
    // url column is renamed host, and the order host, usuario, senha, dominio fixes the order of
    // the values in the expected rows: filtering by key 11 gives an address followed by three
    // nulls, while filtering by name gives user and domain as well.
    const QStringList configuracao{" SELECT i.url host  ", "       ,i.usuario ", "       ,i.senha ",
                                   "       ,i.dominio ", "   FROM quaro_mat.integracao_api i "};
    // Picks the rancher's document first and falls back to the entity's through nvl, strips it to
    // digits and formats it again. The limit is "greater than 14" because a masked CPF such as
    // 123.456.789-09 is exactly 14 characters long, while a masked CNPJ such as 12.345.678/0001-95
    // has 18. The joins require the order's owner, the property's entity and the rancher to be the
    // same entity, so an order of another owner returns no row even when the property exists.
    const QStringList cpf{
        " Select case when length(nvl(pe.cpf_cnpj,e.cpf_cnpj)) > 14 then "
        "quaro.formata_cnpj(quaro.so_numero(nvl(pe.cpf_cnpj,e.cpf_cnpj))) ",
        "     else quaro.formata_cpf(quaro.so_numero(nvl(pe.cpf_cnpj,e.cpf_cnpj))) end cpf ",
        "  from quaro_pec.ordem_compra_gado o,                    ",
        "       quaro_ven.entidade e ,                            ",
        "       quaro_pec.propriedade_rural p ,                   ",
        "       quaro_pec.pecuarista pe                           ",
        " where e.id_entidade = p.id_entidade                     ",
        "   and o.id_entidade_proprietario = e.id_entidade        ",
        "   and pe.id_entidade = p.id_entidade                    ",
        "   and p.numero_car  = :numero_car                       ",
        "   and o.id_ordem_compra_gado = :id_ordem_compra_gado    "};
    // The first branch reaches the rancher through the owner of the order, the second through the
    // entity of the property. The expected rows follow the branch order, PEC-11 for order 700 and
    // then PEC-10 for property 100, so swapping the branches would break that case. UNION ALL
    // removes no duplicates: if both paths lead to one rancher, the identifier comes back twice.
    // Each branch has its own parameter, and a key that matches nothing, such as order 0, empties
    // only its own branch.
    const QStringList pecuaristaOffline{" SELECT P.ID_INTEGRACAO ",
                                        "   FROM QUARO_PEC.ORDEM_COMPRA_GADO OC, ",
                                        "        QUARO_PEC.PECUARISTA P ",
                                        "  WHERE P.ID_INTEGRACAO IS NOT NULL ",
                                        "    AND P.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO ",
                                        "    AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO ",
                                        "  UNION ALL ",
                                        " SELECT P.ID_INTEGRACAO ",
                                        "   FROM QUARO_PEC.PROPRIEDADE_RURAL PR, ",
                                        "        QUARO_PEC.PECUARISTA P ",
                                        "  WHERE P.ID_INTEGRACAO IS NOT NULL ",
                                        "    AND P.ID_ENTIDADE = PR.ID_ENTIDADE ",
                                        "    AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL  "};
    // Same two-branch shape for properties: the one on the order first, then the one given by key.
    // Only a missing CODIGO_FAZENDA_INTEGRACAO drops a row; the link column may be null, as in
    // "FAZ-102 | null" for order 701, which comes before "FAZ-100 | VIN-100" for property 100.
    // Both branches must select the same number of columns in the same order, and the result takes
    // its column names from the first one, hence the alias ID_INTEGRACAO.
    const QStringList propriedadeOffline{" SELECT PR.CODIGO_FAZENDA_INTEGRACAO ID_INTEGRACAO, ",
                                         "        PR.ID_INTEGRACAO_VINCULO ",
                                         "   FROM QUARO_PEC.ORDEM_COMPRA_GADO OC, ",
                                         "        QUARO_PEC.PROPRIEDADE_RURAL PR ",
                                         "  WHERE PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL ",
                                         "    AND PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL ",
                                         "    AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO ",
                                         "  UNION ALL ",
                                         " SELECT PR.CODIGO_FAZENDA_INTEGRACAO ID_INTEGRACAO, ",
                                         "        PR.ID_INTEGRACAO_VINCULO ",
                                         "   FROM QUARO_PEC.PROPRIEDADE_RURAL PR ",
                                         "  WHERE PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL ",
                                         "    AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL    "};
    // Resource names are given in a different case from the stored one where the lookup has to
    // ignore case. The log block has no user parameter, yet its row is expected to start with
    // MSANTOS, the value set in user, so the name has to come from the session. The empty
    // p_mensagemRetorno is expected back as null, following Oracle's rule that an empty string is
    // null. In the last case the fixture also stores property 102 under key 27, which proves the
    // filter on 26: only 100 and 101 may return.
    return {
        {.name = "BuscarRecurso_SubApiDoServicoSemDiferencaDeCaixa",
         .sql = {buscaRecurso},
         .params = {{"NOME_RECURSO", "PROPRIEDADE"}},
         .columns = {"ID_INTEGRACAO_RECURSO", "ID_INTEGRACAO_API", "NOME_RECURSO", "STORED_PROCEDURE"},
         .rows = {"2 | 11 | Propriedade | /api/propriedade"}},
        {.name = "BuscarRecurso_ApiPrincipal",
         .sql = {buscaRecurso},
         .params = {{"NOME_RECURSO", "autenticacao"}},
         .rows = {"1 | 10 | autenticacao | /api/autenticacao"}},
        {.name = "BuscarRecurso_NaoParametrizado",
         .sql = {buscaRecurso},
         .params = {{"NOME_RECURSO", "vinculos"}},
         .rows = {}},
        {.name = "BuscarRecurso_ServicoConfigurado",
         .sql = {" SELECT a.id_integracao_api ", "   FROM QUARO_MAT.INTEGRACAO_API A ",
                 "  WHERE Upper(A.NOME) = 'SMGEO'"},
         .rows = {"10"}},
        {.name = "CarregarConfiguracao_PelaChave",
         .sql = configuracao + QStringList{"  WHERE id_integracao_api = :id_integracao_api"},
         .params = {{"id_integracao_api", 11.0}},
         .columns = {"HOST", "USUARIO", "SENHA", "DOMINIO"},
         .rows = {"https://127.0.0.1:8444 | null | null | null"}},
        {.name = "CarregarConfiguracao_Smgeo",
         .sql = configuracao + QStringList{"  WHERE nome = 'SMGEO' "},
         .rows = {"https://127.0.0.1:8443 | integracao | null | frigorifico"}},
        {.name = "GravarLog_BlocoDoLogDeIntegracao",
         .sql = {"begin", "  quaro_mat.pkg_integracao_log.inserir_log(:p_id_integracao_recurso,",
                 "                                           :p_identificador,",
                 "                                           :p_chave,",
                 "                                           :p_situacao,",
                 "                                           :p_jsonEnvio,",
                 "                                           :p_jsonRetorno,",
                 "                                           :p_mensagemRetorno,",
                 "                                           :p_resolve_pendencia,",
                 "                                           :p_id_bravennaapi_contingencia);", "end;"},
         .params = {{"p_id_integracao_recurso", 2.0},
                    {"p_identificador", "Ordem Compra Gado - 700"},
                    {"p_chave", "OC 700"},
                    {"p_situacao", "Executada"},
                    {"p_jsonEnvio", "{\"car\":\"MS-5002704-AAAA\"}"},
                    {"p_jsonRetorno", "[{\"id\":\"FAZ-100\",\"status\":\"Ativa\"}]"},
                    {"p_mensagemRetorno", ""},
                    {"p_resolve_pendencia", 0},
                    {"p_id_bravennaapi_contingencia", 0}},
         .user = "MSANTOS",
         .exec = true,
         .after =
             "select USUARIO, ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, "
             "JSON_RETORNO, "
             "MENSAGEM_RETORNO, RESOLVE_PENDENCIA, ID_BRAVENNAAPI_CONTINGENCIA from quaro_mat.integracao_log",
         .afterRows =
             {"MSANTOS | 2 | Ordem Compra Gado - 700 | OC 700 | Executada | {\"car\":\"MS-5002704-AAAA\"} | "
              "[{\"id\":\"FAZ-100\",\"status\":\"Ativa\"}] | null | 0 | 0"}},
        {.name = "ListarPropriedade_CpfDoPecuarista",
         .sql = cpf,
         .params = {{"numero_car", "MS-5002704-AAAA"}, {"id_ordem_compra_gado", 702.0}},
         .columns = {"CPF"},
         .rows = {"123.456.789-09"}},
        {.name = "ListarPropriedade_CnpjDoPecuaristaVenceODaEntidade",
         .sql = cpf,
         .params = {{"numero_car", "PA-1501402-CCCC"}, {"id_ordem_compra_gado", 703.0}},
         .rows = {"12.345.678/0001-95"}},
        // The statement tells a CNPJ from a CPF by the length of the stored text: a CNPJ stored
        // without its mask has 14 characters and goes to the CPF formatting, which leaves it as it is.
        {.name = "ListarPropriedade_CnpjSemMascaraVaiParaAFormatacaoDeCpf",
         .sql = cpf,
         .params = {{"numero_car", "PA-1501402-CCCC"}, {"id_ordem_compra_gado", 703.0}},
         .fixture = "UPDATE \"QUARO_PEC.PECUARISTA\" SET CPF_CNPJ = '12345678000195' WHERE ID_ENTIDADE = 11;",
         .rows = {"12345678000195"}},
        {.name = "ListarPropriedade_OrdemDeOutroProprietario",
         .sql = cpf,
         .params = {{"numero_car", "MS-5002704-AAAA"}, {"id_ordem_compra_gado", 700.0}},
         .rows = {}},
        {.name = "ListarPecuaristaOffline_DonoDaOrdemAntesDoProdutor",
         .sql = pecuaristaOffline,
         .params = {{"ID_ORDEM_COMPRA_GADO", 700.0}, {"ID_PROPRIEDADE_RURAL", 100.0}},
         .columns = {"ID_INTEGRACAO"},
         .rows = {"PEC-11", "PEC-10"}},
        {.name = "ListarPecuaristaOffline_SemIdentificador",
         .sql = pecuaristaOffline,
         .params = {{"ID_ORDEM_COMPRA_GADO", 0.0}, {"ID_PROPRIEDADE_RURAL", 103.0}},
         .rows = {}},
        {.name = "ListarPropriedadeOffline_OrdemAntesDaPropriedade",
         .sql = propriedadeOffline,
         .params = {{"ID_ORDEM_COMPRA_GADO", 701.0}, {"ID_PROPRIEDADE_RURAL", 100.0}},
         .columns = {"ID_INTEGRACAO", "ID_INTEGRACAO_VINCULO"},
         .rows = {"FAZ-102 | null", "FAZ-100 | VIN-100"}},
        {.name = "ListarPropriedadeOffline_SemIdentificador",
         .sql = propriedadeOffline,
         .params = {{"ID_ORDEM_COMPRA_GADO", 0.0}, {"ID_PROPRIEDADE_RURAL", 101.0}},
         .rows = {}},
        // The priority request window: the properties of key list 26 only; an address without
        // number keeps the blank that joins them, and one without either reads as that blank.
        {.name = "PrioridadeMonitoramento_PropriedadesDaLista26",
         .sql = {"select A.id_propriedade_rural,", "       A.descricao \"Descrição\",",
                 "       A.cep \"Cep\",", "       A.endereco||' '||A.numero \"Endereço\",",
                 "       A.telefone \"Telefone\"", "  from quaro_pec.propriedade_rural A",
                 " WHERE a.id_propriedade_rural in (select numero from quaro.clausula_in where chave = 26)"},
         .module = quaro::monitoring::propriedadesDaSolicitacao(),
         .fixture =
             "INSERT INTO \"QUARO.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (26, 100), (26, 101), (27, 102);",
         .columns = {"ID_PROPRIEDADE_RURAL", "Descrição", "Cep", "Endereço", "Telefone"},
         .unordered = true,
         .rows = {"100 | FAZENDA SANTA LUZIA | 79002-120 | RUA DOM AQUINO 10 | null",
                  "101 | FAZENDA BOA VISTA | 99999-999 |   | null"}},
    };
}

// Covers the tables of cities and postal codes from two sides: the synchronisation that looks a
// city or code up and inserts it when absent, and the registry that lists, changes and deletes
// codes. The expectations assume that every case starts from the same base data. The list expects
// four codes without the 79800-000 inserted by an earlier case, and the delete leaves 3 of those
// four.
std::vector<StatementCase> postalCodeCases() {
    // The outer SELECT turns the joined query into a plain row source, so clauses appended after
    // the closing parenthesis can use the output names, such as the alias CIDADE. The (+) on the
    // city side makes the join an outer one: code 78000-000 points to city 99, which has no row,
    // and is still listed with a null CIDADE. Ordering by CIDADE then puts that row last, since
    // Oracle sorts nulls last in ascending order.
    const QStringList qCep{"SELECT * FROM(",
                           " SELECT CEP.CEP,",
                           "        CEP.LOGRADOURO,",
                           "        CEP.CODIGO_CIDADE,",
                           "        C.DESCRICAO CIDADE",
                           "   FROM QUARO_FIN.CEP,",
                           "        QUARO_FIN.CIDADE C",
                           "  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE (+)",
                           ")"};
    // Prefix of the read-back query; it stops right after "cep = ", so a case must append the code
    // with its SQL quotes included, as in '79800-000'. It also reads BAIRRO, which the registry's
    // insert does not set, and so shows that the column stays null there, while the
    // synchronisation's insert fills it with CENTRO.
    const QString cep =
        QStringLiteral("select CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO from quaro_fin.cep where cep = ");
    // City names are compared exactly, so "Belém" does not find the stored "BELÉM". The sequence
    // case expects 4, and the city insert binds that key itself instead of drawing it. The
    // registry update changes the key column, so the former value travels separately in OLD_CEP;
    // its read-back uses like '78%' to show both that 78000-001 exists and that 78000-000 is gone.
    // The duplicate insert names two errors because SQLite and Oracle word a broken unique key
    // differently. The empty LOGRADOURO is expected back as null.
    return {
        // ---- lookup at the postal code web service ---------------------------------------------------
        {.name = "ConsultaCep_IdentificacaoBanco",
         .sql = {"SELECT UPPER(SUBSTR(SYS_CONTEXT('USERENV', 'DB_NAME'),1,100)) DB_NAME, "
                 "SUBSTR(QUARO.SO_NUMERO(CGC),1,100) CNPJ",
                 "FROM QUARO_FIS.EMPRESA WHERE CODIGO_EMPRESA = QUARO.PKG_QUARO.Get_Empresa"},
         .columns = {"DB_NAME", "CNPJ"},
         .rows = {"QUARODB | 12345678000195"}},
        {.name = "ConsultaCep_InformacaoSessao",
         .sql = {"SELECT 'SR:'||SYS_CONTEXT('USERENV', 'SERVER_HOST')||' CL:'||SYS_CONTEXT('USERENV', "
                 "'HOST')||' "
                 "DB:'||SYS_CONTEXT('USERENV', 'DB_NAME')||' U:'||SYS_CONTEXT('USERENV', 'OS_USER')||' "
                 "UC:'||SYS_CONTEXT('USERENV', 'SESSION_USER') INFO FROM DUAL"},
         .columns = {"INFO"},
         .rows = {"SR:srv-oracle CL:estacao-07 DB:quarodb U:operador UC:QUARO"}},
        {.name = "SincronizaTabelas_CidadePorUfEDescricao",
         .sql = {"select id_cidade from quaro_fin.cidade", "where uf = :uf", "  and descricao = :descricao"},
         .params = {{"uf", "PA"}, {"descricao", "BELÉM"}},
         .rows = {"2"}},
        {.name = "SincronizaTabelas_CidadeComOutraCaixaNaoAcha",
         .sql = {"select id_cidade from quaro_fin.cidade", "where uf = :uf", "  and descricao = :descricao"},
         .params = {{"uf", "PA"}, {"descricao", "Belém"}},
         .rows = {}},
        {.name = "SincronizaTabelas_ChaveDaCidade",
         .sql = {proximoSequencial("QUARO_FIN.SQ_CIDADE")},
         .rows = {"4"}},
        {.name = "SincronizaTabelas_InsereCidade",
         .sql = {"insert into quaro_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)",
                 "values", "(:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge)"},
         .params = {{"id_cidade", 4.0},
                    {"codigo", 4.0},
                    {"descricao", "DOURADOS"},
                    {"uf", "MS"},
                    {"codigo_municipio_ibge", 5003702.0}},
         .exec = true,
         .affected = 1,
         .after = "select id_cidade, codigo, descricao, uf, codigo_municipio_ibge from quaro_fin.cidade "
                  "where id_cidade "
                  "= 4",
         .afterRows = {"4 | 4 | DOURADOS | MS | 5003702"}},
        {.name = "SincronizaTabelas_CepExistente",
         .sql = {"select cep from quaro_fin.cep", "where cep = :cep"},
         .params = {{"cep", "79000-000"}},
         .rows = {"79000-000"}},
        {.name = "SincronizaTabelas_CepNovo",
         .sql = {"select cep from quaro_fin.cep", "where cep = :cep"},
         .params = {{"cep", "79800-000"}},
         .rows = {}},
        {.name = "SincronizaTabelas_InsereCep",
         .sql = {"insert into quaro_fin.cep (cep, logradouro, codigo_cidade, bairro)", "values",
                 "(:cep, :logradouro, :codigo_cidade, :bairro)"},
         .params = {{"cep", "79800-000"},
                    {"logradouro", "RUA MARCELINO PIRES"},
                    {"codigo_cidade", 4.0},
                    {"bairro", "CENTRO"}},
         .exec = true,
         .affected = 1,
         .after = cep + "'79800-000'",
         .afterRows = {"79800-000 | RUA MARCELINO PIRES | 4 | CENTRO"}},

        // ---- postal code registry --------------------------------------------------------------------
        {.name = "CepCadastro_ListaComCidadeAusente",
         .sql = qCep,
         .columns = {"CEP", "LOGRADOURO", "CODIGO_CIDADE", "CIDADE"},
         .unordered = true,
         .rows = {"66010-000 | AVENIDA PRESIDENTE VARGAS | 2 | BELÉM",
                  "78000-000 | RUA SEM CIDADE | 99 | null", "79000-000 | null | 1 | CAMPO GRANDE",
                  "79002-120 | RUA DOM AQUINO | 1 | CAMPO GRANDE"}},
        {.name = "CepCadastro_OrdenadaPeloTitulo",
         .sql = qCep + QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"CIDADE\""},
         .pick = {"CIDADE"},
         .rows = {"BELÉM", "CAMPO GRANDE", "CAMPO GRANDE", "null"}},
        {.name = "CepCadastro_Altera",
         .sql = {"update QUARO_FIN.CEP", "set", "  CEP = :CEP,", "  LOGRADOURO = :LOGRADOURO,",
                 "  CODIGO_CIDADE = :CODIGO_CIDADE", "where", "  CEP = :OLD_CEP"},
         .params = {{"CEP", "78000-001"},
                    {"LOGRADOURO", "RUA CORRIGIDA"},
                    {"CODIGO_CIDADE", 3.0},
                    {"OLD_CEP", "78000-000"}},
         .exec = true,
         .affected = 1,
         .after = "select CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO from quaro_fin.cep where cep like '78%'",
         .afterRows = {"78000-001 | RUA CORRIGIDA | 3 | null"}},
        {.name = "CepCadastro_Insere",
         .sql = {"insert into QUARO_FIN.CEP", "  (CEP, LOGRADOURO, CODIGO_CIDADE)", "values",
                 "  (:CEP, :LOGRADOURO, :CODIGO_CIDADE)"},
         .params = {{"CEP", "79100-000"}, {"LOGRADOURO", ""}, {"CODIGO_CIDADE", 1.0}},
         .exec = true,
         .affected = 1,
         .after = cep + "'79100-000'",
         .afterRows = {"79100-000 | null | 1 | null"}},
        {.name = "CepCadastro_InsereCepDuplicado",
         .sql = {"insert into QUARO_FIN.CEP", "  (CEP, LOGRADOURO, CODIGO_CIDADE)", "values",
                 "  (:CEP, :LOGRADOURO, :CODIGO_CIDADE)"},
         .params = {{"CEP", "79000-000"}, {"LOGRADOURO", "OUTRA"}, {"CODIGO_CIDADE", 1.0}},
         .exec = true,
         .error = "UNIQUE constraint failed",
         .oracleError = "ORA-00001"},
        {.name = "CepCadastro_Exclui",
         .sql = {"delete from QUARO_FIN.CEP", "where", "  CEP = :OLD_CEP"},
         .params = {{"OLD_CEP", "79000-000"}},
         .exec = true,
         .affected = 1,
         .after = "select count(*) from quaro_fin.cep",
         .afterRows = {"3"}},
        {.name = "CepCadastroDetalhe_CidadePeloBuscaCampo",
         .sql = buscaCampo("QUARO_FIN.CIDADE", "DESCRICAO", "ID_CIDADE"),
         .params = {{"1", "2"}},
         .rows = {"BELÉM"}},
        {.name = "CepCadastroDetalhe_CidadeVaziaPeloBuscaCampo",
         .sql = buscaCampo("QUARO_FIN.CIDADE", "DESCRICAO", "ID_CIDADE"),
         .params = {{"1", "0"}},
         .rows = {}},
    };
}

// Checks the inconsistency list for its sort order and for its shortened description. The long
// text is generated inside SQLite: zeroblob(150) gives 150 zero bytes, hex writes two digits for
// each, and replace turns the resulting 300 zeros into x. That exceeds the 250 characters kept by
// the statement, while the other two descriptions stay below the limit and must pass through
// whole.
std::vector<StatementCase> accountingCases() {
    // Two inconsistencies of one date (ordered by kind) and an older one; descriptions of 300 characters.
    const QString fixture = QStringLiteral(
        "INSERT INTO \"QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO\" (ID_INCONSISTENCIA, CODIGO_EMPRESA, DATA, "
        "CHAVE, "
        "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES "
        "(1, 1, '2024-05-02 00:00:00', 9001, 'NF-E', '123', replace(hex(zeroblob(150)), '0', 'x')),"
        "(2, 1, '2024-05-02 00:00:00', 9002, 'GTA', '77', 'CENTRO DE CUSTO INATIVO'),"
        "(3, 2, '2024-05-01 00:00:00', 9003, 'NF-E', '5', 'CONTA NAO CADASTRADA');");
    // Selecting i.* and then the substr gives both the full DESCRICAO_ERRO and the cut DESCRICAO,
    // which is why the column list ends with one name that the fixture does not insert. Sorting by
    // date and then kind must return the rows in the reverse of their insertion order: 9003 from
    // May 1, then GTA before NF-E on May 2. Rows left in insertion order would therefore fail.
    return {
        {.name = "ProcessarContabilizacaoInconsistencia_Lista",
         .sql = {"select i.*,", "substr(i.descricao_erro, 1, 250) descricao",
                 "from quaro_fis.inconsistencia_contabilizacao i", "order by i.data,", "i.especie"},
         .fixture = fixture,
         .columns = {"ID_INCONSISTENCIA", "CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO",
                     "DESCRICAO_ERRO", "DESCRICAO"},
         .check =
             [](db::Query& q) {
                 // One string is collected per row, made of key, kind, full length and cut length.
                 // Comparing lengths avoids spelling out 300 characters in the expectation, and a
                 // single list covers row count, order and cutting at once.
                 QStringList rows;
                 // The cursor is moved back to the first row before reading, so the result does
                 // not depend on where it stood when the check was called. If eof() already holds
                 // after first(), the body is skipped, the list stays empty and the comparison
                 // below fails.
                 for (q.first(); !q.eof(); q.next())
                     rows << q.fieldByName(QStringLiteral("CHAVE")).asString() + QLatin1Char(' ') +
                                 q.fieldByName(QStringLiteral("ESPECIE")).asString() + QLatin1Char(' ') +
                                 QString::number(
                                     q.fieldByName(QStringLiteral("DESCRICAO_ERRO")).asString().size()) +
                                 QLatin1Char(' ') +
                                 QString::number(
                                     q.fieldByName(QStringLiteral("DESCRICAO")).asString().size());
                 // "CONTA NAO CADASTRADA" has 20 characters and "CENTRO DE CUSTO INATIVO" has 23,
                 // so both lengths agree for them; only the generated text drops from 300 to 250.
                 // The parentheses around the QStringList are required, because the preprocessor
                 // would otherwise split the macro arguments at the commas inside the braces.
                 EXPECT_EQ(rows, (QStringList{"9003 NF-E 20 20", "9002 GTA 23 23", "9001 NF-E 300 250"}));
             }},
    };
}

}  // namespace statements
