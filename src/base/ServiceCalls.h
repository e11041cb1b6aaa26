#pragma once
// What every client of an outside service shares: its transport limits as installation settings
// under its own group, and the wait window that keeps the calling window painting and lets the
// user give a slow call up.
//
// Settings of a group G (each optional, a positive number of milliseconds or bytes):
// G/ConnectTimeoutMs (10 000), G/TimeoutMs (the client's default), G/MaxResponseBytes, G/CaFile;
// and for every client Services/WaitWindowDelayMs, how long a call runs before the wait window
// shows (1 000).

#include "net/Http.h"

#include <QString>
#include <stdexcept>

namespace quaro {

struct ServiceLimits {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 60'000;
    qint64 maxResponseBytes = 16 << 20;
};

// The user gave a call up. A client's call throws it; the action that meets it ends without a
// message and without changing anything it has not already told the user about.
class ServiceCallCancelled : public std::runtime_error {
public:
    ServiceCallCancelled() : std::runtime_error("Operação cancelada pelo usuário.") {}
    static QString text() { return QStringLiteral("Operação cancelada pelo usuário."); }
};

// `waitingFor` is what the wait window says, in the user's words.
net::HttpOptions serviceHttpOptions(const QString& settingsGroup, const ServiceLimits& defaults,
                                    const QString& waitingFor);

}  // namespace quaro
