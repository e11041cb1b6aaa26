/*
 * Shows a wait cursor and a modal window while the database waits, and reports whether the user
 * cancelled. waitStarted opens the window, cancelRequested is polled during the wait, and
 * waitEnded takes everything down. The window is built on the first wait and reused; the cancel
 * wish lasts until the next waitStarted.
 */
#include "DatabaseWaitDialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace ui {
namespace {

std::unique_ptr<DatabaseWaitDialog>& installed() {
    static std::unique_ptr<DatabaseWaitDialog> dialog;
    return dialog;
}

}  // namespace

// Ends a wait still showing, so the override cursor is not left behind. dialog_ is null if its
// parent window has already deleted it.
DatabaseWaitDialog::~DatabaseWaitDialog() {
    waitEnded();
    delete dialog_;
}

void DatabaseWaitDialog::waitStarted(const QString& what) {
    cancelled_ = false;
    // Without a QApplication no widget can be created. cursor_ stays false, so waitEnded restores
    // nothing.
    if (QApplication::instance() == nullptr || !qobject_cast<QApplication*>(QApplication::instance()))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursor_ = true;
    // The window belongs to whichever window was active at the time and dies with it; the QPointer
    // then turns null and the next wait builds a new one, with a new label_.
    if (!dialog_) {
        dialog_ = new QDialog(QApplication::activeWindow(),
                              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        dialog_->setObjectName(QStringLiteral("DatabaseWait"));
        dialog_->setWindowTitle(QStringLiteral("Aguardando o banco de dados"));
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumWidth(380);
        auto* layout = new QVBoxLayout(dialog_);
        label_ = new QLabel(dialog_);
        label_->setWordWrap(true);
        layout->addWidget(label_);
        auto* cancel = new QPushButton(QStringLiteral("Cancelar"), dialog_);
        cancel->setObjectName(QStringLiteral("B_Cancelar"));
        layout->addWidget(cancel, 0, Qt::AlignRight);
        // The button only records the wish: the driver, which polls it, sends the cancel request.
        QObject::connect(cancel, &QPushButton::clicked, dialog_, [this, cancel] {
            cancelled_ = true;
            cancel->setEnabled(false);
            label_->setText(label_->text() + QStringLiteral("\nCancelando..."));
        });
    }
    label_->setText(QStringLiteral("Aguardando o banco de dados: %1").arg(what));
    const auto buttons = dialog_->findChildren<QPushButton*>();
    // An earlier cancel left the button disabled.
    for (QPushButton* b : buttons) b->setEnabled(true);
    dialog_->adjustSize();
    dialog_->show();
}

bool DatabaseWaitDialog::cancelRequested() {
    if (dialog_ && dialog_->isVisible())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return cancelled_;
}

void DatabaseWaitDialog::waitEnded() {
    if (dialog_)
        dialog_->hide();
    // Clearing the flag makes a second call harmless: it cannot pop a cursor someone else pushed.
    if (std::exchange(cursor_, false))
        QApplication::restoreOverrideCursor();
}

void DatabaseWaitDialog::install() {
    if (!installed())
        installed() = std::make_unique<DatabaseWaitDialog>();
    db::setWaitObserver(installed().get());
}

void DatabaseWaitDialog::uninstall() {
    // Detached before the object is destroyed; an observer installed by someone else stays.
    if (db::waitObserver() == installed().get())
        db::setWaitObserver(nullptr);
    installed().reset();
}

}  // namespace ui
