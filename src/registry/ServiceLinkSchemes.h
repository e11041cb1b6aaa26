#pragma once
// The schemes under which the monitoring service's links (result documents, uploaded files) are
// opened: "https", and "http" too where the service itself is reached over plain http.

#include <QStringList>

namespace quaro::registry {

QStringList serviceLinkSchemes();

}  // namespace quaro::registry
