#pragma once
// A fresh product database with a current company, the postal code stand-in started on a free
// loopback port, the installation settings pointing the client at it, and a scripted desktop.

#include "PostalCodeStandIn.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <QString>
#include <QVariant>

inline QString q(const char* text) {
    return QString::fromUtf8(text);
}

// Members are public so that tables of cases can prepare the fixture from outside.
class PostalCodeFixture : public ::testing::Test {
public:
    // The digest's fixed parts of this test installation (the client reads them as settings).
    static constexpr const char* kPrefixo = testing_support::PostalCodeStandIn::kDigestPrefix;
    static constexpr const char* kCodigo = testing_support::PostalCodeStandIn::kDigestCode;
    static constexpr const char* kSufixo = testing_support::PostalCodeStandIn::kDigestSuffix;
    // The session's database name and the current company's CNPJ digits.
    static constexpr const char* kIdentificacao = "QUAROTESTE12345678000195";

    PostalCodeFixture();
    ~PostalCodeFixture() override;

    void exec(const QString& sql, const db::ParamValues& params = {}) { database.exec(sql, params); }
    QVariant scalar(const QString& sql, const db::ParamValues& params = {}) {
        return database.scalar(sql, params);
    }
    int count(const char* table) { return scalar(q("SELECT COUNT(*) FROM ") + q(table)).toInt(); }
    // The next value the city sequence would give, without taking it.
    double nextCityKey();

    services::PostalCodeService& service() { return standIn.service(); }

    testing_support::TestDatabase database;
    db::Connection connection{QStringLiteral("Data_Base")};
    testing_support::PostalCodeStandIn standIn{database, q(kIdentificacao)};
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope desktopScope{desktop};
};
