#pragma once
// What a clerk sees while the database makes the window wait (a row another clerk holds, a slow
// or silent server): after about a second the wait cursor and a small window naming what waits,
// with "Cancelar", which asks the database to give the statement up. The window is modal to the
// application, so nothing else runs on the session while it waits.

#include "db/DatabaseWait.h"

#include <QPointer>

class QDialog;
class QLabel;

namespace ui {

class DatabaseWaitDialog final : public db::WaitObserver {
public:
    DatabaseWaitDialog() = default;
    ~DatabaseWaitDialog() override;
    DatabaseWaitDialog(const DatabaseWaitDialog&) = delete;
    DatabaseWaitDialog& operator=(const DatabaseWaitDialog&) = delete;

    void waitStarted(const QString& what) override;
    bool cancelRequested() override;
    void waitEnded() override;

    // Installs the application's one as the database's wait observer (at module load) / removes it.
    static void install();
    static void uninstall();

private:
    QPointer<QDialog> dialog_;
    QLabel* label_ = nullptr;
    bool cancelled_ = false;
    bool cursor_ = false;
};

}  // namespace ui
