#pragma once
// How a window waits for an HTTP exchange. On the user-interface thread the transfer runs on a
// worker thread of its own while the calling thread runs a local event loop, so the windows keep
// painting; the presenter the caller puts in HttpOptions tells the user what is awaited and may
// give up. The network layer knows no widgets: the presenter is made above it.

#include <QString>
#include <functional>
#include <memory>

namespace net {

// Lives exactly as long as one wait; destroying it takes whatever it shows away.
class WaitPresenter {
public:
    virtual ~WaitPresenter() = default;
};

// Makes the presenter of one wait. `cancel` aborts the transfer at once; it may be called from the
// user-interface thread at any time during the wait, and more than once.
using WaitPresenterFactory =
    std::function<std::unique_ptr<WaitPresenter>(const QString& waitingFor, std::function<void()> cancel)>;

}  // namespace net
