/*
 * Runs the monitoring service on a port the system picks, with its certificate saved in a
 * temporary folder that lasts as long as the object.
 */
#include "LocalMonitoringService.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace services {
namespace {

std::string makePrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quaro-monitoring-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

Certificate writeCertificate(const std::string& folder, std::string& caFile) {
    Certificate certificate = generateLoopbackCertificate();
    caFile = folder + "/ca.pem";
    std::ofstream(caFile) << certificate.certificatePem;
    return certificate;
}

}  // namespace

// Members initialise in declaration order: caFile_ must exist before writeCertificate assigns it,
// and service_ comes last.
LocalMonitoringService::LocalMonitoringService(Credentials credentials)
    : folder_(makePrivateFolder()), service_(writeCertificate(folder_, caFile_), std::move(credentials)) {
    service_.start(0);
}

LocalMonitoringService::~LocalMonitoringService() {
    service_.stop();
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace services
