#pragma once
// A fresh product database whose integration settings point at a monitoring stand-in started on a
// free loopback port with its own certificate (trusted through the CA file setting), a scripted
// desktop, and helpers to read the integration log back.

#include "MonitoringStandIn.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "monitoring/U_NicePlanetAPI.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <memory>

struct LogRow {
    QVariant recurso;
    QString identificador, chave, situacao, jsonEnvio, jsonRetorno, mensagemRetorno;
    QString all() const {
        return identificador + chave + situacao + jsonEnvio + jsonRetorno + mensagemRetorno;
    }
};

class MonitoringFixture : public ::testing::Test {
protected:
    static constexpr const char* kUser = testing_support::MonitoringStandIn::kUser;
    static constexpr const char* kPassword = testing_support::MonitoringStandIn::kPassword;
    static constexpr const char* kDomain = testing_support::MonitoringStandIn::kDomain;

    MonitoringFixture();
    ~MonitoringFixture() override;

    // API 1 'SMGEO' and its sub-API 2 at `url`, every resource as "/api/<name>" (files on API 2).
    void configure(const QString& url) { server.configure(url); }
    void exec(const QString& sql) { database.exec(sql); }
    std::vector<LogRow> logRows();
    // Every token the stand-in issued, as the client sent them back.
    std::vector<QString> tokensSeen();
    // Fails the test when a log row holds the password or a token.
    void expectNoSecretsInLog();
    std::unique_ptr<quaro::tNicePlanetAPI> client() {
        return std::make_unique<quaro::tNicePlanetAPI>(connection);
    }
    services::MonitoringService& service() { return server.service(); }
    QString url() const { return server.url(); }

    testing_support::TestDatabase database;
    db::Connection connection{QStringLiteral("Data_Base")};
    testing_support::MonitoringStandIn server{database};
    ui::ScriptedDesktop desktop;
    ui::ScriptedDesktop::Scope desktopScope{desktop};
};

inline QString q(const char* text) {
    return QString::fromUtf8(text);
}
