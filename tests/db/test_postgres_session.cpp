// The PostgreSQL driver against a real server (the program's throw-away cluster): what the engine
// does differently from the embedded one and the module relies on. Rows stream, so a grid's first
// rows arrive while the server still sends; a failed statement inside a transaction undoes only
// itself, as on Oracle; the server's refusals read as Oracle's errors; a lost server is reported
// and the session connects again on the next action, never continuing a transaction it lost.
#include "Engines.h"
#include "SessionStatements.h"
#include "ThrowawayCluster.h"
#include "db/ConcurrentChange.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "db/postgres/OracleFunctions.h"
#include "db/postgres/PostgresSession.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>

using namespace db;
using namespace db::postgres;
using namespace testing_support;
using testsupport::ThrowawayCluster;

namespace {

class PostgresSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        QUARO_REQUIRE_ENGINE(Engine::PostgreSQL);
        conninfo = ThrowawayCluster::shared().createDatabase();
        s = PostgresSession::open(conninfo);
        installOracleFunctions(*s);
        // The same tables as a product database script writes them, carried over to the server.
        testing_support::executeNative(*s, QStringLiteral(R"(
            CREATE TABLE "QUARO_VEN.ENTIDADE" (ID_ENTIDADE numeric PRIMARY KEY, NOME varchar(10) NOT NULL,
                ATIVA numeric CHECK (ATIVA IN (0, 1)));
            CREATE TABLE "QUARO_PEC.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL numeric PRIMARY KEY,
                ID_ENTIDADE numeric REFERENCES "QUARO_VEN.ENTIDADE", DESCRICAO varchar(60),
                DATA_CADASTRO timestamp(0), MAPA bytea, OBSERVACAO text);
            CREATE SEQUENCE "QUARO_PEC.SQ_PROPRIEDADE_RURAL" START 42;
            INSERT INTO "QUARO_VEN.ENTIDADE" VALUES (1, 'ANA', 1);
        )"));
    }

    qint64 count() {
        return scalar(*s, QStringLiteral("select count(*) n from quaro_pec.propriedade_rural")).toLongLong();
    }

    QString conninfo;
    std::unique_ptr<PostgresSession> s;
};

const QString kInsert = QStringLiteral(
    "insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao) values (:id, 1, "
    ":d)");

TEST_F(PostgresSessionTest, ValuesKeepTheirTypesAndEmptyTextIsNull) {
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
    const QByteArray bytes("\x00\x01\xff\x80", 4);
    s->execute(
        QStringLiteral("insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, "
                       "descricao, data_cadastro, mapa, observacao) values (:id, :e, :d, :dt, :m, :o)"),
        {{QStringLiteral("id"), 7.0},
         {QStringLiteral("e"), 1},
         {QStringLiteral("d"), QString()},
         {QStringLiteral("dt"), when},
         {QStringLiteral("m"), bytes},
         {QStringLiteral("o"), QStringLiteral("ação")}});
    auto cursor =
        s->execute(QStringLiteral("select p.*, p.id_propriedade_rural / 2 metade, 'x' || p.observacao "
                                  "texto from quaro_pec.propriedade_rural p"),
                   {});
    QStringList names;
    std::vector<FieldType> types;
    for (int i = 0; i < cursor->columnCount(); ++i) {
        names << cursor->column(i).name;
        types.push_back(cursor->column(i).type);
    }
    EXPECT_EQ(names, (QStringList{"ID_PROPRIEDADE_RURAL", "ID_ENTIDADE", "DESCRICAO", "DATA_CADASTRO", "MAPA",
                                  "OBSERVACAO", "METADE", "TEXTO"}));
    EXPECT_EQ(types, (std::vector<FieldType>{FieldType::Float, FieldType::Float, FieldType::Text,
                                             FieldType::DateTime, FieldType::Blob, FieldType::Memo,
                                             FieldType::Float, FieldType::Text}));
    QVector<QVariant> row;
    ASSERT_TRUE(cursor->fetch(row));
    EXPECT_EQ(row[0], QVariant(qlonglong(7)));
    EXPECT_TRUE(row[2].isNull());
    EXPECT_EQ(row[3].toDateTime(), when);
    EXPECT_EQ(row[4].toByteArray(), bytes);
    EXPECT_EQ(row[5].toString(), QStringLiteral("ação"));
    EXPECT_EQ(row[6].toDouble(), 3.5);
    EXPECT_EQ(row[7].toString(), QStringLiteral("xação"));
    EXPECT_FALSE(cursor->fetch(row));
}

