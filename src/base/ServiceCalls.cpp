/*
 * Builds the HTTP options for a service from installation settings, falling back on the caller's
 * defaults, and attaches a factory for the window shown during a wait.
 */
#include "ServiceCalls.h"

#include "InstallationSettings.h"
#include "ui/ServiceWaitWindow.h"

#include <algorithm>

namespace quaro {
namespace {

// Missing, non-numeric, zero and negative values all give the fallback: with a fallback of 10000,
// "0" yields 10000 and "2500" yields 2500.
qint64 positiveSetting(const QString& key, qint64 fallback) {
    const auto text = installationSetting(key);
    bool ok = false;
    const qint64 value = text ? text->trimmed().toLongLong(&ok) : 0;
    return ok && value > 0 ? value : fallback;
}

class WaitWindowPresenter final : public net::WaitPresenter {
public:
    WaitWindowPresenter(const QString& waitingFor, std::function<void()> cancel, int delayMs)
        : window_(waitingFor, std::move(cancel), delayMs) {}

private:
    // Held by value, so destroying the presenter also destroys the wait window.
    ui::ServiceWaitWindow window_;
};

}  // namespace

net::HttpOptions serviceHttpOptions(const QString& settingsGroup, const ServiceLimits& defaults,
                                    const QString& waitingFor) {
    const auto key = [&settingsGroup](const char* name) -> QString {
        return settingsGroup + QLatin1Char('/') + QString::fromLatin1(name);
    };
    net::HttpOptions options;
    options.connectTimeoutMs = long(positiveSetting(key("ConnectTimeoutMs"), defaults.connectTimeoutMs));
    options.totalTimeoutMs = long(positiveSetting(key("TimeoutMs"), defaults.totalTimeoutMs));
    options.maxResponseBytes = positiveSetting(key("MaxResponseBytes"), defaults.maxResponseBytes);
    options.extraCaFile = installationSetting(key("CaFile")).value_or(QString());
    options.waitingFor = waitingFor;
    // The cap of 60 000 ms also keeps the narrowing to int lossless.
    const int delayMs = int(std::min<qint64>(
        positiveSetting(QStringLiteral("Services/WaitWindowDelayMs"), ui::ServiceWaitWindow::kDefaultDelayMs),
        60'000));
    // delayMs is captured by value because the factory can run after this function has returned.
    options.presenter = [delayMs](const QString& what,
                                  std::function<void()> cancel) -> std::unique_ptr<net::WaitPresenter> {
        return std::make_unique<WaitWindowPresenter>(what, std::move(cancel), delayMs);
    };
    return options;
}

}  // namespace quaro
