#pragma once
// A desktop for tests: records every call and answers from queues the test fills beforehand.
// Install it with ScriptedDesktop::Scope so the real desktop comes back at the end of the test.
//
// Unscripted answers: a message box with only OK answers Ok; a question answers No (Yes/No) or
// Cancel (Yes/No/Cancel) and counts in unscriptedQuestions, so a test can tell that the code
// asked something nobody expected. Input and file dialogs answer "cancelled"; a modal run
// without a script answers QDialog::Rejected. A scripted save-file name without an extension gets
// the dialog's default suffix, as the real dialog adds it.
//
// A modal script the test queued for a window that never ran modally is reported when the desktop
// ends (the test's fixture going away): the test asserted nothing it thinks it did. A test
// harness installs the reporter that fails the running test; without one nothing is said.

#include "Desktop.h"

#include <QUrl>
#include <deque>
#include <functional>
#include <vector>

namespace ui {

class ScriptedDesktop final : public Desktop {
public:
    struct Message {
        QString text;
        MessageKind kind;
        Buttons buttons;
        QString title;  // empty: the kind's standard title
    };
    struct Input {
        QString caption, prompt, defaultValue;
    };
    // What happens inside a modal run: the window is shown (not blocking), the script runs and its
    // return value is the run's result; the window is hidden afterwards.
    using ModalScript = std::function<int(QDialog&)>;

    ScriptedDesktop() = default;
    ~ScriptedDesktop() override;
    ScriptedDesktop(const ScriptedDesktop&) = default;
    ScriptedDesktop(ScriptedDesktop&&) = default;
    ScriptedDesktop& operator=(const ScriptedDesktop&) = default;
    ScriptedDesktop& operator=(ScriptedDesktop&&) = default;

    // Told, with a description, when a desktop ends with modal scripts that never ran.
    using UnusedScriptReporter = std::function<void(const QString& description)>;
    static void setUnusedScriptReporter(UnusedScriptReporter reporter);

    // Installs a scripted desktop for the lifetime of the scope.
    class Scope {
    public:
        explicit Scope(ScriptedDesktop& desktop) { setDesktop(&desktop); }
        ~Scope() { setDesktop(nullptr); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // --- scripting ---
    void queueAnswer(Answer answer) { answers_.push_back(ScriptedAnswer{answer, {}}); }
    // The answer to the next message box, given after `whileShown` ran with the box still shown
    // (what another workstation does while this clerk reads the box, for instance).
    void queueAnswer(Answer answer, std::function<void()> whileShown) {
        answers_.push_back(ScriptedAnswer{answer, std::move(whileShown)});
    }
    void queueInput(const std::optional<QString>& text) {
        inputs_.push_back(Reply{text.has_value(), text.value_or(QString())});
    }
    void queueFileName(const std::optional<QString>& path) {
        files_.push_back(Reply{path.has_value(), path.value_or(QString())});
    }
    void queueModal(ModalScript script) { modals_.push_back(std::move(script)); }
    // Modal scripts queued and not run yet.
    size_t pendingModals() const { return modals_.size(); }

    // --- what happened ---
    std::vector<Message> messages;
    std::vector<Input> inputs;
    std::vector<QString> fileDialogs;  // captions, in order
    std::vector<QString> fileFilters;  // the filters of the open-file dialogs, in order
    std::vector<QString> modalRuns;    // object names of the windows run modally
    std::vector<QUrl> openedUrls;
    int unscriptedQuestions = 0;
    int waitCursorDepth = 0;  // current nesting
    int waitCursorShown = 0;  // how many times it was pushed
    int beeps = 0;
    QString clipboard;
    bool opensUrls = true;  // whether the desktop has an application for the files it is asked to open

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
    void setClipboardText(const QString& text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    void pushWaitCursor() override {
        ++waitCursorDepth;
        ++waitCursorShown;
    }
    void popWaitCursor() override { --waitCursorDepth; }
    void beep() override { ++beeps; }

private:
    // A scripted text answer; given is false for "cancelled".
    struct Reply {
        bool given = false;
        QString text;
    };
    static std::optional<QString> take(std::deque<Reply>& queue);
    std::optional<QString> nextFile(const QString& caption);

    struct ScriptedAnswer {
        Answer answer;
        std::function<void()> whileShown;
    };
    std::deque<ScriptedAnswer> answers_;
    std::deque<Reply> inputs_;
    std::deque<Reply> files_;
    std::deque<ModalScript> modals_;
};

}  // namespace ui
