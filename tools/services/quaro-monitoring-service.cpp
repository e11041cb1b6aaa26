// quaro-monitoring-service: the local stand-in of the monitoring service for the demo.
//
//   quaro-monitoring-service [--port 8443] [--dir FOLDER] [--step-seconds 30]
//                            [--user EMAIL] [--domain DOMAIN] [--adopt-request ID ...]
//                            [--stall RESOURCE ...] [--take-then-stall RESOURCE ...]
//
// It generates a certificate for 127.0.0.1, writes FOLDER/ca.pem and FOLDER/client.env (mode
// 0600) and serves https://127.0.0.1:<port> until it is interrupted. client.env holds the
// installation settings the module needs to talk to it (the CA file and the demo credentials of
// the configuration rows 1 and 2); source it in the shell that starts the host. The password is
// random for each start, or taken from QUARO_MONITORING_SERVICE_PASSWORD. --adopt-request (repeated)
// takes in the requests a product database already lists as filed, so that consulting them answers.
// --stall (repeated) makes a resource ("autenticacao", "solicitacao", "solicitacao_consulta", ...)
// accept the connection and never answer; --take-then-stall files the request first, so its answer
// is what gets lost. They try the module's wait window and its "Cancelar".

#include "MonitoringService.h"

#include <openssl/rand.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t interrupted = 0;
void onSignal(int) {
    interrupted = 1;
}

std::string randomPassword() {
    unsigned char bytes[18];
    RAND_bytes(bytes, sizeof bytes);
    static const char* alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::string text;
    for (unsigned char b : bytes) text += alphabet[b % 57];
    return text;
}

void writePrivateFile(const std::string& path, const std::string& content) {
    std::filesystem::remove(path);
    const mode_t old = umask(077);
    std::ofstream(path) << content;
    umask(old);
    chmod(path.c_str(), 0600);
}

}  // namespace

int main(int argc, char** argv) {
    int port = services::kDefaultMonitoringPort;
    std::string folder = (std::filesystem::temp_directory_path() / "quaro-monitoring-service").string();
    int step = 30;
    services::Credentials credentials{"demo@quaro.local", "", "quaro-demo"};
    std::vector<int> adopted;
    std::vector<std::pair<std::string, services::Fault>> faults;
    const char* usage =
        "usage: quaro-monitoring-service [--port N] [--dir FOLDER] [--step-seconds N] "
        "[--user EMAIL] [--domain DOMAIN] [--adopt-request ID ...] [--stall RESOURCE ...] "
        "[--take-then-stall RESOURCE ...]\n";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue)
            port = std::atoi(argv[++i]);
        else if (arg == "--dir" && hasValue)
            folder = argv[++i];
        else if (arg == "--step-seconds" && hasValue)
            step = std::atoi(argv[++i]);
        else if (arg == "--user" && hasValue)
            credentials.email = argv[++i];
        else if (arg == "--domain" && hasValue)
            credentials.dominio = argv[++i];
        else if (arg == "--adopt-request" && hasValue)
            adopted.push_back(std::atoi(argv[++i]));
        else if (arg == "--stall" && hasValue)
            faults.emplace_back(argv[++i], services::Fault::Stall);
        else if (arg == "--take-then-stall" && hasValue)
            faults.emplace_back(argv[++i], services::Fault::TakeThenStall);
        else if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        } else {
            std::cerr << usage;
            return 2;
        }
    }
    const char* password = std::getenv("QUARO_MONITORING_SERVICE_PASSWORD");
    credentials.senha = password && *password ? password : randomPassword();

    try {
        std::filesystem::create_directories(folder);
        const services::Certificate certificate = services::generateLoopbackCertificate(30);
        const std::string caFile = folder + "/ca.pem";
        std::ofstream(caFile) << certificate.certificatePem;

        services::MonitoringService service(certificate, credentials);
        service.setStateStep(std::chrono::seconds(step));
        for (const int request : adopted)
            if (request > 0)
                service.adoptRequest(request);
        for (const auto& [resource, fault] : faults) service.setFault(resource, fault);
        service.start(port);

        std::string env = "export QUARO_MONITORING_CAFILE='" + caFile + "'\n";
        for (const char* api : {"1", "2"}) {
            env += std::string("export QUARO_INTEGRACAO_") + api + "_USUARIO='" + credentials.email + "'\n";
            env += std::string("export QUARO_INTEGRACAO_") + api + "_SENHA='" + credentials.senha + "'\n";
            env += std::string("export QUARO_INTEGRACAO_") + api + "_DOMINIO='" + credentials.dominio + "'\n";
        }
        writePrivateFile(folder + "/client.env", env);
        std::cout << "monitoring stand-in listening on " << service.baseUrl() << "\n"
                  << "settings for the module: . " << folder << "/client.env" << std::endl;

        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        while (!interrupted) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        service.stop();
    } catch (const std::exception& failure) {
        std::cerr << "quaro-monitoring-service: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
