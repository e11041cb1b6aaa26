// An exchange with a presenter, on the application's thread: the transfer runs beside the
// caller's event loop, the presenter is told what is awaited, and its cancel aborts the transfer
// at once. Whether the request went out tells a lost answer from a request never sent.

#include "LocalMonitoringService.h"
#include "net/Http.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTimer>

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

class CountingPresenter final : public net::WaitPresenter {
public:
    explicit CountingPresenter(int& destroyed) : destroyed_(destroyed) {}
    ~CountingPresenter() override { ++destroyed_; }

private:
    int& destroyed_;
};

class TransferWaitTest : public ::testing::Test {
protected:
    services::LocalMonitoringService server{{"user@test", "pw-not-used-here", "dom"}};
    int made = 0;
    int destroyed = 0;
    QString waitingFor;
    std::function<void()> cancel;

    net::HttpOptions options() {
        net::HttpOptions o;
        o.extraCaFile = q(server.caFile());
        o.connectTimeoutMs = 5000;
        o.totalTimeoutMs = 120'000;  // never reached here: these waits end otherwise
        o.waitingFor = QStringLiteral("Aguardando o eco");
        o.presenter = [this](const QString& what,
                             std::function<void()> c) -> std::unique_ptr<net::WaitPresenter> {
            ++made;
            waitingFor = what;
            cancel = std::move(c);
            return std::make_unique<CountingPresenter>(destroyed);
        };
        return o;
    }
    net::HttpRequest request(const std::string& path) const {
        net::HttpRequest r;
        r.method = net::HttpMethod::Post;
        r.url = q(server.baseUrl() + path);
        r.body = "{}";
        return r;
    }
};

TEST_F(TransferWaitTest, TheCallersEventsRunAndCancelAbortsTheTransfer) {
    server->setFault("eco", services::Fault::Stall);
    int ticks = 0;
    QElapsedTimer sinceCancel;
    QTimer timer;
    timer.setInterval(20);
    // Given up once the server holds the request, so the lost answer is the server's.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        if (!sinceCancel.isValid() && server->requests().size() == 1) {
            sinceCancel.start();
            cancel();
            cancel();  // a second press changes nothing
        }
    });
    timer.start();
    const net::HttpResponse response = net::perform(request("/api/eco"), options());
    const qint64 afterCancel = sinceCancel.elapsed();
    timer.stop();

    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_GE(ticks, 1) << "the caller's timers ran during the wait";
    EXPECT_EQ(made, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(waitingFor, QStringLiteral("Aguardando o eco"));
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.cancelled);
    EXPECT_TRUE(response.requestSent) << "the stalled server had the request";
    EXPECT_TRUE(response.error.contains(QStringLiteral("cancelada"))) << response.error.toStdString();
    // Aborted, not timed out: the limit is two minutes.
    EXPECT_LT(afterCancel, 30'000);
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(TransferWaitTest, AnAnswerArrivesAsWithoutAPresenter) {
    server->setAnswer("eco", 200, "{\"ok\":true}");
    const net::HttpResponse response = net::perform(request("/api/eco"), options());
    ASSERT_TRUE(response.ok) << response.error.toStdString();
    EXPECT_EQ(response.body, QByteArray("{\"ok\":true}"));
    EXPECT_FALSE(response.cancelled);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(TransferWaitTest, WhetherTheRequestWentOut) {
    struct Case {
        const char* name;
        std::string url;
        services::Fault fault;
        bool sent;
    };
    const Case cases[] = {
        {"refused connection", "https://127.0.0.1:1/api/eco", services::Fault::None, false},
        {"taken, answer lost at the time-out", server.baseUrl() + "/api/eco", services::Fault::Stall, true},
        {"error status", server.baseUrl() + "/api/eco", services::Fault::Http401, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearSwitches();
        server->setFault("eco", c.fault);
        net::HttpOptions o = options();
        o.totalTimeoutMs = 700;
        net::HttpRequest r = request("/api/eco");
        r.url = q(c.url);
        const net::HttpResponse response = net::perform(r, o);
        EXPECT_FALSE(response.ok);
        EXPECT_FALSE(response.cancelled);
        EXPECT_EQ(response.requestSent, c.sent) << response.error.toStdString();
    }
    server->clearSwitches();
}

}  // namespace
