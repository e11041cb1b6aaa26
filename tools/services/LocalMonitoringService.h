#pragma once
// The monitoring stand-in as tests start it: a freshly generated certificate, its PEM file in a
// private temporary folder (to be named as the client's extra CA file), and the service listening
// on a free loopback port. Everything stops and is removed when the object goes.

#include "MonitoringService.h"

#include <string>

namespace services {

class LocalMonitoringService {
public:
    explicit LocalMonitoringService(Credentials credentials);
    ~LocalMonitoringService();
    LocalMonitoringService(const LocalMonitoringService&) = delete;
    LocalMonitoringService& operator=(const LocalMonitoringService&) = delete;

    MonitoringService& service() { return service_; }
    MonitoringService* operator->() { return &service_; }
    int port() const { return service_.port(); }
    std::string baseUrl() const { return service_.baseUrl(); }
    // PEM file of the certificate the service presents.
    const std::string& caFile() const { return caFile_; }

private:
    std::string folder_;
    std::string caFile_;
    MonitoringService service_;
};

}  // namespace services
