#pragma once
// A freshly generated self-signed certificate for the loopback address, so each test run (and
// each demo start) serves HTTPS with a key nobody else has. The certificate is its own CA: a
// client trusts it by naming its PEM file as the extra CA file.

#include <string>

namespace services {

struct Certificate {
    std::string certificatePem;
    std::string privateKeyPem;
};

// Valid for 127.0.0.1 and localhost from an hour ago for `days` days; throws std::runtime_error.
Certificate generateLoopbackCertificate(int days = 2);

}  // namespace services
