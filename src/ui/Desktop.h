#pragma once
// What the module asks of the desktop: message boxes, the input box, file dialogs, modal runs,
// links, the clipboard, the wait cursor and the beep. Windows go through desktop() and never call
// QMessageBox or QFileDialog themselves, so tests can script the answers (ScriptedDesktop).

#include <QString>
#include <optional>

class QDialog;
class QUrl;

namespace ui {

// Icon kind of a message box.
enum class MessageKind { Warning, Error, Information, Confirmation };
// Button set of a message box.
enum class Buttons { Ok, YesNo, YesNoCancel };
// The button the user pressed (closing the box counts as the set's way out: Ok, No or Cancel).
enum class Answer { Ok, Yes, No, Cancel };

class Desktop {
public:
    virtual ~Desktop() = default;

    // A message box under the standard title of its kind, or under `title` when one is given.
    virtual Answer message(const QString& text, MessageKind kind, Buttons buttons, const QString& title) = 0;
    Answer message(const QString& text, MessageKind kind, Buttons buttons) {
        return message(text, kind, buttons, QString());
    }
    // The input box: the typed text, or nothing when the user cancelled.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultValue) = 0;
    // File dialogs: the chosen path, or nothing when cancelled. `filter` uses Qt's syntax
    // ("Planilhas (*.xlsx);;Todos (*)").
    virtual std::optional<QString> openFileName(const QString& caption, const QString& directory,
                                                const QString& filter) = 0;
    // A name chosen without an extension comes back with `defaultSuffix` ("xlsx", no dot) appended.
    virtual std::optional<QString> saveFileName(const QString& caption, const QString& fileName,
                                                const QString& filter, const QString& defaultSuffix) = 0;
    std::optional<QString> saveFileName(const QString& caption, const QString& fileName,
                                        const QString& filter) {
        return saveFileName(caption, fileName, filter, QString());
    }
    // Shows a window modally and returns its result (QDialog::Accepted / Rejected or what done()
    // was given).
    virtual int runModal(QDialog& window) = 0;
    // Opens a link with the desktop's default handler; false when no handler took it.
    virtual bool openUrl(const QUrl& url) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    // The wait cursor nests: every push is matched by one pop. Use WaitCursor rather than these.
    virtual void pushWaitCursor() = 0;
    virtual void popWaitCursor() = 0;
    virtual void beep() = 0;
};

// The desktop the module uses: the one set by setDesktop, else the real one.
Desktop& desktop();
// Replaces the desktop (tests); nullptr goes back to the real one. The caller keeps ownership and
// must reset it before the object dies.
void setDesktop(Desktop* replacement);

// Shows the wait cursor for a scope and restores it on every way out, exceptions included.
class WaitCursor {
public:
    WaitCursor() : desktop_(desktop()) { desktop_.pushWaitCursor(); }
    ~WaitCursor() { desktop_.popWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Desktop& desktop_;
};

}  // namespace ui
