/*
 * Stands in for the user: calls are recorded first, then answered from the front of a queue.
 * Message boxes, input boxes, file dialogs and modal windows have separate queues, and open and
 * save dialogs share one. Replies are matched by order alone, not by caption or window, so a test
 * must queue them in the order the code asks.
 */
#include "ScriptedDesktop.h"

#include <QDialog>
#include <QFileInfo>
#include <QStringList>

namespace ui {
namespace {

// One reporter shared by all scripted desktops, empty until a harness sets it.
ScriptedDesktop::UnusedScriptReporter& unusedScriptReporter() {
    static ScriptedDesktop::UnusedScriptReporter reporter;
    return reporter;
}

}  // namespace

// Only leftover modal scripts are reported; unused answers, inputs and file names are not.
ScriptedDesktop::~ScriptedDesktop() {
    if (modals_.empty() || !unusedScriptReporter())
        return;
    QStringList ran;
    for (const QString& name : modalRuns) ran << (name.isEmpty() ? QStringLiteral("(unnamed)") : name);
    unusedScriptReporter()(
        QStringLiteral("%1 modal script(s) queued on the scripted desktop never ran: no window ran "
                       "modally for them (windows run modally: %2)")
            .arg(modals_.size())
            .arg(ran.isEmpty() ? QStringLiteral("none") : ran.join(QStringLiteral(", "))));
}

void ScriptedDesktop::setUnusedScriptReporter(UnusedScriptReporter reporter) {
    unusedScriptReporter() = std::move(reporter);
}

Answer ScriptedDesktop::message(const QString& text, MessageKind kind, Buttons buttons,
                                const QString& title) {
    messages.push_back(Message{text, kind, buttons, title});
    if (!answers_.empty()) {
        // Taken off the queue before whileShown runs, so a message box opened from inside it gets
        // the next answer, not this one again.
        const ScriptedAnswer scripted = std::move(answers_.front());
        answers_.pop_front();
        if (scripted.whileShown)
            scripted.whileShown();
        return scripted.answer;
    }
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    ++unscriptedQuestions;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

std::optional<QString> ScriptedDesktop::inputBox(const QString& caption, const QString& prompt,
                                                 const QString& defaultValue) {
    inputs.push_back(Input{caption, prompt, defaultValue});
    return take(inputs_);
}

// An empty queue and a queued cancel both give nullopt, while a queued empty string comes back as
// an empty text.
std::optional<QString> ScriptedDesktop::take(std::deque<Reply>& queue) {
    if (queue.empty())
        return std::nullopt;
    const Reply reply = queue.front();
    queue.pop_front();
    if (!reply.given)
        return std::nullopt;
    return reply.text;
}

std::optional<QString> ScriptedDesktop::nextFile(const QString& caption) {
    fileDialogs.push_back(caption);
    return take(files_);
}

std::optional<QString> ScriptedDesktop::openFileName(const QString& caption, const QString&,
                                                     const QString& filter) {
    fileFilters.push_back(filter);
    return nextFile(caption);
}

std::optional<QString> ScriptedDesktop::saveFileName(const QString& caption, const QString&, const QString&,
                                                     const QString& defaultSuffix) {
    // With suffix "pdf", "out/report" becomes "out/report.pdf" and "report.v2" stays as it is.
    // Only the file name is checked, so a dot in a directory name does not count.
    std::optional<QString> path = nextFile(caption);
    // As the real dialog: a file name without any dot gets the default suffix.
    if (path && !defaultSuffix.isEmpty() && !QFileInfo(*path).fileName().contains(QLatin1Char('.')))
        *path += QLatin1Char('.') + defaultSuffix;
    return path;
}

int ScriptedDesktop::runModal(QDialog& window) {
    modalRuns.push_back(window.objectName());
    if (modals_.empty())
        return QDialog::Rejected;
    // Removed before it runs, so a window run modally from inside the script takes the next one.
    const ModalScript script = std::move(modals_.front());
    modals_.pop_front();
    // Hides the window on every way out, also when the script throws.
    struct HideAtEnd {
        QDialog& window;
        ~HideAtEnd() { window.hide(); }
    } hide{window};
    window.show();
    return script(window);
}

// The address is recorded even when opensUrls makes the call report failure.
bool ScriptedDesktop::openUrl(const QUrl& url) {
    openedUrls.push_back(url);
    return opensUrls;
}

}  // namespace ui
