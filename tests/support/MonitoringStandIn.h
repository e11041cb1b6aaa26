#pragma once
// The monitoring service stand-in on a free loopback port with a freshly generated certificate,
// and the installation settings and integration rows that point the module's client at it: the CA
// file and the time-outs come from the environment only (no settings file of the machine may
// interfere); API 1 'SMGEO' and its sub-API 2 for files, every resource as "/api/<name>", and the
// purchase parameters of companies 1 and 2. Everything is put back when it goes.

#include "LocalMonitoringService.h"
#include "TestDatabase.h"

#include <QString>

namespace testing_support {

class MonitoringStandIn {
public:
    static constexpr const char* kUser = "integracao@frigorifico.test";
    static constexpr const char* kPassword = "S3nha-Muito-Secreta-2024";
    static constexpr const char* kDomain = "frigorifico";

    // Starts the stand-in and sets the installation settings; configure() writes the rows once the
    // companies exist.
    explicit MonitoringStandIn(TestDatabase& database);
    ~MonitoringStandIn();
    MonitoringStandIn(const MonitoringStandIn&) = delete;
    MonitoringStandIn& operator=(const MonitoringStandIn&) = delete;

    // Points the integration rows at `base` (the stand-in's own address unless a test needs another).
    void configure(const QString& base);
    // The client's total time-out of one exchange, in milliseconds.
    static void setTimeoutMs(int milliseconds);

    services::MonitoringService& service() { return server_.service(); }
    QString url() const { return QString::fromStdString(server_.baseUrl()); }
    std::string baseUrl() const { return server_.baseUrl(); }
    int port() const { return server_.port(); }
    const std::string& caFile() const { return server_.caFile(); }

private:
    TestDatabase& database_;
    services::LocalMonitoringService server_;
};

}  // namespace testing_support
