#pragma once
// The progress of a long report: once the work has run for a while, a small window tells how many
// pages are done and offers to cancel. A short report never shows it. Until the window shows, the
// application's events wait; once it shows, they run between pages, and the window is modal, so
// the user can only cancel.

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace report {

class ProgressIndicator {
public:
    // `delayMs`: how long the work runs before the window shows (0: at the first page).
    ProgressIndicator(QWidget* parent, const QString& title, int delayMs);
    ~ProgressIndicator();
    ProgressIndicator(const ProgressIndicator&) = delete;
    ProgressIndicator& operator=(const ProgressIndicator&) = delete;

    // Tells that `pages` pages are done; false once the user has cancelled.
    bool update(int pages);
    // The window, once shown (null before).
    QProgressDialog* dialog() const { return dialog_.get(); }

private:
    QWidget* parent_;
    QString title_;
    int delayMs_;
    QElapsedTimer running_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace report
