#pragma once
// The real desktop: Qt's dialogs, clipboard, cursor and link handler. Standard button texts come
// from the module's toolkit translations (LanguageDispatcher), never from translators installed
// in the host's application.

#include "Desktop.h"

#include <QMessageBox>
#include <memory>

class QFileDialog;

namespace ui {

class QtDesktop final : public Desktop {
public:
    using Desktop::message;
    Answer message(const QString& text, MessageKind kind, Buttons buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultValue) override;
    std::optional<QString> openFileName(const QString& caption, const QString& directory,
                                        const QString& filter) override;
    using Desktop::saveFileName;
    std::optional<QString> saveFileName(const QString& caption, const QString& fileName,
                                        const QString& filter, const QString& defaultSuffix) override;
    int runModal(QDialog& window) override;
    bool openUrl(const QUrl& url) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void pushWaitCursor() override;
    void popWaitCursor() override;
    void beep() override;

    // The message box message() runs, built but not shown (tests read its texts).
    static std::unique_ptr<QMessageBox> buildMessageBox(const QString& text, MessageKind kind,
                                                        Buttons buttons, QWidget* parent = nullptr);

private:
    // Runs a file dialog set up by prepareFileDialog: the chosen path, or nothing when the user
    // cancelled or chose a file an open session holds as its database.
    std::optional<QString> chosenFile(QFileDialog& dialog);
};

}  // namespace ui
