// Translation of the module's Oracle statements into SQLite text, checked on the text alone, for
// representative statements of the windows (what the text becomes is what the engine runs, so a
// change here is worth a look even when the end-to-end results stay right).
#include "db/Errors.h"
#include "db/sqlite/OracleDialect.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace db::sqlite;

namespace {

// Answers the translator's name questions from two fixed sets, so the tests need no database. The
// match is exact and case-sensitive: the sets hold upper-case, schema-qualified names, and a
// lookup of quaro.quaro_session in its lower-case spelling would miss.
class FakeCatalogue final : public Catalogue {
public:
    FakeCatalogue() {
        // A table used by a case must be listed here, or its translation is refused as an unknown
        // object, which is what the last refusal case expects for QUARO_PEC.OUTRA. Sequences need
        // no entry: QUARO_PEC.SQ_X is in neither set, yet its NEXTVAL is expected to translate.
        for (const char* t :
             {"DUAL", "QUARO.QUARO_SESSION", "QUARO_FIS.EMPRESA", "QUARO_VEN.ENTIDADE",
              "QUARO_PEC.PECUARISTA", "QUARO_PEC.PROPRIEDADE_RURAL", "QUARO_FIN.CEP", "QUARO_FIN.CIDADE",
              "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA", "QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO",
              "QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS"})
            tables.insert(QString::fromLatin1(t));
        // Package members carry schema, package and name. Procedures called inside blocks belong
        // here too, because a block call becomes a SELECT of the function with that name.
        // Built-ins such as NVL and DECODE are not listed; they turn into ORA_ functions without
        // the catalogue's help.
        for (const char* f :
             {"QUARO.PKG_QUARO.GET_EMPRESA", "QUARO.PKG_QUARO.SET_EMPRESA", "QUARO.SET_NLS_PARAMETERS",
              "QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", "QUARO_MAT.CNPJ"})
            functions.insert(QString::fromLatin1(f));
    }
    QSet<QString> tables;
    QSet<QString> functions;
    bool isTable(const QString& name) const override { return tables.contains(name); }
    bool isFunction(const QString& name) const override { return functions.contains(name); }
};

// One statement with its whole expected translation. The table below fills it by position, so the
// order of the members matters. The pointers refer to string literals, which live as long as the
// program.
struct Case {
    const char* oracle;
    // Only the first character is a marker; the star in "*SELECT * FROM" after SELECT is part of
    // the SQL. An empty list means that the input yields no statement, as for a lone comment or
    // SET ROLE.
    std::vector<const char*> sqlite;  // one per statement; '*' first marks a statement with rows
    // Names without colon or quotes, in order of first appearance and in their first spelling; the
    // name at index i belongs to ?(i+1). In the UPDATE case :numero comes third and gets ?3, and
    // the later :NUMERO reuses ?3 without a new entry. The ':x' inside a literal and the :y in a
    // comment add nothing.
    std::vector<const char*> parameters;
};

// Some expectations guard results, not just spelling. SQLite sorts NULL lowest and Oracle highest,
// hence NULLS LAST for ascending keys and NULLS FIRST for descending ones. A (+) condition left in
// WHERE, such as E.CODIGO_EMPRESA > 0, would drop the unmatched rows the outer join must keep,
// since NULL > 0 is not true. ROWNUM <= 2.5 admits rows 1 and 2, so it leaves the WHERE and
// becomes LIMIT 2. A plain a / 2 in SQLite would cut integers, 1 / 2 giving 0, hence ORA_DIVIDE.
const Case kCases[] = {
    // Hand-off table: schema-qualified table with its short name as alias, Oracle's NULL ordering.
    {"select * from quaro.quaro_session where name like '*BDE*%' order by n_value",
     {"*SELECT * FROM \"QUARO.QUARO_SESSION\" AS \"QUARO_SESSION\" WHERE NAME LIKE '*BDE*%' "
      "ORDER BY N_VALUE NULLS LAST"},
     {}},
    // DELETE without FROM.
    {"delete quaro.quaro_session where name like '*BDE*%'",
     {"DELETE FROM \"QUARO.QUARO_SESSION\" AS \"QUARO_SESSION\" WHERE NAME LIKE '*BDE*%'"},
     {}},
    // Package function without parentheses, unquoted alias in upper case.
    {"select QUARO.PKG_QUARO.Get_Empresa EMPRESA from dual",
     {"*SELECT \"QUARO.PKG_QUARO.GET_EMPRESA\"() AS \"EMPRESA\" FROM DUAL"},
     {}},
    // Pseudo-columns; a quoted alias keeps its case.
    {"select user \"USER\", SYSDATE \"Data\" from dual",
     {"*SELECT ORA_USER() AS \"USER\", ORA_SYSDATE() AS \"Data\" FROM DUAL"},
     {}},
    // Sequence.
    {"SELECT QUARO_PEC.SQ_PROPRIEDADE_RURAL.NEXTVAL SEQUENCIAL FROM DUAL",
     {"*SELECT ORA_NEXTVAL('QUARO_PEC.SQ_PROPRIEDADE_RURAL') AS \"SEQUENCIAL\" FROM DUAL"},
     {}},
    {"select quaro_pec.sq_x.nextval from dual",
     {"*SELECT ORA_NEXTVAL('QUARO_PEC.SQ_X') AS \"NEXTVAL\" FROM DUAL"},
     {}},
    // The listing: outer joins become LEFT JOINs after the inner tables, DECODE and the parameter
    // used twice, names of expressions.
    {"SELECT * FROM(SELECT DISTINCT E.NOME PECUARISTA, P.ID_PROPRIEDADE_RURAL, P.INSCRICAO_PRODUTOR "
     "\"Inscrição Produtor\", C.UF \"UF\", PEC.POSSUI_CNPJ FROM QUARO_PEC.PROPRIEDADE_RURAL P, QUARO_FIN.CEP "
     "CEP, "
     "QUARO_FIN.CIDADE C, QUARO_VEN.ENTIDADE E, QUARO_PEC.PECUARISTA PEC WHERE P.CEP = CEP.CEP(+) AND "
     "CEP.CODIGO_CIDADE = C.ID_CIDADE(+) AND P.ID_ENTIDADE = DECODE(:ENTIDADE, 0, P.ID_ENTIDADE, :ENTIDADE) "
     "AND "
     "E.ID_ENTIDADE = P.ID_ENTIDADE AND E.ID_ENTIDADE = PEC.ID_ENTIDADE (+) ORDER BY E.NOME,P.DESCRICAO)",
     {"*SELECT * FROM (SELECT DISTINCT E.NOME AS \"PECUARISTA\", P.ID_PROPRIEDADE_RURAL, "
      "P.INSCRICAO_PRODUTOR AS "
      "\"Inscrição Produtor\", C.UF AS \"UF\", PEC.POSSUI_CNPJ FROM \"QUARO_PEC.PROPRIEDADE_RURAL\" AS "
      "\"P\", "
      "\"QUARO_VEN.ENTIDADE\" AS \"E\" LEFT JOIN \"QUARO_FIN.CEP\" AS \"CEP\" ON P.CEP = CEP.CEP LEFT JOIN "
      "\"QUARO_FIN.CIDADE\" AS \"C\" ON CEP.CODIGO_CIDADE = C.ID_CIDADE LEFT JOIN \"QUARO_PEC.PECUARISTA\" "
      "AS \"PEC\" "
      "ON E.ID_ENTIDADE = PEC.ID_ENTIDADE WHERE P.ID_ENTIDADE = ORA_DECODE(?1, 0, P.ID_ENTIDADE, ?1) AND "
      "E.ID_ENTIDADE = P.ID_ENTIDADE ORDER BY E.NOME NULLS LAST, P.DESCRICAO NULLS LAST)"},
     {"ENTIDADE"}},
    // A constant condition on the outer table goes into its ON clause; unqualified columns stay.
    {"select e.razao_social from quaro_pec.propriedade_rural_distancia p, quaro_fis.empresa e "
     "where p.codigo_empresa = e.codigo_empresa(+) and e.codigo_empresa(+) > 0 and id_propriedade_rural = "
     ":id",
     {"*SELECT E.RAZAO_SOCIAL FROM \"QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA\" AS \"P\" LEFT JOIN "
      "\"QUARO_FIS.EMPRESA\" "
      "AS \"E\" ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND E.CODIGO_EMPRESA > 0 WHERE ID_PROPRIEDADE_RURAL = "
      "?1"},
     {"id"}},
    // Concatenation, division, the empty literal.
    {"SELECT D.*, V.CODIGO || ' - ' || V.DESCRICAO DESCRICAO_TIPO, a / 2 metade, NVL(x, '') n "
     "FROM QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS D, DUAL V",
     {"*SELECT D.*, ORA_CONCAT(V.CODIGO, ' - ', V.DESCRICAO) AS \"DESCRICAO_TIPO\", ORA_DIVIDE(A, 2) AS "
      "\"METADE\", "
      "ORA_NVL(X, NULL) AS \"N\" FROM \"QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS\" AS \"D\", DUAL AS \"V\""},
     {}},
    // Schema.table.column through the short alias the table got.
    {"select codigo_entidade \"Entidade\" from quaro_ven.entidade , quaro_pec.pecuarista "
     "where quaro_ven.entidade.id_entidade = quaro_pec.pecuarista.id_entidade",
     {"*SELECT CODIGO_ENTIDADE AS \"Entidade\" FROM \"QUARO_VEN.ENTIDADE\" AS \"ENTIDADE\", "
      "\"QUARO_PEC.PECUARISTA\" "
      "AS \"PECUARISTA\" WHERE \"ENTIDADE\".ID_ENTIDADE = \"PECUARISTA\".ID_ENTIDADE"},
     {}},
    // Parameters: quoted, accented, numbered; one index per name whatever its case.
    {"update QUARO_PEC.PROPRIEDADE_RURAL set INSCRICAO_PRODUTOR = :\"Inscrição Produtor\", ENDERECO = "
     ":Endereço, "
     "NUMERO = :numero where ID_PROPRIEDADE_RURAL = :OLD_ID and ':x' = :NUMERO -- :y",
     {"UPDATE \"QUARO_PEC.PROPRIEDADE_RURAL\" AS \"PROPRIEDADE_RURAL\" SET INSCRICAO_PRODUTOR = ?1, ENDERECO "
      "= ?2, "
      "NUMERO = ?3 WHERE ID_PROPRIEDADE_RURAL = ?4 AND ':x' = ?3"},
     {"Inscrição Produtor", "Endereço", "numero", "OLD_ID"}},
    {"select quaro_mat.cnpj(:1) \"valido\" from dual",
     {"*SELECT \"QUARO_MAT.CNPJ\"(?1) AS \"valido\" FROM DUAL"},
     {"1"}},
    // Blocks: procedures run as SELECTs of their functions, statements one by one.
    {"BEGIN QUARO.SET_NLS_PARAMETERS; END;", {"SELECT \"QUARO.SET_NLS_PARAMETERS\"()"}, {}},
    {"BEGIN  QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
     "DELETE QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
     {"SELECT \"QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA\"()",
      "DELETE FROM \"QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO\" AS \"INCONSISTENCIA_CONTABILIZACAO\""},
     {}},
    {"begin\n  QUARO.PKG_QUARO.SET_EMPRESA(:empresa);\n  null;\nend;\n/",
     {"SELECT \"QUARO.PKG_QUARO.SET_EMPRESA\"(?1)"},
     {"empresa"}},
    // A filter's criterion: ROWNUM becomes LIMIT, + and - go through ORA_ADD / ORA_SUBTRACT (Oracle's
    // decimals, and dates), ANSI joins keep their kind.
    {"select * from (select id_propriedade_rural from quaro_pec.propriedade_rural order by 1 desc) "
     "where rownum <= 2.5 and 1 + 2 = 3",
     {"*SELECT * FROM (SELECT ID_PROPRIEDADE_RURAL FROM \"QUARO_PEC.PROPRIEDADE_RURAL\" AS "
      "\"PROPRIEDADE_RURAL\" ORDER BY 1 DESC NULLS FIRST) WHERE ORA_ADD(1, 2) = 3 LIMIT 2"},
     {}},
    {"select data - 1, sysdate - data + 2 from quaro_pec.propriedade_rural p "
     "left outer join quaro_fin.cep c on c.cep = p.cep join quaro_fin.cidade using (id_cidade)",
     {"*SELECT ORA_SUBTRACT(DATA, 1) AS \"DATA-1\", ORA_ADD(ORA_SUBTRACT(ORA_SYSDATE(), DATA), 2) AS "
      "\"SYSDATE-DATA+2\" "
      "FROM \"QUARO_PEC.PROPRIEDADE_RURAL\" AS \"P\" LEFT JOIN \"QUARO_FIN.CEP\" AS \"C\" ON C.CEP = P.CEP "
      "INNER JOIN \"QUARO_FIN.CIDADE\" AS \"CIDADE\" USING (ID_CIDADE)"},
     {}},
    {"select extract(year from sysdate) from dual",
     {"*SELECT ORA_EXTRACT('YEAR', ORA_SYSDATE()) AS \"EXTRACT(YEARFROMSYSDATE)\" FROM DUAL"},
     {}},
    // Nothing to run.
    {"/* inserido para permitir alterar */", {}, {}},
    {"SET ROLE QUARO_USER IDENTIFIED BY secreta", {}, {}},
};

}  // namespace