TEST_F(PostgresSessionTest, FirstRowsArriveWhileTheServerStillSends) {
    testing_support::executeNative(*s,
                                   QStringLiteral("CREATE TABLE \"QUARO.GRANDE\" (N numeric, T text);"
                                                  "INSERT INTO \"QUARO.GRANDE\" SELECT g, repeat('x', 200) "
                                                  "FROM generate_series(1, 200000) g"));
    auto cursor = s->execute(QStringLiteral("select n, t from quaro.grande order by n"), {});
    QVector<QVariant> row;
    ASSERT_TRUE(cursor->fetch(row));
    EXPECT_EQ(row[0].toInt(), 1);
    // The list reads on the session's list connection.
    const qint64 pid = s->listBackendPid();
    ASSERT_NE(pid, 0);
    // Seen from another session, the statement's cursor is still open: the rest was not read first.
    auto watcher = PostgresSession::open(conninfo);
    watcher->executeNative(
        QStringLiteral("CREATE VIEW quaro.sessoes (pid, state) AS SELECT pid, state FROM pg_stat_activity"));
    const auto state = [&] {
        return scalar(*watcher, QStringLiteral("select state from quaro.sessoes where pid = :p"),
                      {{QStringLiteral("p"), pid}});
    };
    EXPECT_EQ(state(), QVariant(QStringLiteral("idle in transaction")));
    // Another query on the same session runs beside the open cursor, a failing one too; a write
    // neither waits for the list nor reads it aside, and the list keeps the rows it began with.
    EXPECT_EQ(scalar(*s, QStringLiteral("select count(*) from quaro.grande")).toLongLong(), 200000);
    EXPECT_THROW(s->execute(QStringLiteral("select 1 / 0 from dual"), {}), db::Error);
    EXPECT_EQ(state(), QVariant(QStringLiteral("idle in transaction")));
    s->execute(QStringLiteral("insert into quaro.grande (n) values (0)"), {});
    EXPECT_EQ(state(), QVariant(QStringLiteral("idle in transaction")));
    EXPECT_EQ(scalar(*watcher, QStringLiteral("select count(*) from quaro.grande where n = 0")).toInt(), 1);
    int rows = 1;
    while (cursor->fetch(row)) ++rows;
    EXPECT_EQ(rows, 200000);
    EXPECT_EQ(row[0].toInt(), 200000);

    // A list closed after its first page ends the cursor's transaction: what the session writes
    // next is committed at once, as outside a transaction it must be.
    cursor = s->execute(QStringLiteral("select n from quaro.grande order by n"), {});
    ASSERT_TRUE(cursor->fetch(row));
    cursor.reset();
    EXPECT_FALSE(s->inTransaction());
    s->execute(QStringLiteral("insert into quaro.grande (n) values (-1)"), {});
    EXPECT_EQ(scalar(*watcher, QStringLiteral("select count(*) from quaro.grande where n = -1")).toInt(), 1);

    // A failure in a row past the first batch reaches the reader with the batch that holds it,
    // after the batches before it, and leaves the session usable. (In the order of an index, the
    // server computes a row's values only when it is fetched.)
    testing_support::executeNative(*s,
                                   QStringLiteral("CREATE INDEX \"QUARO.GRANDE_N\" ON \"QUARO.GRANDE\" (N); "
                                                  "ANALYZE \"QUARO.GRANDE\""));
    cursor =
        s->execute(QStringLiteral("select n, 1 / (n - 5000) from quaro.grande where n > 0 order by n"), {});
    rows = 0;
    EXPECT_THROW(while (cursor->fetch(row))++ rows, db::Error);
    EXPECT_GE(rows, 128);
    EXPECT_LT(rows, 4999);
    cursor.reset();
    EXPECT_EQ(state(), QVariant(QStringLiteral("idle")));
    EXPECT_EQ(scalar(*s, QStringLiteral("select count(*) from quaro.grande where n = -1")).toInt(), 1);
}

