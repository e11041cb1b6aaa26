// The schema: every table, view and sequence the module names exists, and an older file is
// upgraded in place, keeping its rows.
#include "SessionStatements.h"
#include "productdb/ProductDatabase.h"

#include <QTemporaryDir>

using namespace testing_support;
using db::sqlite::SqliteSession;

namespace {

// Installing into an empty in-memory file must arrive at the latest version in one go. The names
// are mixed in case on purpose of the check: quaro.quaro_session is looked up in lower case beside
// QUARO.CONFIG_QUARO, so a lookup has to find an object however its name is written.
TEST(Schema, HoldsEveryObjectTheModuleNames) {
    auto s = productdb::openProductDatabase(QStringLiteral(":memory:"));
    EXPECT_EQ(productdb::schemaVersion(*s), productdb::latestSchemaVersion());
    const char* objects[] = {"quaro.quaro_session",
                             "QUARO.CONFIG_QUARO",
                             "QUARO.CLAUSULA_IN",
                             "QUARO_FIS.EMPRESA",
                             "QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO",
                             "QUARO_VEN.ENTIDADE",
                             "QUARO_VEN.V_ENTIDADE",
                             "QUARO_VEN.TIPO_ENTIDADE",
                             "QUARO_VEN.RELACIONAMENTO_ENTIDADE",
                             "QUARO_FIN.CEP",
                             "QUARO_FIN.CIDADE",
                             "QUARO_RH.FUNCIONARIO",
                             "QUARO_MAT.INTEGRACAO_API",
                             "QUARO_MAT.INTEGRACAO_RECURSO",
                             "QUARO_PEC.PECUARISTA",
                             "QUARO_PEC.PROPRIEDADE_RURAL",
                             "QUARO_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE",
                             "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA",
                             "QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS",
                             "QUARO_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO",
                             "QUARO_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO",
                             "QUARO_PEC.ORDEM_COMPRA_GADO",
                             "QUARO_PEC.PARAMETRO_ORDEM_COMPRA_GADO",
                             "QUARO_PEC.ORDEM_COMPRA_MONITORAMENTO"};
    // EXPECT rather than ASSERT: one missing object does not hide the next ones, and the streamed
    // name tells which it was.
    for (const char* name : objects) EXPECT_TRUE(s->hasTable(str(name))) << name;
    const char* sequences[] = {
        "QUARO_PEC.SQ_PROPRIEDADE_RURAL",           "QUARO_PEC.SQ_HIST_BLOQUEIO_PROPRIEDADE",
        "QUARO_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA", "QUARO_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS",
        "quaro_pec.sq_ordem_compra_monitoramento",  "QUARO_FIN.SQ_CIDADE"};
    // NEXTVAL uses up a value, so 1 can come out just once per sequence and shows that the
    // installation itself drew no keys. The lower-case name has to reach its sequence as well.
    for (const char* name : sequences)
        EXPECT_EQ(scalar(*s, QStringLiteral("SELECT ") + str(name) +
                                 QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"))
                      .toInt(),
                  1)
            << name;
    // Installing again changes nothing.
    EXPECT_NO_THROW(productdb::installSchema(*s));
    // The second installation ran over objects that exist and sequences already moved to 1; it
    // must neither throw on them nor change the recorded version.
    EXPECT_EQ(productdb::schemaVersion(*s), productdb::latestSchemaVersion());
}

// Builds a version 1 file, puts rows in it, closes it and opens it the way the program does. Needs
// a real file, because an in-memory database would be gone with its first session.
TEST(Schema, AnOlderFileIsUpgradedAndKeepsItsRows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("produto.db"));
    {
        // The block ends this session before the file is opened again, so the second session reads
        // what was stored on disk and not what the first one still held.
        auto old = SqliteSession::open(file);
        // The second argument is the version to stop at. The absent QUARO.MENSAGEM_ERRO_PADRAO
        // below proves that the file really is an old one; without that the upgrade would have
        // nothing to do and the test would pass for no reason.
        productdb::upgradeSchema(*old, 1);
        ASSERT_EQ(productdb::schemaVersion(*old), 1);
        EXPECT_FALSE(old->hasTable(QStringLiteral("QUARO.MENSAGEM_ERRO_PADRAO")));
        // Native SQL names the tables as SQLite holds them, owner and table in a single quoted
        // identifier with a dot inside. The property gets its key 7 as a literal, not from
        // NEXTVAL, so LAST_VALUE is moved to 7 by hand to leave the file as real use would.
        old->executeNative(str(R"(
            INSERT INTO "QUARO_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (10, 1, 'JOSÉ DA SILVA');
            INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, BAIRRO,
                ALIQUOTA_FUNRURAL) VALUES (7, 10, 'FAZENDA SANTA RITA', 'ZONA RURAL', 1.5);
            UPDATE ORA_SEQUENCES SET LAST_VALUE = 7 WHERE NAME = 'QUARO_PEC.SQ_PROPRIEDADE_RURAL';)"));
    }
    auto s = productdb::openProductDatabase(file);
    EXPECT_EQ(productdb::schemaVersion(*s), productdb::latestSchemaVersion());
    EXPECT_EQ(
        scalar(*s, QStringLiteral(
                       "select descricao from quaro_pec.propriedade_rural where id_propriedade_rural = 7"))
            .toString(),
        str("FAZENDA SANTA RITA"));
    // LAST_VALUE was 7, so the next key is 8. An upgrade that made the sequence anew would give 1,
    // as on a fresh file, and later keys would run into the stored row 7.
    EXPECT_EQ(scalar(*s, QStringLiteral("SELECT QUARO_PEC.SQ_PROPRIEDADE_RURAL.NEXTVAL SEQUENCIAL FROM DUAL"))
                  .toInt(),
              8);
    // The routines that need the newer tables work on the upgraded file.
    EXPECT_EQ(scalar(*s, QStringLiteral("select quaro.pkg_erro.mensagem_erro(:1) m from dual"),
                     {{QStringLiteral("1"), QStringLiteral("ORA-00001: unique constraint (A.B) violated")}})
                  .toString(),
              str("Registro já cadastrado! Já existe um registro com os mesmos dados."));
}

// Every declared VARCHAR2(n) and CHAR(n) refuses a longer text as the server does (ORA-12899),
// on insert and on update, also in a file upgraded from before the lengths were enforced; the
// error routine turns it into the user's message.
TEST(Schema, DeclaredTextLengthsAreEnforcedWithOraclesError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("produto.db"));
    {
        auto old = SqliteSession::open(file);
        // Stops at version 3, so the tables are created without the length checks and the upgrade
        // in the next opening has to add them to tables that already hold rows.
        productdb::upgradeSchema(*old, 3);
        old->executeNative(str(R"(
            INSERT INTO "QUARO_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (10, 1, 'JOSÉ');
            INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, BAIRRO,
                ALIQUOTA_FUNRURAL) VALUES (7, 10, 'FAZENDA', 'CENTRO', 1.5);)"));
    }
    // The cases run in order on this one session and build on each other: the third leaves the
    // 100-character description that the check after the loop reads.
    auto s = productdb::openProductDatabase(file);
    const QString tooLarge = str("ORA-12899: value too large for column ");
    // Lengths count characters, not bytes: 100 times 'ç' takes 200 bytes in UTF-8 and is accepted,
    // 101 times is refused. The other refusals are just one over: '79000-0000' has 10 characters
    // for a limit of 9, 'MSX' has 3 for 2.
    struct Case {
        QString sql;
        QString error;  // empty: accepted
    } cases[] = {
        {QStringLiteral("update quaro_pec.propriedade_rural set descricao = rpad('x', 131000, 'x') "
                        "where id_propriedade_rural = 7"),
         tooLarge + str(R"("QUARO_PEC"."PROPRIEDADE_RURAL"."DESCRICAO" (maximum: 100))")},
        {QStringLiteral("update quaro_pec.propriedade_rural set descricao = rpad('ç', 101, 'ç') "
                        "where id_propriedade_rural = 7"),
         tooLarge + str(R"("QUARO_PEC"."PROPRIEDADE_RURAL"."DESCRICAO" (maximum: 100))")},
        {QStringLiteral("update quaro_pec.propriedade_rural set descricao = rpad('ç', 100, 'ç'), "
                        "bairro = rpad('b', 60, 'b') where id_propriedade_rural = 7"),
         {}},
        {QStringLiteral("insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, bairro, "
                        "aliquota_funrural, cep) values (8, 10, 'X', 1, '79000-0000')"),
         tooLarge + str(R"("QUARO_PEC"."PROPRIEDADE_RURAL"."CEP" (maximum: 9))")},
        {QStringLiteral("update quaro_fin.cidade set uf = 'MSX'"),
         tooLarge + str(R"("QUARO_FIN"."CIDADE"."UF" (maximum: 2))")},
        {QStringLiteral("insert into quaro.quaro_session (name, c_value) values ('A', rpad('v', 4000, 'v'))"),
         {}},
    };
    // The update of UF needs a row to work on; on an empty table it would touch nothing and raise
    // no error.
    s->executeNative(
        QStringLiteral("INSERT INTO \"QUARO_FIN.CIDADE\" (ID_CIDADE, DESCRICAO, UF) VALUES (1, 'X', 'MS')"));
    for (const Case& c : cases) {
        // The whole text is compared, so owner, table, column and limit must all be right. An
        // accepted statement is expected to give "<no error>".
        EXPECT_EQ(errorOf(*s, c.sql), c.error.isEmpty() ? str("<no error>") : c.error) << c.sql.toStdString();
    }
    // 100 comes from the accepted third case. The refused insert of property 8 left no second row,
    // so the query without a condition reads property 7.
    EXPECT_EQ(scalar(*s, QStringLiteral("select length(descricao) from quaro_pec.propriedade_rural")).toInt(),
              100)
        << "the refused writes changed nothing";
    EXPECT_EQ(scalar(*s, QStringLiteral("select quaro.pkg_erro.mensagem_erro(:1) m from dual"),
                     {{QStringLiteral("1"), cases[0].error}})
                  .toString(),
              str("O valor informado é maior que o tamanho permitido para o campo!"));
}