// Compares the text exactly, so a change in spacing, quoting or letter case of the output fails
// here even if SQLite would run it the same way.
TEST(OracleDialectTranslation, RepresentativeStatements) {
    const FakeCatalogue catalogue;
    for (const Case& c : kCases) {
        const QString oracle = QString::fromUtf8(c.oracle);
        // All cases share the same assertion lines; the trace tells which statement a failure
        // belongs to.
        SCOPED_TRACE(c.oracle);
        const Translation t = translateOracle(oracle, catalogue);
        // Must be fatal: the loop below indexes t.statements up to the expected count and would
        // read past the end if fewer came back. A mismatch ends the whole test, so the cases after
        // it do not run.
        ASSERT_EQ(t.statements.size(), c.sqlite.size());
        for (size_t i = 0; i < c.sqlite.size(); ++i) {
            // A copy of the literal's UTF-8 bytes, so that stripping the marker leaves the table
            // untouched.
            QByteArray expected(c.sqlite[i]);
            const bool rows = expected.startsWith('*');
            if (rows)
                expected.remove(0, 1);
            // Both sides are UTF-8 std::string, which GoogleTest prints as readable text on a
            // mismatch.
            EXPECT_EQ(t.statements[i].sql.toStdString(), expected.toStdString());
            // The flag does not follow from the text: a procedure call in a block also becomes a
            // SELECT, as with SET_NLS_PARAMETERS, but is expected to report no rows.
            EXPECT_EQ(t.statements[i].returnsRows, rows);
        }
        // The list belongs to the translation as a whole, not to a single statement of a block.
        QStringList parameters;
        for (const char* p : c.parameters) parameters.append(QString::fromUtf8(p));
        // Order and letter case both count. Cases without parameters expect an empty list, which
        // also catches a colon wrongly read as a placeholder.
        EXPECT_EQ(t.parameters, parameters);
    }
}

