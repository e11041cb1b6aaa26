// quaro.pkg_erro.mensagem_erro on the messages the database really raises: each kind of
// constraint violation is provoked on the product schema, and Oracle's wording of the same kinds
// is translated alike.
#include "SessionStatements.h"
#include "productdb/ProductDatabase.h"

using namespace testing_support;
using db::sqlite::SqliteSession;

namespace {

// GoogleTest builds a new fixture object for each test, and SetUp opens its own in-memory
// database, so a row that one test adds, such as the extra message in the last one, is never seen
// by another.
class ErrorMessages : public ::testing::Test {
protected:
    void SetUp() override {
        s = productdb::openProductDatabase(QStringLiteral(":memory:"));
        // These rows are there to be collided with. The postal code and property 1 provoke the
        // duplicates, the distance row blocks the deletion of property 1, and entity 10 is the
        // valid parent that lets the other inserts get as far as the constraint under test.
        // Parents come before children so that each foreign key holds when its row arrives.
        s->executeNative(str(R"(
            INSERT INTO "QUARO_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (10, 1, 'JOSÉ DA SILVA');
            INSERT INTO "QUARO_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES ('79000-000', 1);
            INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, BAIRRO,
                ALIQUOTA_FUNRURAL) VALUES (1, 10, 'FAZENDA A', 'ZONA RURAL', 1.5);
            INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA" VALUES (1, 1, 1, 120, 30);)"));
    }
    // The raw text goes in as a bound parameter, so the quotes and line breaks found in database
    // messages need no escaping.
    QVariant translate(const QVariant& raw) {
        return scalar(*s, QStringLiteral("select quaro.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                      {{QStringLiteral("1"), raw}});
    }
    std::unique_ptr<SqliteSession> s;
};

const QString kInsertProperty = QStringLiteral(
    "insert into QUARO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, BAIRRO, "
    "ALIQUOTA_FUNRURAL) values (:ID, :ENTIDADE, :NOME, :BAIRRO, :ALIQUOTA)");

// The arguments choose which constraint breaks: id 1 repeats a key, entity 999 has no parent, a
// null district hits the NOT NULL column, and a rate of 0 fails the check. The description stays
// fixed because no case depends on it.
db::ParamValues property(const QVariant& id, const QVariant& entity, const QVariant& district,
                         const QVariant& rate) {
    return {{QStringLiteral("ID"), id},
            {QStringLiteral("ENTIDADE"), entity},
            {QStringLiteral("NOME"), QStringLiteral("FAZENDA NOVA")},
            {QStringLiteral("BAIRRO"), district},
            {QStringLiteral("ALIQUOTA"), rate}};
}

TEST_F(ErrorMessages, RealViolationsOfTheSchemaReadAsPortugueseMessages) {
    struct Case {
        const char* what;
        QString statement;
        db::ParamValues params;
        const char* message;  // the whole translated text
    };
    const QString rural = QStringLiteral("ZONA RURAL");
    // Each case breaks one constraint and keeps the other values valid, so the message can be
    // traced to a single cause. The cases share one database. As their statements are meant to
    // fail, nothing is stored, and property id 2 can be used three times.
    const std::vector<Case> cases = {
        {"duplicate postal code",
         QStringLiteral("insert into QUARO_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) "
                        "values (:CEP, :LOGRADOURO, :CODIGO_CIDADE)"),
         {{QStringLiteral("CEP"), QStringLiteral("79000-000")},
          {QStringLiteral("LOGRADOURO"), QStringLiteral("RUA A")},
          {QStringLiteral("CODIGO_CIDADE"), 1.0}},
         "Registro já cadastrado! Já existe um registro com os mesmos dados.\n(QUARO_FIN.CEP.CEP)"},
        {"duplicate key", kInsertProperty, property(1.0, 10.0, rural, 1.5),
         "Registro já cadastrado! Já existe um registro com os mesmos dados.\n"
         "(QUARO_PEC.PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL)"},
        // The raw texts carry Oracle's codes, whose own wording wins over SQLite's.
        {"unknown producer", kInsertProperty, property(2.0, 999.0, rural, 1.5),
         "Registro relacionado não encontrado! Verifique os códigos informados."},
        {"property with distances deleted",
         QStringLiteral("delete from QUARO_PEC.PROPRIEDADE_RURAL where ID_PROPRIEDADE_RURAL = "
                        ":OLD_ID_PROPRIEDADE_RURAL"),
         {{QStringLiteral("OLD_ID_PROPRIEDADE_RURAL"), 1.0}},
         "Não é possível excluir ou alterar o registro: existem registros dependentes dele."},
        {"district missing", kInsertProperty, property(2.0, 10.0, QString(), 1.5),
         "É necessário informar todos os campos obrigatórios!\nCampo: QUARO_PEC.PROPRIEDADE_RURAL.BAIRRO"},
        {"rate not positive", kInsertProperty, property(2.0, 10.0, rural, 0.0),
         "Valor inválido para um dos campos do registro!\n(ALIQUOTA_FUNRURAL > 0)"},
    };
    for (const Case& c : cases) {
        const QString raw = errorOf(*s, c.statement, c.params);
        // This has to be an ASSERT. A statement that went through would leave its change behind,
        // and the cases after it would then fail for the wrong reason.
        ASSERT_NE(raw, QStringLiteral("<no error>")) << c.what;
        EXPECT_EQ(translate(raw).toString(), str(c.message)) << c.what << ": " << raw.toStdString();
    }
}

TEST_F(ErrorMessages, OracleWordingsAndUnknownMessages) {
    // Here the raw texts are passed in directly and nothing is provoked. The Oracle cases expect
    // just the sentence, without the second line naming a column or condition that some of
    // SQLite's messages get. The ORA-06512 case has its telling code on the second line, so a
    // match must not be tied to the start of the text.
    struct Case {
        const char* raw;
        const char* message;
    } cases[] = {
        {"ORA-00001: unique constraint (QUARO_FIN.PK_CEP) violated",
         "Registro já cadastrado! Já existe um registro com os mesmos dados."},
        {"ORA-02292: integrity constraint (QUARO_PEC.FK_DISTANCIA_PROPRIEDADE) violated - child record found",
         "Não é possível excluir ou alterar o registro: existem registros dependentes dele."},
        {"ORA-02291: integrity constraint (QUARO_PEC.FK_PROPRIEDADE_ENTIDADE) violated - parent key not "
         "found",
         "Registro relacionado não encontrado! Verifique os códigos informados."},
        {"ORA-01400: cannot insert NULL into (\"QUARO_PEC\".\"PROPRIEDADE_RURAL\".\"BAIRRO\")",
         "É necessário informar todos os campos obrigatórios!"},
        {"ORA-02290: check constraint (QUARO_PEC.CK_ALIQUOTA) violated",
         "Valor inválido para um dos campos do registro!"},
        {"ORA-06512: at line 1\nORA-00001: unique constraint (X.Y) violated",
         "Registro já cadastrado! Já existe um registro com os mesmos dados."},
        // Nothing matches: the raw text comes back as it is.
        {"Falha inesperada no servidor de aplicação", "Falha inesperada no servidor de aplicação"},
        {"unique constraint failed", "unique constraint failed"},
    };
    for (const Case& c : cases) EXPECT_EQ(translate(str(c.raw)).toString(), str(c.message)) << c.raw;
}

TEST_F(ErrorMessages, NothingInNothingOut) {
    EXPECT_TRUE(translate(QVariant()).isNull());
    EXPECT_TRUE(translate(QString()).isNull());
}

// The translation reads its table at call time: a row inserted after the database was opened
// already counts. The stored code is found inside a longer text, and the stored message replaces
// that whole text, including the ORA-20001 prefix.
TEST_F(ErrorMessages, MessagesAreDataTheProductCanChange) {
    s->executeNative(str(
        "INSERT INTO \"QUARO.MENSAGEM_ERRO_PADRAO\" VALUES (1, 'CTB-0042', 'Período contábil fechado.')"));
    EXPECT_EQ(translate(str("ORA-20001: CTB-0042 periodo fechado")).toString(),
              str("Período contábil fechado."));
}

}  // namespace
