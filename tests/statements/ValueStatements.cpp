// Oracle's values in the product's dialect, as a clerk's criterion or a report meets them: decimal
// numbers, conversions between text, numbers and dates on write and in comparisons, Oracle's error
// codes, explicit NULL ordering and sequences, blank-padded literals, and the bounds of texts and
// whole-number arguments.

#include "StatementCase.h"

namespace statements {

// Each case starts from a fresh database, so updates and inserts do not reach the next one and
// fixed sequence values such as 105 and 306 can be expected. No case here sets oracleError, so
// both engines must report the same ORA code. Numbers are often joined with '' so that the
// database writes them as text: render rounds doubles to 15 digits and would hide a residue. Ten
// binary doubles of 0.1 add up to 0.9999999999999999, so the sum "1" and the average ".1" show
// that the arithmetic is decimal.
std::vector<StatementCase> valueCases() {
    // Property 103 has no distance; ten of 0.1 km each add to exactly 1.
    const QString dezDecimos = QStringLiteral(
        "INSERT INTO \"QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA\" (ID_PROPRIEDADE_RURAL_DISTANCIA, "
        "ID_PROPRIEDADE_RURAL, CODIGO_EMPRESA, DISTANCIA_ASFALTO, DISTANCIA_TERRA) VALUES "
        "(401, 103, 1, 0, 0.1), (402, 103, 1, 0, 0.1), (403, 103, 1, 0, 0.1), (404, 103, 1, 0, 0.1), "
        "(405, 103, 1, 0, 0.1), (406, 103, 1, 0, 0.1), (407, 103, 1, 0, 0.1), (408, 103, 1, 0, 0.1), "
        "(409, 103, 1, 0, 0.1), (410, 103, 1, 0, 0.1);");

    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. round(1.005, 2) must give 1.01,
    // though the nearest double lies just below 1.005. Two nextval calls in one row share one
    // step, hence 105 | 105. Literals compare as blank-padded, so 'a ' equals 'a', but the bairro
    // column does not equal 'ZONA RURAL '. Padding stops at 4000 characters, while the nested
    // replace, which grows 1000 characters to 10000 at its first step, fails with ORA-01489. With
    // four empty areas, the id decides their order in the two sorting cases.
    return {
        // ---- decimal arithmetic ----------------------------------------------------------------------
        {.name = "Decimal_SomaEMediaExatas",
         .sql = {"select sum(distancia_terra) || '' soma, avg(distancia_terra) || '' media, count(*) n",
                 "  from quaro_pec.propriedade_rural_distancia where id_propriedade_rural = 103"},
         .fixture = dezDecimos,
         .rows = {"1 | .1 | 10"}},
        {.name = "Decimal_OperacoesExatas",
         .sql = {"select case when 0.1 + 0.2 = 0.3 then 'S' else 'N' end igual, 0.1 + 0.2 || '' soma,",
                 "       1.1 * 1.1 || '' produto, 0.3 / 0.1 || '' quociente, 1 - 0.9 || '' diferenca,",
                 "       7 / 2 || '' meio from dual"},
         .rows = {"S | .3 | 1.21 | 3 | .1 | 3.5"}},
        {.name = "Decimal_ArredondaETruncaEmQualquerCasa",
         .sql = {"select round(1234.5678, -2) a, round(1234.5678, 2) b, trunc(1234.5678, 1) c,",
                 "       trunc(-1234.5678) d, round(2.5) e, round(-2.5) f, round(1.005, 2) g,",
                 "       trunc(1234.5678, -3) h, round(0.0049, 2) i from dual"},
         .rows = {"1200 | 1234.57 | 1234.5 | -1234 | 3 | -3 | 1.01 | 1000 | 0"}},
        {.name = "Decimal_ValorCalculadoIgualAoLiteral",
         .sql = {"update quaro_pec.propriedade_rural set area_propriedade = 0.1 + 0.2",
                 " where id_propriedade_rural = 101"},
         .exec = true,
         .after = "select id_propriedade_rural from quaro_pec.propriedade_rural where area_propriedade = 0.3",
         .afterRows = {"101"}},
        {.name = "Decimal_DivisaoPorZero", .sql = {"select 1 / 0 from dual"}, .error = "ORA-01476"},

        // ---- types on write ----------------------------------------------------------------------------
        {.name = "Tipo_TextoQueNaoENumeroNaColunaNumerica",
         .sql = {"update quaro_pec.propriedade_rural set area_propriedade = 'abc' where id_propriedade_rural "
                 "= 100"},
         .exec = true,
         .error = "ORA-01722"},
        {.name = "Tipo_TextoNumericoNaColunaNumerica",
         .sql = {"update quaro_pec.propriedade_rural set area_propriedade = ' 010.50' where "
                 "id_propriedade_rural = 100"},
         .exec = true,
         .after = "select area_propriedade from quaro_pec.propriedade_rural where id_propriedade_rural = 100",
         .afterRows = {"10.5"}},
        {.name = "Tipo_MesInvalidoNaColunaDeData",
         .sql = {"update quaro_pec.historico_bloqueio_propriedade set data = '2024-13-45'",
                 " where sequencial_historico_bloqueio = 1"},
         .exec = true,
         .error = "ORA-01843"},
        {.name = "Tipo_DiaAlemDoFimDoMesNaColunaDeData",
         .sql = {"insert into quaro_pec.historico_bloqueio_propriedade (sequencial_historico_bloqueio, data, "
                 "tipo,",
                 " id_propriedade_rural) values (7, '31/02/2024', 'B', 101)"},
         .exec = true,
         .error = "ORA-01839"},
        {.name = "Tipo_DataNoFormatoDaSessao",
         .sql = {"update quaro_pec.historico_bloqueio_propriedade set data = '01/02/2024 10:30:00'",
                 " where sequencial_historico_bloqueio = 1"},
         .exec = true,
         .after = "select data from quaro_pec.historico_bloqueio_propriedade where "
                  "sequencial_historico_bloqueio = 1",
         .afterRows = {"2024-02-01 10:30:00"}},
        {.name = "Tipo_HoraForaDoDia",
         .sql = {"select to_date('01/02/2024 25:00:00', 'DD/MM/YYYY HH24:MI:SS') from dual"},
         .error = "ORA-01850"},
        {.name = "Tipo_DiaForaDoMes",
         .sql = {"select to_date('31/02/2024', 'DD/MM/YYYY') from dual"},
         .error = "ORA-01839"},

        // ---- text compared with a number ---------------------------------------------------------------
        {.name = "Comparacao_TextoComNumeroComoNumeros",
         .sql = {"select case when '10' = 10 then 'S' else 'N' end a, case when '010' = 10 then 'S' else 'N' "
                 "end b,",
                 "       case when 9 < '10' then 'S' else 'N' end c from dual"},
         .rows = {"S | S | S"}},
        {.name = "Comparacao_TextoQueNaoENumero",
         .sql = {"select 1 from dual where 'abc' > 5"},
         .error = "ORA-01722"},
        {.name = "Comparacao_ColunaDeTextoComNumero",
         .sql = {"select id_propriedade_rural from quaro_pec.propriedade_rural where numero = 10"},
         .rows = {"100"}},
        {.name = "Comparacao_ColunaDeTextoComNumeroEmLinhaQueNaoENumero",
         .sql = {"select id_propriedade_rural from quaro_pec.propriedade_rural where cep = 78000000"},
         .error = "ORA-01722"},

        // ---- Oracle's error codes ----------------------------------------------------------------------
        {.name = "Erro_ChaveUnica",
         .sql = {"insert into quaro_fin.cep (cep, codigo_cidade) values ('79000-000', 1)"},
         .exec = true,
         .error = "ORA-00001"},
        {.name = "Erro_NuloNaInclusao",
         .sql = {"insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, "
                 "aliquota_funrural)",
                 " values (900, 10, 1)"},
         .exec = true,
         .error = "ORA-01400"},
        {.name = "Erro_NuloNaAlteracao",
         .sql = {"update quaro_pec.propriedade_rural set bairro = null where id_propriedade_rural = 100"},
         .exec = true,
         .error = "ORA-01407"},
        {.name = "Erro_Check",
         .sql = {"update quaro_pec.propriedade_rural set aliquota_funrural = 0 where id_propriedade_rural = "
                 "100"},
         .exec = true,
         .error = "ORA-02290"},
        {.name = "Erro_PaiInexistente",
         .sql = {"insert into quaro_pec.propriedade_rural_distancia values (900, 999, 1, 1, 1)"},
         .exec = true,
         .error = "ORA-02291"},
        {.name = "Erro_FilhoEncontrado",
         .sql = {"delete quaro_pec.propriedade_rural where id_propriedade_rural = 100"},
         .exec = true,
         .error = "ORA-02292"},
        {.name = "Erro_OcorrenciaZeroNoInstr",
         .sql = {"select instr('ABC', 'B', 1, 0) from dual"},
         .error = "ORA-01428"},

        // ---- ordering and sequences --------------------------------------------------------------------
        {.name = "Ordem_NullsFirstExplicito",
         .sql = {"select id_propriedade_rural from quaro_pec.propriedade_rural",
                 " order by area_propriedade nulls first, id_propriedade_rural"},
         .rows = {"101", "102", "103", "104", "100"}},
        {.name = "Ordem_NullsLastExplicitoDecrescente",
         .sql = {"select id_propriedade_rural from quaro_pec.propriedade_rural",
                 " order by area_propriedade desc nulls last, id_propriedade_rural desc"},
         .rows = {"100", "104", "103", "102", "101"}},
        {.name = "Sequencia_NextvalDuasVezesNaLinha",
         .sql = {"select quaro_pec.sq_propriedade_rural.nextval a, quaro_pec.sq_propriedade_rural.nextval b",
                 "  from dual"},
         .rows = {"105 | 105"},
         .after = "select quaro_pec.sq_propriedade_rural.currval from dual",
         .afterRows = {"105"}},
        {.name = "Sequencia_NextvalDuasVezesNaInclusao",
         .sql = {"insert into quaro_pec.propriedade_rural_distancia values",
                 " (quaro_pec.sq_propriedade_rural_distancia.nextval, 103, 1,",
                 "  quaro_pec.sq_propriedade_rural_distancia.nextval, 0)"},
         .exec = true,
         .after = "select id_propriedade_rural_distancia, distancia_asfalto from "
                  "quaro_pec.propriedade_rural_distancia where id_propriedade_rural = 103",
         .afterRows = {"306 | 306"}},
        {.name = "Sequencia_CurrvalAntesDoNextval",
         .sql = {"select quaro_pec.sq_propriedade_rural.currval from dual"},
         .error = "ORA-08002"},

        // ---- blank-padded literals ---------------------------------------------------------------------
        {.name = "Texto_LiteraisComparadosComBrancosAoFim",
         .sql = {"select case when 'a ' = 'a' then 'S' else 'N' end a, case when ' ' = '   ' then 'S' else "
                 "'N' end b,",
                 "       case when bairro = 'ZONA RURAL ' then 'S' else 'N' end c,",
                 "       case when 'a ' > 'a' then 'S' else 'N' end d",
                 "  from quaro_pec.propriedade_rural where id_propriedade_rural = 100"},
         .rows = {"S | S | N | N"}},

        // ---- bounds of texts and whole-number arguments ------------------------------------------------
        {.name = "Limite_RpadParaAlemDeQualquerTexto",
         .sql = {"select length(rpad('X', 100000000000)) n, length(lpad('ab', 9223372036854775807, 'xy')) m",
                 "  from dual"},
         .rows = {"4000 | 4000"}},
        {.name = "Limite_InstrESubstrDePosicaoEnorme",
         .sql = {"select instr('ABC', 'BC', 9223372036854775807) a, substr('ABC', 9223372036854775807) b,",
                 "       instr('ABC', 'A', -9223372036854775807) c from dual"},
         .rows = {"0 | null | 0"}},
        {.name = "Limite_ReplaceQueCresceAlemDoTexto",
         .sql =
             {"select replace(replace(replace(rpad('x', 1000, 'x'), 'x', 'xxxxxxxxxx'), 'x', 'xxxxxxxxxx'),",
              "               'x', 'xxxxxxxxxx') from dual"},
         .error = "ORA-01489"},
    };
}

}  // namespace statements
