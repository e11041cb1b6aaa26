#include "Transfer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

namespace net {

TransferFailure failureOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return TransferFailure::None;
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            return TransferFailure::NoConnection;
        case CURLE_OPERATION_TIMEDOUT:
            return TransferFailure::TimedOut;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            return TransferFailure::CertificateRefused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return TransferFailure::NameNotFound;
        default:
            return TransferFailure::Other;
    }
}

namespace {

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using Multi = std::unique_ptr<CURLM, MultiDeleter>;

// The user's "give up", seen by the transfer wherever it stands: between two polls, in the poll
// (woken), or in curl's own progress callback.
class Cancellation {
public:
    explicit Cancellation(CURLM* multi) : multi_(multi) {}
    void request() {
        requested_.store(true);
        curl_multi_wakeup(multi_);
    }
    bool requested() const { return requested_.load(); }

private:
    CURLM* multi_;
    std::atomic<bool> requested_{false};
};

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const Cancellation*>(user)->requested() ? 1 : 0;
}

// Runs the multi handle until its one transfer ends or is given up.
CURLcode drive(CURLM* multi, const Cancellation& cancellation) {
    int running = 1;
    while (!cancellation.requested()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (running == 0) {
            int left = 0;
            while (const CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE)
                    return message->data.result;
            return CURLE_FAILED_INIT;
        }
        // curl shortens the wait to its own time-outs; a cancellation wakes it at once.
        if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK)
            return CURLE_FAILED_INIT;
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

bool onApplicationThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

// The transfer on a worker thread, the caller's events in a local loop until it ends.
CURLcode driveWhileWaiting(CURLM* multi, Cancellation& cancellation, const HttpOptions& options) {
    QEventLoop loop;
    QObject receiver;  // on this thread: the worker's "done" is delivered here, inside the loop
    std::atomic<bool> finished{false};
    CURLcode code = CURLE_OK;
    {
        const std::unique_ptr<WaitPresenter> presenter =
            options.presenter(options.waitingFor, [&cancellation] { cancellation.request(); });
        std::thread worker([&] {
            code = drive(multi, cancellation);
            finished.store(true);
            QMetaObject::invokeMethod(
                &receiver, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
        // Leaving the loop before the end (the application is quitting) gives the transfer up.
        if (!finished.load())
            cancellation.request();
        worker.join();
    }
    return code;
}

}  // namespace

TransferOutcome runTransfer(CURL* easy, const HttpOptions& options) {
    Multi multi(curl_multi_init());
    if (!multi)
        return {CURLE_FAILED_INIT, false};
    Cancellation cancellation(multi.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, static_cast<void*>(&cancellation));
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return {CURLE_FAILED_INIT, false};
    const CURLcode code = options.presenter && onApplicationThread()
                              ? driveWhileWaiting(multi.get(), cancellation, options)
                              : drive(multi.get(), cancellation);
    curl_multi_remove_handle(multi.get(), easy);
    return {code, cancellation.requested()};
}

}  // namespace net