// Each input must make the translation itself throw a db::Error whose message tells what was
// refused. An exception of another type is not caught here and fails the test at once, skipping
// the remaining cases.
TEST(OracleDialectTranslation, RefusedConstructsAreNamed) {
    const FakeCatalogue catalogue;
    const struct {
        const char* oracle;
        // Only the beginning of the expected message; whatever the translator appends after it is
        // not checked.
        const char* message;
    } cases[] = {
        {"select q'[x]' from dual", "Construção SQL não suportada: literal Q'...'"},
        {"select a from dual where x = ?", "Construção SQL não suportada: símbolo '?'"},
        {"select 1 from dual a join dual b", "Construção SQL não suportada: JOIN sem ON ou USING"},
        {"select 1 from dual a cross join dual b on a.dummy = b.dummy",
         "Construção SQL não suportada: CROSS JOIN com ON ou USING"},
        {"select a.x from dual a, dual b where x(+) = b.y",
         "Construção SQL não suportada: (+) em coluna sem o nome"},
        {"select nvl(1) from dual", "ORA-00909: número de argumentos inválido para NVL"},
        {"select trim(leading '0' from x) from dual", "Construção SQL não suportada: TRIM com LEADING"},
        {"select seq.currval(1) from dual", "Construção SQL não suportada: CURRVAL com argumentos"},
        {"select f(a => 1) from dual", "Construção SQL não suportada: notação nomeada"},
        {"select (1 from dual", "Comando SQL com parênteses desbalanceados"},
        {"with x as (select 1 from dual) select * from x", "Construção SQL não suportada: WITH"},
        {"select 1 from dual minus select 2 from quaro_pec.outra",
         "Objeto desconhecido no banco de dados: QUARO_PEC.OUTRA"},
    };
    for (const auto& c : cases) {
        try {
            // The result is dropped because only the throw matters.
            translateOracle(QString::fromUtf8(c.oracle), catalogue);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the other inputs are still tried.
            ADD_FAILURE() << "no error for " << c.oracle;
        } catch (const db::Error& e) {
            // There is no scoped trace in this loop, so the statement and the actual message are
            // streamed into the failure.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message)))
                << c.oracle << " -> " << e.message().toStdString();
        }
    }
}