TEST_F(PostgresSessionTest, RefusalsReadAsOraclesErrors) {
    s->execute(kInsert, {{QStringLiteral("id"), 1}, {QStringLiteral("d"), QStringLiteral("A")}});
    struct Case {
        const char* sql;
        const char* oracle;
    } cases[] = {
        {"insert into quaro_ven.entidade (id_entidade, nome) values (1, 'X')",
         "ORA-00001: unique constraint"},
        {"insert into quaro_ven.entidade (id_entidade) values (2)", "ORA-01400: cannot insert NULL"},
        {"insert into quaro_ven.entidade (id_entidade, nome, ativa) values (2, 'X', 5)",
         "ORA-02290: check constraint"},
        {"insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade) values (2, 99)",
         "ORA-02291: integrity constraint"},
        {"delete quaro_ven.entidade where id_entidade = 1", "ORA-02292: integrity constraint"},
        {"insert into quaro_ven.entidade (id_entidade, nome) values (2, 'NOME LONGO DEMAIS')",
         "ORA-12899: value too large for column"},
        {"select 1 from dual where 1 = 'x'", "ORA-01722: invalid number"},
    };
    for (const Case& c : cases) {
        const QString message = errorOf(*s, QString::fromUtf8(c.sql));
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.oracle)))
            << c.sql << " -> " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("SQLSTATE"))) << message.toStdString();
    }
}

TEST_F(PostgresSessionTest, AFailedStatementUndoesOnlyItselfAndBlocksAreOneStatement) {
    s->beginTransaction();
    s->execute(kInsert, {{QStringLiteral("id"), 1}, {QStringLiteral("d"), QStringLiteral("A")}});
    EXPECT_THROW(s->execute(kInsert, {{QStringLiteral("id"), 1}, {QStringLiteral("d"), QStringLiteral("B")}}),
                 Error);
    s->execute(kInsert, {{QStringLiteral("id"), 2}, {QStringLiteral("d"), QStringLiteral("C")}});
    s->commit();
    EXPECT_EQ(count(), 2);

    // The second insert of the block fails: the first is undone with it, in and out of a transaction.
    const QString block = QStringLiteral(
        "BEGIN insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade) values (:a, 1); "
        "insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade) values (:b, 1); END;");
    EXPECT_THROW(s->execute(block, {{QStringLiteral("a"), 3}, {QStringLiteral("b"), 1}}), Error);
    EXPECT_EQ(count(), 2);
    s->beginTransaction();
    EXPECT_THROW(s->execute(block, {{QStringLiteral("a"), 3}, {QStringLiteral("b"), 2}}), Error);
    s->execute(block, {{QStringLiteral("a"), 4}, {QStringLiteral("b"), 5}});
    s->rollback();
    EXPECT_EQ(count(), 2);
}

TEST_F(PostgresSessionTest, SequencesHandOutDistinctNumbersAcrossSessions) {
    auto other = PostgresSession::open(conninfo);
    const QString next = QStringLiteral("SELECT QUARO_PEC.SQ_PROPRIEDADE_RURAL.NEXTVAL FROM DUAL");
    QSet<qint64> seen;
    for (int i = 0; i < 10; ++i) {
        seen.insert(scalar(*s, next).toLongLong());
        other->beginTransaction();
        seen.insert(scalar(*other, next).toLongLong());
        other->rollback();  // Oracle never hands a drawn number out again
    }
    EXPECT_EQ(seen.size(), 20);
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 42);
}

TEST_F(PostgresSessionTest, ALostServerIsReportedAndTheNextActionConnectsAgain) {
    ThrowawayCluster& cluster = ThrowawayCluster::shared();
    // The server is back for the next test whatever this one finds.
    struct Restart {
        ThrowawayCluster& c;
        ~Restart() {
            if (!c.running())
                c.start();
        }
    } restart{cluster};
    s->beginTransaction();
    s->execute(kInsert, {{QStringLiteral("id"), 1}, {QStringLiteral("d"), QStringLiteral("A")}});
    cluster.stop();
    EXPECT_TRUE(errorOf(*s, kInsert, {{QStringLiteral("id"), 2}, {QStringLiteral("d"), QStringLiteral("B")}})
                    .startsWith(QStringLiteral("A conexão com o servidor de banco de dados foi perdida")));
    // While the server is away, the next action says why it cannot run.
    EXPECT_TRUE(errorOf(*s, QStringLiteral("select 1 from dual")).contains(QStringLiteral("transação")));
    s->rollback();
    EXPECT_TRUE(errorOf(*s, QStringLiteral("select 1 from dual"))
                    .startsWith(QStringLiteral("Sem conexão com o servidor de banco de dados")));
    cluster.start();
    // Back: the session connects again; the transaction the server lost left nothing behind.
    EXPECT_EQ(count(), 0);
    s->setContext(QStringLiteral("user"), QStringLiteral("JOAO"));
    cluster.stop();
    cluster.start();
    EXPECT_EQ(scalar(*s, QStringLiteral("select user from dual")), QVariant(QStringLiteral("JOAO")))
        << "the session context is set again after connecting again";
}

