/*
 * Paints laid-out pages on a paged Qt device, either in the caller's thread or through a bounded
 * queue that one drawing thread empties. A page goes from addPage into the queue, is taken out by
 * run under the lock and is painted with the lock released, so layout and painting overlap. The
 * mutex guards the queue, the two flags and the failure text, which both threads use. finish comes
 * last, since it joins the thread.
 */
#include "DeviceSink.h"

#include "db/Errors.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

namespace report {

namespace {

QPageLayout layoutOf(const Page& page) {
    // The sheet is described upright and the orientation carries the turn: a 297 x 210 mm page
    // gives a 210 x 297 sheet.
    const QPageSize a4(QSizeF(std::min(page.widthMm, page.heightMm), std::max(page.widthMm, page.heightMm)),
                       QPageSize::Millimeter);
    return QPageLayout(a4, page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

void DeviceSink::addPage(Page&& page) {
    const QPageLayout layout = layoutOf(page);
    if (!painter_.isActive()) {
        // begin opens the first page itself, so its layout must be set before; later pages need
        // newPage.
        device_.setPageLayout(layout);
        if (!painter_.begin(&device_))
            throw db::Error(QStringLiteral("Não foi possível iniciar a impressão."));
    } else {
        if (!(device_.pageLayout().pageSize().isEquivalentTo(layout.pageSize()) &&
              device_.pageLayout().orientation() == layout.orientation()))
            device_.setPageLayout(layout);
        device_.newPage();
    }
    if (!drawer_)
        drawer_.emplace(painter_, dpi_);
    drawer_->draw(page);
    ++drawn_;
}

void DeviceSink::finish() {
    // The drawer was built on painter_, so it goes before the painting ends.
    drawer_.reset();
    if (painter_.isActive())
        painter_.end();
}

BackgroundDeviceSink::BackgroundDeviceSink(QPagedPaintDevice& device, double dpi, int waiting)
    : sink_(device, dpi), waiting_(size_t(std::max(1, waiting))) {
    thread_ = std::thread([this] { run(); });
}

BackgroundDeviceSink::~BackgroundDeviceSink() {
    {
        const std::lock_guard lock(mutex_);
        dropping_ = true;
    }
    stop();
}

void BackgroundDeviceSink::throwIfFailed() {
    if (!failure_.isEmpty())
        throw db::Error(failure_);
}

void BackgroundDeviceSink::addPage(Page&& page) {
    std::unique_lock lock(mutex_);
    // A failure also ends the wait, because the drawing thread then stops and would never make
    // room.
    changed_.wait(lock, [this] { return pages_.size() < waiting_ || !failure_.isEmpty(); });
    throwIfFailed();
    pages_.push_back(std::move(page));
    changed_.notify_all();
}

int BackgroundDeviceSink::finish() {
    stop();
    const std::lock_guard lock(mutex_);
    throwIfFailed();
    return sink_.drawn();
}

void BackgroundDeviceSink::stop() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundDeviceSink::run() {
    for (;;) {
        Page page;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !pages_.empty() || closing_ || dropping_; });
            // Emptying the queue makes the test below end the loop; closing_ alone lets the
            // waiting pages be drawn first.
            if (dropping_ || !failure_.isEmpty())
                pages_.clear();
            if (pages_.empty())
                break;
            page = std::move(pages_.front());
            pages_.pop_front();
        }
        changed_.notify_all();
        QString failure;
        try {
            sink_.addPage(std::move(page));
        } catch (const db::Error& e) {
            failure = e.message();
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            failure = QStringLiteral("Não foi possível desenhar a página.");
        }
        if (!failure.isEmpty()) {
            const std::lock_guard lock(mutex_);
            failure_ = failure;
            changed_.notify_all();
        }
    }
    sink_.finish();
}

}  // namespace report
