// Oracle's built-ins, date arithmetic, ROWNUM and ANSI joins as a clerk writes them into the free
// criterion of a filter ("SELECT * FROM ( base ) X where <criterion>"), with the answers of the
// product's Oracle server. The session's national-language settings are Oracle's AMERICAN ones on
// both engines: English month and day names, '.' decimal and ',' group separator, weeks from Sunday.

#include "StatementCase.h"

namespace statements {
namespace {

// One expression (or a list of them) over DUAL.
QStringList fromDual(const char* expressions) {
    // Both fixed halves carry their own blanks, so the expressions need none at their ends:
    // abs('abc') v becomes select abs('abc') v from dual. DUAL has one row, so a whole list of
    // expressions is answered by one row, which the cases expect as one string with the columns
    // joined by " | ". Decoding as UTF-8 matters for accented letters: the Initcap case passes
    // 'joão', and ChrAscii pairs 'é' with 50089, which is its two UTF-8 bytes C3 and A9 read as
    // one number, 195 * 256 + 169. Read in a one-byte character set, both cases would send other
    // text.
    return {QStringLiteral("select ") + QString::fromUtf8(expressions) + QStringLiteral(" from dual")};
}

// A criterion as the filter dialog wraps it around a list's statement, with its ordering.
QStringList criterion(const char* base, const char* where, const char* orderBy = nullptr) {
    // The base statement becomes the derived table X, so the criterion sees the base's output
    // columns and not its tables: Join_NoCriterio writes nome, not e.nome, and
    // ToChar_ColunaDataNoCriterio picks the alias SEQ. The brackets around the criterion keep a
    // condition with OR in one piece. An ORDER BY inside the base runs before the criterion, which
    // is what Rownum_NoCriterio rests on: rownum < 3 counts rows that already come sorted by
    // descricao and that also pass the LIKE, giving 101 and then 104. The blanks that case has at
    // both ends of its criterion stay in the statement.
    QString sql = QStringLiteral("SELECT * FROM ( ") + QString::fromUtf8(base) +
                  QStringLiteral(") X where (") + QString::fromUtf8(where) + u')';
    // Without an ordering argument the pointer is null and the statement ends at the closing
    // bracket, as in Nvl2_NoCriterio, where a single row is expected and order does not matter.
    // The test is on the pointer and not on the text, so an empty string would still add the words
    // order by with nothing after them. No blank is needed before the comment, because a closing
    // bracket ends its token by itself. The comment stays in the statement that is run, so these
    // cases also show that a comment in that place is accepted. The value "1" sorts by the first
    // column of X.
    if (orderBy)
        sql += QStringLiteral("/* Clausula ORDER BY */ order by ") + QString::fromUtf8(orderBy);
    return {sql};
}

// Expressions over DUAL where each @ stands for Saturday, 17 August 2024, 15:40:31.
QStringList onDate(const char* expressions) {
    // The substitution touches each @ in the text, also one inside quotes, so an expression cannot
    // use that character for itself. The moment makes truncating and rounding differ for most
    // units: 15:40 is past noon, so round(@) gives 18 August; day 17 is past the 15th, so rounding
    // to 'mm' gives 1 September; August is past June, so 'YEAR' gives 1 January 2025; 40 minutes
    // round to 16:00 and 31 seconds to 15:41. As it is a Saturday and weeks start on Sunday,
    // trunc(@, 'D') goes back six days to 11 August. Another date would change these answers.
    return {QStringLiteral("select ") +
            QString::fromUtf8(expressions)
                .replace(u'@', QStringLiteral("to_date('17/08/2024 15:40:31', 'DD/MM/YYYY HH24:MI:SS')")) +
            QStringLiteral(" from dual")};
}

}  // namespace

// Each case here gives a statement and then either its expected rows or the text of the error it
// must raise. A row is one string, columns joined by " | ", with the word null for NULL. Padding
// is part of the answer: 'Month' fills to the nine letters of September, so March is followed by
// four blanks and then the separator, and '9,999.99' keeps a leading blank for the sign. Errors
// that begin with ORA- are Oracle's; the "Construção SQL não suportada" ones mark constructs
// turned down, such as ROWNUM in a select list, which Oracle itself accepts. Designated
// initializers must follow the order in which StatementCase declares its fields.
std::vector<StatementCase> builtinCases() {
    // Base statement of two criterion cases. The criteria write "DATA" in quotes and capitals,
    // which matches because Oracle folds the unquoted name data to capitals. In
    // AritmeticaDeDatas_NoCriterio, "DATA" + 30 > 15 February means later than 16 January 2024 at
    // midnight, and 1 April minus 31 days is 1 March. Row 1, of 10 January 08:00, plus 30 days
    // reaches only 9 February and drops out. Row 4 lies 51.125 days after row 1, on 1 March at
    // 11:00, and misses the upper limit. That leaves rows 2 and 3.
    const char* history =
        "select sequencial_historico_bloqueio seq, data, motivo from "
        "quaro_pec.historico_bloqueio_propriedade";
    // Some answers follow from rules that are easy to miss. ROWNUM numbers a row as it is let
    // through, so rownum = 2 and rownum > 1 reject the first row again and again and count 0,
    // while rownum >= 1 counts all 5. MONTHS_BETWEEN takes a month of 31 days for the remainder: 1
    // March against 15 January is 2 + (1 - 15) / 31 = 1.548387, yet two month ends give exactly 1.
    // round(2.675, 2) = 2.68 and mod(0.3, 0.1) = 0 need decimal arithmetic, since binary doubles
    // hold 2.675 slightly low. An empty string counts as NULL, hence the null of translate('abc',
    // 'b', '').
    return {
        // ---- TO_CHAR of dates ------------------------------------------------------------------------
        {.name = "ToChar_DataHora",
         .sql = fromDual("to_char(to_date('05/03/2024 14:07:09', 'DD/MM/YYYY HH24:MI:SS'), "
                         "'DD/MM/YYYY HH24:MI:SS') v"),
         .rows = {"05/03/2024 14:07:09"}},
        {.name = "ToChar_NomesDoMesEDoDia",
         .sql = fromDual("to_char(to_date('05/03/2024', 'DD/MM/YYYY'), 'DD-MON-YYYY') a, "
                         "to_char(to_date('05/03/2024', 'DD/MM/YYYY'), 'Month') b, "
                         "to_char(to_date('05/03/2024', 'DD/MM/YYYY'), 'FMMonth DD, YYYY') c, "
                         "to_char(to_date('05/03/2024', 'DD/MM/YYYY'), 'D DY Day') d, "
                         "to_char(to_date('05/03/2024', 'DD/MM/YYYY'), 'mon') e"),
         .rows = {"05-MAR-2024 | March     | March 5, 2024 | 3 TUE Tuesday   | mar"}},
        {.name = "ToChar_FmDozeHorasDiaDoAno",
         .sql =
             fromDual("to_char(to_date('05/03/2024 14:07', 'DD/MM/YYYY HH24:MI'), 'fmdd/mm/yyyy') a, "
                      "to_char(to_date('05/03/2024 14:07', 'DD/MM/YYYY HH24:MI'), 'HH:MI AM') b, "
                      "to_char(to_date('05/03/2024 14:07', 'DD/MM/YYYY HH24:MI'), 'DDD Q \"trimestre\"') c"),
         .rows = {"5/3/2024 | 02:07 PM | 065 1 trimestre"}},
        {.name = "ToChar_ColunaDataNoCriterio",
         .sql = criterion(history, "to_char(\"DATA\", 'MM/YYYY') = '01/2024'", "1"),
         .pick = {"SEQ"},
         .rows = {"1", "3"}},
        {.name = "ToChar_SemFormatoEModeloInvalido",
         .sql = fromDual("to_char(to_date('05/03/2024', 'DD/MM/YYYY')) a, to_char(0.5) b, to_char(12) c"),
         .rows = {"2024-03-05 00:00:00 | .5 | 12"}},
        {.name = "ToChar_ElementoDeDataDesconhecido",
         .sql = fromDual("to_char(sysdate, 'DD/XX') v"),
         .error = "ORA-01821"},

        // ---- TO_CHAR of numbers, TO_NUMBER ------------------------------------------------------------
        {.name = "ToChar_Numeros",
         .sql =
             fromDual("to_char(1234.5, '9,999.99') a, to_char(1234.5, 'FM9G999D00') b, to_char(-5, '000') c, "
                      "to_char(0.5, '9.99') d, to_char(12345, '999') e, to_char(1, 'FM999.99') f, "
                      "to_char(0, '999') g, to_char(-1234.567, '9G999D9') h"),
         .rows = {" 1,234.50 | 1,234.50 | -005 |   .50 | #### | 1. |    0 | -1,234.6"}},
        {.name = "ToChar_ModeloNumericoInvalido",
         .sql = fromDual("to_char(12, '99X9') v"),
         .error = "ORA-01481"},
        {.name = "ToChar_TextoQueNaoENumero",
         .sql = fromDual("to_char('abc', '999') v"),
         .error = "ORA-01722"},
        {.name = "ToNumber",
         .sql = fromDual("to_number('1,234.50', '9,999.99') a, to_number(' 12.5 ') b, to_number('-7') c, "
                         "to_number('1e3') d"),
         .rows = {"1234.5 | 12.5 | -7 | 1000"}},
        {.name = "ToNumber_TextoInvalido", .sql = fromDual("to_number('12a') v"), .error = "ORA-01722"},
        {.name = "ToNumber_MaisDigitosQueOModelo",
         .sql = fromDual("to_number('12345', '999') v"),
         .error = "ORA-01722"},
        {.name = "ToNumber_NoCriterio",
         .sql =
             criterion("select id_propriedade_rural id, inscricao_produtor from quaro_pec.propriedade_rural "
                       "where inscricao_produtor <> 'ISENTO'",
                       "to_number(trim(inscricao_produtor)) > 200000000", "1"),
         .pick = {"ID"},
         .rows = {"100"}},

        // ---- TRUNC and ROUND of dates and numbers -------------------------------------------------------
        {.name = "TruncRound_Datas",
         .sql = onDate("trunc(@) a, round(@) b, trunc(@, 'MM') c, round(@, 'mm') d, trunc(@, 'YYYY') e, "
                       "round(@, 'YEAR') f, trunc(@, 'Q') g, trunc(@, 'HH24') h, round(@, 'HH') i, "
                       "trunc(@, 'D') j, round(@, 'MI') k"),
         .rows = {"2024-08-17 00:00:00 | 2024-08-18 00:00:00 | 2024-08-01 00:00:00 | 2024-09-01 00:00:00 | "
                  "2024-01-01 00:00:00 | 2025-01-01 00:00:00 | 2024-07-01 00:00:00 | 2024-08-17 15:00:00 | "
                  "2024-08-17 16:00:00 | 2024-08-11 00:00:00 | 2024-08-17 15:41:00"}},
        {.name = "Trunc_FormatoDeDataDesconhecido", .sql = onDate("trunc(@, 'XX') v"), .error = "ORA-01899"},
        {.name = "TruncRound_Numeros",
         .sql =
             fromDual("round(1234.5678, 2) a, round(1234.5678, -2) b, trunc(1234.5678, 1) c, trunc(-1.5) d, "
                      "round(-2.5) e, round(2.675, 2) f, trunc(1234.5678, -2) g, round('2.5') h"),
         .rows = {"1234.57 | 1200 | 1234.5 | -1 | -3 | 2.68 | 1200 | 3"}},
        {.name = "Round_NoCriterio",
         .sql =
             criterion("select id_propriedade_rural id, aliquota_funrural from quaro_pec.propriedade_rural",
                       "round(aliquota_funrural) = 2", "1"),
         .pick = {"ID"},
         .rows = {"100", "101", "102"}},

        // ---- date functions and arithmetic ---------------------------------------------------------
        {.name = "AddMonths_UltimoDiaDoMes",
         .sql = fromDual("add_months(to_date('31/01/2024', 'DD/MM/YYYY'), 1) a, "
                         "add_months(to_date('29/02/2024 10:00', 'DD/MM/YYYY HH24:MI'), 1) b, "
                         "add_months(to_date('15/01/2024', 'DD/MM/YYYY'), -13) c"),
         .rows = {"2024-02-29 00:00:00 | 2024-03-31 10:00:00 | 2022-12-15 00:00:00"}},
        {.name = "MonthsBetween",
         .sql = fromDual(
             "months_between(to_date('15/03/2024', 'DD/MM/YYYY'), to_date('15/01/2024', 'DD/MM/YYYY')) a, "
             "months_between(to_date('31/03/2024', 'DD/MM/YYYY'), to_date('29/02/2024', 'DD/MM/YYYY')) b, "
             "round(months_between(to_date('01/03/2024', 'DD/MM/YYYY'), "
             "to_date('15/01/2024', 'DD/MM/YYYY')), 6) c, "
             "round(months_between(to_date('15/01/2024', 'DD/MM/YYYY'), "
             "to_date('14/01/2024 12:00', 'DD/MM/YYYY HH24:MI')), 6) d"),
         .rows = {"2 | 1 | 1.548387 | 0.016129"}},
        {.name = "LastDay",
         .sql = fromDual("last_day(to_date('10/02/2023 08:30:00', 'DD/MM/YYYY HH24:MI:SS')) a, "
                         "last_day(to_date('10/02/2024', 'DD/MM/YYYY')) b"),
         .rows = {"2023-02-28 08:30:00 | 2024-02-29 00:00:00"}},
        {.name = "Extract_DaColuna",
         .sql = {"select extract(year from data) a, extract(month from data) b, extract(day from data) c "
                 "from quaro_pec.historico_bloqueio_propriedade where sequencial_historico_bloqueio = 1"},
         .rows = {"2024 | 1 | 10"}},
        {.name = "Extract_HoraDeUmaData",
         .sql = fromDual("extract(hour from sysdate) v"),
         .error = "ORA-30076"},
        {.name = "AritmeticaDeDatas",
         .sql = {"select data + 1 a, data - 0.5 b, data + 1/24 c, 2 + data d, "
                 "to_date('02/01/2024 12:00', 'DD/MM/YYYY HH24:MI') - to_date('01/01/2024', 'DD/MM/YYYY') e "
                 "from quaro_pec.historico_bloqueio_propriedade where sequencial_historico_bloqueio = 1"},
         .rows =
             {"2024-01-11 08:00:00 | 2024-01-09 20:00:00 | 2024-01-10 09:00:00 | 2024-01-12 08:00:00 | 1.5"}},
        {.name = "AritmeticaDeDatas_DiferencaEntreColunas",
         .sql = {"select b.data - a.data dias from quaro_pec.historico_bloqueio_propriedade a, "
                 "quaro_pec.historico_bloqueio_propriedade b "
                 "where a.sequencial_historico_bloqueio = 1 and b.sequencial_historico_bloqueio = 4"},
         .rows = {"51.125"}},
        {.name = "AritmeticaDeDatas_NoCriterio",
         .sql = criterion(history,
                          "\"DATA\" + 30 > to_date('15/02/2024', 'DD/MM/YYYY') and "
                          "\"DATA\" < to_date('01/04/2024', 'DD/MM/YYYY') - 31",
                          "1"),
         .pick = {"SEQ"},
         .rows = {"2", "3"}},
        {.name = "AritmeticaDeDatas_Sysdate",
         .sql = fromDual("case when sysdate - 1 < sysdate and trunc(sysdate) <= sysdate "
                         "and sysdate - trunc(sysdate) < 1 then 'S' end v"),
         .rows = {"S"}},
        {.name = "AritmeticaDeDatas_SomaDeDuasDatas",
         .sql = fromDual("sysdate + sysdate v"),
         .error = "ORA-00975"},
        {.name = "AritmeticaDeNumerosSegueIgual",
         .sql = fromDual("1 + 2 a, 7 - 10 b, '10' + 5 c, 2 * 3 - 1 d"),
         .rows = {"3 | -3 | 15 | 5"}},

        // ---- NULL and choice --------------------------------------------------------------------------
        {.name = "Nvl2Coalesce",
         .sql =
             fromDual("nvl2('', 1, 2) a, nvl2('x', 1, 2) b, coalesce('', null, 'c') c, coalesce(null, 5) d"),
         .rows = {"2 | 1 | c | 5"}},
        {.name = "Nvl2_NoCriterio",
         .sql = criterion("select id_propriedade_rural id, nirf from quaro_pec.propriedade_rural",
                          "nvl2(nirf, 'S', 'N') = 'S'"),
         .pick = {"ID"},
         .rows = {"100"}},
        {.name = "GreatestLeast",
         .sql = fromDual(
             "greatest(3, 7, 5) a, least(3, 7, 5) b, greatest('abc', 'abd') c, greatest(1, null, 3) d, "
             "least(2, '') e, least(to_date('01/02/2024', 'DD/MM/YYYY'), "
             "to_date('01/01/2024', 'DD/MM/YYYY')) f"),
         .rows = {"7 | 3 | abd | null | null | 2024-01-01 00:00:00"}},

        // ---- numbers ------------------------------------------------------------------------------------
        {.name = "Mod",
         .sql = fromDual(
             "mod(11, 4) a, mod(-11, 4) b, mod(11, 0) c, mod(11.5, 3) d, mod('10', 3) e, mod(0.3, 0.1) f"),
         .rows = {"3 | -3 | 11 | 2.5 | 1 | 0"}},
        {.name = "AbsSignCeilFloor",
         .sql = fromDual("abs(-2.5) a, sign(-3) b, sign(0) c, ceil(1.2) d, ceil(-1.2) e, floor(-1.2) f, "
                         "floor(1.8) g"),
         .rows = {"2.5 | -1 | 0 | 2 | -1 | -2 | 1"}},
        {.name = "Power",
         .sql = fromDual("power(2, 10) a, power(2, -1) b, power(-2, 3) c"),
         .rows = {"1024 | 0.5 | -8"}},
        {.name = "Power_BaseNegativaComFracao", .sql = fromDual("power(-8, 1/3) v"), .error = "ORA-01428"},
        {.name = "Abs_TextoQueNaoENumero", .sql = fromDual("abs('abc') v"), .error = "ORA-01722"},
        {.name = "FuncoesNumericas_Nulos",
         .sql =
             fromDual("mod('', 2) a, abs('') b, ceil(null) c, power(2, '') d, trunc('') e, round(null, 2) f"),
         .rows = {"null | null | null | null | null | null"}},

        // ---- characters -----------------------------------------------------------------------------------
        {.name = "ChrAscii",
         .sql = fromDual("chr(65) a, chr(50089) b, ascii('A') c, ascii('é') d, ascii('') e, ascii(5) f"),
         .rows = {"A | é | 65 | 50089 | null | 53"}},
        {.name = "Initcap",
         .sql = fromDual("initcap('joão DA silva-souza d''avila 2a') a, initcap('') b"),
         .rows = {"João Da Silva-Souza D'Avila 2a | null"}},
        {.name = "Translate",
         .sql = fromDual("translate('12.345.678/0001-95', '0123456789./-', '0123456789') a, "
                         "translate('abc', 'b', '') b, translate('aabbc', 'ab', 'x') c"),
         .rows = {"12345678000195 | null | xxc"}},
        {.name = "ReplaceLtrimRtrimComConjunto",
         .sql = fromDual("replace('abcabc', 'b', 'XY') a, ltrim('xxyab', 'xy') b, rtrim('abxyx', 'xy') c, "
                         "ltrim('xy', 'xy') d"),
         .rows = {"aXYcaXYc | ab | ab | null"}},

        // ---- ROWNUM --------------------------------------------------------------------------------------
        {.name = "Rownum_PrimeirosDeUmaConsultaOrdenada",
         .sql = {"select * from (select id_propriedade_rural id from quaro_pec.propriedade_rural "
                 "order by id_propriedade_rural desc) where rownum <= 2"},
         .rows = {"104", "103"}},
        {.name = "Rownum_NoCriterio",
         .sql = criterion("select id_propriedade_rural id, descricao from quaro_pec.propriedade_rural "
                          "order by descricao",
                          " rownum < 3 and descricao like 'FAZENDA%' "),
         .pick = {"ID"},
         .rows = {"101", "104"}},
        {.name = "Rownum_ContaAsLinhasQueDeixa",
         .sql = {"select (select count(*) from (select 1 x from quaro_pec.propriedade_rural where rownum <= "
                 "3)) a, "
                 "(select count(*) from (select 1 x from quaro_pec.propriedade_rural where rownum = 1)) b, "
                 "(select count(*) from (select 1 x from quaro_pec.propriedade_rural where rownum = 2)) c, "
                 "(select count(*) from (select 1 x from quaro_pec.propriedade_rural where rownum > 1)) d, "
                 "(select count(*) from (select 1 x from quaro_pec.propriedade_rural where 1 >= rownum)) e, "
                 "(select count(*) from (select 1 x from quaro_pec.propriedade_rural where rownum >= 1)) f "
                 "from dual"},
         .rows = {"3 | 1 | 0 | 0 | 1 | 5"}},
        {.name = "Rownum_ComAgregacaoNoMesmoSelect",
         .sql = {"select count(*) from quaro_pec.propriedade_rural where rownum <= 2"},
         .error = "Construção SQL não suportada: ROWNUM com GROUP BY"},
        {.name = "Rownum_NaListaDoSelect",
         .sql = {"select rownum from quaro_pec.propriedade_rural"},
         .error = "Construção SQL não suportada: ROWNUM"},
        {.name = "Rownum_NumOr",
         .sql = {"select 1 from quaro_pec.propriedade_rural where rownum <= 2 or id_entidade = 10"},
         .error = "Construção SQL não suportada: ROWNUM"},

        // ---- ANSI joins ----------------------------------------------------------------------------------
        {.name = "Join_Inner",
         .sql = {"select p.id_propriedade_rural, e.nome from quaro_pec.propriedade_rural p "
                 "inner join quaro_ven.entidade e on e.id_entidade = p.id_entidade "
                 "where p.id_propriedade_rural in (100, 104) order by 1"},
         .rows = {"100 | ANTONIO PEREIRA", "104 | DISTRIBUIDORA ZETA"}},
        {.name = "Join_Left",
         .sql = {"select p.id_propriedade_rural, c.bairro from quaro_pec.propriedade_rural p "
                 "left outer join quaro_fin.cep c on c.cep = p.cep order by 1"},
         .rows = {"100 | CENTRO", "101 | null", "102 | CAMPINA", "103 | null", "104 | null"}},
        {.name = "Join_Right",
         .sql = {"select c.cep, p.id_propriedade_rural from quaro_pec.propriedade_rural p "
                 "right join quaro_fin.cep c on c.cep = p.cep order by 1"},
         .rows = {"66010-000 | 102", "78000-000 | 104", "79000-000 | null", "79002-120 | 100"}},
        {.name = "Join_FullOuter",
         .sql = {"select p.id_propriedade_rural, c.cep from quaro_pec.propriedade_rural p "
                 "full outer join quaro_fin.cep c on c.cep = p.cep order by 1, 2"},
         .rows = {"100 | 79002-120", "101 | null", "102 | 66010-000", "103 | null", "104 | 78000-000",
                  "null | 79000-000"}},
        {.name = "Join_Using",
         .sql = {"select id_entidade, e.nome, p.possui_cnpj from quaro_ven.entidade e "
                 "join quaro_pec.pecuarista p using (id_entidade) order by id_entidade"},
         .rows = {"10 | ANTONIO PEREIRA | 1", "11 | BENEDITO SILVA | 0", "12 | CARLOS D'AVILA | 0"}},
        {.name = "Join_DepoisDeVirgulaEEncadeado",
         .sql =
             {"select p.id_propriedade_rural, e.nome, c.descricao from quaro_fin.cidade c, "
              "quaro_pec.propriedade_rural p join quaro_ven.entidade e on e.id_entidade = p.id_entidade "
              "left join quaro_fin.cep cp on cp.cep = p.cep where cp.codigo_cidade = c.id_cidade order by 1"},
         .rows = {"100 | ANTONIO PEREIRA | CAMPO GRANDE", "102 | BENEDITO SILVA | BELÉM"}},
        {.name = "Join_NoCriterio",
         .sql = criterion("select p.id_propriedade_rural id, e.nome from quaro_pec.propriedade_rural p "
                          "join quaro_ven.entidade e on e.id_entidade = p.id_entidade",
                          "nome like 'C%'"),
         .pick = {"ID"},
         .rows = {"103"}},
        // The unmatched postal codes all read as one row without a property: DISTINCT keeps one.
        {.name = "Join_DistinctComRightDepoisDeLeft",
         .sql = {"select distinct p.id_propriedade_rural from quaro_pec.propriedade_rural p "
                 "left join quaro_ven.entidade e on e.id_entidade = p.id_entidade and 1 = 1 "
                 "right join quaro_fin.cep c on 1 = 1 and c.cep = p.cep order by 1"},
         .fixture = "INSERT INTO \"QUARO_FIN.CEP\" (CEP, CODIGO_CIDADE) VALUES ('79999-000', 1);",
         .rows = {"100", "102", "104", "null"}},
        {.name = "Join_Natural",
         .sql = {"select 1 from quaro_ven.entidade natural join quaro_pec.pecuarista"},
         .error = "Construção SQL não suportada: NATURAL JOIN"},
        {.name = "Join_ComMarcaDeJuncaoExterna",
         .sql = {"select 1 from quaro_pec.propriedade_rural p join quaro_ven.entidade e "
                 "on e.id_entidade = p.id_entidade, quaro_fin.cep c where c.cep(+) = p.cep"},
         .error = "Construção SQL não suportada: (+) junto com JOIN"},
    };
}

}  // namespace statements