// A list whose server connection (the session's list connection) ends while it shows its first
// page: the next action runs; the list gives the rows it had, then says the connection was lost.
TEST_F(PostgresSessionTest, AListWhoseConnectionEndsGivesItsRowsThenTheLoss) {
    testing_support::executeNative(*s, QStringLiteral("CREATE TABLE \"QUARO.LISTA\" (N numeric);"
                                                      "INSERT INTO \"QUARO.LISTA\" SELECT g FROM "
                                                      "generate_series(1, 1000) g"));
    auto cursor = s->execute(QStringLiteral("select n from quaro.lista order by n"), {});
    QVector<QVariant> row;
    ASSERT_TRUE(cursor->fetch(row));
    ASSERT_EQ(row[0].toInt(), 1);
    auto watcher = PostgresSession::open(conninfo);
    watcher->executeNative(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(s->listBackendPid()));
    EXPECT_EQ(scalar(*s, QStringLiteral("select count(*) from quaro.lista")).toInt(), 1000);
    // The rows that had arrived come in their order, with nothing missing between them.
    int rows = 1;
    bool inOrder = true;
    try {
        while (cursor->fetch(row)) inOrder = inOrder && row[0].toInt() == ++rows;
        ADD_FAILURE() << "the list ended without saying the connection was lost";
    } catch (const db::Error& e) {
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("A conexão com o servidor de banco de dados foi perdida")))
            << e.message().toStdString();
    }
    EXPECT_TRUE(inOrder);
    EXPECT_LT(rows, 1000) << "rows the server never sent";
}

// Two workstations saving new properties at once: each save draws its key from the sequence and
// writes the row in its own transaction. Each workstation is a process of its own (this program,
// running only the worker below).
TEST_F(PostgresSessionTest, TwoProcessesInsertingAtOnceGetDistinctKeys) {
    const int perProcess = 500;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int w = 0; w < 2; ++w) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUARO_TEST_WORKER_SERVER"), conninfo);
        env.insert(QStringLiteral("QUARO_TEST_WORKER_ROWS"), QString::number(perProcess));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=Workstation.DISABLED_InsertsProperties")});
        workers.push_back(std::move(p));
    }
    for (auto& p : workers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    EXPECT_EQ(count(), 2 * perProcess);
    EXPECT_EQ(scalar(*s, QStringLiteral("select count(distinct id_propriedade_rural) from "
                                        "quaro_pec.propriedade_rural"))
                  .toLongLong(),
              2 * perProcess);
}

// The worker of the test above, which starts it by name; disabled so that no other run picks it.
TEST(Workstation, DISABLED_InsertsProperties) {
    const QString server = qEnvironmentVariable("QUARO_TEST_WORKER_SERVER");
    ASSERT_FALSE(server.isEmpty()) << "started by TwoProcessesInsertingAtOnceGetDistinctKeys only";
    auto session = PostgresSession::open(server);
    Connection connection(QStringLiteral("Data_Base"));
    connection.attach(session.get());
    const int rows = qEnvironmentVariableIntValue("QUARO_TEST_WORKER_ROWS");
    Query next;
    next.setSql({QStringLiteral("SELECT QUARO_PEC.SQ_PROPRIEDADE_RURAL.NEXTVAL FROM DUAL")});
    Query insert;
    insert.setSql({kInsert});
    for (int i = 0; i < rows; ++i) {
        Transaction transaction(connection);
        next.open();
        const QVariant id = next.field(0).value();
        next.close();
        insert.setParam(QStringLiteral("id"), id);
        insert.setParam(QStringLiteral("d"), QStringLiteral("FAZENDA %1").arg(id.toString()));
        insert.execSql();
        transaction.commit();
    }
    connection.detach();
}

