#include "QtDesktop.h"

#include "FileDialogs.h"
#include "LanguageDispatcher.h"
#include "db/DatabaseFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>

namespace ui {
namespace {

// The toolkit's (Qt's) own context for the standard buttons.
constexpr const char* kButtons = "QPlatformTheme";

QString title(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return tr("ui", QT_TRANSLATE_NOOP("ui", "Aviso"));
        case MessageKind::Error:
            return tr("ui", QT_TRANSLATE_NOOP("ui", "Erro"));
        case MessageKind::Information:
            return tr("ui", QT_TRANSLATE_NOOP("ui", "Informação"));
        case MessageKind::Confirmation:
            return tr("ui", QT_TRANSLATE_NOOP("ui", "Confirmação"));
    }
    return {};
}

QMessageBox::Icon icon(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// What the window manager's title bar needs for the whole title: the text in a bold face plus
// the icon and the buttons around it.
constexpr int kTitleBarExtras = 140;
constexpr int kInputBoxWidth = 420;  // room to read a sentence typed as a reason

int titleWidth(const QWidget& dialog) {
    QFont font = dialog.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(dialog.windowTitle()) + kTitleBarExtras;
}

// A message box sizes itself to its text; a short text under a long title would cut the title.
// An empty row across the box's grid keeps it at least as wide as the title.
void widenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    grid->addItem(new QSpacerItem(titleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> QtDesktop::buildMessageBox(const QString& text, MessageKind kind,
                                                        Buttons buttons, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(icon(kind), title(kind), text, QMessageBox::NoButton, parent);
    const LanguageDispatcher& d = languageDispatcher();
    auto add = [&](QMessageBox::StandardButton which, const char* source) {
        box->addButton(which)->setText(d.toolkitText(kButtons, source));
    };
    switch (buttons) {
        case Buttons::Ok:
            add(QMessageBox::Ok, "OK");
            box->setDefaultButton(QMessageBox::Ok);
            box->setEscapeButton(QMessageBox::Ok);
            break;
        case Buttons::YesNo:
            add(QMessageBox::Yes, "&Yes");
            add(QMessageBox::No, "&No");
            box->setDefaultButton(QMessageBox::Yes);
            box->setEscapeButton(QMessageBox::No);
            break;
        case Buttons::YesNoCancel:
            add(QMessageBox::Yes, "&Yes");
            add(QMessageBox::No, "&No");
            add(QMessageBox::Cancel, "Cancel");
            box->setDefaultButton(QMessageBox::Yes);
            box->setEscapeButton(QMessageBox::Cancel);
            break;
    }
    return box;
}

Answer QtDesktop::message(const QString& text, MessageKind kind, Buttons buttons, const QString& title) {
    const auto box = buildMessageBox(text, kind, buttons, dialogParent());
    if (!title.isEmpty())
        box->setWindowTitle(title);
    widenForTitle(*box);
    // A message shown in the middle of a long operation (a service's answer while the wait cursor
    // shows) is answered with the normal pointer; the wait cursor comes back after it.
    struct ArrowWhileShown {
        const bool waiting = QGuiApplication::overrideCursor() != nullptr;
        ArrowWhileShown() {
            if (waiting)
                QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        }
        ~ArrowWhileShown() {
            if (waiting)
                QGuiApplication::restoreOverrideCursor();
        }
    } arrow;
    switch (box->exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return buttons == Buttons::Ok      ? Answer::Ok
                   : buttons == Buttons::YesNo ? Answer::No
                                               : Answer::Cancel;
    }
}

std::optional<QString> QtDesktop::inputBox(const QString& caption, const QString& prompt,
                                           const QString& defaultValue) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultValue);
    // The dialog sizes itself to its controls: the edit's width makes it wide enough.
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(std::max(kInputBoxWidth, titleWidth(dialog)));
    const LanguageDispatcher& d = languageDispatcher();
    dialog.setOkButtonText(d.toolkitText(kButtons, "OK"));
    dialog.setCancelButtonText(d.toolkitText(kButtons, "Cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDesktop::chosenFile(QFileDialog& dialog) {
    prepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return std::nullopt;
    // Reading it as a document, or writing an export over it, would take the database's locks
    // (or the database) with it.
    if (db::isOpenDatabaseFile(path)) {
        message(databaseFileChosenMessage(path), MessageKind::Warning, Buttons::Ok);
        return std::nullopt;
    }
    return path;
}

std::optional<QString> QtDesktop::openFileName(const QString& caption, const QString& directory,
                                               const QString& filter) {
    QFileDialog dialog(dialogParent(), caption, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

std::optional<QString> QtDesktop::saveFileName(const QString& caption, const QString& fileName,
                                               const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(dialogParent(), caption, fileName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    return chosenFile(dialog);
}

int QtDesktop::runModal(QDialog& window) {
    return window.exec();
}

bool QtDesktop::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void QtDesktop::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString QtDesktop::clipboardText() {
    return QGuiApplication::clipboard()->text();
}

void QtDesktop::pushWaitCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtDesktop::popWaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

void QtDesktop::beep() {
    QApplication::beep();
}

}  // namespace ui
