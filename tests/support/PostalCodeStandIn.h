#pragma once
// The postal code web service stand-in on a free loopback port, knowing one client
// identification, with the installation settings pointing the module's client at it: they come
// from the environment only (no settings file of the machine may interfere), with the digest
// parts of this test installation. The cities the service brings take keys of the city sequence
// from 701 on, past any fixed key a test inserts. Everything is put back when it goes.

#include "PostalCodeService.h"
#include "TestDatabase.h"

#include <QString>

namespace testing_support {

class PostalCodeStandIn {
public:
    // The digest's fixed parts of this test installation (the client reads them as settings).
    static constexpr const char* kDigestPrefix = "Q7";
    static constexpr const char* kDigestCode = "#";
    static constexpr const char* kDigestSuffix = "x9Lm2Pw";

    // `clientIdentification` is what the client sends: the session's database name, upper-cased,
    // followed by the current company's CNPJ digits.
    PostalCodeStandIn(TestDatabase& database, const QString& clientIdentification);
    ~PostalCodeStandIn();
    PostalCodeStandIn(const PostalCodeStandIn&) = delete;
    PostalCodeStandIn& operator=(const PostalCodeStandIn&) = delete;

    services::PostalCodeService& service() { return service_; }

private:
    services::PostalCodeService service_;
};

}  // namespace testing_support
