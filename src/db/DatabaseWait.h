#pragma once
// Waits for the database that the user sees. A statement that waits longer than about a second (a
// row another clerk holds, a server that is slow to answer) tells the wait observer, which the
// user interface installs: it shows the wait cursor and a way to cancel, and the driver then asks
// the server to cancel the statement. Without an observer (tools, tests) a wait ends only by the
// installation's limits (WaitLimits).

#include <QString>

namespace db {

class NativeSession;

// The bounds of every wait for the database, from the installation's settings. Zero: no bound.
struct WaitLimits {
    int lockSeconds = 10;        // a row or table another session holds (as on the embedded file)
    int statementSeconds = 120;  // one statement running on the server
    int connectSeconds = 10;     // connecting (and connecting again after a loss)
};

class WaitObserver {
public:
    virtual ~WaitObserver() = default;
    // `what` (a statement's verb and table, "UPDATE QUARO_PEC.PROPRIEDADE_RURAL") has been waited
    // for about a second.
    virtual void waitStarted(const QString& what) = 0;
    // Called every tenth of a second or so while the wait goes on; lets the user act, and answers
    // whether the user asked to cancel. Must not throw.
    virtual bool cancelRequested() = 0;
    virtual void waitEnded() = 0;
};

// Bounds every wait of `session` (a lock another session holds, a statement, connecting again) by
// `limits`, whichever engine it runs on.
void setWaitLimits(NativeSession& session, const WaitLimits& limits);

// The observer the user interface installed, or nullptr. Not owned.
WaitObserver* waitObserver();
void setWaitObserver(WaitObserver* observer);

// One wait as the drivers report it: tells the observer once the wait passes the threshold, and
// that it ended when the scope ends.
class ObservedWait {
public:
    // `what` names the wait; with `isStatement` it is a statement's text, named by its subject
    // (waitSubject) only when the wait is shown.
    explicit ObservedWait(QString what, bool isStatement = false);
    ~ObservedWait();
    ObservedWait(const ObservedWait&) = delete;
    ObservedWait& operator=(const ObservedWait&) = delete;

    // Called while waiting, `elapsedMs` after the wait began: true once the user asked to cancel.
    bool cancelRequested(qint64 elapsedMs);
    bool cancelled() const { return cancelled_; }

    static constexpr qint64 kShownAfterMs = 1000;

private:
    QString what_;
    bool isStatement_;
    WaitObserver* shown_ = nullptr;
    bool cancelled_ = false;
};

// A short name of what a statement waits for: its verb and first table ("SELECT
// QUARO_PEC.PROPRIEDADE_RURAL"), for wait messages.
QString waitSubject(const QString& sql);

}  // namespace db
