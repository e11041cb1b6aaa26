#pragma once
// Sinks that draw pages on a paged device (a printer, a PDF file) as soon as they are laid out and
// forget them, so a report of any length needs the memory of a few pages.

#include "PageModel.h"
#include "Renderer.h"

#include <QPainter>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

class QPagedPaintDevice;

namespace report {

// Draws each page on the device in the calling thread.
class DeviceSink final : public PageSink {
public:
    DeviceSink(QPagedPaintDevice& device, double dpi) : device_(device), dpi_(dpi) {}
    // Throws db::Error when the device cannot be painted on.
    void addPage(Page&& page) override;
    // Ends the painting (the device completes its output) and lets go of what the drawing kept.
    void finish();
    int drawn() const { return drawn_; }

private:
    QPagedPaintDevice& device_;
    double dpi_;
    QPainter painter_;
    // Made with the first page and let go by finish, in the thread that draws: what it keeps of the
    // fonts belongs to that thread's font cache.
    std::optional<PageDrawer> drawer_;
    int drawn_ = 0;
};

// Draws the pages on the device in a thread of its own while the caller lays out and reads the
// next ones. At most `waiting` pages wait to be drawn (the caller waits for room), so memory stays
// that of a few pages. The device is only touched by the drawing thread until finish returns or
// the sink is destroyed. Nothing thrown in the drawing thread leaves it: a failure stops the
// drawing and comes back to the caller as db::Error from the next addPage or from finish.
// Destroying the sink without finish (a cancelled report) drops the pages still waiting.
class BackgroundDeviceSink final : public PageSink {
public:
    BackgroundDeviceSink(QPagedPaintDevice& device, double dpi, int waiting = 4);
    ~BackgroundDeviceSink() override;
    BackgroundDeviceSink(const BackgroundDeviceSink&) = delete;
    BackgroundDeviceSink& operator=(const BackgroundDeviceSink&) = delete;

    void addPage(Page&& page) override;
    // Waits until every page is drawn and the painting ended; returns the pages drawn.
    int finish();

private:
    void run();
    void stop();
    void throwIfFailed();  // with the lock held

    DeviceSink sink_;  // the drawing thread's
    const size_t waiting_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Page> pages_;
    bool closing_ = false;   // no more pages come
    bool dropping_ = false;  // the pages waiting are not drawn
    QString failure_;
    std::thread thread_;
};

}  // namespace report
