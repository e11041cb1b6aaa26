/*
 * Prepares the table and the query's SQL before each test, but inserts no rows and leaves the
 * query closed. A test normally calls addRows and then openQuery, so that the rows are there when
 * the select runs.
 */
#pragma once
// A product database with a small table of every column kind the listings and exports tell
// apart, a query over it and a scripted desktop.

#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "report/FieldKind.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>

class ReportingFixture : public ::testing::Test {
protected:
    ReportingFixture() {
        connection.attach(&database.session());
        database.session().executeNative(QStringLiteral(
            "CREATE TABLE \"QUARO.TESTE_LISTAGEM\" (ID INTEGER, VALOR NUMBER, PRECO NUMBER(15,2), DATA DATE, "
            "NOME VARCHAR2(40), OBS CLOB)"));
        query.setSql(
            QStringLiteral("select id, valor, preco, data, nome, obs from quaro.teste_listagem order by id"));
    }

    // Row 1 gets 1.5, 1234.5 and 2024-02-02; row 9 wraps round to 2024-02-01, which keeps the day
    // to one digit after the 0. IDs start at 1 on each call, so a second call repeats them, which
    // the table accepts as it has no key.
    void addRows(int count) {
        for (int i = 1; i <= count; ++i)
            database.exec(
                QStringLiteral("insert into quaro.teste_listagem (id, valor, preco, data, nome, obs) "
                               "values (:id, :valor, :preco, :data, :nome, 'obs')"),
                {{QStringLiteral("id"), i},
                 {QStringLiteral("valor"), i + 0.5},
                 {QStringLiteral("preco"), i * 1000 + 234.5},
                 {QStringLiteral("data"), QStringLiteral("2024-02-0%1 00:00:00").arg(1 + i % 9)},
                 {QStringLiteral("nome"), QStringLiteral("NOME %1").arg(i)}});
    }

    void openQuery() {
        query.open();
        // Only PRECO is marked; VALOR stays a plain number, so a test can compare the two.
        report::markFixedDecimal(query, QStringLiteral("PRECO"));
        query.fieldByName(QStringLiteral("PRECO")).setDisplayFormat(QStringLiteral("#,##0.00"));
        query.fieldByName(QStringLiteral("ID")).setDisplayLabel(QStringLiteral("Código"));
    }

    // Members are destroyed in reverse order: the connection goes before the database whose
    // session it is attached to, and scope before its desktop.
    testing_support::TestDatabase database;
    db::Connection connection{QStringLiteral("Data_Base")};
    db::Query query;
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope scope{desktop};
};
