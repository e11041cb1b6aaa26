#include "FileDialogs.h"

#include "LanguageDispatcher.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace ui {
namespace {

// Icons and type names from what a directory listing already knows: whether the entry is a
// folder, and the file's name. QFileIconProvider asks the platform theme and the MIME database,
// both of which read the file's first bytes when its name is not conclusive.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        return QFileIconProvider::icon(info.isDir() ? QAbstractFileIconProvider::Folder
                                                    : QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo& info) const override {
        if (info.isDir())
            return QFileIconProvider::type(info);  // a folder's type is told without reading it
        const QMimeType mime = names_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeDatabase names_;
};

}  // namespace

void prepareFileDialog(QFileDialog& dialog) {
    // A platform dialog runs its own type detection inside this process.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    // One for the process: the dialog's model reads it from its own thread until the model is
    // gone, which is after anything the dialog or its caller could own.
    static NameOnlyIconProvider icons;
    dialog.setIconProvider(&icons);
}

QString databaseFileChosenMessage(const QString& path) {
    return tr("ui",
              QT_TRANSLATE_NOOP("ui", "O arquivo \"%1\" é o banco de dados em uso e não pode ser escolhido."))
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace ui