TEST(Schema, AFileFromANewerInstallationIsRefusedUntouched) {
    auto s = SqliteSession::open(QStringLiteral(":memory:"));
    productdb::installSchema(*s);
    s->executeNative(QStringLiteral("PRAGMA user_version = %1").arg(productdb::latestSchemaVersion() + 1));
    EXPECT_THROW(productdb::installSchema(*s), db::Error);
    EXPECT_EQ(productdb::schemaVersion(*s), productdb::latestSchemaVersion() + 1);
}

// The upgrade from version 1 has to be all or nothing. The version still being 1 and
// QUARO.MENSAGEM_ERRO_PADRAO still being absent show that no part of the failed step stayed
// behind.
TEST(Schema, AFailedUpgradeLeavesTheFileAsItWas) {
    auto s = SqliteSession::open(QStringLiteral(":memory:"));
    productdb::upgradeSchema(*s, 1);
    // A table in the way of version 2 makes its step fail; version 1 and its rows stay.
    s->executeNative(QStringLiteral("CREATE TABLE \"QUARO.PERMISSAO_USUARIO\" (X)"));
    EXPECT_THROW(productdb::installSchema(*s), db::Error);
    EXPECT_EQ(productdb::schemaVersion(*s), 1);
    EXPECT_FALSE(s->hasTable(QStringLiteral("QUARO.MENSAGEM_ERRO_PADRAO")));
    // The failure must also end the transaction it was working in, or the session's next
    // statements would run inside it.
    EXPECT_FALSE(s->inTransaction());
}

}  // namespace
