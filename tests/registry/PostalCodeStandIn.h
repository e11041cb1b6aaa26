#pragma once
// The postal code web service stand-in on a free loopback port, for the registry windows: the
// installation settings point the client at it, the test database switches to web service mode
// and carries the identification the stand-in knows. Everything is put back when it goes.

#include "PostalCodeService.h"
#include "TestDatabase.h"

namespace registry_test {

class PostalCodeStandIn {
public:
    explicit PostalCodeStandIn(testing_support::TestDatabase& database);
    ~PostalCodeStandIn();
    PostalCodeStandIn(const PostalCodeStandIn&) = delete;
    PostalCodeStandIn& operator=(const PostalCodeStandIn&) = delete;

    services::PostalCodeService& service() { return service_; }

private:
    services::PostalCodeService service_;
};

}  // namespace registry_test