// The module's own layer over the driver: a query with parameters and cached updates written in
// one transaction, as the windows use it.
TEST_F(PostgresSessionTest, QueryLayerWritesCachedRowsThroughTheDriver) {
    Connection connection(QStringLiteral("Data_Base"));
    connection.attach(s.get());
    Query q;
    q.setSql({QStringLiteral("select id_propriedade_rural, descricao from quaro_pec.propriedade_rural"),
              QStringLiteral("where id_entidade = :e order by 1")});
    q.setCachedUpdates(true);
    q.setUpdateSql(UpdateSql{
        {QStringLiteral(
            "insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao) "
            "values (:ID_PROPRIEDADE_RURAL, 1, :DESCRICAO)")},
        {QStringLiteral("update quaro_pec.propriedade_rural set descricao = :DESCRICAO "
                        "where id_propriedade_rural = :OLD_ID_PROPRIEDADE_RURAL")},
        {}});
    q.setParam(QStringLiteral("e"), 1.0);
    q.open();
    EXPECT_TRUE(q.eof());
    for (double id : {9.0, 10.0}) {
        q.append();
        q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id);
        q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("FAZENDA %1").arg(id));
        q.post();
    }
    {
        Transaction transaction(connection);
        q.applyUpdates();
        transaction.commit();
    }
    q.commitUpdates();
    q.close();
    q.open();
    QStringList rows;
    for (q.first(); !q.eof(); q.next()) rows << q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("FAZENDA 9"), QStringLiteral("FAZENDA 10")}));
    q.close();
    connection.detach();
}

// Two workstations on one server: a save over the other's change (or deletion) is refused with the
// message, the edit stays cached, the other's row is left as it wrote it; unchanged rows save twice.
TEST_F(PostgresSessionTest, ASaveOverAnotherWorkstationsChangeIsRefused) {
    executeNative(*s, QStringLiteral(R"(
        INSERT INTO "QUARO_PEC.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, DATA_CADASTRO)
        VALUES (1, 1, 'SANTA ROSA', '2026-03-01 08:30:00'), (2, 1, 'BOA VISTA', NULL);
    )"));
    std::unique_ptr<PostgresSession> other = PostgresSession::open(conninfo);
    installOracleFunctions(*other);
    Connection connection(QStringLiteral("Data_Base"));
    connection.attach(s.get());
    Query q;
    q.setSql(QStringLiteral(
        "select id_propriedade_rural, descricao, data_cadastro from quaro_pec.propriedade_rural order by 1"));
    q.setCachedUpdates(true);
    q.setUpdateSql(UpdateSql{{},
                             {QStringLiteral("update quaro_pec.propriedade_rural set descricao = :DESCRICAO, "
                                             "data_cadastro = :DATA_CADASTRO "
                                             "where id_propriedade_rural = :OLD_ID_PROPRIEDADE_RURAL")},
                             {QStringLiteral("delete quaro_pec.propriedade_rural "
                                             "where id_propriedade_rural = :OLD_ID_PROPRIEDADE_RURAL")}});
    q.open();
    const auto save = [&] {
        Transaction transaction(connection);
        q.applyUpdates();
        transaction.commit();
        q.commitUpdates();
    };
    const auto storedName = [&](int id) {
        return scalar(*other,
                      QStringLiteral("select descricao from quaro_pec.propriedade_rural where "
                                     "id_propriedade_rural = :id"),
                      {{QStringLiteral("id"), id}});
    };

    // Unchanged by anyone else: two saves in a row (a date and a NULL among the compared values).
    for (const char* name : {"SANTA ROSA I", "SANTA ROSA II"}) {
        q.first();
        q.edit();
        q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QString::fromUtf8(name));
        q.post();
        ASSERT_NO_THROW(save()) << name;
    }
    q.next();
    q.edit();
    q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("BOA VISTA II"));
    q.post();
    ASSERT_NO_THROW(save());

    // Changed, then deleted, by the other workstation after this one read the rows.
    executeNative(*other, QStringLiteral(R"(UPDATE "QUARO_PEC.PROPRIEDADE_RURAL" SET DESCRICAO = 'OUTRA'
                                            WHERE ID_PROPRIEDADE_RURAL = 1;
                                            DELETE FROM "QUARO_PEC.PROPRIEDADE_RURAL"
                                            WHERE ID_PROPRIEDADE_RURAL = 2;)"));
    for (int id : {1, 2}) {
        q.first();
        if (id == 2)
            q.next();
        q.edit();
        q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("MINHA"));
        q.post();
        try {
            save();
            ADD_FAILURE() << "saved over the other workstation's row " << id;
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), changedByAnotherUserMessage()) << id;
        }
        EXPECT_TRUE(q.updatesPending()) << id;
        q.cancelUpdates();
    }
    EXPECT_EQ(storedName(1), QVariant(QStringLiteral("OUTRA")));
    EXPECT_EQ(scalar(*other, QStringLiteral("select count(*) n from quaro_pec.propriedade_rural")).toInt(),
              1);
    q.close();
    connection.detach();
}

}  // namespace
